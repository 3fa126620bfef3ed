/*
 * Tests the host's menu suite as a plug-in sees it: the fixed list of application menu groups,
 * items with their text, state and owner, submenu groups with or without a header item, the
 * messages that choosing and updating items send, and finding an item by its path through the menu
 * bar. The fixture adds items under its own plug-in. Several tests also read the host's own menu
 * records through host.menus(), to check what the suite calls alone cannot show.
 */
#include "HostTestSupport.h"

#include "platform/sdk/AIMenu.h"

namespace orv
{
namespace host
{
namespace test
{
namespace
{

// Every item made through addItem belongs to the fixture's plug-in. That is why the choose and
// update tests see their messages arrive in gReceived.
class HostMenusTest : public HostTest
{
protected:
    const AIMenuSuite& menus() { return suite<AIMenuSuite>(kAIMenuSuite, kAIMenuSuiteVersion); }

    // The key name is the group and the text joined by a space: group "Help Menu" and text "-"
    // give "Help Menu -". A refused add is recorded as a test failure, and the caller gets
    // whatever handle the suite left, which starts as nullptr.
    AIMenuItemHandle addItem(const char* group, const char* text, int32_t options = 0)
    {
        AIPlatformAddMenuItemDataUS data = {group,
                                            ai::UnicodeString(text, kAIUTF8CharacterEncoding)};
        AIMenuItemHandle item = nullptr;
        // The same group and text always give the same key. The suite accepts this, as the divider
        // case below shows.
        EXPECT_EQ(menus().AddMenuItem(plugin->ref(), (std::string(group) + " " + text).c_str(),
                                      &data, options, &item),
                  kNoErr);
        return item;
    }

