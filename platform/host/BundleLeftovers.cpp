#include "platform/host/BundleLeftovers.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Cursor.h"
#include "platform/cocoa/GestureRecognizer.h"
#include "platform/cocoa/HIDManager.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Slot.h"
#include "platform/cocoa/Timer.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Panels.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <set>

namespace orv
{
namespace host
{

namespace
{

// How many times the host lets go again of what what it let go of left as it went; what still
// comes after that keeps the bundle open.
const int kPasses = 64;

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

// Every view of the trees under the roots, each once, parents before their subviews.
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
        pending.insert(pending.end(), view->subviews().rbegin(), view->subviews().rend());
    }
    return views;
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
    for (PanelRecord* panel : __panels.panels())
        __keepsFirstResponder(panel->window, "the panel \"" + panel->title + "\"");
    for (ControlBarRecord* bar : __panels.controlBars())
        __keepsFirstResponder(bar->window, "a control bar");
    return __inUse;
}

size_t BundleLeftovers::__onePass()
{
    __letGoOf = 0;
    __forgetNames();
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
    // Whatever a library object holds of the code: delegates, data sources, targets, owners,
    // drag sources, callables.
    __letGoOf += cocoa::forgetSlotsWhere(
        [this](const cocoa::SlotContent& slot)
        {
            if (slot.callableType != nullptr || slot.function != nullptr)
                return __code.handedIn(slot.handedIn) || __code.holds(slot.callableType) ||
                       __code.holds(slot.function);
            return __code.holds(slot.heldClass) ||
                   (slot.heldOwner != nullptr && slot.heldOwner == __code.owner());
        });
    for (PanelRecord* panel : __panels.panels())
        __takeViewsOutOf(panel->window, panel->view);
    for (ControlBarRecord* bar : __panels.controlBars())
        __takeViewsOutOf(bar->window, bar->view);
    // Last, as what went may have left work of its own.
    __letGoWithApplication();
    return __letGoOf;
}

void BundleLeftovers::__forgetNames()
{
    for (PanelRecord* panel : __panels.panels())
        __forgetNamesIn(panel->window, panel->view);
    for (ControlBarRecord* bar : __panels.controlBars())
        __forgetNamesIn(bar->window, bar->view);
}

void BundleLeftovers::__forgetNamesIn(cocoa::Window* window, cocoa::View* platformView)
{
    __spliceOutOfChain(window, nullptr);
    for (cocoa::View* view : viewsUnder({window->contentView(), platformView}))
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
            at->setNextResponder(next);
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
    if (content == nullptr || __code.holdsObject(content))
    {
        // The host's own, whoever's code is unloading; in place of the plug-in's, or of none
        // when the plug-in took the window's away.
        cocoa::OwnerScope host(nullptr);
        const cocoa::NSRect area = window->contentRectForFrameRect(window->frame());
        cocoa::View* own = new cocoa::View(
            content != nullptr ? content->frame()
                               : cocoa::NSMakeRect(0, 0, area.size.width, area.size.height));
        own->addSubview(platformView);
        window->setContentView(own);
        own->release();
        ++__letGoOf;
    }
    __takeViewsOutOf(window->contentView());
    __takeViewsOutOf(platformView);
    // The host holds the platform view whatever the plug-in did with it; it goes back into
    // the panel.
    if (platformView->window() != window)
    {
        window->contentView()->addSubview(platformView);
        if (platformView->window() == window)
            ++__letGoOf;
    }
    if (__code.holdsObject(window->firstResponder()) && window->makeFirstResponder(window))
        ++__letGoOf;
}

void BundleLeftovers::__keepsFirstResponder(cocoa::Window* window, const std::string& name)
{
    if (__code.holdsObject(window->firstResponder()))
        __inUse.push_back(name + " keeps a first responder of the bundle's code, " +
                          classOf(window->firstResponder()) + ", that will not resign");
}

void BundleLeftovers::__takeViewsOutOf(cocoa::View* view)
{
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
    }
}

void BundleLeftovers::__letGoWithApplication()
{
    __letGoOf += cocoa::Application::sharedApplication()->removeMonitorsWhere(
        [this](const std::function<cocoa::Event*(cocoa::Event*)>& handler,
               const cocoa::Provenance& handedIn)
        { return __code.handedIn(handedIn) || __code.holdsCodeOf(handler); });
    if (__code.holdsObject(cocoa::Cursor::currentCursor()))
    {
        cocoa::Cursor::arrowCursor()->set();
        ++__letGoOf;
    }
    __letGoOf += cocoa::HIDManager::forgetCallbacksWhere(
        [this](cocoa::IOHIDValueCallback callback, const cocoa::Provenance& handedIn)
        { return __code.handedIn(handedIn) || __code.holdsFunction(callback); });
    __letGoOf += cocoa::RunLoop::mainRunLoop()->dropWork(
        [this](const cocoa::RunLoop::PendingWork& work)
        {
            return __code.handedIn(work.handedIn) || __code.holdsObject(work.target) ||
                   __code.holdsObject(work.argument) ||
                   (work.block != nullptr && __code.holdsCodeOf(*work.block)) ||
                   (work.timer != nullptr &&
                    (__code.holdsObject(work.timer) || __code.handedIn(work.timer->handedIn()) ||
                     __code.holdsCodeOf(work.timer->block())));
        });
    __letGoOf += __refused.letGoOfHeld();
}

} // namespace host
} // namespace orv
