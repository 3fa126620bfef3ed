/*
 * Models the process-wide application object of a Cocoa-like layer. It keeps the windows, their
 * front-to-back order and the key and main windows, dispatches events through local monitors to
 * the right window, queues posted events for later dispatch, runs nested modal sessions, and
 * tracks which tracking areas the mouse is inside. Windows report to it through __windowMade,
 * __orderFront, __orderOut and __windowDying, which keep __windows, __ordered and the key state
 * consistent. A modal session lives on its run's stack and is linked from __sessions only while
 * that run lasts. In virtual time a modal run advances the clock instead of waiting.
 */
#include "platform/cocoa/Application.h"

#include "platform/cocoa/Census.h"

#include "platform/cocoa/Event.h"
#include "platform/cocoa/HelpManager.h"
#include "platform/cocoa/Layout.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace cocoa
{

namespace
{

// Read and written atomically, so appKitVersionNumber and its setter may be called from any
// thread.
std::atomic<double> appKitVersion{2113.0};

// How long a person takes between two scripted steps, and how far a modal session in virtual
// time looks ahead for scheduled work before it counts as stalled.
const double thinkTime = 0.05;
const double stallHorizon = 10.0;

// Collects the view and all its descendants into out, each parent before its children.
void treeOf(View* view, std::vector<View*>& out)
{
    out.push_back(view);
    for (View* sub : view->subviews())
        treeOf(sub, out);
}

} // namespace

// One local event monitor. The mask selects the event types it sees. sendEvent checks the removed
// flag, so a monitor removed during a dispatch is skipped for the rest of that event.
struct Application::Monitor : public Object
{
    uint64_t mask = 0;
    CallableSlot<Event*(Event*)> handler{this, "a local event monitor"};
    bool removed = false;
    Provenance handedIn;

    void __holdings(Holdings& holdings) const override
    {
        Object::__holdings(holdings);
        holdings.slot(handler, "Application::Monitor::handler");
    }
    void __layout(Layout& layout) const override
    {
        Object::__layout(layout);
        ORV_LAYOUT(layout, Monitor, mask, handler, removed, handedIn);
    }
};

// Declares each reference for the census. Windows and the key, main and pre-deactivation windows
// are only named. Monitors and posted copies are retained. Queued events, the current event and
// the stepper sit in slots.
void Application::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    holdings.slot(__currentEvent, "Application::__currentEvent");
    holdings.namesEach(__windows, "Application::__windows");
    holdings.namesEach(__ordered, "Application::__ordered");
    holdings.names(__keyWindow, "Application::__keyWindow");
    holdings.names(__mainWindow, "Application::__mainWindow");
    holdings.names(__keyBeforeDeactivation, "Application::__keyBeforeDeactivation");
    holdings.retainsEach(__monitors, "Application::__monitors");
    for (const std::unique_ptr<RetainedSlot<Event>>& queued : __queue)
        holdings.slot(*queued, "Application::__queue");
    holdings.retainsEach(__posted, "Application::__posted");
    // A session's window is named through the session, which lives on the stack of
    // runModalForWindow.
    for (const Session* session : __sessions)
        holdings.names(session->window, "Application::__sessions");
    holdings.slot(__stepper, "Application::__stepper");
    for (const Inside& inside : __inside)
    {
        holdings.names(inside.area, "Application::__inside");
        holdings.names(inside.view, "Application::__inside");
    }
}

void Application::__layout(Layout& layout) const
{
    Object::__layout(layout);
    // A session lies in the frame of the run that holds it: its window is no word of the
    // application's, and a walk does not follow the link.
    ORV_LAYOUT(layout, Application, __currentEvent, __windows, __ordered, __orderStamp, __keyWindow,
               __mainWindow, __keyBeforeDeactivation, __active, __monitors, __queue, __posted,
               __sessions, __stalled, __stepper, __sessionSerial, __beeps, __logLines, __inside);
}

void Application::Inside::__layout(Layout& layout) const
{
    ORV_LAYOUT(layout, Inside, area, view);
}