    // The null check returns an empty string. Building a std::string from a null pointer would be
    // undefined when the suite leaves the name unset.
    std::string groupName(AIMenuGroup group)
    {
        const char* name = nullptr;
        EXPECT_EQ(menus().GetMenuGroupName(group, &name), kNoErr);
        return name == nullptr ? std::string() : name;
    }
};

// The host starts with 95 groups, at indices 0 to 94, and the sampled indices pin their order.
// Index 95, one past the end, is refused with kBadParameterErr rather than yielding a group.
TEST_F(HostMenusTest, ApplicationGroupsExistFromTheStartInTheirOrder)
{
    int32_t count = 0;
    ASSERT_EQ(menus().CountMenuGroups(&count), kNoErr);
    EXPECT_EQ(count, 95);
    struct Case
    {
        int32_t index;
        const char* name;
    };
    for (const Case& c : {Case{0, "About"}, Case{26, "Preferences"}, Case{70, "Help Menu"},
                          Case{76, "Window Utilities"}, Case{78, "Tool Palettes"},
                          Case{86, "AIEdit Colors SubMenu Group"},
                          Case{87, "Adobe Color Harmony Editor Menu Group"},
                          Case{94, "WorkspacesPresetsMenuGroup"}})
    {
        AIMenuGroup group = nullptr;
        ASSERT_EQ(menus().GetNthMenuGroup(c.index, &group), kNoErr);
        EXPECT_EQ(groupName(group), c.name) << c.index;
    }
    AIMenuGroup group = nullptr;
    EXPECT_EQ(menus().GetNthMenuGroup(95, &group), kBadParameterErr);
}

// The display text can change, but the key name given at creation stays. A new item starts enabled
// and unchecked, and its group, options and owning plug-in are kept as passed.
TEST_F(HostMenusTest, ItemsKeepTheirGroupTextAndState)
{
    AIMenuItemHandle item =
        addItem("Window Utilities", "Ebenen\xe2\x80\xa6 \xe6\x97\xa5\xe6\x9c\xac",
                kAIMenuItemWantsUpdateOption);
    ASSERT_NE(item, nullptr);

    ai::UnicodeString text;
    ASSERT_EQ(menus().GetItemText(item, text), kNoErr);
    EXPECT_EQ(text.as_UTF8(), "Ebenen\xe2\x80\xa6 \xe6\x97\xa5\xe6\x9c\xac");
    EXPECT_EQ(menus().SetItemText(item, ai::UnicodeString("Layers", kAIUTF8CharacterEncoding)),
              kNoErr);
    const char* key = nullptr;
    EXPECT_EQ(menus().GetMenuItemName(item, &key), kNoErr);
    EXPECT_STREQ(key, "Window Utilities Ebenen\xe2\x80\xa6 \xe6\x97\xa5\xe6\x9c\xac")
        << "the key name stays";

    // The variables are seeded with the opposite of the expected values, so the checks prove that
    // the getters wrote them.
    AIBoolean enabled = 0, checked = 1;
    EXPECT_EQ(menus().IsItemEnabled(item, &enabled), kNoErr);
    EXPECT_EQ(menus().IsItemChecked(item, &checked), kNoErr);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(checked, 0);
    // The return codes are not checked here; the changed state is read back through the getters
    // just below.
    menus().DisableItem(item);
    menus().CheckItem(item, true);
    menus().IsItemEnabled(item, &enabled);
    menus().IsItemChecked(item, &checked);
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(checked, 1);

    AIMenuGroup group = nullptr;
    int32_t options = 0;
    SPPluginRef owner = nullptr;
    EXPECT_EQ(menus().GetItemMenuGroup(item, &group), kNoErr);
    EXPECT_EQ(groupName(group), "Window Utilities");
    EXPECT_EQ(menus().GetMenuItemOptions(item, &options), kNoErr);
    EXPECT_EQ(options, kAIMenuItemWantsUpdateOption);
    EXPECT_EQ(menus().GetMenuItemPlugin(item, &owner), kNoErr);
    EXPECT_EQ(owner, plugin->ref());
}

// Adding to an unknown group fails with kNotFoundErr and leaves the handle null. Two items with
// identical key names are both accepted and get distinct handles.
TEST_F(HostMenusTest, ItemsNeedAnExistingGroupAndMayShareKeyNames)
{
    AIPlatformAddMenuItemDataUS data = {"No Such Group",
                                        ai::UnicodeString("Item", kAIUTF8CharacterEncoding)};
    AIMenuItemHandle item = nullptr;
    EXPECT_EQ(menus().AddMenuItem(plugin->ref(), "No Such Group Item", &data, 0, &item),
              kNotFoundErr);
    EXPECT_EQ(item, nullptr);

    AIMenuItemHandle first = addItem("Help Menu", "-", kAIMenuItemIsDividerOption);
    AIMenuItemHandle second = addItem("Help Menu", "-", kAIMenuItemIsDividerOption);
    EXPECT_NE(first, second);
    int32_t count = 0;
    // The count is two: the refused add above made nothing, and no other item exists in this
    // fixture.
    menus().CountMenuItems(&count);
    EXPECT_EQ(count, 2);
    AIMenuItemHandle nth = nullptr;
    // Index 1 holds the second item added, so items are listed in the order they were added.
    EXPECT_EQ(menus().GetNthMenuItem(1, &nth), kNoErr);
    EXPECT_EQ(nth, second);
}

// A group made with kAIMenuGroupSubmenuOption gets a header item in its parent group. That item
// has the group's key name, belongs to no plug-in, and here reads "Maker" for the key "Preferences
// Maker" under "Preferences".
TEST_F(HostMenusTest, SubmenuGroupGetsAHeaderItemAndIsShared)
{
    const int32_t options = kAIMenuGroupSubmenuOption | kAIMenuGroupSortedOption;
    AIMenuGroup group = nullptr;
    ASSERT_EQ(menus().AddMenuGroup("Preferences Maker", options, "Preferences", &group), kNoErr);
    MenuGroupRecord* record = host.menus().group(group);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->header, nullptr);
    EXPECT_EQ(record->header->group->name, "Preferences");
    EXPECT_EQ(record->header->keyName, "Preferences Maker");
    EXPECT_EQ(record->header->text, "Maker");
    EXPECT_EQ(record->header->plugin, nullptr);

