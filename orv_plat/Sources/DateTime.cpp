/*
 * Joins a Date and a Time and moves an instant as a day count since the epoch plus microseconds
 * since midnight. The count constructors, the text parser and the arithmetic all end in
 * __setInstant, which carries whole days out of the microseconds, lets Date clamp the day and
 * gives Time the remainder. Subtracting two instants goes the other way, to one total in
 * microseconds. Formatting sends each letter to Date or Time by the two letter tables.
 */
#include "orv_plat/Sources/DateTime.h"

#include "orv_plat/Sources/CalendarArithmetic.h"
#include "utils/Numeric.h"
#include "utils/Strings.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/date_time/time_parsing.hpp>

#include <cmath>
#include <cstring>

namespace orv
{
namespace plat
{

namespace
{
using calendar::microsecondsPerDay;
using calendar::microsecondsPerSecond;
using calendar::secondsPerDay;

// The two tables share no letter, so the order in which format checks them does not matter.
const char dateLetters[] = "DlNjdzWFMnmtYy";
const char timeLetters[] = "aAGHghisu";

// The fraction of a count of seconds, rounded to the nearest microsecond; a negative
// fraction counts as 0, as the fraction of the instant's own second.
int64_t microsecondsOf(double seconds)
{
    if (!std::isfinite(seconds))
        return 0;
    // Example: 2.25 gives 250000, and -2.25 gives -250000, which the clamp makes 0; the fraction
    // is below one second, so the cast to int cannot overflow.
    const int64_t micro = utils::round((seconds - std::trunc(seconds)) * 1e6);
    return utils::checkRange(static_cast<int>(micro), 0, 999999);
}
} // namespace

DateTime::DateTime() = default;

DateTime::DateTime(const DateTime& other) = default;

DateTime::DateTime(const Date& date, const Time& time) : __date(date), __time(time) {}

DateTime::DateTime(int seconds) : DateTime(static_cast<int64_t>(seconds), int64_t(0)) {}

DateTime::DateTime(int64_t seconds) : DateTime(seconds, int64_t(0)) {}

DateTime::DateTime(double seconds) : DateTime(utils::floor(seconds), microsecondsOf(seconds)) {}

DateTime::DateTime(int64_t seconds, int64_t microseconds)
{
    // Example: -1 second splits into day -1 and 86399 seconds of that day; the day clamps to
    // 1970-01-01, giving 23:59:59 on the epoch day.
    __setInstant(calendar::floorDiv(seconds, secondsPerDay),
                 calendar::floorMod(seconds, secondsPerDay) * microsecondsPerSecond + microseconds);
}

DateTime::DateTime(const std::string& text)
{
    // The date and the time of day, apart at the first space, as the parser splits them.
    const std::string trimmed = utils::stringTrim(text);
    const std::string::size_type space = trimmed.find(' ');
    // Both halves must pass the shared calendar checks before Boost sees the text, so a missing
    // space or a bad half leaves the epoch midnight.
    if (space == std::string::npos || !calendar::isDateText(trimmed.substr(0, space)) ||
        !calendar::isTimeText(trimmed.substr(space + 1)))
        return;
    try
    {
        using boost::posix_time::ptime;
        const ptime parsed = boost::date_time::parse_delimited_time<ptime>(trimmed, ' ');
        if (parsed.is_special())
            return;
        // Counted from the epoch rather than read back as a calendar date, so that a time
        // past 24:00 on 9999-12-31 still lands on a day that can be represented.
        const int64_t since =
            (parsed - ptime(boost::gregorian::date(1970, 1, 1))).total_microseconds();
        __setInstant(calendar::floorDiv(since, microsecondsPerDay),
                     calendar::floorMod(since, microsecondsPerDay));
    }
    catch (...)
    {
        __date = Date();
        __time = Time();
    }
}

// Date and Time apply their own rules to each half, so an impossible date becomes the epoch while
// a valid time is kept.
DateTime::DateTime(short year, short month, short day, short hour, short minute, short second,
                   int microsecond)
    : __date(year, month, day), __time(hour, minute, second, microsecond)
{
}

DateTime::~DateTime() = default;

DateTime& DateTime::operator=(const DateTime& other)
{
    __date = other.__date;
    __time = other.__time;
    return *this;
}

bool DateTime::operator==(const DateTime& other) const
{
    return __date == other.__date && __time == other.__time;
}

bool DateTime::operator!=(const DateTime& other) const
{
    return !(*this == other);
}

Duration DateTime::operator-(const DateTime& other) const
{
    // Both parts are bounded (dates within 10000 years), so the sum fits in microseconds.
    const int64_t total =
        (__date.daysSinceEpoch() - other.__date.daysSinceEpoch()) * microsecondsPerDay +
        (__time.microsecondsSinceMidnight() - other.__time.microsecondsSinceMidnight());
    // C++ division and remainder truncate toward zero, so both fields carry the sign of the total:
    // -1500000 microseconds gives (-1, -500000).
    return Duration(total / microsecondsPerSecond,
                    static_cast<int32_t>(total % microsecondsPerSecond));
}

DateTime DateTime::operator-(const Duration& duration) const
{
    return __moved(duration, -1);
}

DateTime& DateTime::operator-=(const Duration& duration)
{
    *this = *this - duration;
    return *this;
}

DateTime DateTime::operator+(const Duration& duration) const
{
    return __moved(duration, 1);
}

DateTime& DateTime::operator+=(const Duration& duration)
{
    *this = *this + duration;
    return *this;
}

std::string DateTime::format(const std::string& text) const
{
    return calendar::format(text,
                            [this](char c) -> std::string
                            {
                                // strchr also finds a table's terminating NUL, so without this
                                // check a NUL would be routed to Date.
                                if (c == '\0')
                                    return std::string();
                                if (std::strchr(dateLetters, c) != nullptr)
                                    return __date.format(std::string(1, c));
                                if (std::strchr(timeLetters, c) != nullptr)
                                    return __time.format(std::string(1, c));
                                return std::string();
                            });
}

void DateTime::__setInstant(int64_t days, int64_t microsecondsOfDay)
{
    // The microseconds may fall outside one day after a move; floorDiv carries whole days out, so
    // day 5 with -1 microsecond becomes day 4.
    days = calendar::addDays(days, calendar::floorDiv(microsecondsOfDay, microsecondsPerDay));
    __date = Date::FromDaysSinceEpoch(days);
    // floorMod leaves a remainder of 0 up to one day, 23:59:59.999999 in that example.
    __time = Time::FromMicroseconds(calendar::floorMod(microsecondsOfDay, microsecondsPerDay));
}

DateTime DateTime::__moved(const Duration& duration, int sign) const
{
    const calendar::DaySplit split = calendar::splitDuration(duration, sign);
    DateTime result;
    // The duration's days join the day count and its leftover microseconds join the time of day,
    // for __setInstant to normalise.
    result.__setInstant(calendar::addDays(__date.daysSinceEpoch(), split.days),
                        __time.microsecondsSinceMidnight() + split.microseconds);
    return result;
}

DateTime operator+(const Duration& duration, const DateTime& dateTime)
{
    return dateTime + duration;
}

} // namespace plat
} // namespace orv
