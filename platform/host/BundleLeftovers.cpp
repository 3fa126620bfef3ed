#include "platform/host/BundleLeftovers.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/AutoreleasePool.h"
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/Object.h"
#include "platform/cocoa/Slot.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Panels.h"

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

// A procedure of the bundle's code, or that the bundle's code set (a function of a library it
// opened itself), is forgotten (procedures are set only by the plug-ins' messages, which have
// ended: forgetting one leaves nothing new); answers whether it was one.
template <class Procedure>
size_t forgetIfOf(const BundleCode& code, Procedure& procedure, cocoa::Provenance& setBy)
{
    if (procedure == nullptr ||
        (!code.heldIn(reinterpret_cast<const void*>(procedure), setBy.era) &&
         !code.ownedBy(setBy.owner)))
        return 0;
    procedure = nullptr;
    setBy = cocoa::Provenance{};
    return 1;
}

} // namespace

bool BundleLeftovers::Going::object(const cocoa::Object* object) const
{
    // What closed code of an earlier close left is gone already, and never read. An object in
    // the bundle's own memory is the bundle's whatever name it was made in: the close ends or
    // unmaps it, so it goes now, while the code is loaded.
    return cocoa::Census::isClosed(object) || __code.holdsObject(object);
}

bool BundleLeftovers::Going::other(const cocoa::Holding& holding) const
{
    // What a slot names is the bundle's as an object is: lying in its memory, of its class or
    // made in its name. Code is judged by what lay there when it was taken.
    return __code.handedIn(holding.handedIn) || __code.heldIn(holding.callableType, holding.era) ||
           __code.heldIn(holding.function, holding.era) ||
           __code.heldIn(holding.calledFrom, holding.era) ||
           (holding.named != nullptr &&
            (__code.holds(holding.named) || __code.heldIn(holding.namedClass, holding.era) ||
             __code.ownedBy(holding.namedOwner)));
}

void BundleLeftovers::Going::cannotLetGo(const cocoa::Object* holder, const cocoa::Object* held,
                                         const std::string&) const
{
    stubborn.emplace_back(holder, held != nullptr ? cocoa::Census::className(held) : std::string("gone"));
}

BundleLeftovers::BundleLeftovers(const BundleCode& code, Panels& panels,
                                 cocoa::HandInRefusal& refused)
    : __code(code), __panels(panels), __refused(refused), __going(code)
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
    __forgetNamesOfGoingWindows();
    __panels.takeOutViewsOf(plugin);
    // What goes gives back what it held, and a destructor of the bundle's may hand the host
    // more as it goes, of any kind: the whole let-go is done again until a pass finds nothing.
    // The census is then asked what still holds the bundle's. A thread of the bundle's may have
    // handed it in since the pass: the next pass lets go of it. What a pass that follows the
    // asking lets go of nothing of is held against the holders' own lists.
    std::vector<std::string> seen;
    for (int round = 0;; ++round)
    {
        if (round > kPasses)
        {
            __inUse.push_back("letting go of the bundle's code keeps leaving the host more of it");
            break;
        }
        if (__onePass() != 0)
        {
            seen.clear();
            continue;
        }
        if (!seen.empty())
        {
            __stillHeld = seen;
            for (const std::string& held : seen)
                __inUse.push_back("a library object still holds the bundle's code: " + held);
            break;
        }
        seen = __held();
        if (seen.empty())
            break;
    }
    return __inUse;
}

size_t BundleLeftovers::__onePass()
{
    size_t let = 0;
    for (PanelRecord* panel : __panels.panels())
    {
        let += forgetIfOf(__code, panel->visibilityProc, panel->visibilityProcSetBy);
        let += forgetIfOf(__code, panel->resizeProc, panel->resizeProcSetBy);
        let += forgetIfOf(__code, panel->flyoutProc, panel->flyoutProcSetBy);
        let += forgetIfOf(__code, panel->flyoutShowingProc, panel->flyoutShowingProcSetBy);
    }
    for (ControlBarRecord* bar : __panels.controlBars())
    {
        let += forgetIfOf(__code, bar->visibilityProc, bar->visibilityProcSetBy);
        let += forgetIfOf(__code, bar->resizeProc, bar->resizeProcSetBy);
    }
    // Every live library object, wherever it is, lets go of what it holds of the code; a window
    // whose first responder of the bundle's will not resign says so.
    let += cocoa::Census::letGo(__going);
    for (const auto& stubborn : __going.stubborn)
        if (__reported.insert(stubborn.first).second)
            __inUse.push_back(__nameOf(dynamic_cast<const cocoa::Window*>(stubborn.first)) +
                              " keeps a first responder of the bundle's code, " +
                              stubborn.second + ", that will not resign");
    __going.stubborn.clear();
    let += __forgetNamesOfGoingWindows();
    let += __putPlatformViewsBack();
    // What its code left pushed goes first: a pool it pushed holds what others autoreleased
    // too, which stays autoreleased in the pool under it.
    let += __popWhatItPushed();
    // What the plug-in's code autoreleased on this thread is the code's to give back; what
    // others autoreleased stays in the pools.
    for (const void* owner : __code.owners())
        for (cocoa::Object* object : cocoa::AutoreleasePool::takeOutAutoreleasedBy(owner))
        {
            object->release();
            ++let;
        }
    // A refusal of its own decides by its code on every hand-in: it ends with the code. The
    // host's own refusal, made while it runs the plug-in's end in the plug-in's name, stays.
    let += cocoa::HandInRefusal::endWhere(
        [this](const cocoa::HandInRefusal::Made& made)
        {
            return made.at != &__refused &&
                   (__code.handedIn(made.madeBy) || __code.holds(made.at) ||
                    __code.heldIn(made.predicateType, made.madeBy.era));
        });
    let += __refused.letGoOfHeld();
    return let;
}

