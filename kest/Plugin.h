// Kestrin's plug-in object: the one object of the process built on the shell. It tells the shell
// who the product is (host versions, version number, names, product code, web addresses,
// preferences and metrics files, About box, product line) and runs the shell's life cycle,
// adding the product's own pieces in a fixed order: its texts, the check that the plug-in file
// lies in a plug-ins folder of the host, the preferences dialog, the layer-groups panel and the
// product's submenu in the host's Window menu ("Kestrin": the panel, a divider, "Online
// Tutorials...", "Technical Support...").
//
// The framework's pluginSetup hook makes it (create) and sets its four life-cycle operations
// as the framework plug-in's callbacks; pluginDestroy deletes it (destroy). Everything runs on
// the host's main thread.
#pragma once

#include "common/measure/Units.h"
#include "common/shell/Plugin.h"
#include "core/controls/Checkbox.h"
#include "core/dispatch/MenuGroup.h"
#include "core/dispatch/MenuItem.h"
#include "core/lists/PopupMenu.h"

#include <string>

namespace orv
{
namespace core
{
class Plugin;
}

namespace kest
{

// The home page of the maker's reseller for Japan: the company and store address under a
// Japanese host.
extern const std::string __resellerJapanURL;

class Plugin : public common::Plugin
{
public:
    // Makes the product's object on the framework plug-in and keeps it as the singleton; it
    // does not look for one made before (the framework's pluginSetup calls it once).
    static Plugin* create(core::Plugin* corePlugin);
    static Plugin* instance();
    // Deletes the singleton, when there is one.
    static void destroy();

    // Start-up: the product's texts, the install-location check (an alert naming the file,
    // and the product stays inert), the shell's start-up, the preferences file's version, the
    // preferences dialog (empty until post-start-up), the panel and the Window submenu.
    void startup() override;
    // The shell's post-start-up, then the preferences menu item and the dialog's layout, the
    // panel's contents and the automatic update check.
    void postStartup() override;
    // The panel goes, then the shell ends its usage session.
    void preShutdown() override;
    // The submenu leaves the host's menu, then the shell destroys its network clients.
    void shutdown() override;

    // The shell's usage-data timer: with the person's consent, the panel sends its counters
    // when they are due.
    void checkSendUsageData() const override;
    // The manual update check; an open preferences dialog is closed first, storing nothing.
    void checkUpdates() const override;

    ~Plugin() override;

    // The host's stroke and type units (its preferences "strokeUnits" and "text/units") as the
    // shell's units; points when the host has none or one this product does not know.
    common::Units aiStrokeUnitsPref() const;
    common::Units aiTypeUnitsPref() const;

private:
    explicit Plugin(core::Plugin* corePlugin);
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    static Plugin* __instance;

    void __registerLocalizedStrings();
    // The preferences item in the maker's Preferences submenu and the dialog's widgets.
    void __addPrefsMenuItem();
    void __layOutPrefsDialog();

    void __updateMenuItemsCB();
    void __ksTogglePanelCB();
    void __tutorialsMenuItemCB();
    void __supportMenuItemCB();
    void __showPrefsDialogCB();
    void __prefsDialogOKCB();

    core::Checkbox __usageDataCheckbox;
    core::Checkbox __autoUpdateCheckbox;
    core::PopupMenu __autoUpdatePeriodPopup;
    core::MenuGroup __windowMenuGroup;
    core::MenuItem __panelMenuItem;
    core::MenuItem __tutorialsMenuItem;
    core::MenuItem __supportMenuItem;
};

} // namespace kest
} // namespace orv
