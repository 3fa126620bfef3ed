/*
 * Keeps the application's menu groups and items in two handle registries and answers questions
 * about where they sit. The application's own groups are created once, at construction, from the
 * fixed name list; plug-ins then add items to a group by its name and add groups placed near an
 * existing group. A submenu group is linked to its header item, so upward walks follow
 * `header->group`, or else `nearGroup` by name, until they reach an application group. That
 * group's row in the menu bar table gives the menu an item shows in, the basis for both building "
 * > " paths and resolving them. Removing an item also unlinks any group it headed.
 */
#include "platform/host/Menus.h"

#include "platform/sdk/AIMenu.h"

#include <map>
#include <memory>

namespace orv
{
namespace host
{

// Built once, on first call, as a function-local static, so the returned reference stays valid for
// the whole run. The constructor seeds the groups in this order, and lookups match these names
// exactly, including case and spacing.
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
    // Application groups get no options, no `nearGroup` and no `madeBy`; `builtin` is what stops
    // the upward walk in `menuBarMenuOf`.
    for (const std::string& name : builtinGroupNames())
    {
        std::unique_ptr<MenuGroupRecord> group(new MenuGroupRecord);
        group->name = name;
        group->builtin = true;
        __groups.add(std::move(group));
    }
}

// Linear scan in registry order that returns the first group with the name. `addGroup` and
// `addSubmenuGroup` refuse a name already in use, so a name matches at most one group they made.
MenuGroupRecord* Menus::groupByName(const std::string& name) const
{
    for (MenuGroupRecord* group : __groups.snapshot())
        if (group->name == name)
            return group;
    return nullptr;
}

// First match in the order items were added. Items may share text, so a later item with the same
// text is never returned here.
MenuItemRecord* Menus::itemByText(const std::string& text) const
{
    for (MenuItemRecord* item : __items.snapshot())
        if (item->text == text)
            return item;
    return nullptr;
}

// Keeps registry order, which is the order of adding, so a group's items come back in the order
// they were added to it.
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
    // The target group must already exist by name; an unknown name adds nothing and leaves `*item`
    // untouched.
    MenuGroupRecord* group = groupByName(groupName);
    if (group == nullptr)
        return kNotFoundErr;
    // Aggregate initialisation fills plugin, keyName, group, text and options in declaration
    // order; `enabled` and `checked` keep their defaults of true and false.
    std::unique_ptr<MenuItemRecord> record(
        new MenuItemRecord{plugin, keyName, group, text, options});
    MenuItemRecord* added = __items.add(std::move(record));
    // The out pointer is optional; null callers get only the error code.
    if (item != nullptr)
        *item = added;
    return kNoErr;
}

