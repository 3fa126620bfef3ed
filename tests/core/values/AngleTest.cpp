/*
 * Checks the public angle type against the plain geo angle that it forwards to. It covers how
 * units are read: unknown unit values count as degrees here but as radians on the plain type. It
 * also covers scaling by numbers and by angles, comparisons, range and quadrant helpers, and the
 * rule that copies keep separate implementations. __accessImpl reaches the wrapped plain angle, so
 * a change made through it becomes the public value, while __accessCtor copies a plain angle in.
 */
#include "core/values/Angle.h"

#include "geo/Angle.h"

#include <gtest/gtest.h>

#include <cmath>

using orv::core::Angle;

namespace
{

const double pi = 3.141592653589793;
const double twoPi = 6.283185307179586;

TEST(CoreAngleTest, UnknownUnitsCountAsDegrees)
{
    EXPECT_DOUBLE_EQ(Angle(100, Angle::Units(9)).asDegrees(), 100);
    EXPECT_DOUBLE_EQ(Angle(100, Angle::Units(0)).asDegrees(), 100);
    // The plain angle takes the same unit as radians.
    EXPECT_EQ(orv::geo::Angle(100, orv::geo::Angle::Units(9)).asRadians(), 100);

    Angle angle(pi, Angle::RadianUnits);
    // Reading in an unknown unit also gives degrees: pi radians reads as 180.
    EXPECT_DOUBLE_EQ(angle.valueInUnits(Angle::Units(42)), 180);
    // -1 is likewise taken as degrees, so 90 becomes exactly pi/2 radians.
    angle.setValueInUnits(90, Angle::Units(-1));
    EXPECT_EQ(angle.asRadians(), pi / 2);

    struct Case
    {
        double value;
        Angle::Units units;
        double radians;
    };
    // One case per known unit, each traced to radians: 100 gradians and a quarter turn both come
    // to pi/2; a failure prints the unit.
    const Case cases[] = {
        {1, Angle::RadianUnits, 1},
        {180, Angle::DegreeUnits, pi},
        {100, Angle::GradianUnits, pi / 2},
        {0.25, Angle::TurnUnits, pi / 2},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Angle(c.value, c.units).asRadians(), c.radians) << c.units;
}

TEST(CoreAngleTest, ScalingByANumberKeepsThePlainValue)
{
    Angle one(1, Angle::RadianUnits);
    EXPECT_EQ((one * 3.0).asRadians(), 3.0); // not normalised
    EXPECT_EQ((3.0 * one).asRadians(), 3.0);
    // 270 degrees doubled stays 540 rather than wrapping round to 180.
    EXPECT_EQ((Angle(270, Angle::DegreeUnits) * 2.0).asDegrees(), 540);
    EXPECT_EQ((one / 4.0).asRadians(), 0.25);

    Angle a(10, Angle::RadianUnits);
    a *= 2.0;
    EXPECT_EQ(a.asRadians(), 20);
    a /= 8.0;
    EXPECT_EQ(a.asRadians(), 2.5);

    // Angle by angle still works in turns of the directions.
    EXPECT_EQ((Angle::Pi() * Angle::Pi()).asRadians(), pi / 2);
    // Pi times Pi gives pi/2 and Pi over Pi gives 2pi, not the pi squared or 1 radian that plain
    // arithmetic on radians would give.
    EXPECT_EQ((Angle::Pi() / Angle::Pi()).asRadians(), twoPi);
}

TEST(CoreAngleTest, ForwardsToItsOwnPlainAngle)
{
    Angle a(30, Angle::DegreeUnits);
    Angle copy(a);
    copy += Angle(60, Angle::DegreeUnits);
    EXPECT_DOUBLE_EQ(a.asDegrees(), 30) << "copies never share their implementation";
    EXPECT_DOUBLE_EQ(copy.asDegrees(), 90);

    Angle assigned;
    assigned = a;
    assigned -= Angle(40, Angle::DegreeUnits);
    EXPECT_DOUBLE_EQ(a.asDegrees(), 30);
    EXPECT_DOUBLE_EQ(assigned.asDegrees(), -10);
    // Self-assignment must keep the value at -10.
    assigned = assigned;
    EXPECT_DOUBLE_EQ(assigned.asDegrees(), -10);

    // Comparison looks at directions: -1 degrees is the direction 359, which is above 358, and
    // zero equals a full turn.
    EXPECT_TRUE(Angle(-1, Angle::DegreeUnits) > Angle(358, Angle::DegreeUnits));
    EXPECT_TRUE(Angle::Zero() == Angle::TwoPi());
    EXPECT_TRUE(
        Angle(1, Angle::DegreeUnits)
            .equalWithinTol(Angle(359, Angle::DegreeUnits), Angle(2.5, Angle::DegreeUnits)));
    EXPECT_EQ(Angle(-pi / 2, Angle::RadianUnits).range0To2Pi().asRadians(), 3 * pi / 2);
    EXPECT_EQ(Angle(3 * pi, Angle::RadianUnits).rangeNegPiToPi().asRadians(), pi);
    // -170 degrees rounds to the nearest multiple of 45, which is 180 degrees, given as pi
    // radians.
    EXPECT_EQ(Angle(-170, Angle::DegreeUnits).nearest45().asRadians(), pi);
    // Bisecting 10 and 350 degrees across zero lands on 2pi rather than on 180 degrees.
    EXPECT_DOUBLE_EQ(
        Angle(10, Angle::DegreeUnits).bisect(Angle(350, Angle::DegreeUnits)).asRadians(), twoPi);
    EXPECT_NEAR(Angle(10, Angle::DegreeUnits).delta(Angle(350, Angle::DegreeUnits)).asDegrees(), 20,
                1e-12);
    EXPECT_NEAR(Angle(3 * pi / 4, Angle::RadianUnits).constrainNegPiOver2ToPiOver2().asRadians(),
                -pi / 4, 1e-12);
    EXPECT_NEAR(Angle(pi / 4, Angle::RadianUnits).constrainPiTo2Pi().asRadians(), 5 * pi / 4,
                1e-12);
    // A tiny negative angle already counts as the fourth quadrant.
    EXPECT_EQ(Angle(-1e-20, Angle::RadianUnits).quadrantNumber(), 4);
    EXPECT_TRUE(Angle(200, Angle::DegreeUnits).thirdQuadrant());
    // sin(pi) falls within the 1e-10 tolerance of zero and snaps to exactly 0; asin of 2, out of
    // range, gives pi/2.
    EXPECT_EQ(Angle::Pi().sin(1e-10), 0.0);
    EXPECT_EQ(Angle::asin(2.0, 1e-10).asRadians(), pi / 2);
    EXPECT_EQ((-Angle(5, Angle::RadianUnits)).asRadians(), -5);
}

TEST(CoreAngleTest, AccessorsReachAndWrapThePlainAngle)
{
    Angle a(45, Angle::DegreeUnits);
    orv::geo::Angle* impl = orv::core::__accessImpl(a);
    ASSERT_NE(impl, nullptr);
    EXPECT_EQ(impl->asRadians(), a.asRadians());
    // The value lives in the implementation: a change through it is the public value's.
    impl->setValueInUnits(2, orv::geo::Angle::RadianUnits);
    EXPECT_EQ(a.asRadians(), 2);

    orv::geo::Angle plain(0.5, orv::geo::Angle::TurnUnits);
    Angle wrapped = orv::core::__accessCtor(plain);
    EXPECT_EQ(wrapped.asRadians(), pi);
    EXPECT_NE(orv::core::__accessImpl(wrapped), &plain) << "the public angle copies";
    plain.setValueInUnits(1, orv::geo::Angle::RadianUnits);
    // Changing the source afterwards leaves wrapped at pi, because __accessCtor copied the value.
    EXPECT_EQ(wrapped.asRadians(), pi);
}

} // namespace
