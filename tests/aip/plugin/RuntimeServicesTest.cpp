// The host-side runtime services: text to and from host strings, callbacks scheduled to run
// later inside a context of their own, the browser and network questions.
#include "support/HostFacadeFixture.h"

#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suites.h"

#include <string>
#include <vector>

namespace orv
{
namespace aip
{
namespace
{

using test::HostFacadeTest;

class RuntimeServicesTest : public HostFacadeTest
{
protected:
    void SetUp() override
    {
        HostFacadeTest::SetUp();
        cocoa::RunLoop::setVirtualTime(true);
    }
    void TearDown() override
    {
        HostFacadeTest::TearDown();
        cocoa::RunLoop::setVirtualTime(false);
    }

    void advance(double seconds) { cocoa::RunLoop::mainRunLoop()->advance(seconds); }
};

// What a scheduled callback saw when it ran.
struct Probe
{
    void run()
    {
        ++runs;
        hadContext.push_back(host::Host::instance()->contexts().hasContext());
        depth.push_back(host::Host::instance()->contexts().depth());
    }
    int runs = 0;
    std::vector<bool> hadContext;
    std::vector<size_t> depth;
};

// Counts its own destruction, to show that the callback is freed whether it ran or not.
class CountedCallback : public orv::utils::__Callback<Probe>
{
public:
    CountedCallback(Probe* probe, int* deleted)
        : orv::utils::__Callback<Probe>(probe, &Probe::run), __deleted(deleted)
    {
    }
    ~CountedCallback() override { ++*__deleted; }

private:
    int* __deleted;
};

TEST_F(RuntimeServicesTest, TextRoundTripsThroughHostStrings)
{
    const std::string texts[] = {
        "", "plain ASCII", "Ünïcödé", "日本語のテキスト", "简体中文", "😀 outside the basic plane"};
    for (const std::string& text : texts)
    {
        const ai::UnicodeString string = stdStringToUString(text);
        EXPECT_EQ(uStringToStdString(string), text);
    }
    EXPECT_EQ(stdStringToUString("日本").length(), 2u);
    // The conversion reads a C string: what follows an embedded NUL is not converted.
    EXPECT_EQ(uStringToStdString(stdStringToUString(std::string("ab\0cd", 5))), "ab");
}

TEST_F(RuntimeServicesTest, ScheduledCallbacksRunLaterEachInItsOwnContext)
{
    Probe probe;
    int deleted = 0;
    scheduleCallbackContextualized(new CountedCallback(&probe, &deleted), 0.0);
    scheduleCallbackContextualized(new CountedCallback(&probe, &deleted), 0.0);
    EXPECT_EQ(probe.runs, 0) << "ran inside the call";

    advance(0.01);
    ASSERT_EQ(probe.runs, 2);
    EXPECT_EQ(probe.hadContext, (std::vector<bool>{true, true}));
    // Each inside its own push, none left pushed afterwards.
    EXPECT_EQ(probe.depth, (std::vector<size_t>{1, 1}));
    EXPECT_TRUE(host.contexts().balanced());
    EXPECT_TRUE(facade().contextStack().empty());
    EXPECT_EQ(deleted, 2);

    advance(1.0);
    EXPECT_EQ(probe.runs, 2) << "a scheduled callback runs once";
}

TEST_F(RuntimeServicesTest, DelayIsHonoured)
{
    Probe probe;
    int deleted = 0;
    scheduleCallbackContextualized(new CountedCallback(&probe, &deleted), 0.5);
    advance(0.4);
    EXPECT_EQ(probe.runs, 0);
    advance(0.2);
    EXPECT_EQ(probe.runs, 1);
}

TEST_F(RuntimeServicesTest, CallbackRunsEvenWhenThePushIsRefused)
{
    Probe probe;
    int deleted = 0;
    facade().pushContext(); // an enclosing caller still in place when the callback fires
    scheduleCallbackContextualized(new CountedCallback(&probe, &deleted), 0.0);
    host.faults().failFunction(kAIContextSuite, "PushAppContext");
    advance(0.01);
    EXPECT_EQ(probe.runs, 1);
    EXPECT_EQ(host.contexts().depth(), 1u) << "the callback's pop released the enclosing context";
    facade().popContext();
    EXPECT_TRUE(host.contexts().balanced());
}

TEST_F(RuntimeServicesTest, CallbacksFallingDueAfterShutDownAreDroppedUnrun)
{
    Probe probe;
    int deleted = 0;
    scheduleCallbackContextualized(new CountedCallback(&probe, &deleted), 0.0);
    takeBaseDown();
    advance(0.01);
    EXPECT_EQ(probe.runs, 0);
    EXPECT_EQ(deleted, 1);

    // Nor does a later plug-in life run what an earlier one left behind.
    scheduleCallbackContextualized(new CountedCallback(&probe, &deleted), 0.0);
    takeBaseDown();
    makeBase();
    advance(0.01);
    EXPECT_EQ(probe.runs, 0);
    EXPECT_EQ(deleted, 2);
}

TEST_F(RuntimeServicesTest, NullCallbackIsIgnored)
{
    scheduleCallbackContextualized(nullptr, 0.0);
    advance(0.01);
    EXPECT_TRUE(host.contexts().balanced());
}

TEST_F(RuntimeServicesTest, BrowserAndNetwork)
{
    EXPECT_TRUE(browserAvailable());
    host.application().browserAvailable = false;
    EXPECT_FALSE(browserAvailable());

    EXPECT_FALSE(fileOnNetwork("/tmp/local.txt"));
    EXPECT_TRUE(fileOnNetwork("/Network/Servers/share/file.ai"));
    EXPECT_TRUE(fileOnNetwork("/net/home/file.ai"));
}

} // namespace
} // namespace aip
} // namespace orv
