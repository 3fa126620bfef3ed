// The few preference controls and menu entries that every plug-in built on the shell shows
// alike: the maker's submenus in the host's Preferences and Help menus, and the image-id sets
// that draw checkbox and radio-button states as cell images in lists. The builders assign the
// new object to the caller's handle, so that the handle refers to it afterwards; menu texts
// come localized from the caller.
#pragma once

#include "core/ui/ImageIDs.h"

#include <string>

namespace orv
{
namespace core
{
class Callback;
class Checkbox;
class MenuGroup;
class MenuItem;
class PopupMenu;
} // namespace core

namespace common
{
namespace widgets
{

// Each a fresh value: three resolutions for the light theme, then three for the dark one.
core::ImageIDs blankImageIDs();
core::ImageIDs checkboxOffImageIDs();
core::ImageIDs checkboxMixedImageIDs();
core::ImageIDs checkboxOnImageIDs();
core::ImageIDs radioButtonOffImageIDs();
core::ImageIDs radioButtonMixedImageIDs();
core::ImageIDs radioButtonOnImageIDs();

// The maker's submenu, merged into the host's Preferences group and kept sorted.
bool createPrefsMenuGroup(core::MenuGroup& group);
// Adds the item to the maker's Preferences submenu, which then ends in exactly one divider
// (every other divider of the group goes). False, touching nothing, for an empty group.
bool createPrefsMenuItem(const core::MenuGroup& group, const std::string& text,
                         const core::Callback& callback, core::MenuItem& item);
// The maker's help submenu, merged into the host's Help group, in the order items are added.
bool createHelpMenuGroup(core::MenuGroup& group);
// Adds the item to the help submenu; false, touching nothing, for an empty group.
bool createHelpMenuItem(const core::MenuGroup& group, const std::string& text,
                        const core::Callback& callback, core::MenuItem& item);

// The usage-data checkbox of a preferences dialog, at (16, 0) in the modal dialog's font; on
// when checked, else off (never mixed).
bool createUsageDataCheckbox(core::Checkbox& checkbox, bool checked);
// The automatic-update checkbox, built as above, and 4 points right of it the 100-point popup of
// the check periods (at launch, daily, weekly, monthly) showing the period's entry key. Both
// lie at y = 0 for the caller to move.
bool createAutoUpdateWidgets(core::Checkbox& checkbox, bool checked, core::PopupMenu& popup,
                             const std::string& periodEntryKey);

} // namespace widgets
} // namespace common
} // namespace orv
