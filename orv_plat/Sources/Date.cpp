/*
 * Keeps a Boost Gregorian day behind a privately owned struct and holds it within 1970-01-01 to
 * 9999-12-31 through two helpers: dayOf for year, month and day, and dayOfNumber for day counts
 * since the epoch. Constructors go through dayOf. Moves by a duration turn the date into a day
 * count, shift it and come back through FromDaysSinceEpoch. Setters go through __set, which keeps
 * the old day when the new one would not exist.
 */
#include "orv_plat/Sources/Date.h"

#include "orv_plat/Sources/CalendarArithmetic.h"
#include "utils/Numeric.h"
#include "utils/Strings.h"

#include <boost/date_time/date_parsing.hpp>
#include <boost/date_time/gregorian/gregorian.hpp>

namespace orv
{
namespace plat
{

// Holds the day by value; each Date allocates its own struct, so copies never share it and
// assignment copies only the day.
struct __DateImpl
{
    boost::gregorian::date day;
};

namespace
{
const boost::gregorian::date epoch(1970, 1, 1);
const boost::gregorian::date lastDay(9999, 12, 31);

// Indexed by dayOfWeek, which counts from 0 for Sunday, so the tables start on Sunday.
const char* const shortDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const longDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};
const char* const longMonthNames[] = {"January",   "February", "March",    "April",
                                      "May",       "June",     "July",     "August",
                                      "September", "October",  "November", "December"};
const char* const shortMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int64_t lastDayNumber()
{
    return (lastDay - epoch).days();
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Expects month in 1..12, since it indexes the table with month - 1; callers clamp it first.
int daysInMonth(int year, int month)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

// The range rule shared by every way of making a date from numbers.
boost::gregorian::date dayOf(int year, int month, int day)
{
    // Years are checked before anything is clamped, so (10000, 1, 1) gives 9999-12-31 whatever the
    // month and day.
    if (year < 1970)
        return epoch;
    if (year > 9999)
        return lastDay;
    // Traces: (2024, 13, 5) clamps the month to 12 and gives 2024-12-05; (2023, 2, 29) finds 28
    // days in that February and gives 1970-01-01.
    month = orv::utils::checkRange(month, 1, 12);
    day = orv::utils::checkRange(day, 1, 31);
    if (day > daysInMonth(year, month))
        return epoch;
    return boost::gregorian::date(static_cast<unsigned short>(year),
                                  static_cast<unsigned short>(month),
                                  static_cast<unsigned short>(day));
}

boost::gregorian::date dayOfNumber(int64_t days)
{
    // A count of -1 gives 1970-01-01, not 1969-12-31; the cast to long happens only once both ends
    // are excluded.
    if (days <= 0)
        return epoch;
    if (days >= lastDayNumber())
        return lastDay;
    return epoch + boost::gregorian::days(static_cast<long>(days));
}
} // namespace

Date::Date() : __impl(new __DateImpl{epoch}) {}

Date::Date(const Date& other) : __impl(new __DateImpl(*other.__impl)) {}

Date::Date(const std::string& text) : __impl(new __DateImpl{epoch})
{
    const std::string trimmed = orv::utils::stringTrim(text);
    // Text the shared calendar check rejects never reaches the Boost parser, and the date stays at
    // the epoch from the initializer.
    if (!calendar::isDateText(trimmed))
        return;
    try
    {
        const boost::gregorian::date parsed = boost::date_time::parse_date<boost::gregorian::date>(
            trimmed, boost::date_time::ymd_order_iso);
        // A parsed day obeys the same range as every other date, so that moving it by
        // nothing never changes it.
        __impl->day = dayOf(parsed.year(), parsed.month(), parsed.day());
    }
    catch (...)
    {
        __impl->day = epoch;
    }
}

Date::Date(short year, short month, short day) : __impl(new __DateImpl{dayOf(year, month, day)}) {}

Date::~Date() = default;

Date& Date::operator=(const Date& other)
{
    if (this != &other)
        __impl->day = other.__impl->day;
    return *this;
}

bool Date::operator==(const Date& other) const
{
    return __impl->day == other.__impl->day;
}

bool Date::operator!=(const Date& other) const
{
    return !(*this == other);
}

Duration Date::operator-(const Date& other) const
{
    // Whole days only: 2024-03-15 minus 2024-03-10 is five days of seconds with no microseconds,
    // and an earlier date gives a negative span.
    return Duration((daysSinceEpoch() - other.daysSinceEpoch()) * calendar::secondsPerDay, 0);
}

Date Date::operator-(const Duration& duration) const
{
    // The leftover microseconds are floor-divided by a day, so a negative part of a day takes one
    // more day back; this is how subtracting 1.5 days lands two days earlier.
    const calendar::DaySplit split = calendar::splitDuration(duration, -1);
    const int64_t days =
        split.days + calendar::floorDiv(split.microseconds, calendar::microsecondsPerDay);
    // FromDaysSinceEpoch applies the range rule to the sum, so a move far past either end stops at
    // that end.
    return FromDaysSinceEpoch(calendar::addDays(daysSinceEpoch(), days));
}

Date& Date::operator-=(const Duration& duration)
{
    *this = *this - duration;
    return *this;
}

Date Date::operator+(const Duration& duration) const
{
    const calendar::DaySplit split = calendar::splitDuration(duration, 1);
    const int64_t days =
        split.days + calendar::floorDiv(split.microseconds, calendar::microsecondsPerDay);
    return FromDaysSinceEpoch(calendar::addDays(daysSinceEpoch(), days));
}

Date& Date::operator+=(const Duration& duration)
{
    *this = *this + duration;
    return *this;
}

std::string Date::format(const std::string& text) const
{
    return calendar::format(text,
                            [this](char c) -> std::string
                            {
                                switch (c)
                                {
                                case 'D':
                                    return shortDayNames[dayOfWeek()];
                                case 'l':
                                    return longDayNames[dayOfWeek()];
                                case 'N':
                                    // ISO numbering: Boost's 0 for Sunday becomes 7, and the other
                                    // days keep 1 to 6.
                                    return std::to_string(dayOfWeek() == 0 ? 7 : dayOfWeek());
                                case 'j':
                                    return std::to_string(day());
                                case 'd':
                                    return calendar::padded(day(), 2);
                                case 'z':
                                    return std::to_string(dayOfYear());
                                case 'W':
                                    return std::to_string(weekNumber());
                                case 'F':
                                    return longMonthNames[month() - 1];
                                case 'M':
                                    return shortMonthNames[month() - 1];
                                case 'n':
                                    return std::to_string(month());
                                case 'm':
                                    return calendar::padded(month(), 2);
                                case 't':
                                    return std::to_string(endOfMonth());
                                case 'Y':
                                    return std::to_string(year());
                                case 'y':
                                    // Every year in range has four digits, so dropping two leaves
                                    // two: 2024 gives 24.
                                    return std::to_string(year()).substr(2);
                                default:
                                    return std::string();
                                }
                            });
}

short Date::year() const
{
    return static_cast<short>(__impl->day.year());
}

void Date::setYear(short year)
{
    // The clamp comes first, so setYear(1900) acts as 1970; on 2024-02-29, setYear(2023) leaves
    // the date as it was, since that February has 28 days.
    __set(static_cast<short>(orv::utils::checkRange(year, 1970, 9999)), month(), day());
}

short Date::month() const
{
    return static_cast<short>(__impl->day.month().as_number());
}

void Date::setMonth(short month)
{
    __set(year(), static_cast<short>(orv::utils::checkRange(month, 1, 12)), day());
}

short Date::day() const
{
    return static_cast<short>(__impl->day.day());
}

void Date::setDay(short day)
{
    __set(year(), month(), static_cast<short>(orv::utils::checkRange(day, 1, 31)));
}

short Date::dayOfWeek() const
{
    return static_cast<short>(__impl->day.day_of_week().as_number());
}

short Date::weekNumber() const
{
    return static_cast<short>(__impl->day.week_number());
}

short Date::endOfMonth() const
{
    // Uses this file's table and leap rule: 29 for February 2024, 28 for February 2023.
    return static_cast<short>(daysInMonth(year(), month()));
}

short Date::dayOfYear() const
{
    return static_cast<short>(__impl->day.day_of_year());
}

int64_t Date::daysSinceEpoch() const
{
    return (__impl->day - epoch).days();
}

Date Date::FromDaysSinceEpoch(int64_t days)
{
    Date date;
    date.__impl->day = dayOfNumber(days);
    return date;
}

void Date::__set(short year, short month, short day)
{
    // Checks neither year nor month, relying on the setters' clamps; the only rejection is a day
    // past the end of the month.
    if (day <= daysInMonth(year, month))
        __impl->day = boost::gregorian::date(static_cast<unsigned short>(year),
                                             static_cast<unsigned short>(month),
                                             static_cast<unsigned short>(day));
}

Date operator+(const Duration& duration, const Date& date)
{
    return date + duration;
}

} // namespace plat
} // namespace orv
