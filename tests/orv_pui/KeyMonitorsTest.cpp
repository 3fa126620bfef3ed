// Key monitors: keys a test plays on the keyboard (from a thread of its own, as the HID
// manager delivers them) reach the monitors' callbacks on the main thread in order, only while
// the host is active; the keyboard thread runs exactly while monitors exist.
#include "core/dispatch/Dispatcher.h"
#include "core/plugin/Callback.h"
#include "orv_pui/Sources/KeyMonitors.h"
#include "platform/cocoa/HIDManager.h"
#include "support/UiFixture.h"

#include <string>
#include <thread>
#include <vector>

namespace orv
{
namespace pui
{
namespace
{

// Notes which callback ran, on which thread and in what context depth.
struct Heard
{
    void a() { note("a"); }
    void b() { note("b"); }
    void aUp() { note("a up"); }
    void enter() { note("enter"); }
    void note(const std::string& what)
    {
        lines.push_back(what);
        onMain.push_back(cocoa::RunLoop::isMainThread());
        inContext.push_back(host::Host::instance()->contexts().depth() > 0);
    }
    std::vector<std::string> lines;
    std::vector<bool> onMain;
    std::vector<bool> inContext;
};

class KeyMonitorsTest : public test::UiTest
{
protected:
    void TearDown() override
    {
        cleanupAllKeyMonitors();
        EXPECT_FALSE(__keyMonitorThreadRunning());
        test::UiTest::TearDown();
    }

    utils::Callback* callback(void (Heard::*method)()) { return new utils::__Callback<Heard>(&heard, method); }

    bool waitFor(const std::function<bool()>& condition)
    {
        return cocoa::RunLoop::mainRunLoop()->runUntil(condition, 5.0);
    }

    // Plays (usage, value) pairs on another thread, as the keyboard does, and lets the main
    // thread take them until the callbacks expected have run.
    void play(const std::vector<std::pair<uint32_t, int64_t>>& keys, size_t expectedLines)
    {
        ASSERT_TRUE(waitFor([] { return cocoa::HIDManager::openManagers() == 1; }));
        std::thread keyboard([keys] {
            for (const auto& key : keys)
                cocoa::HIDManager::injectKey(key.first, key.second);
        });
        EXPECT_TRUE(waitFor([&] { return heard.lines.size() >= expectedLines; }));
        keyboard.join();
        // Whatever else was played has been taken too.
        cocoa::RunLoop::mainRunLoop()->runUntil([] { return false; }, 0.05);
    }