// Drops everything that refers to what is going and counts each release: windows, monitors whose
// object or handler goes, posted copies, and inside entries whose area or view goes. The result
// adds these to the base count.
size_t Application::__letGoOf(const Going& going)
{
    size_t let = Object::__letGoOf(going);
    // Loops run over copies, because unlisting and removal erase from the lists being walked.
    for (Window* window : std::vector<Window*>(__windows))
        if (going.goes(window))
        {
            // Never called again by the application; a closed window is not even told.
            if (going.mayCall())
                __unlistWindow(window);
            else
                __windowDying(window);
            ++let;
        }
    for (Monitor* monitor : std::vector<Monitor*>(__monitors))
    {
        // The handler is described as a kept holding with its callable type, function and
        // provenance, so the going can match it even when the monitor object stays.
        Holding handler;
        handler.kind = Holding::Keeps;
        const SlotContent content = monitor->handler.content();
        handler.callableType = content.callableType;
        handler.function = content.function;
        handler.handedIn = monitor->handedIn;
        if (going.goes(monitor) || going.holding(handler))
        {
            removeMonitor(monitor);
            ++let;
        }
    }
    for (auto it = __posted.begin(); it != __posted.end();)
        if (going.goes(*it))
        {
            Event* posted = *it;
            it = __posted.erase(it);
            posted->release();
            ++let;
        }
        else
            ++it;
    const size_t inside = __inside.size();
    __inside.erase(std::remove_if(__inside.begin(), __inside.end(),
                                  [&going](const Inside& each)
                                  { return going.goes(each.area) || going.goes(each.view); }),
                   __inside.end());
    // Each removed inside entry counts once: with 3 entries before and 1 after, 2 are added.
    return let + (inside - __inside.size());
}

Application::Application()
    : __currentEvent(this, "the application's current event"), __orderStamp(0),
      __keyWindow(nullptr), __mainWindow(nullptr), __keyBeforeDeactivation(nullptr), __active(true),
      __stalled(0), __stepper(this, "the application's modal stepper"), __sessionSerial(0),
      __beeps(0)
{
}

Application::~Application() = default;

Application* Application::sharedApplication()
{
    // One per process, never freed, as the real shared application; the frameworks' own,
    // whoever asks first.
    static Application* application = []
    {
        // Made under a null owner, so it belongs to the frameworks, and registered with the census
        // as shared.
        OwnerScope frameworks(nullptr);
        Application* made = new Application;
        Census::__shared(made);
        return made;
    }();
    return application;
}

Event* Application::currentEvent() const
{
    return __currentEvent.get();
}

// Setting the same event again does nothing. A change records the caller's return address as
// provenance, while __makeCurrent below records none.
void Application::setCurrentEvent(Event* event)
{
    if (event != __currentEvent.get())
        __currentEvent.set(event, Provenance::here(__builtin_return_address(0)));
}

void Application::__makeCurrent(Event* event)
{
    if (event != __currentEvent.get())
        __currentEvent.set(event, Provenance());
}

// runModalForWindow calls the stepper on each turn with the session's window and serial; the
// result says whether it did a step.
void Application::setModalStepper(std::function<bool(Window*, long)> stepper)
{
    __stepper.set(std::move(stepper), Provenance::here(__builtin_return_address(0)));
}

double Application::appKitVersionNumber()
{
    return appKitVersion.load();
}

void Application::setAppKitVersionNumber(double version)
{
    appKitVersion.store(version);
}

Window* Application::windowWithNumber(long number) const
{
    for (Window* window : __windows)
        if (window->windowNumber() == number)
            return window;
    return nullptr;
}

// Walks __ordered front to back, so the front-most window containing the point wins; windows that
// are ordered out are never found.
Window* Application::windowAtScreenPoint(NSPoint point) const
{
    for (Window* window : __ordered)
        if (NSPointInRect(point, window->frame()))
            return window;
    return nullptr;
}

// ---- windows -----------------------------------------------------------------------------

void Application::__windowMade(Window* window)
{
    __windows.push_back(window);
}

