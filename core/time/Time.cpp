/*
 * Gives each Time its own platform Time, created in every constructor and copied by value, and
 * forwards fields, formatting, arithmetic and seconds since midnight to it. Ordering is computed
 * here field by field through the public accessors. The <= and >= operators add the platform's
 * equality to that ordering. The current time is the time part of DateTime::Current, so it comes
 * from the same single clock reading as the current instant. Moving by a Duration builds a new
 * Time from the platform result, and the compound forms assign it back.
 */
#include "core/time/Time.h"

#include "core/time/DateTime.h"
#include "orv_plat/Sources/Time.h"

namespace orv
{
namespace core
{

Time::Time() : __impl(new orv::plat::Time()) {}

Time::Time(const orv::plat::Time& time) : __impl(new orv::plat::Time(time)) {}

Time::Time(const Time& other) : __impl(new orv::plat::Time(*other.__impl)) {}

Time::Time(int seconds) : __impl(new orv::plat::Time(seconds)) {}

Time::Time(double seconds) : __impl(new orv::plat::Time(seconds)) {}

Time::Time(const std::string& text) : __impl(new orv::plat::Time(text)) {}

Time::Time(short hour, short minute, short second, int microsecond)
    : __impl(new orv::plat::Time(hour, minute, second, microsecond))
{
}

Time::~Time() = default;

Time Time::Current(bool withMicroseconds)
{
    // withMicroseconds passes straight through. With false, DateTime::Current builds the instant
    // from whole seconds only.
    return DateTime::Current(withMicroseconds).time();
}

Time& Time::operator=(const Time& other)
{
    if (this != &other)
        *__impl = *other.__impl;
    return *this;
}

bool Time::operator==(const Time& other) const
{
    return *__impl == *other.__impl;
}

bool Time::operator!=(const Time& other) const
{
    return *__impl != *other.__impl;
}

// The first differing field decides. For example, 10:04:59.999999 < 10:05:00.000000 because minute
// 4 < 5. Microseconds break the tie only when hour, minute and second all match.
bool Time::operator<(const Time& other) const
{
    if (hour() != other.hour())
        return hour() < other.hour();
    if (minute() != other.minute())
        return minute() < other.minute();
    if (second() != other.second())
        return second() < other.second();
    return microsecond() < other.microsecond();
}

bool Time::operator<=(const Time& other) const
{
    return *this == other || *this < other;
}

bool Time::operator>(const Time& other) const
{
    if (hour() != other.hour())
        return hour() > other.hour();
    if (minute() != other.minute())
        return minute() > other.minute();
    if (second() != other.second())
        return second() > other.second();
    return microsecond() > other.microsecond();
}

bool Time::operator>=(const Time& other) const
{
    return *this == other || *this > other;
}

Duration Time::operator-(const Time& other) const
{
    return Duration(*__impl - *other.__impl);
}

Time Time::operator-(const Duration& duration) const
{
    return Time(*__impl - *duration.__impl);
}

// Assigning the moved copy overwrites the owned platform Time in place.
Time& Time::operator-=(const Duration& duration)
{
    *this = *this - duration;
    return *this;
}

Time Time::operator+(const Duration& duration) const
{
    return Time(*__impl + *duration.__impl);
}

Time& Time::operator+=(const Duration& duration)
{
    *this = *this + duration;
    return *this;
}

std::string Time::format(const std::string& text) const
{
    return __impl->format(text);
}

short Time::hour() const
{
    return __impl->hour();
}
void Time::setHour(short hour)
{
    __impl->setHour(hour);
}
short Time::minute() const
{
    return __impl->minute();
}
void Time::setMinute(short minute)
{
    __impl->setMinute(minute);
}
short Time::second() const
{
    return __impl->second();
}
void Time::setSecond(short second)
{
    __impl->setSecond(second);
}
int Time::microsecond() const
{
    return __impl->microsecond();
}
void Time::setMicrosecond(int microsecond)
{
    __impl->setMicrosecond(microsecond);
}
double Time::secondsSinceMidnight() const
{
    return __impl->secondsSinceMidnight();
}
void Time::setSecondsSinceMidnight(double seconds)
{
    __impl->setSecondsSinceMidnight(seconds);
}

// Lets the duration stand on the left. The sum is the same as time + duration and wraps around
// midnight in the same way.
Time operator+(const Duration& duration, const Time& time)
{
    return time + duration;
}

} // namespace core
} // namespace orv
