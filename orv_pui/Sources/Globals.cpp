#include "orv_pui/Sources/Globals.h"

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

Globals::~Globals() {}

} // namespace pui
} // namespace orv
