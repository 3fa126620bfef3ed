// "AI Blend Style Suite" 1005.
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIBlendStyleSuite;

// The getters have no error channel, so art the host cannot find reads as mode 0, opacity 1.0 and
// knockout 0.
int32_t GetBlendingMode(AIArtHandle art)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetBlendingMode", art, err);
    return record != nullptr ? record->blendMode : 0;
}

AIErr SetBlendingMode(AIArtHandle art, int32_t mode)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "SetBlendingMode", art, err);
    if (record == nullptr)
        return err;
    // The art is found before the value is checked, so unknown art answers its lookup error even
    // with a bad mode; only modes 0 through 15 are kept.
    if (mode < 0 || mode > 15)
        return kBadParameterErr;
    record->blendMode = mode;
    return kNoErr;
}

AIReal GetOpacity(AIArtHandle art)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetOpacity", art, err);
    return record != nullptr ? record->opacity : 1.0;
}

AIErr SetOpacity(AIArtHandle art, AIReal opacity)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "SetOpacity", art, err);
    if (record == nullptr)
        return err;
    // The range test is negated so that a NaN opacity fails too.
    if (!(opacity >= 0 && opacity <= 1))
        return kBadParameterErr;
    record->opacity = opacity;
    return kNoErr;
}

int32_t GetKnockout(AIArtHandle art)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetKnockout", art, err);
    return record != nullptr ? record->knockout : 0;
}

int32_t GetInheritedKnockout(AIArtHandle art)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "GetInheritedKnockout", art, err);
    // A value of 2 defers to the parent: a chain of 2, 2, 1 answers 1, and a chain of 2s that runs
    // out of parents answers 0.
    while (record != nullptr && record->knockout == 2)
        record = record->parent;
    return record != nullptr ? record->knockout : 0;
}

AIErr SetKnockout(AIArtHandle art, int32_t knockout)
{
    SPErr err;
    ArtRecord* record = artOf(kSuite, "SetKnockout", art, err);
    if (record == nullptr)
        return err;
    // Only 0, 1 and 2 are kept; 2 makes GetInheritedKnockout look to the parent.
    if (knockout < 0 || knockout > 2)
        return kBadParameterErr;
    record->knockout = knockout;
    return kNoErr;
}

} // namespace

const AIBlendStyleSuite gBlendStyleSuite = {GetBlendingMode, SetBlendingMode,      GetOpacity,
                                            SetOpacity,      GetKnockout,          GetInheritedKnockout,
                                            SetKnockout};

} // namespace host
} // namespace orv
