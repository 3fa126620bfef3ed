#include "platform/host/BundleLeftovers.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Control.h"
#include "platform/cocoa/Cursor.h"
#include "platform/cocoa/GestureRecognizer.h"
#include "platform/cocoa/HIDManager.h"
#include "platform/cocoa/RunLoop.h"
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

// How many times the host looks at the run loop again for work that what it let go of
// scheduled as it went; work that still comes after that keeps the bundle open.
const int kWorkRounds = 64;

// The object's class as its source names it, for a person reading why a bundle stayed open.
template <class T> std::string classOf(const T* object)
{
    const char* mangled = typeid(*object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : mangled;
}

// A procedure of the bundle's code is forgotten.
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

BundleLeftovers::BundleLeftovers(const BundleCode& code, Panels& panels)
    : __code(code), __panels(panels)
{
}

std::vector<std::string> BundleLeftovers::letGo(SPPluginRef plugin)
{
    for (PanelRecord* panel : __panels.panels())
    {
        __forgetNamesIn(panel->window, panel->view);
        forgetIfOf(__code, panel->visibilityProc);
        forgetIfOf(__code, panel->resizeProc);
        forgetIfOf(__code, panel->flyoutProc);
        forgetIfOf(__code, panel->flyoutShowingProc);
    }
    for (ControlBarRecord* bar : __panels.controlBars())
    {
        __forgetNamesIn(bar->window, bar->view);
        forgetIfOf(__code, bar->visibilityProc);
        forgetIfOf(__code, bar->resizeProc);
    }
    __panels.takeOutViewsOf(plugin);
    for (PanelRecord* panel : __panels.panels())
        __takeViewsOutOf(panel->window, panel->view, "the panel \"" + panel->title + "\"");
    for (ControlBarRecord* bar : __panels.controlBars())
        __takeViewsOutOf(bar->window, bar->view, "a control bar");
    // Last, as what went may have left work of its own.
    __letGoWithApplication();
    return __inUse;
}

void BundleLeftovers::__forgetNamesIn(cocoa::Window* window, cocoa::View* platformView)
{
    if (__code.holdsClassOf(window->delegate()))
        window->setDelegate(nullptr);
    __spliceOutOfChain(window, nullptr);
    for (cocoa::View* view : viewsUnder({window->contentView(), platformView}))
        __forgetNamesIn(view);
}

void BundleLeftovers::__forgetNamesIn(cocoa::View* view)
{
    for (cocoa::GestureRecognizer* recognizer :
         std::vector<cocoa::GestureRecognizer*>(view->gestureRecognizers()))
        if (__code.holdsObject(recognizer) || __code.holdsObject(recognizer->target()))
            view->removeGestureRecognizer(recognizer);
    for (cocoa::TrackingArea* area : std::vector<cocoa::TrackingArea*>(view->trackingAreas()))
        if (__code.holdsObject(area) || __code.holdsObject(area->owner()))
            view->removeTrackingArea(area);
    if (cocoa::Control* control = dynamic_cast<cocoa::Control*>(view))
        if (__code.holdsObject(control->target()))
            control->setTarget(nullptr);
    __spliceOutOfChain(view, view->superview());
}

void BundleLeftovers::__spliceOutOfChain(cocoa::Responder* from, cocoa::Responder* fallback)
{
    std::set<const cocoa::Responder*> visited;
    for (cocoa::Responder* at = from; at != nullptr && visited.insert(at).second;)
    {
        cocoa::Responder* next = at->nextResponder();
        std::set<const cocoa::Responder*> skipped;
        while (__code.holdsObject(next) && skipped.insert(next).second)
            next = next->nextResponder();
        // Only the code's responders (or a loop of them back to the start) follow.
        if (__code.holdsObject(next) || (next == from && !skipped.empty()))
            next = at == from ? fallback : nullptr;
        if (next != at->nextResponder())
            at->setNextResponder(next);
        at = next;
    }
}

void BundleLeftovers::__takeViewsOutOf(cocoa::Window* window, cocoa::View* platformView,
                                       const std::string& name)
{
    if (__code.holdsObject(window->contentView()))
    {
        // The host's own, whoever's code is unloading.
        cocoa::OwnerScope host(nullptr);
        cocoa::View* content = new cocoa::View(window->contentView()->frame());
        content->addSubview(platformView);
        window->setContentView(content);
        content->release();
    }
    __takeViewsOutOf(window->contentView());
    __takeViewsOutOf(platformView);
    // The host holds the platform view whatever the plug-in did with it; it goes back into
    // the panel.
    if (platformView->window() != window)
        window->contentView()->addSubview(platformView);
    if (__code.holdsObject(window->firstResponder()))
        window->makeFirstResponder(window);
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
                subview->removeFromSuperview();
            else
                pending.push_back(subview);
    }
}

void BundleLeftovers::__letGoWithApplication()
{
    cocoa::Application::sharedApplication()->removeMonitorsWhere(
        [this](const std::function<cocoa::Event*(cocoa::Event*)>& handler,
               const cocoa::Provenance& handedIn)
        { return __code.handedIn(handedIn) || __code.holdsCodeOf(handler); });
    if (__code.holdsObject(cocoa::Cursor::currentCursor()))
        cocoa::Cursor::arrowCursor()->set();
    cocoa::HIDManager::forgetCallbacksWhere(
        [this](cocoa::IOHIDValueCallback callback, const cocoa::Provenance& handedIn)
        { return __code.handedIn(handedIn) || __code.holdsFunction(callback); });
    // What is dropped gives back what it held, and a destructor of the bundle's may schedule
    // more as it goes: the loop is looked at again until nothing of the code is left there.
    auto ofTheCode = [this](const cocoa::RunLoop::PendingWork& work)
    {
        return __code.handedIn(work.handedIn) || __code.holdsObject(work.target) ||
               __code.holdsObject(work.argument) ||
               (work.block != nullptr && __code.holdsCodeOf(*work.block)) ||
               (work.timer != nullptr &&
                (__code.holdsObject(work.timer) || __code.handedIn(work.timer->handedIn()) ||
                 __code.holdsCodeOf(work.timer->block())));
    };
    for (int round = 0; cocoa::RunLoop::mainRunLoop()->dropWork(ofTheCode) != 0; ++round)
        if (round == kWorkRounds)
        {
            __inUse.push_back("the main run loop keeps getting work of the bundle's code from "
                              "what the host lets go of");
            return;
        }
}

} // namespace host
} // namespace orv
