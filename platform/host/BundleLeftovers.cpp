#include "platform/host/BundleLeftovers.h"

#include "platform/cocoa/Application.h"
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

namespace orv
{
namespace host
{

namespace
{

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
    // Last, as the views that went may have left work of their own.
    __letGoWithApplication();
    return __inUse;
}

void BundleLeftovers::__forgetNamesIn(cocoa::Window* window, cocoa::View* platformView)
{
    if (__code.holdsClassOf(window->delegate()))
        window->setDelegate(nullptr);
    __spliceOutOfChain(window);
    __forgetNamesIn(window->contentView());
    __forgetNamesIn(platformView);
}

void BundleLeftovers::__forgetNamesIn(cocoa::View* view)
{
    for (cocoa::GestureRecognizer* recognizer :
         std::vector<cocoa::GestureRecognizer*>(view->gestureRecognizers()))
        if (__code.holdsClassOf(recognizer) || __code.holdsClassOf(recognizer->target()))
            view->removeGestureRecognizer(recognizer);
    for (cocoa::TrackingArea* area : std::vector<cocoa::TrackingArea*>(view->trackingAreas()))
        if (__code.holdsClassOf(area) || __code.holdsClassOf(area->owner()))
            view->removeTrackingArea(area);
    __spliceOutOfChain(view);
}

void BundleLeftovers::__spliceOutOfChain(cocoa::Responder* from)
{
    cocoa::Responder* next = from->nextResponder();
    while (__code.holdsClassOf(next))
        next = next->nextResponder();
    from->setNextResponder(next);
}

void BundleLeftovers::__takeViewsOutOf(cocoa::Window* window, cocoa::View* platformView,
                                       const std::string& name)
{
    if (__code.holdsClassOf(window->contentView()))
    {
        cocoa::View* content = new cocoa::View(window->contentView()->frame());
        content->addSubview(platformView);
        window->setContentView(content);
        content->release();
    }
    for (cocoa::View* view : {window->contentView(), platformView})
        for (cocoa::View* subview : std::vector<cocoa::View*>(view->subviews()))
            if (__code.holdsClassOf(subview))
                subview->removeFromSuperview();
    if (__code.holdsClassOf(window->firstResponder()))
        window->makeFirstResponder(window);
    if (__code.holdsClassOf(window->firstResponder()))
        __inUse.push_back(name + " keeps a first responder of the bundle's code, " +
                          classOf(window->firstResponder()) + ", that will not resign");
}

void BundleLeftovers::__letGoWithApplication()
{
    cocoa::Application::sharedApplication()->removeMonitorsWhere(
        [this](const std::function<cocoa::Event*(cocoa::Event*)>& handler)
        { return __code.holdsCodeOf(handler); });
    if (__code.holdsClassOf(cocoa::Cursor::currentCursor()))
        cocoa::Cursor::arrowCursor()->set();
    cocoa::HIDManager::forgetCallbacksWhere([this](cocoa::IOHIDValueCallback callback)
                                            { return __code.holdsFunction(callback); });
    cocoa::RunLoop::mainRunLoop()->dropWork(
        [this](const cocoa::RunLoop::PendingWork& work)
        {
            return __code.holdsClassOf(work.target) || __code.holdsClassOf(work.argument) ||
                   (work.block != nullptr && __code.holdsCodeOf(*work.block)) ||
                   (work.timer != nullptr && __code.holdsCodeOf(work.timer->block()));
        });
}

} // namespace host
} // namespace orv
