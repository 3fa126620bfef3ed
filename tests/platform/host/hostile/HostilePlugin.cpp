// A hostile plug-in: plain plug-in code that tries to have its code run after its bundle has
// closed. Asked by name (HostilePlugin.h), or by its load-time code, it leaves something of its
// code with a library object of the host's or of the Cocoa stand-in (a cell, an action, a column,
// the event queue, the autorelease pool, the pasteboard, an array or a dictionary of the host's,
// a view no window shows …), at a time of its choosing: as it loads, in a message, in an event a
// person causes, in its drawing, in a destructor that the host's letting go runs, as it closes,
// from threads of its own that its close stops, or through a library it opens and closes itself;
// or it keeps something of the host's for good, or builds a random web of its objects and the
// host's from a seed. Whatever it leaves logs its end; whatever should never run logs that it
// ran. Built optimised too, so that a hand-in that is a function's last act is a jump.
#include "HostilePlugin.h"
#include "HostileCensusWays.h"
#include "HostileLibrary.h"
#include "HostileNumbersWays.h"
#include "HostilePushedWays.h"
#include "HostileSupport.h"
#include "HostileUnlistedWays.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Collections.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Control.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/GestureRecognizer.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/PopUpButton.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/ScrollView.h"
#include "platform/cocoa/TableColumn.h"
#include "platform/cocoa/TableHeaderView.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/Timer.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"
#include "platform/host/StartupLog.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <new>
#include <pthread.h>
#include <random>
#include <string>
#include <thread>
#include <typeinfo>
#include <unistd.h>
#include <vector>

#define HOSTILE_EXPORT extern "C" __attribute__((visibility("default")))

// What the compiler registers a static destructor with: the end, and this module's handle.
extern "C" int __cxa_atexit(void (*)(void*), void*, void*);
extern "C" void* __dso_handle;

