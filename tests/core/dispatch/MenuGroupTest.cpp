// Menu items and menu groups of a running plug-in, as the host's menus show them.
#include "support/DispatchHarness.h"

#include "core/dispatch/BuiltinMenuGroup.h"
#include "core/dispatch/MenuGroup.h"
#include "core/dispatch/MenuItem.h"
#include "platform/host/Menus.h"

namespace orv
{
namespace core
{
namespace
{

using dispatchtest::DispatchHarness;

// The fixture starts the plug-in with no start-up function; hostGroup looks up the host's record
// for a group.
class MenuGroupTest : public DispatchHarness
{
protected:
    void SetUp() override
    {
        DispatchHarness::SetUp();
        start(nullptr);
    }
    host::MenuGroupRecord* hostGroup(const MenuGroup& group)
    {
        return host.menus().group(group.aiMenuGroup());
    }
};

TEST_F(MenuGroupTest, MergedGroupsAreNamedAfterTheirParentWithTheirOptions)
{
    struct Case
    {
        bool sorted, third, fourth;
        int32_t options;
    };
    // Every case passes true as the fourth constructor argument, and 16 is in every options value.
    // Sorting adds 1, the third flag adds 2 and the fourth adds 4, so 16 + 2 + 4 = 22.
    const Case cases[] = {
        {true, false, false, 17}, {false, false, false, 16}, {false, true, true, 22}};
    int n = 0;
    for (const Case& c : cases)
    {
        const std::string text = "Sub " + std::to_string(n++);
        MenuGroup group(PreferencesMenuGroup, text, c.sorted, true, c.third, c.fourth);
        ASSERT_FALSE(group.isEmpty()) << text;
        host::MenuGroupRecord* record = hostGroup(group);
        ASSERT_NE(record, nullptr);
        // The host name is the parent group's name, a space and the group's text.
        EXPECT_EQ(record->name, "Preferences " + text);
        EXPECT_EQ(record->options, c.options) << text;
        EXPECT_FALSE(group.isPartial()) << "the header the host made is found";
        EXPECT_EQ(group.sorted(), c.sorted);
    }
    // A built-in group without a host name gives nothing.
    EXPECT_TRUE(
        MenuGroup(static_cast<BuiltinMenuGroup>(0), "None", false, true, false, false).isEmpty());
}

TEST_F(MenuGroupTest, GroupBelowANewItemWithChildren)
{
    MenuGroup group(ToolPalettesMenuGroup, "Kit", false, false, false, false);
    ASSERT_FALSE(group.isEmpty());
    EXPECT_FALSE(group.isPartial());
    EXPECT_EQ(group.text(), "Kit");
    group.setSorted(true);
    // Setting the same sorted state twice leaves it set.
    group.setSorted(true);
    EXPECT_TRUE(group.sorted());
    group.setSorted(false);
    EXPECT_FALSE(group.sorted());

    MenuItem plain(group, "Plain", probe("plain"));
    MenuGroup sub(group, "Sub", false, false, false, false);
    // Children come back in creation order, the item first and the subgroup second. Each entry
    // fills only the pointer that matches its kind.
    auto children = group.children();
    ASSERT_EQ(children.size(), 2u);
    ASSERT_NE(children[0]->item, nullptr);
    EXPECT_TRUE(*children[0]->item == plain);
    ASSERT_NE(children[1]->group, nullptr);
    EXPECT_TRUE(*children[1]->group == sub);
    // parent() returns a newly owned handle that compares equal to the group it was made under.
    std::unique_ptr<MenuGroup> parent = sub.parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(*parent == group);

    // Two handles on one host group share it: destroying one empties both.
    MenuGroup wrapped(group.aiMenuGroup(), nullptr);
    EXPECT_TRUE(wrapped == group);
    wrapped.destroy();
    EXPECT_TRUE(group.isEmpty());
    // The item and the subgroup are destroyed one by one, each through its own handle.
    plain.destroy();
    sub.destroy();
}

TEST_F(MenuGroupTest, DividersAndItemTexts)
{
    MenuItem divider = MenuItem::Divider(WindowUtilitiesMenuGroup);
    MenuItem dashed(WindowUtilitiesMenuGroup, "Zoom - In", probe("dashed"));
    ASSERT_NE(host.menus().item(divider.aiMenuItemHandle()), nullptr);
    // The host records options 4 for a divider and 1 for a plain item.
    EXPECT_EQ(host.menus().item(divider.aiMenuItemHandle())->options, 4);
    EXPECT_TRUE(divider.isDivider());
    EXPECT_EQ(host.menus().item(dashed.aiMenuItemHandle())->options, 1);
    EXPECT_FALSE(dashed.isDivider());

    dashed.setText("Zoom Out");
    EXPECT_EQ(dashed.text(), "Zoom Out");
    // setText changes only the shown text. The key name keeps the group name and the text from
    // creation.
    EXPECT_EQ(host.menus().item(dashed.aiMenuItemHandle())->keyName, "Window Utilities Zoom - In");

    // Choosing the divider runs nothing; after destroy every handle is empty.
    EXPECT_EQ(driver.chooseMenuItem(divider.aiMenuItemHandle()), kSPNoError);
    MenuItem copy(dashed);
    dashed.destroy();
    // The copy shares the item, so destroying the original empties it and clears its callback.
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(copy.callback(), nullptr);
    divider.destroy();
    // Nothing was logged, so choosing the divider ran no callback.
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace core
} // namespace orv
