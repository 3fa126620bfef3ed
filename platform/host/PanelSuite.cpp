// "AI Panel Suite": panels of plug-ins, each in a palette window of its own.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

#include "platform/cocoa/Window.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIPanelSuite;

// The host and the live panel a handle names; err holds the answer otherwise.
Host* enterPanel(const char* function, AIPanelRef ref, PanelRecord*& panel, SPErr& err)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    // A handle that names no live panel, whether never made or already destroyed, gives
    // kBadParameterErr rather than kNotFoundErr.
    panel = host->panels().panel(ref);
    if (panel == nullptr)
    {
        err = kBadParameterErr;
        return nullptr;
    }
    return host;
}

// Zero dimensions are allowed; only negative ones are refused. This does not compare a maximum
// against the minimum.
bool validSize(const AISize& size)
{
    return size.width >= 0 && size.height >= 0;
}

AIErr Create(SPPluginRef plugin, const ai::UnicodeString& identifier,
             const ai::UnicodeString& title, int32_t stateCount, const AISize& minimumSize,
             AIBoolean isResizable, AIPanelFlyoutMenuRef flyoutMenu, AIPanelUserData userData,
             AIPanelRef& panel)
{
    SPErr err;
    Host* host = enter(kSuite, "Create", err);
    if (host == nullptr)
        return err;
    // Every check runs before anything is made. The plug-in must be known, the minimum size
    // non-negative, and a flyout menu, when one is given, must be live; a null flyout is allowed.
    // stateCount is passed on unchecked.
    if (host->plugins().find(plugin) == nullptr || !validSize(minimumSize) ||
        (flyoutMenu != nullptr && host->panels().flyout(flyoutMenu) == nullptr))
        return kBadParameterErr;
    panel = host->panels()
                .createPanel(plugin, textOf(identifier), textOf(title), stateCount, minimumSize,
                             isResizable != 0, flyoutMenu, userData)
                ->handle();
    return kNoErr;
}

AIErr Destroy(AIPanelRef ref)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    Host* host = enterPanel("Destroy", ref, panel, err);
    if (host == nullptr)
        return err;
    // destroyPanel deletes the record, and its destructor hides and releases the panel's window
    // and view.
    host->panels().destroyPanel(ref);
    return kNoErr;
}

AIErr GetPlatformWindow(AIPanelRef ref, AIPanelPlatformWindow& view)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("GetPlatformWindow", ref, panel, err) == nullptr)
        return err;
    // Answers the plug-in's platform view inside the window, not the window itself.
    view = panel->view;
    return kNoErr;
}

AIErr Show(AIPanelRef ref, AIBoolean show)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    Host* host = enterPanel("Show", ref, panel, err);
    if (host == nullptr)
        return err;
    // showPanel ignores a request for the state the panel already has, so the visibility proc is
    // called only on a real change.
    host->panels().showPanel(panel, show != 0);
    return kNoErr;
}

AIErr IsShown(AIPanelRef ref, AIBoolean& isShown)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("IsShown", ref, panel, err) == nullptr)
        return err;
    isShown = panel->shown ? 1 : 0;
    return kNoErr;
}

AIErr GetUserData(AIPanelRef ref, AIPanelUserData& userData)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("GetUserData", ref, panel, err) == nullptr)
        return err;
    userData = panel->userData;
    return kNoErr;
}

AIErr SetTitle(AIPanelRef ref, const ai::UnicodeString& title)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("SetTitle", ref, panel, err) == nullptr)
        return err;
    // The UTF-8 title is stored before the window is updated, so GetTitle hands back exactly this
    // text.
    panel->title = textOf(title);
    panel->window->setTitle(panel->title);
    return kNoErr;
}

AIErr GetTitle(AIPanelRef ref, ai::UnicodeString& title)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("GetTitle", ref, panel, err) == nullptr)
        return err;
    setText(title, panel->title);
    return kNoErr;
}

// A null list is accepted only when count is zero, and then an empty list is copied. A positive
// count with null ids is refused.
bool copyIds(const AIPanelIconResourceIDs& list, std::vector<int32_t>& out)
{
    if (list.count > 0 && list.ids == nullptr)
        return false;
    out.assign(list.ids, list.ids + list.count);
    return true;
}

AIErr SetIconResourceIDs(AIPanelRef ref, const AIPanelIconResourceIDs& light,
                         const AIPanelIconResourceIDs& dark)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("SetIconResourceIDs", ref, panel, err) == nullptr)
        return err;
    std::vector<int32_t> lightIds, darkIds;
    // Both lists are copied and checked before either is stored. A bad dark list therefore leaves
    // the light icons unchanged too.
    if (!copyIds(light, lightIds) || !copyIds(dark, darkIds))
        return kBadParameterErr;
    panel->lightIcons = lightIds;
    panel->darkIcons = darkIds;
    return kNoErr;
}

AIErr SetSVGResourceIDs(AIPanelRef ref, int32_t light, int32_t dark)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("SetSVGResourceIDs", ref, panel, err) == nullptr)
        return err;
    // Both IDs are stored as given, without checks.
    panel->svgLight = light;
    panel->svgDark = dark;
    return kNoErr;
}

AIErr GetSize(AIPanelRef ref, AISize& size)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("GetSize", ref, panel, err) == nullptr)
        return err;
    size = panel->size;
    return kNoErr;
}

