/*
 * Gives each Date its own platform Date, created in every constructor and copied by value on copy
 * and assignment, and forwards fields, formatting and arithmetic to it. The ordering is computed
 * here by year, then month, then day, through the public accessors. The <= and >= operators
 * combine that ordering with the platform's equality. Today's date is taken from
 * DateTime::Current, so it comes from the same clock path as the current instant. The arithmetic
 * operators build new Dates from the platform result, and the compound forms assign that result
 * back.
 */
#include "core/time/Date.h"

#include "core/time/DateTime.h"
#include "orv_plat/Sources/Date.h"

namespace orv
{
namespace core
{

Date::Date() : __impl(new orv::plat::Date()) {}

Date::Date(const orv::plat::Date& date) : __impl(new orv::plat::Date(date)) {}

Date::Date(const Date& other) : __impl(new orv::plat::Date(*other.__impl)) {}

Date::Date(const std::string& text) : __impl(new orv::plat::Date(text)) {}

Date::Date(short year, short month, short day) : __impl(new orv::plat::Date(year, month, day)) {}

Date::~Date() = default;

Date Date::Current()
{
    return DateTime::Current(false).date();
}

Date& Date::operator=(const Date& other)
{
    if (this != &other)
        *__impl = *other.__impl;
    return *this;
}

bool Date::operator==(const Date& other) const
{
    return *__impl == *other.__impl;
}

bool Date::operator!=(const Date& other) const
{
    return *__impl != *other.__impl;
}

// The first field that differs decides. For example, 2024-03-31 < 2024-04-01 because month 3 < 4,
// so the days 31 and 1 are never compared.
bool Date::operator<(const Date& other) const
{
    if (year() != other.year())
        return year() < other.year();
    if (month() != other.month())
        return month() < other.month();
    return day() < other.day();
}

bool Date::operator<=(const Date& other) const
{
    return *this == other || *this < other;
}

bool Date::operator>(const Date& other) const
{
    if (year() != other.year())
        return year() > other.year();
    if (month() != other.month())
        return month() > other.month();
    return day() > other.day();
}

bool Date::operator>=(const Date& other) const
{
    return *this == other || *this > other;
}

Duration Date::operator-(const Date& other) const
{
    return Duration(*__impl - *other.__impl);
}

Date Date::operator-(const Duration& duration) const
{
    return Date(*__impl - *duration.__impl);
}

// Builds the moved Date and then assigns it, so the owned platform Date is overwritten in place
// rather than replaced.
Date& Date::operator-=(const Duration& duration)
{
    *this = *this - duration;
    return *this;
}

Date Date::operator+(const Duration& duration) const
{
    return Date(*__impl + *duration.__impl);
}

Date& Date::operator+=(const Duration& duration)
{
    *this = *this + duration;
    return *this;
}

std::string Date::format(const std::string& text) const
{
    return __impl->format(text);
}

short Date::year() const
{
    return __impl->year();
}
void Date::setYear(short year)
{
    __impl->setYear(year);
}
short Date::month() const
{
    return __impl->month();
}
void Date::setMonth(short month)
{
    __impl->setMonth(month);
}
short Date::day() const
{
    return __impl->day();
}
void Date::setDay(short day)
{
    __impl->setDay(day);
}
short Date::dayOfWeek() const
{
    return __impl->dayOfWeek();
}
short Date::weekNumber() const
{
    return __impl->weekNumber();
}
short Date::endOfMonth() const
{
    return __impl->endOfMonth();
}
short Date::dayOfYear() const
{
    return __impl->dayOfYear();
}

Date operator+(const Duration& duration, const Date& date)
{
    return date + duration;
}

} // namespace core
} // namespace orv
