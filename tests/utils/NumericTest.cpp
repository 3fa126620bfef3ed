/*
 * Pins down the numeric helpers through tables of cases, with the inputs printed on failure. It
 * covers tolerance comparisons, sentinel-ended minimum and maximum, clamping and range tests, and
 * conversions to int64 by floor, ceil and round. It also covers rounding to a grid or to decimal
 * places, fractions over a denominator, saturating addition, angle conversion, trigonometry
 * guarded against NaN and out-of-domain input, replacement of infinities and NaN, and bounded
 * random numbers.
 */
#include "utils/Numeric.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <set>

namespace u = orv::utils;

namespace
{

const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();
const double pi = 3.141592653589793;

struct TolCase
{
    double a, b, tol;
    bool equal;
};

TEST(NumericTest, EqualWithinTolIsAbsoluteStrictAndExactAtZero)
{
    // 1 vs 1.125 differs by 0.125 < 0.25, so they are equal. 1 vs 1.25 differs by exactly 0.25,
    // which is not strictly less, so they are not. NaN never equals anything, and inf equals inf
    // at zero tolerance.
    const TolCase cases[] = {
        {1.0, 1.125, 0.25, true},       {1.0, 1.25, 0.25, false}, // strictly less
        {1.0, 0.75, 0.25, false},       {1.0, 1.0, 0.0, true},
        {1.0, 1.0 + 1e-15, 0.0, false},                         // exact at zero tolerance
        {1.0, 1.0 + 1e-15, nan, false},                         // a NaN tolerance is exact too
        {2.0, 2.0, nan, true},          {1.0, 1.4, -0.5, true}, // sign of the tolerance ignored
        {1.0, 1.6, -0.5, false},        {-3.0, 3.0, 10.0, true},
        {nan, nan, 1.0, false},         {inf, inf, 0.0, true},
    };
    for (const TolCase& c : cases)
        EXPECT_EQ(u::equalWithinTol(c.a, c.b, c.tol), c.equal)
            << c.a << " vs " << c.b << " tol " << c.tol;
}

TEST(NumericTest, EqualWithinRelTolScalesWithTheLargerMagnitude)
{
    // With the default tolerance, 1e20 and 1e20 + 1e5 differ by 1e5, but by only 1e-15 relative to
    // their size, so they count as equal.
    const TolCase cases[] = {
        {0.1 + 0.2, 0.3, 0, true}, // differs in the last bits
        {1.0, 1.0 + 1e-15, 0, true}, {1.0, 1.0 + 4e-15, 0, false}, {1e20, 1e20 + 1e5, 0, true},
        {1.0, 1.0 + 1e-9, 0, false}, {0.0, 1e-300, 0, false}, // zero equals only zero
        {0.0, -0.0, 0, true},        {nan, nan, 0, false},
    };
    for (const TolCase& c : cases)
        EXPECT_EQ(u::equalWithinRelTol(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    // 1.0 vs 1.1 differs by 0.1, which is under 10% of 1.1. 1.2 differs by 0.2, about 17% of 1.2,
    // so it is unequal.
    EXPECT_TRUE(u::equalWithinRelTol(1.0, 1.1, 0.1));
    EXPECT_FALSE(u::equalWithinRelTol(1.0, 1.2, 0.1));
}

TEST(NumericTest, ListMinimumAndMaximumStopAtTheirSentinels)
{
    EXPECT_EQ(u::getMin(3.0, -1.0, 2.0, DBL_MAX), -1.0);
    EXPECT_EQ(u::getMax(3.0, -DBL_MAX), 3.0);
    EXPECT_EQ(u::getMax(3.0, 7.5, -2.0, -DBL_MAX), 7.5);
    // Values after the sentinel take no part.
    EXPECT_EQ(u::getMin(3.0, DBL_MAX, -5.0), 3.0);
    EXPECT_EQ(u::getMax(3.0, -DBL_MAX, 50.0), 3.0);
    // Infinities are values, not sentinels.
    EXPECT_EQ(u::getMax(1.0, inf, -DBL_MAX), inf);
    EXPECT_EQ(u::getMin(1.0, -inf, DBL_MAX), -inf);
    // A later not-a-number never replaces the running result.
    EXPECT_EQ(u::getMin(2.0, nan, 1.0, DBL_MAX), 1.0);
    EXPECT_EQ(u::getMax(2.0, nan, -DBL_MAX), 2.0);
    // Without a sentinel the list ends at its last argument.
    EXPECT_EQ(u::getMin(4.0, 2.0), 2.0);
    // Integer arguments in the double form are converted, not misread.
    EXPECT_EQ(u::getMin(0.5, 1, DBL_MAX), 0.5);
    EXPECT_EQ(u::getMax(0.5, 1, -DBL_MAX), 1.0);

    // The int forms end at INT_MAX for getMin and at -INT_MAX, written here as -2147483647, for
    // getMax.
    EXPECT_EQ(u::getMax(5, 9, -2147483647), 9);
    EXPECT_EQ(u::getMin(5, 9, 2147483647), 5);
    EXPECT_EQ(u::getMin(5, -3, 8, INT_MAX, -100), -3);
    // The int getMax sentinel is -INT_MAX; the smallest int is an ordinary value.
    EXPECT_EQ(u::getMax(INT_MIN, -7, -INT_MAX), -7);
    EXPECT_EQ(u::getMin(5, INT_MIN, INT_MAX), INT_MIN);
}

TEST(NumericTest, ClampingAndRangeTests)
{
    // checkMin raises a value to at least the bound. checkMax lowers it to at most the bound.
    EXPECT_EQ(u::checkMin(3.0, 5.0), 5.0);
    EXPECT_EQ(u::checkMin(7.0, 5.0), 7.0);
    EXPECT_EQ(u::checkMax(3.0, 5.0), 3.0);
    EXPECT_EQ(u::checkMax(7.0, 5.0), 5.0);
    EXPECT_EQ(u::checkMin(-2, 0), 0);
    EXPECT_EQ(u::checkMax(9, 4), 4);

    // Bounds in either order.
    EXPECT_EQ(u::checkRange(12, 10, 0), 10);
    // The bounds are given high first here. 12 clamps to 10 and -4 clamps to 0.
    EXPECT_EQ(u::checkRange(-4, 10, 0), 0);
    EXPECT_EQ(u::checkRange(5, 0, 10), 5);
    EXPECT_EQ(u::checkRange(12.5, 10.0, 0.0), 10.0);
    EXPECT_EQ(u::checkRange(-0.5, 1.0, 0.0), 0.0);
    EXPECT_EQ(u::checkRange(0.25, 1.0, 0.0), 0.25);

    // Both ends are inclusive. A value just past an end and NaN are both outside.
    EXPECT_TRUE(u::inRange(10, 10, 0));
    EXPECT_TRUE(u::inRange(0, 10, 0));
    EXPECT_FALSE(u::inRange(11, 10, 0));
    EXPECT_FALSE(u::inRange(-1, 0, 10));
    EXPECT_TRUE(u::inRange(0.5, 1.0, 0.0));
    EXPECT_FALSE(u::inRange(1.0000001, 1.0, 0.0));
    EXPECT_FALSE(u::inRange(nan, 0.0, 1.0));

    // Only an exact zero, of either sign, is replaced by the default. 1e-300 is kept.
    EXPECT_EQ(u::checkZero(0.0, 7.0), 7.0);
    EXPECT_EQ(u::checkZero(-0.0, 7.0), 7.0);
    EXPECT_EQ(u::checkZero(1e-300, 7.0), 1e-300);
    EXPECT_EQ(u::checkZero(0, 3), 3);
    EXPECT_EQ(u::checkZero(-2, 3), -2);
}

struct RoundCase
{
    double value;
    int64_t floor, ceil, round;
};

TEST(NumericTest, WholeNumbersRoundTowardOrAwayFromZero)
{
    // floor goes toward zero and ceil away from it, so -2.7 gives -2 and -3. round takes halves
    // away from zero: 2.5 gives 3 and -2.5 gives -3.
    const RoundCase cases[] = {
        {2.7, 2, 3, 3},
        {-2.7, -2, -3, -3},
        {2.2, 2, 3, 2},
        {-2.2, -2, -3, -2},
        {2.5, 2, 3, 3},
        {-2.5, -2, -3, -3},
        {-2.4, -2, -3, -2},
        {-0.5, 0, -1, -1},
        {0.5, 0, 1, 1},
        {-0.49, 0, -1, 0},
        {0.49999999999999994, 0, 1, 0}, // adding 0.5 and truncating would give 1
        {3.0, 3, 3, 3},
        {-3.0, -3, -3, -3},
        {0.0, 0, 0, 0},
        {4503599627370497.0, 4503599627370497, 4503599627370497, 4503599627370497},
    };
    for (const RoundCase& c : cases)
    {
        EXPECT_EQ(u::floor(c.value), c.floor) << c.value;
        EXPECT_EQ(u::ceil(c.value), c.ceil) << c.value;
        EXPECT_EQ(u::round(c.value), c.round) << c.value;
    }
    // Beyond the int64 range the results saturate; not-a-number gives 0.
    EXPECT_EQ(u::round(1e300), INT64_MAX);
    EXPECT_EQ(u::floor(-inf), INT64_MIN);
    EXPECT_EQ(u::ceil(nan), 0);
}

TEST(NumericTest, RoundingToADenominatorOrDecimalPlaces)
{
    struct Case
    {
        double value, arg, expected;
    };
    // The value is rounded to the nearest multiple of 1/denom. -0.375 × 4 = -1.5 rounds to -2,
    // giving -0.5, so halves go away from zero. A negative denominator acts through its magnitude:
    // 2.3 × 2 = 4.6 rounds to 5, giving 2.5.
    const Case
        denoms[] =
            {
                {0.3, 4, 0.25},    {-0.375, 4, -0.5}, {0.375, 4, 0.5}, {-1.0, 1, -1.0},
                {2.5, -2, 2.5},    {2.3, -2, 2.5},    {1.24, 8, 1.25}, {0.1, 3, 0.0},
                {1e300, 4, 1e300}, // already on the grid: returned as it is, never cut to int64
            };
    for (const Case& c : denoms)
        EXPECT_DOUBLE_EQ(u::roundToDenom(c.value, c.arg), c.expected) << c.value << " / " << c.arg;
    // A zero denominator returns -DBL_MAX for any input, NaN included.
    for (double x : {0.0, 1.5, -3.25, nan})
        EXPECT_EQ(u::roundToDenom(x, 0.0), -DBL_MAX);

    // Halves go away from zero, so 0.125 becomes 0.13 and -0.125 becomes -0.13. A negative place
    // count acts like its magnitude: 2.34 at -1 gives 2.3.
    const Case decimals[] = {
        {2.34, 1, 2.3},       {-2.36, 1, -2.4},     {0.125, 2, 0.13},    {-0.125, 2, -0.13},
        {2.34, -1, 2.3},      {1234.5678, 0, 1235}, {1.23456, 3, 1.235}, {-1.5, 0, -2.0},
        {5.5, 0.5, 5.375872}, // k = 10^0.5: 17.39 rounds to 17, and 17 / k
        {1e300, 2, 1e300},
    };
    for (const Case& c : decimals)
        EXPECT_NEAR(u::roundToDecimals(c.value, c.arg), c.expected, 1e-4 * std::fabs(c.expected))
            << c.value << " to " << c.arg;
    // These two are also checked for exact equality, beyond the relative check above.
    EXPECT_EQ(u::roundToDecimals(0.125, 2), 0.13);
    EXPECT_EQ(u::roundToDecimals(-2.36, 1), -2.4);
    EXPECT_TRUE(std::isnan(u::roundToDecimals(nan, 2)));
}

TEST(NumericTest, FractionsOverAGivenDenominator)
{
    struct Case
    {
        double value;
        int64_t denom;
        bool reduce;
        int64_t expDenom, expNum;
    };
    // 0.75 × 8 = 6 gives 6/8, which reduces to 3/4. 0.09375 × 16 = 1.5 rounds away from zero to 2,
    // and -1.5 to -2. A zero value reduces to 0/1.
    const Case cases[] = {
        {0.75, 8, false, 8, 6},        {0.75, 8, true, 4, 3},       {-0.75, 8, true, 4, -3},
        // The fraction keeps the value's sign whatever the sign of the denominator given.
        {0.75, -8, true, 4, 3},        {-0.75, -8, true, 4, -3},    {0.75, -8, false, 8, 6},
        {0.0, 8, true, 1, 0},          {0.0, 8, false, 8, 0},       {1.0 / 3.0, 6, true, 3, 1},
        {0.03125, 16, true, 16, 1}, // half a sixteenth rounds upward
        {1.5, 4, true, 2, 3},          {0.09375, 16, false, 16, 2}, // 1.5 sixteenths, half upward
        {-0.09375, 16, false, 16, -2},
    };
    for (const Case& c : cases)
    {
        // num starts at 99, so every case shows the numerator was actually written.
        int64_t denom = c.denom, num = 99;
        u::fractionWithDenom(c.value, denom, num, c.reduce);
        EXPECT_EQ(denom, c.expDenom) << c.value << " over " << c.denom;
        EXPECT_EQ(num, c.expNum) << c.value << " over " << c.denom;
    }

    // A zero denominator, a value without a finite fraction or a numerator too large for
    // int64 leaves both outputs as they were.
    for (double value : {0.5, nan, inf, 1e300})
    {
        // 0.5 is paired with a zero denominator. The others use 8, and 1e300 × 8 is beyond int64.
        int64_t denom = value == 0.5 ? 0 : 8, num = 42;
        int64_t before = denom;
        u::fractionWithDenom(value, denom, num, true);
        EXPECT_EQ(denom, before) << value;
        EXPECT_EQ(num, 42) << value;
    }
}

TEST(NumericTest, SaturatingSumsNeverWrap)
{
    // Sums past either end stick at INT64_MAX or INT64_MIN. INT64_MIN + INT64_MAX = -1 is in range
    // and comes out exact.
    const struct
    {
        int64_t a, b, sum;
    } cases[] = {
        {2, 3, 5},
        {-7, 3, -4},
        {INT64_MAX, 2147483647, INT64_MAX},
        {INT64_MAX - 5, 5, INT64_MAX},
        {INT64_MAX - 5, 6, INT64_MAX},
        {INT64_MIN, -1, INT64_MIN},
        {INT64_MIN, INT64_MAX, -1},
        {-2147483648LL, INT64_MIN, INT64_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(u::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(NumericTest, DegreeRadianConversion)
{
    // These are exact comparisons against fixed double constants, so the conversion must come out
    // to the last bit.
    EXPECT_EQ(u::degreesToRadians(180.0), pi);
    EXPECT_EQ(u::radiansToDegrees(pi), 180.0);
    EXPECT_EQ(u::degreesToRadians(1.0), 0.017453292519943295);
    EXPECT_EQ(u::radiansToDegrees(1.0), 57.29577951308232);
    EXPECT_DOUBLE_EQ(u::radiansToDegrees(u::degreesToRadians(-37.5)), -37.5);
}

TEST(NumericTest, GuardedTrigonometry)
{
    struct Case
    {
        double (*fn)(double, double);
        double x, tol, expected;
        const char* what;
    };
    // Each function takes a value and a tolerance. A result within the tolerance of 0 snaps to 0:
    // sin(pi) comes out near 1.2e-16 and snaps. NaN input acts as 0, so cos(NaN) is 1. asin and
    // acos clamp their argument to [-1, 1], and +inf acts as DBL_MAX.
    const Case cases[] = {
        {u::sin, nan, 1e-10, 0.0, "sin NaN"},
        {u::sin, pi, 1e-10, 0.0, "sin pi snaps"},
        {u::cos, pi / 2, 1e-10, 0.0, "cos pi/2 snaps"},
        {u::sin, pi / 2, 1e-10, 1.0, "sin pi/2"},
        {u::cos, nan, 0.0, 1.0, "cos NaN is cos 0"},
        {u::tan, pi / 4, 1e-10, std::tan(pi / 4), "tan pi/4"},
        {u::tan, nan, 1e-10, 0.0, "tan NaN"},
        {u::asin, 2.0, 1e-10, pi / 2, "asin clamps above"},
        {u::asin, -2.0, 1e-10, -pi / 2, "asin clamps below"},
        {u::acos, -7.0, 0.0, pi, "acos clamps"},
        {u::acos, 1.0, 0.0, 0.0, "acos 1"},
        {u::asin, nan, 1e-10, 0.0, "asin NaN"},
        {u::acos, inf, 1e-10, 0.0, "acos +inf clamps to 1"},
        {u::atan, inf, 1e-10, std::atan(DBL_MAX), "atan +inf"},
        {u::atan, -inf, 1e-10, -pi / 2, "atan -inf"},
        {u::sin, inf, 1e-10, std::sin(DBL_MAX), "sin +inf is sin DBL_MAX"},
        {u::atan, 1e-12, 1e-10, 0.0, "small result snaps"},
        {u::atan, 1e-12, 0.0, std::atan(1e-12), "no snap at zero tolerance"},
    };
    for (const Case& c : cases)
    {
        double result = c.fn(c.x, c.tol);
        // No case may return NaN, whatever the input.
        EXPECT_FALSE(std::isnan(result)) << c.what;
        EXPECT_EQ(result, c.expected) << c.what;
    }
    EXPECT_EQ(u::atan(inf, 1e-10), pi / 2);
    // A snapped zero is +0, also for a negative zero at tolerance 0.
    EXPECT_FALSE(std::signbit(u::sin(-0.0, 0.0)));
    // At tolerance 1e-10, the tiny result of sin(-pi) snaps to +0.
    EXPECT_FALSE(std::signbit(u::sin(-pi, 1e-10)));
    // At zero tolerance nothing snaps, so that tiny negative result keeps its sign.
    EXPECT_TRUE(std::signbit(u::sin(-pi, 0.0)));
}

TEST(NumericTest, ReplacementOfInfiniteAndNotANumberValues)
{
    // checkInf swaps an infinity for the default with the infinity's sign, and passes NaN and
    // finite values through. checkNaN replaces only NaN.
    EXPECT_EQ(u::checkInf(inf, 5.0), 5.0);
    EXPECT_EQ(u::checkInf(-inf, 5.0), -5.0);
    EXPECT_TRUE(std::isnan(u::checkInf(nan, 5.0)));
    EXPECT_EQ(u::checkInf(DBL_MAX, 5.0), DBL_MAX);
    EXPECT_EQ(u::checkNaN(nan, 0.0), 0.0);
    EXPECT_EQ(u::checkNaN(inf, 0.0), inf);
    EXPECT_EQ(u::checkNaN(-2.5, 0.0), -2.5);
}

TEST(NumericTest, RandomNumbersStayWithinTheirBounds)
{
    // With equal bounds, only that value can come back.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(u::random(7, 7), 7);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
    {
        // The bounds are given high first. 2000 draws from 3..9 should reach all 7 values.
        int value = u::random(9, 3);
        ASSERT_GE(value, 3);
        ASSERT_LE(value, 9);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u) << "every value of a small range turns up";

    for (int i = 0; i < 200; ++i)
    {
        double r = u::random();
        ASSERT_GE(r, 0.0);
        ASSERT_LE(r, 1.0);
        // The check allows up to 1e-10 above the upper bound of 2.5.
        double d = u::random(2.5, -1.0);
        ASSERT_GE(d, -1.0);
        ASSERT_LE(d, 2.5 + 1e-10);
    }
}

} // namespace