AIErr SetMinimumSize(AIPanelRef ref, const AISize& size)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("SetMinimumSize", ref, panel, err) == nullptr)
        return err;
    // Changes only the limit: the current size is not re-clamped. Only a later SetSize clamps
    // against it. SetMaximumSize behaves the same way.
    if (!validSize(size))
        return kBadParameterErr;
    panel->minimum = size;
    return kNoErr;
}

AIErr GetMinimumSize(AIPanelRef ref, AISize& size)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("GetMinimumSize", ref, panel, err) == nullptr)
        return err;
    size = panel->minimum;
    return kNoErr;
}

AIErr SetMaximumSize(AIPanelRef ref, const AISize& size)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("SetMaximumSize", ref, panel, err) == nullptr)
        return err;
    if (!validSize(size))
        return kBadParameterErr;
    panel->maximum = size;
    return kNoErr;
}

AIErr GetMaximumSize(AIPanelRef ref, AISize& size)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("GetMaximumSize", ref, panel, err) == nullptr)
        return err;
    size = panel->maximum;
    return kNoErr;
}

AIErr SetSize(AIPanelRef ref, const AISize& size)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    Host* host = enterPanel("SetSize", ref, panel, err);
    if (host == nullptr)
        return err;
    if (!validSize(size))
        return kBadParameterErr;
    // Negative sizes are refused before clamping, then clamped to the panel's minimum and maximum.
    // A maximum below the minimum in a dimension is ignored for that dimension.
    host->panels().setPanelSize(panel, Panels::clamped(*panel, size));
    return kNoErr;
}

AIErr SetFlyoutMenu(AIPanelRef ref, AIPanelFlyoutMenuRef menu)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    Host* host = enterPanel("SetFlyoutMenu", ref, panel, err);
    if (host == nullptr)
        return err;
    // A null menu detaches the flyout. An unknown handle is refused, and the panel keeps its old
    // menu.
    if (menu != nullptr && host->panels().flyout(menu) == nullptr)
        return kBadParameterErr;
    panel->flyout = menu;
    return kNoErr;
}

AIErr SetPosition(AIPanelRef ref, const AIPoint& position)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    Host* host = enterPanel("SetPosition", ref, panel, err);
    if (host == nullptr)
        return err;
    // The position is not checked, and setPanelPosition applies it without interface scaling,
    // unlike sizes.
    host->panels().setPanelPosition(panel, position);
    return kNoErr;
}

AIErr SetFlyoutMenuPreVisibilityProc(AIPanelRef ref, AIPanelFlyoutMenuPreVisibilityProc proc)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("SetFlyoutMenuPreVisibilityProc", ref, panel, err) == nullptr)
        return err;
    // Each of these setters also records where the procedure was set, which procedures() reports.
    // A null proc is stored, which removes it from procedures().
    panel->flyoutShowingProc = proc;
    panel->flyoutShowingProcSetBy = cocoa::Provenance::here(nullptr);
    return kNoErr;
}

AIErr SetFlyoutMenuProc(AIPanelRef ref, AIPanelFlyoutMenuProc proc)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("SetFlyoutMenuProc", ref, panel, err) == nullptr)
        return err;
    panel->flyoutProc = proc;
    panel->flyoutProcSetBy = cocoa::Provenance::here(nullptr);
    return kNoErr;
}

AIErr SetVisibilityChangedNotifyProc(AIPanelRef ref, AIPanelVisibilityChangedNotifyProc proc)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("SetVisibilityChangedNotifyProc", ref, panel, err) == nullptr)
        return err;
    panel->visibilityProc = proc;
    panel->visibilityProcSetBy = cocoa::Provenance::here(nullptr);
    return kNoErr;
}

AIErr SetSizeChangedNotifyProc(AIPanelRef ref, AIPanelSizeChangedNotifyProc proc)
{
    SPErr err;
    PanelRecord* panel = nullptr;
    if (enterPanel("SetSizeChangedNotifyProc", ref, panel, err) == nullptr)
        return err;
    panel->resizeProc = proc;
    panel->resizeProcSetBy = cocoa::Provenance::here(nullptr);
    return kNoErr;
}

AIPanelSuite makeTable()
{
    // Any suite entry not assigned below stays null from the {} initialization.
    AIPanelSuite table = {};
    table.Create = Create;
    table.Destroy = Destroy;
    table.GetPlatformWindow = GetPlatformWindow;
    table.Show = Show;
    table.IsShown = IsShown;
    table.GetUserData = GetUserData;
    table.SetTitle = SetTitle;
    table.GetTitle = GetTitle;
    table.SetIconResourceIDs = SetIconResourceIDs;
    table.SetSVGResourceIDs = SetSVGResourceIDs;
    table.GetSize = GetSize;
    table.SetMinimumSize = SetMinimumSize;
    table.GetMinimumSize = GetMinimumSize;
    table.SetMaximumSize = SetMaximumSize;
    table.GetMaximumSize = GetMaximumSize;
    table.SetSize = SetSize;
    table.SetFlyoutMenu = SetFlyoutMenu;
    table.SetPosition = SetPosition;
    table.SetFlyoutMenuPreVisibilityProc = SetFlyoutMenuPreVisibilityProc;
    table.SetFlyoutMenuProc = SetFlyoutMenuProc;
    table.SetVisibilityChangedNotifyProc = SetVisibilityChangedNotifyProc;
    table.SetSizeChangedNotifyProc = SetSizeChangedNotifyProc;
    return table;
}

} // namespace

const AIPanelSuite gPanelSuite = makeTable();

} // namespace host
} // namespace orv
