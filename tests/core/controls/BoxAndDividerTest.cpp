// Boxes and dividers: where their views stand, which way a divider runs, that they take no
// input and lie behind the other widgets, and how their lines are drawn in either theme.
#include "core/controls/Box.h"
#include "core/controls/Button.h"
#include "core/controls/Divider.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "support/ControlsFixture.h"

#include <algorithm>
#include <memory>

namespace orv
{
namespace core
{
namespace
{

// Adds nothing to the shared controls fixture; the tests use its panel and its drawing helpers.
class BoxAndDividerTest : public test::ControlsTest
{
};

TEST_F(BoxAndDividerTest, FramesDirectionsAndTypes)
{
    Box box(Rect(10, 10, 200, 100), "Options");
    const cocoa::NSRect view = box.platformWidget()->frame();
    // The box's view starts one unit lower and is one unit taller than the rectangle given, so 10
    // and 100 become 9 and 101, while frame() still reports the 10 passed in.
    EXPECT_EQ(view.origin.y, 9);
    EXPECT_EQ(view.size.height, 101);
    EXPECT_EQ(box.frame().origin.y, 10);
    EXPECT_EQ(box.type(), BoxWidgetType);
    EXPECT_EQ(box.text(), "Options");

    Divider across(Point(0, 40), 150, Divider::HorizontalDirection);
    Divider down(Point(0, 40), 150, Divider::VerticalDirection);
    // 30 is none of the named directions, and this divider reads back as horizontal.
    Divider odd(Point(0, 40), 150, Divider::Direction(30));
    // A horizontal divider is its length wide and 2 tall; a vertical one is the other way round.
    EXPECT_EQ(across.frame().size.width, 150);
    EXPECT_EQ(across.frame().size.height, 2);
    EXPECT_EQ(down.frame().size.width, 2);
    EXPECT_EQ(down.frame().size.height, 150);
    EXPECT_EQ(odd.direction(), Divider::HorizontalDirection);
    EXPECT_EQ(down.direction(), Divider::VerticalDirection);
    EXPECT_EQ(down.type(), DividerWidgetType);
    // A default-constructed divider reports direction 0, not either named direction.
    EXPECT_EQ(Divider().direction(), Divider::Direction(0));

    box.setEnabled(false);
    // Disabling a box has no effect and enabled() stays true, while a default box with no view
    // answers false.
    EXPECT_TRUE(box.enabled());
    EXPECT_FALSE(Box().enabled());
    // A platform line comes back as a divider.
    std::unique_ptr<Widget> again = Widget::__handleOn(down._impl());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->type(), DividerWidgetType);
    std::unique_ptr<Divider> twin(down.duplicate());
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->direction(), Divider::VerticalDirection);
}

TEST_F(BoxAndDividerTest, ABoxLiesBehindWidgetsAddedBeforeIt)
{
    Button button(Point(20, 30), "Inside", 80.0);
    Box box(Rect(10, 10, 200, 100), "Group");
    ASSERT_TRUE(panel().addWidget(button) && panel().addWidget(box));
    const std::vector<cocoa::View*>& order = button.platformWidget()->superview()->subviews();
    const auto boxAt = std::find(order.begin(), order.end(), box.platformWidget());
    const auto buttonAt = std::find(order.begin(), order.end(), button.platformWidget());
    ASSERT_TRUE(boxAt != order.end() && buttonAt != order.end());
    // The box was added after the button yet stands earlier in the subview list, so it is drawn
    // behind the button.
    EXPECT_LT(boxAt - order.begin(), buttonAt - order.begin());
}

TEST_F(BoxAndDividerTest, TheTitleGapAndTheGreysOfEitherTheme)
{
    Box box(Rect(10, 10, 200, 100), "");
    ASSERT_TRUE(panel().addWidget(box));
    for (double brightness : {0.75, 0.25})
    {
        // The dark flag follows the brightness, so each pass of the loop draws in one theme.
        host.application().darkTheme = brightness < 0.5;
        host.driver().setThemeBrightness(brightness);
        const std::vector<cocoa::DrawOp> lines =
            ofKind(drawingOf(box.platformWidget()), cocoa::DrawOp::StrokePath);
        // Ten stroked paths in all; the checks read the first three and the sixth.
        ASSERT_EQ(lines.size(), 10u);
        // The outer top line breaks from X + 8 to X + 11 around the empty title.
        EXPECT_EQ(lines[1].path[1].points[0].x, 8);
        EXPECT_EQ(lines[2].path[0].points[0].x, 11);
        // The first stroke belongs to the outer line and the sixth to the inner one; in both
        // themes the outer grey is the lighter.
        const double outer = lines[0].color.red, inner = lines[5].color.red;
        EXPECT_GT(outer, inner);
        if (brightness > 0.5)
        {
            EXPECT_NEAR(outer, 0.886, 1e-3);
            EXPECT_NEAR(inner, 0.5432, 1e-3);
        }
        else
        {
            EXPECT_NEAR(outer, 0.5, 1e-3);
            EXPECT_NEAR(inner, 0.4, 1e-3);
        }
    }
}

} // namespace
} // namespace core
} // namespace orv
