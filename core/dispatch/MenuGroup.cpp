/*
 * Creates host menu groups for the plug-in and hands them out through counted handles. A
 * constructor builds the group, either merged into its parent or as the submenu of a new header
 * item. __create then enters the shared record in menuGroupRegistry, and the group with its parent
 * and header in addedMenuGroups. Every later handle on the same host group, copied or wrapped from
 * a bare AIMenuGroup, finds that record through the registry and raises its count; the last
 * release erases it. destroy() walks addedMenuGroups and addedMenuItems to remove nested submenus
 * and items before the header. parent() and children() pair groups with header items by matching
 * names.
 */
#include "core/dispatch/MenuGroup.h"

#include <map>
#include <set>
#include <utility>

#include "aip/plugin/Suites.h"
#include "core/dispatch/HostMenuItem.h"
#include "core/dispatch/MenuItem.h"
#include "core/plugin/Globals.h"

namespace orv
{
namespace core
{

namespace
{

// How many names a load tries when the host cannot count its groups: far more than one host
// session ever holds of one plug-in's submenus.
const int32_t uncountedGroupTries = 1000;

// The names of the host's groups that begin with the prefix, as far as the host tells them;
// count: how many groups it has (uncountedGroupTries when it cannot say).
std::set<std::string> hostGroupNames(const std::string& prefix, int32_t& count)
{
    std::set<std::string> names;
    // A failed or negative count gives an empty set and sets count to uncountedGroupTries, so the
    // caller's loop is still bounded.
    if (__orvplugin_sAIMenu->CountMenuGroups(&count) != kNoErr || count < 0)
    {
        count = uncountedGroupTries;
        return names;
    }
    for (int32_t i = 0; i < count; ++i)
    {
        AIMenuGroup group = nullptr;
        std::string name;
        // Only the first prefix.size() characters are compared, so with prefix "File Export" both
        // "File Export 2" and "File Exporter" are kept; the caller only uses the set to skip
        // names.
        if (__orvplugin_sAIMenu->GetNthMenuGroup(i, &group) == kNoErr && group != nullptr &&
            hostMenuGroupName(group, name) && name.compare(0, prefix.size(), prefix) == 0)
            names.insert(name);
    }
    return names;
}

// Takes away what the plug-in put into the group: its submenus (each with its own contents
// and header item) and its items, dividers too.
void removeContents(Globals* globals, AIMenuGroup group)
{
    // The entries are copied out before any destroy() runs, because destroy() erases from
    // addedMenuGroups and MenuItem::destroy() erases from addedMenuItems, which would change these
    // maps while they were being iterated.
    std::vector<std::pair<AIMenuGroup, AIMenuItemHandle>> submenus;
    for (const auto& entry : globals->addedMenuGroups)
        if (entry.second.first == group)
            submenus.emplace_back(entry.first, entry.second.second);
    for (const auto& submenu : submenus)
        MenuGroup(submenu.first, submenu.second).destroy();
    std::vector<AIMenuItemHandle> items;
    for (const auto& entry : globals->addedMenuItems)
        if (entry.second == group)
            items.push_back(entry.first);
    for (AIMenuItemHandle item : items)
        MenuItem(item).destroy();
}

} // namespace

__IntMenuGroupData::__IntMenuGroupData(AIMenuGroup group_, AIMenuItemHandle headerItem_)
    : group(group_), headerItem(headerItem_)
{
}

__IntMenuGroupData::~__IntMenuGroupData() {}

// The count starts at 1 for the handle that makes the container; group stays null until the record
// enters the registry, which is what the destructors test.
__IntMenuGroupContainer::__IntMenuGroupContainer() : refCount(1), group(nullptr), data(nullptr) {}

__IntMenuGroupContainer::~__IntMenuGroupContainer()
{
    delete data;
}

void __addMenuGroupMerged(__IntMenuGroupContainer* container, const std::string& parentName,
                          const std::string& text, bool thirdFlag, bool fourthFlag, bool sorted)
{
    if (container == nullptr || __orvplugin_sAIMenu == nullptr)
        return;
    // The host name of the new group, e.g. parent "File" and text "Export" give "File Export"; the
    // header search below looks for an item with this text.
    const std::string name = parentName + " " + text;
    // The flags add to a base of 16, e.g. sorted with fourthFlag gives 16 + 1 + 2 = 19 and all
    // three give 23; sorted() later reads back the 1.
    const int32_t options = 16 + (sorted ? 1 : 0) + (fourthFlag ? 2 : 0) + (thirdFlag ? 4 : 0);
    AIMenuGroup group = nullptr;
    if (__orvplugin_sAIMenu->AddMenuGroup(name.c_str(), options, parentName.c_str(), &group) !=
            kNoErr ||
        group == nullptr)
        return;
    int32_t count = 0;
    if (__orvplugin_sAIMenu->CountMenuItems(&count) != kNoErr)
        return;
    AIMenuItemHandle header = nullptr;
    // The scan runs from the last item down and stops at the first match, so when several items
    // carry the name, the highest-indexed one becomes the header.
    for (int32_t i = count - 1; i >= 0; --i)
    {
        AIMenuItemHandle item = nullptr;
        if (__orvplugin_sAIMenu->GetNthMenuItem(i, &item) != kNoErr || item == nullptr)
            continue;
        std::string itemText;
        if (hostMenuItemName(item, itemText) && itemText == name)
        {
            header = item;
            break;
        }
    }
    // A null header here leaves the group partial: it is registered, but isPartial() is true and
    // the header-based accessors have no item to act on.
    container->data = new __IntMenuGroupData(group, header);
}

void __addMenuGroupBelow(__IntMenuGroupContainer* container, const std::string& parentName,
                         const std::string& text, bool sorted)
{
    if (container == nullptr || __orvplugin_sAIMenu == nullptr)
        return;
    const std::string name = parentName + " " + text;
    // The host keeps a group for its whole session: a plug-in loaded again in one session finds
    // the names of its earlier loads' submenus taken, and takes the first free one of "Name",
    // "Name 2" … The names the host lists are passed over; one it refuses as taken all the same
    // (a name it could not tell) costs a try. With n groups at most n names are taken, so n + 1
    // tries always find a free one, however many loads came before; a host that cannot count its
    // groups is given a bound far above any it holds.
    int32_t groups = 0;
    const std::set<std::string> taken = hostGroupNames(name, groups);
    int32_t tries = 0;
    // n advances on every pass, but tries only on names actually attempted. E.g. with "File
    // Export" and "File Export 2" listed and groups = 5, n = 1 and n = 2 are skipped and "File
    // Export 3" is the first try.
    for (int n = 1; tries <= groups; ++n)
    {
        const std::string groupName = n == 1 ? name : name + " " + std::to_string(n);
        if (taken.count(groupName) != 0)
            continue;
        ++tries;
        // The header item carries the group's name, by which children() and parent() pair them.
        AIMenuItemHandle item = addHostMenuItem(parentName, groupName, text, 1);
        // If the host gives no item, no further names are tried and container->data stays null, so
        // __create registers nothing.
        if (item == nullptr)
            return;
        AIMenuGroup group = nullptr;
        const AIErr error = __orvplugin_sAIMenu->AddMenuGroupAsSubMenu(
            groupName.c_str(), sorted ? 1 : 0, item, &group);
        if (error == kNoErr && group != nullptr)
        {
            container->data = new __IntMenuGroupData(group, item);
            return;
        }
        // No submenu: the item that was to open it goes again.
        __orvplugin_sAIMenu->RemoveMenuItem(item);
        // Only a name clash moves on to the next candidate; any other error ends the attempt with
        // no group made.
        if (error != kNameInUseErr)
            return;
    }
}

MenuGroup::Child::Child() : group(nullptr), item(nullptr) {}

// Each copy owns new handles of its own, which share the underlying records through the MenuGroup
// and MenuItem copy constructors.
MenuGroup::Child::Child(const Child& other)
    : group(other.group != nullptr ? new MenuGroup(*other.group) : nullptr),
      item(other.item != nullptr ? new MenuItem(*other.item) : nullptr)
{
}

MenuGroup::Child& MenuGroup::Child::operator=(const Child& other)
{
    if (this == &other)
        return *this;
    // Both copies are made before the old handles are deleted, so a throwing allocation leaves
    // this Child as it was.
    MenuGroup* newGroup = other.group != nullptr ? new MenuGroup(*other.group) : nullptr;
    MenuItem* newItem = other.item != nullptr ? new MenuItem(*other.item) : nullptr;
    delete group;
    delete item;
    group = newGroup;
    item = newItem;
    return *this;
}

MenuGroup::Child::~Child()
{
    delete group;
    delete item;
}

// A handle with a container but no data: isEmpty() and isPartial() are both true, and every
// accessor returns null or does nothing.
MenuGroup::MenuGroup() : __container(new __IntMenuGroupContainer()) {}

MenuGroup::MenuGroup(BuiltinMenuGroup parent, const std::string& text, bool sorted, bool merged,
                     bool thirdFlag, bool fourthFlag)
    : __container(new __IntMenuGroupContainer())
{
    if (orv::core::globals() == nullptr)
        return;
    acquireHostMenuSuites();
    // A built-in group that has no host name leaves the handle empty.
    const std::string parentName = __pubMenuGroupToIntMenuGroup(parent);
    if (parentName.empty())
        return;
    // The parent group is null here: a built-in group is not one of the plug-in's, so no
    // removeContents walk will reach this submenu through it.
    __create(parentName, nullptr, text, sorted, merged, thirdFlag, fourthFlag);
}

MenuGroup::MenuGroup(const MenuGroup& parent, const std::string& text, bool sorted, bool merged,
                     bool thirdFlag, bool fourthFlag)
    : __container(new __IntMenuGroupContainer())
{
    if (orv::core::globals() == nullptr)
        return;
    acquireHostMenuSuites();
    std::string parentName;
    // The parent's host name is the key that AddMenuGroup and addHostMenuItem use to place the new
    // group.
    if (parent.isEmpty() || !hostMenuGroupName(parent.aiMenuGroup(), parentName) ||
        parentName.empty())
        return;
    __create(parentName, parent.aiMenuGroup(), text, sorted, merged, thirdFlag, fourthFlag);
}

void MenuGroup::__create(const std::string& parentName, AIMenuGroup parentGroup,
                         const std::string& text, bool sorted, bool merged, bool thirdFlag,
                         bool fourthFlag)
{
    if (merged)
        __addMenuGroupMerged(__container, parentName, text, thirdFlag, fourthFlag, sorted);
    else
        __addMenuGroupBelow(__container, parentName, text, sorted);
    // Only a successful add enters the registries; on failure the handle stays empty with its own
    // unregistered container.
    if (__container->data != nullptr)
    {
        __container->group = __container->data->group;
        // Later wrappers of the same AIMenuGroup, such as those made by children(), parent() or
        // removeContents, find and share this record.
        orv::core::globals()->menuGroupRegistry.insert(__container->group, __container);
        // The group is stored with its parent group and header, so destroying the parent finds
        // this submenu, and destroy() can erase its own entry.
        orv::core::globals()->addedMenuGroups.insert(
            __container->group, std::make_pair(parentGroup, __container->data->headerItem));
    }
}

MenuGroup::MenuGroup(AIMenuGroup group, AIMenuItemHandle headerItem)
    : __container(new __IntMenuGroupContainer())
{
    Globals* globals = orv::core::globals();
    if (globals == nullptr)
        return;
    acquireHostMenuSuites();
    if (group == nullptr)
        return;
    __IntMenuGroupContainer* registered = nullptr;
    // A registered record wins: the fresh container is dropped and this handle joins the shared
    // one, so the headerItem argument is ignored in that case.
    if (globals->menuGroupRegistry.find(group, registered) && registered != nullptr)
    {
        delete __container;
        __container = registered;
        ++__container->refCount;
        return;
    }
    // Otherwise a new record is registered, so later wrappers of the same group share it.
    __container->group = group;
    __container->data = new __IntMenuGroupData(group, nullptr);
    globals->menuGroupRegistry.insert(group, __container);
    // A given header is taken as is; children() passes the item it already matched by name.
    if (headerItem != nullptr)
    {
        __container->data->headerItem = headerItem;
        return;
    }
    // Without one, the header is the first item whose name equals the group's name, the same
    // pairing __addMenuGroupBelow sets up. If no item matches, the group stays partial.
    std::string name;
    int32_t count = 0;
    if (__orvplugin_sAIMenu == nullptr || !hostMenuGroupName(group, name) ||
        __orvplugin_sAIMenu->CountMenuItems(&count) != kNoErr)
        return;
    for (int32_t i = 0; i < count; ++i)
    {
        AIMenuItemHandle item = nullptr;
        if (__orvplugin_sAIMenu->GetNthMenuItem(i, &item) != kNoErr || item == nullptr)
            continue;
        std::string text;
        if (hostMenuItemName(item, text) && text == name)
        {
            __container->data->headerItem = item;
            return;
        }
    }
}

// Copying shares the record and raises its count; a source with no container gets a fresh empty
// one instead.
MenuGroup::MenuGroup(const MenuGroup& other) : __container(other.__container)
{
    if (__container != nullptr)
        ++__container->refCount;
    else
        __container = new __IntMenuGroupContainer();
}

MenuGroup::~MenuGroup()
{
    // Without the globals record only a record that never entered the registry (made without
    // the plug-in) can be freed safely; one left from a shut-down plug-in stays.
    if (orv::core::globals() != nullptr ||
        (__container != nullptr && __container->group == nullptr))
        __release();
    __container = nullptr;
}

void MenuGroup::__release()
{
    if (__container == nullptr)
        return;
    // A post-decrement, so the test sees the count before it drops. E.g. 2 becomes 1 and the
    // record is kept; 1 means this was the last handle, so the record is unregistered and deleted.
    if (__container->refCount-- <= 1)
    {
        // The registry entry is erased before the delete, so no later wrapper can find a freed
        // record; after destroy() group is null and there is nothing to erase.
        if (__container->group != nullptr)
            orv::core::globals()->menuGroupRegistry.erase(__container->group);
        delete __container;
    }
    __container = nullptr;
}

void MenuGroup::destroy()
{
    Globals* globals = orv::core::globals();
    // The data is shared, so destroying through one handle empties every handle on the record; the
    // container itself lives until the last release.
    if (globals == nullptr || __container == nullptr || __container->data == nullptr)
        return;
    __IntMenuGroupData* data = __container->data;
    // What the plug-in put into the group goes with it, reachable or not once the header is
    // gone: the host keeps the group itself for its session.
    if (data->group != nullptr)
    {
        // Nested submenus and items go first, while data->group still names this group, because
        // removeContents selects entries by their holder.
        removeContents(globals, data->group);
        globals->addedMenuGroups.erase(data->group);
    }
    if (data->headerItem != nullptr && __orvplugin_sAIMenu != nullptr)
        __orvplugin_sAIMenu->RemoveMenuItem(data->headerItem);
    if (__container->group != nullptr)
        globals->menuGroupRegistry.erase(__container->group);
    // Clearing both handles makes isEmpty() true for all sharers and turns a second destroy() into
    // a no-op, since removeContents and RemoveMenuItem are both skipped.
    data->group = nullptr;
    data->headerItem = nullptr;
    __container->group = nullptr;
}

MenuGroup& MenuGroup::operator=(const MenuGroup& other)
{
    // Without the globals record, or with no container on either side, the assignment leaves this
    // handle unchanged.
    if (this == &other || orv::core::globals() == nullptr || __container == nullptr ||
        other.__container == nullptr)
        return *this;
    __IntMenuGroupContainer* container = other.__container;
    // The source count is raised before the old record is released. E.g. a and b share a record at
    // 2: a = b raises it to 3, and the release brings it back to 2, so the shared record is never
    // freed in between.
    ++container->refCount;
    __release();
    __container = container;
    return *this;
}

bool MenuGroup::operator==(const MenuGroup& other) const
{
    const __IntMenuGroupData* a = __container != nullptr ? __container->data : nullptr;
    const __IntMenuGroupData* b = other.__container != nullptr ? other.__container->data : nullptr;
    // Handles without data are equal only to each other; so are handles whose group was cleared by
    // destroy().
    if (a == nullptr || b == nullptr)
        return a == nullptr && b == nullptr;
    if (a->group == nullptr || b->group == nullptr)
        return a->group == nullptr && b->group == nullptr;
    // Live groups compare by header item, not by AIMenuGroup.
    return a->headerItem == b->headerItem;
}

bool MenuGroup::operator!=(const MenuGroup& other) const
{
    return !(*this == other);
}

AIMenuGroup MenuGroup::aiMenuGroup() const
{
    if (__container == nullptr || __container->data == nullptr)
        return nullptr;
    return __container->data->group;
}

AIMenuItemHandle MenuGroup::aiMenuItemHandle() const
{
    if (__container == nullptr || __container->data == nullptr)
        return nullptr;
    return __container->data->headerItem;
}

bool MenuGroup::isEmpty() const
{
    if (__container == nullptr || __container->data == nullptr)
        return true;
    // Empty only when both handles are null, as destroy() leaves them; a partial group, with a
    // group but no header, is not empty.
    return __container->data->group == nullptr && __container->data->headerItem == nullptr;
}

bool MenuGroup::isPartial() const
{
    // True for an empty handle too, since it has no header item.
    return aiMenuItemHandle() == nullptr;
}

std::unique_ptr<MenuGroup> MenuGroup::parent() const
{
    // The parent is the group that holds the header item; the wrapper gets a null header, so its
    // constructor looks one up by name.
    AIMenuGroup group = hostMenuItemGroup(aiMenuItemHandle());
    if (group == nullptr)
        return nullptr;
    return std::unique_ptr<MenuGroup>(new MenuGroup(group, nullptr));
}

std::vector<std::shared_ptr<MenuGroup::Child>> MenuGroup::children() const
{
    std::vector<std::shared_ptr<Child>> result;
    AIMenuGroup self = aiMenuGroup();
    int32_t groupCount = 0;
    if (self == nullptr || __orvplugin_sAIMenu == nullptr ||
        __orvplugin_sAIMenu->CountMenuGroups(&groupCount) != kNoErr)
        return result;
    // A first pass maps host group names to groups; map insert keeps the first group listed when
    // two share a name.
    std::map<std::string, AIMenuGroup> groupsByName;
    for (int32_t i = 0; i < groupCount; ++i)
    {
        AIMenuGroup group = nullptr;
        std::string name;
        if (__orvplugin_sAIMenu->GetNthMenuGroup(i, &group) != kNoErr || group == nullptr ||
            !hostMenuGroupName(group, name))
            continue;
        groupsByName.insert(std::make_pair(name, group));
    }
    int32_t itemCount = 0;
    if (__orvplugin_sAIMenu->CountMenuItems(&itemCount) != kNoErr)
        return result;
    // A second pass takes each item held directly by this group. An item whose name matches a
    // group name is that group's header and yields a group child; any other item yields an item
    // child.
    for (int32_t i = 0; i < itemCount; ++i)
    {
        AIMenuItemHandle item = nullptr;
        AIMenuGroup holder = nullptr;
        std::string name;
        if (__orvplugin_sAIMenu->GetNthMenuItem(i, &item) != kNoErr || item == nullptr ||
            __orvplugin_sAIMenu->GetItemMenuGroup(item, &holder) != kNoErr || holder != self ||
            !hostMenuItemName(item, name))
            continue;
        auto found = groupsByName.find(name);
        std::shared_ptr<Child> child(new Child());
        if (found == groupsByName.end())
            child->item = new MenuItem(item);
        else if (found->second == self)
            continue;
        else
            child->group = new MenuGroup(found->second, item);
        result.push_back(child);
    }
    return result;
}

bool MenuGroup::enabled() const
{
    // Enabled state, text and their setters all act on the header item, the entry the parent menu
    // shows for the submenu.
    return hostMenuItemEnabled(aiMenuItemHandle());
}

void MenuGroup::setEnabled(bool enabled)
{
    setHostMenuItemEnabled(aiMenuItemHandle(), enabled);
}

std::string MenuGroup::text() const
{
    return hostMenuItemText(aiMenuItemHandle());
}

void MenuGroup::setText(const std::string& text)
{
    setHostMenuItemText(aiMenuItemHandle(), text);
}

bool MenuGroup::sorted() const
{
    AIMenuGroup group = aiMenuGroup();
    int32_t options = 0;
    if (group == nullptr || __orvplugin_sAIMenu == nullptr ||
        __orvplugin_sAIMenu->GetMenuGroupOptions(group, &options) != kNoErr)
        return false;
    // Only bit 1 of the host options is read, the bit that the sorted argument sets at creation.
    return (options & 1) != 0;
}

void MenuGroup::setSorted(bool sorted)
{
    AIMenuGroup group = aiMenuGroup();
    int32_t options = 0;
    if (group == nullptr || __orvplugin_sAIMenu == nullptr ||
        __orvplugin_sAIMenu->GetMenuGroupOptions(group, &options) != kNoErr)
        return;
    // Only bit 1 changes and the rest are kept, e.g. options 19 with sorted false become 18.
    options = sorted ? (options | 1) : (options & ~1);
    __orvplugin_sAIMenu->SetMenuGroupOptions(group, options);
}

} // namespace core
} // namespace orv
