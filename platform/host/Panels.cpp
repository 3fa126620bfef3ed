/*
 * Keeps the host's records of plug-in panels, control bars and panel flyout menus, and carries out
 * what the panel suites ask of them. Creating a panel or control bar builds a host-owned window
 * with one view inside it for the plug-in. Sizes in the records stay unscaled, and the window and
 * view get them multiplied by the interface scale factor. Showing or hiding a record calls its
 * visibility proc through callFor, which brackets the call with the plug-in's delivery and then
 * pumps the run loop. When a plug-in goes, takeOutViewsOf pulls out the views put into its
 * windows, and removeAllOf drops its records, whose destructors hide and release the windows.
 */
#include "platform/host/Panels.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <algorithm>
#include <cmath>

namespace orv
{
namespace host
{

// A linear search that returns the first item with the number. append refuses duplicate numbers,
// so that first item is the only one.
FlyoutItem* FlyoutMenuRecord::item(uint32_t number)
{
    for (FlyoutItem& candidate : items)
        if (candidate.number == number)
            return &candidate;
    return nullptr;
}

namespace
{

// Collects the views to take out: the subviews of the plug-in's platform view, plus anything else
// added straight into the window's content view. The platform view itself is kept. Either pointer
// may be null, and then that part adds nothing.
std::vector<cocoa::View*> viewsPutInto(const cocoa::Window* window, const cocoa::View* platformView)
{
    std::vector<cocoa::View*> views;
    if (platformView != nullptr)
        views = platformView->subviews();
    if (window != nullptr && window->contentView() != nullptr)
        for (cocoa::View* view : window->contentView()->subviews())
            if (view != platformView)
                views.push_back(view);
    return views;
}

// Each is held while they go, and taken out only while it is still where it was: what one
// removal lets go of may take out, free or move another.
void takeOut(const std::vector<cocoa::View*>& views)
{
    // Every superview is recorded before anything is removed, so the later check can tell whether
    // an earlier removal already moved or detached a view.
    std::vector<std::pair<cocoa::View*, cocoa::View*>> placed;
    for (cocoa::View* view : views)
        placed.emplace_back(view, view->superview());
    const cocoa::HeldObjects held(views);
    for (const auto& each : placed)
        if (each.first->superview() == each.second)
            each.first->removeFromSuperview();
}

} // namespace

namespace
{

// A null procedure is skipped, so the set lists only the procedures actually installed, each with
// where it was set.
template <class Procedure>
void addSet(std::vector<std::pair<const void*, cocoa::Provenance>>& set, Procedure procedure,
            const cocoa::Provenance& setBy)
{
    if (procedure != nullptr)
        set.emplace_back(reinterpret_cast<const void*>(procedure), setBy);
}

} // namespace

// The order is fixed: visibility, resize, flyout, then flyout-showing.
std::vector<std::pair<const void*, cocoa::Provenance>> PanelRecord::procedures() const
{
    std::vector<std::pair<const void*, cocoa::Provenance>> set;
    addSet(set, visibilityProc, visibilityProcSetBy);
    addSet(set, resizeProc, resizeProcSetBy);
    addSet(set, flyoutProc, flyoutProcSetBy);
    addSet(set, flyoutShowingProc, flyoutShowingProcSetBy);
    return set;
}

std::vector<std::pair<const void*, cocoa::Provenance>> ControlBarRecord::procedures() const
{
    std::vector<std::pair<const void*, cocoa::Provenance>> set;
    addSet(set, visibilityProc, visibilityProcSetBy);
    addSet(set, resizeProc, resizeProcSetBy);
    return set;
}

std::vector<cocoa::View*> PanelRecord::pluginViews() const
{
    return viewsPutInto(window, view);
}

std::vector<cocoa::View*> ControlBarRecord::pluginViews() const
{
    return viewsPutInto(window, view);
}

// The window is ordered out before its release, so it does not stay on screen if something else
// still holds it. setReleasedWhenClosed(false) at creation leaves this release as the record's
// only one.
PanelRecord::~PanelRecord()
{
    if (window != nullptr)
    {
        window->orderOut(nullptr);
        window->release();
    }
    cocoa::releaseAndClear(view);
}

ControlBarRecord::~ControlBarRecord()
{
    if (window != nullptr)
    {
        window->orderOut(nullptr);
        window->release();
    }
    cocoa::releaseAndClear(view);
}

Panels::Panels(Host& host) : __host(host) {}

// Clears explicitly in this order: panels and control bars, together with their windows, before
// the flyout menus.
Panels::~Panels()
{
    __panels.clear();
    __bars.clear();
    __flyouts.clear();
}

double Panels::__scale() const
{
    return __host.application().interfaceScaleFactor();
}

// Delivery is opened only for a plug-in the host knows. For an unknown plugin the call is still
// made, just without delivery. The run loop is pumped after every call in both cases.
void Panels::callFor(SPPluginRef plugin, const std::function<void()>& call)
{
    PluginRecord* record = __host.plugins().find(plugin);
    if (record != nullptr)
        __host.beginDelivery(record);
    call();
    if (record != nullptr)
        __host.endDelivery();
    __host.driver().pumpRunLoop();
}

PanelRecord* Panels::createPanel(SPPluginRef plugin, const std::string& identifier,
                                 const std::string& title, int32_t stateCount, AISize minimum,
                                 bool resizable, AIPanelFlyoutMenuRef flyout, AIPanelUserData userData)
{
    // size, minimum and maximum all start at minimum. Until SetMaximumSize raises the maximum,
    // clamped therefore turns every SetSize request into the minimum size.
    auto record = std::make_unique<PanelRecord>();
    record->plugin = plugin;
    record->identifier = identifier;
    record->title = title;
    record->stateCount = stateCount;
    record->size = minimum;
    record->minimum = minimum;
    record->maximum = minimum;
    record->resizable = resizable;
    record->flyout = flyout;
    record->userData = userData;
    const double s = __scale();
    // The window and the views are the host's, whichever plug-in's message asked for them.
    cocoa::OwnerScope host(nullptr);
    // The frame is the unscaled size times the scale: 200 by 100 at scale 2 gives 400 by 200. The
    // window is titled and closable but is not released when closed, because the record's
    // destructor releases it.
    record->window = new cocoa::Window(
        cocoa::NSMakeRect(0, 0, minimum.width * s, minimum.height * s),
        cocoa::WindowStyleMaskTitled | cocoa::WindowStyleMaskClosable, cocoa::BackingStoreBuffered,
        false);
    record->window->setTitle(title);
    record->window->setReleasedWhenClosed(false);
    record->view = new cocoa::View(cocoa::NSMakeRect(0, 0, minimum.width * s, minimum.height * s));
    record->window->contentView()->addSubview(record->view);
    return __panels.add(std::move(record));
}

bool Panels::destroyPanel(const void* handle)
{
    return __panels.remove(handle);
}

void Panels::showPanel(PanelRecord* panel, bool show)
{
    // A null panel or a request for the state it already has returns at once, so the visibility
    // proc fires only on a real change.
    if (panel == nullptr || panel->shown == show)
        return;
    panel->shown = show;
    if (show)
        panel->window->orderFront(nullptr);
    else
        panel->window->orderOut(nullptr);
    if (panel->visibilityProc != nullptr)
    {
        // The lambda captures copies of the proc and handle rather than panel, so nothing reads
        // through panel if the proc destroys it.
        AIPanelVisibilityChangedNotifyProc proc = panel->visibilityProc;
        const AIPanelRef ref = panel->handle();
        callFor(panel->plugin, [proc, ref, show] { proc(ref, show ? 1 : 0); });
    }
}

// Each dimension is raised to the minimum, then lowered to the maximum only when that maximum is
// not below the minimum. With minimum 100 by 50, maximum 300 by 40 and a request of 400 by 30:
// width gives max(400,100)=400 then min(400,300)=300; height gives max(30,50)=50, and the maximum
// 40 is ignored because it is below 50. The result is 300 by 50.
AISize Panels::clamped(const PanelRecord& panel, AISize size)
{
    auto fit = [](double value, double low, double high) {
        value = std::max(value, low);
        return high >= low ? std::min(value, high) : value;
    };
    return AISize{fit(size.width, panel.minimum.width, panel.maximum.width),
                  fit(size.height, panel.minimum.height, panel.maximum.height)};
}

// Stores the size as given without clamping; SetSize clamps before calling. The window content and
// the plug-in view both get the scaled size.
void Panels::setPanelSize(PanelRecord* panel, AISize size)
{
    if (panel == nullptr)
        return;
    panel->size = size;
    const double s = __scale();
    panel->window->setContentSize(cocoa::NSMakeSize(size.width * s, size.height * s));
    panel->view->setFrameSize(cocoa::NSMakeSize(size.width * s, size.height * s));
}

void Panels::setPanelPosition(PanelRecord* panel, AIPoint position)
{
    if (panel == nullptr)
        return;
    panel->position = position;
    // The position goes to the window origin as is, with no interface scaling, unlike sizes.
    panel->window->setFrameOrigin(cocoa::NSMakePoint(position.h, position.v));
}

FlyoutMenuRecord* Panels::createFlyout()
{
    return __flyouts.add(std::make_unique<FlyoutMenuRecord>());
}

bool Panels::destroyFlyout(const void* handle)
{
    // An unknown handle changes nothing. After a real removal, every panel still naming this menu
    // is set to no menu, so none keeps a handle to a freed record.
    if (!__flyouts.remove(handle))
        return false;
    for (PanelRecord* panel : __panels.snapshot())
        if (panel->flyout == handle)
            panel->flyout = nullptr;
    return true;
}

// minimumWidth and maximumWidth are only stored here and are not applied to size.
ControlBarRecord* Panels::createControlBar(SPPluginRef plugin, AISize size, AIReal minimumWidth,
                                           AIReal maximumWidth, AIControlBarUserData userData)
{
    auto record = std::make_unique<ControlBarRecord>();
    record->plugin = plugin;
    record->size = size;
    record->minimumWidth = minimumWidth;
    record->maximumWidth = maximumWidth;
    record->userData = userData;
    const double s = __scale();
    cocoa::OwnerScope host(nullptr);
    // The window is controlBarMargin wider than the view, and the view starts at half the margin,
    // so the margin is split equally on the left and right.
    record->window = new cocoa::Window(
        cocoa::NSMakeRect(0, 0, (size.width + controlBarMargin) * s, size.height * s),
        cocoa::WindowStyleMaskBorderless, cocoa::BackingStoreBuffered, false);
    record->window->setReleasedWhenClosed(false);
    record->view = new cocoa::View(cocoa::NSMakeRect(controlBarMargin / 2 * s, 0, size.width * s,
                                                     size.height * s));
    record->window->contentView()->addSubview(record->view);
    return __bars.add(std::move(record));
}

bool Panels::destroyControlBar(const void* handle)
{
    return __bars.remove(handle);
}

void Panels::showControlBar(ControlBarRecord* bar, bool show)
{
    if (bar == nullptr || bar->shown == show)
        return;
    bar->shown = show;
    if (show)
        bar->window->orderFront(nullptr);
    else
        bar->window->orderOut(nullptr);
    if (bar->visibilityProc != nullptr)
    {
        AIControlBarVisibilityChangedNotifyProc proc = bar->visibilityProc;
        const AIControlBarRef ref = bar->handle();
        callFor(bar->plugin, [proc, ref, show] { proc(ref, show ? 1 : 0); });
    }
}

// Uses the same margin layout as createControlBar and does not clamp to the stored width limits.
void Panels::setControlBarSize(ControlBarRecord* bar, AISize size)
{
    if (bar == nullptr)
        return;
    bar->size = size;
    const double s = __scale();
    bar->window->setContentSize(
        cocoa::NSMakeSize((size.width + controlBarMargin) * s, size.height * s));
    bar->view->setFrameSize(cocoa::NSMakeSize(size.width * s, size.height * s));
}

// Only takes the views out. The records and their windows stay until removeAllOf. The loops walk
// snapshots of the record lists.
void Panels::takeOutViewsOf(SPPluginRef plugin)
{
    for (PanelRecord* panel : __panels.snapshot())
        if (panel->plugin == plugin)
            takeOut(panel->pluginViews());
    for (ControlBarRecord* bar : __bars.snapshot())
        if (bar->plugin == plugin)
            takeOut(bar->pluginViews());
}

// Removing the records runs their destructors, which hide and release the windows and the platform
// views.
void Panels::removeAllOf(SPPluginRef plugin)
{
    __panels.removeIf([plugin](const PanelRecord& r) { return r.plugin == plugin; });
    __bars.removeIf([plugin](const ControlBarRecord& r) { return r.plugin == plugin; });
}

} // namespace host
} // namespace orv