// Removes every trace of the window: from both lists, from the key, main and pre-deactivation
// pointers, and from any session. A session that has not already ended now ends with
// ModalResponseAbort.
void Application::__windowDying(Window* window)
{
    __windows.erase(std::remove(__windows.begin(), __windows.end(), window), __windows.end());
    __ordered.erase(std::remove(__ordered.begin(), __ordered.end(), window), __ordered.end());
    if (__keyWindow == window)
        __keyWindow = nullptr;
    if (__mainWindow == window)
        __mainWindow = nullptr;
    if (__keyBeforeDeactivation == window)
        __keyBeforeDeactivation = nullptr;
    for (Session* session : __sessions)
        if (session->window == window)
        {
            session->window = nullptr;
            if (!session->ended)
            {
                session->ended = true;
                session->response = ModalResponseAbort;
            }
        }
}

void Application::__restack()
{
    // Higher levels come first and, within a level, the most recently stamped window.
    std::stable_sort(__ordered.begin(), __ordered.end(), [](Window* a, Window* b) {
        if (a->level() != b->level())
            return a->level() > b->level();
        return a->__stamp > b->__stamp;
    });
}

void Application::__orderFront(Window* window)
{
    // Ordering a window that is already listed only restamps it, so it moves to the front of its
    // level without a duplicate entry.
    window->__stamp = ++__orderStamp;
    if (std::find(__ordered.begin(), __ordered.end(), window) == __ordered.end())
        __ordered.push_back(window);
    __restack();
}

void Application::__orderOut(Window* window)
{
    __ordered.erase(std::remove(__ordered.begin(), __ordered.end(), window), __ordered.end());
    if (__mainWindow == window)
        __mainWindow = nullptr;
    if (__keyWindow != window)
        return;
    // Key status goes to the front-most window that can take it.
    Window* next = nullptr;
    for (Window* candidate : __ordered)
        if (candidate->canBecomeKeyWindow())
        {
            next = candidate;
            break;
        }
    __setKeyWindow(__active ? next : nullptr);
}

void Application::__setKeyWindow(Window* window)
{
    // The main window moves only to a new key window that can be main. The old key window is told
    // first, and the new one only if it is still key afterwards, since the old window's callback
    // may change the key window.
    if (window == __keyWindow)
        return;
    Window* old = __keyWindow;
    __keyWindow = window;
    if (window != nullptr && window->canBecomeMainWindow())
        __mainWindow = window;
    if (old != nullptr)
        old->__setKey(false);
    if (window != nullptr && __keyWindow == window)
        window->__setKey(true);
}

void Application::activate()
{
    if (__active)
        return;
    // Windows hidden by deactivation return to the front, walked over a copy of the list. Then the
    // window that was key before deactivation regains key status if it is visible.
    __active = true;
    const std::vector<Window*> all = __windows;
    for (Window* window : all)
        if (window->isHiddenByDeactivation())
            window->orderFront(nullptr);
    Window* key = __keyBeforeDeactivation;
    __keyBeforeDeactivation = nullptr;
    if (key != nullptr && key->isVisible())
        __setKeyWindow(key);
}

void Application::deactivate()
{
    if (!__active)
        return;
    __active = false;
    // Remembers the key window for activate and clears key status. Each shown window that hides on
    // deactivation is then ordered out, and after that marked so that activate brings it back.
    __keyBeforeDeactivation = __keyWindow;
    __setKeyWindow(nullptr);
    const std::vector<Window*> shown = __ordered;
    for (Window* window : shown)
        if (window->hidesOnDeactivate())
        {
            window->orderOut(nullptr);
            window->__hiddenByDeactivation = true;
        }
}

// ---- events ------------------------------------------------------------------------------

bool Application::__takesEvents(Window* window) const
{
    // Without a modal session every window takes events. During one, only the modal window and
    // windows at a higher level take them, or every window once the session's window has gone.
    if (__sessions.empty())
        return true;
    Window* modal = __sessions.back()->window;
    return modal == nullptr || window == modal || window->level() > modal->level();
}

