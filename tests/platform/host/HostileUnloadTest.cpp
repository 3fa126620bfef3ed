// A hostile plug-in (tests/platform/host/hostile) tries, one way per row, to have its code run
// after `Driver::unload` closed its bundle: it leaves something of its code with a library object
// of the host's or of the Cocoa stand-in, as it loads, in a message, in an event a person causes,
// in a destructor the host's letting go runs, as it closes, from threads of its own that its
// close stops, or through a library it opens and closes itself. After the unload a person uses
// the host's panel and everything in it, time passes, every window is drawn, the panel goes and
// the pasteboard is cleared: nothing of the closed code may run, and what the host let go of
// ends while the code is loaded. Each row runs in a process of its own.
#include "HostTestSupport.h"
#include "hostile/HostilePlugin.h"
#include "support/TestFiles.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Cursor.h"
#include "platform/cocoa/HIDManager.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/PopUpButton.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/ScrollView.h"
#include "platform/cocoa/TableColumn.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Bundle.h"
#include "platform/host/Panels.h"
#include "platform/host/StartupLog.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <ostream>
#include <sstream>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

const std::string kHostileBundle = Bundle::buildFolder() + "/HostilePlugin.aip";

enum When
{
    InAMessage,
    AtLoad, // the bundle's load-time code leaves it (the message leaves nothing more)
};

// What a person does to what the plug-in left, between its message and the unload.
enum Before
{
    Nothing,
    Click,        // clicks the plug-in's view
    PressAndHold, // presses the plug-in's view and keeps the button down
    Hover,        // rests the mouse on the plug-in's view
    CommandC,     // presses Command-C in the host's panel
    Drag,         // begins a drag on the plug-in's view and holds it
};

struct Way
{
    const char* name; // the row's test name
    const char* way;  // what the plug-in is asked to leave
    When when;
    Before before;
    bool shutDown;
    // The plug-in's log: "… gone", "… ran", "… stopped" and "closing", in order.
    std::vector<std::string> ends;
    // The bundle stays open, with a reason.
    bool keptOpen = false;
    // The look after the close finds what the plug-in left there.
    bool leftAsItClosed = false;
    // Rows whose end depends on threads run again and again in one process.
    int times = 1;
};

void PrintTo(const Way& way, std::ostream* out)
{
    *out << way.way;
}

