// The public handle of one item in the host's menus, added to a built-in menu group or to a
// menu group of the plug-in, with a callback that runs when the user chooses the item. All
// handles on one host item share one counted record, found again through the menu-item
// registry of the globals record. Releasing the last handle leaves the item in the menus;
// destroy() removes it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/dispatch/BuiltinMenuGroup.h"
#include "platform/sdk/AITypes.h"

namespace orv
{
namespace core
{

class Callback;
class MenuGroup;

class __IntMenuItemData
{
public:
    __IntMenuItemData(AIMenuItemHandle handle, Callback* callback);
    virtual ~__IntMenuItemData();

    AIMenuItemHandle handle;
    // Null for an item wrapped from a bare host handle.
    Callback* callback;
};

class __IntMenuItemContainer
{
public:
    __IntMenuItemContainer();
    virtual ~__IntMenuItemContainer();

    int32_t refCount;
    AIMenuItemHandle handle;
    __IntMenuItemData* data;
};

class MenuItem
{
public:
    MenuItem();
    MenuItem(BuiltinMenuGroup group, const std::string& text, const Callback& callback);
    MenuItem(const MenuGroup& group, const std::string& text, const Callback& callback);
    // Wraps an existing host item; shares the record registered for it, if any.
    explicit MenuItem(AIMenuItemHandle handle);
    MenuItem(const MenuItem& other);
    virtual ~MenuItem();

    // A divider line, with a callback that does nothing.
    static MenuItem Divider(BuiltinMenuGroup group);
    static MenuItem Divider(const MenuGroup& group);

    virtual void destroy();
    virtual MenuItem& operator=(const MenuItem& other);
    virtual bool operator==(const MenuItem& other) const;
    virtual bool operator!=(const MenuItem& other) const;
    virtual AIMenuItemHandle aiMenuItemHandle() const;
    virtual bool isEmpty() const;
    virtual bool isDivider() const;
    virtual std::unique_ptr<MenuGroup> parent() const;
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool checked() const;
    virtual void setChecked(bool checked);
    virtual std::string text() const;
    virtual void setText(const std::string& text);
    virtual Callback* callback() const;
    virtual void setCallback(const Callback& callback);

private:
    // group: the plug-in's group the item goes into; null for one of the host's own.
    void __add(const std::string& groupName, AIMenuGroup group, const std::string& text,
               const Callback& callback);
    void __release();

    __IntMenuItemContainer* __container;
};

} // namespace core
} // namespace orv