void Application::sendEvent(Event* event)
{
    if (event == nullptr)
        return;
    // Both the event and the previous current event are retained, so nested dispatch and monitors
    // cannot free them; the previous one is made current again at the end.
    event->retain();
    Event* previous = retained(__currentEvent.get());
    __makeCurrent(event);

    // Monitors are copied and retained. A monitor added during dispatch waits for the next event,
    // and one removed during it is skipped through its removed flag.
    const std::vector<Monitor*> monitors = __monitors;
    for (Monitor* monitor : monitors)
        monitor->retain();
    Event* dispatched = event;
    for (Monitor* monitor : monitors)
    {
        // Each matching monitor may replace the event or return null. Null stops every later
        // monitor and the dispatch itself.
        if (dispatched != nullptr && !monitor->removed &&
            (monitor->mask & eventMaskFromType(dispatched->type())) != 0)
        {
            // The handler runs in the name of the code that handed it in.
            OwnerScope owner(monitor->handedIn.owner);
            if (monitor->handler)
                dispatched = monitor->handler(dispatched);
        }
    }
    for (Monitor* monitor : monitors)
        monitor->release();

    if (dispatched != nullptr)
    {
        const EventType type = dispatched->type();
        // A shown help tag takes the mouse-down that closes it: the click goes no further.
        const bool mouseDown = type == EventTypeLeftMouseDown || type == EventTypeRightMouseDown ||
                               type == EventTypeOtherMouseDown;
        HelpManager* tags = HelpManager::sharedHelpManager();
        const bool closesTag = mouseDown && tags->tagShown();
        if (mouseDown)
            tags->__closeTag();
        Window* target = closesTag ? nullptr
                                   : type == EventTypeKeyDown || type == EventTypeKeyUp ? __keyWindow
                                                                                        : dispatched->window();
        if (target != nullptr)
        {
            // A window blocked by a modal session gets nothing; only a left mouse-down or a
            // key-down is answered with a beep.
            if (__takesEvents(target))
            {
                // The window's code runs in its maker's name, each view's in its own maker's.
                OwnerScope maker(target->madeBy());
                target->sendEvent(dispatched);
            }
            else if (type == EventTypeLeftMouseDown || type == EventTypeKeyDown)
                beep();
        }
    }

    __makeCurrent(previous);
    if (previous != nullptr)
        previous->release();
    event->release();
}

Object* Application::addLocalMonitorForEventsMatchingMask(uint64_t mask,
                                                          std::function<Event*(Event*)> handler)
{
    // The caller's return address is the provenance. A refused hand-in passes the handler on to be
    // let go of and returns null without adding a monitor.
    const Provenance handedIn = Provenance::here(__builtin_return_address(0));
    if (HandInRefusal::refuses(handedIn))
    {
        HandInRefusal::letGoOf(
            handedIn, std::make_shared<std::function<Event*(Event*)>>(std::move(handler)));
        return nullptr;
    }
    Monitor* monitor = new Monitor;
    monitor->mask = mask;
    monitor->handedIn = handedIn;
    // If the slot refuses the handler, the new monitor is released and null is returned.
    if (!monitor->handler.set(std::move(handler), handedIn))
    {
        monitor->release();
        return nullptr;
    }
    __monitors.push_back(monitor);
    // The returned object is the token for removeMonitor; __monitors keeps the reference made by
    // new.
    return monitor;
}

void Application::removeMonitor(Object* monitor)
{
    // An unknown or already removed monitor is ignored, so removing twice does nothing.
    auto it = std::find(__monitors.begin(), __monitors.end(), monitor);
    if (it == __monitors.end())
        return;
    Monitor* found = *it;
    __monitors.erase(it);
    // The flag is set before the release, so a sendEvent that still retains the monitor skips it.
    found->removed = true;
    found->release();
}

size_t Application::removeMonitorsWhere(
    const std::function<bool(const std::function<Event*(Event*)>& handler,
                             const Provenance& handedIn)>& picked)
{
    size_t removed = 0;
    // Walks a copy, since removal erases from __monitors, and returns how many monitors were
    // removed.
    for (Monitor* monitor : std::vector<Monitor*>(__monitors))
        if (picked(monitor->handler.get(), monitor->handedIn))
        {
            removeMonitor(monitor);
            ++removed;
        }
    return removed;
}

