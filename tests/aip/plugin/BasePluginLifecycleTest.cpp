// The base's four life-cycle steps against the simulated host: the exact "StartupLog" trace,
// the unload lock, the subscriptions start-up leaves in the host, the failures of each step,
// and the menu and tool handlers those subscriptions reach.
#include "aip/plugin/BasePlugin.h"
#include "aip/dispatch/BaseTool.h"
#include "aip/dispatch/Dispatcher.h"
#include "aip/plugin/Globals.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/sdk/AIMenu.h"
#include "platform/sdk/AITool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace orv
{
namespace aip
{
namespace
{

// Entry function handed to the driver; it answers 0 to every message.
SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

// The whole start-up trace under "StartupLog"; it is compared whole, so any added, lost or moved
// line fails the test.
const std::string kStartupTrace = "Beginning base plugin startup\n"
                                  "Locking plugin (to prevent unloading)\n"
                                  "Plugin locked\n"
                                  "Setting plugin name\n"
                                  "Subscribing to post-startup and pre-shutdown notifiers\n"
                                  "Subscribing to required messages\n"
                                  "Subscribing to tool messages\n"
                                  "Subscribing to document and layer changed notifiers\n"
                                  "Ending base plugin startup\n";

// Lines shared by every shut-down trace; what follows depends on whether the unlock succeeds.
const std::string kShutdownTraceHead = "Beginning base plugin shutdown\n"
                                       "Cleaning up menu items\n"
                                       "Cleaning up tools\n"
                                       "Cleaning up preferences\n"
                                       "Cleaning up localizer and Illustrator singletons\n"
                                       "Cleaning up event dispatcher\n"
                                       "Unlocking the plugin (to allow unloading)\n";

class BasePluginLifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The plug-in is attached under a bundle path whose file name contains a blank; the
        // notifier names below are built from that file name.
        plugin = host.driver().attach("My Plugin", quietEntry, "/plugins/My Plugin.aip");
        // The suite pointers are globals shared between tests, so one left set here means an
        // earlier test did not release its suites.
        ASSERT_EQ(__orvplugin_sSPAccess, nullptr) << "an earlier test kept its suites";
        make("Kestrin Test", "StartupLog");
    }

    void make(const std::string& name, const std::string& stream)
    {
        base = new BasePlugin(plugin->ref(), name);
        // The steps write to log only under the stream name "StartupLog"; under any other name
        // they stay silent.
        base->setLoggingStream(stream, &log);
    }

    // Drops the fixture's base with its suites, for a test that wants another one.
    void discard()
    {
        // Suites are released before the base is deleted, so the next base starts with empty suite
        // pointers; the log is cleared for its trace.
        Suite::releaseAll();
        delete base;
        base = nullptr;
        log.str("");
    }

    void TearDown() override
    {
        if (base == nullptr)
            return;
        // A test may shut down itself; shut-down runs here only if it has not.
        if (!base->hasShutdown())
            base->shutdown();
        // After a refused unlock the suites are still held; the next test needs the pointers
        // empty again.
        Suite::releaseAll();
        delete base;
    }

    // How many holds the host records on the plug-in; the base's lock adds the only one.
    int32_t accessHolds() { return host.plugins().accessCount(plugin); }

    const host::NotifierRecord* notifier(const std::string& name)
    {
        return host.notifiers().byName(name);
    }

    host::Host host;
    host::PluginRecord* plugin = nullptr;
    BasePlugin* base = nullptr;
    std::ostringstream log;
};

TEST_F(BasePluginLifecycleTest, AFullRunTracesEveryStepAndLeavesTheHostBalanced)
{
    EXPECT_EQ(base->startup(), 0);
    EXPECT_EQ(log.str(), kStartupTrace);
    EXPECT_FALSE(base->startingUp());
    EXPECT_TRUE(base->hasStartedUp());
    // Start-up leaves exactly one hold, which keeps the plug-in from being unloaded until
    // shut-down.
    EXPECT_EQ(accessHolds(), 1);
    EXPECT_EQ(plugin->name(), "Kestrin Test");

    // The notifiers are named after the bundle's file name with blanks made "_".
    const std::pair<const char*, const char*> expected[] = {
        {"ORVAppStartedNotifierMy_Plugin.aip", "AI Application Started Notifier"},
        {"ORVAppShutdownNotifierMy_Plugin.aip", "AI Application Shutdown Notifier"},
        {"ORVDocChangedNotifierMy_Plugin.aip", "AI Document Changed Notifier"},
        {"ORVCurrentLayerNotifierMy_Plugin.aip", "AI Current Layer Notifier"}};
    for (const auto& pair : expected)
    {
        const host::NotifierRecord* record = notifier(pair.first);
        ASSERT_NE(record, nullptr) << pair.first;
        EXPECT_EQ(record->type, pair.second);
        EXPECT_EQ(record->plugin, plugin->ref());
    }

    log.str("");
    // Post-start-up and pre-shut-down each log only their own lines and set their done flags.
    EXPECT_EQ(base->postStartup(), 0);
    EXPECT_EQ(log.str(), "Beginning base plugin post-startup\nEnding base plugin post-startup\n");
    EXPECT_TRUE(base->hasPostStartedUp() && !base->postStartingUp());

    log.str("");
    EXPECT_EQ(base->preShutdown(), 0);
    EXPECT_EQ(log.str(), "Beginning base plugin pre-shutdown\n"
                         "Stopping all pending HTTP GET callbacks\n"
                         "Stopping all pending HTTP POST callbacks\n"
                         "Ending base plugin pre-shutdown\n");
    EXPECT_TRUE(base->hasPreShutdown() && !base->preShuttingDown());

    log.str("");
    EXPECT_EQ(base->shutdown(), 0);
    EXPECT_EQ(log.str(), kShutdownTraceHead + "Plugin unlocked\n"
                                              "Cleaning up all suites\n"
                                              "Ending base plugin shutdown\n");
    EXPECT_TRUE(base->hasShutdown() && !base->shuttingDown());
    // Shut-down gives the hold back, after the cleanup steps and before the suites are released.
    EXPECT_EQ(accessHolds(), 0);

    // Every suite went back, and the record outlives shut-down with its members emptied.
    EXPECT_TRUE(host.suites().unreleased().empty());
    EXPECT_EQ(__orvplugin_sSPAccess, nullptr);
    EXPECT_EQ(__orvplugin_sAIFilePath, nullptr);
    ASSERT_NE(base->globals(), nullptr);
    EXPECT_TRUE(base->globals()->suites.empty());
    EXPECT_TRUE(base->globals()->refMaps.suiteRefCounts.empty());
    EXPECT_EQ(base->globals()->localizer, nullptr);
    EXPECT_EQ(base->globals()->illustrator, nullptr);

    log.str("");
    // Deleting the base cleans up the globals and clears the single instance, which instance()
    // then answers.
    delete base;
    base = nullptr;
    EXPECT_EQ(log.str(), "Cleaning up globals\nSetting base plugin instance to NULL\n");
    EXPECT_EQ(BasePlugin::instance(), nullptr);
}

TEST_F(BasePluginLifecycleTest, AnEmptyNameIsNotHandedToTheHost)
{
    discard();
    make("", "StartupLog");

    // With an empty name the host is never asked to rename, so the plug-in keeps its attach-time
    // name.
    EXPECT_EQ(base->startup(), 0);
    EXPECT_EQ(plugin->name(), "My Plugin");
    std::string withoutName = kStartupTrace;
    // Exactly 20 characters are cut: the 19 of "Setting plugin name" plus its newline.
    withoutName.erase(withoutName.find("Setting plugin name\n"), 20);
    EXPECT_EQ(log.str(), withoutName);
}

TEST_F(BasePluginLifecycleTest, ARefusedLockStopsStartupBeforeAnythingIsSubscribed)
{
    // With the lock refused, start-up returns a non-zero code and counts as started, yet no name
    // is set and no notifier is registered.
    host.faults().failFunction(kSPAccessSuite, "AcquirePlugin");
    EXPECT_EQ(base->startup(), 1000);
    EXPECT_EQ(log.str(), "Beginning base plugin startup\n"
                         "Locking plugin (to prevent unloading)\n"
                         "Locking plugin failed\n");
    EXPECT_FALSE(base->startingUp());
    EXPECT_TRUE(base->hasStartedUp());
    EXPECT_EQ(plugin->name(), "My Plugin");
    EXPECT_EQ(notifier("ORVAppStartedNotifierMy_Plugin.aip"), nullptr);
    EXPECT_EQ(accessHolds(), 0);

    // Nothing is held, so shut-down has nothing to give back and still releases the suites.
    log.str("");
    // Shut-down still succeeds and releases every suite, although there is no hold to give back.
    EXPECT_EQ(base->shutdown(), 0);
    EXPECT_TRUE(host.suites().unreleased().empty());
}

TEST_F(BasePluginLifecycleTest, ARefusedNameStopsStartupWithTheLockKept)
{
    // A refused rename ends start-up with the lock already taken, so the hold stays until TearDown
    // shuts down.
    host.faults().failFunction(kSPPluginsSuite, "SetPluginName");
    EXPECT_EQ(base->startup(), BasePlugin::setNameFailedError);
    EXPECT_EQ(log.str(), "Beginning base plugin startup\n"
                         "Locking plugin (to prevent unloading)\n"
                         "Plugin locked\n"
                         "Setting plugin name\n"
                         "Setting plugin name failed\n");
    EXPECT_TRUE(base->hasStartedUp());
    EXPECT_EQ(accessHolds(), 1);
    EXPECT_EQ(notifier("ORVAppShutdownNotifierMy_Plugin.aip"), nullptr);
}

TEST_F(BasePluginLifecycleTest, ARefusedUnlockKeepsTheSuites)
{
    ASSERT_EQ(base->startup(), 0);
    // With the unlock refused, shut-down stops at the unlock: the suites are not released, but the
    // earlier cleanup steps (localizer included) have run.
    host.faults().failFunction(kSPAccessSuite, "ReleasePlugin");
    log.str("");
    EXPECT_EQ(base->shutdown(), BasePlugin::unlockFailedError);
    EXPECT_EQ(log.str(), kShutdownTraceHead + "Unlocking plugin failed\n");
    EXPECT_TRUE(base->hasShutdown() && !base->shuttingDown());

    EXPECT_NE(__orvplugin_sSPAccess, nullptr);
    EXPECT_NE(__orvplugin_sAIMenu, nullptr);
    EXPECT_FALSE(base->globals()->suites.empty());
    EXPECT_FALSE(host.suites().unreleased().empty());
    EXPECT_EQ(base->globals()->localizer, nullptr);

    // Destroying the base then frees its records of the suites but leaves the host's holds:
    // the pointers are emptied, nothing is released.
    const size_t held = host.suites().unreleased().size();
    delete base;
    base = nullptr;
    EXPECT_EQ(__orvplugin_sSPAccess, nullptr);
    EXPECT_EQ(__orvplugin_sAIMenu, nullptr);
    EXPECT_EQ(host.suites().unreleased().size(), held);
}

TEST_F(BasePluginLifecycleTest, TheLockIsCounted)
{
    // The lock is counted: the host is asked only on the first lock and on the last unlock.
    EXPECT_TRUE(base->lock());
    EXPECT_TRUE(base->lock());
    EXPECT_EQ(accessHolds(), 1);
    EXPECT_TRUE(base->unlock());
    EXPECT_EQ(accessHolds(), 1) << "the first unlock keeps the plug-in locked";
    EXPECT_TRUE(base->unlock());
    EXPECT_EQ(accessHolds(), 0);

    // An unlock with nothing locked gives nothing back, and the next lock still takes a hold.
    EXPECT_TRUE(base->unlock());
    EXPECT_TRUE(base->lock());
    EXPECT_EQ(accessHolds(), 1);
    host.faults().failFunction(kSPAccessSuite, "ReleasePlugin");
    // With the host's release refused, the last unlock answers false.
    EXPECT_FALSE(base->unlock());
}

// However many start-up messages came, shut-down gives the host's hold back exactly once.
TEST_F(BasePluginLifecycleTest, ShutdownGivesTheHoldBackAfterAnyStartups)
{
    struct Case
    {
        const char* what;
        int startups;
        bool firstLockRefused;
    } cases[] = {
        {"one start-up", 1, false},
        // The second start-up once counted the lock again and the plug-in stayed locked.
        {"two start-ups", 2, false},
        {"three start-ups", 3, false},
        {"a refused lock, then a start-up that locks", 2, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh base and a fresh log.
        discard();
        make("Kestrin Test", "StartupLog");
        // The refused lock makes the first start-up fail; the second start-up then takes the hold.
        if (c.firstLockRefused)
            host.faults().failFunction(kSPAccessSuite, "AcquirePlugin");
        // Start-up results are not checked, because in the last case the first one fails.
        for (int i = 0; i < c.startups; ++i)
            base->startup();
        // Whatever the number of start-ups, there is one hold, and one shut-down gives it back.
        EXPECT_EQ(accessHolds(), 1);
        EXPECT_EQ(base->shutdown(), 0);
        EXPECT_EQ(accessHolds(), 0);
        EXPECT_TRUE(host.suites().unreleased().empty());
    }
}

TEST_F(BasePluginLifecycleTest, WithoutAStartupLogTheStepsRunSilently)
{
    discard();
    make("Kestrin Test", "Other");
    EXPECT_EQ(base->startup(), 0);
    EXPECT_EQ(base->postStartup(), 0);
    EXPECT_EQ(base->preShutdown(), 0);
    EXPECT_EQ(base->shutdown(), 0);
    delete base;
    base = nullptr;
    // Under another stream name even the destructor's lines are missing.
    EXPECT_TRUE(log.str().empty());
}

// ---- Handlers -------------------------------------------------------------------------------

class CountingMenuItem : public BaseMenuItem
{
public:
    // The counters are the test's own variables, so a run and a deletion can still be seen after
    // the item is gone.
    CountingMenuItem(int& runs, bool& deleted) : __runs(runs), __deleted(deleted) {}
    ~CountingMenuItem() override { __deleted = true; }
    void go() override { ++__runs; }

private:
    int& __runs;
    bool& __deleted;
};

TEST_F(BasePluginLifecycleTest, AChosenMenuItemRunsTheEntryKeptForItsHandle)
{
    ASSERT_EQ(base->startup(), 0);
    int runs = 0;
    bool deleted = false;
    // A made-up handle that serves only as the key the dispatcher looks up.
    AIMenuItemHandle item = reinterpret_cast<AIMenuItemHandle>(0x1000);
    // The item is put into the handle map directly, without the host's menu suite; shut-down later
    // deletes it and empties the map.
    base->globals()->refMaps.menuItems.insert(item, new CountingMenuItem(runs, deleted));

    AIMenuMessage message = {};
    // The message carries the fields the dispatcher checks: the SP check value, the sender and the
    // basic suite.
    message.d.SPCheck = kSPValidSPMessageData;
    message.d.self = plugin->ref();
    message.d.basic = sSPBasic;
    message.menuItem = item;
    EXPECT_EQ(base->dispatcher()->message("AI Menu", "AI Go", &message), 0);
    EXPECT_EQ(runs, 1);

    // A handle missing from the map runs nothing, and an "AI Update" message does not run go
    // either.
    message.menuItem = reinterpret_cast<AIMenuItemHandle>(0x2000);
    EXPECT_EQ(base->dispatcher()->message("AI Menu", "AI Go", &message), 0);
    EXPECT_EQ(base->dispatcher()->message("AI Menu", "AI Update", &message), 0);
    EXPECT_EQ(runs, 1);

    EXPECT_EQ(base->shutdown(), 0);
    // Shut-down deleted the item, since its destructor set the flag.
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(base->globals()->refMaps.menuItems.empty());
}

class ToolHandlerTest : public BasePluginLifecycleTest
{
protected:
    void SetUp() override
    {
        BasePluginLifecycleTest::SetUp();
        // Start-up runs first, and a document is opened, so that the tool events have a view to
        // work in.
        ASSERT_EQ(base->startup(), 0);
        host.driver().newDocument("Drawing");
        // A tool of the plug-in, which the base's shut-down deletes.
        theTool = new BaseTool(-2, -2, "Handled", "", BaseTool::ImageIDs(1, 2), 0);
        // The tool's host handle; messages carrying it reach theTool.
        tool = theTool->toolHandle();
        ASSERT_NE(tool, nullptr);
    }

    int send(const char* selector, AIToolHandle handle)
    {
        AIToolMessage message = {};
        message.d.SPCheck = kSPValidSPMessageData;
        message.d.self = plugin->ref();
        message.d.basic = sSPBasic;
        message.tool = handle;
        // The cursor is given in the host's coordinates; the tool hears it with y negated (see
        // cursorLoc below).
        message.cursor = AIRealPoint{10.4, 20.6};
        return base->dispatcher()->message("AI Tool", selector, &message);
    }

    // The host's undo count and its count of cursor-tracking calls, used to see which handlers
    // ran.
    int64_t undos() { return host.application().undoCount; }
    int64_t tracks() { return host.application().cursorSnap.tracks; }

    AIToolHandle tool = nullptr;
    BaseTool* theTool = nullptr;
};

TEST_F(ToolHandlerTest, SelectionFollowsTheToolOfTheMessage)
{
    // A handle from another plug-in leaves the current tool unset.
    EXPECT_EQ(send("AI Select", reinterpret_cast<AIToolHandle>(0x5000)), 0);
    EXPECT_EQ(base->currentTool(), nullptr) << "not a tool of this plug-in";
    EXPECT_EQ(send("AI Select", tool), 0);
    EXPECT_EQ(base->currentTool(), theTool);
    EXPECT_EQ(send("AI Reselect", tool), 0);
    EXPECT_EQ(base->currentTool(), theTool);
    // Deselecting clears the current tool, so the events below find no tool to run.
    EXPECT_EQ(send("AI Deselect", tool), 0);
    EXPECT_EQ(base->currentTool(), nullptr);

    // Without a current tool, tool events do nothing.
    const int64_t undosBefore = undos();
    send("AI Mouse Down", tool);
    send("AI Mouse Drag", tool);
    send("AI Mouse Up", tool);
    send("AI Track Cursor", tool);
    EXPECT_EQ(undos(), undosBefore);
    EXPECT_EQ(tracks(), 0);
}

TEST_F(ToolHandlerTest, DragStepsUndoThePreviousStepAndMouseUpUndoesOnceMore)
{
    // A tool must be selected for the events below to reach it.
    send("AI Select", tool);
    // A click: mouse-up undoes once.
    send("AI Mouse Down", tool);
    send("AI Mouse Up", tool);
    EXPECT_EQ(undos(), 1);

    // Three drag steps undo before the second and the third; mouse-up once more.
    send("AI Mouse Down", tool);
    send("AI Mouse Drag", tool);
    EXPECT_EQ(undos(), 1);
    send("AI Mouse Drag", tool);
    send("AI Mouse Drag", tool);
    EXPECT_EQ(undos(), 3);
    send("AI Mouse Up", tool);
    EXPECT_EQ(undos(), 4);
    // The tool heard each event at the message's cursor.
    EXPECT_EQ(theTool->mouseDownLocs()->size(), 2u);
    EXPECT_EQ(theTool->mouseUpLocs()->size(), 2u);
    EXPECT_TRUE(theTool->wasDragged());
    // The artboard point has y negated: 20.6 in the message becomes -20.6.
    EXPECT_TRUE(theTool->cursorLoc().closeTo(ArtboardPoint(10.4, -20.6), 1e-9));

    // The count starts again after mouse-up.
    send("AI Mouse Drag", tool);
    EXPECT_EQ(undos(), 4);
}

TEST_F(ToolHandlerTest, TheSnapControlTextFollowsTheFlagsAndTheViewsSnapping)
{
    send("AI Select", tool);
    struct Case
    {
        bool snapOn, art, bounds, artboard, grids;
        const char* control;
    };
    // With snapping off, only "G" can appear, and only when grids are on; the second and fifth
    // cases show "G" follows grids and "L" follows art bounds, while " v i o" appears only when
    // snapping is on.
    const Case cases[] = {
        {true, true, true, true, true, "AFGLPM v i o"},
        {false, true, true, true, true, "G"},
        {false, true, true, true, false, ""},
        {true, false, false, false, false, " v i o"},
        {true, true, false, true, false, "AFPM v i o"},
    };
    for (const Case& c : cases)
    {
        host.application().cursorSnap.on = c.snapOn;
        base->setToolsSnapToArt(c.art);
        base->setToolsSnapToArtBounds(c.bounds);
        base->setToolsSnapToArtboard(c.artboard);
        base->setToolsSnapToGrids(c.grids);
        const int64_t before = tracks();
        send("AI Track Cursor", tool);
        // Each track-cursor message makes exactly one tracking call, whatever the flags.
        EXPECT_EQ(tracks(), before + 1);
        EXPECT_EQ(host.application().cursorSnap.lastControl, c.control) << c.control;
    }
}

TEST_F(ToolHandlerTest, WithoutAViewTheCursorIsNotSnappedButTheHandlerRuns)
{
    send("AI Select", tool);
    host::Document* front = host.documents().frontmost();
    ASSERT_NE(front, nullptr);
    // Closing the only document leaves no view, so the cursor cannot be snapped.
    host.driver().closeDocument(front);
    send("AI Mouse Down", tool);
    send("AI Mouse Up", tool);
    EXPECT_EQ(tracks(), 0);
    // The click's mouse-up undo still ran, so the handler ran without a view.
    EXPECT_EQ(undos(), 1);
}

} // namespace
} // namespace aip
} // namespace orv
