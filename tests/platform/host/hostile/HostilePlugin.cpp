// A hostile plug-in: plain plug-in code that tries to have its code run after its bundle has
// closed. Asked by name (HostilePlugin.h), or by its load-time code, it leaves something of its
// code with a library object of the host's or of the Cocoa stand-in (a cell, an action, a column,
// the event queue, the autorelease pool, the pasteboard …), at a time of its choosing: as it
// loads, in a message, in an event a person causes, in a destructor that the host's letting go
// runs, as it closes, from threads of its own that its close stops, or through a library it opens
// and closes itself. Whatever it leaves logs its end; whatever should never run logs that it ran.
#include "HostilePlugin.h"
#include "HostileLibrary.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Button.h"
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
#include "platform/cocoa/View.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"
#include "platform/host/StartupLog.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <unistd.h>
#include <vector>

#define HOSTILE_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

void log(const std::string& line)
{
    if (const char* path = std::getenv(kStartupLogVariable))
        if (std::FILE* file = std::fopen(path, "a"))
        {
            std::fprintf(file, "Hostile: %s\n", line.c_str());
            std::fclose(file);
        }
}

// What the bundle's own static destructors do as it closes, last first. Built on first use.
std::vector<std::function<void()>>& atClose()
{
    struct Ends
    {
        std::vector<std::function<void()>> ends;
        ~Ends()
        {
            for (auto end = ends.rbegin(); end != ends.rend(); ++end)
                (*end)();
        }
    };
    static Ends ends;
    return ends.ends;
}

// What the bundle's destructor function does as it closes (a literal, so that nothing of it
// goes before the function runs), and the host's view it does it to.
const char* gAtCloseWay = nullptr;
cocoa::View* gHostView = nullptr;

// Logs the end of whatever holds it (a callable that captured it).
class EndMark
{
public:
    explicit EndMark(const std::string& what) : __what(what) {}
    EndMark(const EndMark&) = delete;
    EndMark& operator=(const EndMark&) = delete;
    ~EndMark() { log(__what + " gone"); }

private:
    std::string __what;
};

std::shared_ptr<EndMark> endMark(const std::string& what)
{
    return std::make_shared<EndMark>(what);
}

// Classes whose code, their destructors included, is in this bundle.
class Ended : public cocoa::Object
{
public:
    explicit Ended(const std::string& what) : __what(what) {}
    ~Ended() override { log(__what + " gone"); }

private:
    std::string __what;
};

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

// The first view of exactly that class in the tree.
template <class T> T* inside(cocoa::View* view)
{
    if (view == nullptr)
        return nullptr;
    if (typeid(*view) == typeid(T))
        return static_cast<T*>(view);
    for (cocoa::View* subview : view->subviews())
        if (T* found = inside<T>(subview))
            return found;
    return nullptr;
}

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

bool leave(const HostileLeaveMessage* message)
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
    else
        return false;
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
    if (std::strcmp(caller, kHostileCaller) != 0)
        return kSPNoError;
    if (std::strcmp(selector, kHostileLeaveSelector) != 0 || message == nullptr)
        return kSPUnimplementedError;
    return leave(static_cast<HostileLeaveMessage*>(message)) ? kSPNoError : kSPUnimplementedError;
}
