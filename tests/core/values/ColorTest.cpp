/*
 * Checks the public colour type, whose r, g, b and a fields can be written directly, against the
 * aip colour it wraps. The tests cover construction, relative equality, lighten and darken, the
 * presets, and the accessor bridges. Every operation and __accessImpl must use the fields as they
 * stand at the moment of the call. So each test writes a field by hand and then checks that the
 * next call used the new value.
 */
#include "core/values/Color.h"

#include "aip/values/Color.h"

#include <gtest/gtest.h>

using orv::core::Color;

namespace
{

// Compares all four fields exactly; what labels the failure with the case or preset name.
void expectFields(const Color& color, double r, double g, double b, double a, const char* what = "")
{
    EXPECT_EQ(color.r, r) << what;
    EXPECT_EQ(color.g, g) << what;
    EXPECT_EQ(color.b, b) << what;
    EXPECT_EQ(color.a, a) << what;
}

TEST(CoreColorTest, ConstructionFillsThePublicFields)
{
    // A default colour is opaque black.
    expectFields(Color(), 0, 0, 0, 1, "default");
    expectFields(Color(0.1, 0.2, 0.3, 0.4), 0.1, 0.2, 0.3, 0.4, "components");
    expectFields(Color(orv::aip::Color(0.5, 0.6, 0.7, 0.8)), 0.5, 0.6, 0.7, 0.8, "host-side");

    Color source(0.1, 0.2, 0.3, 0.4);
    source.g = 0.9; // written directly
    expectFields(Color(source), 0.1, 0.9, 0.3, 0.4, "copy takes the current fields");
}

TEST(CoreColorTest, EqualityIsRelativeToTenMachineEpsilons)
{
    struct Case
    {
        Color a, b;
        bool equal;
        const char* what;
    };
    // Each case is checked with ==, with != and with its operands swapped, so equality must be
    // symmetric. 0.1 + 0.2 differs from 0.3 only in its last bits and counts equal; 1e-9 is far
    // more than ten epsilons of 0.5; and because the tolerance scales with the values, 0 matches
    // only 0 and -0.0, never 1e-300.
    const Case cases[] = {
        {Color(0.1, 0.2, 0.3, 1), Color(0.1, 0.2, 0.1 + 0.2, 1), true, "last bits"},
        {Color(0, 0, 0, 1), Color(1e-300, 0, 0, 1), false, "zero equals only zero"},
        {Color(0.5, 0.5, 0.5, 1), Color(0.5, 0.5, 0.5 + 1e-9, 1), false, "1e-9 apart"},
        {Color(0.5, 0.5, 0.5, 1), Color(0.5, 0.5, 0.5, 0.999), false, "alpha counts"},
        {Color(1, 0, 0, 1), Color(0, 1, 0, 1), false, "different"},
        {Color::orange(), Color(1, 165.0 / 255.0, 0, 1), true, "same values"},
        {Color(-0.0, 0, 0, 1), Color(0, 0, 0, 1), true, "signed zeros"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
        EXPECT_EQ(c.a != c.b, !c.equal) << c.what;
        EXPECT_EQ(c.b == c.a, c.equal) << c.what << " (swapped)";
    }
}

TEST(CoreColorTest, OperationsSeeFieldsWrittenDirectly)
{
    Color color(0.8, 0.4, 0, 0.3);
    // Lighten scales each colour channel by 1 + 0.5 and clamps at 1: 0.8 becomes 1, 0.4 becomes
    // 0.6, 0 stays 0, and alpha is left alone.
    color.lighten(0.5);
    EXPECT_DOUBLE_EQ(color.r, 1);
    EXPECT_DOUBLE_EQ(color.g, 0.6);
    EXPECT_EQ(color.b, 0);
    EXPECT_EQ(color.a, 0.3);

    color.r = 0.4; // the next operation takes it
    // Darken scales by 1 - 0.5: the hand-written 0.4 becomes 0.2 and 0.6 becomes 0.3.
    color.darken(0.5);
    EXPECT_DOUBLE_EQ(color.r, 0.2);
    EXPECT_DOUBLE_EQ(color.g, 0.3);

    Color other(0.8, 0.4, 0.2, 0.9);
    // A factor of 2 gives 1 - 2 = -1, clamped to 0, so every channel goes black while alpha stays
    // 0.9.
    other.darken(2);
    expectFields(other, 0, 0, 0, 0.9, "darkened to black, alpha kept");

    // Assignment copies the fields; the operation after it uses them.
    Color target(0.1, 0.1, 0.1, 1);
    target = Color(0.5, 0.25, 0.125, 0.5);
    // Lighten by 1 doubles the assigned channels: 0.5, 0.25 and 0.125 become 1, 0.5 and 0.25.
    target.lighten(1);
    expectFields(target, 1, 0.5, 0.25, 0.5, "after assignment");
    Color& self = target;
    target = self;
    expectFields(target, 1, 0.5, 0.25, 0.5, "self-assignment");
}

TEST(CoreColorTest, PresetsMatchTheHostSideOnes)
{
    // Pairs each public preset with the aip preset of the same name through function pointers, so
    // one loop checks all thirteen.
    struct Case
    {
        Color (*pub)();
        orv::aip::Color (*impl)();
        const char* name;
    };
    const Case cases[] = {
        {Color::red, orv::aip::Color::red, "red"},
        {Color::orange, orv::aip::Color::orange, "orange"},
        {Color::yellow, orv::aip::Color::yellow, "yellow"},
        {Color::green, orv::aip::Color::green, "green"},
        {Color::cyan, orv::aip::Color::cyan, "cyan"},
        {Color::blue, orv::aip::Color::blue, "blue"},
        {Color::purple, orv::aip::Color::purple, "purple"},
        {Color::magenta, orv::aip::Color::magenta, "magenta"},
        {Color::white, orv::aip::Color::white, "white"},
        {Color::lightGray, orv::aip::Color::lightGray, "lightGray"},
        {Color::gray, orv::aip::Color::gray, "gray"},
        {Color::darkGray, orv::aip::Color::darkGray, "darkGray"},
        {Color::black, orv::aip::Color::black, "black"},
    };
    for (const Case& c : cases)
    {
        orv::aip::Color impl = c.impl();
        expectFields(c.pub(), impl.r, impl.g, impl.b, impl.a, c.name);
    }
    // Orange's green is 165/255, held as this double.
    EXPECT_EQ(Color::orange().g, 0.6470588235294118);
}

TEST(CoreColorTest, AccessorsHandOverTheCurrentFields)
{
    Color color(0.1, 0.2, 0.3, 0.4);
    color.r = 0.9;
    color.a = 1;
    // The accessor hands back the implementation with the hand-written r and a already in it, and
    // the same pointer on each call.
    orv::aip::Color* impl = orv::core::__accessImpl(color);
    ASSERT_NE(impl, nullptr);
    EXPECT_EQ(impl->r, 0.9);
    EXPECT_EQ(impl->g, 0.2);
    EXPECT_EQ(impl->b, 0.3);
    EXPECT_EQ(impl->a, 1);
    EXPECT_EQ(orv::core::__accessImpl(color), impl) << "the colour owns one implementation";

    orv::aip::Color source(0.25, 0.5, 0.75, 1);
    Color wrapped = orv::core::__accessCtor(source);
    expectFields(wrapped, 0.25, 0.5, 0.75, 1, "wrapped");
    EXPECT_NE(orv::core::__accessImpl(wrapped), &source) << "the public colour copies";
}

} // namespace
