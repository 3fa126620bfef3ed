#include "kest/Plugin.h"

#include "common/shell/UpdatePeriod.h"
#include "common/shell/Widgets.h"
#include "common/strings/SharedConstants.h"
#include "common/strings/SharedStrings.h"
#include "common/strings/Tokens.h"
#include "core/controls/Button.h"
#include "core/dispatch/BuiltinMenuGroup.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/Localizer.h"
#include "core/plugin/Plugin.h"
#include "core/prefs/AiPreferences.h"
#include "core/ui/Alerts.h"
#include "core/ui/ModalDialog.h"
#include "core/ui/Window.h"
#include "core/values/Strings.h"
#include "kest/Panel.h"
#include "kest/Strings.h"

#include <algorithm>

namespace orv
{
namespace kest
{

const std::string __resellerJapanURL = "https://www.orvane-japan.example";

namespace
{

std::string localText(const char* key)
{
    core::Localizer* localizer = core::Localizer::instance();
    return localizer != nullptr ? localizer->getLocalString(key) : std::string();
}

core::Locale hostLocale()
{
    core::Illustrator* host = core::Illustrator::instance();
    return host != nullptr ? host->locale() : core::Locale_ENG_US;
}

// The company and the store address alike: the reseller's home page for a Japanese host, the
// product page for any other. Chosen once, when the object is made.
std::string productURL()
{
    return hostLocale() == core::Locale_JPN_JP ? __resellerJapanURL : websiteURL;
}

common::Plugin::AboutBoxSpecs aboutBoxSpecs()
{
    return common::Plugin::AboutBoxSpecs{core::ImageWithRolloverIDs(10000, 0, 10000, 0),
                                         core::Size(505.0, 186.0)};
}

// One of the host's unit preferences, as the host's own code (-1 when it cannot be read).
int hostUnitsPref(const char* suffix)
{
    core::Illustrator* host = core::Illustrator::instance();
    core::ai::Preferences* preferences = host != nullptr ? host->preferences() : nullptr;
    int value = -1;
    if (preferences == nullptr || !preferences->getIntPref("", suffix, value))
        return -1;
    return value;
}

// The host's unit codes 0 to 6 in the stroke and in the type menus; type sizes know no picas
// or centimetres. Anything else is points.
struct HostUnits
{
    common::Units stroke;
    common::Units type;
};

const HostUnits kHostUnits[] = {
    {common::Units_Inches, common::Units_Inches},
    {common::Units_Millimeters, common::Units_Millimeters},
    {common::Units_Points, common::Units_Points},
    {common::Units_Picas, common::Units_Points},
    {common::Units_Centimeters, common::Units_Points},
    {common::Units_Points, common::Units_Points},
    {common::Units_Pixels, common::Units_Pixels},
};

const HostUnits* hostUnits(int code)
{
    const int count = static_cast<int>(sizeof(kHostUnits) / sizeof(kHostUnits[0]));
    return code >= 0 && code < count ? &kHostUnits[code] : nullptr;
}

} // namespace

Plugin* Plugin::__instance = nullptr;

Plugin* Plugin::create(core::Plugin* corePlugin)
{
    __instance = new Plugin(corePlugin);
    return __instance;
}

Plugin* Plugin::instance()
{
    return __instance;
}

void Plugin::destroy()
{
    delete __instance;
    __instance = nullptr;
}

Plugin::Plugin(core::Plugin* corePlugin)
    : common::Plugin(
          corePlugin, AppVersionSpecs{23, 27, 23}, VersionNumber{1, 9, 0, "r105"},
          NameSpecs{"Orvane Kestrin", "Kestrin"}, "kestrin", productURL(), productURL(),
          PrefsSpecs{"Kestrin", "Preferences"}, MetricsSpecs{"Kestrin", "Metrics"}, aboutBoxSpecs(),
          true,
          GroupSpecs{PrefsSpecs{"Tarnwell", "Preferences"}, MetricsSpecs{"Tarnwell", "Metrics"}})
{
    if (corePlugin != nullptr)
        corePlugin->setMenuItemsUpdateCallback(
            core::__Callback<Plugin>(this, &Plugin::__updateMenuItemsCB));
}

Plugin::~Plugin() {}

void Plugin::__registerLocalizedStrings()
{
    registerProductStrings();
}

// Life cycle.

void Plugin::startup()
{
    __registerLocalizedStrings();

    core::Plugin* plugin = corePlugin();
    core::Illustrator* host = core::Illustrator::instance();
    const std::string fileName = plugin != nullptr ? plugin->fileName() : std::string();
    if (host == nullptr || !host->existsInPluginsFolder(fileName))
    {
        // Installed anywhere else the product would run from a copy no update can reach.
        core::alerts::error(core::strings::replaceAll(localText(errorWrongInstallLocStrKey),
                                                      common::pluginFileNameToken, fileName));
        return;
    }

    common::Plugin::startup();
    if (!startupSucceeded())
        return;

    core::Preferences preferences = prefs();
    preferences.setVersionString(__prefsVersionCurrent);
    savePrefs();

    // A second start-up message finds the dialog, the panel and the submenu made by the first
    // and keeps them: made again, the first ones would be lost to the shut-down.
    if (plugin != nullptr && plugin->prefsDialog() == nullptr)
        plugin->setPrefsDialog(
            core::ModalDialog(localText(pluginPrefsDlogTitleStrKey), __prefsDlogSize));

    Panel::create(plugin != nullptr ? plugin->dispatcher() : nullptr);

    if (!__windowMenuGroup.isEmpty())
        return;
    __windowMenuGroup =
        core::MenuGroup(core::ToolPalettesMenuGroup, localText(pluginWindowMenuGroupStrKey), false,
                        false, false, false);
    __panelMenuItem = core::MenuItem(__windowMenuGroup, localText(ksPanelNameStrKey),
                                     core::__Callback<Plugin>(this, &Plugin::__ksTogglePanelCB));
    core::MenuItem::Divider(__windowMenuGroup);
    __tutorialsMenuItem =
        core::MenuItem(__windowMenuGroup, localText(pluginTutorialsMenuItemStrKey),
                       core::__Callback<Plugin>(this, &Plugin::__tutorialsMenuItemCB));
    __supportMenuItem =
        core::MenuItem(__windowMenuGroup, localText(pluginSupportMenuItemStrKey),
                       core::__Callback<Plugin>(this, &Plugin::__supportMenuItemCB));
}

void Plugin::postStartup()
{
    if (!startupSucceeded())
        return;
    common::Plugin::postStartup();
    if (!postStartupSucceeded())
        return;

    __addPrefsMenuItem();
    __layOutPrefsDialog();

    if (Panel* panel = Panel::instance())
        panel->populate();

    autoUpdate();
    // Also keeps the time the automatic check may have stamped.
    savePrefs();
}

void Plugin::preShutdown()
{
    // Whatever start-up made goes, even when post-start-up did not succeed: the panel's
    // subscriptions must not outlive the host's quitting. The shell's own step runs only after
    // its post-start-up succeeded.
    Panel::destroy();
    common::Plugin::preShutdown();
}

void Plugin::shutdown()
{
    // As in preShutdown: the submenu leaves the host whenever start-up made it.
    if (!__panelMenuItem.isEmpty())
        __panelMenuItem.destroy();
    if (!__windowMenuGroup.isEmpty())
        __windowMenuGroup.destroy();
    common::Plugin::shutdown();
}

// The preferences dialog.

void Plugin::__addPrefsMenuItem()
{
    core::MenuGroup group;
    if (!common::widgets::createPrefsMenuGroup(group))
        return;
    core::MenuItem item;
    common::widgets::createPrefsMenuItem(
        group, localText(pluginPrefsMenuItemStrKey),
        core::__Callback<Plugin>(this, &Plugin::__showPrefsDialogCB), item);
    if (core::Plugin* plugin = corePlugin())
        plugin->setPrefsMenuItem(item);
}

void Plugin::__layOutPrefsDialog()
{
    core::Plugin* plugin = corePlugin();
    core::ModalDialog* dialog = plugin != nullptr ? plugin->prefsDialog() : nullptr;
    if (dialog == nullptr)
        return;
    const core::WindowType type = core::WindowTypeModalDialog;

    common::widgets::createUsageDataCheckbox(__usageDataCheckbox, shouldSendUsageData());
    __usageDataCheckbox.setOrigin(core::Point(__usageDataCheckbox.frame().left(), 10.0));
    dialog->addWidget(__usageDataCheckbox);

    common::widgets::createAutoUpdateWidgets(__autoUpdateCheckbox, shouldAutoUpdate(),
                                             __autoUpdatePeriodPopup,
                                             common::updatePeriodToEntryKey(autoUpdatePeriod()));
    __autoUpdateCheckbox.setOrigin(core::Point(__autoUpdateCheckbox.frame().left(),
                                               __usageDataCheckbox.frame().bottom() + 6.0));
    __autoUpdatePeriodPopup.setOrigin(core::Point(__autoUpdatePeriodPopup.frame().left(),
                                                  __autoUpdateCheckbox.frame().top() - 4.0));
    dialog->addWidget(__autoUpdateCheckbox);
    dialog->addWidget(__autoUpdatePeriodPopup);

    core::Button cancel(core::Point(__usageDataCheckbox.frame().left(),
                                    __autoUpdateCheckbox.frame().bottom() + 16.0),
                        localText(common::generalCancelStrKey), type);
    cancel.setClickCallback(
        core::__Callback<core::ModalDialog>(dialog, &core::ModalDialog::dismiss));
    dialog->addWidget(cancel);

    core::Button checkForUpdates(core::Point(cancel.frame().right() + 8.0, cancel.frame().top()),
                                 localText(common::updateCheckForUpdatesBtnStrKey), type);
    checkForUpdates.setClickCallback(core::__Callback<Plugin>(this, &Plugin::checkUpdates));
    dialog->addWidget(checkForUpdates);

    core::Button ok(
        core::Point(checkForUpdates.frame().right() + 8.0, checkForUpdates.frame().top()),
        localText(common::generalOkayStrKey), type);
    ok.setStyle(core::Button::DefaultStyle);
    ok.setClickCallback(core::__Callback<Plugin>(this, &Plugin::__prefsDialogOKCB));
    dialog->addWidget(ok);

    // The texts of the host's language decide the size.
    const double right = std::max(__autoUpdatePeriodPopup.frame().right(), ok.frame().right());
    dialog->setSize(core::Size(right + 16.0, ok.frame().bottom() + 10.0));
}

void Plugin::__showPrefsDialogCB()
{
    core::Plugin* plugin = corePlugin();
    core::ModalDialog* dialog = plugin != nullptr ? plugin->prefsDialog() : nullptr;
    if (dialog == nullptr)
        return;
    // Every opening shows what is stored: values left by Cancel are forgotten, and another
    // plug-in of the maker may have changed the shared consent meanwhile.
    __usageDataCheckbox.setState(shouldSendUsageData() ? core::Checkbox::OnState
                                                       : core::Checkbox::OffState);
    __autoUpdateCheckbox.setState(shouldAutoUpdate() ? core::Checkbox::OnState
                                                     : core::Checkbox::OffState);
    __autoUpdatePeriodPopup.setCurrentID(common::updatePeriodToEntryKey(autoUpdatePeriod()));
    dialog->show();
}

void Plugin::__prefsDialogOKCB()
{
    setShouldSendUsageData(__usageDataCheckbox.state() != core::Checkbox::OffState);
    setShouldAutoUpdate(__autoUpdateCheckbox.state() != core::Checkbox::OffState);
    setAutoUpdatePeriod(common::entryKeyToUpdatePeriod(__autoUpdatePeriodPopup.currentID()));
    savePrefs();
    core::Plugin* plugin = corePlugin();
    if (core::ModalDialog* dialog = plugin != nullptr ? plugin->prefsDialog() : nullptr)
        dialog->dismiss();
}

void Plugin::checkUpdates() const
{
    core::Plugin* plugin = corePlugin();
    core::ModalDialog* dialog = plugin != nullptr ? plugin->prefsDialog() : nullptr;
    if (dialog != nullptr && dialog->visible())
        dialog->dismiss();
    common::Plugin::checkUpdates();
}

// The Window submenu.

void Plugin::__updateMenuItemsCB()
{
    if (__panelMenuItem.isEmpty())
        return;
    Panel* panel = Panel::instance();
    __panelMenuItem.setChecked(panel != nullptr && panel->visible());
}

void Plugin::__ksTogglePanelCB()
{
    Panel* panel = Panel::instance();
    if (panel == nullptr)
        return;
    if (panel->visible())
        panel->hide();
    else
        panel->show();
}

void Plugin::__tutorialsMenuItemCB()
{
    if (core::Illustrator* host = core::Illustrator::instance())
        host->openURL(websiteTutorialsURL);
}

void Plugin::__supportMenuItemCB()
{
    if (core::Illustrator* host = core::Illustrator::instance())
        host->openURL(common::companySupportURL);
}

// Usage data.

void Plugin::checkSendUsageData() const
{
    // The consent is read afresh from the maker's file on every tick.
    if (!shouldSendUsageData())
        return;
    if (Panel* panel = Panel::instance())
        panel->checkSendMetrics();
}

// The host's units.

common::Units Plugin::aiStrokeUnitsPref() const
{
    const HostUnits* units = hostUnits(hostUnitsPref("strokeUnits"));
    return units != nullptr ? units->stroke : common::Units_Points;
}

common::Units Plugin::aiTypeUnitsPref() const
{
    const HostUnits* units = hostUnits(hostUnitsPref("text/units"));
    return units != nullptr ? units->type : common::Units_Points;
}

} // namespace kest
} // namespace orv
