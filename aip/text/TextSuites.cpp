/*
 * Acquires the one optional host suite that the block names, then every engine suite from
 * ATE_SUITE_LIST. Each is acquired only when its pointer is still missing.
 */
#include "aip/text/TextSuites.h"

#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "platform/sdk/ATESuites.h"

namespace orv
{
namespace aip
{

void __acquireTextSuites(TextSuiteBlock block)
{
    if (block == TextSuiteBlock::WithTextFrame)
        Suite::AcquireIfMissing(kAITextFrameSuite, kAITextFrameSuiteVersion,
                                __orvplugin_sAITextFrame);
    if (block == TextSuiteBlock::WithPaint)
        Suite::AcquireIfMissing(kAIATEPaintSuite, kAIATEPaintSuiteVersion, __orvplugin_sAIATEPaint);
// The macro pastes the short name into the suite's name and its pointer, so Story fills
// __orvplugin_sStory.
#define ORV_ACQUIRE(Short, Version)                                                                \
    Suite::AcquireIfMissing(ATE_SUITE_NAME(Short), Version, __orvplugin_s##Short);
    ATE_SUITE_LIST(ORV_ACQUIRE)
#undef ORV_ACQUIRE
}

} // namespace aip
} // namespace orv
