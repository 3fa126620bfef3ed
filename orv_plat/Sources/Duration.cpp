/*
 * Stores a span as whole seconds plus microseconds and does all arithmetic through a double total
 * in seconds and back via FromSeconds, so results are as exact as such a double allows. The unit
 * factories multiply whole counts, saturating at plus or minus INT64_MAX, and the unit readers
 * divide the double total down unit by unit. Only FromSeconds normalises the fields; the
 * two-number constructor stores them unchanged.
 */
#include "orv_plat/Sources/Duration.h"

#include "utils/Numeric.h"

#include <cmath>
#include <cstdint>

namespace orv
{
namespace plat
{

namespace
{
constexpr int64_t secondsPerMinute = 60;
constexpr int64_t secondsPerHour = 3600;
constexpr int64_t secondsPerDay = 86400;
// Always 365 days, so Years(1) is 31536000 seconds.
constexpr int64_t secondsPerYear = 365 * secondsPerDay;
constexpr int32_t microsecondsPerSecond = 1000000;

// 2^63: the first double that no longer fits the seconds field.
constexpr double secondsLimit = 9223372036854775808.0;

// n whole units of the given length, saturated rather than overflowing.
Duration unitsOf(int64_t n, int64_t unit)
{
    // Checked before multiplying: Days(n) with n above INT64_MAX / 86400 gives INT64_MAX seconds
    // instead of wrapping. The negative side stops at -INT64_MAX, which has a positive twin.
    if (n > INT64_MAX / unit)
        return Duration(INT64_MAX, 0);
    if (n < -(INT64_MAX / unit))
        return Duration(-INT64_MAX, 0);
    return Duration(n * unit, 0);
}
} // namespace

Duration::Duration() : __seconds(0), __microseconds(0) {}

Duration::Duration(int64_t seconds, int32_t microseconds)
    : __seconds(seconds), __microseconds(microseconds)
{
}

Duration::Duration(const Duration& other)
    : __seconds(other.__seconds), __microseconds(other.__microseconds)
{
}

Duration::~Duration() = default;

Duration Duration::Years(int64_t n)
{
    return unitsOf(n, secondsPerYear);
}
Duration Duration::Days(int64_t n)
{
    return unitsOf(n, secondsPerDay);
}
Duration Duration::Hours(int64_t n)
{
    return unitsOf(n, secondsPerHour);
}
Duration Duration::Minutes(int64_t n)
{
    return unitsOf(n, secondsPerMinute);
}

Duration Duration::FromSeconds(double total)
{
    // NaN compares false with both limits, so it must be caught before them.
    if (std::isnan(total))
        return Duration();
    if (total >= secondsLimit)
        return Duration(INT64_MAX, 0);
    if (total <= -secondsLimit)
        return Duration(-INT64_MAX, 0);

    int64_t seconds = orv::utils::floor(total);
    int64_t micro = orv::utils::round((total - static_cast<double>(seconds)) * 1e6);
    // Rounding may reach a whole second (0.9999996 s); carry it so that the fields of
    // equal totals are equal.
    if (micro >= microsecondsPerSecond && seconds < INT64_MAX)
    {
        // 0.9999996 rounds to 1000000 microseconds and ends as (1, 0); at the saturated end the
        // carry is skipped so the seconds cannot overflow.
        ++seconds;
        micro -= microsecondsPerSecond;
    }
    else if (micro <= -microsecondsPerSecond && seconds > -INT64_MAX)
    {
        --seconds;
        micro += microsecondsPerSecond;
    }
    return Duration(seconds, static_cast<int32_t>(micro));
}

Duration& Duration::operator=(const Duration& other)
{
    __seconds = other.__seconds;
    __microseconds = other.__microseconds;
    return *this;
}

bool Duration::operator==(const Duration& other) const
{
    return __seconds == other.__seconds && __microseconds == other.__microseconds;
}

bool Duration::operator!=(const Duration& other) const
{
    return !(*this == other);
}

Duration Duration::operator-() const
{
    // The most negative count has no positive twin; it saturates instead of overflowing.
    int64_t seconds = __seconds == INT64_MIN ? INT64_MAX : -__seconds;
    int32_t micro = __microseconds == INT32_MIN ? INT32_MAX : -__microseconds;
    return Duration(seconds, micro);
}

Duration Duration::operator-(const Duration& other) const
{
    // (1, 0) minus (0, 1000000) gives (0, 0), because only the double totals are subtracted.
    return FromSeconds(seconds() - other.seconds());
}

Duration& Duration::operator-=(const Duration& other)
{
    *this = *this - other;
    return *this;
}

Duration Duration::operator+(const Duration& other) const
{
    return FromSeconds(seconds() + other.seconds());
}

Duration& Duration::operator+=(const Duration& other)
{
    *this = *this + other;
    return *this;
}

Duration Duration::operator*(double factor) const
{
    return FromSeconds(seconds() * factor);
}

Duration& Duration::operator*=(double factor)
{
    *this = *this * factor;
    return *this;
}

Duration Duration::operator/(double divisor) const
{
    // A divisor of 0 gives an infinite total that FromSeconds saturates, or NaN for a zero span,
    // which gives 0.
    return FromSeconds(seconds() / divisor);
}

Duration& Duration::operator/=(double divisor)
{
    *this = *this / divisor;
    return *this;
}

double Duration::years() const
{
    // Each reader divides the next smaller unit: Days(365).years() is 1.0, and Hours(36).days() is
    // 1.5.
    return days() / 365.0;
}
double Duration::days() const
{
    return hours() / 24.0;
}
double Duration::hours() const
{
    return minutes() / 60.0;
}
double Duration::minutes() const
{
    return seconds() / 60.0;
}

double Duration::seconds() const
{
    // Adds the fields as given, so a span built as (1, -500000) reads 0.5.
    return static_cast<double>(__seconds) + static_cast<double>(__microseconds) / 1e6;
}

Duration operator*(double factor, const Duration& duration)
{
    return duration * factor;
}

} // namespace plat
} // namespace orv
