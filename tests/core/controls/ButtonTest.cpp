// Push buttons as a person meets them: styles and the keys they answer in dialogs and panels,
// clicks and double clicks, rollover images on entering and leaving, the hover shade gone
// after the mouse left, ideal sizes at the interface's scale, and where the view stands.
#include "core/controls/Button.h"
#include "core/ui/ImageWithRolloverIDs.h"
#include "core/ui/ModalDialog.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"
#include "orv_pui/Sources/Button.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaButton.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Font.h"
#include "platform/cocoa/Image.h"
#include "support/ControlsFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

// Collects the names that the Logged helpers write, in the order their callbacks run.
class ButtonTest : public test::ControlsTest
{
protected:
    std::vector<std::string> log;
};

TEST_F(ButtonTest, StylesReadBackAsTheirPublicValues)
{
    Button button(Point(10, 10), "Go", 80.0);
    struct Case
    {
        int32_t set;
        int32_t read;
    } cases[] = {{10, 10}, {20, 20}, {30, 30}, {0, 30}, {40, 30}};
    for (const Case& c : cases)
    {
        button.setStyle(Button::StyleType(c.set));
        EXPECT_EQ(button.style(), c.read) << c.set;
    }
    // A style set straight on the platform button with no public value reads back as 0, as does a
    // button with no view.
    dynamic_cast<pui::Button*>(button._impl())->setStyle(pui::Button::StyleType(7));
    EXPECT_EQ(button.style(), 0);
    EXPECT_EQ(Button().style(), 0);
}

TEST_F(ButtonTest, TheViewStandsOnTheCompensatedScaledFrame)
{
    struct Case
    {
        double scale;
        cocoa::NSRect view;
    } cases[] = {{1, cocoa::NSMakeRect(8, 20, 84, 21)}, {1.5, cocoa::NSMakeRect(12, 30, 126, 32)}};
    for (const Case& c : cases)
    {
        setInterfaceScale(c.scale);
        Button button(Rect(10, 20, 80, 21), "Go");
        const cocoa::NSRect view = button.platformWidget()->frame();
        EXPECT_EQ(view.origin.x, c.view.origin.x) << c.scale;
        EXPECT_EQ(view.origin.y, c.view.origin.y) << c.scale;
        EXPECT_EQ(view.size.width, c.view.size.width) << c.scale;
        EXPECT_EQ(view.size.height, c.view.size.height) << c.scale;
        // frame() keeps the unscaled values the caller gave, whatever the scale.
        EXPECT_EQ(button.frame().origin.x, 10);
        EXPECT_EQ(button.frame().size.width, 80);
    }
}

TEST_F(ButtonTest, IdealSizesAreInInterfacePointsAtEveryScale)
{
    for (double scale : {1.0, 2.0})
    {
        setInterfaceScale(scale);
        const std::string title = "Apply";
        // The cell: the title's width in the 12-point font times the scale, plus 12; a line
        // of 1.2 times the font's size, plus 4.
        const double textWidth = 0.6 * 12 * scale * title.size();
        EXPECT_DOUBLE_EQ(Button::idealWidth(title, 21, WindowTypeModalDialog),
                         (textWidth + 12) / scale + 20)
            << scale;
        // The height works the same way: (14.4 + 4) / 1 = 18.4 at scale 1 and (28.8 + 4) / 2 =
        // 16.4 at scale 2.
        EXPECT_DOUBLE_EQ(Button::idealHeight(title, 100, WindowTypeModalDialog),
                         (1.2 * 12 * scale + 4) / scale)
            << "divided like the width";
    }
}

TEST_F(ButtonTest, ClicksRunLaterAndADoubleClickRunsBothCallbacks)
{
    Button button(Point(10, 10), "Go", 80.0);
    ASSERT_TRUE(panel().addWidget(button));
    test::Logged clicked(log, "click"), doubled(log, "double");
    button.setClickCallback(clicked.callback());
    button.setDoubleClickCallback(doubled.callback());
    ASSERT_TRUE(user.click(button.platformWidget()));
    // The click callback is queued to the run loop, so nothing is logged until time advances.
    EXPECT_TRUE(log.empty()) << "a millisecond later";
    user.advance(0.01);
    EXPECT_EQ(log, std::vector<std::string>({"click"}));
    // A person's double click: the second press comes a moment after the first.
    log.clear();
    cocoa::View* view = button.platformWidget();
    const cocoa::NSPoint centre = view->convertPointToBase(cocoa::NSMakePoint(40, 10));
    // The last argument is the click count: 1 for the first press, then 2 for the second press 0.1
    // seconds later.
    ASSERT_TRUE(user.clickAt(view->window(), centre, 1));
    user.advance(0.1);
    ASSERT_TRUE(user.clickAt(view->window(), centre, 2));
    user.advance(0.01);
    // The first press runs the click callback and the second runs the double-click one, so both
    // appear in order.
    EXPECT_EQ(log, std::vector<std::string>({"click", "double"}));
}