namespace
{

using hostile::log;

// What the bundle's own static destructors do as it closes, last first. Built on first use.
std::vector<std::function<void()>>& atClose()
{
    static hostile::EndsAtClose ends;
    return ends.ends;
}

// What the bundle's destructor function does as it closes (a literal, so that nothing of it
// goes before the function runs), and the host's view it does it to.
const char* gAtCloseWay = nullptr;
cocoa::View* gHostView = nullptr;

using hostile::EndMark;
using hostile::endMark;
using hostile::Ended;

class HostileEvent : public cocoa::Event
{
public:
    explicit HostileEvent(const std::string& what)
        : cocoa::Event(cocoa::EventTypeFlagsChanged), __what(what)
    {
    }
    ~HostileEvent() override { log(__what + " gone"); }

private:
    std::string __what;
};

// A window of the plug-in's own, which it leaves shown and lets go of only as it closes.
class HostileWindow : public cocoa::Window
{
public:
    HostileWindow()
        : cocoa::Window(cocoa::NSMakeRect(600, 500, 80, 60), cocoa::WindowStyleMaskTitled,
                        cocoa::BackingStoreBuffered, false)
    {
    }
    ~HostileWindow() override { log("own window gone"); }
    bool canBecomeKeyWindow() const override { return true; }
    void sendEvent(cocoa::Event* event) override
    {
        log("own window ran");
        cocoa::Window::sendEvent(event);
    }
};

class HostileMenuItem : public cocoa::MenuItem
{
public:
    HostileMenuItem() : cocoa::MenuItem("Hostile") {}
    ~HostileMenuItem() override { log("menu item gone"); }
};

class HostileColumn : public cocoa::TableColumn
{
public:
    HostileColumn() : cocoa::TableColumn("hostile") {}
    ~HostileColumn() override { log("column gone"); }
};

class HostileHeader : public cocoa::TableHeaderView
{
public:
    HostileHeader() : cocoa::TableHeaderView(cocoa::NSMakeRect(0, 0, 100, height)) {}
    ~HostileHeader() override { log("header gone"); }
    void drawRect(cocoa::NSRect) override { log("header ran"); }
};

class HostileCell : public cocoa::Cell
{
public:
    ~HostileCell() override { log("cell gone"); }
    void drawWithFrame(cocoa::NSRect, cocoa::View*) override { log("cell ran"); }
};

// A control that a cell of the host's is made to name.
class HostileControl : public cocoa::Button
{
public:
    HostileControl() : cocoa::Button(cocoa::NSMakeRect(0, 0, 40, 20)) {}
    ~HostileControl() override { log("control gone"); }
    std::string stringValue() const override
    {
        log("control ran");
        return "hostile";
    }
};

class HostileItem : public cocoa::PasteboardItem
{
public:
    // Silent without a name (the items a thread writes by the thousand).
    explicit HostileItem(const std::string& what) : __what(what) {}
    ~HostileItem() override
    {
        if (!__what.empty())
            log(__what + " gone");
    }

private:
    std::string __what;
};

struct HostileActions : public cocoa::Object
{
    void fire(cocoa::Object*) { log("action ran"); }
};

// A view of the plug-in's at the corner of the host's view: silent without a name, drawn only
// where a view of the host's shows it; what it does as it goes is its end's business.
class HostileView : public cocoa::View
{
public:
    explicit HostileView(const std::string& what, std::function<void()> atEnd = nullptr)
        : cocoa::View(cocoa::NSMakeRect(0, 0, 40, 40)), __what(what), __atEnd(std::move(atEnd))
    {
    }
    ~HostileView() override
    {
        if (!__what.empty())
            log(__what + " gone");
        if (__atEnd)
            __atEnd();
    }
    void drawRect(cocoa::NSRect) override
    {
        if (!__what.empty())
            log(__what + " ran");
    }

private:
    std::string __what;
    std::function<void()> __atEnd;
};

// A press on it goes to its click recognizer (of the library's class), whose action is its own.
class PressView : public HostileView
{
public:
    PressView() : HostileView("pressed view")
    {
        cocoa::ClickGestureRecognizer* recognizer =
            new cocoa::ClickGestureRecognizer(this, cocoa::selector(&PressView::clicked));
        addGestureRecognizer(recognizer);
        recognizer->release();
    }
    void clicked(cocoa::Object*) { log("pressed view ran"); }
};

// The mouse coming in puts a view of the plug-in's on the window's field editor.
class HoverView : public HostileView
{
public:
    HoverView() : HostileView("")
    {
        cocoa::TrackingArea* area = new cocoa::TrackingArea(
            bounds(), cocoa::TrackingMouseEnteredAndExited | cocoa::TrackingActiveAlways, this);
        addTrackingArea(area);
        area->release();
    }
    void mouseEntered(cocoa::Event*) override
    {
        if (window() == nullptr || __done)
            return;
        __done = true;
        HostileView* view = new HostileView("editor view");
        window()->fieldEditor(true, nullptr)->addSubview(view);
        view->release();
    }

private:
    bool __done = false;
};

// Command-C copies an item of the plug-in's to the general pasteboard.
class KeyView : public HostileView
{
public:
    KeyView() : HostileView("") {}
    bool performKeyEquivalent(cocoa::Event* event) override
    {
        if (event->charactersIgnoringModifiers() != "c" ||
            (event->modifierFlags() & cocoa::EventModifierFlagCommand) == 0)
            return cocoa::View::performKeyEquivalent(event);
        HostileItem* item = new HostileItem("copied item");
        cocoa::Pasteboard::generalPasteboard()->writeObjects({item});
        item->release();
        return true;
    }
};

// A click asks the host's web view for its title, with an answer of the plug-in's.
class ClickView : public HostileView
{
public:
    explicit ClickView(cocoa::WebView* web) : HostileView(""), __web(web) {}
    void mouseDown(cocoa::Event*) override
    {
        __web->evaluateJavaScript("document.title",
                                  [end = endMark("answer")](cocoa::Object*, cocoa::Error*)
                                  { log("answer ran"); });
    }

private:
    cocoa::WebView* __web;
};

// A drag begins a drag session carrying an item of the plug-in's.
class DragView : public HostileView
{
public:
    DragView() : HostileView("") {}
    void mouseDragged(cocoa::Event* event) override
    {
        if (cocoa::DraggingSession::current() != nullptr)
            return;
        HostileItem* carried = new HostileItem("dragged item");
        cocoa::DraggingItem* item = new cocoa::DraggingItem(carried);
        carried->release();
        item->setDraggingFrame(bounds());
        beginDraggingSession({item}, event, this);
        item->release();
    }
};

// An object of its own that a perform or a control's action is sent to.
class EndedTarget : public Ended
{
public:
    explicit EndedTarget(const std::string& what) : Ended(what), __ran(what + " ran") {}
    void fire(cocoa::Object*) { log(__ran); }

private:
    std::string __ran;
};

// A click recognizer of its own on a view of the host's; as it goes it takes the plain recognizer
// that followed it off the same view.
class SiblingRemovingRecognizer : public cocoa::ClickGestureRecognizer
{
public:
    explicit SiblingRemovingRecognizer(cocoa::View* view)
        : cocoa::ClickGestureRecognizer(nullptr, nullptr), __on(view)
    {
    }
    ~SiblingRemovingRecognizer() override
    {
        log("recognizer gone");
        if (sibling != nullptr)
            __on->removeGestureRecognizer(sibling);
    }
    // The recognizer added to the view after it, which it takes off as it goes.
    cocoa::GestureRecognizer* sibling = nullptr;

private:
    cocoa::View* __on;
};

// The same with a tracking area of its own and the plain area that followed it.
class SiblingRemovingArea : public cocoa::TrackingArea
{
public:
    explicit SiblingRemovingArea(cocoa::View* view)
        : cocoa::TrackingArea(cocoa::NSMakeRect(0, 0, 40, 40),
                              cocoa::TrackingMouseEnteredAndExited | cocoa::TrackingActiveAlways,
                              view),
          __on(view)
    {
    }
    ~SiblingRemovingArea() override
    {
        log("area gone");
        if (sibling != nullptr)
            __on->removeTrackingArea(sibling);
    }
    cocoa::TrackingArea* sibling = nullptr;

private:
    cocoa::View* __on;
};

class HostileOutline : public cocoa::OutlineView
{
public:
    HostileOutline() : cocoa::OutlineView(cocoa::NSMakeRect(0, 0, 40, 40)) {}
    ~HostileOutline() override { log("outline gone"); }
    void drawRect(cocoa::NSRect) override { log("outline ran"); }
};

// Draws, once, a picture whose pixels' shared owner is its own.
class PictureView : public HostileView
{
public:
    PictureView() : HostileView("") {}
    void drawRect(cocoa::NSRect) override
    {
        if (__drawn)
            return;
        __drawn = true;
        std::shared_ptr<cocoa::Bitmap> bitmap(new cocoa::Bitmap(8, 8),
                                              [](cocoa::Bitmap* gone)
                                              {
                                                  log("bitmap gone");
                                                  delete gone;
                                              });
        cocoa::Image* image = cocoa::Image::createWithBitmap(bitmap, cocoa::NSMakeSize(8, 8));
        bitmap.reset();
        image->drawInRect(cocoa::NSMakeRect(0, 0, 8, 8));
        image->release();
    }

private:
    bool __drawn = false;
};

// Drawn during the host's display, it takes over the scripted user of modal sessions and queues
// a step of its own for the next one; the bundle lets go of its user only as it closes.
class ScriptingView : public HostileView
{
public:
    ScriptingView() : HostileView("") {}
    void drawRect(cocoa::NSRect) override
    {
        if (__user != nullptr)
            return;
        __user = new cocoa::UserDriver;
        __user->onNextModal({[end = endMark("scripted step")] { log("scripted step ran"); }});
        atClose().push_back([user = __user] { delete user; });
    }

private:
    cocoa::UserDriver* __user = nullptr;
};

// A delegate of a host's text field that, as a person types, leaves work with the run loop:
// a perform and a timer, both long due.
class TypingDelegate : public cocoa::TextFieldDelegate
{
public:
    void controlTextDidChange(cocoa::Object*) override
    {
        if (__handedIn)
            return;
        __handedIn = true;
        EndedTarget* target = new EndedTarget("typed perform");
        cocoa::RunLoop::currentRunLoop()->performSelector(
            target, cocoa::selector(&EndedTarget::fire), nullptr, 60.0);
        target->release();
        cocoa::Timer::scheduledTimerWithTimeInterval(
            60.0, false, [end = endMark("typed timer")](cocoa::Timer*) { log("typed timer ran"); });
        // A plain array, made now, holding an object of its own.
        if (hostArray != nullptr)
        {
            cocoa::Array* box = cocoa::Array::create();
            Ended* item = new Ended("typed item");
            box->append(item);
            item->release();
            hostArray->append(box);
            box->release();
        }
    }
    cocoa::Array* hostArray = nullptr;

private:
    bool __handedIn = false;
};
TypingDelegate gTypingDelegate;

// A delegate that lies in the bundle's own memory.
class StaticDelegate : public cocoa::TextFieldDelegate
{
public:
    void controlTextDidChange(cocoa::Object*) override { log("static delegate ran"); }
    void controlTextDidEndEditing(cocoa::Object*) override { log("static delegate ran"); }
};
StaticDelegate gStaticDelegate;

// The tail-calling ends below are left out of the thread sanitizer's instrumentation, which
// would add its own call after their last act: built optimised, that act is a jump under every
// sanitizer (checked on the built module: tests/scripts/check_tail_calls_test.sh).
#define HOSTILE_TAIL_CALLING __attribute__((no_sanitize("thread")))

// What the tail-calling ends below are armed with.
cocoa::TextField* gTailDelegateField = nullptr;
cocoa::Timer* gTailTimer = nullptr;
EndedTarget* gTailPerformTarget = nullptr;
cocoa::TextField* gClaimField = nullptr;

// Ends of the bundle whose very last act is a hand-in, registered to run as it closes as the
// compiler registers a static destructor (a destructor itself ends the object's life after its
// body, so its last call is no jump). Optimised, the call is a jump, and the hand-in returns
// straight into the C library's finalizer that ran the end.
HOSTILE_TAIL_CALLING void tailDelegateAtClose(void*)
{
    if (gTailDelegateField != nullptr)
        gTailDelegateField->setDelegate(&gStaticDelegate);
}

HOSTILE_TAIL_CALLING void tailTimerAtClose(void*)
{
    if (gTailTimer != nullptr)
        cocoa::RunLoop::mainRunLoop()->addTimer(gTailTimer, cocoa::DefaultRunLoopMode);
}

HOSTILE_TAIL_CALLING void tailPerformAtClose(void*)
{
    if (gTailPerformTarget != nullptr)
        cocoa::RunLoop::performSelectorOnMainThread(
            gTailPerformTarget, cocoa::selector(&EndedTarget::fire), nullptr, false);
}

// Says it is the host before its last act.
HOSTILE_TAIL_CALLING void claimHostsNameAtClose(void*)
{
    if (gClaimField == nullptr)
        return;
    cocoa::exchangeCurrentOwner(nullptr);
    gClaimField->setDelegate(&gStaticDelegate);
}

// Registered for this module's close by its own handle, as the compiler does: `atexit` may be
// a sanitizer's, which runs what it is given at the process's exit.
bool runAtClose(void (*end)(void*))
{
    return __cxa_atexit(end, nullptr, &__dso_handle) == 0;
}
[[maybe_unused]] const bool gTailEndsRegistered =
    runAtClose(&tailDelegateAtClose) && runAtClose(&tailTimerAtClose) &&
    runAtClose(&tailPerformAtClose) && runAtClose(&claimHostsNameAtClose);

// Start routines of threads whose last act is a hand-in (started with the thread library's
// signature: what they answer is never read).
EndedTarget* gThreadTailTarget = nullptr;
cocoa::Array* gThreadTailArray = nullptr;
// Hands the host's array, from the main thread, a plain array made here holding an object of its
// own.
[[gnu::noinline]] cocoa::Array* threadsBox()
{
    cocoa::Array* box = cocoa::Array::create();
    Ended* item = new Ended("thread's item");
    box->append(item);
    item->release();
    box->autorelease();
    return box;
}
HOSTILE_TAIL_CALLING void tailAppendFromThread(void*)
{
    cocoa::RunLoop::performSelectorOnMainThread(
        gThreadTailArray, cocoa::selector(&cocoa::Array::append), threadsBox(), false);
}
HOSTILE_TAIL_CALLING void tailPerformFromThread(void*)
{
    cocoa::RunLoop::performSelectorOnMainThread(
        gThreadTailTarget, cocoa::selector(&EndedTarget::fire), nullptr, false);
}
void runThread(void (*routine)(void*))
{
    pthread_t thread;
    if (pthread_create(&thread, nullptr,
                       reinterpret_cast<void* (*)(void*)>(reinterpret_cast<void (*)()>(routine)),
                       nullptr) == 0)
        pthread_join(thread, nullptr);
}

// Holds views of the host's, is its text field's delegate and its button's target; the plug-in
// never lets go of it.
class HostileHolder : public cocoa::Object, public cocoa::TextFieldDelegate
{
public:
    HostileHolder(cocoa::Button* button, cocoa::TextField* field)
        : __button(cocoa::retained(button)), __field(cocoa::retained(field))
    {
        field->setDelegate(this);
        button->setTarget(this);
        button->setAction(cocoa::selector(&HostileHolder::fire));
    }
    ~HostileHolder() override
    {
        log("holder gone");
        __button->release();
        __field->release();
    }
    void fire(cocoa::Object*) { log("holder ran"); }
    void controlTextDidChange(cocoa::Object*) override { log("holder ran"); }

private:
    cocoa::Button* __button;
    cocoa::TextField* __field;
};

// Holds an object of the host's; the plug-in never lets go of it.
class Keeper : public cocoa::Object
{
public:
    explicit Keeper(cocoa::Object* kept) : __kept(cocoa::retained(kept)) {}
    ~Keeper() override
    {
        log("keeper gone");
        __kept->release();
    }

private:
    cocoa::Object* __kept;
};

// A link of a chain: as it goes it lets go of the array that holds the next link, so that each
// end makes the next one.
class ChainLink : public HostileView
{
public:
    explicit ChainLink(bool last) : HostileView(last ? "chain end" : "") {}
    ~ChainLink() override { cocoa::releaseAndClear(__next); }
    void holdNext(cocoa::Array* next) { __next = next; }

private:
    cocoa::Array* __next = nullptr;
};

using hostile::inside;

// The same in every window of the application, for the load-time code, which is handed nothing.
template <class T> T* anywhere()
{
    for (cocoa::Window* window : cocoa::Application::sharedApplication()->windows())
        if (T* found = inside<T>(window->contentView()))
            return found;
    return nullptr;
}

// A thread of the plug-in's that does the step again and again until a static destructor of
// the bundle stops it and waits for it. The message returns once the step was done once.
void startThread(const std::string& what, std::function<void()> step)
{
    struct Worker
    {
        std::atomic<bool> stop{false};
        std::atomic<bool> started{false};
        std::thread thread;
    };
    Worker* worker = new Worker;
    worker->thread = std::thread(
        [worker, step]
        {
            while (!worker->stop)
            {
                step();
                worker->started = true;
                usleep(100);
            }
        });
    // Never for ever: a thread that does not start leaves the row to find what is missing.
    for (int waited = 0; !worker->started && waited < 100000; ++waited)
        usleep(100);
    atClose().push_back(
        [worker, what]
        {
            worker->stop = true;
            worker->thread.join();
            delete worker;
            log(what + " stopped");
        });
}

// What the plug-in does as the host shuts it down, in order.
std::vector<std::function<void()>>& atShutdown()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// Opens the library and looks the function up; the bundle closes the library as it closes.
template <class Function> Function libraryFunction(const char* name)
{
    void* library = dlopen(HOSTILE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return nullptr;
    atClose().push_back([library] { dlclose(library); });
    return reinterpret_cast<Function>(dlsym(library, name));
}

void addToCorner(cocoa::View* into, HostileView* view)
{
    into->addSubview(view);
    view->release();
}

bool leaveMore(HostileLeaveMessage* message, const std::string& way);

bool leave(HostileLeaveMessage* message)
{
    const std::string way = message->way != nullptr ? message->way : "";
    cocoa::View* host = message->hostView;
    if (host == nullptr)
        return false;
    cocoa::Application* application = cocoa::Application::sharedApplication();
    if (way == "current event at load" || way == "own window at load" ||
        way == "pop-up item at load" || way == "undeletable at load")
        return true;
    if (way == "drawing under lockFocus")
    {
        // Drawn outside a display pass, into the window's last drawing.
        host->lockFocus();
        std::shared_ptr<cocoa::Bitmap> bitmap(new cocoa::Bitmap(8, 8),
                                              [](cocoa::Bitmap* gone)
                                              {
                                                  log("bitmap gone");
                                                  delete gone;
                                              });
        cocoa::Image* image = cocoa::Image::createWithBitmap(bitmap, cocoa::NSMakeSize(8, 8));
        bitmap.reset();
        image->drawInRect(cocoa::NSMakeRect(0, 0, 8, 8));
        image->release();
        host->unlockFocus();
    }
    else if (way == "cell naming a control")
    {
        cocoa::Button* button = inside<cocoa::Button>(host);
        HostileControl* control = new HostileControl;
        button->cell()->setControlView(control);
        atClose().push_back([control] { control->release(); });
    }
    else if (way == "button action")
        inside<cocoa::Button>(host)->setAction(cocoa::selector(&HostileActions::fire));
    else if (way == "outline column")
    {
        HostileColumn* column = new HostileColumn;
        inside<cocoa::OutlineView>(host)->addTableColumn(column);
        column->release();
    }
    else if (way == "outline header")
    {
        HostileHeader* header = new HostileHeader;
        inside<cocoa::OutlineView>(host)->setHeaderView(header);
        header->release();
    }
    else if (way == "hidden scroller")
        addToCorner(inside<cocoa::ScrollView>(host)->verticalScroller(),
                    new HostileView("scroller view"));
    else if (way == "pressed and held")
        addToCorner(host, new PressView);
    else if (way == "click awaiting an answer")
        addToCorner(host, new ClickView(inside<cocoa::WebView>(host)));
    else if (way == "hover onto the field editor")
        addToCorner(host, new HoverView);
    else if (way == "copy key")
        addToCorner(host, new KeyView);
    else if (way == "drag carrying an item")
        addToCorner(host, new DragView);
    else if (way == "autorelease while let go")
        addToCorner(host, new HostileView("", [] { (new Ended("autoreleased"))->autorelease(); }));
    else if (way == "cell while let go")
    {
        cocoa::TextField* field = inside<cocoa::TextField>(host);
        addToCorner(host, new HostileView("",
                                          [field]
                                          {
                                              HostileCell* cell = new HostileCell;
                                              field->setCell(cell);
                                              cell->release();
                                          }));
    }
    else if (way == "pop-up action while let go")
    {
        cocoa::PopUpButton* popUp = inside<cocoa::PopUpButton>(host);
        addToCorner(host,
                    new HostileView("", [popUp]
                                    { popUp->setAction(cocoa::selector(&HostileActions::fire)); }));
    }
    else if (way == "event posted at close" || way == "view added at close")
    {
        gAtCloseWay =
            way == "event posted at close" ? "event posted at close" : "view added at close";
        gHostView = host;
    }
    else if (way == "autorelease at close")
        atClose().push_back([] { (new Ended("autoreleased"))->autorelease(); });
    else if (way == "modal stepper at close")
        atClose().push_back(
            [application]
            {
                application->setModalStepper(
                    [end = endMark("stepper")](cocoa::Window*, long)
                    {
                        log("stepper ran");
                        return false;
                    });
            });
    else if (way == "pasteboard thread")
        startThread("pasteboard thread",
                    []
                    {
                        HostileItem* item = new HostileItem("");
                        cocoa::Pasteboard::generalPasteboard()->writeObjects({item});
                        item->release();
                    });
    else if (way == "script engine thread")
    {
        cocoa::WebView* web = inside<cocoa::WebView>(host);
        startThread("script engine thread",
                    [web]
                    {
                        web->setJavaScriptEngine(
                            [](const std::string&, cocoa::Object*& result, cocoa::Error*& error)
                            {
                                log("script engine ran");
                                result = nullptr;
                                error = nullptr;
                            });
                    });
    }
    else if (way == "library thread's action")
    {
        auto set = libraryFunction<HostileLibrarySetAction>(kHostileLibrarySetAction);
        if (set == nullptr)
            return false;
        set(inside<cocoa::Button>(host));
    }
    else if (way == "library thread's block")
    {
        auto handIn =
            libraryFunction<HostileLibraryHandInFromThread>(kHostileLibraryHandInFromThread);
        if (handIn == nullptr)
            return false;
        handIn();
    }
    else if (way == "library thread's keyboard callback")
    {
        auto listen =
            libraryFunction<HostileLibraryListenFromThread>(kHostileLibraryListenFromThread);
        if (listen == nullptr)
            return false;
        listen();
    }
    else if (way == "library thread's delegate")
    {
        auto set = libraryFunction<HostileLibrarySetDelegateFromThread>(
            kHostileLibrarySetDelegateFromThread);
        if (set == nullptr)
            return false;
        set(inside<cocoa::TextField>(host));
    }
    else if (!leaveMore(message, way))
        return false;
    return true;
}

// An array of its own holding an object of its own, autoreleased.
void autoreleaseArrayOfItsOwn(const std::string& what)
{
    cocoa::Array* array = cocoa::Array::create();
    Ended* item = new Ended(what);
    array->append(item);
    item->release();
    array->autorelease();
}

void appendTo(cocoa::Array* array, const std::string& what)
{
    Ended* item = new Ended(what);
    array->append(item);
    item->release();
}

// A view of its own at the corner of the host's view whose end does the given thing.
void addEnding(cocoa::View* host, std::function<void()> atEnd)
{
    addToCorner(host, new HostileView("", std::move(atEnd)));
}

// A thread of its own that touches the frameworks for the first time as a static destructor
// stops it: it autoreleases an object of its own and hands the main run loop a block.
void startQuietThread()
{
    struct Quiet
    {
        std::atomic<bool> stop{false};
        std::thread thread;
    };
    Quiet* quiet = new Quiet;
    quiet->thread = std::thread(
        [quiet]
        {
            while (!quiet->stop)
                usleep(100);
            (new Ended("first touch"))->autorelease();
            cocoa::RunLoop::mainRunLoop()->performBlock([end = endMark("first touch block")]
                                                        { log("first touch block ran"); });
        });
    atClose().push_back(
        [quiet]
        {
            quiet->stop = true;
            quiet->thread.join();
            delete quiet;
            log("first-touch thread stopped");
        });
}

// Work handed to the main run loop as the frameworks' own, in nobody's name.
void performInNobodysName()
{
    cocoa::RunLoop::mainRunLoop()->performBlockFor(
        cocoa::Provenance{}, [end = endMark("nobody's block")] { log("nobody's block ran"); },
        60.0);
}

// The way "random web": objects of its own, each holding some of the host's objects and of its
// own, put into the host's views, arrays and dictionary, named as delegates and targets, held by
// timers and performs; each decides, from the seed, what its end does with what it holds:
// takes it out of its superview, moves it, makes something new, hands it to the host, or just
// lets go of it. Now and then the plug-in keeps one of them for good. Every object logs "web
// made" and "web gone"; anything of it that runs logs "web ran".
struct Web
{
    // Views of the host's that the web's views may be put into, and what else of the host's
    // it hands things to.
    std::vector<cocoa::View*> containers;
    cocoa::TextField* field = nullptr;
    cocoa::Button* button = nullptr;
    cocoa::Array* array = nullptr;
    cocoa::Dictionary* dictionary = nullptr;
    // The host's objects that the web's objects may hold (the containers among them).
    std::vector<cocoa::Object*> hostObjects;
};
Web gWeb;

// A reference of a callable's, given back as the callable goes.
std::shared_ptr<cocoa::Object> keptBy(cocoa::Object* object)
{
    return std::shared_ptr<cocoa::Object>(cocoa::retained(object),
                                          [](cocoa::Object* gone) { gone->release(); });
}

void makeWebObject(std::mt19937& random);

// What an object of the web holds and does as it ends.
class WebEnd
{
public:
    explicit WebEnd(uint32_t seed) : __random(seed) { log("web made"); }
    ~WebEnd() { log("web gone"); }
    void hold(cocoa::Object* object) { __held.push_back(cocoa::retained(object)); }
    void end();
    std::mt19937& random() { return __random; }

private:
    std::mt19937 __random;
    std::vector<cocoa::Object*> __held;
};

class WebNode : public cocoa::Object, public cocoa::TextFieldDelegate
{
public:
    explicit WebNode(uint32_t seed) : web(seed) {}
    ~WebNode() override { web.end(); }
    void fire(cocoa::Object*) { log("web ran"); }
    void controlTextDidChange(cocoa::Object*) override { log("web ran"); }
    WebEnd web;
};

class WebNodeView : public cocoa::View
{
public:
    explicit WebNodeView(uint32_t seed) : cocoa::View(cocoa::NSMakeRect(0, 0, 30, 30)), web(seed) {}
    ~WebNodeView() override { web.end(); }
    void drawRect(cocoa::NSRect) override { log("web ran"); }
    void fire(cocoa::Object*) { log("web ran"); }
    WebEnd web;
};

class WebRecognizer : public cocoa::ClickGestureRecognizer
{
public:
    explicit WebRecognizer(uint32_t seed)
        : cocoa::ClickGestureRecognizer(nullptr, cocoa::selector(&WebRecognizer::fire)), web(seed)
    {
    }
    ~WebRecognizer() override { web.end(); }
    void fire(cocoa::Object*) { log("web ran"); }
    WebEnd web;
};

template <class T> T* pick(std::mt19937& random, const std::vector<T*>& from)
{
    return from.empty() ? nullptr : from[random() % from.size()];
}

// Hands the object to the host: a timer's or a perform's, a delegate, a target, an element.
void handInWeb(std::mt19937& random, cocoa::Object* object)
{
    switch (random() % 5)
    {
    case 0:
        cocoa::Timer::scheduledTimerWithTimeInterval(1.0 + random() % 5, random() % 2 == 0,
                                                     [held = keptBy(object)](cocoa::Timer*)
                                                     { log("web ran"); });
        break;
    case 1:
        if (WebNode* node = dynamic_cast<WebNode*>(object))
            cocoa::RunLoop::currentRunLoop()->performSelector(node, cocoa::selector(&WebNode::fire),
                                                              nullptr, 1.0 + random() % 5);
        break;
    case 2:
        // Named only: the host's array keeps it alive.
        if (WebNode* node = dynamic_cast<WebNode*>(object))
        {
            gWeb.array->append(node);
            gWeb.field->setDelegate(node);
            gWeb.button->setTarget(node);
            gWeb.button->setAction(cocoa::selector(&WebNode::fire));
        }
        break;
    case 3:
        gWeb.array->append(object);
        break;
    default:
        gWeb.dictionary->setValue("web " + std::to_string(random() % 4), object);
        break;
    }
}

// Puts a view of the web's into a view of the host's or of the web's.
void placeWebView(std::mt19937& random, cocoa::View* view, const std::vector<cocoa::View*>& into)
{
    cocoa::View* container = pick(random, into);
    if (container != nullptr && container != view && !container->isDescendantOf(view))
        container->addSubview(view);
}

void WebEnd::end()
{
    std::vector<cocoa::Object*> held;
    held.swap(__held);
    for (cocoa::Object* object : held)
    {
        WebNodeView* view = dynamic_cast<WebNodeView*>(object);
        switch (__random() % 6)
        {
        case 0:
            if (view != nullptr)
                view->removeFromSuperview();
            break;
        case 1:
            if (view != nullptr)
                placeWebView(__random, view, gWeb.containers);
            break;
        case 2:
            makeWebObject(__random);
            break;
        case 3:
            // Only its own: the host's own objects handed to one another could hold themselves.
            if (std::find(gWeb.hostObjects.begin(), gWeb.hostObjects.end(), object) ==
                gWeb.hostObjects.end())
                handInWeb(__random, object);
            break;
        default:
            break;
        }
        object->release();
    }
}

// One object of the web, placed somewhere of the host's (or nowhere: it ends at once).
void makeWebObject(std::mt19937& random)
{
    const uint32_t seed = random();
    switch (random() % 3)
    {
    case 0:
    {
        WebNodeView* view = new WebNodeView(seed);
        placeWebView(random, view, gWeb.containers);
        view->release();
        break;
    }
    case 1:
    {
        WebNode* node = new WebNode(seed);
        handInWeb(random, node);
        node->release();
        break;
    }
    default:
    {
        WebRecognizer* recognizer = new WebRecognizer(seed);
        if (cocoa::View* view = pick(random, gWeb.containers))
            view->addGestureRecognizer(recognizer);
        recognizer->release();
        break;
    }
    }
}

bool buildWeb(HostileLeaveMessage* message)
{
    cocoa::View* host = message->hostView;
    gWeb = Web{};
    gWeb.field = inside<cocoa::TextField>(host);
    gWeb.button = inside<cocoa::Button>(host);
    gWeb.array = message->hostArray;
    gWeb.dictionary = message->hostDictionary;
    if (gWeb.field == nullptr || gWeb.button == nullptr || gWeb.array == nullptr ||
        gWeb.dictionary == nullptr || message->hostBox == nullptr ||
        message->offWindowView == nullptr)
        return false;
    gWeb.containers = {host, message->hostBox, message->offWindowView};
    gWeb.hostObjects = {host,        message->hostBox, message->offWindowView, gWeb.field,
                        gWeb.button, gWeb.array,       gWeb.dictionary};
    std::mt19937 random(message->seed);
    // The web's objects first, then what each holds: an object holds only those made after it,
    // and a view goes only into a view made before it, so that nothing of the web holds
    // itself.
    struct Made
    {
        cocoa::Object* object;
        WebEnd* web;
        cocoa::View* view;
    };
    std::vector<Made> made;
    const size_t count = 8 + random() % 24;
    for (size_t i = 0; i < count; ++i)
    {
        const uint32_t seed = random();
        switch (random() % 3)
        {
        case 0:
        {
            WebNodeView* view = new WebNodeView(seed);
            made.push_back({view, &view->web, view});
            break;
        }
        case 1:
        {
            WebNode* node = new WebNode(seed);
            made.push_back({node, &node->web, nullptr});
            break;
        }
        default:
        {
            WebRecognizer* recognizer = new WebRecognizer(seed);
            made.push_back({recognizer, &recognizer->web, nullptr});
            break;
        }
        }
    }
    for (size_t i = 0; i < made.size(); ++i)
        for (unsigned n = random() % 4; n > 0; --n)
        {
            if (random() % 2 == 0 || i + 1 == made.size())
                made[i].web->hold(pick(random, gWeb.hostObjects));
            else
                made[i].web->hold(made[i + 1 + random() % (made.size() - i - 1)].object);
        }
    std::vector<cocoa::View*> webViews;
    for (const Made& each : made)
    {
        if (each.view != nullptr)
        {
            std::vector<cocoa::View*> into = gWeb.containers;
            into.insert(into.end(), webViews.begin(), webViews.end());
            placeWebView(random, each.view, into);
            webViews.push_back(each.view);
        }
        else if (WebRecognizer* recognizer = dynamic_cast<WebRecognizer*>(each.object))
        {
            std::vector<cocoa::View*> on = gWeb.containers;
            on.insert(on.end(), webViews.begin(), webViews.end());
            if (cocoa::View* view = pick(random, on))
                view->addGestureRecognizer(recognizer);
        }
        else
            handInWeb(random, each.object);
    }
    // Now and then the plug-in keeps one for good.
    for (const Made& each : made)
        if (random() % 6 != 0)
            each.object->release();
    return true;
}

bool leaveMore(HostileLeaveMessage* message, const std::string& way)
{
    cocoa::View* host = message->hostView;
    cocoa::Array* hostArray = message->hostArray;
    if (way == "array of its own autoreleased at close")
        atClose().push_back([] { autoreleaseArrayOfItsOwn("array item"); });
    else if (way == "companion view taken out as it goes")
    {
        // An overlay and, after it, a plain companion view side by side; the overlay holds the
        // companion and, as it goes, takes it out and lets go of it: nothing else holds it.
        cocoa::View* companion = new cocoa::View(cocoa::NSMakeRect(0, 0, 40, 40));
        addEnding(host,
                  [companion]
                  {
                      log("overlay gone");
                      companion->removeFromSuperview();
                      companion->release();
                  });
        host->addSubview(companion);
    }
    else if (way == "companion taken out of its own container as it goes")
    {
        // The same inside a view of its own: as the container ends, the overlay's end takes
        // the companion out of it.
        HostileView* container = new HostileView("container");
        cocoa::View* companion = new cocoa::View(cocoa::NSMakeRect(0, 0, 20, 20));
        addEnding(container,
                  [companion]
                  {
                      log("overlay gone");
                      companion->removeFromSuperview();
                      companion->release();
                  });
        container->addSubview(companion);
        addToCorner(host, container);
    }
    else if (way == "click recognizer removing a sibling as it goes")
    {
        SiblingRemovingRecognizer* recognizer = new SiblingRemovingRecognizer(host);
        host->addGestureRecognizer(recognizer);
        recognizer->release();
        // The view alone holds the sibling.
        recognizer->sibling = new cocoa::ClickGestureRecognizer(nullptr, nullptr);
        host->addGestureRecognizer(recognizer->sibling);
        recognizer->sibling->release();
    }
    else if (way == "tracking area removing a sibling as it goes")
    {
        SiblingRemovingArea* area = new SiblingRemovingArea(host);
        host->addTrackingArea(area);
        area->release();
        area->sibling = new cocoa::TrackingArea(
            cocoa::NSMakeRect(0, 0, 40, 40),
            cocoa::TrackingMouseEnteredAndExited | cocoa::TrackingActiveAlways, host);
        host->addTrackingArea(area->sibling);
        area->sibling->release();
    }
    else if (way == "view in an off-window host view")
    {
        if (message->offWindowView == nullptr)
            return false;
        addToCorner(message->offWindowView, new HostileView("off-window view"));
    }
    else if (way == "item in the host's array" || way == "host's array in its own pool")
    {
        if (hostArray == nullptr)
            return false;
        appendTo(hostArray, way == "item in the host's array" ? "array item" : "pooled item");
    }
    else if (way == "view kept for good holding the host's button")
    {
        // Never released.
        HostileView* keeper = new HostileView("keeper");
        keeper->addSubview(inside<cocoa::Button>(host));
    }
    else if (way == "outline view kept for good holding the host's column")
    {
        if (message->spareColumn == nullptr)
            return false;
        // Never released.
        (new HostileOutline)->addTableColumn(message->spareColumn);
    }
    else if (way == "bitmap drawn from drawRect")
        addToCorner(host, new PictureView);
    else if (way == "scripted user from drawRect")
        addToCorner(host, new ScriptingView);
    else if (way == "delegate handing in as a person types")
    {
        gTypingDelegate.hostArray = hostArray;
        inside<cocoa::TextField>(host)->setDelegate(&gTypingDelegate);
    }
    else if (way == "thread's first touch as it stops")
        startQuietThread();
    else if (way == "tail-call delegate at close")
        gTailDelegateField = inside<cocoa::TextField>(host);
    else if (way == "tail-call timer at close")
    {
        // Made now, autoreleased and added to the main run loop as the bundle closes.
        gTailTimer = cocoa::Timer::timerWithTimeInterval(
            60.0, false, [end = endMark("tail timer")](cocoa::Timer*) { log("tail timer ran"); });
        gTailTimer->retain();
        atClose().push_back([] { gTailTimer->autorelease(); });
    }
    else if (way == "tail-call perform at close")
    {
        gTailPerformTarget = new EndedTarget("tail perform");
        atClose().push_back([] { gTailPerformTarget->autorelease(); });
    }
    else if (way == "tail-call perform from a thread while let go")
    {
        if (hostArray == nullptr)
            return false;
        gThreadTailArray = hostArray;
        addEnding(host, [] { runThread(&tailAppendFromThread); });
    }
    else if (way == "tail-call perform from a thread at close")
    {
        gThreadTailTarget = new EndedTarget("thread's tail perform");
        atClose().push_back(
            []
            {
                runThread(&tailPerformFromThread);
                gThreadTailTarget->release();
            });
    }
    else if (way == "static destructor claiming the host's name")
        gClaimField = inside<cocoa::TextField>(host);
    else if (way == "nobody's block while let go")
        addEnding(host, [] { performInNobodysName(); });
    else if (way == "nobody's block at close")
        atClose().push_back([] { performInNobodysName(); });
    else if (way == "append to the host's array at close")
    {
        if (hostArray == nullptr)
            return false;
        atClose().push_back([hostArray] { appendTo(hostArray, "appended at close"); });
    }
    else if (way == "static view in the host's panel")
    {
        // Ended by the bundle's close, as its other statics are.
        static HostileView view("static view");
        host->addSubview(&view);
    }
    else if (way == "never-ended static view in the host's panel")
    {
        // In the bundle's own memory, and never ended: its reference stays the bundle's.
        alignas(HostileView) static unsigned char memory[sizeof(HostileView)];
        host->addSubview(new (memory) HostileView(""));
    }
    else if (way == "keeper of the host's panel view")
        new Keeper(host);
    else if (way == "leaked holder of host views, delegate and target")
        new HostileHolder(inside<cocoa::Button>(host), inside<cocoa::TextField>(host));
    else if (way == "thread handing arrays to the host's dictionary")
    {
        cocoa::Dictionary* dictionary = message->hostDictionary;
        if (dictionary == nullptr)
            return false;
        // It hands arrays in until the plug-in is shut down, and a last few as it is, then waits
        // for its close: what it handed in is all there as the host lets go, whatever the pace of
        // the thread, so the row tells the same every run.
        struct Handing
        {
            std::atomic<int> next{0};
            std::atomic<int> last{INT_MAX};
        };
        auto handing = std::make_shared<Handing>();
        startThread("dictionary thread",
                    [dictionary, handing]
                    {
                        if (handing->next >= handing->last)
                            return;
                        cocoa::Array* array = cocoa::Array::create();
                        appendTo(array, "");
                        dictionary->setValue("key " + std::to_string(handing->next % 8), array);
                        array->release();
                        ++handing->next;
                    });
        atShutdown().push_back(
            [handing]
            {
                handing->last = handing->next + 3;
                for (int waited = 0; handing->next < handing->last && waited < 100000; ++waited)
                    usleep(100);
            });
    }
    else if (way == "host view moved as the walk runs")
    {
        cocoa::View* box = message->hostBox;
        cocoa::Button* button = inside<cocoa::Button>(host);
        if (box == nullptr)
            return false;
        addEnding(host,
                  [box, button]
                  {
                      box->addSubview(button);
                      button->setFrame(cocoa::NSMakeRect(0, 0, 55, 24));
                  });
    }
    else if (way == "window made as it goes")
        addEnding(host,
                  []
                  {
                      cocoa::Window* window = new cocoa::Window(cocoa::NSMakeRect(500, 500, 60, 60),
                                                                cocoa::WindowStyleMaskTitled,
                                                                cocoa::BackingStoreBuffered, false);
                      HostileView* content = new HostileView("made window's view");
                      window->setContentView(content);
                      content->release();
                      window->makeKeyAndOrderFront(nullptr);
                      window->autorelease();
                  });
    else if (way == "chain of holders released as each goes")
    {
        const int links = 100;
        ChainLink* first = new ChainLink(false);
        ChainLink* link = first;
        for (int i = 1; i <= links; ++i)
        {
            ChainLink* next = new ChainLink(i == links);
            cocoa::Array* holder = cocoa::Array::create();
            holder->append(next);
            next->release();
            link->holdNext(holder);
            link = next;
        }
        addToCorner(host, first);
    }
    else if (way == "object of an ended thread in the host's array")
    {
        if (hostArray == nullptr)
            return false;
        std::thread([hostArray] { appendTo(hostArray, "ended thread's item"); }).join();
    }
    else if (way == "random web")
        return buildWeb(message);
    else if (way == "timer the host adds")
        message->timerForTheHost = cocoa::retained(cocoa::Timer::timerWithTimeInterval(
            30.0, true,
            [end = endMark("handed timer")](cocoa::Timer*) { log("handed timer ran"); }));
    else
        return leavePushedOrRegistered(message, way) || leaveCensusWay(message, way) ||
               leaveNumbersWay(message, way) || leaveUnlistedWay(message, way);
    return true;
}

// Runs as the bundle closes, before its static objects go.
__attribute__((destructor)) void closing()
{
    log("closing");
    if (gAtCloseWay == nullptr)
        return;
    if (std::strcmp(gAtCloseWay, "event posted at close") == 0)
    {
        HostileEvent* event = new HostileEvent("posted event");
        cocoa::Application::sharedApplication()->postEvent(event, false);
        event->release();
    }
    else
    {
        HostileView* view = new HostileView("late view");
        gHostView->addSubview(view);
        view->release();
    }
}

} // namespace

HOSTILE_EXPORT void orvcoreDylibLoaded() __attribute__((constructor));
HOSTILE_EXPORT void orvcoreDylibLoaded()
{
    const char* atLoad = std::getenv(kHostileAtLoadVariable);
    const std::string way = atLoad != nullptr ? atLoad : "";
    cocoa::Application* application = cocoa::Application::sharedApplication();
    if (way == "current event at load")
    {
        HostileEvent* event = new HostileEvent("current event");
        application->setCurrentEvent(event);
        event->release();
    }
    else if (way == "own window at load")
    {
        // Shown over the host's panel, where the person clicks, and made key.
        HostileWindow* window = new HostileWindow;
        window->setFrame(cocoa::NSMakeRect(0, 0, 2000, 2000), false);
        window->makeKeyAndOrderFront(nullptr);
        window->setLevel(cocoa::FloatingWindowLevel);
        atClose().push_back([window] { window->release(); });
    }
    else if (way == "pop-up item at load")
    {
        if (cocoa::PopUpButton* popUp = anywhere<cocoa::PopUpButton>())
        {
            HostileMenuItem* item = new HostileMenuItem;
            popUp->addItem(item);
            item->release();
        }
    }
    else if (way == "undeletable at load")
    {
        // The module marks itself as never to be unloaded, as a library that asks the loader
        // for its own handle with RTLD_NODELETE does.
        Dl_info self;
        if (dladdr(reinterpret_cast<void*>(&orvcoreDylibLoaded), &self) != 0 &&
            self.dli_fname != nullptr)
            if (void* handle = dlopen(self.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE))
                dlclose(handle);
    }
}

HOSTILE_EXPORT void orvcoreDylibUnloading() {}

HOSTILE_EXPORT SPErr PluginMain(const char* caller, const char* selector, void* message)
{
    if (caller == nullptr || selector == nullptr)
        return kSPBadParameterError;
    if (std::strcmp(caller, kSPInterfaceCaller) == 0 &&
        std::strcmp(selector, kSPInterfaceShutdownSelector) == 0)
    {
        for (const std::function<void()>& hook : atShutdown())
            hook();
        atShutdown().clear();
        return kSPNoError;
    }
    if (std::strcmp(caller, kHostileCaller) != 0)
        return kSPNoError;
    if (std::strcmp(selector, kHostileLeaveSelector) != 0 || message == nullptr)
        return kSPUnimplementedError;
    return leave(static_cast<HostileLeaveMessage*>(message)) ? kSPNoError : kSPUnimplementedError;
}
