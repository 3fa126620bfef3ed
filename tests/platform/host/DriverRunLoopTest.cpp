// How the driver lets the main run loop run between the messages it sends.
#include "HostTestSupport.h"

#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Timer.h"
#include "platform/sdk/AITimer.h"

#include <chrono>
#include <cstring>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

using cocoa::RunLoop;

std::vector<std::string> gEvents;

// A plug-in that, for ("Test", "Outer"), schedules a perform and then has the host deliver it
// a nested message; for ("Test", "Schedule") only schedules the perform.
SPErr schedulingEntry(const char* caller, const char* selector, void*)
{
    gEvents.push_back(std::string(caller) + "/" + selector);
    if (std::strcmp(caller, "Test") != 0)
        return kSPNoError;
    if (std::strcmp(selector, "Outer") == 0 || std::strcmp(selector, "Schedule") == 0)
        RunLoop::mainRunLoop()->performBlock([] { gEvents.push_back("perform"); });
    if (std::strcmp(selector, "Outer") == 0)
    {
        Host* host = Host::instance();
        host->driver().send(*host->plugins().all().front(), "Test", "Inner", nullptr);
        gEvents.push_back(RunLoop::mainRunLoop()->nestingLevel() == 0 ? "inner returned"
                                                                      : "inner returned in run");
    }
    return kSPNoError;
}

class DriverRunLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gEvents.clear();
        RunLoop::setVirtualTime(true);
        RunLoop::mainRunLoop()->reset();
        plugin = driver.attach("Scheduler", schedulingEntry);
    }
    void TearDown() override
    {
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(false);
    }

    Host host;
    Driver& driver = host.driver();
    PluginRecord* plugin = nullptr;
};

TEST_F(DriverRunLoopTest, WorkScheduledDuringAMessageRunsOnceTheTopLevelMessageIsAnswered)
{
    driver.send(*plugin, "Test", "Outer", nullptr);
    // The nested send did not run the loop; the outer one did, after the plug-in answered.
    EXPECT_EQ(gEvents,
              std::vector<std::string>({"Test/Outer", "Test/Inner", "inner returned", "perform"}));
}

TEST_F(DriverRunLoopTest, AMessageSentFromInsideARunLeavesTheDueWorkToThatRun)
{
    // Both performs are due in the same pass; the first drives the host. Were the driver to
    // run the loop from inside, the second would run nested, before the message returned.
    RunLoop::mainRunLoop()->performBlock(
        [this]
        {
            driver.send(*plugin, "Test", "Plain", nullptr);
            gEvents.push_back("message returned");
        });
    RunLoop::mainRunLoop()->performBlock([] { gEvents.push_back("second"); });
    RunLoop::mainRunLoop()->runInMode(cocoa::DefaultRunLoopMode, 0.0, false);
    EXPECT_EQ(gEvents, std::vector<std::string>({"Test/Plain", "message returned", "second"}));
}

TEST_F(DriverRunLoopTest, VirtualTimeMovesWithTheTicksAndRunsWhatFallsDueBeforeTheTimers)
{
    const AITimerSuite& timers =
        *static_cast<const AITimerSuite*>(host.suites().table(kAITimerSuite, kAITimerSuiteVersion));
    AITimerHandle timer = nullptr;
    ASSERT_EQ(timers.AddTimer(plugin->ref(), "Every two", 2, &timer), kNoErr);
    const double start = RunLoop::now();
    // Due half-way through the second tick: after the first tick's work, before the timer
    // that fires on the second.
    RunLoop::mainRunLoop()->performBlock([] { gEvents.push_back("perform"); },
                                         1.5 / kAITicksPerSecond);
    int repeats = 0;
    cocoa::Timer::scheduledTimerWithTimeInterval(0.1, true,
                                                 [&repeats](cocoa::Timer*) { ++repeats; });

    EXPECT_EQ(driver.advance(33), 16);
    EXPECT_NEAR(RunLoop::now() - start, 33.0 / kAITicksPerSecond, 1e-6);
    ASSERT_GE(gEvents.size(), 2u);
    EXPECT_EQ(gEvents[0], "perform");
    EXPECT_EQ(gEvents[1], "AI Timer/AI Go");
    EXPECT_EQ(repeats, 5); // at 0.1 … 0.5 s of 0.55 s
}

TEST(DriverRealTimeTest, EachTickLastsItsSixtiethOfASecondAndRunsTheLoopMeanwhile)
{
    ASSERT_FALSE(RunLoop::virtualTime());
    Host host;
    bool ran = false;
    RunLoop::mainRunLoop()->performBlock([&ran] { ran = true; }, 0.05);
    const auto before = std::chrono::steady_clock::now();
    host.driver().advance(6);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - before;
    EXPECT_GE(took.count(), 0.095);
    EXPECT_TRUE(ran);
    RunLoop::mainRunLoop()->reset();
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
