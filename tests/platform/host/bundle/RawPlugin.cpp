// A plug-in written straight against the host's interface, with no framework code: it
// acquires and releases suites, registers a menu item, a timer, notifiers and an annotator
// at start-up, and records every message it receives. Asked to, it leaves views of its own in
// a panel and a control bar of the host, or one thing of its code of a given kind (a click
// recognizer, a window delegate, an event monitor, a timer …) in the host's windows, with the
// application or on the main run loop, as a careless plug-in would.
#include "RawPlugin.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Collections.h"
#include "platform/cocoa/Cursor.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/GestureRecognizer.h"
#include "platform/cocoa/HIDManager.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/ImageView.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/Timer.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"
#include "platform/host/StartupLog.h"
#include "platform/sdk/AIAnnotator.h"
#include "platform/sdk/AIContext.h"
#include "platform/sdk/AIControlBar.h"
#include "platform/sdk/AIMenu.h"
#include "platform/sdk/AINotifier.h"
#include "platform/sdk/AIPanel.h"
#include "platform/sdk/AITimer.h"
#include "platform/sdk/AIUndo.h"
#include "platform/sdk/AIUnicodeString.h"
#include "platform/sdk/SPPlugins.h"
#include "tests/support/OpenKeyboards.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#define RAW_EXPORT extern "C" __attribute__((visibility("default")))

// Where the library the plug-in opens itself lies (the copy built into the host's tests opens
// none).
#ifndef RAW_LIBRARY_PATH
#define RAW_LIBRARY_PATH ""
#endif

