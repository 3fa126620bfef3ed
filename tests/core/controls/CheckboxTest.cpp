// The checkbox as a person meets it: clicks toggle it and report the new state, a mixed box
// turns on, a press released outside changes nothing, a key press never toggles it, and its
// box and title are drawn where and how the theme and the window say.
#include "core/controls/Checkbox.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/Checkbox.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Event.h"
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

class CheckboxTest : public test::ControlsTest
{
protected:
    std::vector<std::string> log;
};

TEST_F(CheckboxTest, StatesAreNormalised)
{
    Checkbox box(Point(10, 10), "Send", 100.0, Checkbox::OnState);
    struct Case
    {
        int32_t given;
        Checkbox::StateType shown;
    } cases[] = {{1, Checkbox::OnState},
                 {-1, Checkbox::MixedState},
                 {0, Checkbox::OffState},
                 {7, Checkbox::OffState},
                 {-2, Checkbox::OffState}};
    for (const Case& c : cases)
    {
        box.setState(Checkbox::StateType(c.given));
        EXPECT_EQ(box.state(), c.shown) << c.given;
    }
    box.setChecked(true);
    EXPECT_EQ(box.state(), Checkbox::OnState);
    // An empty handle answers off and changes nothing.
    Checkbox empty;
    empty.setState(Checkbox::OnState);
    EXPECT_EQ(empty.state(), Checkbox::OffState);
    EXPECT_EQ(empty.clickCallback(), nullptr);
    EXPECT_EQ(empty.duplicate(), nullptr);
}

TEST_F(CheckboxTest, ClicksToggleAndReportTheNewStateOnTheNextPass)
{
    Checkbox box(Point(10, 10), "Share", 100.0, Checkbox::MixedState);
    ASSERT_TRUE(panel().addWidget(box));
    test::Logged clicked(log, "click", [&] { return std::to_string(box.state()); });
    box.setClickCallback(clicked.callback());

    ASSERT_TRUE(user.click(box.platformWidget()));
    EXPECT_TRUE(log.empty()) << "the callback waits for the next pass of the run loop";
    user.advance(0.01);
    // A mixed box turns on.
    EXPECT_EQ(log, std::vector<std::string>({"click:1"}));
    ASSERT_TRUE(user.click(box.platformWidget()));
    user.advance(0.01);
    EXPECT_EQ(log.back(), "click:0");

    // A double click toggles twice and reports twice (both reports come after the clicks).
    log.clear();
    ASSERT_TRUE(user.doubleClick(box.platformWidget()));
    user.advance(0.01);
    EXPECT_EQ(log, std::vector<std::string>({"click:0", "click:0"}));
    EXPECT_EQ(box.state(), Checkbox::OffState);

    // The public click reports without toggling; a disabled box runs nothing.
    box.click();
    EXPECT_EQ(log.back(), "click:0");
    box.setEnabled(false);
    log.clear();
    box.click();
    ASSERT_TRUE(user.click(box.platformWidget()));
    user.advance(0.01);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(box.state(), Checkbox::OffState);
}

TEST_F(CheckboxTest, APressReleasedOutsideLeavesAMixedBoxOffAndRunsNothing)
{
    Checkbox box(Point(10, 10), "Share", 100.0, Checkbox::MixedState);
    ASSERT_TRUE(panel().addWidget(box));
    test::Logged clicked(log, "click");
    box.setClickCallback(clicked.callback());
    cocoa::View* view = box.platformWidget();
    ASSERT_TRUE(user.mouseDown(view));
    cocoa::Application::sharedApplication()->sendEvent(
        cocoa::Event::mouseEvent(cocoa::EventTypeLeftMouseUp, cocoa::NSMakePoint(390, 290), 0, 0,
                                 view->window()->windowNumber(), 1));
    user.advance(0.01);
    EXPECT_EQ(box.state(), Checkbox::OffState);
    EXPECT_TRUE(log.empty());
}

