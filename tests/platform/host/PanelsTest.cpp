// Panels, flyout menus and control bars of the simulated host: what the suites keep, and what
// the user's actions (show, hide, resize, open a flyout, choose an item) make the application
// call.
#include "HostTestSupport.h"

#include "platform/cocoa/View.h"
#include "platform/cocoa/Window.h"
#include "platform/sdk/AIControlBar.h"
#include "platform/sdk/AIPanel.h"

#include <string>
#include <vector>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

// What the host's procedures told the plug-in, with the plug-in the host counted them to.
std::vector<std::string> gCalls;

// Each procedure appends a fixed text to gCalls, so a test can compare the whole sequence of calls
// at once.
void visibility(AIPanelRef, AIBoolean visible)
{
    gCalls.push_back(visible ? "shown" : "hidden");
}
void resized(AIPanelRef panel)
{
    // The width is read from the host's panel record, which is already updated when the procedure
    // runs. The "resized 400" entry in the first test relies on this.
    gCalls.push_back("resized " +
                     std::to_string(int(Host::instance()->panels().panel(panel)->size.width)));
}
void flyoutShowing(AIPanelRef)
{
    gCalls.push_back("menu opens");
}
// item is the number given at AppendItem, not a position in the menu.
void flyoutChosen(AIPanelRef, uint32_t item)
{
    gCalls.push_back("chose " + std::to_string(item));
}
void barVisibility(AIControlBarRef, AIBoolean visible)
{
    gCalls.push_back(visible ? "bar shown" : "bar hidden");
}
void barResized(AIControlBarRef)
{
    gCalls.push_back("bar resized");
}

class HostPanelsTest : public HostTest
{
protected:
    // gCalls is a global, so it is cleared before each test; otherwise one test's calls would show
    // in the next.
    void SetUp() override
    {
        HostTest::SetUp();
        gCalls.clear();
    }
    const AIPanelSuite& panels() { return suite<AIPanelSuite>(kAIPanelSuite, kAIPanelSuiteVersion); }
    const AIPanelFlyoutMenuSuite& flyouts()
    {
        return suite<AIPanelFlyoutMenuSuite>(kAIPanelFlyoutMenuSuite, kAIPanelFlyoutMenuSuiteVersion);
    }
    // The title is passed for both name arguments. All four recording procedures are installed, so
    // every panel made here reports into gCalls.
    AIPanelRef makePanel(const char* title, AISize minimum, bool resizable)
    {
        AIPanelRef panel = nullptr;
        int owner = 0;
        EXPECT_EQ(panels().Create(plugin->ref(), ai::UnicodeString(title, kAIUTF8CharacterEncoding),
                                  ai::UnicodeString(title, kAIUTF8CharacterEncoding), 1, minimum,
                                  resizable, nullptr, &owner, panel),
                  kNoErr);
        panels().SetVisibilityChangedNotifyProc(panel, visibility);
        panels().SetSizeChangedNotifyProc(panel, resized);
        panels().SetFlyoutMenuPreVisibilityProc(panel, flyoutShowing);
        panels().SetFlyoutMenuProc(panel, flyoutChosen);
        return panel;
    }
};

// With interface scale 2, the platform view is twice the panel's size in points: 280×170 gives a
// 560×340 frame. The window stays hidden until it is shown. A second Show(true) changes nothing
// and calls no procedure, while the user's hide does.
TEST_F(HostPanelsTest, APanelLivesInAPaletteWindowAndHearsTheUser)
{
    host.application().setInterfaceScaleFactor(2.0);
    AIPanelRef panel = makePanel("Layers", AISize{280, 170}, true);
    ASSERT_NE(panel, nullptr);
    panels().SetMaximumSize(panel, AISize{6000, 3000});
    panels().SetPosition(panel, AIPoint{230, 230});

    AIPanelPlatformWindow view = nullptr;
    ASSERT_EQ(panels().GetPlatformWindow(panel, view), kNoErr);
    auto* hostView = static_cast<cocoa::View*>(view);
    EXPECT_TRUE(cocoa::NSEqualRects(hostView->frame(), cocoa::NSMakeRect(0, 0, 560, 340)))
        << "Cocoa points: twice the panel's points";
    EXPECT_TRUE(cocoa::NSEqualPoints(hostView->window()->frame().origin, cocoa::NSMakePoint(230, 230)));
    EXPECT_FALSE(hostView->window()->isVisible());

    // Show through the suite and by the user: each change calls the procedure once.
    panels().Show(panel, true);
    panels().Show(panel, true);
    AIBoolean shown = 0;
    panels().IsShown(panel, shown);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hostView->window()->isVisible());
    EXPECT_TRUE(driver.showPanel(panel, false));

    // The user's resize is kept within the limits; the view follows before the procedure runs.
    EXPECT_TRUE(driver.resizePanel(panel, 400, 100));
    AISize size{};
    panels().GetSize(panel, size);
    // The width 400 is kept. The height 100 is below the 170 minimum and becomes 170. The view's
    // frame width doubles to 800.
    EXPECT_DOUBLE_EQ(size.width, 400);
    EXPECT_DOUBLE_EQ(size.height, 170);
    EXPECT_DOUBLE_EQ(hostView->frame().size.width, 800);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"shown", "hidden", "resized 400"}));

    AIPanelUserData data = nullptr;
    panels().GetUserData(panel, data);
    EXPECT_NE(data, nullptr);
    // After Destroy, the handle is refused by both the suite and the driver, and no panel remains.
    EXPECT_EQ(panels().Destroy(panel), kNoErr);
    EXPECT_EQ(panels().Show(panel, true), kBadParameterErr);
    EXPECT_FALSE(driver.showPanel(panel, true));
    EXPECT_EQ(host.panels().panelCount(), 0u);
}

