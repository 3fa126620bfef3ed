/*
 * Adds items to the host's menus and hands them out through counted handles. __add places the item
 * under a group's host name, clones the caller's callback into the shared record, and enters the
 * record in menuItemRegistry and the item with its holding group in addedMenuItems. That holding
 * group is how MenuGroup::destroy finds the items to remove. Wrapping a bare handle or copying
 * joins the registered record, and the last release erases it. destroy() removes the item from the
 * host and empties every sharing handle.
 */
#include "core/dispatch/MenuItem.h"

#include "aip/plugin/Suites.h"
#include "core/plugin/Callback.h"
#include "core/Core.h"
#include "core/plugin/Globals.h"
#include "core/dispatch/HostMenuItem.h"
#include "core/dispatch/MenuGroup.h"

namespace orv
{
namespace core
{

namespace
{
// Options values passed to addHostMenuItem; isDivider() tests the kDividerOptions bit of the
// host's options.
const int32_t kItemOptions = 1;
const int32_t kDividerOptions = 4;
} // namespace

__IntMenuItemData::__IntMenuItemData(AIMenuItemHandle handle_, Callback* callback_)
    : handle(handle_), callback(callback_)
{
}

__IntMenuItemData::~__IntMenuItemData()
{
    // The record owns its callback, so the clone made in __add or setCallback is freed with it.
    delete callback;
}

__IntMenuItemContainer::__IntMenuItemContainer() : refCount(1), handle(nullptr), data(nullptr) {}

__IntMenuItemContainer::~__IntMenuItemContainer()
{
    delete data;
}

MenuItem::MenuItem() : __container(new __IntMenuItemContainer()) {}

MenuItem::MenuItem(BuiltinMenuGroup group, const std::string& text, const Callback& callback)
    : __container(new __IntMenuItemContainer())
{
    acquireHostMenuSuites();
    // A null group: items in the host's built-in groups never show up in a removeContents walk of
    // a plug-in group.
    __add(__pubMenuGroupToIntMenuGroup(group), nullptr, text, callback);
}

MenuItem::MenuItem(const MenuGroup& group, const std::string& text, const Callback& callback)
    : __container(new __IntMenuItemContainer())
{
    acquireHostMenuSuites();
    // The group must be non-empty and have a host name, which becomes the key name prefix for the
    // item.
    if (group.isEmpty() || __orvplugin_sAIMenu == nullptr)
        return;
    std::string name;
    if (!hostMenuGroupName(group.aiMenuGroup(), name))
        return;
    __add(name, group.aiMenuGroup(), text, callback);
}

void MenuItem::__add(const std::string& groupName, AIMenuGroup group, const std::string& text,
                     const Callback& callback)
{
    Globals* globals = orv::core::globals();
    if (globals == nullptr || __orvplugin_sAIMenu == nullptr || groupName.empty())
        return;
    const bool divider = text == orv::aip::menuItemSeparator;
    const int32_t options = divider ? kDividerOptions : kItemOptions;
    // The host key of the item, e.g. group "File" and text "Export" give "File Export"; a
    // divider's key is the group name plus the separator text.
    const std::string keyName = groupName + " " + (divider ? orv::aip::menuItemSeparator : text);
    AIMenuItemHandle handle = addHostMenuItem(groupName, keyName, text, options);
    if (handle == nullptr)
        return;
    // The callback is cloned, so the caller's object can go away after the call; the record owns
    // the clone.
    __container->data = new __IntMenuItemData(handle, callback.clone());
    __container->handle = handle;
    globals->menuItemRegistry.insert(handle, __container);
    // The holding group recorded here is what removeContents matches, so a plug-in group's
    // destroy() removes this item.
    globals->addedMenuItems.insert(handle, group);
}

MenuItem::MenuItem(AIMenuItemHandle handle) : __container(new __IntMenuItemContainer())
{
    Globals* globals = orv::core::globals();
    if (globals == nullptr || handle == nullptr)
        return;
    __IntMenuItemContainer* registered = nullptr;
    // A registered record is shared in place of the fresh one; otherwise a new record without a
    // callback is registered.
    if (globals->menuItemRegistry.find(handle, registered) && registered != nullptr)
    {
        delete __container;
        __container = registered;
        ++__container->refCount;
        return;
    }
    __container->handle = handle;
    __container->data = new __IntMenuItemData(handle, nullptr);
    globals->menuItemRegistry.insert(handle, __container);
}

MenuItem::MenuItem(const MenuItem& other) : __container(other.__container)
{
    // The copy shares the record and raises its count; a source with no record leaves this one
    // without one too.
    if (__container != nullptr)
        ++__container->refCount;
}

MenuItem::~MenuItem()
{
    // Without the globals record only a record that never entered the registry (made without
    // the plug-in) can be freed safely; one left from a shut-down plug-in stays.
    if (orv::core::globals() != nullptr ||
        (__container != nullptr && __container->handle == nullptr))
        __release();
    __container = nullptr;
}

void MenuItem::__release()
{
    if (__container == nullptr)
        return;
    // A post-decrement: a count of 1 before the drop means the last handle, so the record leaves
    // the registry and is deleted, callback included.
    if (__container->refCount-- <= 1)
    {
        if (__container->handle != nullptr)
            orv::core::globals()->menuItemRegistry.erase(__container->handle);
        delete __container;
    }
    __container = nullptr;
}

MenuItem MenuItem::Divider(BuiltinMenuGroup group)
{
    // The separator text is what makes __add choose kDividerOptions; the callback only fills the
    // required slot.
    return MenuItem(group, orv::aip::menuItemSeparator,
                    __Callback<__Dummy>(nullptr, &__Dummy::nothing));
}

MenuItem MenuItem::Divider(const MenuGroup& group)
{
    return MenuItem(group, orv::aip::menuItemSeparator,
                    __Callback<__Dummy>(nullptr, &__Dummy::nothing));
}

void MenuItem::destroy()
{
    Globals* globals = orv::core::globals();
    if (globals == nullptr || __container == nullptr || __container->handle == nullptr)
        return;
    // The item leaves the host and both registries, and both handle copies are cleared, so every
    // sharing handle reads as empty. The record and its callback stay until the last release.
    if (__orvplugin_sAIMenu != nullptr)
        __orvplugin_sAIMenu->RemoveMenuItem(__container->handle);
    globals->menuItemRegistry.erase(__container->handle);
    globals->addedMenuItems.erase(__container->handle);
    __container->handle = nullptr;
    if (__container->data != nullptr)
        __container->data->handle = nullptr;
}

MenuItem& MenuItem::operator=(const MenuItem& other)
{
    if (this == &other || orv::core::globals() == nullptr || __container == nullptr ||
        other.__container == nullptr)
        return *this;
    __IntMenuItemContainer* container = other.__container;
    // The source count is raised before the old record is released, so two handles already sharing
    // a record never see it freed in between.
    ++container->refCount;
    __release();
    __container = container;
    return *this;
}

bool MenuItem::operator==(const MenuItem& other) const
{
    if (__container == nullptr || other.__container == nullptr)
        return __container == nullptr && other.__container == nullptr;
    const __IntMenuItemData* a = __container->data;
    const __IntMenuItemData* b = other.__container->data;
    if (a == nullptr || b == nullptr)
        return a == nullptr && b == nullptr;
    if (a->handle == nullptr || b->handle == nullptr)
        return a->handle == nullptr && b->handle == nullptr;
    // Live items compare by host handle; items emptied by destroy() compare equal to each other.
    return __container->handle == other.__container->handle;
}

bool MenuItem::operator!=(const MenuItem& other) const
{
    return !(*this == other);
}

AIMenuItemHandle MenuItem::aiMenuItemHandle() const
{
    if (__container == nullptr || __container->data == nullptr)
        return nullptr;
    return __container->data->handle;
}

bool MenuItem::isEmpty() const
{
    return __container == nullptr || __container->data == nullptr || __container->handle == nullptr;
}

bool MenuItem::isDivider() const
{
    AIMenuItemHandle handle = aiMenuItemHandle();
    int32_t options = 0;
    if (handle == nullptr || __orvplugin_sAIMenu == nullptr ||
        __orvplugin_sAIMenu->GetMenuItemOptions(handle, &options) != kNoErr)
        return false;
    return (options & kDividerOptions) != 0;
}

std::unique_ptr<MenuGroup> MenuItem::parent() const
{
    AIMenuGroup group = hostMenuItemGroup(aiMenuItemHandle());
    if (group == nullptr)
        return nullptr;
    return std::unique_ptr<MenuGroup>(new MenuGroup(group, nullptr));
}

bool MenuItem::enabled() const
{
    return hostMenuItemEnabled(aiMenuItemHandle());
}

void MenuItem::setEnabled(bool enabled)
{
    setHostMenuItemEnabled(aiMenuItemHandle(), enabled);
}

bool MenuItem::checked() const
{
    AIMenuItemHandle handle = aiMenuItemHandle();
    AIBoolean checked = false;
    if (handle == nullptr || __orvplugin_sAIMenu == nullptr ||
        __orvplugin_sAIMenu->IsItemChecked(handle, &checked) != kNoErr)
        return false;
    return checked != 0;
}

void MenuItem::setChecked(bool checked)
{
    AIMenuItemHandle handle = aiMenuItemHandle();
    if (handle != nullptr && __orvplugin_sAIMenu != nullptr)
        __orvplugin_sAIMenu->CheckItem(handle, checked);
}

std::string MenuItem::text() const
{
    return hostMenuItemText(aiMenuItemHandle());
}

void MenuItem::setText(const std::string& text)
{
    setHostMenuItemText(aiMenuItemHandle(), text);
}

Callback* MenuItem::callback() const
{
    if (aiMenuItemHandle() == nullptr)
        return nullptr;
    // The pointer belongs to the record: it stays valid until setCallback replaces it or the last
    // handle releases the record.
    return __container->data->callback;
}

void MenuItem::setCallback(const Callback& callback)
{
    if (aiMenuItemHandle() == nullptr)
        return;
    // Cloning before the delete keeps passing the item's own callback back in from freeing it
    // before the copy exists.
    Callback* clone = callback.clone();
    delete __container->data->callback;
    __container->data->callback = clone;
}

} // namespace core
} // namespace orv
