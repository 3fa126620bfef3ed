// Arithmetic helpers on doubles and integers shared by every layer: tolerant comparison,
// minimum and maximum of an argument list, clamping, pseudo-random numbers, rounding
// toward or away from zero, rounding to a grid, fractions, angle units, trigonometry that
// never yields a not-a-number, and replacement of infinite and not-a-number values.
//
// Note that floor, ceil and round shadow the standard library's names with other meanings
// for negative values: floor goes toward zero and ceil away from zero. Date and time
// arithmetic relies on exactly these meanings.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdint>
#include <type_traits>

namespace orv
{
namespace utils
{

// Ten machine epsilons: the relative tolerance with which the public value types (points,
// sizes, angles, colours) compare their components.
constexpr double relativeTolerance = 2.220446049250313e-15;

// Absolute and strict: |b - a| < |tolerance|; exact equality when the tolerance is 0 or
// not a number.
bool equalWithinTol(double a, double b, double tolerance);

// Relative: |a - b| <= relTol * max(|a|, |b|). A zero equals only a zero (of either sign);
// a not-a-number equals nothing.
bool equalWithinRelTol(double a, double b, double relTol = relativeTolerance);

namespace detail
{
bool isMinSentinel(double value);
bool isMaxSentinel(double value);
} // namespace detail

// Minimum and maximum of an argument list ended by a sentinel: DBL_MAX for getMin and
// -DBL_MAX for getMax in the double forms (a value within 1e-6 of it counts as the
// sentinel), INT_MAX and -INT_MAX in the int forms. The sentinel takes no part; the minimum
// of x and 1.0 is written getMin(x, 1.0, DBL_MAX). A list also ends at its last argument,
// so a forgotten sentinel reads nothing beyond it. In the double forms a later argument
// that is not a number never replaces the running result; a tie keeps the running result.
// The first argument's type picks the form; the other arguments are converted to it.
template <class... Rest> double getMin(double first, Rest... rest)
{
    static_assert((std::is_arithmetic<Rest>::value && ...), "getMin takes numbers only");
    double result = first;
    bool ended = false;
    auto take = [&](double value)
    {
        if (ended || detail::isMinSentinel(value))
            ended = true;
        else if (value < result)
            result = value;
    };
    (take(static_cast<double>(rest)), ...);
    return result;
}

template <class... Rest> double getMax(double first, Rest... rest)
{
    static_assert((std::is_arithmetic<Rest>::value && ...), "getMax takes numbers only");
    double result = first;
    bool ended = false;
    auto take = [&](double value)
    {
        if (ended || detail::isMaxSentinel(value))
            ended = true;
        else if (value > result)
            result = value;
    };
    (take(static_cast<double>(rest)), ...);
    return result;
}

template <class... Rest> int getMin(int first, Rest... rest)
{
    static_assert((std::is_integral<Rest>::value && ...), "the int getMin takes integers only");
    int result = first;
    bool ended = false;
    auto take = [&](int value)
    {
        if (ended || value == INT_MAX)
            ended = true;
        else if (value < result)
            result = value;
    };
    (take(static_cast<int>(rest)), ...);
    return result;
}

template <class... Rest> int getMax(int first, Rest... rest)
{
    static_assert((std::is_integral<Rest>::value && ...), "the int getMax takes integers only");
    int result = first;
    bool ended = false;
    auto take = [&](int value)
    {
        if (ended || value == -INT_MAX)
            ended = true;
        else if (value > result)
            result = value;
    };
    (take(static_cast<int>(rest)), ...);
    return result;
}

// Clamping and range tests. Range bounds may be given in either order.
double checkMin(double value, double minimum);
int checkMin(int value, int minimum);
double checkMax(double value, double maximum);
int checkMax(int value, int maximum);
double checkRange(double value, double bound1, double bound2);
int checkRange(int value, int bound1, int bound2);
// The replacement when the value is exactly 0 (either sign), else the value.
double checkZero(double value, double replacement);
int checkZero(int value, int replacement);
bool inRange(double value, double bound1, double bound2);
bool inRange(int value, int bound1, int bound2);

// Pseudo-random numbers from the standard library's process-wide generator, seeded once.
// random() lies in [0, 1]; the int form in [min(b1, b2), max(b1, b2)]; the double form
// from the smaller bound to at most 1e-10 above the larger.
double random();
int random(int bound1, int bound2);
double random(double bound1, double bound2);

// Whole numbers. floor goes toward zero, ceil away from zero, round to the nearest with
// halves away from zero. A not-a-number gives 0; values beyond the int64 range saturate.
int64_t floor(double value);
int64_t ceil(double value);
int64_t round(double value);

// The multiple of 1/|denominator| nearest to the value (halves away from zero);
// -DBL_MAX when the denominator is 0.
double roundToDenom(double value, double denominator);
// Rounds to |places| decimal places (halves away from zero); places may be fractional.
double roundToDecimals(double value, double places);

// Writes the value as numerator/denominator over |denominator| (numerator rounded to the
// nearest), reduced by the greatest common divisor when asked. The numerator carries the
// value's sign, whatever the sign of the denominator given; the denominator ends positive.
// A denominator of 0, a value that is not finite or a numerator beyond the int64 range
// leaves both untouched.
void fractionWithDenom(double value, int64_t& denominator, int64_t& numerator, bool reduce);

// a + b, held at INT64_MAX or INT64_MIN where the true sum lies beyond them: for sums of
// values read from files (a stored time plus a wait), which must never wrap around.
int64_t saturatingAdd(int64_t a, int64_t b);

double degreesToRadians(double degrees);
double radiansToDegrees(double radians);

// Trigonometry that never returns a not-a-number for a not-a-number or infinite argument:
// a not-a-number argument counts as 0, an infinite one as +/-DBL_MAX, asin and acos clamp
// their argument into [-1, 1], and a result within the tolerance of 0 becomes +0.
double sin(double radians, double tolerance);
double cos(double radians, double tolerance);
double tan(double radians, double tolerance);
double asin(double x, double tolerance);
double acos(double x, double tolerance);
double atan(double x, double tolerance);

// +infinity becomes limit and -infinity -limit; anything else, not-a-number included, is
// returned unchanged.
double checkInf(double value, double limit);
// A not-a-number becomes the replacement.
double checkNaN(double value, double replacement);

} // namespace utils
} // namespace orv
