// The application's panels ("AI Panel Suite") with their flyout menus ("AI Panel Flyout Menu
// Suite") and its control bars ("AI Control Bar Suite"): what plug-ins made, where it stands,
// what it shows, and the procedures the application calls when the user shows, hides or
// resizes one, opens a flyout menu or chooses one of its items.
//
// Each panel and bar lives in a window of the Cocoa stand-in: a titled palette window for a
// panel, a borderless strip for a bar, whose content holds the platform view handed to the
// plug-in. Views are in Cocoa points: the application's interface scale factor times points.
#pragma once

#include "platform/cocoa/Provenance.h"
#include "platform/host/HandleRegistry.h"
#include "platform/sdk/AIControlBar.h"
#include "platform/sdk/AIPanel.h"

#include <functional>
#include <string>
#include <vector>

namespace cocoa
{
class View;
class Window;
} // namespace cocoa

namespace orv
{
namespace host
{

class Host;

struct FlyoutItem
{
    uint32_t number;
    std::string text;
    bool separator;
    bool enabled;
    int32_t mark;
};

struct FlyoutMenuRecord
{
    std::vector<FlyoutItem> items;
    // The item of that number, or null.
    FlyoutItem* item(uint32_t number);
    AIPanelFlyoutMenuRef handle() const
    {
        return reinterpret_cast<AIPanelFlyoutMenuRef>(const_cast<FlyoutMenuRecord*>(this));
    }
};

struct PanelRecord
{
    SPPluginRef plugin = nullptr;
    std::string identifier;
    std::string title;
    int32_t stateCount = 0;
    AISize size{0, 0};
    AISize minimum{0, 0};
    AISize maximum{0, 0};
    bool resizable = false;
    AIPanelFlyoutMenuRef flyout = nullptr;
    AIPanelUserData userData = nullptr;
    bool shown = false;
    AIPoint position{0, 0};
    std::vector<int32_t> lightIcons;
    std::vector<int32_t> darkIcons;
    int32_t svgLight = 0;
    int32_t svgDark = 0;
    AIPanelVisibilityChangedNotifyProc visibilityProc = nullptr;
    AIPanelSizeChangedNotifyProc resizeProc = nullptr;
    AIPanelFlyoutMenuProc flyoutProc = nullptr;
    AIPanelFlyoutMenuPreVisibilityProc flyoutShowingProc = nullptr;
    // Whose code set each procedure (the owner its thread worked for), whatever code the
    // procedure is (a plug-in may hand in a function of a library it opened itself), and when:
    // the procedure's address is judged by the code that lay there then.
    cocoa::Provenance visibilityProcSetBy;
    cocoa::Provenance resizeProcSetBy;
    cocoa::Provenance flyoutProcSetBy;
    cocoa::Provenance flyoutShowingProcSetBy;
    // Each procedure set, with whose code set it and when.
    std::vector<std::pair<const void*, cocoa::Provenance>> procedures() const;
    // The palette window and the platform view in its content (both owned: the view stays the
    // host's whatever a plug-in does to the window).
    cocoa::Window* window = nullptr;
    cocoa::View* view = nullptr;

    ~PanelRecord();
    // The views the plug-in put into the window: those in the platform view handed to it, and
    // any it added beside that view to the window's content.
    std::vector<cocoa::View*> pluginViews() const;
    AIPanelRef handle() const
    {
        return reinterpret_cast<AIPanelRef>(const_cast<PanelRecord*>(this));
    }
};

struct ControlBarRecord
{
    SPPluginRef plugin = nullptr;
    AISize size{0, 0};
    AIReal minimumWidth = 0;
    AIReal maximumWidth = 0;
    AIControlBarUserData userData = nullptr;
    bool shown = false;
    AIPoint position{0, 0};
    AIControlBarVisibilityChangedNotifyProc visibilityProc = nullptr;
    AIControlBarSizeChangedNotifyProc resizeProc = nullptr;
    // As for a panel.
    cocoa::Provenance visibilityProcSetBy;
    cocoa::Provenance resizeProcSetBy;
    std::vector<std::pair<const void*, cocoa::Provenance>> procedures() const;
    // As for a panel: the borderless strip and the platform view, both owned.
    cocoa::Window* window = nullptr;
    cocoa::View* view = nullptr;

    ~ControlBarRecord();
    // As for a panel.
    std::vector<cocoa::View*> pluginViews() const;
    AIControlBarRef handle() const
    {
        return reinterpret_cast<AIControlBarRef>(const_cast<ControlBarRecord*>(this));
    }
};

class Panels
{
public:
    // The bar's window is wider than the bar by this much (the area's grip and margins).
    static constexpr double controlBarMargin = 28;

    explicit Panels(Host& host);
    ~Panels();

    PanelRecord* createPanel(SPPluginRef plugin, const std::string& identifier,
                             const std::string& title, int32_t stateCount, AISize minimum,
                             bool resizable, AIPanelFlyoutMenuRef flyout, AIPanelUserData userData);
    PanelRecord* panel(const void* handle) const { return __panels.find(handle); }
    bool destroyPanel(const void* handle);
    size_t panelCount() const { return __panels.size(); }
    std::vector<PanelRecord*> panels() const { return __panels.snapshot(); }

    // Shows or hides the panel's window; a change calls the visibility procedure.
    void showPanel(PanelRecord* panel, bool show);
    // The size kept within the panel's minimum and maximum (a maximum below the minimum does
    // not limit).
    static AISize clamped(const PanelRecord& panel, AISize size);
    // Sets the size (points) without asking anybody; the window and the view follow.
    void setPanelSize(PanelRecord* panel, AISize size);
    void setPanelPosition(PanelRecord* panel, AIPoint position);

    FlyoutMenuRecord* createFlyout();
    FlyoutMenuRecord* flyout(const void* handle) const { return __flyouts.find(handle); }
    bool destroyFlyout(const void* handle);
    size_t flyoutCount() const { return __flyouts.size(); }

    ControlBarRecord* createControlBar(SPPluginRef plugin, AISize size, AIReal minimumWidth,
                                       AIReal maximumWidth, AIControlBarUserData userData);
    ControlBarRecord* controlBar(const void* handle) const { return __bars.find(handle); }
    bool destroyControlBar(const void* handle);
    size_t controlBarCount() const { return __bars.size(); }
    std::vector<ControlBarRecord*> controlBars() const { return __bars.snapshot(); }
    void showControlBar(ControlBarRecord* bar, bool show);
    void setControlBarSize(ControlBarRecord* bar, AISize size);

    // Takes the plug-in's views out of its panels and bars (the host's own views stay). Called
    // while the plug-in's code is still loaded: the views run it as they go.
    void takeOutViewsOf(SPPluginRef plugin);
    // Everything a plug-in made goes with it, without a call to any of its procedures.
    void removeAllOf(SPPluginRef plugin);

    // Calls a procedure the way the application does: on behalf of the owning plug-in (its
    // suite calls are counted to it), outside any message, and lets the main run loop take one
    // pass afterwards as after every message.
    void callFor(SPPluginRef plugin, const std::function<void()>& call);

private:
    double __scale() const;

    Host& __host;
    HandleRegistry<PanelRecord> __panels;
    HandleRegistry<FlyoutMenuRecord> __flyouts;
    HandleRegistry<ControlBarRecord> __bars;
};

} // namespace host
} // namespace orv