TEST_F(CheckboxTest, AKeyPressAfterAClickMovesTheFocusAwayInsteadOfToggling)
{
    Checkbox box(Point(10, 10), "Share", 100.0, Checkbox::OffState);
    ASSERT_TRUE(panel().addWidget(box));
    ASSERT_TRUE(user.click(box.platformWidget()));
    user.advance(0.01);
    ASSERT_EQ(box.state(), Checkbox::OnState);
    EXPECT_TRUE(box.hasFocus());
    EXPECT_NE(ui()->checkboxKeyMonitor, nullptr);

    user.pressKey(" ");
    EXPECT_FALSE(box.hasFocus());
    EXPECT_EQ(box.platformWidget()->window()->firstResponder(), box.platformWidget()->superview());
    EXPECT_EQ(box.state(), Checkbox::OnState);
    // Resigning removed the monitor; a box freed while focused leaves none behind.
    EXPECT_EQ(ui()->checkboxKeyMonitor, nullptr);
    {
        Checkbox other(Point(10, 40), "Other", 100.0, Checkbox::OffState);
        ASSERT_TRUE(panel().addWidget(other));
        ASSERT_TRUE(user.click(other.platformWidget()));
        ASSERT_NE(ui()->checkboxKeyMonitor, nullptr);
        panel().removeWidget(other);
    }
    EXPECT_EQ(ui()->checkboxKeyMonitor, nullptr);
    EXPECT_EQ(ui()->checkboxKeyMonitorWidget, nullptr);
}

TEST_F(CheckboxTest, TheBoxAndTitleFollowTheScaleAndTheWindow)
{
    struct Case
    {
        double scale;
        cocoa::NSRect box;
        double titleShift;
    } cases[] = {{1, cocoa::NSMakeRect(2, 3, 12, 12), 0}, {2, cocoa::NSMakeRect(8, 6, 24, 24), 16}};
    for (const Case& c : cases)
    {
        setInterfaceScale(c.scale);
        Checkbox box(Point(10, 10), "Share", 100.0, Checkbox::OnState);
        ASSERT_TRUE(panel().addWidget(box));
        const std::vector<cocoa::DrawOp> ops = drawingOf(box.platformWidget());
        const std::vector<cocoa::DrawOp> fills = ofKind(ops, cocoa::DrawOp::FillPath);
        ASSERT_EQ(fills.size(), 1u) << c.scale;
        EXPECT_NEAR(fills[0].rect.origin.x, c.box.origin.x, 1e-9);
        EXPECT_NEAR(fills[0].rect.origin.y, c.box.origin.y, 1e-9);
        EXPECT_NEAR(fills[0].rect.size.width, c.box.size.width, 1e-9);
        // The check mark, in the background colour, two units thick per scale unit.
        const std::vector<cocoa::DrawOp> strokes = ofKind(ops, cocoa::DrawOp::StrokePath);
        ASSERT_EQ(strokes.size(), 1u);
        EXPECT_EQ(strokes[0].lineWidth, 2 * c.scale);
        const std::vector<cocoa::DrawOp> texts = ofKind(ops, cocoa::DrawOp::DrawText);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "Share");
        // In a panel: the 10-point panel font, times the scale.
        EXPECT_EQ(texts[0].fontSize, 10 * c.scale);
        EXPECT_NEAR(texts[0].rect.origin.x, 18 + c.titleShift, 1e-9);
        panel().removeWidget(box);
    }
}

TEST_F(CheckboxTest, ACopyKeepsTitleStateAndCallback)
{
    Checkbox box(Point(10, 10), "Share", 100.0, Checkbox::MixedState);
    test::Logged clicked(log, "click");
    box.setClickCallback(clicked.callback());
    std::unique_ptr<Checkbox> twin(box.duplicate());
    ASSERT_TRUE(twin);
    EXPECT_FALSE(*twin == box);
    EXPECT_EQ(twin->text(), "Share");
    EXPECT_EQ(twin->state(), Checkbox::MixedState);
    EXPECT_EQ(twin->frame().origin.x, 10);
    ASSERT_NE(twin->clickCallback(), nullptr);
    EXPECT_NE(twin->clickCallback(), box.clickCallback());
    twin->click();
    EXPECT_EQ(log, std::vector<std::string>({"click"}));
    twin->setText("Other");
    EXPECT_EQ(box.text(), "Share");
}

} // namespace
} // namespace core
} // namespace orv