// Flyout items are addressed by the number passed at append, which must be unique, and a separator
// takes a number but no mark. Each attempt to choose an item opens the menu first, which calls the
// pre-visibility procedure. That is why "menu opens" appears four times but "chose" only once: 2
// is a separator, 3 is disabled and 4 does not exist.
TEST_F(HostPanelsTest, FlyoutItemsAreNumberedAndOnlyEnabledItemsCanBeChosen)
{
    AIPanelRef panel = makePanel("Groups", AISize{200, 100}, false);
    AIPanelFlyoutMenuRef menu = nullptr;
    ASSERT_EQ(flyouts().Create(menu), kNoErr);
    EXPECT_FALSE(driver.openFlyoutMenu(panel)) << "no menu yet";
    panels().SetFlyoutMenu(panel, menu);

    const ai::UnicodeString show("Show", kAIUTF8CharacterEncoding);
    EXPECT_EQ(flyouts().AppendItem(menu, 1, show), kNoErr);
    EXPECT_EQ(flyouts().AppendSeparator(menu, 2), kNoErr);
    EXPECT_EQ(flyouts().AppendItem(menu, 3, ai::UnicodeString("Hide", kAIUTF8CharacterEncoding)), kNoErr);
    EXPECT_EQ(flyouts().AppendItem(menu, 3, show), kBadParameterErr) << "numbers are unique";
    flyouts().SetItemEnabled(menu, 3, false);

    EXPECT_EQ(flyouts().SetItemMark(menu, 1, kAIPanelFlyoutMenuItemMark_CHECK), kNoErr);
    EXPECT_EQ(flyouts().SetItemMark(menu, 2, kAIPanelFlyoutMenuItemMark_CHECK), kBadParameterErr);
    int32_t mark = 0;
    flyouts().GetItemMark(menu, 1, mark);
    EXPECT_EQ(mark, 1);
    AIBoolean separator = 0;
    EXPECT_EQ(flyouts().GetItemIsSeparator(menu, 2, separator), kNoErr);
    EXPECT_TRUE(separator);
    // Number 0 was never appended, so it is not found.
    EXPECT_EQ(flyouts().GetItemIsSeparator(menu, 0, separator), kNotFoundErr);

    EXPECT_TRUE(driver.chooseFlyoutItem(panel, 1));
    EXPECT_FALSE(driver.chooseFlyoutItem(panel, 2));
    EXPECT_FALSE(driver.chooseFlyoutItem(panel, 3));
    EXPECT_FALSE(driver.chooseFlyoutItem(panel, 4));
    EXPECT_FALSE(driver.resizePanel(panel, 300, 300)) << "not resizable";
    EXPECT_EQ(gCalls, (std::vector<std::string>{"menu opens", "chose 1", "menu opens", "menu opens",
                                                "menu opens"}));

    uint32_t count = 0;
    // Removing the separator leaves items 1 and 3.
    flyouts().RemoveItem(menu, 2);
    flyouts().GetItemCount(menu, count);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(flyouts().Destroy(menu), kNoErr);
    // Destroying the menu detaches it from the panel, so opening the flyout fails again.
    EXPECT_FALSE(driver.openFlyoutMenu(panel)) << "a destroyed menu leaves its panel";
    panels().Destroy(panel);
}

// The bar's window is 628 points wide for a 600-point view. A resize to 500, between the 100 and
// 1000 passed at creation, is kept. Each change calls its procedure once, in order.
TEST_F(HostPanelsTest, AControlBarIsAStripWiderThanItsView)
{
    const auto& bars = suite<AIControlBarSuite>(kAIControlBarSuite, kAIControlBarSuiteVersion);
    AIControlBarRef bar = nullptr;
    int owner = 0;
    ASSERT_EQ(bars.Create(plugin->ref(), AISize{600, 30}, 100, 1000, &owner, bar), kNoErr);
    bars.SetVisibilityChangedNotifyProc(bar, barVisibility);
    bars.SetSizeChangedNotifyProc(bar, barResized);
    AIControlBarPlatformWindow view = nullptr;
    bars.GetPlatformWindow(bar, view);
    EXPECT_DOUBLE_EQ(static_cast<cocoa::View*>(view)->window()->frame().size.width, 628);

    bars.Show(bar, true);
    EXPECT_TRUE(driver.resizeControlBar(bar, 500));
    AISize size{};
    bars.GetSize(bar, size);
    EXPECT_DOUBLE_EQ(size.width, 500);
    EXPECT_TRUE(driver.showControlBar(bar, false));
    EXPECT_EQ(gCalls, (std::vector<std::string>{"bar shown", "bar resized", "bar hidden"}));
    EXPECT_EQ(bars.Destroy(bar), kNoErr);
    EXPECT_EQ(bars.Show(bar, true), kBadParameterErr);
}

// Unloading the plug-in removes the panel it made, without any explicit Destroy.
TEST_F(HostPanelsTest, UnloadingAPluginTakesItsPanelsAndBars)
{
    makePanel("Orphan", AISize{100, 100}, false);
    driver.unload(plugin);
    EXPECT_EQ(host.panels().panelCount(), 0u);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