void Application::postEvent(Event* event, bool atStart)
{
    if (event == nullptr)
        return;
    auto queued =
        std::make_unique<RetainedSlot<Event>>(this, "an event in the application's queue");
    // The queue holds the event in a retained slot. If the slot refuses the event, nothing is
    // posted.
    if (!queued->set(event, Provenance::here(__builtin_return_address(0))))
        return;
    // A copy of the event also goes into __posted, kept there until clearPostedEvents or __letGoOf
    // releases it.
    __posted.push_back(event->copy());
    // atStart puts the event ahead of every event already queued.
    if (atStart)
        __queue.insert(__queue.begin(), std::move(queued));
    else
        __queue.push_back(std::move(queued));
    // Every post asks for a pass (one that finds the queue empty does nothing), so that a pass
    // a loop reset dropped never leaves later events waiting.
    RunLoop::mainRunLoop()->performBlockFor(Provenance(), [this] { __dispatchQueued(); }, 0.0,
                                            {RunLoopCommonModes});
}

void Application::clearPostedEvents()
{
    for (Event* event : __posted)
        event->release();
    __posted.clear();
}

void Application::__dispatchQueued()
{
    // Events sent during the loop may post more events, and this same pass dispatches them too.
    while (!__queue.empty())
    {
        // A queued event that was forgotten left its place empty.
        Event* event = retained(__queue.front()->get());
        // The event is retained before its slot is erased, and erased before sending, so a nested
        // pass cannot send it again.
        __queue.erase(__queue.begin());
        if (event == nullptr)
            continue;
        sendEvent(event);
        event->release();
    }
}

bool Application::__unqueue(Event* event)
{
    // Removes the first slot holding the event; a null event never matches, even against emptied
    // slots.
    for (auto it = __queue.begin(); it != __queue.end(); ++it)
        if ((*it)->get() == event && event != nullptr)
        {
            __queue.erase(it);
            return true;
        }
    return false;
}

size_t Application::queuedEventCount() const
{
    size_t count = 0;
    // Emptied slots are not counted.
    for (const std::unique_ptr<RetainedSlot<Event>>& queued : __queue)
        if (queued->get() != nullptr)
            ++count;
    return count;
}

void Application::__unlistWindow(Window* window)
{
    // Runs once per window: __listed guards it, and the window is marked invisible before its
    // references are dropped.
    if (!window->__listed)
        return;
    window->__visible = false;
    __windowDying(window);
    window->__listed = false;
}

Event* Application::nextEventMatchingMask(uint64_t mask, double untilSeconds,
                                          const std::string& mode, bool dequeue)
{
    // Finds the first queued event whose type is in the mask. With dequeue the event is retained,
    // taken out of the queue, autoreleased so it outlives its slot, and made current.
    auto find = [&]() -> Event* {
        for (auto it = __queue.begin(); it != __queue.end(); ++it)
        {
            Event* event = (*it)->get();
            if (event != nullptr && (mask & eventMaskFromType(event->type())))
            {
                if (dequeue)
                {
                    event->retain();
                    __queue.erase(it);
                    event->autorelease();
                    // As in AppKit, an event taken from the queue is the current event (until
                    // the dispatch in progress puts its own back).
                    __makeCurrent(event);
                }
                return event;
            }
        }
        return nullptr;
    };
    if (Event* event = find())
        return event;
    // A zero or negative wait, or a call off the main thread, only looks at the queue. Otherwise
    // one run of the main loop in the mode may queue a match for the second look.
    if (untilSeconds <= 0 || !RunLoop::isMainThread())
        return nullptr;
    // In virtual time the clock does not move by waiting: one pass over what is due.
    RunLoop::mainRunLoop()->runInMode(mode, RunLoop::virtualTime() ? 0.0 : untilSeconds, true);
    return find();
}

// ---- modal sessions ----------------------------------------------------------------------

