// The shell's numeric helpers: rounding and clamping as the shell's callers rely on them, the
// strict tolerance, fractions in lowest terms, random numbers that stay inside their bounds
// (also when the crypto source fails), and the point helpers on both kinds of public point.
#include "common/measure/Numeric.h"

#include "orv_plat/FailingRandom.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <set>

namespace orv
{
namespace common
{
namespace
{

// Each expectation pins one helper to one worked value; the negative inputs are the ones that tell
// the rounding directions apart.
TEST(ShellNumeric, RoundingTowardAndAwayFromZero)
{
    // Halves round away from zero for either sign: 2.5 gives 3 and -2.5 gives -3, while -2.4 still
    // gives -2.
    EXPECT_EQ(round(2.5), 3);
    EXPECT_EQ(round(-2.5), -3);
    EXPECT_EQ(round(-2.4), -2);
    // As asserted here, floor moves toward zero and ceil away from it for both signs: -2.7 floors
    // to -2 and -2.2 ceils to -3.
    EXPECT_EQ(floor(-2.7), -2);
    EXPECT_EQ(floor(2.7), 2);
    EXPECT_EQ(ceil(-2.2), -3);
    EXPECT_EQ(ceil(2.2), 3);
    EXPECT_EQ(roundToDenom(-2.0, 4), -2.0);
    EXPECT_EQ(roundToDenom(-2.3, 1), -2.0);
    // The sign of the denominator is ignored: 0.3 is 1.2 quarters, which rounds to 1 quarter,
    // 0.25.
    EXPECT_EQ(roundToDenom(0.3, -4), 0.25);
    // A zero denominator gives the lowest finite double rather than a division by zero.
    EXPECT_EQ(roundToDenom(1.0, 0), -1.7976931348623157e308);
    EXPECT_EQ(roundToDecimals(-2.0, 2), -2.0);
    // 2.125 is exact in binary, so this is a true half and rounds up to 2.13.
    EXPECT_EQ(roundToDecimals(2.125, 2), 2.13);
    // The sign of the places is ignored.
    EXPECT_EQ(roundToDecimals(2.125, -2), 2.13);
    EXPECT_EQ(checkNaN(NAN, 7.0), 7.0);
    // An infinity becomes the fallback with the infinity's sign, so -inf with 5 gives -5; a finite
    // value passes unchanged.
    EXPECT_EQ(checkInf(-INFINITY, 5.0), -5.0);
    EXPECT_EQ(checkInf(3.0, 5.0), 3.0);
}

TEST(ShellNumeric, ClampingTakesBoundsInEitherOrder)
{
    // The bounds may come in either order; the value is clamped into the interval they span.
    EXPECT_EQ(checkRange(7, 10, 0), 7);
    EXPECT_EQ(checkRange(12, 10, 0), 10);
    EXPECT_EQ(checkRange(-1.5, 10.0, 0.0), 0.0);
    EXPECT_TRUE(inRange(10, 10, 0));
    EXPECT_FALSE(inRange(10.5, 0.0, 10.0));
    // checkMin raises a value to its bound and checkMax lowers it: 3 against a minimum of 5 gives
    // 5.
    EXPECT_EQ(checkMin(3, 5), 5);
    EXPECT_EQ(checkMax(3.0, 2.0), 2.0);
}

TEST(ShellNumeric, ToleranceIsStrictAndNeverExact)
{
    // The comparison is strict, |a - b| < |tol|, so a zero tolerance matches nothing, not even
    // equal values, and a difference of exactly the tolerance fails.
    EXPECT_FALSE(equalWithinTol(1.0, 1.0, 0.0));
    EXPECT_TRUE(equalWithinTol(1.0, 1.05, 0.1));
    EXPECT_TRUE(equalWithinTol(1.0, 1.05, -0.1));
    EXPECT_FALSE(equalWithinTol(1.0, 2.0, 1.0));
}

TEST(ShellNumeric, FractionsInLowestTerms)
{
    // The denominator is in and out: it is read as the wanted denominator and overwritten with the
    // reduced one.
    struct Case
    {
        double value;
        int64_t denominator;
        bool reduce;
        int64_t numeratorOut;
        int64_t denominatorOut;
    };
    // Worked: 0.375 × 16 = 6, reduced 3/8; 0.33 × 32 = 10.56 rounds to 11, already lowest; zero
    // reduces to 0/1 and a negative value keeps its sign on the numerator.
    const Case cases[] = {
        {0.375, 16, false, 6, 16}, {0.375, 16, true, 3, 8}, {0.5, 16, true, 1, 2},
        {0.0, 16, true, 0, 1},     {-0.75, 8, true, -3, 4}, {1.0, 4, true, 1, 1},
        {0.0, 4, true, 0, 1},      {1.0, 2, true, 1, 1},    {0.33, 32, true, 11, 32},
    };
    for (const Case& c : cases)
    {
        int64_t denominator = c.denominator;
        int64_t numerator = 99;
        fractionWithDenom(c.value, denominator, numerator, c.reduce);
        EXPECT_EQ(numerator, c.numeratorOut) << c.value << " / " << c.denominator;
        EXPECT_EQ(denominator, c.denominatorOut) << c.value << " / " << c.denominator;
    }
    // With a zero denominator neither output is written, which the sentinel 99 shows.
    int64_t denominator = 0;
    int64_t numerator = 99;
    fractionWithDenom(0.5, denominator, numerator, true);
    EXPECT_EQ(denominator, 0);
    EXPECT_EQ(numerator, 99);
}

TEST(ShellNumeric, RandomNumbersStayWithinTheirBounds)
{
    std::set<int> seen;
    // 2000 draws make it practically certain that each of the five integers turns up.
    for (int i = 0; i < 2000; ++i)
    {
        const double unit = random();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
        // Integer bounds may come in either order and both ends can be drawn.
        const int drawn = random(5, 1);
        ASSERT_GE(drawn, 1);
        ASSERT_LE(drawn, 5);
        seen.insert(drawn);
        ASSERT_EQ(random(0, 0), 0);
        // The full int range is drawn only to show the call returns; its span does not fit in an
        // int.
        const int wide = random(INT_MIN, INT_MAX);
        (void)wide;
        // Equal bounds leave no room: the widening by 1e-10 must not step beyond them.
        ASSERT_EQ(random(1.0, 1.0), 1.0);
        const double between = random(2.0, -3.0);
        ASSERT_GE(between, -3.0);
        ASSERT_LE(between, 2.0);
        // The span between these bounds overflows a double, yet the drawn value must stay finite.
        const double huge = random(-DBL_MAX, DBL_MAX);
        ASSERT_TRUE(std::isfinite(huge));
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(ShellNumeric, RandomNumbersNeverTurnConstantWhenTheCryptoSourceFails)
{
    // For as long as this object lives, the draws run with a failing crypto source.
    FailingRandom failing;
    std::set<double> seen;
    for (int i = 0; i < 32; ++i)
    {
        const double unit = random();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
        seen.insert(unit);
    }
    // Two or more distinct values out of 32 show the fallback does not repeat one number.
    EXPECT_GT(seen.size(), 1u);
}

// Empty fixture: each typed test below runs once for each public point kind.
template <class PointT> class ShellPointHelpers : public ::testing::Test
{
};
using PointKinds = ::testing::Types<core::Point, core::ArtboardPoint>;
TYPED_TEST_SUITE(ShellPointHelpers, PointKinds);

TYPED_TEST(ShellPointHelpers, CrossingsOfLinesAndSegments)
{
    using P = TypeParam;
    P crossing(9.0, 9.0);
    // The lines through the two diagonals of the 10 by 10 square cross at its centre; starting at
    // (9, 9) makes an unwritten result visible.
    EXPECT_TRUE(findIntersectionPoint(P(0, 0), P(10, 10), P(0, 10), P(10, 0), crossing));
    EXPECT_DOUBLE_EQ(crossing.x, 5.0);
    EXPECT_DOUBLE_EQ(crossing.y, 5.0);

    // Parallel lines: no crossing, and the caller's point becomes the origin.
    crossing = P(9.0, 9.0);
    EXPECT_FALSE(findIntersectionPoint(P(0, 0), P(10, 0), P(0, 5), P(10, 5), crossing));
    EXPECT_EQ(crossing.x, 0.0);
    EXPECT_EQ(crossing.y, 0.0);

    bool within = true;
    // The lines cross at (5, 5), so the call succeeds, but that point lies past the end of the
    // segment from (0, 0) to (2, 2), so within is false.
    EXPECT_TRUE(
        findIntersectionPointWithin(P(0, 0), P(2, 2), P(0, 10), P(10, 0), crossing, within));
    EXPECT_DOUBLE_EQ(crossing.x, 5.0);
    EXPECT_FALSE(within);
    EXPECT_TRUE(
        findIntersectionPointWithin(P(0, 0), P(10, 10), P(0, 10), P(10, 0), crossing, within));
    EXPECT_TRUE(within);
    // within is set to true first so the parallel case is seen to clear it.
    within = true;
    EXPECT_FALSE(
        findIntersectionPointWithin(P(0, 0), P(10, 0), P(0, 5), P(10, 5), crossing, within));
    EXPECT_FALSE(within);
}

TYPED_TEST(ShellPointHelpers, TriangleAngleAndFootOfThePerpendicular)
{
    using P = TypeParam;
    // The angle is taken at the first point: from (0, 0) the rays to (1, 0) and (0, 1) are square,
    // and those to (1, 0) and (1, 1) are 45 degrees apart.
    EXPECT_NEAR(cosineLawGetAngle(P(0, 0), P(1, 0), P(0, 1)).asDegrees(), 90.0, 1e-12);
    EXPECT_NEAR(cosineLawGetAngle(P(0, 0), P(1, 0), P(1, 1)).asDegrees(), 45.0, 1e-12);

    // The result is the foot of the perpendicular from the second point onto the ray from the
    // first point at the given angle: at angle 0 the foot of (3, 4) is (3, 0).
    const P foot = triangulate(P(0, 0), P(3, 4), core::Angle(0.0, core::Angle::DegreeUnits));
    EXPECT_NEAR(foot.x, 3.0, 1e-12);
    EXPECT_NEAR(foot.y, 0.0, 1e-12);
    // Positive angles point up the screen, where y decreases.
    const P up = triangulate(P(0, 0), P(3, -4), core::Angle(90.0, core::Angle::DegreeUnits));
    EXPECT_NEAR(up.x, 0.0, 1e-12);
    EXPECT_NEAR(up.y, -4.0, 1e-12);
}

} // namespace
} // namespace common
} // namespace orv
