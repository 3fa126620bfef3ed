// "AI Expand Suite" 1004 and "AI Transform Art Suite" 1003.
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

AIErr Expand(AIArtHandle art, int32_t, int32_t steps)
{
    SPErr err;
    ArtRecord* record = artOf(kAIExpandSuite, "Expand", art, err);
    if (record == nullptr)
        return err;
    if (steps < 1)
        return kBadParameterErr;
    return record->document->replaceByGroup(record) != nullptr ? kNoErr : kBadParameterErr;
}

AIErr TransformArt(AIArtHandle art, const AIRealMatrix* matrix, AIReal lineScale, int32_t flags)
{
    SPErr err;
    ArtRecord* record = artOf(kAITransformArtSuite, "TransformArt", art, err);
    if (record == nullptr)
        return err;
    if (matrix == nullptr || record->layer != nullptr)
        return kBadParameterErr;
    art::transform(record, *matrix, lineScale, flags);
    return kNoErr;
}

} // namespace

const AIExpandSuite gExpandSuite = {Expand};
const AITransformArtSuite gTransformArtSuite = {TransformArt};

} // namespace host
} // namespace orv
