// "AI Group Suite" 1005.
#include "platform/host/ArtSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// Gives plug-ins the clipped flag of group art through groupOf, which refuses both handles that
// artOf rejects and art of any other type. Getting the flag needs an output pointer; setting it
// needs none.
const char* const kSuite = kAIGroupSuite;

ArtRecord* groupOf(const char* function, AIArtHandle art, SPErr& err)
{
    ArtRecord* record = artOf(kSuite, function, art, err);
    // Art that exists but is not a group is turned away here, and kBadParameterErr replaces
    // whatever artOf left in err.
    if (record != nullptr && record->type != kAIArtTypeGroup)
    {
        err = kBadParameterErr;
        return nullptr;
    }
    return record;
}

AIErr GetGroupClipped(AIArtHandle group, AIBoolean* clipped)
{
    SPErr err;
    ArtRecord* record = groupOf("GetGroupClipped", group, err);
    if (record == nullptr)
        return err;
    if (clipped == nullptr)
        return kBadParameterErr;
    *clipped = record->clipped ? 1 : 0;
    return kNoErr;
}

AIErr SetGroupClipped(AIArtHandle group, AIBoolean clipped)
{
    SPErr err;
    ArtRecord* record = groupOf("SetGroupClipped", group, err);
    if (record == nullptr)
        return err;
    // Any non-zero value counts as clipped, so GetGroupClipped always reads it back as 1.
    record->clipped = clipped != 0;
    return kNoErr;
}

} // namespace

const AIGroupSuite gGroupSuite = {GetGroupClipped, SetGroupClipped};

} // namespace host
} // namespace orv
