// The calls on one host menu item that menu items and the header items of menu groups share.
// Each call does nothing, or answers false, empty or null, when the item is null or the menu
// suite is not acquired.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sdk/AITypes.h"

namespace orv
{
namespace core
{

// Acquires the menu and Unicode string suites once; menu calls need both.
void acquireHostMenuSuites();

// Adds an item of the plug-in to the named group; null when the host refuses it.
AIMenuItemHandle addHostMenuItem(const std::string& groupName, const std::string& keyName,
                                 const std::string& text, int32_t options);

// The unique key names the item and the group were added under.
bool hostMenuItemName(AIMenuItemHandle item, std::string& name);
bool hostMenuGroupName(AIMenuGroup group, std::string& name);

// The group that holds the item.
AIMenuGroup hostMenuItemGroup(AIMenuItemHandle item);

bool hostMenuItemEnabled(AIMenuItemHandle item);
void setHostMenuItemEnabled(AIMenuItemHandle item, bool enabled);
std::string hostMenuItemText(AIMenuItemHandle item);
void setHostMenuItemText(AIMenuItemHandle item, const std::string& text);

} // namespace core
} // namespace orv
