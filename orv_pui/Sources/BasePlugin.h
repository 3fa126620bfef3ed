// The user-interface layer of the one plug-in object of the process. It sits between the
// host-side base (orv::aip::BasePlugin) and the framework's intermediate plug-in object,
// which derives from it and is the object actually made.
//
// It owns the global user-interface state (orv::pui::Globals, reached through puiGlobals()),
// adds the user-interface steps to the four life-cycle sequences, re-colours every window
// when the host's interface brightness changes, and hides the borderless pop-up panels when a
// tool is selected or deselected.
#pragma once

#include <cstdint>
#include <string>

#include "aip/plugin/BasePlugin.h"
#include "orv_pui/Sources/Globals.h"

class k9m33mCocoaAppDelegate;

namespace orv
{
namespace pui
{

class BasePlugin : public orv::aip::BasePlugin
{
public:
    // The first object made becomes puiInstance(); a second one leaves it alone.
    BasePlugin(SPPluginRef pluginRef, const std::string& name);
    ~BasePlugin() override;

    // The one UI plug-in object, or null before it is made and after it is destroyed.
    static BasePlugin* puiInstance();

    // Each answers a host error code, 0 for success; a failure of the host-side step below is
    // handed on unchanged and stops the user-interface step.
    int32_t startup() override;
    int32_t postStartup() override;
    int32_t preShutdown() override;
    int32_t shutdown() override;

    void _selectTool() override;
    void _deselectTool() override;

    // Re-colours all control bars, modal dialogs, floating dialogs, panels and borderless
    // panels for the host's interface brightness.
    virtual void adjustBrightness();
    // Null when the host-side globals record does not exist.
    virtual Globals* puiGlobals() const;

    // The application delegate made by start-up; null before and after a successful shut-down.
    k9m33mCocoaAppDelegate* appDelegate() const { return __appDelegate; }

protected:
    static BasePlugin* _puiInstance;

private:
    BasePlugin(const BasePlugin&) = delete;
    BasePlugin& operator=(const BasePlugin&) = delete;

    void __initGlobals();
    // The callback of the brightness notifier; runs the most derived adjustBrightness().
    void __brightnessChanged();
    // Tool selection and deselection close every pop-up.
    void __hideBorderlessPanels();

    k9m33mCocoaAppDelegate* __appDelegate;
};

} // namespace pui
} // namespace orv
