/*
 * Tests platform runtime helpers against an emulated Cocoa layer whose run loop can run in virtual
 * time. scheduleCallback and the q9m33mtCocoaCallback carrier are driven by advancing that clock.
 * The system version, modifier key, mouse button, keyboard source, screen and machine UUID helpers
 * are driven by setting the emulated values, which each test then restores. Counting records runs
 * and frees through pointers it shares with each test, and the VirtualTime fixture starts every
 * test with virtual time on and an empty main run loop.
 */
#include "orv_plat/Sources/Runtime.h"
#include "orv_plat/Sources/cocoa/q9m33mtCocoaCallback.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/InputSource.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <fstream>
#include <string>
#include <thread>

namespace
{

using cocoa::RunLoop;

// Counts its runs and notes when it is freed.
class Counting : public orv::utils::Callback
{
public:
    Counting(int* runs, int* freed) : runs(runs), freed(freed) {}
    ~Counting() override
    {
        if (freed != nullptr)
            ++*freed;
    }
    void execute() const override { ++*runs; }
    // Copies share the run counter but not the freed counter, so freed counts only the object the
    // test created.
    Counting* clone() const override { return new Counting(runs, nullptr); }

    int* runs;
    int* freed;
};

class VirtualTime : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With virtual time on and the main run loop cleared, timers fire only when a test calls
        // advance.
        RunLoop::setVirtualTime(true);
        RunLoop::mainRunLoop()->reset();
    }
    void TearDown() override
    {
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(false);
        // Draining the implicit pool frees objects autoreleased during the test before the next
        // one starts.
        cocoa::AutoreleasePool::drainImplicitPool();
    }
};

using ScheduleCallback = VirtualTime;

