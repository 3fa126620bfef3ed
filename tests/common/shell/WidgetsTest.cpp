// The shell's submenus in the host's Preferences and Help menus, and its cell-image sets.
#include "common/shell/Widgets.h"

#include "core/dispatch/MenuGroup.h"
#include "core/dispatch/MenuItem.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/host/Menus.h"
#include "support/DispatchHarness.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace orv
{
namespace common
{
namespace
{

using dispatchtest::DispatchHarness;

// Fixture for the submenu tests; each test reads back what the simulated host recorded instead of
// trusting the MenuGroup and MenuItem objects.
class ShellMenusTest : public DispatchHarness
{
protected:
    void SetUp() override
    {
        DispatchHarness::SetUp();
        // Starting here, after the base SetUp, means every test body begins with the harness
        // already running and the host's menu records empty of the shell's groups.
        start(nullptr);
    }

    // The texts of the group's items in the host's menu, dividers as "-".
    std::vector<std::string> hostItems(const core::MenuGroup& group)
    {
        std::vector<std::string> texts;
        // Walks the host-side records of the group, so the list is what the host would show; an
        // item is taken as a divider when its options have the 4 bit set.
        for (host::MenuItemRecord* item :
             host.menus().itemsOf(host.menus().group(group.aiMenuGroup())))
            texts.push_back((item->options & 4) != 0 ? "-" : item->text);
        return texts;
    }
};

// Each group must leave a host record with a fixed name. The help group is expected with options
// 16, one less than the 17 of the preferences group.
TEST_F(ShellMenusTest, MakersSubmenusSitInPreferencesAndHelp)
{
    core::MenuGroup prefs;
    ASSERT_TRUE(widgets::createPrefsMenuGroup(prefs));
    ASSERT_FALSE(prefs.isEmpty());
    host::MenuGroupRecord* record = host.menus().group(prefs.aiMenuGroup());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->name, "Preferences Orvane");
    // Merged into the built-in group and sorted.
    EXPECT_EQ(record->options, 17);

    core::MenuGroup help;
    ASSERT_TRUE(widgets::createHelpMenuGroup(help));
    record = host.menus().group(help.aiMenuGroup());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->name, "Help Menu Orvane Help");
    EXPECT_EQ(record->options, 16);
}

// After every createPrefsMenuItem call the submenu must hold its items followed by exactly one
// divider, so each new item goes in front of the trailing divider, not after it.
TEST_F(ShellMenusTest, PreferencesSubmenuEndsInExactlyOneDivider)
{
    core::MenuGroup prefs;
    widgets::createPrefsMenuGroup(prefs);
    core::MenuItem first, second;
    ASSERT_TRUE(
        widgets::createPrefsMenuItem(prefs, "Kestrin Preferences...", probe("first"), first));
    EXPECT_EQ(hostItems(prefs), (std::vector<std::string>{"Kestrin Preferences...", "-"}));
    ASSERT_TRUE(
        widgets::createPrefsMenuItem(prefs, "Other Preferences...", probe("second"), second));
    EXPECT_EQ(hostItems(prefs),
              (std::vector<std::string>{"Kestrin Preferences...", "Other Preferences...", "-"}));

    // A divider another caller put in the middle goes with the next item.
    core::MenuItem::Divider(prefs);
    // The expected list below has no divider between the second and third items and still only one
    // at the end, so the stray divider does not survive as a second one.
    core::MenuItem third;
    widgets::createPrefsMenuItem(prefs, "Third Preferences...", probe("third"), third);
    EXPECT_EQ(hostItems(prefs),
              (std::vector<std::string>{"Kestrin Preferences...", "Other Preferences...",
                                        "Third Preferences...", "-"}));

    // The handles run their callbacks.
    EXPECT_EQ(driver.chooseMenuItem(second.aiMenuItemHandle()), kSPNoError);
    // Choosing the second item fires only its own probe; the log would also hold "first" or
    // "third" if the handles were crossed.
    EXPECT_EQ(log, std::vector<std::string>{"second"});
}

// An empty MenuGroup has no host group, so both creators must return false. item starts as a copy
// of kept, which makes any write into it show up in the equality check.
TEST_F(ShellMenusTest, ItemsOfAnEmptyGroupTouchNothing)
{
    core::MenuGroup empty;
    core::MenuItem kept(core::WindowUtilitiesMenuGroup, "Kept", probe("kept"));
    core::MenuItem item(kept);
    // Counted before the calls so that any host item added by a failing call, even a half-made
    // one, shows as a size change.
    const size_t before = host.menus().items().size();
    EXPECT_FALSE(widgets::createPrefsMenuItem(empty, "Nothing", probe("x"), item));
    EXPECT_FALSE(widgets::createHelpMenuItem(empty, "Nothing", probe("x"), item));
    EXPECT_TRUE(item == kept);
    EXPECT_EQ(host.menus().items().size(), before);
}

// Unlike the preferences submenu, the help submenu gets no divider: two items give exactly two
// entries.
TEST_F(ShellMenusTest, HelpSubmenuKeepsItsItemsWithoutDividers)
{
    core::MenuGroup help;
    widgets::createHelpMenuGroup(help);
    core::MenuItem tutorials, support;
    ASSERT_TRUE(widgets::createHelpMenuItem(help, "Tutorials", probe("tutorials"), tutorials));
    ASSERT_TRUE(widgets::createHelpMenuItem(help, "Support", probe("support"), support));
    EXPECT_EQ(hostItems(help), (std::vector<std::string>{"Tutorials", "Support"}));
}

// Each set holds ten ids in two halves of five, light theme first and then dark; a half is three
// consecutive ids for the three resolutions followed by two zeros. The blank set uses the same ids
// for both themes.
TEST(ShellCellImages, StateSetsHaveThreeResolutionsPerTheme)
{
    struct Case
    {
        core::ImageIDs ids;
        int16_t light, dark;
    };
    const Case cases[] = {{widgets::blankImageIDs(), 2501, 2501},
                          {widgets::checkboxOffImageIDs(), 300, 360},
                          {widgets::checkboxMixedImageIDs(), 320, 380},
                          {widgets::checkboxOnImageIDs(), 340, 400},
                          {widgets::radioButtonOffImageIDs(), 500, 560},
                          {widgets::radioButtonMixedImageIDs(), 520, 580},
                          {widgets::radioButtonOnImageIDs(), 540, 600}};
    for (const Case& c : cases)
    {
        // For checkboxOff, light 300 and dark 360 give {300, 301, 302, 0, 0, 360, 361, 362, 0, 0}.
        const int16_t expected[10] = {c.light, int16_t(c.light + 1), int16_t(c.light + 2), 0, 0,
                                      c.dark,  int16_t(c.dark + 1),  int16_t(c.dark + 2),  0, 0};
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(c.ids.ids[i], expected[i]) << c.light << " position " << i;
    }
}

// Each id of the sets, and the About box picture, is a picture of the bundle's resources.
TEST(ShellCellImages, EveryIdIsABundlePicture)
{
    // The pictures are read from the source tree, so without this variable the test stops here
    // instead of reporting every picture missing.
    const char* root = std::getenv("ORV_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    std::map<std::string, std::string> files;
    // The map is read as whitespace-separated pairs of an id file name such as "340.png" and a
    // path under resources/png; a repeated id keeps its last path.
    std::ifstream map(std::string(root) + "/resources/txt/IDToFile.txt");
    for (std::string id, file; map >> id >> file;)
        files[id] = file;
    // Gives a picture's width and height, or {0, 0} when the id has no entry in the map or the PNG
    // cannot be read, so a zero width marks a missing picture.
    const auto size = [&](int16_t id) -> std::pair<int, int>
    {
        const auto found = files.find(std::to_string(id) + ".png");
        if (found == files.end())
            return {0, 0};
        std::shared_ptr<cocoa::Bitmap> picture =
            cocoa::Bitmap::readPNG(std::string(root) + "/resources/png/" + found->second);
        return picture ? std::make_pair(picture->width(), picture->height()) : std::make_pair(0, 0);
    };
    // Only positions 0 to 2 and 5 to 7 are checked, since the other four positions of each set
    // hold zero and name no picture.
    for (const core::ImageIDs& ids :
         {widgets::checkboxOffImageIDs(), widgets::checkboxMixedImageIDs(),
          widgets::checkboxOnImageIDs(), widgets::radioButtonOffImageIDs(),
          widgets::radioButtonMixedImageIDs(), widgets::radioButtonOnImageIDs(),
          widgets::blankImageIDs()})
        for (int i : {0, 1, 2, 5, 6, 7})
            EXPECT_NE(size(ids.ids[i]).first, 0) << ids.ids[i];
    // The scale-2 picture is twice the scale-1 one.
    EXPECT_EQ(size(340), std::make_pair(16, 16));
    // 402 is the third id of the dark checkboxOn set (400 + 2).
    EXPECT_EQ(size(402), std::make_pair(32, 32));
    // The About box picture, id 10000, is held to its exact size of 505 by 186.
    EXPECT_EQ(size(10000), std::make_pair(505, 186));
}

} // namespace
} // namespace common
} // namespace orv
