// "AI Text Frame Suite" 1004.
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

AIErr NewPointText(AIPaintOrder order, AIArtHandle prep, AITextOrientation orientation,
                   AIRealPoint anchor, AIArtHandle* frame)
{
    SPErr err;
    Host* host = enter(kAITextFrameSuite, "NewPointText", err);
    if (host == nullptr)
        return err;
    if (frame == nullptr || orientation < 0 || orientation > 1)
        return kBadParameterErr;
    *frame = nullptr;
    ArtRecord* relative = prep != nullptr ? host->documents().findArt(prep) : nullptr;
    if (prep != nullptr && relative == nullptr)
        return kBadParameterErr;
    Document* document = relative != nullptr ? relative->document : host->documents().frontmost();
    if (document == nullptr)
        return kNoDocumentErr;
    ArtRecord* made = document->newArt(kAIArtTypeTextFrame, order, relative, err);
    if (made == nullptr)
        return err;
    made->bounds = AIRealRect{anchor.h, anchor.v, anchor.h, anchor.v};
    return answer(frame, made);
}

} // namespace

const AITextFrameSuite gTextFrameSuite = {NewPointText};

} // namespace host
} // namespace orv
