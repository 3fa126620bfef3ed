// The application's menus ("AI Menu Suite"): groups and items.
//
// The application's own groups exist from the start, in a fixed order; groups plug-ins add
// follow them. Every item belongs to a group; items are listed in the order they were added,
// whatever group they went to. A submenu group has a header item, the item that opens it.
#pragma once

#include "platform/host/HandleRegistry.h"
#include "platform/sdk/AITypes.h"

#include <string>
#include <vector>

namespace orv
{
namespace host
{

struct MenuItemRecord;

struct MenuGroupRecord
{
    std::string name;
    int32_t options = 0;
    std::string nearGroup;            // the group it was placed near or in
    bool builtin = false;             // one of the application's own groups
    // The plug-in whose message the application was delivering when the group was added (the
    // first to ask, for a submenu plug-ins share); null for the application's own groups.
    SPPluginRef madeBy = nullptr;
    MenuItemRecord* header = nullptr; // the item that opens it, if it is a submenu
    AIMenuGroup handle() const
    {
        return reinterpret_cast<AIMenuGroup>(const_cast<MenuGroupRecord*>(this));
    }
};

struct MenuItemRecord
{
    SPPluginRef plugin; // null for items the application made
    std::string keyName;
    MenuGroupRecord* group;
    std::string text; // UTF-8
    int32_t options = 0;
    bool enabled = true;
    bool checked = false;
    AIMenuItemHandle handle() const
    {
        return reinterpret_cast<AIMenuItemHandle>(const_cast<MenuItemRecord*>(this));
    }
};

class Menus
{
public:
    Menus();

    // The application's own group names, in their order.
    static const std::vector<std::string>& builtinGroupNames();

    HandleRegistry<MenuGroupRecord>& groups() { return __groups; }
    HandleRegistry<MenuItemRecord>& items() { return __items; }
    MenuGroupRecord* group(const void* handle) const { return __groups.find(handle); }
    MenuGroupRecord* groupByName(const std::string& name) const;
    MenuItemRecord* item(const void* handle) const { return __items.find(handle); }
    // The first item with this text, or null.
    MenuItemRecord* itemByText(const std::string& text) const;
    std::vector<MenuItemRecord*> itemsOf(const MenuGroupRecord* group) const;

    // The menu of the menu bar a group shows in ("File", "Edit", "Object", "Type", "Select",
    // "Effect", "View", "Window", "Help", or the application's own menu, named by
    // `applicationMenu`); empty for the application's hidden groups. A plug-in's group shows
    // where the group it was placed near or in shows.
    std::string menuBarMenuOf(const MenuGroupRecord* group,
                              const std::string& applicationMenu) const;
    // The submenu an item opens, or null.
    MenuGroupRecord* submenuOf(const MenuItemRecord* item) const;
    // The item's place as a person reads it: "Window > Kestrin > Kestrin".
    std::string pathOf(const MenuItemRecord* item, const std::string& applicationMenu) const;
    // The item a person reaches by the path: the menu bar's menu, then the item's text at each
    // level, " > " between them ("Window > Kestrin"). A path that ends at a submenu reaches the
    // submenu's item of the same text when it has exactly one (a product's submenu in the
    // Window menu opens its panel with it); a text without " > " names the one item a
    // plug-in added with that text. Null, with the reason in `error`, when no item or more
    // than one fits.
    MenuItemRecord* itemByPath(const std::string& path, const std::string& applicationMenu,
                               std::string* error) const;

    // See AIMenuSuite for the rules these follow.
    AIErr addItem(SPPluginRef plugin, const std::string& keyName, const std::string& groupName,
                  const std::string& text, int32_t options, MenuItemRecord** item);
    AIErr addGroup(const std::string& name, int32_t options, const std::string& nearGroup,
                   MenuGroupRecord** group, SPPluginRef madeBy = nullptr);
    AIErr addSubmenuGroup(const std::string& name, int32_t options, MenuItemRecord* header,
                          MenuGroupRecord** group, SPPluginRef madeBy = nullptr);
    // The groups the plug-in made, in the order they were added.
    std::vector<MenuGroupRecord*> groupsMadeBy(SPPluginRef plugin) const;
    void removeItem(MenuItemRecord* item);
    // Removes the items a plug-in added (when it is unloaded).
    void removeItemsOf(SPPluginRef plugin);

private:
    HandleRegistry<MenuGroupRecord> __groups;
    HandleRegistry<MenuItemRecord> __items;
};

} // namespace host
} // namespace orv