TEST_F(ButtonTest, EscapeClicksACancelButtonInADialogButNotInAPanel)
{
    Button cancel(Point(10, 10), "Stop", 80.0);
    cancel.setStyle(Button::CancelStyle);
    ASSERT_TRUE(panel().addWidget(cancel));
    test::Logged clicked(log, "cancel");
    cancel.setClickCallback(clicked.callback());
    cancel.platformWidget()->window()->makeKeyAndOrderFront(nullptr);
    // In a panel, Escape leaves the cancel button alone; only Command-period clicks it.
    user.keyPress(cocoa::UserDriver::Escape);
    user.advance(0.01);
    EXPECT_TRUE(log.empty());
    user.pressKey(".", cocoa::EventModifierFlagCommand);
    user.advance(0.01);
    EXPECT_EQ(log, std::vector<std::string>({"cancel"}));

    log.clear();
    ModalDialog dialog("Dialog", Size(200, 80));
    Button stop(Point(10, 10), "Stop", 80.0);
    Button go(Point(100, 10), "Go", 80.0);
    stop.setStyle(Button::CancelStyle);
    go.setStyle(Button::DefaultStyle);
    test::Logged stopped(log, "stop"), went(log, "go");
    stop.setClickCallback(stopped.callback());
    go.setClickCallback(went.callback());
    ASSERT_TRUE(dialog.addWidget(stop) && dialog.addWidget(go));
    // These steps run in turn while the dialog is modal. Escape and Command-period click Stop and
    // Return clicks Go. The last step dismisses the dialog so that show() can return.
    user.onNextModal({[&] { user.keyPress(cocoa::UserDriver::Escape); },
                      [&] { user.keyPress(cocoa::UserDriver::Return); },
                      [&] { user.pressKey(".", cocoa::EventModifierFlagCommand); },
                      [&] { dialog.dismiss(); }});
    dialog.show();
    EXPECT_EQ(log, std::vector<std::string>({"stop", "go", "stop"}));
}

TEST_F(ButtonTest, RolloverImagesComeAndGoWithTheMouse)
{
    // Light normal: the 30-pixel picture; light rollover: the 45-pixel one.
    Button button(Rect(10, 10, 60, 60), ImageWithRolloverIDs(200, 201, 210, 211));
    Button still(Rect(100, 10, 60, 60), ImageWithRolloverIDs(200, 201, 210, 211));
    ASSERT_TRUE(panel().addWidget(button) && panel().addWidget(still));
    auto* view = dynamic_cast<k9m33mCocoaButton*>(button.platformWidget());
    ASSERT_NE(view->image(), nullptr);
    EXPECT_EQ(view->image()->pixelsWide(), 30);
    // Hovering swaps in the rollover image, and leaving restores the normal one.
    ASSERT_TRUE(user.hover(view));
    EXPECT_EQ(view->image()->pixelsWide(), 45);
    user.leave();
    EXPECT_EQ(view->image()->pixelsWide(), 30);
    // A disabled button keeps its normal image.
    still.setEnabled(false);
    ASSERT_TRUE(user.hover(still.platformWidget()));
    // While hovered, the disabled button still shows the 30-pixel picture.
    EXPECT_EQ(dynamic_cast<k9m33mCocoaButton*>(still.platformWidget())->image()->pixelsWide(), 30);
    EXPECT_EQ(button.text(), "");
    button.setText("ignored");
    // An image button has no title: setText changes nothing, and text() stays empty.
    EXPECT_EQ(button.text(), "");
}

TEST_F(ButtonTest, TheHoverShadeGoesWithTheMouseAlsoWithoutBackgroundRollover)
{
    host.driver().setThemeBrightness(0.5);
    Button button(Point(10, 10), "Go", 80.0);
    // With background rollover off, the hover shade must still appear and then clear.
    button.setBackgroundRollover(false);
    ASSERT_TRUE(panel().addWidget(button));
    // Reads the red of the first filled rectangle in the button's drawing, taken as the face
    // colour.
    auto faceOf = [&] {
        return ofKind(drawingOf(button.platformWidget()), cocoa::DrawOp::FillRect)
            .front()
            .color.red;
    };
    const double normal = faceOf();
    ASSERT_TRUE(user.hover(button.platformWidget()));
    EXPECT_GT(faceOf(), normal);
    // Counting display requests before leaving shows whether leaving itself asks for a redraw, not
    // only whether the next drawing looks normal.
    const long requests = button.platformWidget()->displayRequests();
    user.leave();
    EXPECT_GT(button.platformWidget()->displayRequests(), requests)
        << "a redraw is asked for on leaving";
    EXPECT_EQ(faceOf(), normal);
}

} // namespace
} // namespace core
} // namespace orv
