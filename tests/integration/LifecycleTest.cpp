// The plug-in's life as the host drives it: the four sequences through every layer, the
// product's hooks and callbacks, and the entry point's rules for every kind of message.
#include "LifecycleSupport.h"

#include "platform/host/HostPreferences.h"
#include "platform/host/Menus.h"
#include "platform/host/PluginGroups.h"
#include "platform/host/SuiteRegistry.h"
#include "platform/sdk/AINotifier.h"

#include <algorithm>

namespace orv
{
namespace integration
{
namespace
{

std::string product(const std::string& line)
{
    // Prepends kProductPrefix, so expected lines match what the product's own callbacks write into
    // the same record as the StartupLog lines.
    return kProductPrefix + line;
}

// The flags the product's callbacks see, in the order the test plug-in writes them.
std::string state(const std::string& bits)
{
    // The order of these names is the order of the characters in bits, so bits[i] is the value
    // printed for names[i].
    static const char* const names[] = {"startingUp",       "hasStartedUp",    "postStartingUp",
                                        "hasPostStartedUp", "preShuttingDown", "hasPreShutdown",
                                        "shuttingDown",     "hasShutdown"};
    std::string text;
    // Needs at least eight characters in bits; each one is appended as a single char. For example,
    // state("10000000") gives "startingUp=1 hasStartedUp=0 postStartingUp=0 ... hasShutdown=0
    // instance=1".
    for (size_t i = 0; i < 8; ++i)
        text += std::string(i == 0 ? "" : " ") + names[i] + "=" + bits[i];
    return text + " instance=1";
}

// Drives the whole life through the driver and compares every recorded line, so any reordering or
// extra line in any layer fails this test.
TEST_F(LifecycleTest, FourSequencesRunThroughEveryLayerAndTheProductInOrder)
{
    host::PluginRecord* plugin = load();
    ASSERT_NE(plugin, nullptr);
    // Loading alone runs only the bundle's load-time initialiser, so the product's pluginLoaded
    // line is the only one written.
    EXPECT_EQ(newLines(), std::vector<std::string>{product("pluginLoaded")});

    // One call gives both the startup message and the application-started notification. During
    // startup only startingUp is set ("10000000"). By post-startup it reads "01100000":
    // hasStartedUp and postStartingUp.
    driver.startApplication();
    const std::vector<std::string> startup = {
        product("pluginSetup name=LifecyclePlugin instance=1 startingUp=0"),
        "Beginning orv_core plugin startup", "Passing startup event to intermediate plugin",
        "Beginning intermediate plugin startup", "Passing startup event to UI plugin",
        "Beginning UI plugin startup", "Passing startup event to base plugin",
        "Beginning base plugin startup", "Locking plugin (to prevent unloading)", "Plugin locked",
        "Setting plugin name", "Subscribing to post-startup and pre-shutdown notifiers",
        "Subscribing to required messages", "Subscribing to tool messages",
        "Subscribing to document and layer changed notifiers", "Ending base plugin startup",
        "Subscribing to UI brightness change notifier", "Acquiring the Mac app delegate",
        "Ending intermediate plugin startup", "Registering generic plugin custom art group",
        "Passing startup event to client of orv_core plugin",
        product("startup " + state("10000000")), "Ending orv_core plugin startup",
        // The application-started notification follows at once.
        "Beginning orv_core plugin post-startup",
        "Passing post-startup event to intermediate plugin",
        "Beginning intermediate plugin post-startup", "Passing post-startup event to UI plugin",
        "Beginning UI plugin post-startup", "Passing post-startup event to base plugin",
        "Beginning base plugin post-startup", "Ending base plugin post-startup",
        "Ending UI plugin post-startup", "Ending intermediate plugin post-startup",
        "Passing post-startup event to client of orv_core plugin",
        product("postStartup " + state("01100000")), "Ending orv_core plugin post-startup"};
    // newLines returns only what was written since the pluginLoaded check, so the list begins with
    // pluginSetup.
    EXPECT_EQ(newLines(), startup);

    // The group is looked up by its name. The checks below tie it to this plug-in's ref and to the
    // version and options given when it was registered.
    const host::PluginGroupRecord* group = host.pluginGroups().byName("LifecyclePlugin Custom Art");
    ASSERT_NE(group, nullptr) << "the custom-art group is registered at start-up";
    EXPECT_EQ(group->plugin, plugin->ref());
    EXPECT_EQ(group->major, 1);
    EXPECT_EQ(group->minor, 0);
    EXPECT_EQ(group->description, "LifecyclePlugin Custom Art");
    EXPECT_EQ(group->options, 0x1000);
    // The count of 1 comes from the "Locking plugin" step in the startup list. It must return to 0
    // after shut-down.
    EXPECT_EQ(host.plugins().accessCount(plugin), 1) << "locked against unloading";
    // Both menu items must exist after start-up and be gone after shut-down, which ties them to
    // the "Cleaning up ... menu item" steps.
    EXPECT_NE(host.menus().itemByText("About Lifecycle..."), nullptr);
    EXPECT_NE(host.menus().itemByText("Lifecycle Preferences..."), nullptr);

    // Quitting runs pre-shutdown and then shutdown, followed by the object's destruction. The
    // flags go from "01011000" (preShuttingDown set) to "01010110" (hasPreShutdown and
    // shuttingDown set).
    driver.quitApplication();
    const std::vector<std::string> shutdown = {
        "Beginning orv_core plugin pre-shutdown",
        "Passing pre-shutdown event to client of orv_core plugin",
        product("preShutdown " + state("01011000")),
        "Cleaning up \"about\" dialog",
        "Cleaning up prefs dialog",
        "Passing pre-shutdown event to intermediate plugin",
        "Beginning intermediate plugin pre-shutdown",
        "Passing pre-shutdown event to UI plugin",
        "Beginning UI plugin pre-shutdown",
        "Passing pre-shutdown event to base plugin",
        "Beginning base plugin pre-shutdown",
        "Stopping all pending HTTP GET callbacks",
        "Stopping all pending HTTP POST callbacks",
        "Ending base plugin pre-shutdown",
        "Hiding all borderless panels",
        "Cleaning up borderless panels",
        "Cleaning up key monitors",
        "Ending UI plugin pre-shutdown",
        "Ending intermediate plugin pre-shutdown",
        "Ending orv_core plugin pre-shutdown",
        "Beginning orv_core plugin shutdown",
        "Passing shutdown event to client of orv_core plugin",
        product("shutdown " + state("01010110") + " aboutBox=gone"),
        "Cleaning up \"about\" menu item",
        "Cleaning up prefs menu item",
        "Cleaning up event dispatcher",
        "Passing shutdown event to intermediate plugin",
        "Beginning intermediate plugin shutdown",
        "Passing shutdown event to UI plugin",
        "Beginning UI plugin shutdown",
        "Passing shutdown event to base plugin",
        "Beginning base plugin shutdown",
        "Cleaning up menu items",
        "Cleaning up tools",
        "Cleaning up preferences",
        "Cleaning up localizer and Illustrator singletons",
        "Cleaning up event dispatcher",
        "Unlocking the plugin (to allow unloading)",
        "Plugin unlocked",
        "Cleaning up all suites",
        "Ending base plugin shutdown",
        "Releasing the Mac app delegate",
        "Ending base plugin shutdown",
        "Ending intermediate plugin shutdown",
        "Ending orv_core plugin shutdown",
        product("pluginDestroy instance=1 hasShutdown=1"),
        "Cleaning up all intermediate plugin registered callbacks",
        "Beginning UI plugin destruction",
        "Cleaning up remaining control bars",
        "Cleaning up remaining modal dialogs",
        "Cleaning up remaining borderless panels",
        "Cleaning up remaining panels",
        "Cleaning up globals",
        "Setting UI plugin instance to NULL",
        "Ending UI plugin destruction",
        "Cleaning up globals",
        "Setting base plugin instance to NULL"};
    EXPECT_EQ(newLines(), shutdown);
    EXPECT_EQ(host.menus().itemByText("About Lifecycle..."), nullptr)
        << "the menu items handed over are removed at shut-down";
    EXPECT_EQ(host.menus().itemByText("Lifecycle Preferences..."), nullptr);

    // Checked both for this plug-in's id and across the whole host, so a suite acquired by any
    // layer and not released fails here.
    EXPECT_TRUE(host.suites().unreleased(plugin->id()).empty()) << "every suite given back";
    EXPECT_TRUE(host.suites().unreleased().empty());
    EXPECT_EQ(host.plugins().accessCount(plugin), 0) << "unlocked";

    // The object is gone: a late notification is dropped, and a new start-up message makes a
    // new object (pluginSetup runs again), which the test then shuts down.
    AINotifierMessage late = {};
    // direct is used because the driver would refuse to deliver after shut-down. The
    // notification's embedded SPMessageData gets its header filled in by direct.
    late.type = kAIApplicationStartedNotifier;
    EXPECT_EQ(direct(*plugin, kAINotifierCaller, kAINotifySelector, &late.d), 0);
    // No lines and a 0 result show the late notification is dropped quietly rather than reaching a
    // deleted object.
    EXPECT_TRUE(newLines().empty());
    SPMessageData message = {};
    // A zeroed message is enough, because direct sets SPCheck, self, globals and basic before the
    // call.
    EXPECT_EQ(direct(*plugin, "SP Interface", "Startup", &message), 0);
    const std::vector<std::string> again = newLines();
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front(), product("pluginSetup name=LifecyclePlugin instance=1 startingUp=0"));
    // Shuts down the object just made, so the host-wide suite check below covers the second life
    // as well.
    EXPECT_EQ(direct(*plugin, "SP Interface", "Shutdown", &message), 0);
    EXPECT_TRUE(host.suites().unreleased().empty());
}

// Only the lines that show which sequences ran and what the product was told.
std::vector<std::string> outline(const std::vector<std::string>& lines)
{
    // Keeps product lines and the orv_core Beginning/Ending lines and drops every inner layer's
    // line. Product lines are cut at the first space found from index 9 on, so their flag details
    // drop out. This matches the P + "startup" style entries in the expected outlines.
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (line.rfind(kProductPrefix, 0) == 0 || line.rfind("Beginning orv_core plugin", 0) == 0 ||
            line.rfind("Ending orv_core plugin", 0) == 0)
            kept.push_back(line.rfind(kProductPrefix, 0) == 0 ? line.substr(0, line.find(' ', 9))
                                                              : line);
    return kept;
}

// Sends each row's message straight to the entry point, in table order. State carries from row to
// row: before start-up, between start-up and shut-down, and after shut-down.
TEST_F(LifecycleTest, EntryPointServesEachMessageByItsRules)
{
    host::PluginRecord* plugin = load();
    ASSERT_NE(plugin, nullptr);
    // Discards the pluginLoaded line, so the first row sees only its own output.
    newLines();

    struct Row
    {
        const char* what;
        const char* caller;
        const char* selector;
        // Null for rows that are not notifications; it is still copied into the message's type
        // field.
        const char* notifierType; // for "AI Notifier"
        // The outline of exactly the lines this row's message produced; empty means the message
        // wrote nothing.
        std::vector<std::string> outline;
    };
    const std::string P = kProductPrefix;
    // Row order matters. Only Startup creates the object. A second Startup reuses it, so no
    // pluginSetup appears. After Shutdown, every later message is ignored.
    const std::vector<Row> rows = {
        {"null caller before start-up", nullptr, "Startup", nullptr, {}},
        {"null selector before start-up", "SP Interface", nullptr, nullptr, {}},
        {"a notification before start-up",
         "AI Notifier",
         "AI Notify",
         kAIApplicationStartedNotifier,
         {}},
        {"SP Access before start-up", "SP Access", "Reload", nullptr, {}},
        {"another SP Interface selector before start-up", "SP Interface", "About", nullptr, {}},
        {"a custom message before start-up", "ORV Test", "Anything", nullptr, {}},
        {"start-up makes the object",
         "SP Interface",
         "Startup",
         nullptr,
         {P + "pluginSetup", "Beginning orv_core plugin startup", P + "startup",
          "Ending orv_core plugin startup"}},
        {"null caller after start-up", nullptr, "Shutdown", nullptr, {}},
        {"SP Access after start-up", "SP Access", "Unload", nullptr, {}},
        {"SP Interface About after start-up", "SP Interface", "About", nullptr, {}},
        {"a second start-up reuses the object",
         "SP Interface",
         "Startup",
         nullptr,
         {"Beginning orv_core plugin startup", P + "startup", "Ending orv_core plugin startup"}},
        {"application started runs post-start-up",
         "AI Notifier",
         "AI Notify",
         kAIApplicationStartedNotifier,
         {"Beginning orv_core plugin post-startup", P + "postStartup",
          "Ending orv_core plugin post-startup"}},
        {"another notification goes to the dispatcher",
         "AI Notifier",
         "AI Notify",
         kAIDocumentChangedNotifier,
         {}},
        {"a custom message goes to the dispatcher", "ORV Test", "Anything", nullptr, {}},
        {"application shutdown runs pre-shut-down",
         "AI Notifier",
         "AI Notify",
         kAIApplicationShutdownNotifier,
         {"Beginning orv_core plugin pre-shutdown", P + "preShutdown",
          "Ending orv_core plugin pre-shutdown"}},
        {"shut-down deletes the object",
         "SP Interface",
         "Shutdown",
         nullptr,
         {"Beginning orv_core plugin shutdown", P + "shutdown", "Ending orv_core plugin shutdown",
          P + "pluginDestroy"}},
        {"a notification after shut-down",
         "AI Notifier",
         "AI Notify",
         kAIApplicationShutdownNotifier,
         {}},
        {"a second shut-down", "SP Interface", "Shutdown", nullptr, {}},
        {"a custom message after shut-down", "ORV Test", "Anything", nullptr, {}},
    };

    for (const Row& row : rows)
    {
        // A fresh zeroed notifier message for every row, so no type or header from an earlier row
        // leaks in.
        AINotifierMessage message = {};
        message.type = row.notifierType;
        // Null caller and selector reach the entry point here because direct bypasses the driver.
        // Every row, served or ignored, must answer 0.
        EXPECT_EQ(direct(*plugin, row.caller, row.selector, &message.d), 0) << row.what;
        EXPECT_EQ(outline(newLines()), row.outline) << row.what;
    }
    EXPECT_TRUE(host.suites().unreleased().empty());
    // Two start-ups came; the host's hold on the bundle was given back all the same.
    EXPECT_EQ(host.plugins().accessCount(plugin), 0);
}

TEST_F(LifecycleTest, SetupAnsweringFalseStillStartsUpCompletely)
{
    // Set before load so the plug-in sees it from the start. The setup callback then answers
    // false.
    setenv(kLifecycleSetupFailsVariable, "1", 1);
    host::PluginRecord* plugin = load();
    ASSERT_NE(plugin, nullptr);
    newLines();
    driver.startApplication();
    // Even so, both the startup and the post-startup sequences run in full, and the driver marks
    // the plug-in started.
    EXPECT_EQ(outline(newLines()),
              (std::vector<std::string>{
                  product("pluginSetup"), "Beginning orv_core plugin startup", product("startup"),
                  "Ending orv_core plugin startup", "Beginning orv_core plugin post-startup",
                  product("postStartup"), "Ending orv_core plugin post-startup"}));
    EXPECT_TRUE(plugin->started);
    driver.quitApplication();
    EXPECT_TRUE(host.suites().unreleased().empty());
}

TEST_F(LifecycleTest, WithoutAStartupLogStreamOnlyTheProductWrites)
{
    // With this set, the plug-in gets no StartupLog stream, so none of the layers' lines appear.
    setenv(kLifecycleNoStreamVariable, "1", 1);
    host::PluginRecord* plugin = load();
    ASSERT_NE(plugin, nullptr);
    driver.startApplication();
    driver.quitApplication();
    const std::vector<std::string> lines = newLines();
    for (const std::string& line : lines)
        EXPECT_EQ(line.rfind(kProductPrefix, 0), 0u) << line;
    // All seven product callbacks still run, in life-cycle order, without the stream.
    EXPECT_EQ(outline(lines),
              (std::vector<std::string>{product("pluginLoaded"), product("pluginSetup"),
                                        product("startup"), product("postStartup"),
                                        product("preShutdown"), product("shutdown"),
                                        product("pluginDestroy")}));
    EXPECT_TRUE(host.suites().unreleased().empty());
}

TEST_F(LifecycleTest, ThrowingStartupCallbackIsSwallowedAndEndsTheStep)
{
    setenv(kLifecycleStartupThrowsVariable, "1", 1);
    host::PluginRecord* plugin = load();
    ASSERT_NE(plugin, nullptr);
    newLines();
    // The exception thrown inside the startup callback does not reach the driver; the result is
    // still kSPNoError.
    EXPECT_EQ(driver.startup(*plugin), kSPNoError);
    const std::vector<std::string> lines = newLines();
    ASSERT_FALSE(lines.empty());
    // The product's startup line being last shows that "Ending orv_core plugin startup" and
    // anything after it were skipped.
    EXPECT_EQ(lines.back(), product("startup " + state("10000000")))
        << "nothing of the step runs after the exception";

    // A later notification still runs post-startup, so the swallowed exception left the object in
    // place.
    driver.notify(kAIApplicationStartedNotifier);
    EXPECT_EQ(
        outline(newLines()),
        (std::vector<std::string>{"Beginning orv_core plugin post-startup", product("postStartup"),
                                  "Ending orv_core plugin post-startup"}));
    unsetenv(kLifecycleStartupThrowsVariable);
    driver.quitApplication();
    EXPECT_TRUE(host.suites().unreleased().empty());
}

TEST_F(LifecycleTest, FastExitIsSwitchedOffOnHostVersion25Point1Only)
{
    // One host version per case, and whether the AiFastExit preference is expected afterwards.
    struct Case
    {
        int32_t major;
        int32_t minor;
        // True only for 25.1, where the value must be stored as a Boolean false.
        bool stored;
    };
    for (const Case& c :
         {Case{25, 1, true}, Case{25, 0, false}, Case{25, 2, false}, Case{24, 1, false}})
    {
        host::Host& app = host;
        // Cleared before each case so a value stored in an earlier case is not counted again.
        app.preferences().remove("", "AiFastExit");
        app.application().setVersion(c.major, c.minor);
        host::PluginRecord* plugin = load();
        ASSERT_NE(plugin, nullptr);
        // Only the startup message is sent; the preference is read right after it.
        driver.startup(*plugin);
        const host::HostPreferences::Value* value = app.preferences().find("", "AiFastExit");
        EXPECT_EQ(value != nullptr, c.stored) << c.major << "." << c.minor;
        if (value != nullptr)
        {
            EXPECT_EQ(value->kind, host::HostPreferences::Kind::Boolean);
            EXPECT_FALSE(value->boolean);
        }
        // Shutdown and unload end each case, so the next case loads the bundle afresh under its
        // own version.
        driver.shutdown(*plugin);
        driver.unload(plugin);
    }
}

} // namespace
} // namespace integration
} // namespace orv
