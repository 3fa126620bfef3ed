/*
 * Adds the user-interface layer to the plug-in's lifecycle. Construction creates the UI globals
 * and starts the key monitors. Start-up subscribes to brightness changes and makes the app
 * delegate. Pre-shutdown hides and frees the borderless panels and the key monitors, and shut-down
 * releases the delegate. The UI globals hang off the base globals and hold the lists of control
 * bars, modal dialogs, panels and borderless panels, which the destructor empties before it
 * deletes them. Each lifecycle step calls the base class first and returns the base's error code
 * when that fails.
 */
#include "orv_pui/Sources/BasePlugin.h"

#include "aip/dispatch/Dispatcher.h"
#include "aip/dispatch/Notifier.h"
#include "aip/plugin/SharedNames.h"
#include "orv_pui/Sources/BorderlessPanel.h"
#include "orv_pui/Sources/ControlBar.h"
#include "orv_pui/Sources/FloatingDialog.h"
#include "orv_pui/Sources/KeyMonitors.h"
#include "orv_pui/Sources/ModalDialog.h"
#include "orv_pui/Sources/Panel.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaAppDelegate.h"
#include "platform/sdk/AINotifier.h"
#include "utils/Strings.h"

#include <syslog.h>

namespace orv
{
namespace pui
{

// Set by the first object made and cleared only by that object's destructor, so a later object
// never takes it over.
BasePlugin* BasePlugin::_puiInstance = nullptr;

BasePlugin::BasePlugin(SPPluginRef pluginRef, const std::string& name)
    : orv::aip::BasePlugin(pluginRef, name), __appDelegate(nullptr)
{
    if (_puiInstance == nullptr)
        _puiInstance = this;
    __initGlobals();
    __startKeyMonitors();
}

BasePlugin::~BasePlugin()
{
    _log("Beginning UI plugin destruction\n");

    orv::aip::Globals* base = globals();
    // Without base globals or UI globals the destructor only clears the instance and releases the
    // delegate.
    Globals* ui = base != nullptr ? base->puiGlobals : nullptr;
    if (ui != nullptr)
    {
        _log("Cleaning up remaining control bars\n");
        ui->controlBars.clear();

        if (!ui->modalDialogs.empty())
        {
            // The product broke its contract that every modal dialog goes before the plug-in
            // object.
            const std::string warning =
                "WARNING: " + pluginName() +
                " - Not all ModalDialog instances have been destructed; " +
                "this can cause crashing on quit under certain circumstances!";
            _log(warning + "\n");
            syslog(LOG_WARNING, "%s", warning.c_str());
            // Stopping the host here would lose the user's work: the dialogs are forgotten
            // (their handles outlive the plug-in and do nothing from now on).
        }
        _log("Cleaning up remaining modal dialogs\n");
        ui->modalDialogs.clear();

        // Borderless panels belong to the plug-in object; each one leaves the list as it goes.
        _log("Cleaning up remaining borderless panels\n");
        // Deleting the front panel normally removes it from the list; when it has not, it is
        // popped here so that it is not deleted twice, and the loop ends once the list is empty.
        while (!ui->borderlessPanels.empty())
        {
            BorderlessPanel* panel = ui->borderlessPanels.front();
            delete panel;
            if (!ui->borderlessPanels.empty() && ui->borderlessPanels.front() == panel)
                ui->borderlessPanels.pop_front();
        }

        _log("Cleaning up remaining panels\n");
        ui->panels.clear();

        _log("Cleaning up globals\n");
        delete ui;
        // Cleared so that puiGlobals() answers null from here on.
        base->puiGlobals = nullptr;
    }

    _log("Setting UI plugin instance to NULL\n");
    if (_puiInstance == this)
        _puiInstance = nullptr;
    _log("Ending UI plugin destruction\n");

    // A delegate left by a failed shut-down goes with the object.
    cocoa::releaseAndClear(__appDelegate);
}

BasePlugin* BasePlugin::puiInstance()
{
    return _puiInstance;
}

void BasePlugin::__initGlobals()
{
    orv::aip::Globals* base = globals();
    if (base == nullptr)
        return;
    base->puiGlobals = new Globals();
}

Globals* BasePlugin::puiGlobals() const
{
    orv::aip::Globals* base = globals();
    return base != nullptr ? base->puiGlobals : nullptr;
}

int32_t BasePlugin::startup()
{
    _log("Beginning UI plugin startup\n");
    _log("Passing startup event to base plugin\n");
    const int32_t code = orv::aip::BasePlugin::startup();
    if (code != 0)
    {
        _log("Base plugin startup failed\n");
        return code;
    }

    _log("Subscribing to UI brightness change notifier\n");
    // Spaces in the file name become underscores in the notifier's name, e.g. "My Tool.aip" is
    // appended as "My_Tool.aip".
    const std::string fileName = orv::utils::stringReplaceAll(pluginFileName(), " ", "_");
    orv::aip::Notifier* notifier = new orv::aip::Notifier(
        orv::aip::__themeChangedNotifierID + fileName, kAIUIBrightnessChangedNotifier,
        new orv::utils::__Callback<BasePlugin>(this, &BasePlugin::__brightnessChanged));
    orv::aip::Dispatcher* dispatcher = this->dispatcher();
    // The dispatcher takes the notifier; without a dispatcher the notifier is freed here and
    // brightness changes go unheard.
    if (dispatcher != nullptr)
        dispatcher->registerNotifier(notifier);
    else
        delete notifier;

    _log("Acquiring the Mac app delegate\n");
    // A second start-up on the same object replaces the delegate of the first.
    cocoa::releaseAndClear(__appDelegate);
    __appDelegate = k9m33mCocoaAppDelegate::alloc()->init();
    // code is 0 here, since a failed base start-up has already returned.
    return code;
}

int32_t BasePlugin::postStartup()
{
    _log("Beginning UI plugin post-startup\n");
    _log("Passing post-startup event to base plugin\n");
    const int32_t code = orv::aip::BasePlugin::postStartup();
    _log(code != 0 ? "Base plugin post-startup failed\n" : "Ending UI plugin post-startup\n");
    return code;
}

int32_t BasePlugin::preShutdown()
{
    _log("Beginning UI plugin pre-shutdown\n");
    _log("Passing pre-shutdown event to base plugin\n");
    const int32_t code = orv::aip::BasePlugin::preShutdown();
    if (code != 0)
    {
        _log("Base plugin pre-shutdown failed\n");
        return code;
    }

    // Panels are hidden before they are freed; the same front-deleting loop as the destructor's
    // empties the list, leaving the destructor nothing to do unless panels are made afterwards.
    _log("Hiding all borderless panels\n");
    BorderlessPanel::allHide();
    if (Globals* ui = puiGlobals())
    {
        _log("Cleaning up borderless panels\n");
        while (!ui->borderlessPanels.empty())
        {
            BorderlessPanel* panel = ui->borderlessPanels.front();
            delete panel;
            if (!ui->borderlessPanels.empty() && ui->borderlessPanels.front() == panel)
                ui->borderlessPanels.pop_front();
        }
    }
    _log("Cleaning up key monitors\n");
    cleanupAllKeyMonitors();
    _log("Ending UI plugin pre-shutdown\n");
    return 0;
}

int32_t BasePlugin::shutdown()
{
    _log("Beginning UI plugin shutdown\n");
    _log("Passing shutdown event to base plugin\n");
    const int32_t code = orv::aip::BasePlugin::shutdown();
    if (code != 0)
    {
        _log("Base plugin shutdown failed\n");
        return code;
    }
    _log("Releasing the Mac app delegate\n");
    // Reached only after a successful base shut-down; otherwise the destructor releases the
    // delegate.
    cocoa::releaseAndClear(__appDelegate);
    _log("Ending base plugin shutdown\n");
    return 0;
}

void BasePlugin::__hideBorderlessPanels()
{
    Globals* ui = puiGlobals();
    if (ui == nullptr)
        return;
    // Walks a copy of the list so that a hide() that changes the list cannot disturb the walk;
    // null entries are skipped.
    const utils::List<BorderlessPanel*> listed = ui->borderlessPanels;
    for (BorderlessPanel* panel : listed)
        if (panel != nullptr)
            panel->hide();
}

void BasePlugin::_selectTool()
{
    // Borderless panels are hidden whenever a tool is selected or deselected, before the base
    // class handles the change.
    __hideBorderlessPanels();
    orv::aip::BasePlugin::_selectTool();
}

void BasePlugin::_deselectTool()
{
    __hideBorderlessPanels();
    orv::aip::BasePlugin::_deselectTool();
}

void BasePlugin::adjustBrightness()
{
    // Passes the change to control bars, modal dialogs, floating dialogs, panels and borderless
    // panels, in that order, each through its class's static call.
    _log("Adjusting brightness of all control bars\n");
    ControlBar::__allAdjustBrightness();
    _log("Adjusting brightness of all modal dialogs\n");
    ModalDialog::__allAdjustBrightness();
    _log("Adjusting brightness of all floating dialogs\n");
    FloatingDialog::__allAdjustBrightness();
    _log("Adjusting brightness of all panels\n");
    Panel::__allAdjustBrightness();
    _log("Adjusting brightness of all borderless panels\n");
    BorderlessPanel::__allAdjustBrightness();
}

void BasePlugin::__brightnessChanged()
{
    // The notifier callback registered in startup().
    adjustBrightness();
}

} // namespace pui
} // namespace orv
