// Sliders and steppers as a person works them: a slider's knob follows the mouse and reports
// every move, drawn from edge to edge of its track; a stepper runs one callback per press, by
// the half pressed, with either button, and draws its arrows at the interface's scale.
#include "core/controls/Slider.h"
#include "core/controls/Stepper.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/Stepper.h"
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

// Each test gets its own fixture, so log starts empty; every test::Logged callback appends its
// entry to log in the order the callbacks run.
class SliderAndStepperTest : public test::ControlsTest
{
protected:
    std::vector<std::string> log;
};

TEST_F(SliderAndStepperTest, ASliderKeepsItsValueInRangeAndReportsEachMove)
{
    // The arguments here set the starting value 0.25 and the width 120; the height comes out as 22
    // whatever the width.
    Slider slider(Point(10, 10), 0.25, 120);
    EXPECT_EQ(slider.frame().size.width, 120);
    EXPECT_EQ(slider.frame().size.height, 22);
    EXPECT_EQ(slider.value(), 0.25);
    // setValue clamps to the range 0 to 1, so 1.5 reads back as 1.0 and -0.2 as 0.0.
    slider.setValue(1.5);
    EXPECT_EQ(slider.value(), 1.0);
    slider.setValue(-0.2);
    EXPECT_EQ(slider.value(), 0.0);
    EXPECT_EQ(Slider().value(), 0.0);

    ASSERT_TRUE(panel().addWidget(slider));
    // The entry holds the value at the time of the call, times 100 and cut to an int, so 0.25 is
    // logged as 25.
    test::Logged changing(log, "changing",
                          [&] { return std::to_string(int(slider.value() * 100)); });
    slider.setValueChangingCallback(changing.callback());
    // The logged values fit value = x / width on this 120-wide slider: the press at 30 gives 25,
    // the midpoint 60 gives 50 and the end at 90 gives 75.
    ASSERT_TRUE(user.dragMouse(slider.platformWidget(), cocoa::NSMakePoint(30, 11),
                               cocoa::NSMakePoint(90, 11), 2));
    EXPECT_EQ(log, std::vector<std::string>({"changing:25", "changing:50", "changing:75"}));
    // Run by hand, the callback runs although nothing moved.
    slider.valueChanging();
    // Calling valueChanging by hand runs the callback even though the value did not change, so
    // this is the fourth entry.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(SliderAndStepperTest, AValueChangingCallbackIsNotReEntered)
{
    Slider slider(Point(10, 10), 0.5, 100);
    // The callback calls valueChanging from inside itself; runs must stay 1, so the nested call
    // may not reach the callback again, or this would recurse without end.
    struct Nested
    {
        Slider* slider;
        int runs = 0;
        void run()
        {
            ++runs;
            slider->valueChanging();
        }
    } nested{&slider};
    slider.setValueChangingCallback(__Callback<Nested>(&nested, &Nested::run));
    slider.valueChanging();
    EXPECT_EQ(nested.runs, 1);
}

TEST_F(SliderAndStepperTest, TheKnobRunsFromEdgeToEdge)
{
    Slider slider(Point(10, 10), 0, 100);
    ASSERT_TRUE(panel().addWidget(slider));
    for (double value : {0.0, 1.0})
    {
        slider.setValue(value);
        const std::vector<cocoa::DrawOp> fills =
            ofKind(drawingOf(slider.platformWidget()), cocoa::DrawOp::FillPath);
        ASSERT_EQ(fills.size(), 2u) << "the ring, then the centre";
        // At value 0 the knob's ring starts at x 0, and at 1 it ends at x 100, the slider's width,
        // so the knob is not inset from the track ends.
        EXPECT_EQ(value == 0 ? fills[0].rect.origin.x
                             : fills[0].rect.origin.x + fills[0].rect.size.width,
                  value == 0 ? 0 : 100);
    }
    // A copy shows the value and carries the callback.
    test::Logged changing(log, "changing");
    slider.setValueChangingCallback(changing.callback());
    // The copy reads 1.0, the value the loop left, and runs the same logging callback.
    std::unique_ptr<Slider> twin(slider.duplicate());
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->value(), 1.0);
    twin->valueChanging();
    EXPECT_EQ(log, std::vector<std::string>({"changing"}));
}

