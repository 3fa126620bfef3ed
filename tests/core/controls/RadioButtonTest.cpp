// Radio buttons and their groups: a click chooses one member and unchooses the others, the
// default is chosen again when the group would be left with none, and the group never acts on
// a default that left it or went; a button of another group is refused without a trace. Also
// the click processing without a group, copies, and the drawing of the mark.
#include "core/controls/RadioButton.h"
#include "core/controls/RadioButtonGroup.h"
#include "core/plugin/Globals.h"
#include "core/values/Point.h"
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

class RadioButtonTest : public test::ControlsTest
{
protected:
    std::string states(const std::vector<RadioButton*>& buttons) const
    {
        std::string out;
        for (RadioButton* button : buttons)
            out += button->state() == RadioButton::OnState      ? '1'
                   : button->state() == RadioButton::MixedState ? 'm'
                                                                : '0';
        return out;
    }

    std::vector<std::string> log;
};

TEST_F(RadioButtonTest, AGroupKeepsOneChoiceAndFallsBackOnItsDefault)
{
    RadioButton a(Point(10, 10), "A", 80.0, RadioButton::OnState);
    RadioButton b(Point(10, 40), "B", 80.0, RadioButton::OffState);
    RadioButton c(Point(10, 70), "C", 80.0, RadioButton::OffState);
    RadioButtonGroup group;
    for (RadioButton* button : {&a, &b, &c})
        group.add(*button);
    group.setDefaultButton(a);
    const std::vector<RadioButton*> all = {&a, &b, &c};
    ASSERT_EQ(states(all), "100");

    b.setState(RadioButton::OnState);
    EXPECT_EQ(states(all), "010");
    // Mixed spreads to the chosen member only.
    c.setState(RadioButton::MixedState);
    EXPECT_EQ(states(all), "0mm");
    // Unchoosing with exactly one other mixed member makes that one the choice.
    c.setState(RadioButton::OffState);
    EXPECT_EQ(states(all), "010");
    // Left with nothing, the default is chosen.
    b.setState(RadioButton::OffState);
    EXPECT_EQ(states(all), "100");
    // Two others mixed: unchoosing the third changes nothing else.
    b.setState(RadioButton::MixedState);
    EXPECT_EQ(states(all), "mm0");
    c.setState(RadioButton::OffState);
    EXPECT_EQ(states(all), "mm0");

    // The user's clicks: one choice, and the chosen one stays chosen.
    ASSERT_TRUE(panel().addWidget(a) && panel().addWidget(b) && panel().addWidget(c));
    ASSERT_TRUE(user.click(c.platformWidget()));
    user.advance(0.01);
    EXPECT_EQ(states(all), "001");
    ASSERT_TRUE(user.click(c.platformWidget()));
    user.advance(0.01);
    EXPECT_EQ(states(all), "001");
}

TEST_F(RadioButtonTest, TheDefaultGoesWhenItsButtonLeavesOrDies)
{
    RadioButton a(Point(10, 10), "A", 80.0, RadioButton::OffState);
    RadioButtonGroup group;
    group.add(a);
    {
        RadioButton b(Point(10, 40), "B", 80.0, RadioButton::OnState);
        group.add(b);
        group.setDefaultButton(b);
        ASSERT_NE(group.defaultButton(), nullptr);
        EXPECT_TRUE(*group.defaultButton() == b);
        group.remove(b);
        EXPECT_EQ(group.defaultButton(), nullptr);
        EXPECT_EQ(b.group(), nullptr);
        // The group no longer falls back on it.
        a.setState(RadioButton::OffState);
        EXPECT_EQ(b.state(), RadioButton::OnState);
        EXPECT_EQ(a.state(), RadioButton::OffState);

        group.add(b);
        group.setDefaultButton(b);
    }
    // The default died with its last handle.
    EXPECT_EQ(group.defaultButton(), nullptr);
    a.setState(RadioButton::OnState);
    a.setState(RadioButton::OffState);
    EXPECT_EQ(a.state(), RadioButton::OffState);
    EXPECT_EQ(group.buttons().size(), 1u);
}

TEST_F(RadioButtonTest, AButtonOfAnotherGroupOrANonMemberDefaultIsRefusedWithoutTrace)
{
    RadioButton a(Point(10, 10), "A", 80.0, RadioButton::OnState);
    RadioButton b(Point(10, 40), "B", 80.0, RadioButton::OffState);
    RadioButtonGroup first, second;
    first.add(a);
    first.setDefaultButton(a);
    second.add(b);

    second.add(a);
    ASSERT_NE(a.group(), nullptr);
    EXPECT_TRUE(*a.group() == first);
    EXPECT_FALSE(second.hasButton(a));
    ASSERT_EQ(second.buttons().size(), 1u);
    EXPECT_TRUE(*second.buttons()[0] == b);

    // b is no member of the first group: its default stays a, on both sides.
    first.setDefaultButton(b);
    ASSERT_NE(first.defaultButton(), nullptr);
    EXPECT_TRUE(*first.defaultButton() == a);
    a.setState(RadioButton::OffState);
    // The only member and the default: its own new state is written last.
    EXPECT_EQ(a.state(), RadioButton::OffState);

    // Adding twice lists once.
    first.add(a);
    EXPECT_EQ(first.buttons().size(), 1u);
}

