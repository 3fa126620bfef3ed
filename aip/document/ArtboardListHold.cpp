/*
 * Scopes one host artboard list. The constructor acquires the suites and fetches the list, the
 * destructor gives it back only when it was fetched, and count() asks the host on every call.
 */
#include "aip/document/ArtboardListHold.h"

#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

namespace orv
{
namespace aip
{

const AIArtboardSuite* ArtboardListHold::hostSuite()
{
    return __orvplugin_sAIArtboard;
}

ArtboardListHold::ArtboardListHold() : __ok(false)
{
    Suite::AcquireIfMissing(kAIArtboardSuite, kAIArtboardSuiteVersion, __orvplugin_sAIArtboard);
    Suite::AcquireIfMissing(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                            __orvplugin_sAIUnicodeString);
    __ok = __orvplugin_sAIArtboard != nullptr &&
           __orvplugin_sAIArtboard->GetArtboardList(__list) == kNoErr;
}

ArtboardListHold::~ArtboardListHold()
{
    if (__ok)
        __orvplugin_sAIArtboard->ReleaseArtboardList(__list);
}

int32_t ArtboardListHold::count()
{
    ai::ArtboardID count = 0;
    if (!__ok || __orvplugin_sAIArtboard->GetCount(__list, count) != kNoErr)
        return -1;
    return count;
}

} // namespace aip
} // namespace orv
