#include "platform/host/BundleLeftovers.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/GestureRecognizer.h"
#include "platform/cocoa/HIDManager.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Slot.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/Timer.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Panels.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <utility>

namespace orv
{
namespace host
{

namespace
{

// How many times the host lets go again of what what it let go of left as it went; what still
// comes after that keeps the bundle open.
const int kPasses = 64;

using cocoa::ClosedCode;

// The object's class as its source names it, for a person reading why a bundle stayed open.
template <class T> std::string classOf(const T* object)
{
    const char* mangled = typeid(*object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : mangled;
}

// A procedure of the bundle's code is forgotten (procedures are set only by the plug-ins'
// messages, which have ended: forgetting one leaves nothing new).
template <class Procedure> void forgetIfOf(const BundleCode& code, Procedure& procedure)
{
    if (code.holdsFunction(procedure))
        procedure = nullptr;
}

// The same after the close, for a procedure of closed code; answers whether it was one.
template <class Procedure> bool keepIfClosed(Procedure& procedure, const char* what)
{
    const void* address = reinterpret_cast<const void*>(procedure);
    if (procedure == nullptr || !ClosedCode::holds(address))
        return false;
    procedure = nullptr;
    ClosedCode::keep(nullptr, {address}, what);
    return true;
}

// Every view of the trees under the roots, each once, parents before their subviews and the
// views they keep besides them.
std::vector<cocoa::View*> viewsUnder(std::initializer_list<cocoa::View*> roots)
{
    std::vector<cocoa::View*> views;
    std::set<const cocoa::View*> seen;
    std::vector<cocoa::View*> pending(roots);
    while (!pending.empty())
    {
        cocoa::View* view = pending.back();
        pending.pop_back();
        if (view == nullptr || !seen.insert(view).second)
            continue;
        views.push_back(view);
        const std::vector<cocoa::View*> kept = view->__keptViews();
        pending.insert(pending.end(), kept.rbegin(), kept.rend());
        pending.insert(pending.end(), view->subviews().rbegin(), view->subviews().rend());
    }
    return views;
}

// What the host keeps of the windows it looks into: a panel's or bar's platform view.
using Windows = std::vector<std::pair<cocoa::Window*, cocoa::View*>>;

Windows panelAndBarWindows(Panels& panels)
{
    Windows windows;
    for (PanelRecord* panel : panels.panels())
        windows.emplace_back(panel->window, panel->view);
    for (ControlBarRecord* bar : panels.controlBars())
        windows.emplace_back(bar->window, bar->view);
    return windows;
}

bool listed(const Windows& windows, const cocoa::Window* window)
{
    for (const auto& each : windows)
        if (each.first == window)
            return true;
    return false;
}

// After the close: what closed code left in and under the view goes unrun; the view is alive
// and none of closed code. Nothing of closed code is called or read: its objects are told by
// their tables' addresses, what a chain names by what it was when it was set.
size_t keepClosedUnder(cocoa::View* root)
{
    size_t kept = 0;
    std::set<const cocoa::View*> seen;
    std::vector<cocoa::View*> pending{root};
    while (!pending.empty())
    {
        cocoa::View* view = pending.back();
        pending.pop_back();
        if (view == nullptr || !seen.insert(view).second)
            continue;
        for (cocoa::View* subview : std::vector<cocoa::View*>(view->subviews()))
            if (ClosedCode::holdsClassOf(subview))
            {
                view->__abandonSubview(subview);
                ++kept;
            }
            else
                pending.push_back(subview);
        for (cocoa::View* held : view->__keptViews())
            if (ClosedCode::holdsClassOf(held))
            {
                view->__letGoOfKeptView(held);
                ++kept;
            }
            else
                pending.push_back(held);
        for (cocoa::GestureRecognizer* recognizer :
             std::vector<cocoa::GestureRecognizer*>(view->gestureRecognizers()))
            if (ClosedCode::holdsClassOf(recognizer))
            {
                view->__abandonGestureRecognizer(recognizer);
                ++kept;
            }
        for (cocoa::TrackingArea* area : std::vector<cocoa::TrackingArea*>(view->trackingAreas()))
            if (ClosedCode::holdsClassOf(area))
            {
                view->__abandonTrackingArea(area);
                ++kept;
            }
        kept += view->__letGoOfObjectsWhere([](const cocoa::Object* object)
                                            { return ClosedCode::holdsClassOf(object); });
        const cocoa::SlotContent next = view->__nextResponderAsSet();
        if (ClosedCode::holds(next.heldClass))
        {
            view->__linkNextResponder(view->superview());
            ClosedCode::keep(nullptr, {next.heldClass}, "a responder in a view's chain");
            ++kept;
        }
    }
    return kept;
}

size_t keepClosedIn(cocoa::Window* window, cocoa::View* platformView)
{
    size_t kept = 0;
    const cocoa::SlotContent next = window->__nextResponderAsSet();
    if (ClosedCode::holds(next.heldClass))
    {
        window->__linkNextResponder(nullptr);
        ClosedCode::keep(nullptr, {next.heldClass}, "a responder in a window's chain");
        ++kept;
    }
    const cocoa::SlotContent first = window->__firstResponderAsSet();
    if (ClosedCode::holds(first.heldClass))
    {
        window->__abandonFirstResponder();
        ClosedCode::keep(nullptr, {first.heldClass}, "a window's first responder");
        ++kept;
    }
    cocoa::View* content = window->contentView();
    if (content != nullptr && ClosedCode::holdsClassOf(content))
    {
        cocoa::OwnerScope host(nullptr);
        const cocoa::NSRect area = window->contentRectForFrameRect(window->frame());
        cocoa::View* own =
            new cocoa::View(cocoa::NSMakeRect(0, 0, area.size.width, area.size.height));
        window->__abandonContentView(own);
        own->release();
        ++kept;
    }
    kept += keepClosedUnder(window->contentView());
    kept += keepClosedUnder(platformView);
    kept += keepClosedUnder(window->fieldEditor(false, nullptr));
    if (platformView != nullptr && platformView->window() != window && window->contentView())
    {
        cocoa::OwnerScope host(nullptr);
        window->contentView()->addSubview(platformView);
    }
    return kept;
}

} // namespace

BundleLeftovers::BundleLeftovers(const BundleCode& code, Panels& panels,
                                 cocoa::HandInRefusal& refused)
    : __code(code), __panels(panels), __refused(refused)
{
}

std::vector<std::string> BundleLeftovers::letGo(SPPluginRef plugin)
{
    for (PanelRecord* panel : __panels.panels())
        if (panel->plugin == plugin)
            __goingWindows.insert(panel->window);
    for (ControlBarRecord* bar : __panels.controlBars())
        if (bar->plugin == plugin)
            __goingWindows.insert(bar->window);
    // Names first, while every object of the plug-in's is alive: taking its views out of its
    // own panels may free one that a host view's responder chain names.
    __forgetNames();
    __panels.takeOutViewsOf(plugin);
    // What goes gives back what it held, and a destructor of the bundle's may hand the host
    // more as it goes, of any kind: the whole let-go is done again until a pass finds nothing.
    for (int round = 0; __onePass() != 0; ++round)
        if (round == kPasses)
        {
            __inUse.push_back("letting go of the bundle's code keeps leaving the host more of it");
            break;
        }
    return __inUse;
}

Windows BundleLeftovers::__windows()
{
    Windows windows = panelAndBarWindows(__panels);
    cocoa::Application* application = cocoa::Application::sharedApplication();
    for (cocoa::Window* window : application->windows())
    {
        if (listed(windows, window))
            continue;
        if (__code.holdsObject(window))
        {
            // A window of the bundle's is its own: the application lets go of it.
            application->__unlistWindow(window);
            ++__letGoOf;
            continue;
        }
        windows.emplace_back(window, nullptr);
    }
    return windows;
}

size_t BundleLeftovers::__onePass()
{
    __letGoOf = 0;
    __forgetNames();
    // A first responder of the bundle's is asked to give up its status before anything forgets
    // it: one that will not keeps the bundle open.
    for (const auto& window : __windows())
        __keepsFirstResponder(window.first);
    for (PanelRecord* panel : __panels.panels())
    {
        forgetIfOf(__code, panel->visibilityProc);
        forgetIfOf(__code, panel->resizeProc);
        forgetIfOf(__code, panel->flyoutProc);
        forgetIfOf(__code, panel->flyoutShowingProc);
    }
    for (ControlBarRecord* bar : __panels.controlBars())
    {
        forgetIfOf(__code, bar->visibilityProc);
        forgetIfOf(__code, bar->resizeProc);
    }
    // Whatever a library object holds of the code: delegates, data sources, targets and their
    // actions, owners, cells, columns, items, events, the cursor, drag sources, callables; and
    // whatever the code handed a library object.
    __letGoOf += cocoa::forgetSlotsWhere(
        [this](const cocoa::SlotContent& slot)
        {
            return __code.holds(slot.heldClass) ||
                   (slot.heldOwner != nullptr && slot.heldOwner == __code.owner()) ||
                   __code.holds(slot.callableType) || __code.holds(slot.function) ||
                   __code.handedIn(slot.handedIn);
        });
    for (const auto& window : __windows())
        __takeViewsOutOf(window.first, window.second);
    // Last, as what went may have left work of its own.
    __letGoWithApplication();
    return __letGoOf;
}

void BundleLeftovers::__forgetNames()
{
    for (const auto& window : __windows())
        __forgetNamesIn(window.first, window.second);
}

void BundleLeftovers::__forgetNamesIn(cocoa::Window* window, cocoa::View* platformView)
{
    __spliceOutOfChain(window, nullptr);
    for (cocoa::View* view :
         viewsUnder({window->contentView(), platformView, window->fieldEditor(false, nullptr)}))
        __forgetNamesIn(view);
}

void BundleLeftovers::__forgetNamesIn(cocoa::View* view)
{
    for (cocoa::GestureRecognizer* recognizer :
         std::vector<cocoa::GestureRecognizer*>(view->gestureRecognizers()))
        if (__code.holdsObject(recognizer) || __code.holdsObject(recognizer->target()))
        {
            view->removeGestureRecognizer(recognizer);
            ++__letGoOf;
        }
    for (cocoa::TrackingArea* area : std::vector<cocoa::TrackingArea*>(view->trackingAreas()))
        if (__code.holdsObject(area) || __code.holdsObject(area->owner()))
        {
            view->removeTrackingArea(area);
            ++__letGoOf;
        }
    __spliceOutOfChain(view, view->superview());
}

void BundleLeftovers::__spliceOutOfChain(cocoa::Responder* from, cocoa::Responder* fallback)
{
    std::set<const cocoa::Responder*> visited;
    for (cocoa::Responder* at = from; at != nullptr && visited.insert(at).second;)
    {
        cocoa::Responder* next = at->nextResponder();
        std::set<const cocoa::Responder*> skipped;
        while (__goes(next) && skipped.insert(next).second)
            next = next->nextResponder();
        // Only responders that go (or a loop of them back to the start) follow.
        if (__goes(next) || (next == from && !skipped.empty()))
            next = at == from ? fallback : nullptr;
        if (next != at->nextResponder())
        {
            at->__linkNextResponder(next);
            ++__letGoOf;
        }
        at = next;
    }
}

bool BundleLeftovers::__goes(const cocoa::Responder* responder) const
{
    if (responder == nullptr)
        return false;
    if (__code.holdsObject(responder))
        return true;
    // The plug-in's own panels and bars, and every view in them, go with it.
    const cocoa::Window* window = dynamic_cast<const cocoa::Window*>(responder);
    if (const cocoa::View* view = dynamic_cast<const cocoa::View*>(responder))
        window = view->window();
    return window != nullptr && __goingWindows.count(window) != 0;
}

void BundleLeftovers::__takeViewsOutOf(cocoa::Window* window, cocoa::View* platformView)
{
    cocoa::View* content = window->contentView();
    // A panel's or bar's window always has a content view of the host's holding the platform
    // view; another window only loses one of the bundle's.
    if ((content == nullptr && platformView != nullptr) || __code.holdsObject(content))
    {
        // The host's own, whoever's code is unloading; in place of the plug-in's, or of none
        // when the plug-in took the window's away.
        cocoa::OwnerScope host(nullptr);
        const cocoa::NSRect area = window->contentRectForFrameRect(window->frame());
        cocoa::View* own = new cocoa::View(
            content != nullptr ? content->frame()
                               : cocoa::NSMakeRect(0, 0, area.size.width, area.size.height));
        if (platformView != nullptr)
            own->addSubview(platformView);
        window->setContentView(own);
        own->release();
        ++__letGoOf;
    }
    __takeViewsOutOf(window->contentView());
    __takeViewsOutOf(platformView);
    __takeViewsOutOf(window->fieldEditor(false, nullptr));
    // The host holds the platform view whatever the plug-in did with it; it goes back into
    // the panel, in the host's own name, whoever's code is unloading.
    if (platformView != nullptr && platformView->window() != window)
    {
        cocoa::OwnerScope host(nullptr);
        window->contentView()->addSubview(platformView);
        if (platformView->window() == window)
            ++__letGoOf;
    }
}

void BundleLeftovers::__keepsFirstResponder(cocoa::Window* window)
{
    cocoa::Responder* first = window->firstResponder();
    if (!__code.holdsObject(first))
        return;
    if (window->makeFirstResponder(window))
    {
        ++__letGoOf;
        return;
    }
    if (!__stubborn.insert(window).second)
        return;
    std::string name = "the window \"" + window->title() + "\"";
    for (PanelRecord* panel : __panels.panels())
        if (panel->window == window)
            name = "the panel \"" + panel->title + "\"";
    for (ControlBarRecord* bar : __panels.controlBars())
        if (bar->window == window)
            name = "a control bar";
    __inUse.push_back(name + " keeps a first responder of the bundle's code, " + classOf(first) +
                      ", that will not resign");
}

void BundleLeftovers::__takeViewsOutOf(cocoa::View* view)
{
    if (view == nullptr)
        return;
    std::set<const cocoa::View*> visited;
    std::vector<cocoa::View*> pending{view};
    while (!pending.empty())
    {
        cocoa::View* at = pending.back();
        pending.pop_back();
        if (!visited.insert(at).second)
            continue;
        for (cocoa::View* subview : std::vector<cocoa::View*>(at->subviews()))
            if (__code.holdsObject(subview))
            {
                subview->removeFromSuperview();
                ++__letGoOf;
            }
            else
                pending.push_back(subview);
        for (cocoa::View* held : at->__keptViews())
            if (__code.holdsObject(held))
            {
                at->__letGoOfKeptView(held);
                ++__letGoOf;
            }
            else
                pending.push_back(held);
        __letGoOf += at->__letGoOfObjectsWhere([this](const cocoa::Object* object)
                                               { return __code.holdsObject(object); });
    }
}

void BundleLeftovers::__letGoWithApplication()
{
    __letGoOf += cocoa::Application::sharedApplication()->removeMonitorsWhere(
        [this](const std::function<cocoa::Event*(cocoa::Event*)>& handler,
               const cocoa::Provenance& handedIn)
        { return __code.handedIn(handedIn) || __code.holdsCodeOf(handler); });
    __letGoOf += cocoa::HIDManager::forgetCallbacksWhere(
        [this](cocoa::IOHIDValueCallback callback, const cocoa::Provenance& handedIn)
        { return __code.handedIn(handedIn) || __code.holdsFunction(callback); });
    __letGoOf += cocoa::RunLoop::mainRunLoop()->dropWork(
        [this](const cocoa::RunLoop::PendingWork& work)
        {
            if (work.holding != nullptr)
                for (const cocoa::Object* held : *work.holding)
                    if (__code.holdsObject(held))
                        return true;
            return __code.handedIn(work.handedIn) || __code.holds(work.calledFrom) ||
                   __code.holdsObject(work.target) || __code.holdsObject(work.argument) ||
                   __code.holds(work.selectorFunction) ||
                   (work.block != nullptr && __code.holdsCodeOf(*work.block)) ||
                   (work.timer != nullptr &&
                    (__code.holdsObject(work.timer) || __code.handedIn(work.timer->handedIn()) ||
                     __code.holdsCodeOf(work.timer->block())));
        });
    // What the main thread's pools would release after the close.
    for (cocoa::Object* object : cocoa::AutoreleasePool::takeOutWhere(
             [this](const cocoa::Object* object) { return __code.holdsObject(object); }))
    {
        object->release();
        ++__letGoOf;
    }
    __letGoOf += __refused.letGoOfHeld();
}

size_t BundleLeftovers::keepWhatClosedCodeLeft(Panels& panels)
{
    size_t kept = 0;
    for (PanelRecord* panel : panels.panels())
    {
        kept += keepIfClosed(panel->visibilityProc, "a panel's procedure");
        kept += keepIfClosed(panel->resizeProc, "a panel's procedure");
        kept += keepIfClosed(panel->flyoutProc, "a panel's procedure");
        kept += keepIfClosed(panel->flyoutShowingProc, "a panel's procedure");
    }
    for (ControlBarRecord* bar : panels.controlBars())
    {
        kept += keepIfClosed(bar->visibilityProc, "a control bar's procedure");
        kept += keepIfClosed(bar->resizeProc, "a control bar's procedure");
    }
    // The slots first: whatever they kept of closed code goes before anything that holds
    // them is walked.
    kept += cocoa::keepSlotsWhere(
        [](const cocoa::SlotContent& slot)
        {
            return ClosedCode::holds(slot.heldClass) || ClosedCode::holds(slot.callableType) ||
                   ClosedCode::holds(slot.function) || ClosedCode::holds(slot.handedIn.caller);
        });
    cocoa::Application* application = cocoa::Application::sharedApplication();
    Windows windows = panelAndBarWindows(panels);
    for (cocoa::Window* window : application->windows())
    {
        if (listed(windows, window))
            continue;
        if (ClosedCode::holdsClassOf(window))
        {
            // Never called again: out of the application's lists, kept as it is.
            application->__windowDying(window);
            ClosedCode::keep(nullptr, {*reinterpret_cast<const void* const*>(window)}, "a window");
            ++kept;
            continue;
        }
        windows.emplace_back(window, nullptr);
    }
    for (const auto& window : windows)
        kept += keepClosedIn(window.first, window.second);
    kept += application->removeMonitorsWhere(
        [](const std::function<cocoa::Event*(cocoa::Event*)>&, const cocoa::Provenance& handedIn)
        {
            if (!ClosedCode::holds(handedIn.caller))
                return false;
            ClosedCode::keep(nullptr, {handedIn.caller}, "a local event monitor");
            return true;
        });
    kept += cocoa::HIDManager::forgetCallbacksWhere(
        [](cocoa::IOHIDValueCallback callback, const cocoa::Provenance& handedIn)
        {
            const void* function = reinterpret_cast<const void*>(callback);
            if (!ClosedCode::holds(function) && !ClosedCode::holds(handedIn.caller))
                return false;
            ClosedCode::keep(nullptr, {function, handedIn.caller}, "a keyboard's input callback");
            return true;
        });
    // Work runs the host's code with what it holds, which may look into an array or a
    // dictionary of it. (What the pools release needs no such look: a closed object that a
    // collection releases is kept.)
    const auto closedOrHoldsClosed = [](const cocoa::Object* object)
    { return cocoa::anyHeldWhere(object, ClosedCode::holdsClassOf<cocoa::Object>); };
    kept += cocoa::RunLoop::mainRunLoop()->keepWorkWhere(
        [&closedOrHoldsClosed](const cocoa::RunLoop::PendingWork& work)
        {
            if (work.holding != nullptr)
                for (const cocoa::Object* held : *work.holding)
                    if (closedOrHoldsClosed(held))
                        return true;
            return ClosedCode::holds(work.handedIn.caller) || ClosedCode::holds(work.calledFrom) ||
                   ClosedCode::holds(work.blockType) || ClosedCode::holds(work.blockFunction) ||
                   ClosedCode::holds(work.selectorFunction) ||
                   ClosedCode::holdsClassOf(work.target) || closedOrHoldsClosed(work.argument) ||
                   (work.timer != nullptr && ClosedCode::holds(work.timer->handedIn().caller));
        });
    for (cocoa::Object* object : cocoa::AutoreleasePool::takeOutWhere(
             [](const cocoa::Object* object) { return ClosedCode::holdsClassOf(object); }))
    {
        ClosedCode::keepObject(object);
        ++kept;
    }
    return kept;
}

} // namespace host
} // namespace orv