    Heard heard;
};

const uint32_t usageA = 4, usageB = 5, usageReturn = 0x28;

TEST_F(KeyMonitorsTest, KeysReachTheMainThreadInOrder)
{
    EXPECT_EQ(addKeyDownMonitor(AKey, callback(&Heard::a)), 1u);
    EXPECT_EQ(addKeyUpMonitor(AKey, callback(&Heard::aUp)), 2u);
    EXPECT_EQ(addKeyDownMonitor(VirtualKey(2120), callback(&Heard::b)), 3u);
    utils::Callback* refused = callback(&Heard::b);
    EXPECT_EQ(addKeyDownMonitor(AKey, refused), 0u);
    delete refused;

    play({{usageA, 1}, {usageB, 1}, {usageA, 0}, {usageB, 0}}, 3);
    EXPECT_EQ(heard.lines, std::vector<std::string>({"a", "b", "a up"}));
    EXPECT_EQ(heard.onMain, std::vector<bool>(3, true));
    EXPECT_EQ(heard.inContext, std::vector<bool>(3, true));
}

TEST_F(KeyMonitorsTest, TheReturnKeyReportsEnter)
{
    ASSERT_NE(addKeyDownMonitor(EnterKey, callback(&Heard::enter)), 0u);
    play({{usageReturn, 1}, {usageReturn, 0}, {0x58, 1}}, 2);
    EXPECT_EQ(heard.lines, std::vector<std::string>({"enter", "enter"}));
}

TEST_F(KeyMonitorsTest, KeyStateNeedsAMonitorAndTheHostActive)
{
    bool down = false;
    ASSERT_NE(addKeyUpMonitor(AKey, callback(&Heard::aUp)), 0u);
    EXPECT_FALSE(keyIsDown(AKey, down));
    play({{usageA, 1}}, 0);
    EXPECT_TRUE(keyIsDown(AKey, down));
    EXPECT_TRUE(down);
    // B was seen but has no monitor.
    play({{usageB, 1}}, 0);
    EXPECT_FALSE(keyIsDown(VirtualKey(2120), down));

    cocoa::Application::sharedApplication()->deactivate();
    play({{usageA, 0}}, 0);
    cocoa::Application::sharedApplication()->activate();
    EXPECT_TRUE(keyIsDown(AKey, down));
    EXPECT_TRUE(down);
    EXPECT_TRUE(heard.lines.empty());
}

TEST_F(KeyMonitorsTest, TheKeyboardThreadRunsWhileMonitorsExist)
{
    const uint32_t down = addKeyDownMonitor(AKey, callback(&Heard::a));
    const uint32_t up = addKeyUpMonitor(AKey, callback(&Heard::aUp));
    ASSERT_TRUE(waitFor([] { return cocoa::HIDManager::openManagers() == 1; }));
    // An ID of the other direction removes nothing.
    removeKeyUpMonitor(down);
    KeyMonitorMetadata monitor{};
    EXPECT_TRUE(getKeyDownMonitor(AKey, monitor));
    EXPECT_EQ(monitor.id, down);
    removeKeyDownMonitor(down);
    EXPECT_TRUE(__keyMonitorThreadRunning());
    removeKeyUpMonitor(up);
    EXPECT_TRUE(waitFor([] { return !__keyMonitorThreadRunning(); }));
    EXPECT_EQ(cocoa::HIDManager::openManagers(), 0);

    // A new first monitor starts a new thread that serves keys as before.
    ASSERT_NE(addKeyDownMonitor(AKey, callback(&Heard::a)), 0u);
    play({{usageA, 1}}, 1);
    EXPECT_EQ(heard.lines, std::vector<std::string>({"a"}));

    // Clean-up ends the thread too; from then on nothing is added.
    cleanupAllKeyMonitors();
    EXPECT_FALSE(__keyMonitorThreadRunning());
    utils::Callback* late = callback(&Heard::a);
    EXPECT_EQ(addKeyDownMonitor(AKey, late), 0u);
    delete late;
}

TEST_F(KeyMonitorsTest, AStopAskedBeforeTheThreadRunsIsNotLost)
{
    for (int round = 0; round < 20; ++round)
    {
        const uint32_t id = addKeyDownMonitor(AKey, callback(&Heard::a));
        removeKeyDownMonitor(id);
    }
    EXPECT_TRUE(waitFor([] { return !__keyMonitorThreadRunning(); }));
    ASSERT_NE(addKeyDownMonitor(AKey, callback(&Heard::a)), 0u);
    play({{usageA, 1}}, 1);
    EXPECT_EQ(heard.lines, std::vector<std::string>({"a"}));
}

TEST_F(KeyMonitorsTest, UsagesMapToTheirKeys)
{
    const std::pair<uint32_t, int32_t> cases[] = {
        {3, 0},       {4, 2110},    {29, 2360}, {30, 2020}, {38, 2100}, {39, 2010}, {40, 120},
        {0x9E, 120},  {0x58, 120},  {58, 500},  {69, 610},  {104, 620}, {111, 690}, {89, 810},
        {97, 890},    {98, 800},    {0xE1, 40}, {0xE5, 40}, {0xE3, 10}, {0xE7, 10}, {0x2B, 100},
        {0x32, 0},    {0x46, 0},    {0x63, 1000}, {0x34, 2470}, {0x38, 2370}, {231, 10}, {232, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(__enumVirtKeyForPlatVirtKey(c.first), c.second) << "usage " << c.first;
}

TEST_F(KeyMonitorsTest, TheDispatcherTranslatesKeysAndClonesCallbacks)
{
    core::Dispatcher dispatcher;
    struct Public
    {
        void run() {}
    } target;
    const core::__Callback<Public> run(&target, &Public::run);
    EXPECT_EQ(core::__pubVKToIntVK(15), 0);
    EXPECT_EQ(core::__pubVKToIntVK(2480), 0);
    EXPECT_EQ(core::__pubVKToIntVK(core::Dispatcher::QuoteKey), 2470);
    const uint32_t id = dispatcher.addKeyDownMonitor(core::Dispatcher::F12Key, run);
    EXPECT_NE(id, 0u);
    EXPECT_EQ(dispatcher.addKeyDownMonitor(core::Dispatcher::F12Key, run), 0u);
    uint32_t found = 0;
    std::unique_ptr<core::Callback> copy;
    EXPECT_TRUE(dispatcher.getKeyDownMonitor(core::Dispatcher::F12Key, found, copy));
    EXPECT_EQ(found, id);
    EXPECT_NE(copy, nullptr);
    EXPECT_FALSE(dispatcher.getKeyUpMonitor(core::Dispatcher::F12Key, found, copy));
    bool down = true;
    EXPECT_FALSE(dispatcher.isKeyDown(core::Dispatcher::AKey, down));
    dispatcher.removeKeyDownMonitor(id);
    EXPECT_NE(dispatcher.addKeyDownMonitor(core::Dispatcher::F12Key, run), 0u);
}

} // namespace
} // namespace pui
} // namespace orv
