/*
 * Gives each Duration its own platform Duration and forwards construction, the unit factories,
 * equality, arithmetic and the unit readings to it. Ordering is computed here from seconds(), a
 * double that includes the fraction. Equality, by contrast, is the platform's exact comparison of
 * the stored parts. The compound operators build the new value and assign it back over the owned
 * platform object. The time-zone offset is read from the C library on each call and is not cached.
 */
#include "core/time/Duration.h"

#include "orv_plat/Sources/Duration.h"

#include <ctime>

namespace orv
{
namespace core
{

Duration::Duration() : __impl(new orv::plat::Duration()) {}

Duration::Duration(const orv::plat::Duration& duration) : __impl(new orv::plat::Duration(duration))
{
}

Duration::Duration(const Duration& other) : __impl(new orv::plat::Duration(*other.__impl)) {}

Duration::Duration(int64_t seconds, int microseconds)
    : __impl(new orv::plat::Duration(seconds, microseconds))
{
}

Duration::~Duration() = default;

Duration Duration::Years(int64_t n)
{
    return Duration(orv::plat::Duration::Years(n));
}
Duration Duration::Days(int64_t n)
{
    return Duration(orv::plat::Duration::Days(n));
}
Duration Duration::Hours(int64_t n)
{
    return Duration(orv::plat::Duration::Hours(n));
}
Duration Duration::Minutes(int64_t n)
{
    return Duration(orv::plat::Duration::Minutes(n));
}

Duration Duration::TimeZoneOffset()
{
    // The zone is read afresh, so that a change of the zone is seen without a restart.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return Duration();
    // tm_gmtoff counts seconds east of UTC. A zone two hours ahead gives Duration(7200, 0), and
    // one five hours behind gives Duration(-18000, 0).
    return Duration(static_cast<int64_t>(local.tm_gmtoff), 0);
}

Duration& Duration::operator=(const Duration& other)
{
    if (this != &other)
        *__impl = *other.__impl;
    return *this;
}

bool Duration::operator==(const Duration& other) const
{
    return *__impl == *other.__impl;
}

bool Duration::operator!=(const Duration& other) const
{
    return *__impl != *other.__impl;
}

bool Duration::operator<(const Duration& other) const
{
    // Comparing doubles makes the ordering follow the whole length. For example, (1, 500000) is
    // less than (2, 0) because 1.5 < 2.0.
    return seconds() < other.seconds();
}

bool Duration::operator<=(const Duration& other) const
{
    return seconds() <= other.seconds();
}

bool Duration::operator>(const Duration& other) const
{
    return seconds() > other.seconds();
}

bool Duration::operator>=(const Duration& other) const
{
    return seconds() >= other.seconds();
}

Duration Duration::operator-() const
{
    // The platform does the negation, and the result is a new Duration, so this one is unchanged.
    return Duration(-*__impl);
}

Duration Duration::operator-(const Duration& other) const
{
    return Duration(*__impl - *other.__impl);
}

Duration& Duration::operator-=(const Duration& other)
{
    *this = *this - other;
    return *this;
}

Duration Duration::operator+(const Duration& other) const
{
    return Duration(*__impl + *other.__impl);
}

Duration& Duration::operator+=(const Duration& other)
{
    *this = *this + other;
    return *this;
}

Duration Duration::operator*(double factor) const
{
    return Duration(*__impl * factor);
}

Duration& Duration::operator*=(double factor)
{
    *this = *this * factor;
    return *this;
}

Duration Duration::operator/(double divisor) const
{
    return Duration(*__impl / divisor);
}

Duration& Duration::operator/=(double divisor)
{
    *this = *this / divisor;
    return *this;
}

double Duration::years() const
{
    return __impl->years();
}
double Duration::days() const
{
    return __impl->days();
}
double Duration::hours() const
{
    return __impl->hours();
}
double Duration::minutes() const
{
    return __impl->minutes();
}
double Duration::seconds() const
{
    return __impl->seconds();
}

// Lets the factor stand on the left, as in 2.0 * d, by forwarding to the member operator.
Duration operator*(double factor, const Duration& duration)
{
    return duration * factor;
}

} // namespace core
} // namespace orv
