// The application object of the headless stand-in: its windows and their order, the key and
// main window, whether the application is active, the event being dispatched (the current
// event), the event queue with its posted events, local event monitors, modal sessions on the
// run loop, beeps and the log; and the fixed facts of the running system that code asks AppKit
// for, which tests can set.
//
// Rules: platform/cocoa/README.md (Windows, Events, Modal sessions).
#pragma once

#include "platform/cocoa/Event.h"
#include "platform/cocoa/Geometry.h"
#include "platform/cocoa/Object.h"
#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/Slot.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cocoa
{

class TrackingArea;
class View;
class Window;

// What runModalForWindow answers.
enum ModalResponse : long
{
    ModalResponseStop = -1000,
    ModalResponseAbort = -1001,
    ModalResponseContinue = -1002
};

class Application : public Object
{
public:
    static Application* sharedApplication();

    // The event being dispatched, or null between events. Not owned by the caller.
    Event* currentEvent() const;
    // The driver makes an event current while it dispatches it and clears it (null) after;
    // the application retains it meanwhile (a slot: Slot.h; refused while a refusal picks the
    // caller). Main thread only.
    [[gnu::noinline]] void setCurrentEvent(Event* event);

    // AppKit's version number (2113.0 by default: a macOS 12 release).
    static double appKitVersionNumber();
    static void setAppKitVersionNumber(double version);

    // Windows. Every live window, in the order made; the visible ones front to back (level
    // first, then the order in which they were ordered front).
    std::vector<Window*> windows() const { return __windows; }
    std::vector<Window*> orderedWindows() const { return __ordered; }
    Window* keyWindow() const { return __keyWindow; }
    Window* mainWindow() const { return __mainWindow; }
    Window* windowWithNumber(long number) const;
    // The front-most visible window whose frame holds the screen point, or null.
    Window* windowAtScreenPoint(NSPoint point) const;

    // Active: the user works in this application (true at start). Deactivation takes key status
    // from the key window and hides the windows that hide on deactivation; activation shows
    // them again and gives key status back.
    bool isActive() const { return __active; }
    void activate();
    void deactivate();

    // Dispatches the event: the local monitors first (in the order added, each may replace or
    // swallow it), then the event's window (mouse events) or the key window (key events).
    // While a modal session runs, only its window (and windows above it in level) take events.
    void sendEvent(Event* event);

    // A local monitor: the handler sees every event of the mask before it is dispatched and
    // answers the event to dispatch (null swallows it). Answers the monitor (retained by the
    // application until removed; not owned by the caller; its handler in a slot), or null when
    // refused (HandInRefusal).
    [[gnu::noinline]] Object*
    addLocalMonitorForEventsMatchingMask(uint64_t mask, std::function<Event*(Event*)> handler);
    void removeMonitor(Object* monitor);
    size_t monitorCount() const { return __monitors.size(); }
    // Removes every local monitor whose handler (or who added it) the predicate picks, as
    // removeMonitor does; answers how many went.
    size_t removeMonitorsWhere(
        const std::function<bool(const std::function<Event*(Event*)>& handler,
                                 const Provenance& handedIn)>& picked);

    // The event queue. postEvent adds an event (at the front or the back; each in a slot,
    // refused while a refusal picks the caller) and records it; queued events are dispatched on
    // the next pass of the main run loop (any mode).
    // nextEventMatchingMask takes the first queued event of the mask (dequeue) or only looks
    // at it; within the time limit it runs the main loop in the mode, waiting for one. The
    // answer is autoreleased; null when none came.
    [[gnu::noinline]] void postEvent(Event* event, bool atStart);
    Event* nextEventMatchingMask(uint64_t mask, double untilSeconds, const std::string& mode,
                                 bool dequeue);
    // Copies of every event posted so far (tests).
    const std::vector<Event*>& postedEvents() const { return __posted; }
    void clearPostedEvents();
    size_t queuedEventCount() const;
    // Takes a queued event out without dispatching it (the driver, for a mouse-up no control
    // tracked); false when it is no longer queued.
    bool __unqueue(Event* event);

    // Modal sessions. runModalForWindow shows the window as key and runs the main loop in the
    // modal-panel mode until stopModal, stopModalWithCode or abortModal ends the innermost
    // session; it answers ModalResponseStop, the code, or ModalResponseAbort. A session whose
    // window is closed or released ends too (abort).
    long runModalForWindow(Window* window);
    void stopModal();
    void stopModalWithCode(long code);
    void abortModal();
    // The window of the innermost session, or null.
    Window* modalWindow() const;
    size_t modalDepth() const { return __sessions.size(); }
    // Sessions that ended because nothing was left to do in virtual time: no scripted step,
    // nothing scheduled within the next ten seconds (a test that forgot to dismiss a dialog).
    long stalledModalSessions() const { return __stalled; }
    // The scripted user (UserDriver): asked on every turn of a modal session's loop to take one
    // step in the session's window; answers whether it did. Each session has its own serial
    // number, so that a window shown modally twice is two sessions. Kept in a slot.
    [[gnu::noinline]] void setModalStepper(std::function<bool(Window*, long)> stepper);

    // NSBeep.
    void beep() { ++__beeps; }
    long beepCount() const { return __beeps; }
    // NSLog: every line, in order (also written to standard error).
    void log(const std::string& line);
    const std::vector<std::string>& logLines() const { return __logLines; }

    // The mouse moved to the screen point: tracking areas of the window under it hear entered,
    // moved and exited (see the README); the driver calls this.
    void __mouseMovedTo(NSPoint screenPoint);

    // Bookkeeping of windows and views (called by them).
    void __windowMade(Window* window);
    void __windowDying(Window* window);
    void __orderFront(Window* window);
    void __orderOut(Window* window);
    void __restack();
    void __setKeyWindow(Window* window);
    void __forgetView(View* view);
    void __forgetTrackingArea(TrackingArea* area);
    // The window is no longer the application's: out of its lists, hidden, never shown or made
    // key again and never called by it (a window of code that is going).
    void __unlistWindow(Window* window);
    // Lets go of the windows, monitors, posted copies and the mouse's areas that go (Census.h);
    // the current event, the queue and the stepper are slots.
    size_t __letGoOf(const Going& going) override;

private:
    struct Monitor;
    struct Session
    {
        Window* window;
        bool ended;
        long response;
        long serial;
    };
    struct Inside
    {
        TrackingArea* area;
        View* view;

        // Every member above, by type (Layout.h).
        void __layout(Layout& layout) const;
    };

    Application();
    ~Application() override;

    void __dispatchQueued();
    // The frameworks' own current event, handed in by nobody.
    void __makeCurrent(Event* event);
    void __endSession(long response);
    bool __takesEvents(Window* window) const;

    RetainedSlot<Event> __currentEvent;
    std::vector<Window*> __windows;
    std::vector<Window*> __ordered;
    long __orderStamp;
    Window* __keyWindow;
    Window* __mainWindow;
    Window* __keyBeforeDeactivation;
    bool __active;
    std::vector<Monitor*> __monitors;
    // A vector, not a deque: a deque's map keeps the addresses of the blocks it gave back, and a
    // scan of memory (a host's check after a close) would follow them into whatever reuses them.
    std::vector<std::unique_ptr<RetainedSlot<Event>>> __queue;
    std::vector<Event*> __posted;
    std::vector<Session*> __sessions;
    long __stalled;
    CallableSlot<bool(Window*, long)> __stepper;
    long __sessionSerial;
    long __beeps;
    std::vector<std::string> __logLines;
    std::vector<Inside> __inside;

public:
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

// AppKit's free functions.
void NSBeep();
void NSLog(const std::string& line);

} // namespace cocoa