    AIMenuGroup again = nullptr;
    // Adding the same name again with the same options returns the existing group and makes no
    // second header. The same name with options 0 fails with kNameInUseErr.
    EXPECT_EQ(menus().AddMenuGroup("Preferences Maker", options, "Preferences", &again), kNoErr);
    EXPECT_EQ(again, group);
    EXPECT_EQ(host.menus().items().size(), 1u) << "one header item for the shared group";
    int32_t read = 0;
    EXPECT_EQ(menus().GetMenuGroupOptions(group, &read), kNoErr);
    EXPECT_EQ(read, options);

    AIMenuGroup plain = nullptr;
    EXPECT_EQ(menus().AddMenuGroup("Preferences Maker", 0, "Preferences", &plain), kNameInUseErr);
    // A missing parent gives kNotFoundErr. A group without the submenu option gets no header item.
    EXPECT_EQ(menus().AddMenuGroup("Section", 0, "No Such Group", &plain), kNotFoundErr);
    EXPECT_EQ(menus().AddMenuGroup("Section", 0, "Help Menu", &plain), kNoErr);
    EXPECT_EQ(host.menus().group(plain)->header, nullptr);
}

// AddMenuGroupAsSubMenu takes the given item as the header instead of making one, and refuses the
// same name a second time. Removing that item leaves the group in place with no header, and every
// later call with the stale handle is refused.
TEST_F(HostMenusTest, SubmenuBelowAnItemAndRemovalOfItsItem)
{
    AIMenuItemHandle item = addItem("Tool Palettes", "Layer Groups");
    AIMenuGroup group = nullptr;
    ASSERT_EQ(menus().AddMenuGroupAsSubMenu("Tool Palettes Layer Groups", 0, item, &group), kNoErr);
    EXPECT_EQ(host.menus().group(group)->header, host.menus().item(item));
    AIMenuGroup again = nullptr;
    EXPECT_EQ(menus().AddMenuGroupAsSubMenu("Tool Palettes Layer Groups", 0, item, &again),
              kNameInUseErr);

    EXPECT_EQ(menus().RemoveMenuItem(item), kNoErr);
    EXPECT_EQ(host.menus().group(group)->header, nullptr) << "the group stays, without its item";
    ai::UnicodeString text;
    EXPECT_EQ(menus().GetItemText(item, text), kBadParameterErr);
    EXPECT_EQ(menus().RemoveMenuItem(item), kBadParameterErr);
}

// Choosing an item sends "AI Go" to its owner. A disabled item is refused with kBadParameterErr,
// and a header item with no owning plug-in with kNotFoundErr; neither sends anything. updateMenus
// returns 1 here, matching the one item made with kAIMenuItemWantsUpdateOption, which alone is
// sent "AI Update".
TEST_F(HostMenusTest, ChoosingAndUpdatingItems)
{
    AIMenuItemHandle wantsUpdate = addItem("Window Utilities", "One", kAIMenuItemWantsUpdateOption);
    AIMenuItemHandle plain = addItem("Window Utilities", "Two");
    EXPECT_EQ(driver.chooseMenuItem(plain), kSPNoError);
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0].selector, "AI Go");
    EXPECT_EQ(gReceived[0].handle, plain);

    // The log is cleared so the checks below see only what the refused choices send, which must be
    // nothing.
    gReceived.clear();
    menus().DisableItem(plain);
    EXPECT_EQ(driver.chooseMenuItem(plain), kBadParameterErr);
    AIMenuGroup group = nullptr;
    menus().AddMenuGroup("Window Utilities Sub", kAIMenuGroupSubmenuOption, "Window Utilities",
                         &group);
    EXPECT_EQ(driver.chooseMenuItem(host.menus().group(group)->header->handle()), kNotFoundErr)
        << "an item no plug-in owns";
    EXPECT_TRUE(gReceived.empty());