TEST_F(ScheduleCallback, RunsOnceAfterTheEffectiveDelayAndIsFreed)
{
    const struct
    {
        double delay;
        double effective;
    } cases[] = {{0.0, 0.001}, {5e-7, 0.001}, {-5e-7, 0.001}, {-2.0, 2.0}, {1.5, 1.5}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.delay);
        int runs = 0;
        int freed = 0;
        orv::plat::scheduleCallback(new Counting(&runs, &freed), c.delay);
        // Advancing to one microsecond short of the effective delay and then by that microsecond
        // pins the firing time exactly.
        RunLoop::advance(c.effective - 1e-6);
        EXPECT_EQ(runs, 0) << "not before its time";
        RunLoop::advance(1e-6);
        EXPECT_EQ(runs, 1) << "exactly at its time";
        EXPECT_EQ(freed, 1) << "freed after its one run";
        RunLoop::advance(10.0);
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(ScheduleCallback, WaitsWhileAModalPanelRuns)
{
    int runs = 0;
    orv::plat::scheduleCallback(new Counting(&runs, nullptr), 0.5);
    // Five seconds in the modal panel mode pass the 0.5 delay without a run, so the timer is not
    // in that mode; an advance of zero in the default mode then fires it at once.
    RunLoop::advance(5.0, cocoa::ModalPanelRunLoopMode);
    EXPECT_EQ(runs, 0);
    RunLoop::advance(0.0);
    EXPECT_EQ(runs, 1);
}

using CocoaCallback = VirtualTime;

TEST_F(CocoaCallback, KeepsACopyOfTheCurrentEventOfEachExecution)
{
    int runs = 0;
    auto* carrier = new q9m33mtCocoaCallback(new Counting(&runs, nullptr));
    cocoa::Application* app = cocoa::Application::sharedApplication();

    // A mouse-up with click count 2 becomes the current event, whose copy the carrier should keep.
    auto* click = new cocoa::Event(cocoa::EventTypeLeftMouseUp, 2);
    app->setCurrentEvent(click);
    // Each execute copies the application's current event, replacing the copy from the previous
    // execute.
    carrier->execute(nullptr);
    ASSERT_NE(carrier->event(), nullptr);
    EXPECT_NE(carrier->event(), click) << "a copy, not the event itself";
    EXPECT_EQ(carrier->event()->clickCount(), 2);

    auto* key = new cocoa::Event(cocoa::EventTypeKeyDown);
    app->setCurrentEvent(key);
    carrier->execute(nullptr);
    EXPECT_EQ(carrier->event()->type(), cocoa::EventTypeKeyDown);

    app->setCurrentEvent(nullptr);
    // With no current event the kept event becomes null, whatever argument execute receives.
    carrier->execute(carrier);
    EXPECT_EQ(carrier->event(), nullptr);
    EXPECT_EQ(runs, 3) << "without a delay each execution runs at once";

    // A retain count of one means the carrier holds no reference to the event any longer; the
    // test's own references are released next.
    EXPECT_EQ(click->retainCount(), 1) << "the kept copies were released";
    click->release();
    key->release();
    carrier->release();
}

// How worker threads (HTTP, the probe) deliver their completions: they send the carrier
// execute: on the main thread and wait for it.
TEST_F(CocoaCallback, ExecuteSentFromAnotherThreadRunsOnTheMainThread)
{
    struct OnMain : orv::utils::Callback
    {
        std::atomic<int>* mainRuns;
        std::atomic<int>* otherRuns;
        OnMain(std::atomic<int>* mainRuns, std::atomic<int>* otherRuns)
            : mainRuns(mainRuns), otherRuns(otherRuns)
        {
        }
        // Counts each run by the thread it happens on, so a run off the main thread would show in
        // otherRuns.
        void execute() const override { ++*(RunLoop::isMainThread() ? mainRuns : otherRuns); }
        OnMain* clone() const override { return new OnMain(mainRuns, otherRuns); }
    };
    std::atomic<int> mainRuns{0};
    std::atomic<int> otherRuns{0};
    std::atomic<int> seenByWorker{-1};
    auto* carrier = new q9m33mtCocoaCallback(new OnMain(&mainRuns, &otherRuns));

    std::thread worker(
        [&]
        {
            // With waiting set to true, the worker blocks until the main run loop has run execute.
            RunLoop::performSelectorOnMainThread(
                carrier, cocoa::selector(&q9m33mtCocoaCallback::execute), nullptr, true);
            // Read right after the blocking call returns, so it is 1 only if the run finished
            // first.
            seenByWorker = mainRuns.load();
        });
    // The main thread spins its run loop for up to 10 seconds until the worker records what it
    // saw.
    EXPECT_TRUE(RunLoop::mainRunLoop()->runUntil([&] { return seenByWorker.load() >= 0; }, 10.0));
    worker.join();
    EXPECT_EQ(seenByWorker, 1) << "the waiting sender returns only after the run";
    EXPECT_EQ(otherRuns, 0);
    // After the hop the carrier has only the test's reference left.
    EXPECT_EQ(carrier->retainCount(), 1) << "the hop let go of the carrier";
    carrier->release();
}

TEST_F(CocoaCallback, DelayedCarrierAlsoFiresUnderAModalPanel)
{
    int runs = 0;
    // A delay of -0.25 defers each execute by 0.25 and, unlike scheduleCallback, fires in the
    // modal panel mode too.
    auto* carrier = new q9m33mtCocoaCallback(new Counting(&runs, nullptr), -0.25);
    carrier->execute(nullptr);
    carrier->execute(nullptr);
    EXPECT_EQ(runs, 0);
    RunLoop::advance(0.25, cocoa::ModalPanelRunLoopMode);
    EXPECT_EQ(runs, 2) << "every execution runs once, after the delay's absolute value";
    carrier->release();
}

TEST_F(CocoaCallback, OwnsItsCallback)
{
    int firstRuns = 0, firstFreed = 0, secondRuns = 0, secondFreed = 0;
    auto* first = new Counting(&firstRuns, &firstFreed);
    auto* carrier = new q9m33mtCocoaCallback(first);

    // Setting the callback the carrier already holds must not free it, since the next execute
    // still runs it.
    carrier->setCallback(first);
    EXPECT_EQ(firstFreed, 0) << "handing it its own callback keeps it";
    carrier->execute(nullptr);
    EXPECT_EQ(firstRuns, 1);

    carrier->setCallback(new Counting(&secondRuns, &secondFreed));
    EXPECT_EQ(firstFreed, 1);
    carrier->execute(nullptr);
    EXPECT_EQ(secondRuns, 1);

    // A null callback frees the held one and leaves execute doing nothing.
    carrier->setCallback(nullptr);
    EXPECT_EQ(secondFreed, 1);
    carrier->execute(nullptr);
    EXPECT_EQ(carrier->callback(), nullptr);

    carrier->setCallback(new Counting(&firstRuns, &firstFreed));
    carrier->release();
    EXPECT_EQ(firstFreed, 2) << "freeing the carrier frees its callback";
}

TEST(Runtime, SystemVersionFromAppKitVersion)
{
    const struct
    {
        double appKit;
        int version;
    } cases[] = {{1038.0, 101100}, {1404.9, 101100}, {1405.0, 101200}, {1504.99, 101200},
                 {1505.0, 101300}, {1561.0, 101300}, {1562.0, 101400}, {1671.0, 101400},
                 {1672.0, 101500}, {1894.0, 101500}, {1895.0, 110000}, {2487.0, 110000}};
    // Adjacent rows bracket one threshold each, such as 1404.9 and 1405.0, so every boundary is
    // checked from both sides.
    for (const auto& c : cases)
    {
        cocoa::Application::setAppKitVersionNumber(c.appKit);
        EXPECT_EQ(orv::plat::systemVersion(), c.version) << c.appKit;
    }
    // Leaves the emulated AppKit version at 2113.0 instead of the last case's value for later
    // tests.
    cocoa::Application::setAppKitVersionNumber(2113.0);
}

TEST(Runtime, ModifierKeysAndMouseButtonsKeepOnlyTheirOwnBits)
{
    using cocoa::Event;
    const struct
    {
        uint64_t flags;
        int keys;
    } keyCases[] = {{0, 0},
                    {cocoa::EventModifierFlagShift, 1},
                    {cocoa::EventModifierFlagOption, 2},
                    {cocoa::EventModifierFlagControl, 4},
                    {cocoa::EventModifierFlagCommand, 8},
                    {cocoa::EventModifierFlagCapsLock | cocoa::EventModifierFlagFunction |
                         cocoa::EventModifierFlagNumericPad,
                     0},
                    {cocoa::EventModifierFlagShift | cocoa::EventModifierFlagCommand |
                         cocoa::EventModifierFlagCapsLock,
                     9}};
    // Only shift, option, control and command count, as 1, 2, 4 and 8; caps lock, function and
    // numeric pad are dropped, so shift plus command plus caps lock gives 9.
    for (const auto& c : keyCases)
    {
        Event::setCurrentModifierFlags(c.flags);
        EXPECT_EQ(orv::plat::modifierKeysPressed(), c.keys) << std::hex << c.flags;
    }
    Event::setCurrentModifierFlags(0);

    const struct
    {
        unsigned long buttons;
        int pressed;
    } buttonCases[] = {{0, 0}, {1, 1}, {2, 2}, {4, 4}, {7, 7}, {8 | 16, 0}, {1 | 8, 1}};
    // The low three button bits pass through and higher ones are dropped: 8 | 16 gives 0 and 1 | 8
    // gives 1.
    for (const auto& c : buttonCases)
    {
        Event::setPressedMouseButtons(c.buttons);
        EXPECT_EQ(orv::plat::mouseButtonsPressed(), c.pressed) << c.buttons;
    }
    Event::setPressedMouseButtons(0);
}

TEST(Runtime, KeyboardLayoutAndLanguageOfTheCurrentSource)
{
    const struct
    {
        const char* sourceID;
        int layout;
        int language;
    } cases[] = {
        {"com.apple.keylayout.Welsh", 15400, 790},
        {"com.apple.keylayout.US", 14900, 170},
        {"com.apple.keylayout.Dvorak", 5800, 0},
        {"com.apple.keylayout.us", 0, 0},
        {"com.apple.inputmethod.Korean.2SetKorean", 100, 450},
        {"com.apple.inputmethod.kotoeri.Ainu", 500, 410},
        {"com.apple.inputmethod.Kotoeri.Ainu", 0, 0},
        {"com.apple.inputmethod.VietnameseIM.VietnameseVNI", 2400, 780},
        {"com.apple.keylayout.AfghanDari", 2500, 570},
        {"com.apple.keylayout.Vietnamese", 15300, 780},
        {"com.apple.keylayout.Brazilian", 3900, 600},
        {"com.apple.keylayout.NorthernSami", 10500, 630},
        {"com.apple.keylayout.DVORAK-QWERTYCMD", 6000, 0},
        {"com.apple.keylayout.US ", 0, 0},
        {"com.apple.keylayout.", 0, 0},
        {"", 0, 0},
        {nullptr, 0, 0},
    };
    // IDs must match exactly: a different letter case, a trailing space, the bare prefix, an empty
    // ID and no input source all give 0 for both values.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sourceID != nullptr ? c.sourceID : "no input source");
        cocoa::InputSource::setCurrentKeyboardInputSourceID(c.sourceID);
        EXPECT_EQ(orv::plat::keyboardLayout(), c.layout);
        EXPECT_EQ(orv::plat::keyboardLanguage(), c.language);
    }
    // Puts back the US source and drains the pool so later tests start from the usual state.
    cocoa::InputSource::setCurrentKeyboardInputSourceID("com.apple.keylayout.US");
    cocoa::AutoreleasePool::drainImplicitPool();
}

