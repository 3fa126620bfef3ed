/*
 * Sits between the public Plugin and the user-interface base. Each life-cycle step logs, hands the
 * event down and returns the lower layer's code. Each menu, brightness and tool event is wrapped
 * so the product's callbacks run around the base's handling. The constructor builds the framework
 * globals record and the destructor frees it, so the record lives as long as this object. Tool
 * selection keeps one Tool handle current by assigning new contents into it, and mouse-down
 * records the cursor that later drag events are measured against.
 */
#include "core/plugin/IntPluginSubclass.h"

#include "aip/dispatch/Dispatcher.h"
#include "aip/plugin/Suites.h"
#include "core/dispatch/IntToolData.h"
#include "core/dispatch/IntToolSubclass.h"
#include "core/dispatch/MenuItem.h"
#include "core/dispatch/Tool.h"
#include "core/plugin/Globals.h"
#include "core/ui/ModalDialog.h"

#include <vector>

namespace orv
{
namespace core
{

__IntPluginSubclass::__IntPluginSubclass(SPPluginRef pluginRef, const std::string& name)
    : orv::pui::BasePlugin(pluginRef, name), __startupCB(nullptr), __postStartupCB(nullptr),
      __shutdownCB(nullptr), __brightnessAdjustedCB(nullptr), __aboutBox(nullptr),
      __prefsDialog(nullptr), __aboutMenuItem(nullptr), __prefsMenuItem(nullptr),
      __startingUp(false), __hasStartedUp(false), __postStartingUp(false),
      __hasPostStartedUp(false), __shuttingDown(false), __hasShutdown(false),
      __currentTool(nullptr), __mouseDownPoint(new orv::aip::ArtboardPoint(0.0, 0.0)), __preShutdownCB(nullptr),
      __menuItemSelectedCB(nullptr), __menuItemsUpdateCB(nullptr), __toolPreSelectedCB(nullptr),
      __toolPostSelectedCB(nullptr), __toolPreReselectedCB(nullptr),
      __toolPostReselectedCB(nullptr), __toolPreDeselectedCB(nullptr),
      __toolPostDeselectedCB(nullptr), __toolPreTrackedCB(nullptr), __toolPostTrackedCB(nullptr),
      __toolPreMouseDownCB(nullptr), __toolPostMouseDownCB(nullptr), __toolPreDraggedCB(nullptr),
      __toolPostDraggedCB(nullptr), __toolPreMouseUpCB(nullptr), __toolPostMouseUpCB(nullptr),
      __toolPreDiameterDecreasedCB(nullptr), __toolPostDiameterDecreasedCB(nullptr),
      __toolPreDiameterIncreasedCB(nullptr), __toolPostDiameterIncreasedCB(nullptr),
      __toolPreEditedCB(nullptr), __toolPostEditedCB(nullptr), __preShuttingDown(false),
      __hasPreShutdown(false)
{
    // This object, not a lower layer's, is what the rest of the framework reaches.
    _puiInstance = this;
    _instance = this;
    __initGlobals();
    // Plugin::currentTool hands out this pointer, so it stays valid until the destructor; its
    // contents start empty.
    __currentTool = new Tool();
}

__IntPluginSubclass::~__IntPluginSubclass()
{
    _log("Cleaning up all intermediate plugin registered callbacks\n");
    // Every held callback is deleted here whether it was set or not; deleting a null pointer does
    // nothing, so slots the product never filled cost nothing.
    Callback* const callbacks[] = {
        __startupCB,
        __postStartupCB,
        __shutdownCB,
        __brightnessAdjustedCB,
        __preShutdownCB,
        __menuItemSelectedCB,
        __menuItemsUpdateCB,
        __toolPreSelectedCB,
        __toolPostSelectedCB,
        __toolPreReselectedCB,
        __toolPostReselectedCB,
        __toolPreDeselectedCB,
        __toolPostDeselectedCB,
        __toolPreTrackedCB,
        __toolPostTrackedCB,
        __toolPreMouseDownCB,
        __toolPostMouseDownCB,
        __toolPreDraggedCB,
        __toolPostDraggedCB,
        __toolPreMouseUpCB,
        __toolPostMouseUpCB,
        __toolPreDiameterDecreasedCB,
        __toolPostDiameterDecreasedCB,
        __toolPreDiameterIncreasedCB,
        __toolPostDiameterIncreasedCB,
        __toolPreEditedCB,
        __toolPostEditedCB,
    };
    for (Callback* cb : callbacks)
        delete cb;
    // Handles only: the platform dialogs went at pre-shut-down, the host items at shut-down.
    delete __aboutBox;
    delete __prefsDialog;
    delete __aboutMenuItem;
    delete __prefsMenuItem;
    delete __mouseDownPoint;
    // An empty handle by now (shut-down freed the tools); its record goes with it.
    delete __currentTool;
    __currentTool = nullptr;

    // The record goes with the plug-in object: nothing can reach it once the layers below
    // are gone, and a handle released later finds no record and frees nothing.
    orv::pui::Globals* ui = puiGlobals();
    if (ui != nullptr)
    {
        delete ui->coreGlobals;
        // Cleared after deletion so that a later lookup through the user-interface globals finds
        // no record rather than a freed one.
        ui->coreGlobals = nullptr;
    }
}

void __IntPluginSubclass::__initGlobals()
{
    orv::pui::Globals* ui = puiGlobals();
    // Without the user-interface globals no record is made, and the destructor, checking the same
    // pointer, frees nothing.
    if (ui == nullptr)
        return;
    ui->coreGlobals = new Globals();
}

void __IntPluginSubclass::__setCallback(Callback*& held, const Callback& cb)
{
    // The clone is taken before the old callback is deleted, so passing in the very callback
    // already held still works: cb is read before anything is freed.
    Callback* clone = cb.clone();
    delete held;
    held = clone;
}

void __IntPluginSubclass::__run(const Callback* cb)
{
    // Unset callbacks are skipped, so each event handler below can run its pre and post slots
    // without checking them.
    if (cb != nullptr)
        cb->execute();
}

int32_t __IntPluginSubclass::startup()
{
    _log("Beginning intermediate plugin startup\n");
    _log("Passing startup event to UI plugin\n");
    // A nonzero code from the layer below marks failure; it is logged and returned unchanged, not
    // handled here.
    const int32_t code = orv::pui::BasePlugin::startup();
    _log(code != 0 ? "UI plugin startup failed\n" : "Ending intermediate plugin startup\n");
    return code;
}

int32_t __IntPluginSubclass::postStartup()
{
    _log("Beginning intermediate plugin post-startup\n");
    _log("Passing post-startup event to UI plugin\n");
    const int32_t code = orv::pui::BasePlugin::postStartup();
    _log(code != 0 ? "UI plugin post-startup failed\n"
                   : "Ending intermediate plugin post-startup\n");
    return code;
}

int32_t __IntPluginSubclass::preShutdown()
{
    _log("Beginning intermediate plugin pre-shutdown\n");
    _log("Passing pre-shutdown event to UI plugin\n");
    const int32_t code = orv::pui::BasePlugin::preShutdown();
    _log(code != 0 ? "UI plugin pre-shutdown failed\n"
                   : "Ending intermediate plugin pre-shutdown\n");
    return code;
}

void __IntPluginSubclass::__destroyTools()
{
    Globals* record = orv::core::globals();
    if (record == nullptr)
        return;
    // The registry is emptied before any tool object is deleted, so the walk never runs over the
    // map while those deletions run. The records themselves stay, with null impl and handle, for
    // the handles still holding them.
    std::vector<__IntToolData*> tools;
    for (const auto& entry : record->toolRegistry)
        tools.push_back(entry.second);
    record->toolRegistry.clear();
    for (__IntToolData* tool : tools)
    {
        delete tool->impl;
        tool->impl = nullptr;
        tool->handle = nullptr;
    }
}

int32_t __IntPluginSubclass::shutdown()
{
    _log("Beginning intermediate plugin shutdown\n");
    // Tools are freed before the base's shut-down runs, as the helper's contract requires.
    __destroyTools();
    _log("Passing shutdown event to UI plugin\n");
    const int32_t code = orv::pui::BasePlugin::shutdown();
    _log(code != 0 ? "UI plugin shutdown failed\n" : "Ending intermediate plugin shutdown\n");
    return code;
}

bool __IntPluginSubclass::startingUp() const
{
    // Example: while this layer runs start-up, __startingUp alone makes this true; hasStartedUp
    // below is true only once both this flag and the base say so.
    return __startingUp || orv::pui::BasePlugin::startingUp();
}

bool __IntPluginSubclass::hasStartedUp() const
{
    return __hasStartedUp && orv::pui::BasePlugin::hasStartedUp();
}

bool __IntPluginSubclass::postStartingUp() const
{
    return __postStartingUp || orv::pui::BasePlugin::postStartingUp();
}

bool __IntPluginSubclass::hasPostStartedUp() const
{
    return __hasPostStartedUp && orv::pui::BasePlugin::hasPostStartedUp();
}

bool __IntPluginSubclass::preShuttingDown() const
{
    return __preShuttingDown || orv::pui::BasePlugin::preShuttingDown();
}

bool __IntPluginSubclass::hasPreShutdown() const
{
    return __hasPreShutdown && orv::pui::BasePlugin::hasPreShutdown();
}

bool __IntPluginSubclass::shuttingDown() const
{
    return __shuttingDown || orv::pui::BasePlugin::shuttingDown();
}

bool __IntPluginSubclass::hasShutdown() const
{
    return __hasShutdown && orv::pui::BasePlugin::hasShutdown();
}

void __IntPluginSubclass::menuItemGo()
{
    // The base handles the event first and the product's callback runs after it; the update and
    // brightness handlers below keep the same order.
    orv::pui::BasePlugin::menuItemGo();
    __run(__menuItemSelectedCB);
}

void __IntPluginSubclass::updateMenuItems()
{
    orv::pui::BasePlugin::updateMenuItems();
    __run(__menuItemsUpdateCB);
}

void __IntPluginSubclass::adjustBrightness()
{
    orv::pui::BasePlugin::adjustBrightness();
    __run(__brightnessAdjustedCB);
}

void __IntPluginSubclass::_selectTool()
{
    // Order: product pre-callback, base selection, the selected tool's own callback, product
    // post-callback.
    __run(__toolPreSelectedCB);
    orv::pui::BasePlugin::_selectTool();
    // When the base has no current tool, the held handle keeps its contents and only the product
    // callbacks run.
    if (currentTool() != nullptr)
    {
        *__currentTool = __accessCtorTool(currentTool()->toolHandle());
        // Only tools built as __IntToolSubclass carry per-tool callbacks; for any other
        // implementation the cast yields null and no tool callback runs.
        __IntToolSubclass* tool = dynamic_cast<__IntToolSubclass*>(__accessImpl(*__currentTool));
        if (tool != nullptr)
            __run(tool->selectionCB);
    }
    __run(__toolPostSelectedCB);
}

void __IntPluginSubclass::_deselectTool()
{
    __run(__toolPreDeselectedCB);
    orv::pui::BasePlugin::_deselectTool();
    // The tool is read before the handle is emptied, so the deselection callback reaches the tool
    // being left; emptying first would find no tool.
    __IntToolSubclass* tool = dynamic_cast<__IntToolSubclass*>(__accessImpl(*__currentTool));
    if (tool != nullptr)
        __run(tool->deselectionCB);
    *__currentTool = Tool();
    __run(__toolPostDeselectedCB);
}

void __IntPluginSubclass::_reselectTool()
{
    __run(__toolPreReselectedCB);
    orv::pui::BasePlugin::_reselectTool();
    // Reselection reuses the handle stored at selection; it is not rebuilt from the base.
    __IntToolSubclass* tool = dynamic_cast<__IntToolSubclass*>(__accessImpl(*__currentTool));
    if (tool != nullptr)
        __run(tool->reselectionCB);
    __run(__toolPostReselectedCB);
}

void __IntPluginSubclass::_toolMouseDown()
{
    orv::aip::Dispatcher* dispatcher = this->dispatcher();
    const AIToolMessage* message = dispatcher != nullptr ? dispatcher->lastToolMessage() : nullptr;
    // The cursor is stored before any callback runs, so the drag test measures from where the
    // button went down; without a message the previous point stays.
    if (message != nullptr)
        *__mouseDownPoint = orv::aip::ArtboardPoint(message->cursor);
    __run(__toolPreMouseDownCB);
    orv::pui::BasePlugin::_toolMouseDown();
    __run(__toolPostMouseDownCB);
}

void __IntPluginSubclass::_toolMouseDrag()
{
    // A drag needs the current view: its zoom turns the two-pixel dead zone around the
    // mouse-down point into artwork units.
    AIDocumentViewHandle view = nullptr;
    AIReal zoom = 0;
    // Any failure here (no suite, no view, a zero or negative zoom) drops the drag event entirely:
    // neither the product callbacks nor the base's drag handling run. The zoom check also keeps
    // the division below away from zero.
    if (__orvplugin_sAIDocumentView == nullptr ||
        __orvplugin_sAIDocumentView->GetDocumentView(nullptr, &view) != kNoErr || view == nullptr ||
        __orvplugin_sAIDocumentView->GetDocumentViewZoom(view, &zoom) != kNoErr || zoom <= 0)
        return;
    orv::aip::Dispatcher* dispatcher = this->dispatcher();
    const AIToolMessage* message = dispatcher != nullptr ? dispatcher->lastToolMessage() : nullptr;
    if (message == nullptr)
        return;
    // Example: at zoom 4 the tolerance is 2.0 / 4 = 0.5 artwork units, so a cursor that closeTo
    // finds within 0.5 of the mouse-down point counts as no drag and is swallowed.
    if (orv::aip::ArtboardPoint(message->cursor).closeTo(*__mouseDownPoint, 2.0 / zoom))
        return;
    __run(__toolPreDraggedCB);
    orv::pui::BasePlugin::_toolMouseDrag();
    __run(__toolPostDraggedCB);
}

void __IntPluginSubclass::_toolMouseUp()
{
    // Mouse-up, tracking, diameter and edit events each wrap the base's handler between the
    // product's pre and post callbacks, with no per-tool callback.
    __run(__toolPreMouseUpCB);
    orv::pui::BasePlugin::_toolMouseUp();
    __run(__toolPostMouseUpCB);
}

void __IntPluginSubclass::_trackToolCursor()
{
    __run(__toolPreTrackedCB);
    orv::pui::BasePlugin::_trackToolCursor();
    __run(__toolPostTrackedCB);
}

void __IntPluginSubclass::_increaseDiameter()
{
    __run(__toolPreDiameterIncreasedCB);
    orv::pui::BasePlugin::_increaseDiameter();
    __run(__toolPostDiameterIncreasedCB);
}

void __IntPluginSubclass::_decreaseDiameter()
{
    __run(__toolPreDiameterDecreasedCB);
    orv::pui::BasePlugin::_decreaseDiameter();
    __run(__toolPostDiameterDecreasedCB);
}

void __IntPluginSubclass::_editTool()
{
    __run(__toolPreEditedCB);
    orv::pui::BasePlugin::_editTool();
    __run(__toolPostEditedCB);
}

} // namespace core
} // namespace orv