    EXPECT_EQ(driver.updateMenus(), 1);
    ASSERT_EQ(gReceived.size(), 1u);
    EXPECT_EQ(gReceived[0].selector, "AI Update");
    EXPECT_EQ(gReceived[0].handle, wantsUpdate);
}

// Paths are split at ">" and the spaces around each part are dropped. A path ending at a submenu
// resolves to that submenu's namesake item. A bare text resolves only when exactly one plug-in
// item bears it. Each miss writes its cause into reason.
TEST_F(HostMenusTest, ItemsAreFoundByTheirPathThroughTheMenuBar)
{
    // A product's submenu in the Window menu, as Kestrin makes it, and an item in the
    // application's own menu.
    AIMenuGroup submenu = nullptr;
    ASSERT_EQ(menus().AddMenuGroup("Tool Palettes Kestrin", kAIMenuGroupSubmenuOption,
                                   "Tool Palettes", &submenu),
              kNoErr);
    addItem("Tool Palettes Kestrin", "Kestrin");
    addItem("Tool Palettes Kestrin", "-", kAIMenuItemIsDividerOption);
    addItem("Tool Palettes Kestrin", "Online Tutorials...");
    addItem("Preferences", "Kestrin Preferences...");
    addItem("Help Menu", "Kestrin");

    // The submenu's first item is the one a path naming only the submenu must find. It is checked
    // after the loop with a null reason pointer.
    const MenuItemRecord* panelItem = host.menus().itemsOf(host.menus().group(submenu))[0];
    // Items of the Preferences group are both found and printed under this application menu name.
    const std::string app = "Vector Host";
    const struct
    {
        std::string path;
        std::string item; // the found item's path, or empty when none is found
        std::string reason;
    } cases[] = {
        {"Window > Kestrin > Kestrin", "Window > Kestrin > Kestrin", ""},
        // The submenu's namesake item.
        {"Window > Kestrin", "Window > Kestrin > Kestrin", ""},
        {" Window>Kestrin >Online Tutorials... ", "Window > Kestrin > Online Tutorials...", ""},
        {"Vector Host > Kestrin Preferences...", "Vector Host > Kestrin Preferences...", ""},
        {"Kestrin Preferences...", "Vector Host > Kestrin Preferences...", ""},
        {"Help > Kestrin", "Help > Kestrin", ""},
        // A bare text that two items of plug-ins bear.
        {"Kestrin", "", "\"Kestrin\" is more than one item: \"Window > Kestrin > Kestrin\" "
                        "\"Help > Kestrin\""},
        {"Window > Kestrel", "", "\"Kestrel\" is not in \"Window\", which holds \"Kestrin\""},
        {"Window > Kestrin > Help", "",
         "\"Help\" is not in \"Window > Kestrin\", which holds \"Kestrin\", "
         "\"Online Tutorials...\""},
        {"Windows > Kestrin", "", "the menu bar has no menu \"Windows\""},
        {"Help > Kestrin > More", "", "\"Kestrin\" opens no submenu"},
        {"No Such Item", "", "no item of a plug-in reads \"No Such Item\""},
    };
    for (const auto& c : cases)
    {
        std::string reason;
        // Each case starts with a fresh empty reason, so the check below also proves that a
        // successful lookup writes nothing to it.
        const MenuItemRecord* found = host.menus().itemByPath(c.path, app, &reason);
        EXPECT_EQ(found != nullptr ? host.menus().pathOf(found, app) : std::string(), c.item)
            << c.path;
        EXPECT_EQ(reason, c.reason) << c.path;
    }
    // A null reason pointer is accepted, and the lookup still succeeds.
    EXPECT_EQ(host.menus().itemByPath("Window > Kestrin", app, nullptr), panelItem);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
