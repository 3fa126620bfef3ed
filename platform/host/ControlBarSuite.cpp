// "AI Control Bar Suite": bars of plug-ins in the control-bar area.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

#include "platform/cocoa/Window.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIControlBarSuite;

// Resolves both the host and the bar. It answers null when either fails, with err set by enter or
// to kBadParameterErr. If enter fails, bar is not assigned, so callers start it at nullptr and
// test the returned host, never bar.
Host* enterBar(const char* function, AIControlBarRef ref, ControlBarRecord*& bar, SPErr& err)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    bar = host->panels().controlBar(ref);
    if (bar == nullptr)
    {
        err = kBadParameterErr;
        return nullptr;
    }
    return host;
}

AIErr Create(SPPluginRef plugin, const AISize& size, AIReal minimumWidth, AIReal maximumWidth,
             AIControlBarUserData userData, AIControlBarRef& bar)
{
    SPErr err;
    Host* host = enter(kSuite, "Create", err);
    if (host == nullptr)
        return err;
    // The plug-in must be known and both sides non-negative. The minimum and maximum widths are
    // not checked here.
    if (host->plugins().find(plugin) == nullptr || size.width < 0 || size.height < 0)
        return kBadParameterErr;
    // The record stays with the panels; the caller gets its handle.
    bar = host->panels().createControlBar(plugin, size, minimumWidth, maximumWidth, userData)->handle();
    return kNoErr;
}

AIErr Destroy(AIControlBarRef ref)
{
    SPErr err;
    ControlBarRecord* bar = nullptr;
    // The lookup runs first so that an unknown ref answers kBadParameterErr instead of reaching
    // destroyControlBar.
    Host* host = enterBar("Destroy", ref, bar, err);
    if (host == nullptr)
        return err;
    host->panels().destroyControlBar(ref);
    return kNoErr;
}

AIErr GetUserData(AIControlBarRef ref, AIControlBarUserData& userData)
{
    SPErr err;
    ControlBarRecord* bar = nullptr;
    if (enterBar("GetUserData", ref, bar, err) == nullptr)
        return err;
    userData = bar->userData;
    return kNoErr;
}

AIErr GetPlatformWindow(AIControlBarRef ref, AIControlBarPlatformWindow& view)
{
    SPErr err;
    ControlBarRecord* bar = nullptr;
    if (enterBar("GetPlatformWindow", ref, bar, err) == nullptr)
        return err;
    view = bar->view;
    return kNoErr;
}

AIErr Show(AIControlBarRef ref, AIBoolean show)
{
    SPErr err;
    ControlBarRecord* bar = nullptr;
    Host* host = enterBar("Show", ref, bar, err);
    if (host == nullptr)
        return err;
    // Any non-zero show counts as true.
    host->panels().showControlBar(bar, show != 0);
    return kNoErr;
}

AIErr IsShown(AIControlBarRef ref, AIBoolean& isShown)
{
    SPErr err;
    ControlBarRecord* bar = nullptr;
    if (enterBar("IsShown", ref, bar, err) == nullptr)
        return err;
    isShown = bar->shown ? 1 : 0;
    return kNoErr;
}

AIErr GetSize(AIControlBarRef ref, AISize& size)
{
    SPErr err;
    ControlBarRecord* bar = nullptr;
    if (enterBar("GetSize", ref, bar, err) == nullptr)
        return err;
    size = bar->size;
    return kNoErr;
}

AIErr SetWidth(AIControlBarRef ref, AIReal width)
{
    SPErr err;
    ControlBarRecord* bar = nullptr;
    Host* host = enterBar("SetWidth", ref, bar, err);
    if (host == nullptr)
        return err;
    if (width < 0)
        return kBadParameterErr;
    // Only the width changes; the current height is kept. A negative width is refused before
    // anything changes.
    host->panels().setControlBarSize(bar, AISize{width, bar->size.height});
    return kNoErr;
}

AIErr Move(AIControlBarRef ref, const AIPoint& position)
{
    SPErr err;
    ControlBarRecord* bar = nullptr;
    if (enterBar("Move", ref, bar, err) == nullptr)
        return err;
    // The record's position and the window's frame origin are both set, with h as x and v as y.
    bar->position = position;
    bar->window->setFrameOrigin(cocoa::NSMakePoint(position.h, position.v));
    return kNoErr;
}

AIErr SetVisibilityChangedNotifyProc(AIControlBarRef ref, AIControlBarVisibilityChangedNotifyProc proc)
{
    SPErr err;
    ControlBarRecord* bar = nullptr;
    if (enterBar("SetVisibilityChangedNotifyProc", ref, bar, err) == nullptr)
        return err;
    bar->visibilityProc = proc;
    // Each procedure is stored with the provenance of the call that set it. The close check's
    // procedure test looks at a procedure together with its setBy, so a procedure set from code
    // that later closes can be told apart.
    bar->visibilityProcSetBy = cocoa::Provenance::here(nullptr);
    return kNoErr;
}

AIErr SetSizeChangedNotifyProc(AIControlBarRef ref, AIControlBarSizeChangedNotifyProc proc)
{
    SPErr err;
    ControlBarRecord* bar = nullptr;
    if (enterBar("SetSizeChangedNotifyProc", ref, bar, err) == nullptr)
        return err;
    bar->resizeProc = proc;
    bar->resizeProcSetBy = cocoa::Provenance::here(nullptr);
    return kNoErr;
}

// The table starts zero-initialised and is filled by member name, so any member not assigned stays
// null whatever the layout.
AIControlBarSuite makeTable()
{
    AIControlBarSuite table = {};
    table.Create = Create;
    table.Destroy = Destroy;
    table.GetUserData = GetUserData;
    table.GetPlatformWindow = GetPlatformWindow;
    table.Show = Show;
    table.IsShown = IsShown;
    table.GetSize = GetSize;
    table.SetWidth = SetWidth;
    table.Move = Move;
    table.SetVisibilityChangedNotifyProc = SetVisibilityChangedNotifyProc;
    table.SetSizeChangedNotifyProc = SetSizeChangedNotifyProc;
    return table;
}

} // namespace

// Built once, during static initialisation of this file.
const AIControlBarSuite gControlBarSuite = makeTable();

} // namespace host
} // namespace orv