size_t BundleLeftovers::__forgetNamesOfGoingWindows()
{
    if (__goingWindows.empty())
        return 0;
    // The responders in the plug-in's own panels and bars, which the host destroys once the
    // bundle has closed: each window and every view under it, the field editor's included.
    std::set<const void*> inGoingWindows;
    for (const cocoa::Window* window : __goingWindows)
    {
        inGoingWindows.insert(window);
        cocoa::Window* own = const_cast<cocoa::Window*>(window);
        std::vector<const cocoa::View*> pending{own->contentView()};
        pending.push_back(own->fieldEditor(false, nullptr));
        while (!pending.empty())
        {
            const cocoa::View* view = pending.back();
            pending.pop_back();
            if (view == nullptr || !inGoingWindows.insert(view).second)
                continue;
            pending.insert(pending.end(), view->subviews().begin(), view->subviews().end());
        }
    }
    // A slot of a library object elsewhere that names one of them is forgotten; the slot is
    // judged by the address it names, never by reading what it names.
    return cocoa::forgetSlotsWhere(
        [&inGoingWindows](const cocoa::SlotContent& slot)
        {
            return inGoingWindows.count(slot.held) != 0 &&
                   inGoingWindows.count(slot.holder) == 0;
        });
}

size_t BundleLeftovers::__putPlatformViewsBack()
{
    size_t put = 0;
    auto putBack = [&put](cocoa::Window* window, cocoa::View* platformView)
    {
        if (window == nullptr || platformView == nullptr || platformView->window() == window)
            return;
        // The host's own, in its own name, whoever's code is unloading.
        cocoa::OwnerScope host(nullptr);
        if (window->contentView() == nullptr)
            window->__letGoOfContentView();
        window->contentView()->addSubview(platformView);
        if (platformView->window() == window)
            ++put;
    };
    for (PanelRecord* panel : __panels.panels())
        putBack(panel->window, panel->view);
    for (ControlBarRecord* bar : __panels.controlBars())
        putBack(bar->window, bar->view);
    return put;
}

size_t BundleLeftovers::__popWhatItPushed()
{
    // Pushed in its name or by its code, or lying in its own memory; told by addresses alone.
    const size_t contexts = cocoa::GraphicsContext::popContextsWhere(
        [this](const cocoa::GraphicsContext::Pushed& pushed)
        { return __code.handedIn(pushed.pushedBy) || __code.holds(pushed.context); });
    const size_t pools = cocoa::AutoreleasePool::popPoolsWhere(
        [this](const cocoa::AutoreleasePool::Pushed& pushed)
        { return __code.handedIn(pushed.pushedBy) || __code.holds(pushed.pool); });
    __popped.insert(__popped.end(), contexts, "a drawing context");
    __popped.insert(__popped.end(), pools, "an autorelease pool");
    return contexts + pools;
}

std::string BundleLeftovers::__nameOf(const cocoa::Window* window) const
{
    for (PanelRecord* panel : __panels.panels())
        if (panel->window == window)
            return "the panel \"" + panel->title + "\"";
    for (ControlBarRecord* bar : __panels.controlBars())
        if (bar->window == window)
            return "a control bar";
    return "the window \"" + (window != nullptr ? window->title() : std::string()) + "\"";
}

std::vector<std::string> BundleLeftovers::__held() const
{
    std::vector<std::string> held;
    for (const cocoa::Census::Violation& violation : cocoa::Census::check(__going))
        held.push_back(violation.holderClass + " " + violation.member + ": " + violation.what);
    auto ofTheBundle = [this](const std::pair<const void*, cocoa::Provenance>& procedure)
    {
        return __code.heldIn(procedure.first, procedure.second.era) ||
               __code.ownedBy(procedure.second.owner);
    };
    for (PanelRecord* panel : __panels.panels())
        for (const auto& procedure : panel->procedures())
            if (ofTheBundle(procedure))
                held.push_back("the panel \"" + panel->title + "\": a procedure of the bundle's");
    for (ControlBarRecord* bar : __panels.controlBars())
        for (const auto& procedure : bar->procedures())
            if (ofTheBundle(procedure))
                held.push_back("a control bar: a procedure of the bundle's");
    return held;
}

} // namespace host
} // namespace orv