long Application::runModalForWindow(Window* window)
{
    if (window == nullptr)
        return ModalResponseAbort;
    // The session lives in this stack frame, and __endSession and __windowDying reach it through
    // __sessions. Its response starts as ModalResponseAbort.
    Session session{window, false, ModalResponseAbort, ++__sessionSerial};
    __sessions.push_back(&session);
    window->makeKeyAndOrderFront(nullptr);

    RunLoop* loop = RunLoop::mainRunLoop();
    double idle = 0;
    while (!session.ended)
    {
        // The stepper runs only while the session still has its window. It may end the session
        // itself, which is checked right after.
        const bool stepped = __stepper && session.window != nullptr && __stepper(session.window, session.serial);
        if (session.ended)
            break;
        if (RunLoop::virtualTime() && RunLoop::isMainThread())
        {
            // In virtual time a step costs thinkTime and resets the idle count.
            if (stepped)
            {
                idle = 0;
                RunLoop::advance(thinkTime, ModalPanelRunLoopMode);
                continue;
            }
            double due = 0;
            const double now = RunLoop::now();
            // Without a step, the clock jumps to the next work due in the modal mode while the
            // total idle time stays within stallHorizon. With 9 seconds idle, work due 2 seconds
            // ahead gives 11, over 10, and counts as a stall. Work already past due advances the
            // clock by 0.
            if (loop->nextDue(ModalPanelRunLoopMode, due) && due - now + idle <= stallHorizon)
            {
                const double step = std::max(due - now, 0.0);
                idle += step;
                RunLoop::advance(step, ModalPanelRunLoopMode);
                continue;
            }
            // A stall is counted, logged with the window's title, and ends the session with
            // ModalResponseAbort.
            ++__stalled;
            log("cocoa: the modal session of \"" +
                (session.window != nullptr ? session.window->title() : std::string()) +
                "\" stalled: nothing left to do");
            session.response = ModalResponseAbort;
            break;
        }
        // In real time each turn runs the modal mode for thinkTime after a step, and for up to
        // 0.25 seconds otherwise.
        loop->runInMode(ModalPanelRunLoopMode, stepped ? thinkTime : 0.25, true);
    }

    // The session is unlinked before its frame ends, whatever ended it.
    __sessions.erase(std::remove(__sessions.begin(), __sessions.end(), &session), __sessions.end());
    return session.response;
}

void Application::__endSession(long response)
{
    // Ends only the innermost session, and only once; later calls keep the first response. In real
    // time the main loop is stopped so that the wait in runModalForWindow returns.
    if (__sessions.empty())
        return;
    Session* session = __sessions.back();
    if (session->ended)
        return;
    session->ended = true;
    session->response = response;
    if (!RunLoop::virtualTime())
        RunLoop::mainRunLoop()->stop();
}

void Application::stopModal()
{
    __endSession(ModalResponseStop);
}

void Application::stopModalWithCode(long code)
{
    __endSession(code);
}

void Application::abortModal()
{
    __endSession(ModalResponseAbort);
}

Window* Application::modalWindow() const
{
    return __sessions.empty() ? nullptr : __sessions.back()->window;
}

// ---- log, beep ---------------------------------------------------------------------------

void Application::log(const std::string& line)
{
    // NSLog may be called from any thread.
    static std::mutex logMutex;
    // A static mutex serialises callers. Each line is kept in __logLines and also written to
    // standard error.
    std::lock_guard<std::mutex> lock(logMutex);
    __logLines.push_back(line);
    std::fprintf(stderr, "%s\n", line.c_str());
}

void NSBeep()
{
    Application::sharedApplication()->beep();
}

void NSLog(const std::string& line)
{
    Application::sharedApplication()->log(line);
}

// ---- mouse tracking ----------------------------------------------------------------------

