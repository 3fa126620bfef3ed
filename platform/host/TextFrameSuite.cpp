// "AI Text Frame Suite" 1004.
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/TextModel.h"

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
    // A null host means the call is refused, and it answers the error that enter put in err.
    Host* host = enter(kAITextFrameSuite, "NewPointText", err);
    if (host == nullptr)
        return err;
    // The out pointer is checked before it is written, and only orientations 0 and 1 are accepted.
    if (frame == nullptr || orientation < 0 || orientation > 1)
        return kBadParameterErr;
    *frame = nullptr;
    ArtRecord* relative = prep != nullptr ? host->documents().findArt(prep) : nullptr;
    // A prep handle that names no art is refused rather than falling back to the frontmost
    // document.
    if (prep != nullptr && relative == nullptr)
        return kBadParameterErr;
    // Without prep the art goes to the frontmost document; with no document open the call fails
    // with kNoDocumentErr.
    Document* document = relative != nullptr ? relative->document : host->documents().frontmost();
    if (document == nullptr)
        return kNoDocumentErr;
    ArtRecord* made = document->newArt(kAIArtTypeTextFrame, order, relative, err);
    if (made == nullptr)
        return err;
    // The frame starts as a zero-size rectangle at the anchor; TextFrameObject::lines copies these
    // bounds into its area, so the anchor becomes the point text's baseline.
    made->bounds = AIRealRect{anchor.h, anchor.v, anchor.h, anchor.v};
    return answer(frame, made);
}

AIErr GetATETextFrame(AIArtHandle art, ATE::TextFrameRef* frame)
{
    SPErr err;
    Host* host = enter(kAITextFrameSuite, "GetATETextFrame", err);
    if (host == nullptr)
        return err;
    if (frame == nullptr)
        return kBadParameterErr;
    *frame = nullptr;
    ArtRecord* record = host->documents().findArt(art);
    TextFrameObject* engineFrame = host->text().frameOf(record);
    if (engineFrame == nullptr)
        return kBadParameterErr;
    *frame = reinterpret_cast<ATE::TextFrameRef>(host->text().handOut(engineFrame));
    return kNoErr;
}

AIErr GetAITextFrame(ATE::TextFrameRef frame, AIArtHandle* art)
{
    SPErr err;
    Host* host = enter(kAITextFrameSuite, "GetAITextFrame", err);
    if (host == nullptr)
        return err;
    if (art == nullptr)
        return kBadParameterErr;
    *art = nullptr;
    TextFrameObject* engineFrame = host->text().find<TextFrameObject>(frame, TextKind::TextFrame);
    // A frame whose art is detached or no longer alive answers kBadParameterErr instead of a stale
    // handle.
    if (engineFrame == nullptr || engineFrame->art == nullptr || !engineFrame->art->alive)
        return kBadParameterErr;
    *art = engineFrame->art->handle();
    return kNoErr;
}

AITextFrameSuite makeTable()
{
    // The table is zero-initialized, so any function not assigned below stays null.
    AITextFrameSuite table = {};
    table.NewPointText = NewPointText;
    table.GetATETextFrame = GetATETextFrame;
    table.GetAITextFrame = GetAITextFrame;
    return table;
}

} // namespace

const AITextFrameSuite gTextFrameSuite = makeTable();

} // namespace host
} // namespace orv