AIErr Menus::addGroup(const std::string& name, int32_t options, const std::string& nearGroup,
                      MenuGroupRecord** group, SPPluginRef madeBy)
{
    // A name that already exists is accepted only when both the request and the existing group
    // carry the submenu option. Plug-ins can then share one submenu, and the caller gets the
    // existing group back with no second header. Every other clash is `kNameInUseErr`.
    const bool submenu = (options & kAIMenuGroupSubmenuOption) != 0;
    if (MenuGroupRecord* existing = groupByName(name))
    {
        if (!submenu || (existing->options & kAIMenuGroupSubmenuOption) == 0)
            return kNameInUseErr;
        *group = existing;
        return kNoErr;
    }
    // A new group must be placed near a group that already exists; `nearGroup` is kept as a name
    // and looked up again on each upward walk.
    MenuGroupRecord* near = groupByName(nearGroup);
    if (near == nullptr)
        return kNotFoundErr;
    std::unique_ptr<MenuGroupRecord> record(new MenuGroupRecord);
    record->name = name;
    record->options = options;
    record->nearGroup = nearGroup;
    record->madeBy = madeBy;
    MenuGroupRecord* added = __groups.add(std::move(record));
    // A submenu made this way gets a header item of its own in `nearGroup`. That item has no
    // plug-in, so `removeItemsOf` never removes it and a bare-text `itemByPath` lookup never
    // matches it. Its key name is the group's full name.
    if (submenu)
    {
        std::string text = name;
        // The header's text drops a leading "nearGroup " prefix. For example, name "Window
        // Utilities Kestrin" near "Window Utilities" gives the header text "Kestrin". The `>` test
        // keeps the whole name when it is only the prefix itself.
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
                             MenuGroupRecord** group, SPPluginRef madeBy)
{
    // Unlike `addGroup`, the caller supplies the header item and no item is created. The group's
    // `nearGroup` becomes the name of the header's group, so walks via either link reach the same
    // place.
    if (header == nullptr)
        return kBadParameterErr;
    if (groupByName(name) != nullptr)
        return kNameInUseErr;
    std::unique_ptr<MenuGroupRecord> record(new MenuGroupRecord);
    record->name = name;
    record->options = options;
    record->nearGroup = header->group->name;
    record->header = header;
    record->madeBy = madeBy;
    *group = __groups.add(std::move(record));
    return kNoErr;
}

std::vector<MenuGroupRecord*> Menus::groupsMadeBy(SPPluginRef plugin) const
{
    std::vector<MenuGroupRecord*> out;
    for (MenuGroupRecord* group : __groups.snapshot())
        if (plugin != nullptr && group->madeBy == plugin)
            out.push_back(group);
    return out;
}

namespace
{

// Where the application's own groups show in the menu bar. Groups not named here ("Hidden
// Other …") show nowhere.
const std::map<std::string, std::string>& menuBarMenus()
{
    // Built once from the rows below by an immediately invoked lambda. It inverts "menu → groups"
    // into "group → menu" so each lookup is a single map find.
    static const std::map<std::string, std::string> menus = [] {
        std::map<std::string, std::string> table;
        const struct
        {
            const char* menu;
            std::vector<const char*> groups;
        } rows[] = {
            {"", {"About", "Preferences", "Sync", "Application Utilities", "Services Menu Group",
                  "Quit"}},
            {"File", {"Open Document", "Recent Files", "Close Document", "Device Central",
                      "Save Document", "Save For", "Import", "Place Document", "Export Document",
                      "Document Utilities", "Document Interchange", "Print", "Send Document",
                      "AIPlugin Document Info", "AIPlugin Document Support", "ScriptsMenuGroup"}},
            {"Edit", {"Edit", "Undo", "Paste Utilities", "Edit Utilities", "Edit Text",
                      "Presets Group", "Clipboard", "AIEdit Colors SubMenu Group",
                      "Adobe Color Harmony Editor Menu Group", "Adobe Color Filters Menu Group"}},
            {"Object", {"Repeat", "Arrange Transform", "Arrange Move", "Arrange Group",
                        "Arrange Attributes", "Arrange Multiple Transform", "Object Attributes",
                        "Object Utilities", "Objects", "Objects Paths", "Objects Paths Popup",
                        "More Menus in the Object Path Popout", "Lock", "Hide", "Masks",
                        "Compound Paths", "ArtBoards", "Crop Marks", "Graphs", "Blocks", "Wrap",
                        "AIPlugin Object Raster"}},
            {"Type", {"Text Path Type", "Type Attributes", "Type Palettes", "Type Layout",
                      "Type Utilities", "Type Plugins1", "Type Plugins2", "Type Asian Options",
                      "Type Size Utilities", "Type Size", "Type Leading Utilities",
                      "Type Leading", "Type Alignment"}},
            {"Select", {"Select", "SelectExternal", "Same", "SelectObject"}},
            {"Effect", {"Filter Utilities", "Effects"}},
            {"View", {"View Mode", "View Adornments", "View", "View Utilities", "View Extension",
                      "View Snap", "Guides"}},
            {"Window", {"Window Utilities", "Application Container", "Tool Palettes",
                        "Window Libraries", "Adobe Labs Menu Group", "Adobe Plugin Asset Mgmt",
                        "WorkspacesMenuGroup", "WorkspacesCustomMenuGroup",
                        "WorkspacesPresetsMenuGroup"}},
            {"Help", {"Help Menu"}},
        };
        // An empty menu string marks the application's own menu; `menuBarMenuOf` replaces it with
        // the caller's `applicationMenu`.
        for (const auto& row : rows)
            for (const char* group : row.groups)
                table[group] = row.menu;
        return table;
    }();
    return menus;
}

// Splits on every '>' and trims spaces from each piece. For example, "File > Export" gives
// ["File", "Export"], "a>>b" gives ["a", "", "b"], and a path with no '>' gives one segment, the
// whole trimmed text.
std::vector<std::string> pathSegments(const std::string& path)
{
    std::vector<std::string> segments;
    size_t start = 0;
    while (true)
    {
        const size_t end = path.find('>', start);
        // When no '>' is left, `end` is npos and `substr` takes everything to the end of the
        // string.
        std::string segment = path.substr(start, end == std::string::npos ? end : end - start);
        const size_t first = segment.find_first_not_of(' ');
        const size_t last = segment.find_last_not_of(' ');
        // A segment made only of spaces becomes empty rather than failing; `last - first + 1` is
        // safe because `first` was found.
        segments.push_back(first == std::string::npos ? std::string()
                                                      : segment.substr(first, last - first + 1));
        if (end == std::string::npos)
            return segments;
        start = end + 1;
    }
}

// Builds the list shown in error reasons: each item's text in quotes, separated by commas,
// skipping dividers and "-" items. For example, items "Open", "-" and "Close" give "\"Open\",
// \"Close\"", and no listable item gives "nothing".
std::string listed(const std::vector<MenuItemRecord*>& items)
{
    std::string text;
    for (const MenuItemRecord* item : items)
        if ((item->options & kAIMenuItemIsDividerOption) == 0 && item->text != "-")
            text += (text.empty() ? "\"" : ", \"") + item->text + "\"";
    return text.empty() ? std::string("nothing") : text;
}

} // namespace

std::string Menus::menuBarMenuOf(const MenuGroupRecord* group,
                                 const std::string& applicationMenu) const
{
    // A plug-in's group shows with the group it was placed near or in (a few steps at most).
    for (int depth = 0; group != nullptr && depth < 32; ++depth)
    {
        if (group->builtin)
        {
            const auto found = menuBarMenus().find(group->name);
            // An application group missing from the table, such as the "Hidden Other …" groups,
            // shows in no menu, so the result is empty.
            if (found == menuBarMenus().end())
                return std::string();
            return found->second.empty() ? applicationMenu : found->second;
        }
        // A submenu climbs to the group its header item sits in. Any other plug-in group goes to
        // the group it was placed near, which may itself need more steps; an unknown `nearGroup`
        // name yields null and ends the walk with an empty result.
        group = group->header != nullptr ? group->header->group : groupByName(group->nearGroup);
    }
    return std::string();
}

MenuGroupRecord* Menus::submenuOf(const MenuItemRecord* item) const
{
    if (item == nullptr)
        return nullptr;
    // The link runs from group to header only, so finding the submenu an item opens takes a scan
    // of every group.
    for (MenuGroupRecord* group : __groups.snapshot())
        if (group->header == item)
            return group;
    return nullptr;
}

std::string Menus::pathOf(const MenuItemRecord* item, const std::string& applicationMenu) const
{
    // Builds the path inside out: each header's text goes in front until a group with no header is
    // reached. For example, "Kestrin" in a submenu headed by "Kestrin", which sits in "Window
    // Utilities", becomes "Kestrin > Kestrin" and then "Window > Kestrin > Kestrin".
    std::string path = item->text;
    const MenuGroupRecord* group = item->group;
    for (int depth = 0; group != nullptr && group->header != nullptr && depth < 32; ++depth)
    {
        path = group->header->text + " > " + path;
        group = group->header->group;
    }
    // The menu is worked out from the item's own group; for an item in a hidden group the path
    // starts with " > ".
    return menuBarMenuOf(item->group, applicationMenu) + " > " + path;
}

MenuItemRecord* Menus::itemByPath(const std::string& path, const std::string& applicationMenu,
                                  std::string* error) const
{
    std::string reason;
    MenuItemRecord* found = nullptr;
    const std::vector<std::string> segments = pathSegments(path);
    // One segment means the path had no '>'. The match below compares the untrimmed `path`, and
    // only plug-in items that open no submenu count, so headers and the application's items are
    // never picked by a bare text.
    if (segments.size() == 1)
    {
        // A bare text: the one item of a plug-in with that text.
        std::vector<MenuItemRecord*> matches;
        for (MenuItemRecord* item : __items.snapshot())
            if (item->text == path && item->plugin != nullptr && submenuOf(item) == nullptr)
                matches.push_back(item);
        // Exactly one match wins. When there are several, the reason lists each one's full path so
        // the caller can retry with a longer path.
        if (matches.size() == 1)
            return matches.front();
        if (matches.empty())
            reason = "no item of a plug-in reads \"" + path + "\"";
        else
        {
            reason = "\"" + path + "\" is more than one item:";
            for (const MenuItemRecord* item : matches)
                reason += " \"" + pathOf(item, applicationMenu) + "\"";
        }
    }
    else
    {
        // The items at the current level: first every item that shows in the menu bar's menu,
        // then those of the submenu the last item opened.
        std::vector<MenuItemRecord*> level;
        // The first level is every item in a top-level group (no header) whose group resolves to
        // the named menu bar menu. Items from different groups mix in the order they were added.
        for (MenuItemRecord* item : __items.snapshot())
            if (item->group != nullptr && item->group->header == nullptr &&
                menuBarMenuOf(item->group, applicationMenu) == segments[0])
                level.push_back(item);
        // A menu name is known if it is the application menu or a non-empty menu in the table; an
        // unknown first segment fails before any item is tried.
        bool known = segments[0] == applicationMenu;
        for (const auto& group : menuBarMenus())
            known = known || (!group.second.empty() && group.second == segments[0]);
        if (!known)
            reason = "the menu bar has no menu \"" + segments[0] + "\"";
        for (size_t i = 1; i < segments.size() && reason.empty(); ++i)
        {
            MenuItemRecord* item = nullptr;
            // At each level the first item with the segment's text wins, in the order items were
            // added, so duplicates at one level always resolve to the earliest.
            for (MenuItemRecord* candidate : level)
                if (candidate->text == segments[i])
                {
                    item = candidate;
                    break;
                }
            if (item == nullptr)
            {
                // Rebuilds the part of the path that did resolve, so the reason names the level
                // that lacked the segment and lists what that level holds.
                std::string above = segments[0];
                for (size_t j = 1; j < i; ++j)
                    above += " > " + segments[j];
                reason = "\"" + segments[i] + "\" is not in \"" + above + "\", which holds " +
                         listed(level);
                break;
            }
            found = item;
            // Descending replaces the whole level with the submenu's items. A later segment after
            // an item that opens nothing is an error, not a search elsewhere.
            if (MenuGroupRecord* submenu = submenuOf(item))
                level = itemsOf(submenu);
            else if (i + 1 < segments.size())
                reason = "\"" + segments[i] + "\" opens no submenu";
        }
        // When the last segment opens a submenu, the path resolves to the submenu's one item with
        // the same text, provided that item opens nothing itself. For example, "Window > Kestrin"
        // reaches the "Kestrin" item inside the "Kestrin" submenu. Zero or several namesakes fail
        // and list the submenu's contents.
        if (reason.empty() && found != nullptr)
            if (MenuGroupRecord* submenu = submenuOf(found))
            {
                // A path that ends at a submenu: its namesake item, when there is one.
                MenuItemRecord* namesake = nullptr;
                int count = 0;
                for (MenuItemRecord* item : itemsOf(submenu))
                    if (item->text == found->text)
                    {
                        namesake = item;
                        ++count;
                    }
                if (count == 1 && submenuOf(namesake) == nullptr)
                    return namesake;
                reason = "\"" + path + "\" is a submenu of " + listed(itemsOf(submenu));
            }
        if (reason.empty() && found != nullptr)
            return found;
    }
    // Every failure reaches here with a reason set; `error` is optional and untouched on success.
    if (error != nullptr)
        *error = reason;
    return nullptr;
}

void Menus::removeItem(MenuItemRecord* item)
{
    // Clears the header of any group this item opened before the item goes. The group stays, and
    // its upward walk then falls back to `nearGroup`.
    for (MenuGroupRecord* group : __groups.snapshot())
        if (group->header == item)
            group->header = nullptr;
    __items.remove(item);
}

void Menus::removeItemsOf(SPPluginRef plugin)
{
    // Each removal goes through `removeItem`, so submenu links to the plug-in's items are cleared
    // too; groups the plug-in made are kept.
    for (MenuItemRecord* item : __items.snapshot())
        if (item->plugin == plugin)
            removeItem(item);
}

} // namespace host
} // namespace orv
