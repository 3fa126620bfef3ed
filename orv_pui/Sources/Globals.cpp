#include "orv_pui/Sources/Globals.h"

#include "orv_pui/Sources/BasePlugin.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaHelpManager.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"

namespace orv
{
namespace pui
{

Globals::Globals()
    : coreGlobals(nullptr), lastClickedWidget(nullptr), lastDoubleClickedWidget(nullptr),
      lastMouseOverWidget(nullptr), lastMouseMoveWidget(nullptr), lastMouseOutWidget(nullptr),
      lastMouseDownWidget(nullptr), lastMouseDragWidget(nullptr), lastMouseUpWidget(nullptr),
      lastDrawWidget(nullptr), lastCellClickWidget(nullptr), lastCellChangeWidget(nullptr),
      lastExpansionWidget(nullptr), lastValueChangedWidget(nullptr),
      lastValueChangingWidget(nullptr), colorPickerShowing(false), hierarchicalViewUpdating(false),
      hierColumnViewUpdating(false), alertsEnabled(true), columnEntriesOwned(true),
      entriesOwned(true), treeEntriesOwned(true), treeColumnEntriesOwned(true),
      nextPanelPosition(200.0, 200.0), inNestedEventLoop(false), checkboxKeyMonitor(nullptr),
      checkboxKeyMonitorWidget(nullptr), comboBoxKeyMonitor(nullptr),
      comboBoxKeyMonitorWidget(nullptr), popupMenuKeyMonitor(nullptr),
      popupMenuKeyMonitorWidget(nullptr), textFieldKeyMonitor(nullptr),
      textFieldKeyMonitorWidget(nullptr), helpManager(nullptr), svgRenderWindow(nullptr),
      svgRenderWebView(nullptr), svgRenderSize(1000.0, 1000.0)
{
}

Globals::~Globals()
{
    for (auto& images : imageCache)
        for (auto& image : images.second)
            image.second->release();
    imageCache.clear();
    cocoa::releaseAndClear(svgRenderWebView);
    cocoa::releaseAndClear(svgRenderWindow);
    // The hover-help object goes with the record that reaches it. Its pending requests go
    // first: each holds the widget it is for, and the code it would run leaves with the
    // plug-in (a quit that passes no time before the unload leaves them still waiting).
    if (helpManager != nullptr)
        cocoa::RunLoop::currentRunLoop()->cancelPerformRequests(helpManager);
    cocoa::releaseAndClear(helpManager);
}

Globals* liveGlobals()
{
    BasePlugin* plugin = BasePlugin::puiInstance();
    return plugin != nullptr ? plugin->puiGlobals() : nullptr;
}

} // namespace pui
} // namespace orv
