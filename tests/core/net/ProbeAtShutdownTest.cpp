// A reachability probe still running when the application quits: the plug-in's pre-shut-down
// ends it before the user-interface globals its thread reads are gone, and its callbacks never
// run.
#include "support/DispatchHarness.h"

#include "core/net/InternetPing.h"

#include <memory>
#include <unistd.h>

namespace orv
{
namespace
{

using dispatchtest::DispatchHarness;

using ProbeAtShutdownTest = DispatchHarness;

TEST_F(ProbeAtShutdownTest, PreShutdownEndsProbesStillRunning)
{
    start([] {});
    std::unique_ptr<core::InternetPing> ping(
        core::InternetPing::Async("127.0.0.1", probe("success"), probe("failure")));
    ASSERT_TRUE(ping->asynchronous());
    ping->run();
    // Whatever the probe met by now (a reply, an error, or nothing yet), its thread waits:
    // for the main thread, which is not served here, or for the network.
    usleep(200000);
    ASSERT_TRUE(ping->running());

    driver.preShutdown();
    EXPECT_FALSE(ping->running()) << "the pre-shut-down waited for the probe's thread";
    cocoa::RunLoop::mainRunLoop()->runUntil([] { return false; }, 0.1);
    EXPECT_TRUE(log.empty()) << "a cancelled probe's callback ran";
}

} // namespace
} // namespace orv
