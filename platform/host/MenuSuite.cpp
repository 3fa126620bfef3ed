// "AI Menu Suite".
#include "platform/host/PluginRecord.h"
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

namespace orv
{
namespace host
{

namespace
{

// Every function in this file enters the host under this suite name.
const char* const kSuite = kAIMenuSuite;

// Sets host by reference before the lookup, so a caller holding a non-null record can also use
// host. A handle the menus don't know sets err to kBadParameterErr. A failed enter leaves host
// null and err as enter set it.
MenuItemRecord* itemOf(Host*& host, const char* function, AIMenuItemHandle item, SPErr& err)
{
    host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    MenuItemRecord* record = host->menus().item(item);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

// The plug-in on whose behalf a group is added: the one whose message is being delivered.
SPPluginRef maker(Host* host)
{
    // Null when no plug-in's message is being delivered, so a group added outside any message is
    // recorded with no maker.
    PluginRecord* plugin = host->currentPlugin();
    return plugin != nullptr ? plugin->ref() : nullptr;
}

// Same lookup as itemOf but for groups, and the host is not handed back because no group function
// needs it afterwards.
MenuGroupRecord* groupOf(const char* function, AIMenuGroup group, SPErr& err)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    MenuGroupRecord* record = host->menus().group(group);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

// The owning plug-in comes in as self and must already be registered, unlike AddMenuGroup, which
// takes its maker from the message being delivered.
AIErr AddMenuItem(SPPluginRef self, const char* name, const AIPlatformAddMenuItemDataUS* data,
                  int32_t options, AIMenuItemHandle* item)
{
    SPErr err;
    Host* host = enter(kSuite, "AddMenuItem", err);
    if (host == nullptr)
        return err;
    // The options and the item text are passed on without checks. Only the pointers and the
    // plug-in are tested here.
    if (host->plugins().find(self) == nullptr || name == nullptr || data == nullptr ||
        data->groupName == nullptr || item == nullptr)
        return kBadParameterErr;
    MenuItemRecord* record = nullptr;
    // The result is whatever menus().addItem returns. *item is written only on kNoErr, so after a
    // failure the caller's handle is left as it was.
    AIErr result = host->menus().addItem(self, name, data->groupName, textOf(data->itemText),
                                         options, &record);
    if (result == kNoErr)
        *item = record->handle();
    return result;
}

AIErr GetMenuItemName(AIMenuItemHandle item, const char** name)
{
    SPErr err;
    Host* host;
    MenuItemRecord* record = itemOf(host, "GetMenuItemName", item, err);
    // Every getter follows this pattern: a bad handle returns the error itemOf set, and a good
    // handle with a null out pointer returns kBadParameterErr. The name given back points into the
    // record's keyName string.
    if (record == nullptr || name == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *name = record->keyName.c_str();
    return kNoErr;
}

AIErr GetMenuItemPlugin(AIMenuItemHandle item, SPPluginRef* plugin)
{
    SPErr err;
    Host* host;
    MenuItemRecord* record = itemOf(host, "GetMenuItemPlugin", item, err);
    if (record == nullptr || plugin == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *plugin = record->plugin;
    return kNoErr;
}

AIErr GetMenuItemOptions(AIMenuItemHandle item, int32_t* options)
{
    SPErr err;
    Host* host;
    MenuItemRecord* record = itemOf(host, "GetMenuItemOptions", item, err);
    if (record == nullptr || options == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *options = record->options;
    return kNoErr;
}

AIErr SetMenuItemOptions(AIMenuItemHandle item, int32_t options)
{
    SPErr err;
    Host* host;
    MenuItemRecord* record = itemOf(host, "SetMenuItemOptions", item, err);
    if (record == nullptr)
        return err;
    // The options are stored as given, and none of their bits are checked.
    record->options = options;
    return kNoErr;
}

AIErr CountMenuItems(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountMenuItems", err);
    if (host == nullptr)
        return err;
    // Counts and indices cover every item the host's menus hold, from every plug-in, not only the
    // caller's.
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(host->menus().items().size());
    return kNoErr;
}

AIErr GetNthMenuItem(int32_t n, AIMenuItemHandle* item)
{
    SPErr err;
    Host* host = enter(kSuite, "GetNthMenuItem", err);
    if (host == nullptr)
        return err;
    // A negative n never reaches at(). A null from at() is reported as kBadParameterErr, the same
    // code as a null out pointer.
    MenuItemRecord* record = n < 0 ? nullptr : host->menus().items().at(static_cast<size_t>(n));
    if (record == nullptr || item == nullptr)
        return kBadParameterErr;
    *item = record->handle();
    return kNoErr;
}

AIErr EnableItem(AIMenuItemHandle item)
{
    SPErr err;
    Host* host;
    MenuItemRecord* record = itemOf(host, "EnableItem", item, err);
    if (record == nullptr)
        return err;
    // Enable and disable only set the record's flag, which IsItemEnabled reads back.
    record->enabled = true;
    return kNoErr;
}

AIErr DisableItem(AIMenuItemHandle item)
{
    SPErr err;
    Host* host;
    MenuItemRecord* record = itemOf(host, "DisableItem", item, err);
    if (record == nullptr)
        return err;
    record->enabled = false;
    return kNoErr;
}

AIErr GetItemText(AIMenuItemHandle item, ai::UnicodeString& text)
{
    SPErr err;
    Host* host;
    MenuItemRecord* record = itemOf(host, "GetItemText", item, err);
    if (record == nullptr)
        return err;
    // The text goes out through setText and comes in through textOf, the same conversion
    // AddMenuItem used for the item's first text.
    setText(text, record->text);
    return kNoErr;
}

AIErr SetItemText(AIMenuItemHandle item, const ai::UnicodeString& text)
{
    SPErr err;
    Host* host;
    MenuItemRecord* record = itemOf(host, "SetItemText", item, err);
    if (record == nullptr)
        return err;
    record->text = textOf(text);
    return kNoErr;
}

AIErr CheckItem(AIMenuItemHandle item, AIBoolean checked)
{
    SPErr err;
    Host* host;
    MenuItemRecord* record = itemOf(host, "CheckItem", item, err);
    if (record == nullptr)
        return err;
    // Any nonzero AIBoolean counts as checked. IsItemChecked later reports it as exactly 1 or 0.
    record->checked = checked != 0;
    return kNoErr;
}

AIErr GetItemMenuGroup(AIMenuItemHandle item, AIMenuGroup* group)
{
    SPErr err;
    Host* host;
    MenuItemRecord* record = itemOf(host, "GetItemMenuGroup", item, err);
    if (record == nullptr || group == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *group = record->group->handle();
    return kNoErr;
}

AIErr AddMenuGroup(const char* name, int32_t options, const char* nearGroup, AIMenuGroup* group)
{
    SPErr err;
    Host* host = enter(kSuite, "AddMenuGroup", err);
    if (host == nullptr)
        return err;
    // nearGroup must be non-null. How it places the new group is left to menus().addGroup.
    if (name == nullptr || nearGroup == nullptr || group == nullptr)
        return kBadParameterErr;
    MenuGroupRecord* record = nullptr;
    // The maker is the plug-in whose message is being delivered, not one the caller names, so the
    // group belongs to whoever is running now.
    AIErr result = host->menus().addGroup(name, options, nearGroup, &record, maker(host));
    if (result == kNoErr)
        *group = record->handle();
    return result;
}

AIErr AddMenuGroupAsSubMenu(const char* name, int32_t options, AIMenuItemHandle item,
                            AIMenuGroup* group)
{
    SPErr err;
    Host* host = enter(kSuite, "AddMenuGroupAsSubMenu", err);
    if (host == nullptr)
        return err;
    // The header item is looked up before the other checks, so a bad item, a null name or a null
    // out pointer all return kBadParameterErr alike.
    MenuItemRecord* header = host->menus().item(item);
    if (name == nullptr || header == nullptr || group == nullptr)
        return kBadParameterErr;
    MenuGroupRecord* record = nullptr;
    AIErr result = host->menus().addSubmenuGroup(name, options, header, &record, maker(host));
    if (result == kNoErr)
        *group = record->handle();
    return result;
}

AIErr GetMenuGroupName(AIMenuGroup group, const char** name)
{
    SPErr err;
    // The group name comes back as a pointer into the record's name string.
    MenuGroupRecord* record = groupOf("GetMenuGroupName", group, err);
    if (record == nullptr || name == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *name = record->name.c_str();
    return kNoErr;
}

AIErr GetMenuGroupOptions(AIMenuGroup group, int32_t* options)
{
    SPErr err;
    MenuGroupRecord* record = groupOf("GetMenuGroupOptions", group, err);
    if (record == nullptr || options == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *options = record->options;
    return kNoErr;
}

AIErr SetMenuGroupOptions(AIMenuGroup group, int32_t options)
{
    SPErr err;
    MenuGroupRecord* record = groupOf("SetMenuGroupOptions", group, err);
    if (record == nullptr)
        return err;
    // Group options are stored as given, just as item options are.
    record->options = options;
    return kNoErr;
}

AIErr CountMenuGroups(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountMenuGroups", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(host->menus().groups().size());
    return kNoErr;
}

AIErr GetNthMenuGroup(int32_t n, AIMenuGroup* group)
{
    SPErr err;
    Host* host = enter(kSuite, "GetNthMenuGroup", err);
    if (host == nullptr)
        return err;
    // Same index rule as GetNthMenuItem: a negative n or a null from at() gives kBadParameterErr.
    MenuGroupRecord* record = n < 0 ? nullptr : host->menus().groups().at(static_cast<size_t>(n));
    if (record == nullptr || group == nullptr)
        return kBadParameterErr;
    *group = record->handle();
    return kNoErr;
}

AIErr IsItemEnabled(AIMenuItemHandle item, AIBoolean* enabled)
{
    SPErr err;
    Host* host;
    MenuItemRecord* record = itemOf(host, "IsItemEnabled", item, err);
    if (record == nullptr || enabled == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *enabled = record->enabled ? 1 : 0;
    return kNoErr;
}

AIErr IsItemChecked(AIMenuItemHandle item, AIBoolean* checked)
{
    SPErr err;
    Host* host;
    MenuItemRecord* record = itemOf(host, "IsItemChecked", item, err);
    if (record == nullptr || checked == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *checked = record->checked ? 1 : 0;
    return kNoErr;
}

AIErr RemoveMenuItem(AIMenuItemHandle item)
{
    SPErr err;
    Host* host;
    MenuItemRecord* record = itemOf(host, "RemoveMenuItem", item, err);
    if (record == nullptr)
        return err;
    // The item is removed through the record that itemOf resolved, so a handle the menus don't
    // know is refused before anything is removed.
    host->menus().removeItem(record);
    return kNoErr;
}

// Fields are assigned by name, so their order here need not follow AIMenuSuite. The table starts
// value-initialized, so any field not assigned stays null.
AIMenuSuite makeTable()
{
    AIMenuSuite table = {};
    table.AddMenuItem = AddMenuItem;
    table.GetMenuItemName = GetMenuItemName;
    table.GetMenuItemPlugin = GetMenuItemPlugin;
    table.GetMenuItemOptions = GetMenuItemOptions;
    table.SetMenuItemOptions = SetMenuItemOptions;
    table.CountMenuItems = CountMenuItems;
    table.GetNthMenuItem = GetNthMenuItem;
    table.EnableItem = EnableItem;
    table.DisableItem = DisableItem;
    table.GetItemText = GetItemText;
    table.SetItemText = SetItemText;
    table.CheckItem = CheckItem;
    table.GetItemMenuGroup = GetItemMenuGroup;
    table.AddMenuGroup = AddMenuGroup;
    table.AddMenuGroupAsSubMenu = AddMenuGroupAsSubMenu;
    table.GetMenuGroupName = GetMenuGroupName;
    table.GetMenuGroupOptions = GetMenuGroupOptions;
    table.SetMenuGroupOptions = SetMenuGroupOptions;
    table.CountMenuGroups = CountMenuGroups;
    table.GetNthMenuGroup = GetNthMenuGroup;
    table.IsItemEnabled = IsItemEnabled;
    table.IsItemChecked = IsItemChecked;
    table.RemoveMenuItem = RemoveMenuItem;
    return table;
}

} // namespace

// Built once by makeTable during static initialization.
const AIMenuSuite gMenuSuite = makeTable();

} // namespace host
} // namespace orv