TEST_F(RadioButtonTest, MembersKeepTheirGroupAliveAndEverythingGoesWithTheLastHandle)
{
    {
        RadioButton a(Point(10, 10), "A", 80.0, RadioButton::OnState);
        RadioButton b(Point(10, 40), "B", 80.0, RadioButton::OffState);
        {
            RadioButtonGroup group;
            group.add(a);
            group.add(b);
            group.setDefaultButton(a);
            EXPECT_TRUE(RadioButtonGroup(group) == group);
            EXPECT_FALSE(RadioButtonGroup() == group);
        }
        // The group's handles are gone; the members still repair each other.
        b.setState(RadioButton::OnState);
        EXPECT_EQ(a.state(), RadioButton::OffState);
        ASSERT_NE(a.group(), nullptr);
        EXPECT_TRUE(*a.group() == *b.group());
        b.setState(RadioButton::OffState);
        EXPECT_EQ(a.state(), RadioButton::OnState);
    }
    EXPECT_EQ(globals()->radioGroupRegistry.size(), 0u);
    EXPECT_EQ(globals()->widgetRegistry.size(), 0u);
}

TEST_F(RadioButtonTest, ClickProcessingWithoutAGroupAndThroughThePublicClick)
{
    RadioButton set(Point(10, 10), "Set", 80.0, RadioButton::OnState);
    RadioButton clicked(Point(10, 40), "Clicked", 80.0, RadioButton::OffState);
    ASSERT_TRUE(panel().addWidget(set) && panel().addWidget(clicked));
    test::Logged callback(log, "click", [&] { return std::to_string(clicked.state()); });
    clicked.setClickCallback(callback.callback());

    // Chosen through setState: stays chosen when clicked.
    ASSERT_TRUE(user.click(set.platformWidget()));
    user.advance(0.01);
    EXPECT_EQ(set.state(), RadioButton::OnState);
    // Chosen only by the user: the next click unchooses it.
    ASSERT_TRUE(user.click(clicked.platformWidget()));
    user.advance(0.01);
    EXPECT_EQ(log, std::vector<std::string>({"click:1"}));
    ASSERT_TRUE(user.click(clicked.platformWidget()));
    user.advance(0.01);
    EXPECT_EQ(clicked.state(), RadioButton::OffState);

    // The public click does not choose an unchosen member; the callback still runs.
    RadioButtonGroup group;
    group.add(clicked);
    log.clear();
    clicked.click();
    EXPECT_EQ(clicked.state(), RadioButton::OffState);
    EXPECT_EQ(log, std::vector<std::string>({"click:0"}));
    // Disabled: no processing, no callback.
    clicked.setEnabled(false);
    clicked.click();
    ASSERT_TRUE(user.click(clicked.platformWidget()));
    user.advance(0.01);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RadioButtonTest, ACopyIsInNoGroupAndKeepsStateAndCallback)
{
    RadioButton a(Point(10, 10), "A", 80.0, RadioButton::OnState);
    test::Logged callback(log, "click");
    a.setClickCallback(callback.callback());
    a.setTooltip("Help");
    RadioButtonGroup group;
    group.add(a);
    std::unique_ptr<RadioButton> twin(a.duplicate());
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->text(), "A");
    EXPECT_EQ(twin->state(), RadioButton::OnState);
    EXPECT_EQ(twin->group(), nullptr);
    EXPECT_EQ(twin->tooltip(), "");
    EXPECT_EQ(a.tooltip(), "Help");
    ASSERT_NE(twin->clickCallback(), nullptr);
    twin->click();
    EXPECT_EQ(log, std::vector<std::string>({"click"}));
    // Setting a callback twice keeps the second.
    test::Logged other(log, "other");
    a.setClickCallback(other.callback());
    a.click();
    EXPECT_EQ(log.back(), "other");
}

TEST_F(RadioButtonTest, TheMarkFollowsTheScaleAndTheState)
{
    struct Case
    {
        double scale;
        cocoa::NSRect mark;
    } cases[] = {{1, cocoa::NSMakeRect(3, 4, 12, 12)}, {2, cocoa::NSMakeRect(9, 8, 24, 24)}};
    for (const Case& c : cases)
    {
        setInterfaceScale(c.scale);
        RadioButton on(Point(10, 10), "On", 80.0, RadioButton::OnState);
        ASSERT_TRUE(panel().addWidget(on));
        std::vector<cocoa::DrawOp> fills =
            ofKind(drawingOf(on.platformWidget()), cocoa::DrawOp::FillPath);
        // A disc and a dot 4·s across inside.
        ASSERT_EQ(fills.size(), 2u) << c.scale;
        EXPECT_NEAR(fills[0].rect.origin.x, c.mark.origin.x, 1e-9);
        EXPECT_NEAR(fills[0].rect.origin.y, c.mark.origin.y, 1e-9);
        EXPECT_NEAR(fills[0].rect.size.width, c.mark.size.width, 1e-9);
        EXPECT_NEAR(fills[1].rect.size.width, 4 * c.scale, 1e-9);
        panel().removeWidget(on);
    }
    setInterfaceScale(1);
    RadioButton off(Point(10, 10), "Off", 80.0, RadioButton::OffState);
    ASSERT_TRUE(panel().addWidget(off));
    const std::vector<cocoa::DrawOp> ops = drawingOf(off.platformWidget());
    EXPECT_TRUE(ofKind(ops, cocoa::DrawOp::FillPath).empty());
    ASSERT_EQ(ofKind(ops, cocoa::DrawOp::StrokePath).size(), 1u);
    // Outside any window nothing of the mark is drawn: the window is what the cell asks.
}

} // namespace
} // namespace core
} // namespace orv
