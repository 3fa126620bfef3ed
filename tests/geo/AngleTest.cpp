/*
 * Builds angles through the rad and deg helpers and checks them against radian values, mostly in
 * tables that print the input on failure. The cases fix several behaviours: construction keeps raw
 * values, and each normalisation picks a specific end of its range. Comparison and most arithmetic
 * work on the normalised circle, and snapping and clamping have set rules at ties, at tolerances
 * and on non-finite input.
 */
#include "geo/Angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using orv::geo::Angle;

namespace
{

const double pi = 3.141592653589793;
const double twoPi = 6.283185307179586;
// NaN and infinity are here to show that normalisation, quadrants and inverse trigonometry return
// a value instead of looping or faulting.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

Angle rad(double value)
{
    return Angle(value, Angle::RadianUnits);
}
Angle deg(double value)
{
    return Angle(value, Angle::DegreeUnits);
}

TEST(GeoAngleTest, UnitConversions)
{
    struct Case
    {
        double value;
        Angle::Units units;
        double radians;
    };
    // Each row is checked both ways: the value converts to the radians shown, and back to itself
    // in its own unit. For example, a full turn is 400 gradians, so 200 gradians is pi.
    const Case cases[] = {
        {180, Angle::DegreeUnits, pi},
        {200, Angle::GradianUnits, pi},
        {0.5, Angle::TurnUnits, pi},
        {1, Angle::TurnUnits, twoPi},
        {2.5, Angle::RadianUnits, 2.5},
        {100, Angle::Units(9), 100}, // an unknown unit counts as radians here
        {-90, Angle::DegreeUnits, -pi / 2},
        {720, Angle::DegreeUnits, 4 * pi}, // never normalised on construction
    };
    for (const Case& c : cases)
    {
        Angle angle(c.value, c.units);
        EXPECT_DOUBLE_EQ(angle.asRadians(), c.radians) << c.value << " in unit " << c.units;
        EXPECT_DOUBLE_EQ(angle.valueInUnits(c.units), c.value) << c.value << " unit " << c.units;
    }
    // This is exact equality, not DOUBLE_EQ: 180 degrees must give the very same double as pi.
    EXPECT_EQ(deg(180).asRadians(), pi);
    // operator== compares directions, so half a turn equals Pi().
    EXPECT_TRUE(Angle(0.5, Angle::TurnUnits) == Angle::Pi());

    Angle angle = rad(pi);
    EXPECT_DOUBLE_EQ(angle.asDegrees(), 180);
    EXPECT_DOUBLE_EQ(angle.asGradians(), 200);
    EXPECT_DOUBLE_EQ(angle.asTurns(), 0.5);
    angle.setValueInUnits(90, Angle::DegreeUnits);
    EXPECT_EQ(angle.asRadians(), pi / 2);
    // Unit 0 acts as radians, like the unknown unit 9 in the table.
    angle.setValueInUnits(3, Angle::Units(0));
    EXPECT_EQ(angle.asRadians(), 3);

    EXPECT_EQ(Angle().asRadians(), 0);
    EXPECT_EQ(Angle::Zero().asRadians(), 0);
    EXPECT_EQ(Angle::TwoPi().asRadians(), twoPi);
}

TEST(GeoAngleTest, NormalisationIntoZeroToTwoPi)
{
    struct Case
    {
        double in, out;
    };
    // The range is closed at 2pi, and 0 maps only to 0. For -7: -7 + 2pi is about -0.717, which is
    // still negative, so a second 2pi is added to give about 5.566. For 7, one step down gives
    // about 0.717.
    const Case cases[] = {
        {0, 0},          {-pi / 2, 3 * pi / 2},
        {4 * pi, twoPi},                                      // the stepping stops at 2pi
        {twoPi, twoPi},  {std::nextafter(twoPi, 0.0), twoPi}, // snapped
        {-1e-20, twoPi},                                      // -1e-20 + 2pi rounds to 2pi
        {7, 7 - twoPi},  {-7, (-7 + twoPi) + twoPi},
        {pi, pi},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rad(c.in).range0To2Pi().asRadians(), c.out) << c.in;

    // Huge and infinite angles must not hang the stepping loops.
    for (double huge : {1e5, -1e5, 1e300, -1e300, 1e20})
    {
        // The result must land in [0, 2pi] and agree with an fmod-based reduction to within 1e-6.
        double r = rad(huge).range0To2Pi().asRadians();
        EXPECT_GE(r, 0) << huge;
        EXPECT_LE(r, twoPi) << huge;
        EXPECT_NEAR(r, std::fmod(std::fmod(huge, twoPi) + twoPi, twoPi), 1e-6) << huge;
    }
    // Infinity has no direction, so both normalisations give NaN and the quadrant number is 0, the
    // same as for NaN.
    EXPECT_TRUE(std::isnan(rad(inf).range0To2Pi().asRadians()));
    EXPECT_TRUE(std::isnan(rad(-inf).rangeNegPiToPi().asRadians()));
    EXPECT_EQ(rad(inf).quadrantNumber(), 0);
}

TEST(GeoAngleTest, NormalisationIntoMinusPiToPi)
{
    struct Case
    {
        double in, out;
    };
    // Both ends can be reached, depending on where the input comes from: 3pi steps down to +pi,
    // while -pi stays -pi.
    const Case cases[] = {
        {0, 0},
        {3 * pi, pi},
        {-pi, -pi}, // -pi stays
        {pi, pi},
        {3 * pi / 2, -pi / 2},
        {-3 * pi / 2, pi / 2},
        {-4 * pi, 0},
        {1, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(rad(c.in).rangeNegPiToPi().asRadians(), c.out, 1e-15) << c.in;
    // These two ends are checked exactly, whereas the table loop allows 1e-15.
    EXPECT_EQ(rad(3 * pi).rangeNegPiToPi().asRadians(), pi);
    EXPECT_EQ(rad(-pi).rangeNegPiToPi().asRadians(), -pi);
    double r = rad(-1e300).rangeNegPiToPi().asRadians();
    EXPECT_TRUE(r >= -pi && r <= pi);
}

TEST(GeoAngleTest, ComparisonsTreatAnglesAsDirections)
{
    // == normalises both sides, so whole turns vanish. It tolerates rounding, so 0.1 + 0.2 equals
    // 0.3, but it does not tolerate a gap of 1e-9.
    EXPECT_TRUE(rad(0) == rad(twoPi));
    EXPECT_TRUE(rad(3 * pi) == rad(pi));
    EXPECT_TRUE(rad(0.1 + 0.2) == rad(0.3));
    EXPECT_FALSE(rad(1) == rad(1 + 1e-9));
    EXPECT_TRUE(rad(1) != rad(1 + 1e-9));
    EXPECT_TRUE(deg(-90) == deg(270));

    // Ordering uses the value normalised into [0, 2pi], not the raw number, so -1 degree becomes
    // 359 and sorts after 358.
    EXPECT_TRUE(deg(1) < deg(359));
    EXPECT_TRUE(deg(-1) > deg(358)); // -1 degree normalises to 359
    EXPECT_FALSE(deg(-1) < deg(358));
    EXPECT_TRUE(rad(0) <= rad(twoPi));
    EXPECT_TRUE(rad(twoPi) >= rad(0));
    EXPECT_TRUE(deg(370) <= deg(10)); // equal directions
    EXPECT_TRUE(deg(370) >= deg(10));
    EXPECT_FALSE(deg(20) <= deg(10));
    EXPECT_FALSE(deg(10) >= deg(20));

    // equalWithinTol measures the short way round. 1 and 359 degrees are 2 degrees apart, which is
    // inside 2.5 but not 1.5. A negative tolerance counts by its size, and the bound is strict, so
    // a gap exactly equal to the tolerance fails.
    EXPECT_TRUE(deg(1).equalWithinTol(deg(359), deg(2.5)));
    EXPECT_FALSE(deg(1).equalWithinTol(deg(359), deg(1.5)));
    EXPECT_TRUE(deg(359).equalWithinTol(deg(1), deg(-2.5)));
    EXPECT_TRUE(deg(10).equalWithinTol(deg(11), deg(1.5)));
    EXPECT_FALSE(deg(10).equalWithinTol(deg(11), deg(0.99)));
    EXPECT_FALSE(rad(1).equalWithinTol(rad(1.5), rad(0.5))); // strict
    // A zero tolerance still accepts identical values, but rejects values 1e-15 apart.
    EXPECT_TRUE(rad(1).equalWithinTol(rad(1), Angle::Zero()));
    EXPECT_FALSE(rad(1).equalWithinTol(rad(1 + 1e-15), Angle::Zero()));
}

TEST(GeoAngleTest, Arithmetic)
{
    // Negation, sum and difference act on the raw values, so 10 - 30 gives -20 rather than 340.
    EXPECT_EQ((-rad(1.5)).asRadians(), -1.5);
    EXPECT_DOUBLE_EQ((deg(350) + deg(20)).asDegrees(), 370); // not normalised
    EXPECT_DOUBLE_EQ((deg(10) - deg(30)).asDegrees(), -20);
    // The expected values fit a product of a·b/2pi and a quotient of 2pi·a/b. So pi·pi/2pi = pi/2,
    // and pi/pi·2pi = 2pi.
    EXPECT_EQ((Angle::Pi() * Angle::Pi()).asRadians(), pi / 2);
    EXPECT_EQ((Angle::Pi() / Angle::Pi()).asRadians(), twoPi);
    // Product and quotient use the normalised directions.
    EXPECT_DOUBLE_EQ((rad(3 * pi) * rad(pi / 2)).asRadians(), pi / 4);
    // -pi/2 first normalises to 3pi/2, and 3pi/2 divided by pi, times 2pi, is 3pi. The result is
    // not normalised again.
    EXPECT_DOUBLE_EQ((rad(-pi / 2) / Angle::Pi()).asRadians(), 3 * pi);
    // Dividing by a zero angle gives inf or NaN, with no exception and no clamping.
    double byZero = (rad(1) / Angle::Zero()).asRadians();
    EXPECT_TRUE(std::isinf(byZero) || std::isnan(byZero));

    Angle a = deg(30);
    a += deg(60);
    EXPECT_DOUBLE_EQ(a.asDegrees(), 90);
    a -= deg(100);
    EXPECT_DOUBLE_EQ(a.asDegrees(), -10);
    a = Angle::Pi();
    a *= Angle::Pi();
    EXPECT_EQ(a.asRadians(), pi / 2);
    // pi/2 divided by pi, times 2pi, brings the value back to pi.
    a /= Angle::Pi();
    EXPECT_DOUBLE_EQ(a.asRadians(), pi);
}

TEST(GeoAngleTest, NearestMultipleOf45Degrees)
{
    struct Case
    {
        double degrees, expected;
    };
    // The normalised angle, taken in -pi..pi, is rounded to a multiple of pi/4. Only the odd
    // multiples of pi/8 are ties: 67.5 degrees gives pi/4, and -112.5 gives -pi/2. The half turn
    // comes out as +pi whatever side it is reached from.
    const Case cases[] = {
        {22.5, 0},             // pi/8 exactly: ties go toward zero
        {-22.5, 0},            //
        {22.6, pi / 4},        //
        {67.5, pi / 4},        // 3pi/8
        {-67.5, -pi / 4},      //
        {100, pi / 2},         //
        {-100, -pi / 2},       //
        {135, 3 * pi / 4},     //
        {157.5, 3 * pi / 4},   // 7pi/8
        {-157.5, -3 * pi / 4}, //
        {170, pi},             //
        {-170, pi},            // the half turn is always +pi
        {180, pi},             //
        {405, pi / 4},         // normalised first
        {-10, 0},              //
        {-22.6, -pi / 4},      //
        {-112.5, -pi / 2},     // -5pi/8 belongs to -pi/2
    };
    for (const Case& c : cases)
        EXPECT_EQ(deg(c.degrees).nearest45().asRadians(), c.expected) << c.degrees;
}

TEST(GeoAngleTest, BisectAndDelta)
{
    // bisect gives the midpoint along the shorter arc. So 10 and 350 degrees meet at 0, reported
    // as 2pi. For -90 and 0, -90 becomes 270, and the short arc to 360 has its midpoint at 315.
    EXPECT_DOUBLE_EQ(deg(10).bisect(deg(350)).asRadians(), twoPi); // not normalised again
    EXPECT_DOUBLE_EQ(deg(350).bisect(deg(10)).asRadians(), twoPi);
    EXPECT_DOUBLE_EQ(deg(10).bisect(deg(50)).asDegrees(), 30);
    EXPECT_DOUBLE_EQ(rad(0).bisect(Angle::Pi()).asRadians(), pi / 2); // opposite: m
    EXPECT_DOUBLE_EQ(rad(0).bisect(Angle::TwoPi()).asRadians(), twoPi);
    EXPECT_DOUBLE_EQ(deg(-90).bisect(deg(0)).asDegrees(), 315);

    // delta is the unsigned gap along the shorter arc, in either order. Its largest value is pi,
    // and 720 against 0 gives 0 because both normalise to the same direction.
    EXPECT_NEAR(deg(10).delta(deg(350)).asDegrees(), 20, 1e-12);
    EXPECT_NEAR(deg(350).delta(deg(10)).asDegrees(), 20, 1e-12);
    EXPECT_DOUBLE_EQ(deg(30).delta(deg(100)).asDegrees(), 70);
    EXPECT_DOUBLE_EQ(rad(0).delta(Angle::Pi()).asRadians(), pi);
    EXPECT_DOUBLE_EQ(deg(720).delta(deg(0)).asRadians(), 0);
}

TEST(GeoAngleTest, ConstrainToHalfTurns)
{
    struct Case
    {
        Angle (Angle::*fn)() const;
        double in, out;
        const char* what;
    };
    // Each constraint shifts by half turns into its range. In 0..pi, 3pi/2 steps down to pi/2 and
    // -pi/2 steps up to pi/2. The snap to pi looks only at the value before stepping: 0.999999pi
    // becomes pi exactly, yet 2pi - 1e-6 steps down to pi - 1e-6 and stays there.
    const Case cases[] = {
        {&Angle::constrain0ToPi, 3 * pi / 2, pi / 2, "0..pi of 3pi/2"},
        {&Angle::constrain0ToPi, -pi / 2, pi / 2, "0..pi of -pi/2"},
        {&Angle::constrain0ToPi, 0.999999 * pi, pi, "0..pi snaps to pi"},
        {&Angle::constrain0ToPi, twoPi - 1e-6, pi - 1e-6, "0..pi: no snap after stepping down"},
        {&Angle::constrain0ToPi, pi / 3, pi / 3, "0..pi inside"},
        {&Angle::constrainNegPiOver2ToPiOver2, 3 * pi / 4, -pi / 4, "-pi/2..pi/2 of 3pi/4"},
        {&Angle::constrainNegPiOver2ToPiOver2, pi, 0, "-pi/2..pi/2 of pi"},
        {&Angle::constrainPiTo2Pi, pi / 4, 5 * pi / 4, "pi..2pi of pi/4"},
        {&Angle::constrainPiTo2Pi, 0, pi, "pi..2pi of 0"},
        {&Angle::constrainPiOver2To3PiOver2, 0, pi, "pi/2..3pi/2 of 0"},
        {&Angle::constrainPiOver2To3PiOver2, 7 * pi / 4, 3 * pi / 4, "pi/2..3pi/2 of 7pi/4"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR((rad(c.in).*c.fn)().asRadians(), c.out, 1e-12) << c.what;
    EXPECT_EQ(rad(0.999999 * pi).constrain0ToPi().asRadians(), pi);
}

TEST(GeoAngleTest, Quadrants)
{
    struct Case
    {
        double radians;
        int quadrant;
    };
    // Quadrants follow the value normalised into 0..2pi, and each quadrant includes its lower
    // quarter-turn: pi/2 is quadrant 2 and pi is quadrant 3. Both 2pi and -1e-20, which normalises
    // to 2pi, count as quadrant 4. NaN gives 0, with every quadrant predicate false.
    const Case cases[] = {
        {0, 1},
        {pi / 4, 1},
        {pi / 2, 2},
        {pi, 3},
        {3 * pi / 2, 4},
        {twoPi, 4},
        {-1e-20, 4},
        {-pi / 4, 4},
        {-3 * pi / 4, 3},
        {nan, 0},
        {std::nextafter(pi / 2, 0.0), 1},
    };
    for (const Case& c : cases)
    {
        Angle angle = rad(c.radians);
        EXPECT_EQ(angle.quadrantNumber(), c.quadrant) << c.radians;
        EXPECT_EQ(angle.firstQuadrant(), c.quadrant == 1) << c.radians;
        EXPECT_EQ(angle.secondQuadrant(), c.quadrant == 2) << c.radians;
        EXPECT_EQ(angle.thirdQuadrant(), c.quadrant == 3) << c.radians;
        EXPECT_EQ(angle.fourthQuadrant(), c.quadrant == 4) << c.radians;
    }
    EXPECT_EQ(deg(90).quadrantNumber(), 2);
    EXPECT_EQ(deg(270).quadrantNumber(), 4);
}

TEST(GeoAngleTest, Trigonometry)
{
    // The argument is a snap tolerance: sin(pi) in doubles is about 1.2e-16, which becomes exactly
    // 0 under 1e-10 but not under 0. The inverse functions clamp their input, so asin(2) gives
    // pi/2, acos(-7) gives pi and atan(inf) gives pi/2. asin of NaN gives 0.
    EXPECT_EQ(Angle::Pi().sin(1e-10), 0.0);
    EXPECT_EQ(deg(90).cos(1e-10), 0.0);
    EXPECT_NE(Angle::Pi().sin(0), 0.0);
    EXPECT_DOUBLE_EQ(deg(30).sin(1e-10), 0.5);
    EXPECT_DOUBLE_EQ(deg(45).tan(1e-10), 1.0);
    EXPECT_EQ(Angle::asin(2.0, 1e-10).asRadians(), pi / 2);
    EXPECT_EQ(Angle::acos(-7.0, 0).asRadians(), pi);
    EXPECT_EQ(Angle::atan(inf, 1e-10).asRadians(), pi / 2);
    EXPECT_EQ(Angle::asin(nan, 1e-10).asRadians(), 0.0);
}

} // namespace