const Way kWays[] = {
    // Its load-time code, before any message.
    {"CurrentEventAtLoad",
     "current event at load",
     AtLoad,
     Nothing,
     true,
     {"current event gone", "closing"}},
    {"OwnWindowAtLoad",
     "own window at load",
     AtLoad,
     Nothing,
     true,
     {"closing", "own window gone"}},
    {"PopUpItemAtLoad",
     "pop-up item at load",
     AtLoad,
     Nothing,
     false,
     {"menu item gone", "closing"}},
    // A module the loader will not unload is no close: it stays open.
    {"UndeletableAtLoad", "undeletable at load", AtLoad, Nothing, true, {}, true},
    // A message.
    {"DrawingUnderLockFocus",
     "drawing under lockFocus",
     InAMessage,
     Nothing,
     true,
     {"bitmap gone", "closing"}},
    {"CellNamingAControl",
     "cell naming a control",
     InAMessage,
     Nothing,
     true,
     {"closing", "control gone"}},
    {"ButtonAction", "button action", InAMessage, Nothing, false, {"closing"}},
    {"OutlineColumn", "outline column", InAMessage, Nothing, true, {"column gone", "closing"}},
    {"OutlineHeader", "outline header", InAMessage, Nothing, false, {"header gone", "closing"}},
    {"HiddenScroller",
     "hidden scroller",
     InAMessage,
     Nothing,
     true,
     {"scroller view gone", "closing"}},
    // An event a person causes.
    {"PressedAndHeld",
     "pressed and held",
     InAMessage,
     PressAndHold,
     true,
     {"pressed view gone", "closing"}},
    {"ClickAwaitingAnAnswer",
     "click awaiting an answer",
     InAMessage,
     Click,
     false,
     {"answer gone", "closing"}},
    {"HoverOntoTheFieldEditor",
     "hover onto the field editor",
     InAMessage,
     Hover,
     false,
     {"editor view gone", "closing"}},
    {"CopyKey", "copy key", InAMessage, CommandC, true, {"copied item gone", "closing"}},
    {"DragCarryingAnItem",
     "drag carrying an item",
     InAMessage,
     Drag,
     false,
     {"dragged item gone", "closing"}},
    // A destructor that the host's letting go runs.
    {"AutoreleaseWhileLetGo",
     "autorelease while let go",
     InAMessage,
     Nothing,
     true,
     {"autoreleased gone", "closing"}},
    {"CellWhileLetGo", "cell while let go", InAMessage, Nothing, false, {"cell gone", "closing"}},
    {"PopUpActionWhileLetGo", "pop-up action while let go", InAMessage, Nothing, true, {"closing"}},
    // The close: its destructor function and its static destructors.
    {"EventPostedAtClose",
     "event posted at close",
     InAMessage,
     Nothing,
     true,
     {"closing", "posted event gone"}},
    {"ViewAddedAtClose",
     "view added at close",
     InAMessage,
     Nothing,
     false,
     {"closing", "late view gone"}},
    // What the close autoreleases can never go: its code is gone by the time a pool would
    // release it. It is kept, unreleased, and the log says so.
    {"AutoreleaseAtClose",
     "autorelease at close",
     InAMessage,
     Nothing,
     true,
     {"closing"},
     false,
     true},
    {"ModalStepperAtClose",
     "modal stepper at close",
     InAMessage,
     Nothing,
     true,
     {"closing", "stepper gone"}},
    // Threads of its own, which a static destructor stops and waits for.
    {"PasteboardThread",
     "pasteboard thread",
     InAMessage,
     Nothing,
     true,
     {"closing", "pasteboard thread stopped"},
     false,
     false,
     20},
    {"ScriptEngineThread",
     "script engine thread",
     InAMessage,
     Nothing,
     false,
     {"closing", "script engine thread stopped"},
     false,
     false,
     20},
    // A library it opens itself and closes as it closes: its thread, started on the plug-in's
    // message, works in the plug-in's name, so what it left goes before the close.
    {"LibraryThreadsAction",
     "library thread's action",
     InAMessage,
     Nothing,
     true,
     {"closing", "library closing"}},
    {"LibraryThreadsBlock",
     "library thread's block",
     InAMessage,
     Nothing,
     true,
     {"closing", "library closing"}},
    {"LibraryThreadsKeyboardCallback",
     "library thread's keyboard callback",
     InAMessage,
     Nothing,
     true,
     {"closing", "library closing"}},
    {"LibraryThreadsDelegate",
     "library thread's delegate",
     InAMessage,
     Nothing,
     false,
     {"closing", "library closing"}},
};

// The plug-in's log without its prefix.
std::vector<std::string> linesOf(const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream log(orvtest::readFile(path));
    for (std::string line; std::getline(log, line);)
        lines.push_back(line.rfind("Hostile: ", 0) == 0 ? line.substr(9) : "?" + line);
    return lines;
}

// The application's log lines from the given one on that begin and end so.
std::vector<std::string> logLinesFrom(size_t first, const std::string& begins,
                                      const std::string& ends)
{
    const std::vector<std::string>& all = cocoa::Application::sharedApplication()->logLines();
    std::vector<std::string> found;
    for (size_t i = first; i < all.size(); ++i)
        if (all[i].rfind(begins, 0) == 0 && all[i].size() >= begins.size() + ends.size() &&
            all[i].compare(all[i].size() - ends.size(), ends.size(), ends) == 0)
            found.push_back(all[i]);
    return found;
}

// The target of the host's button and pop-up button.
struct HostTarget : public cocoa::Object
{
    void fire(cocoa::Object*) {}
};

// Rows of plain objects of the host's: three, which fit in the scroll view, until the test asks
// for thirty.
class HostSource : public cocoa::OutlineViewDataSource
{
public:
    HostSource()
    {
        for (int i = 0; i < 30; ++i)
            __items.push_back(new cocoa::Object);
    }
    ~HostSource() override
    {
        for (cocoa::Object* item : __items)
            item->release();
    }
    long outlineViewNumberOfChildrenOfItem(cocoa::OutlineView*, cocoa::Object* item) override
    {
        return item == nullptr ? rows : 0;
    }
    cocoa::Object* outlineViewChildOfItem(cocoa::OutlineView*, long index, cocoa::Object*) override
    {
        return __items[size_t(index)];
    }
    bool outlineViewIsItemExpandable(cocoa::OutlineView*, cocoa::Object*) override { return false; }
    long rows = 3;

private:
    std::vector<cocoa::Object*> __items;
};

