/*
 * Gives each DateTime its own platform DateTime, copied by value on copy and assignment, and
 * forwards construction, equality, arithmetic and formatting to it. The current instant is read
 * here from the realtime clock and built through the 64-bit seconds constructor. Its microseconds
 * are then set through the platform time part. Ordering compares the date parts first and compares
 * the time parts only when the dates are equal, using copies built by date() and time(). Date and
 * Time, as friends, let this class reach their platform objects directly when a DateTime is built
 * from parts or given new ones.
 */
#include "core/time/DateTime.h"

#include "orv_plat/Sources/DateTime.h"

#include <ctime>

namespace orv
{
namespace core
{

DateTime::DateTime() : __impl(new orv::plat::DateTime()) {}

DateTime::DateTime(const orv::plat::DateTime& dateTime) : __impl(new orv::plat::DateTime(dateTime))
{
}

DateTime::DateTime(const DateTime& other) : __impl(new orv::plat::DateTime(*other.__impl)) {}

DateTime::DateTime(const Date& date, const Time& time)
    : __impl(new orv::plat::DateTime(*date.__impl, *time.__impl))
{
}

DateTime::DateTime(int seconds) : __impl(new orv::plat::DateTime(seconds)) {}

DateTime::DateTime(int64_t seconds) : __impl(new orv::plat::DateTime(seconds)) {}

DateTime::DateTime(double seconds) : __impl(new orv::plat::DateTime(seconds)) {}

DateTime::DateTime(const std::string& text) : __impl(new orv::plat::DateTime(text)) {}

DateTime::DateTime(short year, short month, short day, short hour, short minute, short second,
                   int microsecond)
    : __impl(new orv::plat::DateTime(year, month, day, hour, minute, second, microsecond))
{
}

DateTime::~DateTime() = default;

DateTime DateTime::Current(bool withMicroseconds)
{
    // One reading of one clock: the seconds and their fraction belong to the same moment.
    timespec now{};
    // If clock_gettime fails, the seconds come from std::time. tv_nsec then stays 0 from the zero
    // initialisation, so the microseconds added below are 0.
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
        now.tv_sec = std::time(nullptr);
    DateTime current(static_cast<int64_t>(now.tv_sec));
    if (withMicroseconds)
    {
        orv::plat::Time time = current.__impl->time();
        // Nanoseconds are cut to whole microseconds, so 123456789 ns gives 123456.
        time.setMicrosecond(static_cast<int>(now.tv_nsec / 1000));
        current.__impl->setTime(time);
    }
    return current;
}

DateTime& DateTime::operator=(const DateTime& other)
{
    if (this != &other)
        *__impl = *other.__impl;
    return *this;
}

bool DateTime::operator==(const DateTime& other) const
{
    return *__impl == *other.__impl;
}

bool DateTime::operator!=(const DateTime& other) const
{
    return *__impl != *other.__impl;
}

bool DateTime::operator<(const DateTime& other) const
{
    const Date mine = date();
    const Date theirs = other.date();
    // Each call builds four temporary copies. For example, 2024-03-15 23:59 is less than
    // 2024-03-16 00:00 because the dates differ, and the times are never compared.
    return mine < theirs || (mine == theirs && time() < other.time());
}

bool DateTime::operator<=(const DateTime& other) const
{
    return *this == other || *this < other;
}

bool DateTime::operator>(const DateTime& other) const
{
    const Date mine = date();
    const Date theirs = other.date();
    return mine > theirs || (mine == theirs && time() > other.time());
}

bool DateTime::operator>=(const DateTime& other) const
{
    return *this == other || *this > other;
}

Duration DateTime::operator-(const DateTime& other) const
{
    return Duration(*__impl - *other.__impl);
}

DateTime DateTime::operator-(const Duration& duration) const
{
    return DateTime(*__impl - *duration.__impl);
}

DateTime& DateTime::operator-=(const Duration& duration)
{
    *this = *this - duration;
    return *this;
}

DateTime DateTime::operator+(const Duration& duration) const
{
    return DateTime(*__impl + *duration.__impl);
}

DateTime& DateTime::operator+=(const Duration& duration)
{
    *this = *this + duration;
    return *this;
}

std::string DateTime::format(const std::string& text) const
{
    return __impl->format(text);
}

Date DateTime::date() const
{
    return Date(__impl->date());
}

Time DateTime::time() const
{
    return Time(__impl->time());
}

void DateTime::setDate(const Date& date)
{
    __impl->setDate(*date.__impl);
}

void DateTime::setTime(const Time& time)
{
    __impl->setTime(*time.__impl);
}

DateTime operator+(const Duration& duration, const DateTime& dateTime)
{
    return dateTime + duration;
}

} // namespace core
} // namespace orv