void Application::__mouseMovedTo(NSPoint screenPoint)
{
    // Updates the mouse location, then rebuilds the list of tracking areas that contain the point,
    // looking only in the front-most window under it.
    Event::setMouseLocation(screenPoint);
    Window* window = windowAtScreenPoint(screenPoint);
    std::vector<Inside> now;
    if (window != nullptr && window->contentView() != nullptr)
    {
        std::vector<View*> views;
        treeOf(window->contentView(), views);
        for (View* view : views)
        {
            // Views with no areas are skipped, as are views that are hidden or have a hidden
            // ancestor.
            if (view->trackingAreas().empty() || view->isHiddenOrHasHiddenAncestor())
                continue;
            for (TrackingArea* area : view->trackingAreas())
            {
                const unsigned long options = area->options();
                // An area is active if any of its activity options holds: always, application
                // active, window key, or view first responder.
                bool active = (options & TrackingActiveAlways) != 0;
                if (options & TrackingActiveInActiveApp)
                    active = active || __active;
                if (options & TrackingActiveInKeyWindow)
                    active = active || window->isKeyWindow();
                if (options & TrackingActiveWhenFirstResponder)
                    active = active || window->firstResponder() == view;
                if (!active)
                    continue;
                // The area's rectangle is converted through window coordinates to the screen
                // before the test.
                const NSRect inScreen =
                    window->convertRectToScreen(view->convertRectToView(area->rect(), nullptr));
                if (NSPointInRect(screenPoint, inScreen))
                    now.push_back(Inside{area, view});
            }
        }
    }

    auto contains = [](const std::vector<Inside>& list, TrackingArea* area) {
        return std::any_of(list.begin(), list.end(),
                           [area](const Inside& inside) { return inside.area == area; });
    };
    const std::vector<Inside> before = __inside;
    // __inside is replaced before any delivery, so a nested call compares against the new list.
    __inside = now;
    // Deliveries may release views and areas; keep them alive until all are told.
    for (const Inside& inside : before)
    {
        inside.area->retain();
        inside.view->retain();
    }
    for (const Inside& inside : now)
    {
        inside.area->retain();
        inside.view->retain();
    }

    // Each delivery builds a mouse event in the view's window coordinates and makes it current for
    // the call, which runs under the view's maker. The previous current event is restored
    // afterwards.
    auto deliver = [&](const Inside& inside, EventType type) {
        // The view may have died or lost the area during an earlier delivery.
        const std::vector<TrackingArea*>& areas = inside.view->trackingAreas();
        if (std::find(areas.begin(), areas.end(), inside.area) == areas.end())
            return;
        Window* owner = inside.view->window();
        const NSPoint location =
            owner != nullptr ? owner->convertPointFromScreen(screenPoint) : screenPoint;
        Event* event = Event::mouseEvent(type, location, Event::currentModifierFlags(),
                                         RunLoop::now(),
                                         owner != nullptr ? owner->windowNumber() : 0, 0);
        Event* previous = retained(__currentEvent.get());
        __makeCurrent(event);
        OwnerScope maker(inside.view->madeBy());
        if (type == EventTypeMouseExited)
            inside.view->mouseExited(event);
        else if (type == EventTypeMouseEntered)
            inside.view->mouseEntered(event);
        else
            inside.view->mouseMoved(event);
        __makeCurrent(previous);
        if (previous != nullptr)
            previous->release();
    };
    // Exits come before entries, and entries before moves. Exits and entries need the
    // entered-and-exited option; moves need the mouse-moved option and no pressed button.
    for (const Inside& inside : before)
        if (!contains(now, inside.area) && (inside.area->options() & TrackingMouseEnteredAndExited))
            deliver(inside, EventTypeMouseExited);
    for (const Inside& inside : now)
        if (!contains(before, inside.area) && (inside.area->options() & TrackingMouseEnteredAndExited))
            deliver(inside, EventTypeMouseEntered);
    // With a button held the mouse drags: the view that took the press hears dragged events.
    if (Event::pressedMouseButtons() == 0)
        for (const Inside& inside : now)
            if (inside.area->options() & TrackingMouseMoved)
                deliver(inside, EventTypeMouseMoved);

    for (const Inside& inside : before)
    {
        inside.view->release();
        inside.area->release();
    }
    for (const Inside& inside : now)
    {
        inside.view->release();
        inside.area->release();
    }
}

void Application::__forgetView(View* view)
{
    // Drops the view's entries, so the next move sends it no exit events.
    __inside.erase(std::remove_if(__inside.begin(), __inside.end(),
                                  [view](const Inside& inside) { return inside.view == view; }),
                   __inside.end());
}

void Application::__forgetTrackingArea(TrackingArea* area)
{
    // Drops the area's entries in the same way, so no later delivery names it.
    __inside.erase(std::remove_if(__inside.begin(), __inside.end(),
                                  [area](const Inside& inside) { return inside.area == area; }),
                   __inside.end());
}

} // namespace cocoa