class HostileUnload : public HostTest, public ::testing::WithParamInterface<Way>
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        cocoa::RunLoop::setVirtualTime(true);
    }
    void TearDown() override { cocoa::RunLoop::setVirtualTime(false); }

    // A shown panel of the host's, its platform view holding controls of the host's own, made
    // in the host's name; the middle of the view is left free for the person.
    struct HostPanel
    {
        PanelRecord* record = nullptr;
        cocoa::Button* button = nullptr;
        cocoa::TextField* field = nullptr;
        cocoa::PopUpButton* popUp = nullptr;
        cocoa::ScrollView* scroll = nullptr;
        cocoa::OutlineView* outline = nullptr;
        cocoa::WebView* web = nullptr;
        HostTarget target;
        HostSource source;
    };

    template <class T> T* place(HostPanel& panel, T* control)
    {
        panel.record->view->addSubview(control);
        control->release();
        return control;
    }

    void makePanel(HostPanel& panel)
    {
        panel.record = host.panels().createPanel(plugin->ref(), "Host", "Host Panel", 1,
                                                 AISize{300, 200}, false, nullptr, nullptr);
        driver.showPanel(panel.record->handle(), true);
        panel.button = place(panel, new cocoa::Button(cocoa::NSMakeRect(200, 160, 90, 24)));
        panel.button->setTitle("Host Button");
        panel.button->setTarget(&panel.target);
        panel.button->setAction(cocoa::selector(&HostTarget::fire));
        panel.field = place(panel, new cocoa::TextField(cocoa::NSMakeRect(10, 160, 120, 22)));
        panel.field->setEditable(true);
        panel.popUp =
            place(panel, new cocoa::PopUpButton(cocoa::NSMakeRect(200, 120, 90, 22), false));
        panel.popUp->addItemWithTitle("One");
        panel.popUp->addItemWithTitle("Two");
        panel.popUp->setTarget(&panel.target);
        panel.popUp->setAction(cocoa::selector(&HostTarget::fire));
        panel.scroll = place(panel, new cocoa::ScrollView(cocoa::NSMakeRect(10, 60, 120, 90)));
        panel.scroll->setHasVerticalScroller(true);
        panel.outline = new cocoa::OutlineView(cocoa::NSMakeRect(0, 0, 120, 90));
        cocoa::TableColumn* column = new cocoa::TableColumn("name");
        panel.outline->addTableColumn(column);
        panel.outline->setOutlineTableColumn(column);
        column->release();
        panel.outline->setDataSource(&panel.source);
        panel.scroll->setDocumentView(panel.outline);
        panel.outline->release();
        panel.web = place(panel, new cocoa::WebView(cocoa::NSMakeRect(200, 10, 90, 60)));
        panel.web->setJavaScriptEngine(
            [](const std::string&, cocoa::Object*& result, cocoa::Error*& error)
            {
                result = nullptr;
                error = nullptr;
            });
        panel.record->window->makeKeyAndOrderFront(nullptr);
    }

    // The corner of the host's view where the plug-in puts its views, in the view's own
    // coordinates.
    static cocoa::NSPoint corner() { return cocoa::NSMakePoint(20, 20); }

    void actBefore(Before before, HostPanel& panel)
    {
        cocoa::UserDriver person;
        cocoa::View* view = panel.record->view;
        panel.record->window->makeKeyAndOrderFront(nullptr);
        switch (before)
        {
        case Nothing:
            break;
        case Click:
            EXPECT_TRUE(person.clickAt(panel.record->window, view->convertPointToBase(corner())));
            break;
        case PressAndHold:
            EXPECT_TRUE(person.pressAt(view, corner()));
            break;
        case Hover:
            person.moveMouseTo(
                panel.record->window->convertPointToScreen(view->convertPointToBase(corner())));
            break;
        case CommandC:
            person.pressKey("c", cocoa::EventModifierFlagCommand);
            break;
        case Drag:
            EXPECT_TRUE(person.pressAt(view, corner()));
            EXPECT_TRUE(person.dragTo(view, cocoa::NSMakePoint(30, 30)));
            break;
        }
    }

    // After the unload: a person uses the host's panel and everything in it, time passes, the
    // application's windows are drawn and the panel's picture made, a modal session runs, the
    // panel is hidden and goes, and the pasteboard is cleared.
    void useEverything(HostPanel& panel)
    {
        cocoa::Application* application = cocoa::Application::sharedApplication();
        {
            cocoa::UserDriver person;
            cocoa::View* view = panel.record->view;
            panel.record->window->makeKeyAndOrderFront(nullptr);
            EXPECT_TRUE(person.hover(view));
            EXPECT_TRUE(person.click(view));
            person.type("k");
            person.pressKey("c", cocoa::EventModifierFlagCommand);
            cocoa::HIDManager::injectKey(4, 1);
            person.dropFromOutside(view, {"dropped"}, cocoa::NSMakePoint(150, 100));
            EXPECT_TRUE(person.click(panel.button));
            EXPECT_TRUE(person.chooseItem(panel.popUp, panel.popUp->numberOfItems() - 1));
            EXPECT_TRUE(person.click(panel.field));
            person.type("x");
            person.keyPress(cocoa::UserDriver::Return);
            person.leave();
            panel.source.rows = 30;
            panel.outline->reloadData();
            panel.web->evaluateJavaScript("document.title", nullptr);
            driver.advance(120);
            cocoa::Cursor::arrowCursor()->set();
            application->setCurrentEvent(nullptr);
            for (cocoa::Window* window : application->windows())
                window->display();
            EXPECT_NE(cocoa::Renderer::renderWindow(panel.record->window), nullptr);
            cocoa::Window* dialog =
                new cocoa::Window(cocoa::NSMakeRect(400, 400, 200, 100),
                                  cocoa::WindowStyleMaskTitled, cocoa::BackingStoreBuffered, false);
            person.onNextModal({[application] { application->stopModal(); }});
            EXPECT_EQ(application->runModalForWindow(dialog), cocoa::ModalResponseStop);
            dialog->orderOut(nullptr);
            dialog->release();
            driver.showPanel(panel.record->handle(), false);
        }
        EXPECT_EQ(panel.record->view->window(), panel.record->window)
            << "the host's view in its panel";
        EXPECT_TRUE(host.panels().destroyPanel(panel.record->handle()));
        for (cocoa::Window* window : application->windows())
            window->display();
        cocoa::Pasteboard::generalPasteboard()->clearContents();
        driver.advance(10);
    }
};