TEST(Runtime, ScreenDimensionsOfTheMainScreen)
{
    double width = -1, height = -1;
    EXPECT_TRUE(orv::plat::screenDimensions(width, height));
    EXPECT_EQ(width, 1920);
    EXPECT_EQ(height, 1080);

    // With no screens the call still succeeds and reports 0 by 0; the single full-size frame is
    // put back afterwards.
    cocoa::Screen::setScreenFrames({});
    EXPECT_TRUE(orv::plat::screenDimensions(width, height));
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    cocoa::Screen::setScreenFrames({cocoa::CGRectMake(0, 0, 1920, 1080)});
}

TEST(Runtime, MachineUUIDIsTheMachineIDInUUIDForm)
{
    std::ifstream file("/etc/machine-id");
    std::string id;
    // The expected value comes from this host's /etc/machine-id, and the test is skipped when that
    // file is absent or its first word is not 32 characters.
    if (!(file >> id) || id.size() != 32)
        GTEST_SKIP() << "this machine has no machine ID";
    // The 32 characters are cut 8-4-4-4-12, joined with dashes and uppercased.
    std::string expected = id.substr(0, 8) + "-" + id.substr(8, 4) + "-" + id.substr(12, 4) + "-" +
                           id.substr(16, 4) + "-" + id.substr(20);
    std::transform(expected.begin(), expected.end(), expected.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(orv::plat::machineUUID(), expected);
}

TEST(Runtime, MachineIDContentsToUUID)
{
    const struct
    {
        const char* contents;
        const char* uuid;
    } cases[] = {
        {"3d1219c7c4c5404aaa1f6d2a48adfda4\n", "3D1219C7-C4C5-404A-AA1F-6D2A48ADFDA4"},
        {"3D1219C7C4C5404AAA1F6D2A48ADFDA4", "3D1219C7-C4C5-404A-AA1F-6D2A48ADFDA4"},
        {"3d1219c7c4c5404aaa1f6d2a48adfda\n", ""},
        {"3d1219c7c4c5404aaa1f6d2a48adfda4a", ""},
        {"3d1219c7-c4c5-404a-aa1f-6d2a48adfda4", ""},
        {"3d1219c7c4c5404aaa1f6d2a48adfdg4\n", ""},
        {"00000000000000000000000000000000\n", ""},
        {"uninitialized\n", ""},
        {"", ""},
    };
    // Exactly 32 hex digits of either case, with or without a trailing newline, convert; every
    // other row, including the dashed form and one with a non-hex character, gives an empty
    // string.
    for (const auto& c : cases)
        EXPECT_EQ(orv::plat::__machineIDToUUID(c.contents), c.uuid) << c.contents;
}

TEST(Runtime, Sha1ToUUIDReplacesFourCharactersAndCuts)
{
    const std::string sha1 = "a9993e364706816aba3e25717850c26c9cd0d89d";
    // The first 36 of the 40 characters are kept, and those at positions 8, 13, 18 and 23 become
    // dashes, so the 4 after a9993e36 gives way to the first dash; inputs of 39 or 41 characters
    // give an empty string.
    EXPECT_EQ(orv::plat::__sha1ToUUID(sha1), "A9993E36-7068-6ABA-E257-7850C26C9CD0");
    EXPECT_EQ(orv::plat::__sha1ToUUID(sha1.substr(0, 39)), "");
    EXPECT_EQ(orv::plat::__sha1ToUUID(sha1 + "0"), "");
}

} // namespace
