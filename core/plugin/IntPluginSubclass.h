// The intermediate plug-in object: the object actually made for the plug-in, derived from the
// user-interface layer (itself derived from the host-side base). The public Plugin owns it.
//
// It holds the product's callbacks, the dialogs and menu items handed over for clean-up, and
// the public layer's life-cycle flags; it builds the framework globals record; and it turns
// the menu, tool and brightness events of the layers below into calls of the product's
// callbacks.
#pragma once

#include <cstdint>
#include <string>

#include "aip/values/ArtboardPoint.h"
#include "core/plugin/Callback.h"
#include "orv_pui/Sources/BasePlugin.h"

namespace orv
{
namespace core
{
class Plugin;
class MenuItem;
class ModalDialog;
class Tool;

class __IntPluginSubclass : public orv::pui::BasePlugin
{
public:
    // Builds the lower layers, makes itself their instance and builds the globals record.
    __IntPluginSubclass(SPPluginRef pluginRef, const std::string& name);
    ~__IntPluginSubclass() override;

    // The intermediate step of each sequence; each answers the code of the layer below.
    int32_t startup() override;
    int32_t postStartup() override;
    int32_t preShutdown() override;
    int32_t shutdown() override;

    // In-progress queries: this layer's flag, else the host-side base's answer. Done queries:
    // this layer's flag and the host-side base's answer.
    bool startingUp() const override;
    bool hasStartedUp() const override;
    bool postStartingUp() const override;
    bool hasPostStartedUp() const override;
    bool preShuttingDown() const override;
    bool hasPreShutdown() const override;
    bool shuttingDown() const override;
    bool hasShutdown() const override;

    void menuItemGo() override;
    void updateMenuItems() override;

    void _selectTool() override;
    void _deselectTool() override;
    void _reselectTool() override;
    void _toolMouseUp() override;
    void _toolMouseDown() override;
    void _toolMouseDrag() override;
    void _trackToolCursor() override;
    void _increaseDiameter() override;
    void _decreaseDiameter() override;
    void _editTool() override;

    void adjustBrightness() override;

private:
    friend class Plugin;

    __IntPluginSubclass(const __IntPluginSubclass&) = delete;
    __IntPluginSubclass& operator=(const __IntPluginSubclass&) = delete;

    void __initGlobals();
    // Frees the tool objects still registered, while the layers below are there for them;
    // the handles that remain become empty.
    void __destroyTools();
    // Replaces the held callback with a clone of cb.
    static void __setCallback(Callback*& held, const Callback& cb);
    static void __run(const Callback* cb);

    Callback* __startupCB;
    Callback* __postStartupCB;
    Callback* __shutdownCB;
    Callback* __brightnessAdjustedCB;
    ModalDialog* __aboutBox;
    ModalDialog* __prefsDialog;
    MenuItem* __aboutMenuItem;
    MenuItem* __prefsMenuItem;
    bool __startingUp;
    bool __hasStartedUp;
    bool __postStartingUp;
    bool __hasPostStartedUp;
    bool __shuttingDown;
    bool __hasShutdown;
    // The handle of the host's current tool while a tool of this plug-in is selected; empty
    // otherwise. The same object for the plug-in's life: its content changes.
    Tool* __currentTool;
    orv::aip::ArtboardPoint* __mouseDownPoint;
    Callback* __preShutdownCB;
    Callback* __menuItemSelectedCB;
    Callback* __menuItemsUpdateCB;
    Callback* __toolPreSelectedCB;
    Callback* __toolPostSelectedCB;
    Callback* __toolPreReselectedCB;
    Callback* __toolPostReselectedCB;
    Callback* __toolPreDeselectedCB;
    Callback* __toolPostDeselectedCB;
    Callback* __toolPreTrackedCB;
    Callback* __toolPostTrackedCB;
    Callback* __toolPreMouseDownCB;
    Callback* __toolPostMouseDownCB;
    Callback* __toolPreDraggedCB;
    Callback* __toolPostDraggedCB;
    Callback* __toolPreMouseUpCB;
    Callback* __toolPostMouseUpCB;
    Callback* __toolPreDiameterDecreasedCB;
    Callback* __toolPostDiameterDecreasedCB;
    Callback* __toolPreDiameterIncreasedCB;
    Callback* __toolPostDiameterIncreasedCB;
    Callback* __toolPreEditedCB;
    Callback* __toolPostEditedCB;
    bool __preShuttingDown;
    bool __hasPreShutdown;
};

} // namespace core
} // namespace orv
