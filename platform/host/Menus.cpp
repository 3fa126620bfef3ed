#include "platform/host/Menus.h"

#include "platform/sdk/AIMenu.h"

#include <memory>

namespace orv
{
namespace host
{

const std::vector<std::string>& Menus::builtinGroupNames()
{
    static const std::vector<std::string> names = {"About",
                                                   "Open Document",
                                                   "Recent Files",
                                                   "Close Document",
                                                   "Device Central",
                                                   "Save Document",
                                                   "Save For",
                                                   "Import",
                                                   "Place Document",
                                                   "Export Document",
                                                   "Document Utilities",
                                                   "Document Interchange",
                                                   "Print",
                                                   "Send Document",
                                                   "Application Utilities",
                                                   "Quit",
                                                   "Edit",
                                                   "Undo",
                                                   "Paste Utilities",
                                                   "Edit Utilities",
                                                   "Edit Text",
                                                   "Presets Group",
                                                   "Select",
                                                   "SelectExternal",
                                                   "Same",
                                                   "SelectObject",
                                                   "Preferences",
                                                   "Sync",
                                                   "Clipboard",
                                                   "Repeat",
                                                   "Arrange Transform",
                                                   "Arrange Move",
                                                   "Arrange Group",
                                                   "Arrange Attributes",
                                                   "View Mode",
                                                   "View Adornments",
                                                   "View",
                                                   "View Utilities",
                                                   "View Extension",
                                                   "View Snap",
                                                   "Object Attributes",
                                                   "Object Utilities",
                                                   "Objects",
                                                   "Objects Paths",
                                                   "Objects Paths Popup",
                                                   "Lock",
                                                   "Hide",
                                                   "Guides",
                                                   "Masks",
                                                   "Compound Paths",
                                                   "ArtBoards",
                                                   "Crop Marks",
                                                   "Graphs",
                                                   "Blocks",
                                                   "Wrap",
                                                   "Text Path Type",
                                                   "Type Attributes",
                                                   "Type Palettes",
                                                   "Type Layout",
                                                   "Type Utilities",
                                                   "Type Plugins1",
                                                   "Type Plugins2",
                                                   "Type Asian Options",
                                                   "Type Size Utilities",
                                                   "Type Size",
                                                   "Type Leading Utilities",
                                                   "Type Leading",
                                                   "Type Alignment",
                                                   "Filter Utilities",
                                                   "Effects",
                                                   "Help Menu",
                                                   "Hidden Other Select",
                                                   "Hidden Other Text",
                                                   "Hidden Other Object",
                                                   "Hidden Other Palette",
                                                   "Hidden Other Misc",
                                                   "Window Utilities",
                                                   "Application Container",
                                                   "Tool Palettes",
                                                   "Window Libraries",
                                                   "Adobe Labs Menu Group",
                                                   "Services Menu Group",
                                                   "AIPlugin Document Info",
                                                   "AIPlugin Object Raster",
                                                   "Arrange Multiple Transform",
                                                   "More Menus in the Object Path Popout",
                                                   "AIEdit Colors SubMenu Group",
                                                   "Adobe Color Harmony Editor Menu Group",
                                                   "Adobe Color Filters Menu Group",
                                                   "AIPlugin Document Support",
                                                   "Adobe Plugin Asset Mgmt",
                                                   "ScriptsMenuGroup",
                                                   "WorkspacesMenuGroup",
                                                   "WorkspacesCustomMenuGroup",
                                                   "WorkspacesPresetsMenuGroup"};
    return names;
}

Menus::Menus()
{
    for (const std::string& name : builtinGroupNames())
    {
        std::unique_ptr<MenuGroupRecord> group(new MenuGroupRecord);
        group->name = name;
        group->builtin = true;
        __groups.add(std::move(group));
    }
}

MenuGroupRecord* Menus::groupByName(const std::string& name) const
{
    for (MenuGroupRecord* group : __groups.snapshot())
        if (group->name == name)
            return group;
    return nullptr;
}

MenuItemRecord* Menus::itemByText(const std::string& text) const
{
    for (MenuItemRecord* item : __items.snapshot())
        if (item->text == text)
            return item;
    return nullptr;
}

std::vector<MenuItemRecord*> Menus::itemsOf(const MenuGroupRecord* group) const
{
    std::vector<MenuItemRecord*> out;
    for (MenuItemRecord* item : __items.snapshot())
        if (item->group == group)
            out.push_back(item);
    return out;
}

AIErr Menus::addItem(SPPluginRef plugin, const std::string& keyName, const std::string& groupName,
                     const std::string& text, int32_t options, MenuItemRecord** item)
{
    MenuGroupRecord* group = groupByName(groupName);
    if (group == nullptr)
        return kNotFoundErr;
    std::unique_ptr<MenuItemRecord> record(
        new MenuItemRecord{plugin, keyName, group, text, options});
    MenuItemRecord* added = __items.add(std::move(record));
    if (item != nullptr)
        *item = added;
    return kNoErr;
}

AIErr Menus::addGroup(const std::string& name, int32_t options, const std::string& nearGroup,
                      MenuGroupRecord** group)
{
    const bool submenu = (options & kAIMenuGroupSubmenuOption) != 0;
    if (MenuGroupRecord* existing = groupByName(name))
    {
        if (!submenu || (existing->options & kAIMenuGroupSubmenuOption) == 0)
            return kNameInUseErr;
        *group = existing;
        return kNoErr;
    }
    MenuGroupRecord* near = groupByName(nearGroup);
    if (near == nullptr)
        return kNotFoundErr;
    std::unique_ptr<MenuGroupRecord> record(new MenuGroupRecord);
    record->name = name;
    record->options = options;
    record->nearGroup = nearGroup;
    MenuGroupRecord* added = __groups.add(std::move(record));
    if (submenu)
    {
        std::string text = name;
        const std::string lead = nearGroup + " ";
        if (text.size() > lead.size() && text.compare(0, lead.size(), lead) == 0)
            text = text.substr(lead.size());
        MenuItemRecord* header = nullptr;
        addItem(nullptr, name, nearGroup, text, 0, &header);
        added->header = header;
    }
    *group = added;
    return kNoErr;
}

AIErr Menus::addSubmenuGroup(const std::string& name, int32_t options, MenuItemRecord* header,
                             MenuGroupRecord** group)
{
    if (header == nullptr)
        return kBadParameterErr;
    if (groupByName(name) != nullptr)
        return kNameInUseErr;
    std::unique_ptr<MenuGroupRecord> record(new MenuGroupRecord);
    record->name = name;
    record->options = options;
    record->nearGroup = header->group->name;
    record->header = header;
    *group = __groups.add(std::move(record));
    return kNoErr;
}

void Menus::removeItem(MenuItemRecord* item)
{
    for (MenuGroupRecord* group : __groups.snapshot())
        if (group->header == item)
            group->header = nullptr;
    __items.remove(item);
}

void Menus::removeItemsOf(SPPluginRef plugin)
{
    for (MenuItemRecord* item : __items.snapshot())
        if (item->plugin == plugin)
            removeItem(item);
}

} // namespace host
} // namespace orv
