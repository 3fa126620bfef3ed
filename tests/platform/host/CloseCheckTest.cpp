// The host checks its promise as every unload ends, in two parts that do not rely on each other:
// every class's own list of what it holds (a holder that lists what it keeps of the bundle's but
// does not let go of it keeps the bundle open and is named, with its member), and, in the
// sanitizer build, the memory of every live library object (a holder that keeps a survivor's
// address or a function of the closed code without listing it is found all the same). By
// default a violation ends the process.
#include "HostTestSupport.h"
#include "bundle/RawPlugin.h"
#include "support/Keeper.h"

#include "platform/cocoa/AutoreleasePool.h"
#include "platform/cocoa/Census.h"
#include "platform/cocoa/Era.h"
#include "platform/cocoa/Graphics.h"
#include "platform/host/Bundle.h"
#include "platform/host/CloseCheck.h"
#include "platform/host/MemoryScan.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

const std::string kRawBundle = Bundle::buildFolder() + "/RawPlugin.aip";

using orvtest::Keeper;

// One that keeps an object and a function of somebody's and lists neither.
class Hider : public cocoa::Object
{
public:
    Hider(cocoa::Object* kept, void (*function)()) : __kept(kept), __function(function) {}
    ~Hider() override { cocoa::releaseAndClear(__kept); }

private:
    cocoa::Object* __kept;
    void (*__function)();
};

class CloseCheckTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        driver.onBrokenPromise = [this](const std::string& line) { broken.push_back(line); };
    }

    // A copy of its own: a test here may leave the bundle open.
    PluginRecord* loadRaw()
    {
        std::string error;
        PluginRecord* raw = driver.load(privateCopyOf(kRawBundle), &error);
        EXPECT_NE(raw, nullptr) << error;
        return raw;
    }

    // What the raw plug-in hands the host.
    RawLeaveMessage handed(PluginRecord& raw, const char* kind)
    {
        RawLeaveMessage message = {};
        message.kind = kind;
        EXPECT_EQ(driver.send(raw, kRawTestCaller, kRawLeaveSelector, &message), kSPNoError);
        return message;
    }

    bool brokenWith(const std::string& part) const
    {
        return std::any_of(broken.begin(), broken.end(), [&part](const std::string& line)
                           { return line.find(part) != std::string::npos; });
    }

    std::vector<std::string> broken;
};

TEST_F(CloseCheckTest, AHolderThatListsButNeverLetsGoKeepsTheBundleOpenAndIsNamed)
{
    PluginRecord* raw = loadRaw();
    ASSERT_NE(raw, nullptr);
    const RawLeaveMessage message = handed(*raw, "an object for the host");
    ASSERT_NE(message.madeForTheHost, nullptr);
    Keeper* keeper = new Keeper(message.madeForTheHost);
    const size_t kept = host.plugins().keptOpen().size();

    driver.unload(raw);

    ASSERT_EQ(host.plugins().keptOpen().size(), kept + 1) << "the bundle closed";
    const std::vector<std::string>& reasons = host.plugins().keptOpen().back().reasons;
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_NE(reasons[0].find("a library object still holds the bundle's code: "), std::string::npos);
    EXPECT_NE(reasons[0].find("Keeper Keeper::__kept"), std::string::npos) << reasons[0];
    EXPECT_TRUE(brokenWith("RawPlugin broke the promise of its unload: before the close, "));
    EXPECT_TRUE(brokenWith("Keeper::__kept"));
    keeper->release();
}

TEST_F(CloseCheckTest, AHolderThatHidesWhatItHoldsIsFoundInItsMemory)
{
    PluginRecord* raw = loadRaw();
    ASSERT_NE(raw, nullptr);
    const RawLeaveMessage object = handed(*raw, "an object for the host");
    const RawLeaveMessage function = handed(*raw, "a function for the host");
    ASSERT_NE(object.madeForTheHost, nullptr);
    ASSERT_NE(function.functionForTheHost, nullptr);
    Hider* hider = new Hider(object.madeForTheHost, function.functionForTheHost);
    const size_t kept = host.plugins().keptOpen().size();

    driver.unload(raw);

    EXPECT_EQ(host.plugins().keptOpen().size(), kept) << "nothing listed keeps the bundle open";
    EXPECT_TRUE(cocoa::Census::isClosed(object.madeForTheHost)) << "what the hider kept survived";
    EXPECT_FALSE(brokenWith("before the close")) << "no list shows what the hider keeps";
    if (MemoryScan::available())
    {
        EXPECT_TRUE(brokenWith("after the close, ")) << "the scan of memory found nothing";
        const std::string at = "Hider at +" + std::to_string(sizeof(cocoa::Object));
        EXPECT_TRUE(brokenWith(at + " holds an address in an object that survived the close"));
        EXPECT_TRUE(brokenWith("Hider at +" + std::to_string(sizeof(cocoa::Object) + 8) +
                               " holds an address in the closed code"));
    }
    else
        EXPECT_TRUE(broken.empty()) << "without the scan, only the lists are looked at";
    // Its end gives back the survivor, which is kept, not destroyed.
    hider->release();
}