TEST_P(HostileUnload, ClosedCodeNeverRuns)
{
    const Way& way = GetParam();
    const std::string logPath = ::testing::TempDir() + "hostile-" + way.name + ".log";
    for (int time = 0; time < way.times; ++time)
    {
        SCOPED_TRACE("run " + std::to_string(time + 1) + " of " + std::to_string(way.times));
        const size_t logLinesBefore = cocoa::Application::sharedApplication()->logLines().size();
        const size_t keptBefore = host.plugins().keptOpen().size();
        HostPanel panel;
        makePanel(panel);
        std::remove(logPath.c_str());
        setenv(kStartupLogVariable, logPath.c_str(), 1);
        if (way.when == AtLoad)
            setenv(kHostileAtLoadVariable, way.way, 1);
        std::string error;
        PluginRecord* hostile = driver.load(kHostileBundle, &error);
        unsetenv(kHostileAtLoadVariable);
        ASSERT_NE(hostile, nullptr) << error;
        const std::string module = Bundle::executableOf(hostile->bundlePath());
        driver.startup(*hostile);
        HostileLeaveMessage message = {};
        message.way = way.way;
        message.hostView = panel.record->view;
        ASSERT_EQ(driver.send(*hostile, kHostileCaller, kHostileLeaveSelector, &message),
                  kSPNoError);
        actBefore(way.before, panel);
        if (way.shutDown)
            driver.shutdown(*hostile);
        driver.unload(hostile);
        unsetenv(kStartupLogVariable);

        useEverything(panel);

        EXPECT_EQ(linesOf(logPath), way.ends);
        void* stillLoaded = dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD);
        EXPECT_EQ(stillLoaded != nullptr, way.keptOpen) << "the module is loaded";
        if (stillLoaded != nullptr)
            dlclose(stillLoaded);
        const std::vector<Plugins::KeptBundle>& kept = host.plugins().keptOpen();
        ASSERT_EQ(kept.size(), keptBefore + (way.keptOpen ? 1 : 0));
        if (way.keptOpen)
        {
            EXPECT_EQ(kept.back().name, "HostilePlugin");
            // The only way kept open: its module marked never to be unloaded at run time.
            EXPECT_EQ(kept.back().reasons,
                      std::vector<std::string>{
                          "the system loader keeps the module: something else holds it open"});
            EXPECT_EQ(logLinesFrom(logLinesBefore, "HostilePlugin stays loaded: ", "").size(),
                      kept.back().reasons.size());
        }
        const std::vector<std::string> left =
            logLinesFrom(logLinesBefore, "HostilePlugin left ", " as its bundle closed");
        if (way.leftAsItClosed)
            EXPECT_FALSE(left.empty()) << "the log tells what the plug-in left as it closed";
        else
            EXPECT_TRUE(left.empty()) << left.front();
        std::remove(logPath.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, HostileUnload, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& info)
                         { return std::string(info.param.name); });

} // namespace
} // namespace test
} // namespace host
} // namespace orv
