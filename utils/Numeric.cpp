/*
 * Numeric helpers shared across layers: comparisons within an absolute or relative tolerance,
 * clamping and range tests whose two bounds may come in either order, conversions to int64 that
 * saturate instead of overflowing, rounding to a denominator or to decimal places, fractions with
 * a given denominator, and trigonometry that sanitizes its argument and snaps near-zero results to
 * zero. Every random overload draws from one generator through randomUnit, which seeds the C
 * library generator on the first draw of the process.
 */
#include "utils/Numeric.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <unistd.h>

namespace orv
{
namespace utils
{

namespace
{

// 2^63 as a double: the first magnitude that no int64 holds (on the positive side).
constexpr double int64Bound = 9223372036854775808.0;

// 2^53: from here on every double is a whole number.
constexpr double wholeBound = 9007199254740992.0;

// NaN gives 0, and anything at or beyond ±2^63 clamps to the nearest int64 limit (1e19 gives
// INT64_MAX); callers pass whole values, so the cast itself drops no fraction.
int64_t toInt64Saturated(double whole)
{
    if (std::isnan(whole))
        return 0;
    if (whole >= int64Bound)
        return INT64_MAX;
    if (whole < -int64Bound)
        return INT64_MIN;
    return static_cast<int64_t>(whole);
}

// The exchange in randomUnit flips this exactly once, so only one caller seeds the generator.
std::atomic<bool> randomSeeded(false);

// One draw of the shared generator, from 0 to 1 inclusive.
double randomUnit()
{
    if (!randomSeeded.exchange(true))
    {
        // Summed in unsigned arithmetic so that the sum wraps instead of overflowing.
        unsigned int seed = static_cast<unsigned int>(std::time(nullptr)) +
                            static_cast<unsigned int>(getpid()) +
                            static_cast<unsigned int>(std::clock());
        std::srand(seed);
        std::rand();
    }
    return static_cast<double>(std::rand()) / 2147483647.0;
}

// NaN becomes 0 and an infinity becomes ±DBL_MAX, so the std functions always get a finite
// argument.
double guardArgument(double x)
{
    if (std::isnan(x))
        return 0.0;
    if (std::isinf(x))
        return x > 0 ? DBL_MAX : -DBL_MAX;
    return x;
}

// Tiny residues become an exact 0: with tolerance 1e-10, a sine of about 1e-16 comes back as 0.
double snapZero(double result, double tolerance)
{
    return equalWithinTol(result, 0.0, tolerance) ? 0.0 : result;
}

// value × k rounded to the nearest whole number (halves away from zero) and divided by k.
// Where value × k is already whole, or not finite, the value is its own rounding.
double roundScaled(double value, double k)
{
    double scaled = value * k;
    // Written as a negated less-than so that NaN and infinity also return value unchanged; from
    // 2^53 up the product is already whole. Example: roundToDenom(0.3, 4) scales to 1.2, rounds to
    // 1 and gives 0.25.
    if (!(std::fabs(scaled) < wholeBound))
        return value;
    return static_cast<double>(round(scaled)) / k;
}

} // namespace

bool equalWithinTol(double a, double b, double tolerance)
{
    // A zero or NaN tolerance demands exact equality, and a negative tolerance counts by its
    // magnitude; the test is strict, so 1.0 and 1.5 are not equal within 0.5.
    if (tolerance == 0.0 || std::isnan(tolerance))
        return a == b;
    return std::fabs(b - a) < std::fabs(tolerance);
}

bool equalWithinRelTol(double a, double b, double relTol)
{
    // The allowed gap scales with the larger magnitude, so two zeros are equal for any relTol.
    return std::fabs(a - b) <= relTol * std::fmax(std::fabs(a), std::fabs(b));
}

namespace detail
{
bool isMinSentinel(double value)
{
    return equalWithinTol(value, DBL_MAX, 1e-6);
}
bool isMaxSentinel(double value)
{
    return equalWithinTol(value, -DBL_MAX, 1e-6);
}
} // namespace detail

double checkMin(double value, double minimum)
{
    return value < minimum ? minimum : value;
}
int checkMin(int value, int minimum)
{
    return value < minimum ? minimum : value;
}
double checkMax(double value, double maximum)
{
    return value > maximum ? maximum : value;
}
int checkMax(int value, int maximum)
{
    return value > maximum ? maximum : value;
}

double checkRange(double value, double bound1, double bound2)
{
    // Bounds are sorted first: checkRange(-3, 10, 0) gives 0, and checkRange(5, 10, 0) gives 5.
    double lo = bound1 < bound2 ? bound1 : bound2;
    double hi = bound1 < bound2 ? bound2 : bound1;
    return checkMax(checkMin(value, lo), hi);
}

int checkRange(int value, int bound1, int bound2)
{
    int lo = bound1 < bound2 ? bound1 : bound2;
    int hi = bound1 < bound2 ? bound2 : bound1;
    return checkMax(checkMin(value, lo), hi);
}

double checkZero(double value, double replacement)
{
    return value == 0.0 ? replacement : value;
}
int checkZero(int value, int replacement)
{
    return value == 0 ? replacement : value;
}

bool inRange(double value, double bound1, double bound2)
{
    double lo = bound1 < bound2 ? bound1 : bound2;
    double hi = bound1 < bound2 ? bound2 : bound1;
    return value >= lo && value <= hi;
}

bool inRange(int value, int bound1, int bound2)
{
    int lo = bound1 < bound2 ? bound1 : bound2;
    int hi = bound1 < bound2 ? bound2 : bound1;
    return value >= lo && value <= hi;
}

double random()
{
    return randomUnit();
}

int random(int bound1, int bound2)
{
    // The span hi - lo + 1 times a unit draw in [0, 1] truncates into lo..hi+1, and the rare hi+1
    // clamps to hi: bounds 1 and 6 give 1 to 6.
    int64_t lo = bound1 < bound2 ? bound1 : bound2;
    int64_t hi = bound1 < bound2 ? bound2 : bound1;
    // In 64 bits, so that bounds spanning more than the int range cannot overflow.
    int64_t result = lo + static_cast<int64_t>(static_cast<double>(hi - lo + 1) * randomUnit());
    return static_cast<int>(result > hi ? hi : result);
}

double random(double bound1, double bound2)
{
    double lo = bound1 < bound2 ? bound1 : bound2;
    double hi = bound1 < bound2 ? bound2 : bound1;
    return lo + (hi - lo + 1e-10) * randomUnit();
}

int64_t floor(double value)
{
    return toInt64Saturated(std::trunc(value));
}

int64_t ceil(double value)
{
    return toInt64Saturated(value < 0 ? std::floor(value) : std::ceil(value));
}

int64_t round(double value)
{
    return toInt64Saturated(std::round(value));
}

double roundToDenom(double value, double denominator)
{
    double k = std::fabs(denominator);
    // A zero denominator answers -DBL_MAX rather than dividing by zero.
    if (k == 0.0)
        return -DBL_MAX;
    return roundScaled(value, k);
}

double roundToDecimals(double value, double places)
{
    // The sign of places is ignored: -2 rounds exactly as 2 does.
    return roundScaled(value, std::pow(10.0, std::fabs(places)));
}

void fractionWithDenom(double value, int64_t& denominator, int64_t& numerator, bool reduce)
{
    // Both outputs keep their values on this early return, as on the overflow return below.
    if (denominator == 0 || !std::isfinite(value))
        return;
    // |INT64_MIN| has no int64; the nearest denominator that has one stands in for it.
    int64_t d = denominator == INT64_MIN ? INT64_MAX : std::llabs(denominator);
    // Example: value -0.75 with denominator 8 scales to 6; reducing by gcd 2 gives 3/4, and the
    // sign then makes the numerator -3.
    double scaled = std::round(std::fabs(value) * static_cast<double>(d));
    if (!(scaled < int64Bound))
        return;
    int64_t n = static_cast<int64_t>(scaled);
    if (reduce)
    {
        // gcd(0, d) is d, so a zero value reduces to 0/1.
        int64_t divisor = std::gcd(n, d);
        n /= divisor;
        d /= divisor;
    }
    // The fraction stands for the value: a negative denominator given changes nothing of it.
    if (value < 0)
        n = -n;
    denominator = d;
    numerator = n;
}

int64_t saturatingAdd(int64_t a, int64_t b)
{
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // Overflow needs both operands of one sign, so the sign of b tells which limit to give.
    return b > 0 ? INT64_MAX : INT64_MIN;
}

double degreesToRadians(double degrees)
{
    return degrees * 0.017453292519943295;
}
double radiansToDegrees(double radians)
{
    return radians * 57.29577951308232;
}

double sin(double radians, double tolerance)
{
    return snapZero(std::sin(guardArgument(radians)), tolerance);
}

double cos(double radians, double tolerance)
{
    return snapZero(std::cos(guardArgument(radians)), tolerance);
}

double tan(double radians, double tolerance)
{
    return snapZero(std::tan(guardArgument(radians)), tolerance);
}

double asin(double x, double tolerance)
{
    // Inputs just outside [-1, 1], such as 1.0000001 from rounding, clamp to the edge instead of
    // making NaN.
    return snapZero(std::asin(checkRange(guardArgument(x), -1.0, 1.0)), tolerance);
}

double acos(double x, double tolerance)
{
    return snapZero(std::acos(checkRange(guardArgument(x), -1.0, 1.0)), tolerance);
}

double atan(double x, double tolerance)
{
    return snapZero(std::atan(guardArgument(x)), tolerance);
}

double checkInf(double value, double limit)
{
    // NaN passes through unchanged; only infinities are replaced, keeping their sign.
    if (std::isinf(value))
        return value > 0 ? limit : -limit;
    return value;
}

double checkNaN(double value, double replacement)
{
    return std::isnan(value) ? replacement : value;
}

} // namespace utils
} // namespace orv
