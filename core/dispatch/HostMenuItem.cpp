/*
 * Thin wrappers over the host's menu suite for adding an item of the plug-in, and for reading or
 * changing an item's key name, group, enabled state and text. acquireHostMenuSuites must run
 * before the others, since each of them checks the shared suite pointer and gives up while it is
 * null. Text reaches the host as a Unicode string converted from std::string, and madeWhole checks
 * that conversion before the string is used.
 */
#include "core/dispatch/HostMenuItem.h"

#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

namespace orv
{
namespace core
{

void acquireHostMenuSuites()
{
    // Each suite is acquired only while its pointer is null, so repeated calls keep the existing
    // ones.
    if (__orvplugin_sAIMenu == nullptr)
        orv::aip::Suite::Acquire(kAIMenuSuite, kAIMenuSuiteVersion, __orvplugin_sAIMenu);
    if (__orvplugin_sAIUnicodeString == nullptr)
        orv::aip::Suite::Acquire(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                                 __orvplugin_sAIUnicodeString);
}

namespace
{

// Whether the host string holds the item's text: the host's string suite may have refused to
// make it (or a copy of it), and no item is to be shown blank in place of its text, a divider's
// "-" included.
bool madeWhole(const std::string& text, const ::ai::UnicodeString& made)
{
    // For example, "Save" converted to an empty host string fails, while an empty text passes
    // whatever was made.
    return text.empty() || !made.empty();
}

} // namespace

AIMenuItemHandle addHostMenuItem(const std::string& groupName, const std::string& keyName,
                                 const std::string& text, int32_t options)
{
    orv::aip::BasePlugin* base = orv::aip::BasePlugin::instance();
    // The plug-in reference that AddMenuItem needs comes from the base plug-in, so no item can be
    // added without one.
    if (base == nullptr || __orvplugin_sAIMenu == nullptr)
        return nullptr;
    // Made in place, since a copy of a host string is one more thing the host can refuse.
    const AIPlatformAddMenuItemDataUS data = {groupName.c_str(),
                                              orv::aip::stdStringToUString(text)};
    if (!madeWhole(text, data.itemText))
        return nullptr;
    AIMenuItemHandle item = nullptr;
    // Any host error gives null, whatever the host may have written into item.
    if (__orvplugin_sAIMenu->AddMenuItem(base->pluginRef(), keyName.c_str(), &data, options,
                                         &item) != kNoErr)
        return nullptr;
    return item;
}

bool hostMenuItemName(AIMenuItemHandle item, std::string& name)
{
    const char* text = nullptr;
    if (item == nullptr || __orvplugin_sAIMenu == nullptr ||
        __orvplugin_sAIMenu->GetMenuItemName(item, &text) != kNoErr || text == nullptr)
        return false;
    name = text;
    return true;
}

bool hostMenuGroupName(AIMenuGroup group, std::string& name)
{
    const char* text = nullptr;
    if (__orvplugin_sAIMenu == nullptr ||
        __orvplugin_sAIMenu->GetMenuGroupName(group, &text) != kNoErr || text == nullptr)
        return false;
    name = text;
    return true;
}

AIMenuGroup hostMenuItemGroup(AIMenuItemHandle item)
{
    AIMenuGroup group = nullptr;
    if (item == nullptr || __orvplugin_sAIMenu == nullptr ||
        __orvplugin_sAIMenu->GetItemMenuGroup(item, &group) != kNoErr)
        return nullptr;
    return group;
}

bool hostMenuItemEnabled(AIMenuItemHandle item)
{
    AIBoolean enabled = false;
    if (item == nullptr || __orvplugin_sAIMenu == nullptr ||
        __orvplugin_sAIMenu->IsItemEnabled(item, &enabled) != kNoErr)
        return false;
    return enabled != 0;
}

void setHostMenuItemEnabled(AIMenuItemHandle item, bool enabled)
{
    if (item == nullptr || __orvplugin_sAIMenu == nullptr)
        return;
    // The host's results from EnableItem and DisableItem are ignored.
    if (enabled)
        __orvplugin_sAIMenu->EnableItem(item);
    else
        __orvplugin_sAIMenu->DisableItem(item);
}

std::string hostMenuItemText(AIMenuItemHandle item)
{
    ::ai::UnicodeString text;
    if (item == nullptr || __orvplugin_sAIMenu == nullptr ||
        __orvplugin_sAIMenu->GetItemText(item, text) != kNoErr)
        return std::string();
    return orv::aip::uStringToStdString(text);
}

void setHostMenuItemText(AIMenuItemHandle item, const std::string& text)
{
    if (item == nullptr || __orvplugin_sAIMenu == nullptr)
        return;
    const ::ai::UnicodeString made = orv::aip::stdStringToUString(text);
    // A non-empty text that failed to convert leaves the item's text unchanged rather than
    // blanking it.
    if (madeWhole(text, made))
        __orvplugin_sAIMenu->SetItemText(item, made);
}

} // namespace core
} // namespace orv
