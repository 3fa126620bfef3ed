// "AI Menu Suite": the application's menus, and the record of the messages ("AI Menu",
// "AI Go") (the user chose an item) and ("AI Menu", "AI Update") (the application asks for
// the item's state before it shows a menu).
//
// Menu groups are named sections of the menus; the application's own groups exist from the
// start, plug-ins add more. Items belong to a group; an item's key name identifies it to
// scripts and need not be unique; its text is what the user sees.
#pragma once

#include "platform/sdk/AIUnicodeString.h"
#include "platform/sdk/SPMessageData.h"

constexpr const char* const kAIMenuSuite = "AI Menu Suite";
constexpr int32_t kAIMenuSuiteVersion = 1011;

constexpr const char* const kAIMenuCaller = "AI Menu";
constexpr const char* const kAIMenuGoSelector = "AI Go";
constexpr const char* const kAIMenuUpdateSelector = "AI Update";

// Item options.
enum : int32_t
{
    // The item receives ("AI Menu", "AI Update") before its menu is shown.
    kAIMenuItemWantsUpdateOption = 1,
    // The item is a divider line.
    kAIMenuItemIsDividerOption = 4
};

// Group options. Bits 2 and 4 are kept and reported back without a meaning here.
enum : int32_t
{
    kAIMenuGroupSortedOption = 1,
    // The group is a submenu: the application adds the item that opens it to the group it is
    // placed near (see AddMenuGroup).
    kAIMenuGroupSubmenuOption = 16
};

typedef struct AIMenuMessage
{
    SPMessageData d;
    AIMenuItemHandle menuItem;
} AIMenuMessage;

static_assert(sizeof(AIMenuMessage) == 40 && offsetof(AIMenuMessage, menuItem) == 32,
              "AIMenuMessage: item handle at 32");

typedef struct AIPlatformAddMenuItemDataUS
{
    const char* groupName;
    ai::UnicodeString itemText;
} AIPlatformAddMenuItemDataUS;

typedef struct AIMenuSuite
{
    // 0: kNotFoundErr for a group that does not exist. The host copies every text.
    AIErr (*AddMenuItem)(SPPluginRef self, const char* name,
                         const AIPlatformAddMenuItemDataUS* data, int32_t options,
                         AIMenuItemHandle* item);
    AIErr (*GetMenuItemName)(AIMenuItemHandle item, const char** name);     // 1
    AIErr (*GetMenuItemPlugin)(AIMenuItemHandle item, SPPluginRef* plugin); // 2
    AIErr (*GetMenuItemOptions)(AIMenuItemHandle item, int32_t* options);   // 3
    AIErr (*SetMenuItemOptions)(AIMenuItemHandle item, int32_t options);    // 4
    // 5-6: every item of every group, in the order they were added.
    AIErr (*CountMenuItems)(int32_t* count);
    AIErr (*GetNthMenuItem)(int32_t n, AIMenuItemHandle* item);
    AIReservedProc reserved7_10[4];                                             // 7-10
    AIErr (*EnableItem)(AIMenuItemHandle item);                                 // 11
    AIErr (*DisableItem)(AIMenuItemHandle item);                                // 12
    AIErr (*GetItemText)(AIMenuItemHandle item, ai::UnicodeString& text);       // 13
    AIErr (*SetItemText)(AIMenuItemHandle item, const ai::UnicodeString& text); // 14
    AIReservedProc reserved15;                                                  // 15
    AIErr (*CheckItem)(AIMenuItemHandle item, AIBoolean checked);               // 16
    AIErr (*GetItemMenuGroup)(AIMenuItemHandle item, AIMenuGroup* group);       // 17
    // 18: a group placed after nearGroup. With kAIMenuGroupSubmenuOption it is a submenu of
    // nearGroup instead: the application adds to nearGroup an item owned by no plug-in whose
    // key name is the group's name and whose text is that name without nearGroup's name and
    // one blank at its front. A submenu group of a name that exists as a submenu group
    // already is that group (plug-ins share it); any other name in use: kNameInUseErr.
    AIErr (*AddMenuGroup)(const char* name, int32_t options, const char* nearGroup,
                          AIMenuGroup* group);
    // 19: a group that is the submenu of an existing item; kNameInUseErr for a name in use.
    AIErr (*AddMenuGroupAsSubMenu)(const char* name, int32_t options, AIMenuItemHandle item,
                                   AIMenuGroup* group);
    AIErr (*GetMenuGroupName)(AIMenuGroup group, const char** name);   // 20
    AIErr (*GetMenuGroupOptions)(AIMenuGroup group, int32_t* options); // 21
    AIErr (*SetMenuGroupOptions)(AIMenuGroup group, int32_t options);  // 22
    AIReservedProc reserved23;                                         // 23
    // 24-25: the application's groups first, in their fixed order, then those added.
    AIErr (*CountMenuGroups)(int32_t* count);
    AIErr (*GetNthMenuGroup)(int32_t n, AIMenuGroup* group);
    AIReservedProc reserved26_29[4];                                   // 26-29
    AIErr (*IsItemEnabled)(AIMenuItemHandle item, AIBoolean* enabled); // 30
    AIErr (*IsItemChecked)(AIMenuItemHandle item, AIBoolean* checked); // 31
    // 32: the item leaves the menus; its handle is no longer valid. A submenu group it opened
    // stays, without an item to open it.
    AIErr (*RemoveMenuItem)(AIMenuItemHandle item);
} AIMenuSuite;

static_assert(offsetof(AIMenuSuite, AddMenuItem) == 0 &&
                  offsetof(AIMenuSuite, GetMenuItemOptions) == 3 * sizeof(void*) &&
                  offsetof(AIMenuSuite, EnableItem) == 11 * sizeof(void*) &&
                  offsetof(AIMenuSuite, DisableItem) == 12 * sizeof(void*) &&
                  offsetof(AIMenuSuite, GetItemText) == 13 * sizeof(void*) &&
                  offsetof(AIMenuSuite, SetItemText) == 14 * sizeof(void*) &&
                  offsetof(AIMenuSuite, CheckItem) == 16 * sizeof(void*) &&
                  offsetof(AIMenuSuite, GetItemMenuGroup) == 17 * sizeof(void*) &&
                  offsetof(AIMenuSuite, GetMenuGroupName) == 20 * sizeof(void*) &&
                  offsetof(AIMenuSuite, CountMenuGroups) == 24 * sizeof(void*) &&
                  offsetof(AIMenuSuite, GetNthMenuGroup) == 25 * sizeof(void*) &&
                  offsetof(AIMenuSuite, IsItemEnabled) == 30 * sizeof(void*) &&
                  offsetof(AIMenuSuite, IsItemChecked) == 31 * sizeof(void*) &&
                  offsetof(AIMenuSuite, RemoveMenuItem) == 32 * sizeof(void*),
              "menu suite entries lie at their fixed positions");
