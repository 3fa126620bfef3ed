#include "HostTestSupport.h"
#include "bundle/RawPlugin.h"
#include "support/TestFiles.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/Collections.h"
#include "platform/cocoa/Cursor.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/HIDManager.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Bundle.h"
#include "platform/host/BundleLeftovers.h"
#include "platform/host/Panels.h"
#include "platform/host/StartupLog.h"
#include "platform/sdk/AINotifier.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

// The raw plug-in is also linked into this test; its entry point serves the in-process cases.
extern "C" SPErr PluginMain(const char* caller, const char* selector, void* message);

namespace orv
{
namespace host
{
namespace test
{
namespace
{

const std::string kRawBundle = Bundle::buildFolder() + "/RawPlugin.aip";

std::vector<std::string> report(Driver& driver, PluginRecord& plugin)
{
    std::vector<char> buffer(1 << 16);
    RawReportMessage message = {};
    message.buffer = buffer.data();
    message.size = buffer.size();
    EXPECT_EQ(driver.send(plugin, kRawTestCaller, kRawReportSelector, &message), kSPNoError);
    std::vector<std::string> lines;
    std::istringstream text(message.needed <= buffer.size() ? buffer.data() : "");
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// The view and every view under it.
std::vector<cocoa::View*> viewsIn(cocoa::View* view)
{
    std::vector<cocoa::View*> views{view};
    for (cocoa::View* subview : view->subviews())
        for (cocoa::View* under : viewsIn(subview))
            views.push_back(under);
    return views;
}

bool contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class HostPluginLoadingTest : public HostTest
{
protected:
    PluginRecord* loadRaw(const std::string& bundle = kRawBundle)
    {
        std::string error;
        PluginRecord* raw = driver.load(bundle, &error);
        EXPECT_NE(raw, nullptr) << error;
        return raw;
    }
};

TEST_F(HostPluginLoadingTest, BundleRunsItsLifeCycleInTheApplicationsOrder)
{
    PluginRecord* raw = loadRaw();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->name(), "RawPlugin");
    EXPECT_EQ(raw->bundlePath().substr(raw->bundlePath().size() - 14), "/RawPlugin.aip");

    driver.startApplication();
    driver.newDocument("Untitled-1");
    driver.advance(4);
    MenuItemRecord* item = host.menus().itemByText("Raw Item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->group->name, "Window Utilities");
    EXPECT_EQ(driver.chooseMenuItem(item->handle()), kSPNoError);
    EXPECT_EQ(driver.annotate(), 1);
    driver.notify(kAIApplicationShutdownNotifier);

    const std::vector<std::string> expected = {"loaded",
                                               "SP Interface/Startup",
                                               "name RawPlugin",
                                               "menu item added",
                                               "timer added",
                                               "AI Notifier/AI Notify",
                                               "notify AI Application Started Notifier",
                                               "AI Notifier/AI Notify",
                                               "notify AI Document Changed Notifier",
                                               "AI Timer/AI Go",
                                               "timer Raw Timer",
                                               "AI Timer/AI Go",
                                               "timer Raw Timer",
                                               "AI Menu/AI Go",
                                               "menu Raw Item",
                                               "AI Annotation/AI Draw",
                                               "draw 1",
                                               "AI Notifier/AI Notify",
                                               "notify AI Application Shutdown Notifier"};
    EXPECT_EQ(report(driver, *raw), expected);

    EXPECT_EQ(driver.shutdown(*raw), kSPNoError);
    EXPECT_TRUE(raw->shutDown);
    EXPECT_TRUE(host.suites().unreleased(raw->id()).empty())
        << "every suite given back at shut-down";
    SPMessageData message = {};
    EXPECT_EQ(driver.send(*raw, kRawTestCaller, kRawContextSelector, &message),
              kSPPluginNotFoundError)
        << "nothing reaches a plug-in after its shut-down";
}

TEST_F(HostPluginLoadingTest, QuitSendsShutdownNotificationThenShutdownInReverseOrder)
{
    PluginRecord* raw = loadRaw();
    ASSERT_NE(raw, nullptr);
    driver.startApplication();
    driver.clearLog();
    driver.quitApplication();

    std::vector<std::string> sent;
    for (const SentMessage& message : driver.log())
        sent.push_back(message.plugin + " " + message.selector + " " + message.detail);
    // The recording plug-in subscribed to nothing; shut-down goes last-loaded first.
    EXPECT_EQ(sent,
              (std::vector<std::string>{"RawPlugin AI Notify AI Application Shutdown Notifier",
                                        "RawPlugin Shutdown ", "Recorder Shutdown "}));
}

TEST_F(HostPluginLoadingTest, LinkedEntryPointRunsAsALoadedPlugin)
{
    PluginRecord* raw = driver.attach("InProcess", PluginMain, "/plugins/InProcess.aip");
    report(driver, *raw); // what the process-wide log held before
    ASSERT_EQ(driver.startup(*raw), kSPNoError);
    driver.advance(2);
    const std::vector<std::string> lines = report(driver, *raw);
    EXPECT_TRUE(contains(lines, "name InProcess"));
    EXPECT_TRUE(contains(lines, "timer Raw Timer"));
    EXPECT_FALSE(contains(lines, "globals lost"));
    EXPECT_NE(raw->globals, nullptr) << "the word the plug-in left in its start-up message";
    driver.shutdown(*raw);
    EXPECT_TRUE(host.suites().unreleased(raw->id()).empty());
}

TEST_F(HostPluginLoadingTest, SuiteKeptByAPluginIsReportedForIt)
{
    PluginRecord* raw = loadRaw();
    ASSERT_NE(raw, nullptr);
    driver.startup(*raw);
    SPMessageData message = {};
    driver.send(*raw, kRawTestCaller, kRawLeakSelector, &message);
    driver.shutdown(*raw);
    EXPECT_EQ(host.suites().unreleased(raw->id()),
              std::vector<SuiteKey>({{kAIUndoSuite, kAIUndoSuiteVersion}}));
}

TEST_F(HostPluginLoadingTest, ContextAndUnicodeWorkInsideTheBundle)
{
    PluginRecord* raw = loadRaw();
    ASSERT_NE(raw, nullptr);
    driver.startup(*raw);
    SPMessageData message = {};
    driver.send(*raw, kRawTestCaller, kRawContextSelector, &message);
    driver.send(*raw, kRawTestCaller, kRawUnicodeSelector, &message);
    const std::vector<std::string> lines = report(driver, *raw);
    EXPECT_TRUE(contains(lines, "context 0 1 0")) << "pushed, in place, popped";
    EXPECT_TRUE(contains(lines, "unicode 7 8 same")) << "7 code points, 8 UTF-16 units";
    EXPECT_TRUE(host.contexts().balanced());
    driver.shutdown(*raw);
}

TEST_F(HostPluginLoadingTest, BundleCarriesItsResources)
{
    std::ifstream map(kRawBundle + "/Contents/Resources/txt/IDToFile.txt");
    std::string line;
    ASSERT_TRUE(std::getline(map, line));
    EXPECT_EQ(line, "1001.png\traw.png");
}

TEST_F(HostPluginLoadingTest, LoadFailuresNameTheReason)
{
    char folder[] = "/tmp/orv-host-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string empty = std::string(folder) + "/Empty.aip";
    ASSERT_EQ(mkdir(empty.c_str(), 0755), 0);

    struct Case
    {
        std::string path;
        std::string reason;
    };
    for (const Case& c : {Case{std::string(folder) + "/Missing.aip", "no bundle folder"},
                          Case{empty, "cannot load " + empty + "/Contents/MacOS/Empty"}})
    {
        std::string error;
        EXPECT_EQ(driver.load(c.path, &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_EQ(host.plugins().size(), 1u) << "only the recording plug-in";
    rmdir(empty.c_str());
    rmdir(folder);
}

TEST_F(HostPluginLoadingTest, PluginListAccessHoldsAndMessagesBetweenPlugins)
{
    PluginRecord* other = host.plugins().add("Other", "/plugins/Other.aip", nullptr, nullptr);
    other->options = 6;
    const SPPluginsSuite& plugins = suite<SPPluginsSuite>(kSPPluginsSuite, kSPPluginsSuiteVersion);
    SPPluginListIteratorRef iterator = nullptr;
    ASSERT_EQ(plugins.NewPluginListIterator(nullptr, &iterator), kSPNoError);
    host.plugins().remove(other);
    other = host.plugins().add("Another", "/plugins/Another.aip", nullptr, nullptr);
    std::vector<std::string> names;
    SPPluginRef next = nullptr;
    while (plugins.NextPlugin(iterator, &next) == kSPNoError && next != nullptr)
    {
        const char* name = nullptr;
        plugins.GetPluginName(next, &name);
        names.push_back(name);
    }
    plugins.DeletePluginListIterator(iterator);
    EXPECT_EQ(names, std::vector<std::string>({"Recorder"}))
        << "the list as it was, less what left it";

    SPPlatformFileReference file = {};
    EXPECT_EQ(plugins.GetPluginFileReference(other->ref(), &file), kSPNoError);
    EXPECT_STREQ(file.path, "/plugins/Another.aip");
    EXPECT_EQ(plugins.SetPluginName(plugin->ref(), "Renamed"), kSPNoError);
    EXPECT_EQ(plugin->name(), "Renamed");

    const SPAccessSuite& access = suite<SPAccessSuite>(kSPAccessSuite, kSPAccessSuiteVersion);
    SPAccessRef hold = nullptr;
    ASSERT_EQ(access.AcquirePlugin(other->ref(), &hold), kSPNoError);
    int32_t holds = 0;
    access.GetPluginAccessCount(other->ref(), &holds);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(access.ReleasePlugin(hold), kSPNoError);
    EXPECT_EQ(access.ReleasePlugin(hold), kSPBadParameterError);

    const SPInterfaceSuite& messages =
        suite<SPInterfaceSuite>(kSPInterfaceSuite, kSPInterfaceSuiteVersion);
    SPMessageData data = {};
    ASSERT_EQ(messages.SetupMessageData(plugin->ref(), &data), kSPNoError);
    EXPECT_EQ(data.SPCheck, kSPValidSPMessageData);
    EXPECT_EQ(data.self, plugin->ref());
    SPErr answer = -1;
    EXPECT_EQ(messages.SendMessage(plugin->ref(), "Other Caller", "Other Selector", &data, &answer),
              kSPNoError);
    EXPECT_EQ(answer, kSPNoError);
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0].caller, "Other Caller");
    EXPECT_EQ(messages.SendMessage(other->ref(), "Other Caller", "Other Selector", &data, &answer),
              kSPPluginNotFoundError)
        << "a listed plug-in without code takes no messages";
}

TEST_F(HostPluginLoadingTest, UnloadTakesThePluginsRegistrationsAlong)
{
    PluginRecord* raw = loadRaw();
    ASSERT_NE(raw, nullptr);
    driver.startup(*raw);
    ASSERT_EQ(host.notifiers().size(), 3u);
    ASSERT_EQ(host.timers().size(), 1u);
    driver.shutdown(*raw);
    driver.unload(raw);
    EXPECT_EQ(host.notifiers().size(), 0u);
    EXPECT_EQ(host.timers().size(), 0u);
    EXPECT_EQ(host.annotators().size(), 0u);
    EXPECT_EQ(host.menus().itemByText("Raw Item"), nullptr);
    EXPECT_EQ(host.plugins().byName("RawPlugin"), nullptr);
}

// A plug-in may leave views of its own in the host's panels and bars, shut down or not: the
// host lets go of them before it closes the bundle, whose code they run, and removes the
// panels and bars afterwards without calling any of the plug-in's procedures.
TEST_F(HostPluginLoadingTest, UnloadLetsGoOfThePluginsViewsBeforeTheBundleCloses)
{
    for (const bool shutDown : {true, false})
    {
        SCOPED_TRACE(shutDown ? "shut down" : "never shut down");
        const std::string logPath =
            ::testing::TempDir() + "raw-views-" + std::to_string(getpid()) + ".log";
        std::remove(logPath.c_str());
        setenv(kStartupLogVariable, logPath.c_str(), 1);
        PluginRecord* raw = loadRaw();
        ASSERT_NE(raw, nullptr);
        driver.startup(*raw);
        SPMessageData message = {};
        ASSERT_EQ(driver.send(*raw, kRawTestCaller, kRawPanelSelector, &message), kSPNoError);
        ASSERT_EQ(host.panels().panelCount(), 1u);
        ASSERT_EQ(host.panels().controlBarCount(), 1u);
        EXPECT_EQ(host.panels().panels()[0]->pluginViews().size(), 1u);
        EXPECT_EQ(host.panels().controlBars()[0]->pluginViews().size(), 1u);
        if (shutDown)
            driver.shutdown(*raw);
        driver.unload(raw);
        unsetenv(kStartupLogVariable);
        EXPECT_EQ(host.panels().panelCount(), 0u);
        EXPECT_EQ(host.panels().controlBarCount(), 0u);
        std::vector<std::string> ends;
        std::istringstream log(orvtest::readFile(logPath));
        for (std::string line; std::getline(log, line);)
            if (line.find("shown") != std::string::npos ||
                line.find("hidden") != std::string::npos || line.find("gone") != std::string::npos)
                ends.push_back(line);
        std::sort(ends.begin(), ends.end());
        EXPECT_EQ(ends, (std::vector<std::string>{"Raw: bar shown", "Raw: bar view gone",
                                                  "Raw: panel shown", "Raw: panel view gone"}));
        std::remove(logPath.c_str());
    }
}

// The lines of the raw plug-in's start-up log that tell how what it left ended: "… gone" and
// "closing", in order.
std::vector<std::string> endsIn(const std::string& logPath)
{
    std::vector<std::string> ends;
    std::istringstream log(orvtest::readFile(logPath));
    for (std::string line; std::getline(log, line);)
        if (line.find(" gone") != std::string::npos || line == "Raw: closing")
            ends.push_back(line.substr(5));
    return ends;
}

// A function of the host's that a timer the plug-in made runs.
int hostTimerFires = 0;
void hostTimerFired(cocoa::Timer*)
{
    ++hostTimerFires;
}

// Whatever a plug-in leaves of its own code in the host's panels, their windows and views, the
// application or its run loop, shut down or not, the host lets go of before the bundle closes:
// what the host retained goes then, what it only named is forgotten, and afterwards a person
// can use the host's panel and the application runs on without meeting the closed code. What
// the host cannot let go of keeps the bundle open, with the reason.
TEST_F(HostPluginLoadingTest, UnloadLetsGoOfThePluginsCodeBeforeTheBundleCloses)
{
    enum Where
    {
        OwnPanel,  // a panel the plug-in made, which goes with it
        HostPanel, // a panel that stays (another plug-in's)
        HostBar,   // a control bar that stays
    };
    // What a person does to what the plug-in left before the unload.
    enum Before
    {
        Nothing,
        ClickIt,       // clicks the host's view, over which the plug-in put a view of its own
        BeginADrag,    // begins a drag there and holds it
        LeftAtLoad,    // the bundle's load-time code left it: no start-up, no message
        AskTheWebView, // the host asks the web view the plug-in put into its view for its title
    };
    struct Row
    {
        const char* kind;
        Where where;
        bool shutDown;
        std::vector<std::string> ends; // "… gone" and "closing", in order
        std::vector<std::string> keptOpenBecause;
        Before before = Nothing;
        // Rows whose end depends on threads are run again and again.
        int times = 1;
        // What the host found of the closed code after the close, as the log tells it.
        std::vector<std::string> leftAsItClosed = {};
    };
    const Row rows[] = {
        {"recognizer", OwnPanel, true, {"recognizer gone", "closing"}, {}},
        {"recognizer", OwnPanel, false, {"recognizer gone", "closing"}, {}},
        {"recognizer", HostPanel, true, {"recognizer gone", "closing"}, {}},
        {"recognizer", HostBar, true, {"recognizer gone", "closing"}, {}},
        {"tracking area", HostPanel, true, {"tracking area gone", "closing"}, {}},
        {"tracking area owner", HostPanel, true, {"closing", "tracking area owner gone"}, {}},
        {"content view", HostPanel, true, {"content view gone", "closing"}, {}},
        {"window delegate", HostPanel, true, {"closing", "window delegate gone"}, {}},
        {"next responder", HostPanel, true, {"closing", "next responder gone"}, {}},
        {"first responder", HostPanel, true, {"closing", "first responder gone"}, {}},
        {"panel procedure", HostPanel, true, {"closing"}, {}},
        {"monitor", HostPanel, true, {"monitor gone", "closing"}, {}},
        {"perform", HostPanel, true, {"perform target gone", "closing"}, {}},
        {"block", HostPanel, true, {"block gone", "closing"}, {}},
        {"timer", HostPanel, true, {"timer gone", "closing"}, {}},
        {"source", HostPanel, true, {"source gone", "closing"}, {}},
        {"cursor", HostPanel, true, {"cursor gone", "closing"}, {}},
        {"key callback", HostPanel, true, {"closing"}, {}},
        // Work of the bundle is known by who handed it in, whatever it wraps; the host's views
        // are looked at at every depth, and chains that loop are walked once.
        {"host block", HostPanel, true, {"closing"}, {}},
        {"host timer", HostPanel, true, {"closing"}, {}},
        {"view under a library view", HostPanel, true, {"nested view gone", "closing"}, {}},
        {"recognizer under a library view", HostPanel, true, {"recognizer gone", "closing"}, {}},
        {"responder cycle",
         HostPanel,
         true,
         {"closing", "responder cycle gone", "responder cycle gone"},
         {}},
        // Only the host's own reference keeps its platform view alive then.
        {"platform view taken out", HostPanel, true, {"closing"}, {}},
        // What a dropped block schedules as it goes is refused, and let go of with the rest;
        // work that keeps coming keeps the bundle open: 66 blocks go as the host lets go 65
        // times, and the one it still held as it gave up goes after.
        {"rescheduling block",
         HostPanel,
         true,
         {"rescheduling block gone", "rescheduled block gone", "closing"},
         {}},
        {"endless rescheduling",
         HostPanel,
         true,
         std::vector<std::string>(67, "endless rescheduling gone"),
         {"letting go of the bundle's code keeps leaving the host more of it"}},
        // A careful view that invalidates its own timer as it goes.
        {"timer of a view", HostPanel, true, {"timer gone", "timed view gone", "closing"}, {}},
        // Work handed in as the bundle closes is refused at once, while the code is there.
        {"block from a static destructor", HostPanel, true, {"closing", "static block gone"}, {}},
        {"posting thread", HostPanel, true, {"closing"}, {}, Nothing, 20},
        {"posting thread stopped late", HostPanel, true, {"closing"}, {}, Nothing, 20},
        // Every kind is looked at again, whatever went last.
        {"monitor from a dropped block",
         HostPanel,
         true,
         {"dropped block gone", "monitor gone", "closing"},
         {}},
        {"cursor from a dropped block",
         HostPanel,
         true,
         {"dropped block gone", "cursor gone", "closing"},
         {}},
        // What the plug-in's code makes outside a message is its own.
        {"text field from a click",
         HostPanel,
         true,
         {"event view gone", "closing", "text field delegate gone"},
         {},
         ClickIt},
        {"web view", HostPanel, false, {"closing", "web view gone"}, {}, LeftAtLoad},
        {"drag in progress", HostPanel, true, {"event view gone", "closing"}, {}, BeginADrag},
        {"no content view", HostPanel, true, {"closing"}, {}},
        // What the code hands a library object as it closes is refused, whether its static
        // destructor hands it in or a thread of its own that the close stops.
        {"window delegate from a static destructor",
         HostPanel,
         true,
         {"closing", "window delegate gone"},
         {}},
        {"window delegate from a thread",
         HostPanel,
         true,
         {"closing", "window delegate gone"},
         {},
         Nothing,
         20},
        // Nothing of the plug-in's is out of the host's sight: the field editor, the pictures
        // a window's last drawing keeps, a control's cell, a web view's pending answer.
        {"recognizer on the field editor", HostPanel, true, {"recognizer gone", "closing"}, {}},
        {"picture in a library image view", HostPanel, true, {"picture gone", "closing"}, {}},
        {"cell of a host control", HostPanel, true, {"cell gone", "closing"}, {}},
        // (Never shut down: no message lets the answer come before the unload.)
        {"web view asked by the host",
         HostPanel,
         false,
         {"web view gone", "closing"},
         {},
         AskTheWebView},
        // A library the bundle opened itself and closes as it closes: a procedure the bundle's
        // code set is forgotten whatever code it is.
        {"panel procedure of its own library", HostPanel, true, {"closing"}, {}},
        // A close that leaves the module mapped is no close.
        {"thread-local touched",
         HostPanel,
         true,
         {},
         {"the system loader keeps the module: a thread-local destructor is pending"}},
        // Work handed in naming nobody is known by the code that handed it in.
        {"frameworks' block with no provenance", HostPanel, true, {"closing"}, {}},
        // A view that only the plug-in's own panel holds is named by a host view's chain:
        // names are looked at before any view of the plug-in's goes.
        {"own view in the host's chain", HostPanel, true, {"named view gone", "closing"}, {}},
        // A timer whose block, dropped unfired, schedules another as it goes: each is held
        // for the host's next look, never let go of inside the one before it.
        {"endless timer rescheduling",
         HostPanel,
         true,
         std::vector<std::string>(67, "endless timer gone"),
         {"letting go of the bundle's code keeps leaving the host more of it"}},
        // What the close refuses of a thread goes on that thread, and what waits there for a
        // hop to the main thread is not left waiting.
        {"waiting hops from a posting thread", HostPanel, true, {"closing"}, {}, Nothing, 20},
        // Handed to the loop by the library for the closing code: refused by the name the
        // close runs in.
        {"timer from a static destructor", HostPanel, true, {"closing", "static timer gone"}, {}},
        {"stubborn first responder",
         HostPanel,
         true,
         {},
         {"the panel \"Host Panel\" keeps a first responder of the bundle's code, "
          "(anonymous namespace)::RawResponder, that will not resign"}},
    };
    struct VirtualTime
    {
        VirtualTime() { cocoa::RunLoop::setVirtualTime(true); }
        ~VirtualTime() { cocoa::RunLoop::setVirtualTime(false); }
    } virtualTime;
    const std::string logPath =
        ::testing::TempDir() + "raw-leftovers-" + std::to_string(getpid()) + ".log";
    // A bundle kept open stays loaded for the rest of the process: such a row loads a copy of
    // its own, another module, so that every other load finds the bundle afresh.
    size_t keptCopies = 0;
    for (const Row& row : rows)
        for (int time = 0; time < row.times; ++time)
        {
            const std::string keptCopy =
                row.keptOpenBecause.empty() ? std::string() : privateCopyOf(kRawBundle);
            keptCopies += keptCopy.empty() ? 0 : 1;
            SCOPED_TRACE(std::string(row.kind) +
                         (row.where == OwnPanel ? " in its own panel" : "") +
                         (row.where == HostBar ? " in a bar" : "") +
                         (row.shutDown ? "" : ", never shut down"));
            PanelRecord* hostPanel = host.panels().createPanel(
                plugin->ref(), "Host", "Host Panel", 1, AISize{120, 80}, false, nullptr, nullptr);
            driver.showPanel(hostPanel->handle(), true);
            ControlBarRecord* hostBar =
                host.panels().createControlBar(plugin->ref(), AISize{200, 30}, 100, 400, nullptr);
            // A control of the host's own in its panel.
            cocoa::Button* hostButton = new cocoa::Button(cocoa::NSMakeRect(80, 50, 30, 20));
            hostPanel->view->addSubview(hostButton);
            hostButton->release();
            const size_t logLinesBefore =
                cocoa::Application::sharedApplication()->logLines().size();
            std::remove(logPath.c_str());
            setenv(kStartupLogVariable, logPath.c_str(), 1);
            if (row.before == LeftAtLoad)
                setenv(kRawLeaveAtLoadVariable, row.kind, 1);
            PluginRecord* raw = loadRaw(row.keptOpenBecause.empty() ? kRawBundle : keptCopy);
            unsetenv(kRawLeaveAtLoadVariable);
            ASSERT_NE(raw, nullptr);
            const std::string module = Bundle::executableOf(raw->bundlePath());
            if (row.before != LeftAtLoad)
            {
                driver.startup(*raw);
                RawLeaveMessage message = {};
                message.kind = row.kind;
                message.panel = row.where == HostPanel ? hostPanel->handle() : nullptr;
                message.bar = row.where == HostBar ? hostBar->handle() : nullptr;
                message.hostTimerFunction = hostTimerFired;
                message.hostControl = hostButton;
                ASSERT_EQ(driver.send(*raw, kRawTestCaller, kRawLeaveSelector, &message),
                          kSPNoError);
                ASSERT_FALSE(
                    contains(report(driver, *raw), "no such kind " + std::string(row.kind)));
            }
            {
                // Outside any message: in the name of nobody the host names.
                cocoa::UserDriver person;
                hostPanel->window->makeKeyAndOrderFront(nullptr);
                if (row.before == ClickIt)
                    EXPECT_TRUE(person.click(hostPanel->view));
                else if (row.before == BeginADrag)
                {
                    EXPECT_TRUE(person.pressAt(hostPanel->view, cocoa::NSMakePoint(10, 10)));
                    EXPECT_TRUE(person.dragTo(hostPanel->view, cocoa::NSMakePoint(30, 30)));
                    EXPECT_NE(cocoa::DraggingSession::current(), nullptr);
                }
                else if (row.before == AskTheWebView)
                    for (cocoa::View* view : hostPanel->view->subviews())
                        if (auto* web = dynamic_cast<cocoa::WebView*>(view))
                            web->evaluateJavaScript("document.title",
                                                    [](cocoa::Object*, cocoa::Error*) {});
            }
            const void* owner = raw->owner();
            if (row.shutDown)
                driver.shutdown(*raw);
            driver.unload(raw);
            unsetenv(kStartupLogVariable);
            // A drag the plug-in's view began ended as its source was forgotten, and nothing
            // the plug-in's code made, in whatever name, is left in the host's view.
            EXPECT_EQ(cocoa::DraggingSession::current(), nullptr);
            EXPECT_EQ(hostPanel->view->subviews(), std::vector<cocoa::View*>{hostButton});
            for (cocoa::View* view : viewsIn(hostPanel->view))
                EXPECT_NE(view->madeBy(), owner) << view->className() << " of the plug-in's";

            // A person uses the host's panel, and time passes.
            {
                cocoa::UserDriver person;
                hostPanel->window->makeKeyAndOrderFront(nullptr);
                EXPECT_TRUE(person.hover(hostPanel->view));
                EXPECT_TRUE(person.click(hostPanel->view));
                person.type("k");
                cocoa::HIDManager::injectKey(4, 1);
                person.dropFromOutside(hostPanel->view, {"dropped"}, cocoa::NSMakePoint(20, 20));
                driver.advance(120);
                cocoa::Cursor::arrowCursor()->set();
                driver.showPanel(hostPanel->handle(), false);
            }
            EXPECT_EQ(hostPanel->view->window(), hostPanel->window)
                << "the host's view in its panel";
            host.panels().destroyPanel(hostPanel->handle());
            host.panels().destroyControlBar(hostBar->handle());

            EXPECT_EQ(endsIn(logPath), row.ends);
            std::vector<std::string> left;
            const std::vector<std::string>& lines =
                cocoa::Application::sharedApplication()->logLines();
            for (size_t i = logLinesBefore; i < lines.size(); ++i)
                if (lines[i].find(" as its bundle closed") != std::string::npos)
                    left.push_back(lines[i]);
            EXPECT_EQ(left, row.leftAsItClosed);
            void* stillLoaded = dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD);
            EXPECT_EQ(stillLoaded != nullptr, !row.keptOpenBecause.empty());
            if (stillLoaded != nullptr)
                dlclose(stillLoaded);
            const std::vector<Plugins::KeptBundle>& kept = host.plugins().keptOpen();
            ASSERT_EQ(kept.size(), keptCopies);
            if (!row.keptOpenBecause.empty())
            {
                EXPECT_EQ(kept.back().name, "RawPlugin");
                EXPECT_EQ(kept.back().reasons, row.keptOpenBecause);
                EXPECT_TRUE(contains(cocoa::Application::sharedApplication()->logLines(),
                                     "RawPlugin stays loaded: " + row.keptOpenBecause[0]));
            }
            std::remove(logPath.c_str());
        }
    EXPECT_EQ(hostTimerFires, 0) << "a timer the closed bundle made ran";
}

// A module marked never to be unloaded stays mapped whatever closes it: the close is no close,
// and the bundle stays open with the reason.
TEST_F(HostPluginLoadingTest, AModuleMarkedNeverToBeUnloadedStaysOpenWithTheReason)
{
    const std::string bundle = Bundle::buildFolder() + "/RawPluginNoDelete.aip";
    PluginRecord* raw = loadRaw(bundle);
    ASSERT_NE(raw, nullptr);
    const std::string module = Bundle::executableOf(raw->bundlePath());
    driver.startup(*raw);
    driver.shutdown(*raw);
    driver.unload(raw);
    const std::string reason = "the system loader keeps the module: it is marked never to be "
                               "unloaded";
    ASSERT_EQ(host.plugins().keptOpen().size(), 1u);
    EXPECT_EQ(host.plugins().keptOpen().back().reasons, std::vector<std::string>{reason});
    EXPECT_TRUE(contains(cocoa::Application::sharedApplication()->logLines(),
                         "RawPluginNoDelete stays loaded: " + reason));
    void* stillLoaded = dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(stillLoaded, nullptr);
    if (stillLoaded != nullptr)
        dlclose(stillLoaded);
}

// A bundle's code is its module, every module its opening brought in and the modules of other
// bundles' code that it needs; its work is what was handed in in its name or from inside that
// code, and its objects are those of its classes or made in its name.
TEST(HostBundleCode, IsTheModuleWithWhatItsOpeningBroughtIn)
{
    // The frameworks' library stands for the bundle, this test's program for the rest.
    static const int library = 0;
    const void* entry = reinterpret_cast<const void*>(&cocoa::NSBeep);
    const void* elsewhere = reinterpret_cast<const void*>(&PluginMain);
    const BundleCode alone = BundleCode::opened(&library, entry, BundleCode::loadedModules(), 1);
    EXPECT_EQ(alone.owner(), &library);
    EXPECT_TRUE(alone.holds(entry));
    EXPECT_FALSE(alone.holds(elsewhere));
    const BundleCode broughtIn = BundleCode::opened(&library, entry, BundleCode::Modules(), 1);
    EXPECT_TRUE(broughtIn.holds(reinterpret_cast<const void*>(&std::set_terminate)))
        << "loaded since and needed: brought in by the opening";
    EXPECT_FALSE(broughtIn.holds(elsewhere)) << "loaded since, not needed: another's";

    // This program's module needs the frameworks' library by the name in its dynamic section:
    // once another's code holds that library, it is this code's too, and a close of either
    // leaves it loaded for the other.
    static const int program = 0;
    BundleCode needing = BundleCode::opened(&program, elsewhere, BundleCode::loadedModules(), 1);
    EXPECT_FALSE(needing.holds(entry));
    needing.addNeededOf({});
    EXPECT_FALSE(needing.holds(entry)) << "no other code holds the library";
    needing.addNeededOf({&alone});
    EXPECT_TRUE(needing.holds(entry));
    EXPECT_TRUE(needing.holds(elsewhere));
    const BundleCode closing = needing.closingBeside({&alone});
    EXPECT_EQ(closing.owner(), &program);
    EXPECT_TRUE(closing.holds(elsewhere));
    EXPECT_FALSE(closing.holds(entry)) << "the other code keeps it loaded";
    EXPECT_TRUE(needing.closingBeside({}).holds(entry));

    // The host's own names are never null and never given out twice.
    const void* one = BundleCode::newOwner();
    const void* another = BundleCode::newOwner();
    EXPECT_NE(one, nullptr);
    EXPECT_NE(another, nullptr);
    EXPECT_NE(one, another);

    EXPECT_TRUE(alone.handedIn(cocoa::Provenance{&library, nullptr}));
    EXPECT_TRUE(alone.handedIn(cocoa::Provenance{nullptr, entry, 1}));
    EXPECT_FALSE(alone.handedIn(cocoa::Provenance{nullptr, entry}))
        << "an undated address is nobody's";
    EXPECT_FALSE(alone.handedIn(cocoa::Provenance{nullptr, elsewhere, 1}));
    EXPECT_FALSE(alone.handedIn(cocoa::Provenance{&entry, nullptr}));
    EXPECT_FALSE(BundleCode().handedIn(cocoa::Provenance{}));

    // A class of this program's, made in the bundle's name or not.
    struct Made : public cocoa::Object
    {
    };
    Made* theirs = nullptr;
    {
        cocoa::OwnerScope scope(&library);
        theirs = new Made;
    }
    Made* ours = new Made;
    EXPECT_TRUE(alone.holdsObject(theirs));
    EXPECT_FALSE(alone.holdsObject(ours));
    EXPECT_FALSE(BundleCode().holdsObject(ours));

    theirs->release();
    ours->release();
}

// A module two plug-ins loaded goes with the second: what the first leaves of its code stays
// in the host until then.
TEST_F(HostPluginLoadingTest, CodeLoadedTwiceIsLetGoOfWithItsLastPlugin)
{
    const std::string logPath =
        ::testing::TempDir() + "raw-twice-" + std::to_string(getpid()) + ".log";
    std::remove(logPath.c_str());
    setenv(kStartupLogVariable, logPath.c_str(), 1);
    PluginRecord* first = loadRaw();
    PluginRecord* second = loadRaw();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const std::string module = Bundle::executableOf(first->bundlePath());
    cocoa::Application* application = cocoa::Application::sharedApplication();
    const size_t monitors = application->monitorCount();
    RawLeaveMessage message = {};
    message.kind = "monitor";
    ASSERT_EQ(driver.send(*first, kRawTestCaller, kRawLeaveSelector, &message), kSPNoError);

    driver.unload(first);
    EXPECT_EQ(application->monitorCount(), monitors + 1);
    EXPECT_TRUE(endsIn(logPath).empty());
    driver.unload(second);
    unsetenv(kStartupLogVariable);
    EXPECT_EQ(application->monitorCount(), monitors);
    EXPECT_EQ(endsIn(logPath), (std::vector<std::string>{"monitor gone", "closing"}));
    EXPECT_EQ(dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    std::remove(logPath.c_str());
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