namespace
{

// Built on first use: the load-time initialiser may run before this unit's other static
// initialisers.
std::vector<std::string>& theLog()
{
    static std::vector<std::string> lines;
    return lines;
}

int gGlobalsMarker = 0;

const AIMenuSuite* gMenu = nullptr;
const AITimerSuite* gTimer = nullptr;
const AINotifierSuite* gNotifier = nullptr;
const AIAnnotatorSuite* gAnnotator = nullptr;

// The start-up log the command-line host shows, flushed line by line.
void logToStartupLog(const std::string& line)
{
    if (const char* path = std::getenv(kStartupLogVariable))
        if (std::FILE* file = std::fopen(path, "a"))
        {
            std::fprintf(file, "Raw: %s\n", line.c_str());
            std::fclose(file);
        }
}

void log(const std::string& line)
{
    theLog().push_back(line);
    logToStartupLog(line);
}

template <class Suite> bool acquire(const char* name, int32_t version, const Suite*& suite)
{
    const void* table = nullptr;
    SPErr err = sSPBasic->AcquireSuite(name, version, &table);
    if (err != kSPNoError)
    {
        log(std::string("acquire failed ") + name);
        suite = nullptr;
        return false;
    }
    suite = static_cast<const Suite*>(table);
    return true;
}

template <class Suite> void release(const char* name, int32_t version, const Suite*& suite)
{
    if (suite != nullptr)
        sSPBasic->ReleaseSuite(name, version);
    suite = nullptr;
}

void startup(SPMessageData* message)
{
    SPPluginRef self = message->self;
    const SPPluginsSuite* plugins = nullptr;
    if (acquire(kSPPluginsSuite, kSPPluginsSuiteVersion, plugins))
    {
        const char* name = nullptr;
        if (plugins->GetPluginName(self, &name) == kSPNoError && name != nullptr)
            log(std::string("name ") + name);
        release(kSPPluginsSuite, kSPPluginsSuiteVersion, plugins);
    }
    if (acquire(kAIMenuSuite, kAIMenuSuiteVersion, gMenu))
    {
        AIPlatformAddMenuItemDataUS data = {
            "Window Utilities", ai::UnicodeString("Raw Item", kAIUTF8CharacterEncoding)};
        AIMenuItemHandle item = nullptr;
        AIErr err = gMenu->AddMenuItem(self, "Window Utilities Raw Item", &data,
                                       kAIMenuItemWantsUpdateOption, &item);
        log(err == kNoErr ? "menu item added" : "menu item refused " + std::to_string(err));
    }
    if (acquire(kAITimerSuite, kAITimerSuiteVersion, gTimer))
    {
        AITimerHandle timer = nullptr;
        AIErr err = gTimer->AddTimer(self, "Raw Timer", 2, &timer);
        log(err == kNoErr ? "timer added" : "timer refused " + std::to_string(err));
    }
    if (acquire(kAINotifierSuite, kAINotifierSuiteVersion, gNotifier))
    {
        AINotifierHandle notifier = nullptr;
        gNotifier->AddNotifier(self, "Raw Started", kAIApplicationStartedNotifier, &notifier);
        gNotifier->AddNotifier(self, "Raw Shutdown", kAIApplicationShutdownNotifier, &notifier);
        gNotifier->AddNotifier(self, "Raw Document", kAIDocumentChangedNotifier, &notifier);
    }
    if (acquire(kAIAnnotatorSuite, kAIAnnotatorSuiteVersion, gAnnotator))
    {
        AIAnnotatorHandle annotator = nullptr;
        gAnnotator->AddAnnotator(self, "Raw Annotator", &annotator);
    }
    message->globals = &gGlobalsMarker;
}

void shutdown()
{
    release(kAIMenuSuite, kAIMenuSuiteVersion, gMenu);
    release(kAITimerSuite, kAITimerSuiteVersion, gTimer);
    release(kAINotifierSuite, kAINotifierSuiteVersion, gNotifier);
    release(kAIAnnotatorSuite, kAIAnnotatorSuiteVersion, gAnnotator);
}

void report(RawReportMessage* message)
{
    std::string text;
    for (const std::string& line : theLog())
        text += line + "\n";
    message->needed = text.size() + 1;
    if (message->buffer != nullptr && message->size >= text.size() + 1)
    {
        std::memcpy(message->buffer, text.c_str(), text.size() + 1);
        theLog().clear();
    }
}

void context(SPMessageData* message)
{
    const AIContextSuite* contexts = nullptr;
    if (!acquire(kAIContextSuite, kAIContextSuiteVersion, contexts))
        return;
    AIAppContextHandle handle = nullptr;
    AIErr pushed = contexts->PushAppContext(message->self, &handle);
    AIBoolean inPlace = contexts->HasAppContext();
    AIErr popped = pushed == kNoErr ? contexts->PopAppContext(handle) : kNoErr;
    log("context " + std::to_string(pushed) + " " + std::to_string(inPlace) + " " +
        std::to_string(popped));
    release(kAIContextSuite, kAIContextSuiteVersion, contexts);
}

void unicode()
{
    const std::string text = "Gr\xc3\xbc\xc3\x9f"
                             "e \xf0\x9d\x84\x9e";
    ai::UnicodeString string(text, kAIUTF8CharacterEncoding);
    const std::basic_string<ASUnicode> units = string.as_ASUnicode();
    ai::UnicodeString back(units.data(), units.size());
    log("unicode " + std::to_string(string.length()) + " " + std::to_string(units.size()) + " " +
        (back.as_UTF8() == text ? "same" : "different"));
}

// A view whose code, its destructor included, is in this bundle.
class RawView : public cocoa::View
{
public:
    explicit RawView(const std::string& name)
        : cocoa::View(cocoa::NSMakeRect(0, 0, 40, 20)), __name(name)
    {
    }
    ~RawView() override { log(__name + " view gone"); }

private:
    std::string __name;
};

void panelShown(AIPanelRef, AIBoolean shown)
{
    log(shown ? "panel shown" : "panel hidden");
}

void barShown(AIControlBarRef, AIBoolean shown)
{
    log(shown ? "bar shown" : "bar hidden");
}

// Hands the view to the host's view and gives up the plug-in's own reference.
void leave(cocoa::View* into, RawView* view)
{
    if (into != nullptr)
        into->addSubview(view);
    view->release();
}

void leaveViews(SPPluginRef self, const AIPanelSuite* panels, const AIControlBarSuite* bars)
{
    const ai::UnicodeString title("Raw Panel", kAIUTF8CharacterEncoding);
    AIPanelRef panel = nullptr;
    AIPanelPlatformWindow panelView = nullptr;
    if (panels->Create(self, title, title, 1, AISize{120, 80}, true, nullptr, nullptr, panel) ==
            kNoErr &&
        panels->GetPlatformWindow(panel, panelView) == kNoErr)
    {
        panels->SetVisibilityChangedNotifyProc(panel, panelShown);
        leave(static_cast<cocoa::View*>(panelView), new RawView("panel"));
        panels->Show(panel, true);
    }
    AIControlBarRef bar = nullptr;
    AIControlBarPlatformWindow barView = nullptr;
    if (bars->Create(self, AISize{200, 30}, 100, 400, nullptr, bar) == kNoErr &&
        bars->GetPlatformWindow(bar, barView) == kNoErr)
    {
        bars->SetVisibilityChangedNotifyProc(bar, barShown);
        cocoa::Window* window = static_cast<cocoa::View*>(barView)->window();
        leave(window != nullptr ? window->contentView() : nullptr, new RawView("bar"));
        bars->Show(bar, true);
    }
}

void panelAndBar(SPMessageData* message)
{
    const AIPanelSuite* panels = nullptr;
    const AIControlBarSuite* bars = nullptr;
    if (acquire(kAIPanelSuite, kAIPanelSuiteVersion, panels) &&
        acquire(kAIControlBarSuite, kAIControlBarSuiteVersion, bars))
        leaveViews(message->self, panels, bars);
    release(kAIPanelSuite, kAIPanelSuiteVersion, panels);
    release(kAIControlBarSuite, kAIControlBarSuiteVersion, bars);
}

// What the plug-in keeps of what it left until its bundle closes; the bundle's static objects
// go after its destructor functions, so these ends come after "closing".
std::vector<std::function<void()>>& keptUntilClose()
{
    struct Kept
    {
        std::vector<std::function<void()>> ends;
        ~Kept()
        {
            for (auto end = ends.rbegin(); end != ends.rend(); ++end)
                (*end)();
        }
    };
    static Kept kept;
    return kept.ends;
}

void logEnd(const std::string& what, bool stillHeld)
{
    log(what + (stillHeld ? " gone while held" : " gone"));
}

// Logs the end of what holds it: a block, a handler or a monitor's function that captured it.
class EndMark
{
public:
    explicit EndMark(const std::string& what) : __what(what) {}
    ~EndMark() { logEnd(__what, false); }

private:
    std::string __what;
};

std::shared_ptr<EndMark> endMark(const std::string& what)
{
    return std::make_shared<EndMark>(what);
}

// Classes whose code, their destructors included, is in this bundle.
class RawRecognizer : public cocoa::ClickGestureRecognizer
{
public:
    RawRecognizer() : cocoa::ClickGestureRecognizer(nullptr, nullptr) {}
    ~RawRecognizer() override { logEnd("recognizer", false); }
};

class RawTrackingArea : public cocoa::TrackingArea
{
public:
    explicit RawTrackingArea(cocoa::View* view)
        : cocoa::TrackingArea(view->bounds(),
                              cocoa::TrackingMouseEnteredAndExited | cocoa::TrackingActiveAlways,
                              view)
    {
    }
    ~RawTrackingArea() override { logEnd("tracking area", false); }
};

// The owner of a tracking area of the host's view.
class RawAreaOwner : public cocoa::View
{
public:
    explicit RawAreaOwner(cocoa::View* tracked) : cocoa::View(tracked->bounds()), __tracked(tracked)
    {
    }
    ~RawAreaOwner() override
    {
        bool held = false;
        for (cocoa::TrackingArea* area : __tracked->trackingAreas())
            held = held || area->owner() == this;
        logEnd("tracking area owner", held);
    }

private:
    cocoa::View* __tracked;
};

class RawWindowDelegate : public cocoa::WindowDelegate
{
public:
    explicit RawWindowDelegate(cocoa::Window* window) : __window(window) {}
    ~RawWindowDelegate() override { logEnd("window delegate", __window->delegate() == this); }

private:
    cocoa::Window* __window;
};

// A responder in the chain of the host's view, or its window's first responder; a stubborn
// one never gives the status up.
class RawResponder : public cocoa::Responder
{
public:
    RawResponder(const std::string& what, cocoa::View* view, bool stubborn)
        : __what(what), __view(view), __stubborn(stubborn)
    {
    }
    // A stubborn one keeps the bundle open, so that its end comes only at the process's end,
    // long after the view it joined: it does not look at it then.
    ~RawResponder() override
    {
        logEnd(__what, !__stubborn && (__view->nextResponder() == this ||
                                       __view->window()->firstResponder() == this));
    }
    bool acceptsFirstResponder() const override { return true; }
    bool resignFirstResponder() override { return !__stubborn; }

private:
    std::string __what;
    cocoa::View* __view;
    bool __stubborn;
};

class RawTarget : public cocoa::Object
{
public:
    ~RawTarget() override { logEnd("perform target", false); }
    void fire(cocoa::Object*) { log("perform ran"); }
};

class RawCursor : public cocoa::Cursor
{
public:
    RawCursor() : cocoa::Cursor(nullptr, cocoa::NSMakePoint(0, 0)) {}
    ~RawCursor() override { logEnd("cursor", false); }
};

// What a block holds that, when the block is dropped unrun, schedules another such block as it
// goes: once ("rescheduling block"), or every time ("endless rescheduling"). A block that runs
// schedules nothing.
struct Rescheduler
{
    std::string what;
    bool endless;
    bool ran = false;
    ~Rescheduler()
    {
        if (ran)
            return;
        logEnd(what, false);
        if (endless)
            scheduleRescheduler(what, true);
        else if (what == "rescheduling block")
            scheduleRescheduler("rescheduled block", false);
    }
    static void scheduleRescheduler(const std::string& what, bool endless)
    {
        auto held = std::make_shared<Rescheduler>();
        held->what = what;
        held->endless = endless;
        cocoa::RunLoop::mainRunLoop()->performBlock([held] { held->ran = true; }, 1.0);
    }
};

// What a timer's block holds that, when the timer is dropped unfired, schedules another such
// timer as it goes, every time.
struct TimerRescheduler
{
    bool ran = false;
    ~TimerRescheduler()
    {
        if (ran)
            return;
        logEnd("endless timer", false);
        schedule();
    }
    static void schedule()
    {
        auto held = std::make_shared<TimerRescheduler>();
        cocoa::Timer::scheduledTimerWithTimeInterval(
            0.5, false, [held = std::move(held)](cocoa::Timer*) { held->ran = true; });
    }
};

// A view that owns a repeating timer and, carefully, invalidates it as it goes.
class RawTimedView : public cocoa::View
{
public:
    explicit RawTimedView(cocoa::NSRect frame) : cocoa::View(frame)
    {
        __timer = cocoa::Timer::scheduledTimerWithTimeInterval(
            0.5, true, [end = endMark("timer")](cocoa::Timer*) { log("timer fired"); });
        __timer->retain();
    }
    ~RawTimedView() override
    {
        __timer->invalidate();
        __timer->release();
        logEnd("timed view", false);
    }

private:
    cocoa::Timer* __timer;
};

class RawFieldDelegate : public cocoa::TextFieldDelegate
{
public:
    ~RawFieldDelegate() override { logEnd("text field delegate", false); }
    void controlTextDidChange(cocoa::Object*) override { log("text changed"); }
};

// A view over the whole of the host's view: a click puts a text field of the library's into
// the host's view, with a delegate of the plug-in's; a drag begins a drag session with the view
// as its source.
class RawEventView : public cocoa::View
{
public:
    RawEventView(cocoa::NSRect frame, bool clickMakesField)
        : cocoa::View(frame), __clickMakesField(clickMakesField)
    {
    }
    ~RawEventView() override { logEnd("event view", false); }
    void mouseDown(cocoa::Event*) override
    {
        if (!__clickMakesField)
            return;
        cocoa::TextField* field = new cocoa::TextField(cocoa::NSMakeRect(0, 0, 100, 20));
        RawFieldDelegate* delegate = new RawFieldDelegate;
        keptUntilClose().push_back([delegate] { delete delegate; });
        field->setDelegate(delegate);
        superview()->addSubview(field);
        window()->makeFirstResponder(field);
        field->release();
    }
    void mouseDragged(cocoa::Event* event) override
    {
        cocoa::DraggingItem* item =
            new cocoa::DraggingItem(cocoa::String::stringWithUTF8String("raw"));
        item->setDraggingFrame(bounds());
        beginDraggingSession({item}, event, this);
        item->release();
    }
    unsigned long draggingSessionSourceOperationMask(cocoa::DraggingSession*, long) override
    {
        return cocoa::DragOperationCopy;
    }
    void draggingSessionEnded(cocoa::DraggingSession*, cocoa::NSPoint, unsigned long) override
    {
        log("drag ended");
    }

private:
    bool __clickMakesField;
};

class RawWebView : public cocoa::WebView
{
public:
    RawWebView() : cocoa::WebView(cocoa::NSMakeRect(0, 0, 40, 20)) {}
    ~RawWebView() override { logEnd("web view", false); }
};

// What a block holds that, when the block is dropped unrun, leaves the application a monitor
// or a cursor of the plug-in's as it goes.
struct LeavesAsItGoes
{
    bool monitor;
    bool ran = false;
    ~LeavesAsItGoes()
    {
        if (ran)
            return;
        logEnd("dropped block", false);
        if (monitor)
            cocoa::Application::sharedApplication()->addLocalMonitorForEventsMatchingMask(
                ~uint64_t(0), [end = endMark("monitor")](cocoa::Event* event) { return event; });
        else
        {
            RawCursor* cursor = new RawCursor;
            cursor->set();
            cursor->release();
        }
    }
};

// A thread of the plug-in's that posts to the main thread until a static destructor stops it,
// at once or a little later.
struct Poster
{
    std::atomic<bool> stop{false};
    std::thread thread;
    static void start(bool late)
    {
        Poster* poster = new Poster;
        poster->thread = std::thread(
            [poster]
            {
                while (!poster->stop)
                {
                    cocoa::RunLoop::performOnMainThread([] { ++posted(); }, false);
                    usleep(100);
                }
            });
        keptUntilClose().push_back(
            [poster, late]
            {
                if (late)
                    usleep(5000);
                poster->stop = true;
                poster->thread.join();
                delete poster;
            });
    }
    static std::atomic<long>& posted()
    {
        static std::atomic<long> count{0};
        return count;
    }
};

// A thread of the plug-in's that posts blocks to the main thread until a static destructor
// stops it; what each block holds waits, as it goes, for a hop of its own to the main thread.
struct WaitingPoster
{
    struct WaitsAsItGoes
    {
        ~WaitsAsItGoes() { cocoa::RunLoop::performOnMainThread([] {}, true); }
    };
    std::atomic<bool> stop{false};
    std::thread thread;
    static void start()
    {
        WaitingPoster* poster = new WaitingPoster;
        poster->thread = std::thread(
            [poster]
            {
                while (!poster->stop)
                {
                    cocoa::RunLoop::performOnMainThread(
                        [held = std::make_shared<WaitsAsItGoes>()] {}, false);
                    usleep(100);
                }
            });
        keptUntilClose().push_back(
            [poster]
            {
                poster->stop = true;
                poster->thread.join();
                delete poster;
            });
    }
};

// A window delegate that lives as long as the bundle's code: its static objects go as it
// closes.
RawWindowDelegate& staticDelegate(cocoa::Window* window)
{
    static RawWindowDelegate delegate(window);
    return delegate;
}

// A thread of the plug-in's that keeps making itself the host window's delegate until a static
// destructor stops it.
struct DelegateSetter
{
    std::atomic<bool> stop{false};
    std::thread thread;
    static void start(cocoa::Window* window)
    {
        RawWindowDelegate* delegate = &staticDelegate(window);
        DelegateSetter* setter = new DelegateSetter;
        setter->thread = std::thread(
            [setter, window, delegate]
            {
                while (!setter->stop)
                {
                    window->setDelegate(delegate);
                    usleep(100);
                }
            });
        keptUntilClose().push_back(
            [setter]
            {
                setter->stop = true;
                setter->thread.join();
                delete setter;
            });
    }
};

class RawCell : public cocoa::Cell
{
public:
    ~RawCell() override { logEnd("cell", false); }
    void drawWithFrame(cocoa::NSRect, cocoa::View*) override { log("cell drew"); }
};

// An object whose destructor touches it only once it was used on the thread.
struct ThreadEnd
{
    ~ThreadEnd() { log("thread-local gone"); }
    int uses = 0;
};

void panelVisibility(AIPanelRef, AIBoolean shown)
{
    log(shown ? "host panel shown" : "host panel hidden");
}

void keyHeard(void*, int, void*, cocoa::IOHIDValueRef)
{
    log("key heard");
}

// Leaves a click recognizer, a tracking area … in the view, its window or the panel (none for
// a control bar's view).
void leaveInPanel(const std::string& kind, SPPluginRef self, AIPanelRef panel, cocoa::View* view,
                  const AIPanelSuite* panels)
{
    cocoa::Window* window = view->window();
    if (kind == "recognizer")
    {
        RawRecognizer* recognizer = new RawRecognizer;
        view->addGestureRecognizer(recognizer);
        recognizer->release();
    }
    else if (kind == "tracking area")
    {
        RawTrackingArea* area = new RawTrackingArea(view);
        view->addTrackingArea(area);
        area->release();
    }
    else if (kind == "tracking area owner")
    {
        RawAreaOwner* owner = new RawAreaOwner(view);
        keptUntilClose().push_back([owner] { owner->release(); });
        cocoa::TrackingArea* area = new cocoa::TrackingArea(
            view->bounds(), cocoa::TrackingMouseEnteredAndExited | cocoa::TrackingActiveAlways,
            owner);
        view->addTrackingArea(area);
        area->release();
    }
    else if (kind == "content view")
    {
        // The platform view goes into a content view of the plug-in's own.
        RawView* content = new RawView("content");
        content->setFrame(window->contentView()->frame());
        content->addSubview(view);
        window->setContentView(content);
        content->release();
    }
    else if (kind == "window delegate")
    {
        RawWindowDelegate* delegate = new RawWindowDelegate(window);
        keptUntilClose().push_back([delegate] { delete delegate; });
        window->setDelegate(delegate);
        window->makeKeyAndOrderFront(nullptr);
    }
    else if (kind == "next responder")
    {
        // Inserted into the chain, as a controller of the view would be.
        RawResponder* responder = new RawResponder(kind, view, false);
        keptUntilClose().push_back([responder] { responder->release(); });
        responder->setNextResponder(view->nextResponder());
        view->setNextResponder(responder);
    }
    else if (kind == "first responder" || kind == "stubborn first responder")
    {
        RawResponder* responder = new RawResponder(kind, view, kind != "first responder");
        keptUntilClose().push_back([responder] { responder->release(); });
        window->makeKeyAndOrderFront(nullptr);
        window->makeFirstResponder(responder);
    }
    else if (kind == "responder cycle")
    {
        // Two responders that name each other, in the view's chain.
        RawResponder* first = new RawResponder(kind, view, false);
        RawResponder* second = new RawResponder(kind, view, false);
        keptUntilClose().push_back(
            [first, second]
            {
                first->release();
                second->release();
            });
        first->setNextResponder(second);
        second->setNextResponder(first);
        view->setNextResponder(first);
    }
    else if (kind == "view under a library view" || kind == "recognizer under a library view")
    {
        // A view of the library's own class, made here, holding one of the plug-in's.
        cocoa::View* plain = new cocoa::View(cocoa::NSMakeRect(0, 0, 60, 40));
        if (kind == "view under a library view")
        {
            RawView* inner = new RawView("nested");
            plain->addSubview(inner);
            inner->release();
        }
        else
        {
            RawRecognizer* recognizer = new RawRecognizer;
            plain->addGestureRecognizer(recognizer);
            recognizer->release();
        }
        view->addSubview(plain);
        plain->release();
    }
    else if (kind == "own view in the host's chain")
    {
        // A view that only the plug-in's own panel holds, which the host view's chain names.
        const ai::UnicodeString title("Raw Own Panel", kAIUTF8CharacterEncoding);
        AIPanelRef own = nullptr;
        void* ownView = nullptr;
        if (panels->Create(self, title, title, 1, AISize{120, 80}, true, nullptr, nullptr,
                           own) != kNoErr ||
            panels->GetPlatformWindow(own, ownView) != kNoErr)
            return;
        RawView* named = new RawView("named");
        leave(static_cast<cocoa::View*>(ownView), named);
        view->setNextResponder(named);
    }
    else if (kind == "window delegate from a static destructor")
    {
        // The delegate, a static object of the bundle's, is made first, so that it goes after
        // the static destructor that hands it in.
        RawWindowDelegate* delegate = &staticDelegate(window);
        keptUntilClose().push_back([window, delegate] { window->setDelegate(delegate); });
    }
    else if (kind == "window delegate from a thread")
        DelegateSetter::start(window);
    else if (kind == "recognizer on the field editor")
    {
        RawRecognizer* recognizer = new RawRecognizer;
        window->fieldEditor(true, nullptr)->addGestureRecognizer(recognizer);
        recognizer->release();
    }
    else if (kind == "picture in a library image view")
    {
        // A picture whose shared owner this code made, shown by a library image view.
        std::shared_ptr<cocoa::Bitmap> picture(new cocoa::Bitmap(8, 8),
                                               [](cocoa::Bitmap* gone)
                                               {
                                                   logEnd("picture", false);
                                                   delete gone;
                                               });
        cocoa::Image* image = cocoa::Image::createWithBitmap(picture, cocoa::NSMakeSize(8, 8));
        picture.reset();
        cocoa::ImageView* shown = new cocoa::ImageView(cocoa::NSMakeRect(0, 0, 8, 8));
        shown->setImage(image);
        image->release();
        view->addSubview(shown);
        shown->release();
        window->display();
    }
    else if (kind == "web view asked by the host")
    {
        RawWebView* web = new RawWebView;
        view->addSubview(web);
        web->release();
    }
    else if (kind == "panel procedure of its own library")
    {
        // The library goes as the bundle closes; its procedure stays with the host's panel.
        void* library = dlopen(RAW_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        using Procedure = AIPanelVisibilityChangedNotifyProc (*)();
        auto procedure =
            library != nullptr
                ? reinterpret_cast<Procedure>(dlsym(library, "orvRawLibraryPanelProcedure"))
                : nullptr;
        if (procedure == nullptr)
        {
            log("no library");
            return;
        }
        panels->SetVisibilityChangedNotifyProc(panel, procedure());
        keptUntilClose().push_back([library] { dlclose(library); });
    }
    else if (kind == "platform view taken out")
        view->removeFromSuperview();
    else if (kind == "no content view")
        window->setContentView(nullptr);
    else if (kind == "timer of a view")
    {
        RawTimedView* timed = new RawTimedView(view->bounds());
        view->addSubview(timed);
        timed->release();
    }
    else if (kind == "text field from a click" || kind == "drag in progress")
    {
        RawEventView* events = new RawEventView(view->bounds(), kind == "text field from a click");
        view->addSubview(events);
        events->release();
    }
    else if (kind == "panel procedure")
        panels->SetVisibilityChangedNotifyProc(panel, panelVisibility);
    else
        log("no such kind " + kind);
}

// Leaves a monitor, work on the main run loop … with the application.
void functionForTheHost()
{
    log("function for the host ran");
}

bool leaveWithApplication(const std::string& kind, RawLeaveMessage* message)
{
    cocoa::RunLoop* loop = cocoa::RunLoop::mainRunLoop();
    if (kind == "an object for the host")
        message->madeForTheHost = new RawTarget;
    else if (kind == "a function for the host")
        message->functionForTheHost = &functionForTheHost;
    else if (kind == "monitor")
        cocoa::Application::sharedApplication()->addLocalMonitorForEventsMatchingMask(
            ~uint64_t(0), [end = endMark(kind)](cocoa::Event* event) { return event; });
    else if (kind == "perform")
    {
        RawTarget* target = new RawTarget;
        loop->performSelector(target, cocoa::selector(&RawTarget::fire), nullptr, 1.0);
        target->release();
    }
    else if (kind == "block")
        loop->performBlock([end = endMark(kind)] { log("block ran"); }, 1.0);
    else if (kind == "rescheduling block" || kind == "endless rescheduling")
        Rescheduler::scheduleRescheduler(kind, kind == "endless rescheduling");
    else if (kind == "block from a static destructor")
        keptUntilClose().push_back(
            []
            {
                cocoa::RunLoop::mainRunLoop()->performBlock(
                    [end = endMark("static block")] { log("static block ran"); }, 1.0);
            });
    else if (kind == "posting thread" || kind == "posting thread stopped late")
        Poster::start(kind == "posting thread stopped late");
    else if (kind == "waiting hops from a posting thread")
        WaitingPoster::start();
    else if (kind == "cell of a host control" && message->hostControl != nullptr)
    {
        RawCell* cell = new RawCell;
        message->hostControl->setCell(cell);
        cell->release();
    }
    else if (kind == "thread-local touched")
    {
        thread_local ThreadEnd end;
        ++end.uses;
    }
    else if (kind == "frameworks' block with no provenance")
        // Handed in as the frameworks hand in their own, naming nobody: a host function in a
        // block made here, whose invoker is this code's.
        loop->performBlockFor(cocoa::Provenance(), std::function<void()>(&cocoa::NSBeep), 1.0);
    else if (kind == "endless timer rescheduling")
        TimerRescheduler::schedule();
    else if (kind == "timer from a static destructor")
        // The timer's own maker hands it to the loop: only the name the close runs in tells
        // whose it is.
        keptUntilClose().push_back(
            []
            {
                cocoa::Timer::scheduledTimerWithTimeInterval(
                    0.5, true,
                    [end = endMark("static timer")](cocoa::Timer*) { log("static timer fired"); });
            });
    else if (kind == "monitor from a dropped block" || kind == "cursor from a dropped block")
    {
        auto held = std::make_shared<LeavesAsItGoes>();
        held->monitor = kind == "monitor from a dropped block";
        loop->performBlock([held] { held->ran = true; }, 1.0);
    }
    else if (kind == "host block")
        // The library's function, in a block made here: its invoker is this bundle's code.
        loop->performBlock(std::function<void()>(&cocoa::NSBeep), 1.0);
    else if (kind == "host timer" && message->hostTimerFunction != nullptr)
        cocoa::Timer::scheduledTimerWithTimeInterval(
            0.5, true, cocoa::Timer::Block(message->hostTimerFunction));
    else if (kind == "timer")
        cocoa::Timer::scheduledTimerWithTimeInterval(
            0.5, true, [end = endMark(kind)](cocoa::Timer*) { log("timer fired"); });
    else if (kind == "source")
    {
        // Nothing is written; the descriptors close with the bundle, which the source would
        // hear.
        int pipe[2];
        if (::pipe(pipe) != 0)
            return true;
        keptUntilClose().push_back(
            [pipe]
            {
                close(pipe[0]);
                close(pipe[1]);
            });
        loop->addFileDescriptor(pipe[0],
                                [end = endMark(kind), pipe]
                                {
                                    char byte;
                                    if (read(pipe[0], &byte, 1) <= 0)
                                        log("source heard its end");
                                });
    }
    else if (kind == "cursor")
    {
        RawCursor* cursor = new RawCursor;
        cursor->set();
        cursor->release();
    }
    else if (kind == "key callback")
    {
        // Never closed nor released; the machine's list of managers keeps it in reach.
        orv::test::openKeyboards(loop, keyHeard);
    }
    else
        return false;
    return true;
}

// The panel the message names, or a new, shown panel of the plug-in's own when it names no
// panel nor bar.
AIPanelRef panelFor(RawLeaveMessage* message, const AIPanelSuite* panels)
{
    if (message->panel != nullptr || message->bar != nullptr)
        return message->panel;
    const ai::UnicodeString title("Raw Own Panel", kAIUTF8CharacterEncoding);
    AIPanelRef panel = nullptr;
    if (panels->Create(message->d.self, title, title, 1, AISize{120, 80}, true, nullptr, nullptr,
                       panel) != kNoErr)
        return nullptr;
    panels->Show(panel, true);
    return panel;
}

void leaveKind(RawLeaveMessage* message)
{
    const std::string kind = message->kind != nullptr ? message->kind : "";
    if (leaveWithApplication(kind, message))
        return;
    const AIPanelSuite* panels = nullptr;
    const AIControlBarSuite* bars = nullptr;
    if (acquire(kAIPanelSuite, kAIPanelSuiteVersion, panels) &&
        acquire(kAIControlBarSuite, kAIControlBarSuiteVersion, bars))
    {
        AIPanelRef panel = panelFor(message, panels);
        void* view = nullptr;
        if (message->bar != nullptr)
            bars->GetPlatformWindow(message->bar, view);
        else if (panel != nullptr)
            panels->GetPlatformWindow(panel, view);
        if (view != nullptr)
            leaveInPanel(kind, message->d.self, panel, static_cast<cocoa::View*>(view), panels);
    }
    release(kAIPanelSuite, kAIPanelSuiteVersion, panels);
    release(kAIControlBarSuite, kAIControlBarSuiteVersion, bars);
}

// Runs as the bundle closes, before its static objects go (the process's end runs it after
// them: it touches none).
__attribute__((destructor)) void closing()
{
    logToStartupLog("closing");
}

} // namespace

RAW_EXPORT void orvcoreDylibLoaded() __attribute__((constructor));
RAW_EXPORT void orvcoreDylibLoaded()
{
    log("loaded");
    // Left by the load-time code, before any message.
    const char* atLoad = std::getenv(kRawLeaveAtLoadVariable);
    if (atLoad != nullptr && std::string(atLoad) == "web view")
    {
        RawWebView* web = new RawWebView;
        web->loadHTMLString("<html></html>", "");
        keptUntilClose().push_back([web] { web->release(); });
    }
}

RAW_EXPORT void orvcoreDylibUnloading() {}

RAW_EXPORT SPErr PluginMain(const char* caller, const char* selector, void* message)
{
    if (caller == nullptr || selector == nullptr)
        return kSPBadParameterError;
    SPMessageData* data = static_cast<SPMessageData*>(message);
    if (data != nullptr)
        sSPBasic = data->basic;
    const std::string pair = std::string(caller) + "/" + selector;
    if (pair == "ORV Raw Test/Report")
    {
        report(static_cast<RawReportMessage*>(message));
        return kSPNoError;
    }
    log(pair);
    if (pair == "SP Interface/Startup")
    {
        startup(data);
        return kSPNoError;
    }
    if (data != nullptr && data->globals != &gGlobalsMarker)
        log("globals lost");
    if (pair == "SP Interface/Shutdown")
        shutdown();
    else if (pair == "AI Timer/AI Go" && gTimer != nullptr)
    {
        const char* name = nullptr;
        gTimer->GetTimerName(static_cast<AITimerMessage*>(message)->timer, &name);
        log(std::string("timer ") + (name != nullptr ? name : "?"));
    }
    else if (pair == "AI Notifier/AI Notify")
        log(std::string("notify ") + static_cast<AINotifierMessage*>(message)->type);
    else if (pair == "AI Menu/AI Go" && gMenu != nullptr)
    {
        ai::UnicodeString text;
        gMenu->GetItemText(static_cast<AIMenuMessage*>(message)->menuItem, text);
        log("menu " + text.as_UTF8());
    }
    else if (pair == "AI Annotation/AI Draw")
        log("draw " +
            std::to_string(static_cast<AIAnnotatorMessage*>(message)->invalidationRectCount));
    else if (pair == "ORV Raw Test/Leak")
    {
        const AIUndoSuite* undo = nullptr;
        acquire(kAIUndoSuite, kAIUndoSuiteVersion, undo);
    }
    else if (pair == "ORV Raw Test/Context")
        context(data);
    else if (pair == "ORV Raw Test/Unicode")
        unicode();
    else if (pair == "ORV Raw Test/Panel")
        panelAndBar(data);
    else if (pair == "ORV Raw Test/Leave")
        leaveKind(static_cast<RawLeaveMessage*>(message));
    return kSPNoError;
}
