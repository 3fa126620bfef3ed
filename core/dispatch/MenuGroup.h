// The public handle of a host menu group that the plug-in adds under a built-in group or
// under another of its groups, so that its menu items can be collected in a submenu; or of an
// existing host group (as parent() and children() report them). A group comes with its header
// item, the item that shows the submenu in the parent menu (a group whose header item was not
// found is partial). All handles on one host group share one counted record, found again
// through the menu-group registry of the globals record. destroy() removes what the plug-in put
// into the group (its items and submenus) and the header item; the host keeps the group itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/dispatch/BuiltinMenuGroup.h"
#include "platform/sdk/AITypes.h"

namespace orv
{
namespace core
{

class MenuItem;

class __IntMenuGroupData
{
public:
    __IntMenuGroupData(AIMenuGroup group, AIMenuItemHandle headerItem);
    virtual ~__IntMenuGroupData();

    AIMenuGroup group;
    // Null for a partial group.
    AIMenuItemHandle headerItem;
};

class __IntMenuGroupContainer
{
public:
    __IntMenuGroupContainer();
    virtual ~__IntMenuGroupContainer();

    int32_t refCount;
    AIMenuGroup group;
    __IntMenuGroupData* data;
};

// Adds a submenu group merged into the parent group; the header item is the one the host
// made for it, when it can be found.
void __addMenuGroupMerged(__IntMenuGroupContainer* container, const std::string& parentName,
                          const std::string& text, bool thirdFlag, bool fourthFlag, bool sorted);
// Adds a new item to the parent group and a group as its submenu.
void __addMenuGroupBelow(__IntMenuGroupContainer* container, const std::string& parentName,
                         const std::string& text, bool sorted);

class MenuGroup
{
public:
    // One entry of children(): exactly one of the two is set.
    class Child
    {
    public:
        Child();
        Child(const Child& other);
        Child& operator=(const Child& other);
        virtual ~Child();

        MenuGroup* group;
        MenuItem* item;
    };

    MenuGroup();
    MenuGroup(BuiltinMenuGroup parent, const std::string& text, bool sorted, bool merged,
              bool thirdFlag, bool fourthFlag);
    MenuGroup(const MenuGroup& parent, const std::string& text, bool sorted, bool merged,
              bool thirdFlag, bool fourthFlag);
    // Wraps an existing host group; a null header item is looked up by the group's name.
    MenuGroup(AIMenuGroup group, AIMenuItemHandle headerItem);
    MenuGroup(const MenuGroup& other);
    virtual ~MenuGroup();

    virtual void destroy();
    virtual MenuGroup& operator=(const MenuGroup& other);
    virtual bool operator==(const MenuGroup& other) const;
    virtual bool operator!=(const MenuGroup& other) const;
    virtual AIMenuGroup aiMenuGroup() const;
    virtual AIMenuItemHandle aiMenuItemHandle() const;
    virtual bool isEmpty() const;
    virtual bool isPartial() const;
    virtual std::unique_ptr<MenuGroup> parent() const;
    virtual std::vector<std::shared_ptr<Child>> children() const;
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual std::string text() const;
    virtual void setText(const std::string& text);
    virtual bool sorted() const;
    virtual void setSorted(bool sorted);

private:
    // parentGroup: the plug-in's group it goes under; null under one of the host's own.
    void __create(const std::string& parentName, AIMenuGroup parentGroup, const std::string& text,
                  bool sorted, bool merged, bool thirdFlag, bool fourthFlag);
    void __release();

    __IntMenuGroupContainer* __container;
};

} // namespace core
} // namespace orv
