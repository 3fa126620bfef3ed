/*
 * Builds the shell's shared preference controls and menu entries by assigning framework objects to
 * the caller's handles. Labels are read through the framework's localizer, and image ids come from
 * fixed resource numbers. The period popup's row ids are the same entry-key constants that
 * UpdatePeriod converts, so the selected row id maps straight back to a period.
 */
#include "common/shell/Widgets.h"

#include "common/strings/SharedConstants.h"
#include "common/strings/SharedStrings.h"
#include "core/controls/Checkbox.h"
#include "core/dispatch/BuiltinMenuGroup.h"
#include "core/dispatch/MenuGroup.h"
#include "core/dispatch/MenuItem.h"
#include "core/lists/PopupEntry.h"
#include "core/lists/PopupMenu.h"
#include "core/plugin/Localizer.h"
#include "core/ui/Window.h"

#include <vector>

namespace orv
{
namespace common
{
namespace widgets
{

namespace
{

// Where the preference builders put their widgets; the caller moves them into place.
const core::Point kPrefsWidgetOrigin(16.0, 0.0);
constexpr double kPeriodPopupWidth = 100.0;

std::string localText(const char* key)
{
    core::Localizer* localizer = core::Localizer::instance();
    // Without a localizer instance, every label comes out empty instead of failing.
    return localizer != nullptr ? localizer->getLocalString(key) : std::string();
}

core::Checkbox::StateType checkboxState(bool checked)
{
    return checked ? core::Checkbox::OnState : core::Checkbox::OffState;
}

// The dark theme's ids of the checkbox and radio-button sets lie 60 above the light ones.
core::ImageIDs stateImageIDs(int16_t light)
{
    const int16_t dark = static_cast<int16_t>(light + 60);
    // Example: light 300 gives 300, 301 and 302 for the light theme, and 360, 361 and 362 for the
    // dark one.
    return core::ImageIDs(light, static_cast<int16_t>(light + 1), static_cast<int16_t>(light + 2),
                          dark, static_cast<int16_t>(dark + 1), static_cast<int16_t>(dark + 2));
}

} // namespace

core::ImageIDs blankImageIDs()
{
    // The same three ids serve both themes, so a blank cell looks the same in light and dark.
    return core::ImageIDs(2501, 2502, 2503, 2501, 2502, 2503);
}

core::ImageIDs checkboxOffImageIDs()
{
    return stateImageIDs(300);
}

core::ImageIDs checkboxMixedImageIDs()
{
    return stateImageIDs(320);
}

core::ImageIDs checkboxOnImageIDs()
{
    return stateImageIDs(340);
}

core::ImageIDs radioButtonOffImageIDs()
{
    return stateImageIDs(500);
}

core::ImageIDs radioButtonMixedImageIDs()
{
    return stateImageIDs(520);
}

core::ImageIDs radioButtonOnImageIDs()
{
    return stateImageIDs(540);
}

bool createPrefsMenuGroup(core::MenuGroup& group)
{
    // Apart from the host group and the name, this differs from the help group's construction only
    // in its first flag, which is true here.
    group =
        core::MenuGroup(core::PreferencesMenuGroup, prefsMenuGroupName, true, true, false, false);
    return true;
}

bool createPrefsMenuItem(const core::MenuGroup& group, const std::string& text,
                         const core::Callback& callback, core::MenuItem& item)
{
    if (group.isEmpty())
        return false;
    // The new item is made before the dividers are cleared. Trace, with items appended in turn:
    // starting from item1 and a divider, adding item2 gives item1, divider, item2, then item1,
    // item2, and finally item1, item2, divider.
    item = core::MenuItem(group, text, callback);
    // However many items the submenu holds, one divider closes it.
    for (const std::shared_ptr<core::MenuGroup::Child>& child : group.children())
        if (child->item != nullptr && child->item->isDivider())
            child->item->destroy();
    // Added after the loop has removed every earlier divider, so this is the group's only divider.
    core::MenuItem::Divider(group);
    return true;
}

bool createHelpMenuGroup(core::MenuGroup& group)
{
    group = core::MenuGroup(core::HelpMenuGroup, helpMenuGroupName, false, true, false, false);
    return true;
}

bool createHelpMenuItem(const core::MenuGroup& group, const std::string& text,
                        const core::Callback& callback, core::MenuItem& item)
{
    if (group.isEmpty())
        return false;
    // No divider work is done here, unlike in the Preferences submenu.
    item = core::MenuItem(group, text, callback);
    return true;
}

bool createUsageDataCheckbox(core::Checkbox& checkbox, bool checked)
{
    checkbox = core::Checkbox(kPrefsWidgetOrigin, localText(pluginPrefsSendUsageDataStrKey),
                              core::WindowTypeModalDialog, checkboxState(checked));
    return true;
}

bool createAutoUpdateWidgets(core::Checkbox& checkbox, bool checked, core::PopupMenu& popup,
                             const std::string& periodEntryKey)
{
    checkbox = core::Checkbox(kPrefsWidgetOrigin, localText(pluginPrefsAutoUpdateStrKey),
                              core::WindowTypeModalDialog, checkboxState(checked));
    // The rows use the same order and the same keys as the period table in UpdatePeriod.cpp. Each
    // label is looked up through the localizer, so a missing localizer gives four empty labels.
    const std::vector<core::PopupEntry> rows = {
        core::PopupEntry(updatePeriodAtLaunchEntryKey, localText(pluginPrefsUpdateAtLaunchStrKey),
                         nullptr, true),
        core::PopupEntry(updatePeriodDailyEntryKey, localText(pluginPrefsUpdateDailyStrKey),
                         nullptr, true),
        core::PopupEntry(updatePeriodWeeklyEntryKey, localText(pluginPrefsUpdateWeeklyStrKey),
                         nullptr, true),
        core::PopupEntry(updatePeriodMonthlyEntryKey, localText(pluginPrefsUpdateMonthlyStrKey),
                         nullptr, true)};
    // Beside the checkbox, on its line.
    const core::Rect box = checkbox.frame();
    // The checkbox must be assigned first, because its frame sets the popup's x. For example, a
    // checkbox at x 16 with width 180 puts the popup at x 200.
    popup = core::PopupMenu(core::Point(box.origin.x + box.size.width + 4.0, 0.0),
                            kPeriodPopupWidth, rows, periodEntryKey);
    return true;
}

} // namespace widgets
} // namespace common
} // namespace orv