TEST_F(SliderAndStepperTest, AStepperRunsOneCallbackPerPressByTheHalfPressed)
{
    Stepper stepper(Point(10, 10));
    EXPECT_EQ(stepper.frame().size.width, 12);
    EXPECT_EQ(stepper.frame().size.height, 22);
    ASSERT_TRUE(panel().addWidget(stepper));
    test::Logged up(log, "up"), down(log, "down");
    stepper.setUpClickCallback(up.callback());
    stepper.setDownClickCallback(down.callback());
    cocoa::View* view = stepper.platformWidget();

    // Presses at y 11 and 3 run the up callback and 11.5 runs the down one: on this 22-high view
    // the up half covers y up to the middle line at 11.
    ASSERT_TRUE(user.pressAt(view, cocoa::NSMakePoint(6, 11)));
    EXPECT_EQ(log, std::vector<std::string>({"up"}));
    // Holding the press for a second repeats nothing, and releasing runs nothing.
    user.advance(1.0);
    ASSERT_TRUE(user.releaseAt(view, cocoa::NSMakePoint(6, 11)));
    EXPECT_EQ(log.size(), 1u) << "holding repeats nothing, releasing runs nothing";
    ASSERT_TRUE(user.pressAt(view, cocoa::NSMakePoint(6, 11.5)));
    user.releaseAt(view, cocoa::NSMakePoint(6, 11.5));
    // The right button steps alike.
    ASSERT_TRUE(user.pressAt(view, cocoa::NSMakePoint(6, 3), 1));
    user.releaseAt(view, cocoa::NSMakePoint(6, 3), 1);
    EXPECT_EQ(log, std::vector<std::string>({"up", "down", "up"}));
    // Pressing the stepper gives it the focus.
    EXPECT_TRUE(stepper.hasFocus());

    // Disabled: nothing runs, but the window still comes to the front.
    stepper.setEnabled(false);
    stepper.blur();
    ASSERT_TRUE(user.pressAt(view, cocoa::NSMakePoint(6, 3)));
    user.releaseAt(view, cocoa::NSMakePoint(6, 3));
    EXPECT_EQ(log.size(), 3u);
    // Even with the stepper disabled, the press still makes its window the key window.
    EXPECT_TRUE(view->window()->isKeyWindow());
}

TEST_F(SliderAndStepperTest, TheArrowsFollowTheInterfaceScale)
{
    // At scale 2 the 12 by 22 stepper becomes 24 by 44, and each arrow is 16 by 8.
    setInterfaceScale(2);
    Stepper stepper(Point(10, 10));
    ASSERT_TRUE(panel().addWidget(stepper));
    EXPECT_EQ(stepper.platformWidget()->frame().size.width, 24);
    EXPECT_EQ(stepper.platformWidget()->frame().size.height, 44);
    const std::vector<cocoa::DrawOp> arrows =
        ofKind(drawingOf(stepper.platformWidget()), cocoa::DrawOp::FillPath);
    ASSERT_EQ(arrows.size(), 2u);
    for (const cocoa::DrawOp& arrow : arrows)
    {
        EXPECT_EQ(arrow.rect.size.width, 16);
        EXPECT_EQ(arrow.rect.size.height, 8);
    }
    // The up arrow above the middle line, the down arrow below.
    EXPECT_LT(arrows[0].rect.origin.y, 22);
    // 22 is the middle line of the 44-high view, with the up arrow above it and the down arrow
    // below it.
    EXPECT_GT(arrows[1].rect.origin.y, 22);
}

TEST_F(SliderAndStepperTest, AStepperKeepsTheCallbackItAlreadyHolds)
{
    pui::Stepper stepper(aip::Point(0, 0));
    test::Logged up(log, "up");
    // The clone gives one heap callback, and the same pointer is set twice; the stepper must keep
    // holding it, since it still returns it and execute still works after the second set.
    utils::Callback* held = up.callback().clone();
    stepper.setUpClickCallback(held);
    stepper.setUpClickCallback(held);
    ASSERT_EQ(stepper.upClickCallback(), held);
    held->execute();
    stepper.setUpClickCallback(up.callback().clone());
    EXPECT_NE(stepper.upClickCallback(), nullptr);
    // Only held->execute ran, so the log holds a single up; setting a new clone replaced the held
    // callback without running either one.
    EXPECT_EQ(log, std::vector<std::string>({"up"}));
}

} // namespace
} // namespace core
} // namespace orv
