// Fonts of the controls (sizes by window kind and interface scale, the families tried in
// order, the slanted italics) and hover help: a control's help text shows after the mouse has
// rested on it for a second, and a click on the control closes it and runs the control.
#include "orv_pui/Sources/Button.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/Panel.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaHelpManager.h"
#include "platform/cocoa/Font.h"
#include "platform/cocoa/HelpManager.h"
#include "platform/cocoa/View.h"
#include "support/UiFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{
namespace
{

// Some tests replace the installed font list. The list is read when the fixture is built and put
// back in TearDown, so no test sees another's fonts.
class FontsAndHelpTest : public test::UiTest
{
protected:
    void TearDown() override
    {
        cocoa::Font::setInstalledFontNames(installed);
        test::UiTest::TearDown();
    }

    std::vector<std::string> installed = cocoa::Font::installedFontNames();
};

TEST_F(FontsAndHelpTest, FontsFollowTheWindowKindAndTheInterfaceScale)
{
    setInterfaceScale(2.0);
    cocoa::Font* panel = panelPlainFontMac();
    ASSERT_NE(panel, nullptr);
    // At scale 2 the panel's plain font is 20 points and the modal bold font 24.
    EXPECT_EQ(panel->pointSize(), 20);
    EXPECT_EQ(panel->fontName(), "LucidaGrande");
    cocoa::Font* bold = modalBoldFontMac();
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->pointSize(), 24);
    EXPECT_TRUE(bold->isBold());
    // Italics are the upright faces slanted by 11 degrees.
    cocoa::Font* italic = panelItalicFontMac();
    ASSERT_NE(italic, nullptr);
    EXPECT_EQ(italic->pointSize(), 20);
    EXPECT_TRUE(italic->isItalic());
    // The slant is the tangent of 11 degrees, about 0.194.
    EXPECT_NEAR(italic->slant(), std::tan(11.0 * M_PI / 180.0), 1e-9);
    cocoa::Font* boldItalic = modalBoldItalicFontMac();
    ASSERT_NE(boldItalic, nullptr);
    EXPECT_TRUE(boldItalic->isBold() && boldItalic->isItalic());
}

// Families are tried in order. With only the Helvetica Neue faces installed, those are used. With
// none installed, the font falls back to the system font of the same 11-point size.
TEST_F(FontsAndHelpTest, MissingFamiliesFallThroughToTheSystemFont)
{
    cocoa::Font::setInstalledFontNames({"HelveticaNeue-Regular", "HelveticaNeue-Bold"});
    EXPECT_EQ(basePlainFontMac(11)->fontName(), "HelveticaNeue-Regular");
    EXPECT_EQ(baseBoldFontMac(11)->fontName(), "HelveticaNeue-Bold");
    cocoa::Font::setInstalledFontNames({});
    cocoa::Font* system = basePlainFontMac(11);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->fontName(), cocoa::Font::systemFontOfSize(11)->fontName());
}

TEST_F(FontsAndHelpTest, HelpShowsAfterTheMouseRestsAndAClickRunsTheControl)
{
    struct Clicks
    {
        void run() { ++count; }
        int count = 0;
    } clicks;
    Panel panel("Panel", aip::Size(200, 100), false, false, PanelVectorIDs{0, 0});
    Button button(aip::Point(10, 10), 80, "Apply", new utils::__Callback<Clicks>(&clicks, &Clicks::run));
    button.setTooltip("Applies the group");
    panel.addWidget(&button);
    panel.show();
    cocoa::View* view = button.platformWidget();
    // The screen point of the view's bounds origin; the mouse moves below stay a few points inside
    // the control from it.
    const cocoa::NSPoint centre =
        view->window()->convertRectToScreen(view->convertRectToView(view->bounds(), nullptr)).origin;
    cocoa::HelpManager* tags = cocoa::HelpManager::sharedHelpManager();
    const long shownBefore = tags->tagsShown();

    // Moving within the control postpones the help; leaving it cancels.
    user.moveMouseTo(cocoa::NSMakePoint(centre.x + 5, centre.y + 5));
    // Each rest of 0.6 seconds is under the one-second wait, and the move in between starts the
    // wait again, so no tag shows after 1.2 seconds in all.
    user.advance(0.6);
    user.moveMouseTo(cocoa::NSMakePoint(centre.x + 10, centre.y + 5));
    user.advance(0.6);
    EXPECT_EQ(tags->tagsShown(), shownBefore);
    user.leave();
    user.advance(2.0);
    EXPECT_EQ(tags->tagsShown(), shownBefore);

    user.moveMouseTo(cocoa::NSMakePoint(centre.x + 5, centre.y + 5));
    // A rest of 1.1 seconds passes the one-second mark and shows exactly one tag.
    user.advance(1.1);
    ASSERT_EQ(tags->tagsShown(), shownBefore + 1);
    EXPECT_TRUE(tags->tagShown());
    EXPECT_EQ(tags->tagText(), "Applies the group");
    ASSERT_NE(k9m33mCocoaHelpManager::shared(), nullptr);
    EXPECT_TRUE(k9m33mCocoaHelpManager::shared()->visible());

    // The click both closes the tag and runs the button's callback once.
    ASSERT_TRUE(user.click(view));
    user.advance(0.01);
    EXPECT_FALSE(tags->tagShown());
    EXPECT_FALSE(k9m33mCocoaHelpManager::shared()->visible());
    EXPECT_EQ(clicks.count, 1);
    // The button lives on the stack, so it is taken off the panel before both go out of scope.
    panel.removeWidget(&button);
}

} // namespace
} // namespace pui
} // namespace orv