// What the main thread keeps for the code it runs is looked at too: a drawing context and an
// autorelease pool that the closed code pushed are named, and popped without being read.
TEST_F(CloseCheckTest, WhatTheMainThreadKeepsPushedForClosedCodeIsNamedAndPopped)
{
    PluginRecord* raw = loadRaw();
    ASSERT_NE(raw, nullptr);
    const BundleCode closed = host.plugins().codeClosingWith(raw);
    cocoa::DrawingRecord record;
    cocoa::GraphicsContext context(&record);
    cocoa::AutoreleasePool* pool = nullptr;
    {
        cocoa::OwnerScope bundle(closed.owner());
        cocoa::GraphicsContext::pushContext(&context);
        pool = new cocoa::AutoreleasePool;
    }
    const std::vector<BundleCode::Mapped> gone;
    const std::vector<cocoa::Object*> survivors;
    const CloseCheck check(closed, gone, cocoa::currentEra(), survivors);
    EXPECT_EQ(check.violations(host.panels()),
              (std::vector<std::string>{"the main thread's drawing contexts: one of closed code",
                                        "the main thread's autorelease pools: one of closed code"}));
    EXPECT_EQ(check.popWhatItPushed(),
              (std::vector<std::string>{"a drawing context", "an autorelease pool"}));
    EXPECT_EQ(cocoa::GraphicsContext::currentContext(), nullptr);
    EXPECT_TRUE(cocoa::AutoreleasePool::pushedPools().empty());
    EXPECT_TRUE(check.violations(host.panels()).empty());
    delete pool;
    driver.unload(raw);
    EXPECT_TRUE(broken.empty());
}

// An address is the closed code's only as it was when it was taken: code from the era its
// module's opening began until the close found it gone, a place in its memory in any era until
// then (an undated place too: it was there all along). Code undated, earlier or later, is
// another's.
TEST_F(CloseCheckTest, AnAddressIsJudgedByTheEraItWasTakenIn)
{
    PluginRecord* raw = loadRaw();
    ASSERT_NE(raw, nullptr);
    const uint64_t opened = cocoa::currentEra();
    const BundleCode closed = host.plugins().codeClosingWith(raw);
    const uint64_t whileThere = cocoa::beginEra();
    const std::vector<BundleCode::Mapped> gone;
    const std::vector<cocoa::Object*> survivors;
    const CloseCheck check(closed, gone, whileThere, survivors);
    const void* code = reinterpret_cast<const void*>(raw->entry());
    const void* elsewhere = reinterpret_cast<const void*>(&recordingEntry);
    struct Case
    {
        const char* what;
        const void* address;
        uint64_t era;
        bool code;
        bool memory;
    };
    const Case cases[] = {
        {"undated", code, 0, false, true},
        {"before its opening", code, opened - 1, false, true},
        {"as it opened", code, opened, true, true},
        {"as it closed, still there", code, whileThere, true, true},
        {"once gone", code, whileThere + 1, false, false},
        {"another's code", elsewhere, opened, false, false},
    };
    for (const Case& each : cases)
    {
        EXPECT_EQ(check.codeOfClosed(each.address, each.era), each.code) << each.what;
        EXPECT_EQ(check.inMemoryOfClosed(each.address, each.era), each.memory) << each.what;
    }
    driver.unload(raw);
    EXPECT_TRUE(broken.empty());
}

TEST(CloseCheckDeathTest, AViolationEndsTheProcessByDefault)
{
    EXPECT_DEATH(
        {
            Host host;
            std::string error;
            PluginRecord* raw = host.driver().load(kRawBundle, &error);
            RawLeaveMessage message = {};
            message.kind = "an object for the host";
            host.driver().send(*raw, kRawTestCaller, kRawLeaveSelector, &message);
            new Keeper(message.madeForTheHost);
            host.driver().unload(raw);
        },
        "RawPlugin broke the promise of its unload: before the close, .*Keeper::__kept");
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
