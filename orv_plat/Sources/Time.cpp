/*
 * Holds a time of day as one count of microseconds since midnight, kept within [0, 86400000000) by
 * floorMod, and works out hour, minute, second and microsecond from that count on each read. Every
 * constructor and setter ends either in floorMod of a total or in __setParts, which clamps each
 * part on its own. Arithmetic with Duration goes through calendar::splitDuration and
 * FromMicroseconds, so results wrap around midnight. format hands the parsing of letters to
 * calendar::format and supplies a callback that turns each letter into its text.
 */
#include "orv_plat/Sources/Time.h"

#include "orv_plat/Sources/CalendarArithmetic.h"
#include "utils/Numeric.h"
#include "utils/Strings.h"

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/date_time/time_parsing.hpp>

#include <cmath>

namespace orv
{
namespace plat
{

namespace
{
using calendar::microsecondsPerDay;
using calendar::microsecondsPerSecond;

constexpr int64_t microsecondsPerMinute = 60 * microsecondsPerSecond;
constexpr int64_t microsecondsPerHour = 60 * microsecondsPerMinute;

// Seconds since midnight as a count of microseconds: clamped into [0, 86400] (a
// not-a-number counts as 0), whole seconds taken toward zero and the fraction rounded to
// the nearest microsecond, then read within the day (86400 is the next midnight).
int64_t microsecondsOf(double seconds)
{
    // A not-a-number is replaced before clamping, so it becomes midnight.
    if (std::isnan(seconds))
        seconds = 0.0;
    seconds = orv::utils::checkRange(seconds, 0.0, 86400.0);
    const int64_t whole = orv::utils::floor(seconds);
    // The fraction is rounded and may carry. For example, 3661.25 gives whole 3661 and fraction
    // 250000, which is 01:01:01.250000. 86399.9999996 gives a fraction of 1000000, so the total
    // reaches 86400000000 µs.
    const int64_t fraction = orv::utils::round((seconds - static_cast<double>(whole)) * 1e6);
    // floorMod turns a total of one full day (86400 s, or a rounded carry into it) into 0, which
    // is the next midnight.
    return calendar::floorMod(whole * microsecondsPerSecond + fraction, microsecondsPerDay);
}
} // namespace

Time::Time() : __microseconds(0) {}

Time::Time(const Time& other) : __microseconds(other.__microseconds) {}

// For example, 86400 becomes 0 (00:00:00) and -5 is clamped to 0.
Time::Time(int seconds)
    : __microseconds(calendar::floorMod(
          static_cast<int64_t>(orv::utils::checkRange(seconds, 0, 86400)) * microsecondsPerSecond,
          microsecondsPerDay))
{
}

Time::Time(double seconds) : __microseconds(microsecondsOf(seconds)) {}

Time::Time(const std::string& text) : __microseconds(0)
{
    const std::string trimmed = orv::utils::stringTrim(text);
    // Text that fails the shape check never reaches Boost and leaves midnight.
    if (!calendar::isTimeText(trimmed))
        return;
    try
    {
        // Hours past 23 are accepted and then wrapped: "25:00:00" is 90000000000 µs, which
        // floorMod makes 01:00:00. A negative total would wrap back into the day in the same way.
        const boost::posix_time::time_duration parsed =
            boost::date_time::str_from_delimited_time_duration<boost::posix_time::time_duration,
                                                               char>(trimmed);
        // Special values such as not-a-date-time leave the time at midnight.
        if (!parsed.is_special())
            __microseconds = calendar::floorMod(parsed.total_microseconds(), microsecondsPerDay);
    }
    catch (...)
    {
        // Any exception while parsing gives midnight.
        __microseconds = 0;
    }
}

Time::Time(short hour, short minute, short second, int microsecond) : __microseconds(0)
{
    __setParts(hour, minute, second, microsecond);
}

Time::~Time() = default;

Time& Time::operator=(const Time& other)
{
    __microseconds = other.__microseconds;
    return *this;
}

bool Time::operator==(const Time& other) const
{
    return __microseconds == other.__microseconds;
}

bool Time::operator!=(const Time& other) const
{
    return !(*this == other);
}

Duration Time::operator-(const Time& other) const
{
    // Both the difference and the split truncate toward zero, so seconds and microseconds share a
    // sign. For example, 00:00:01.5 minus 00:00:03 is -1500000 µs, which becomes Duration(-1,
    // -500000).
    const int64_t difference = __microseconds - other.__microseconds;
    return Duration(difference / microsecondsPerSecond,
                    static_cast<int32_t>(difference % microsecondsPerSecond));
}

Time Time::operator-(const Duration& duration) const
{
    // Only the split's microseconds are added, and FromMicroseconds wraps the sum. For example, a
    // sum of -1800000000 µs becomes 23:30:00.
    const calendar::DaySplit split = calendar::splitDuration(duration, -1);
    return FromMicroseconds(__microseconds + split.microseconds);
}

Time& Time::operator-=(const Duration& duration)
{
    *this = *this - duration;
    return *this;
}

Time Time::operator+(const Duration& duration) const
{
    const calendar::DaySplit split = calendar::splitDuration(duration, 1);
    return FromMicroseconds(__microseconds + split.microseconds);
}

Time& Time::operator+=(const Duration& duration)
{
    *this = *this + duration;
    return *this;
}

std::string Time::format(const std::string& text) const
{
    // The callback receives one letter at a time and works out the hour again on each call.
    return calendar::format(text,
                            [this](char c) -> std::string
                            {
                                const int h = hour();
                                // The 12-hour clock has no 0: hour 0 gives 12, 12 gives 12, and 13
                                // gives 1.
                                const int h12 = h % 12 == 0 ? 12 : h % 12;
                                switch (c)
                                {
                                case 'a':
                                    // Hours 0 to 11 are "am" and 12 to 23 are "pm".
                                    return h < 12 ? "am" : "pm";
                                case 'A':
                                    return h < 12 ? "AM" : "PM";
                                case 'G':
                                    return std::to_string(h);
                                case 'H':
                                    return calendar::padded(h, 2);
                                case 'g':
                                    return std::to_string(h12);
                                case 'h':
                                    return calendar::padded(h12, 2);
                                case 'i':
                                    return calendar::padded(minute(), 2);
                                case 's':
                                    return calendar::padded(second(), 2);
                                case 'u':
                                    return calendar::padded(microsecond(), 6);
                                default:
                                    // Any other character the callback receives gives no text.
                                    return std::string();
                                }
                            });
}

short Time::hour() const
{
    // The count stays below 86400000000, so the hour is always 0 to 23.
    return static_cast<short>(__microseconds / microsecondsPerHour);
}

void Time::setHour(short hour)
{
    // The other parts are read before rebuilding, so only the hour changes. An out-of-range hour
    // is clamped and does not carry into other parts.
    __setParts(hour, minute(), second(), microsecond());
}

short Time::minute() const
{
    // For example, 3661250000 % 3600000000 is 61250000, and divided by 60000000 that gives minute
    // 1.
    return static_cast<short>(__microseconds % microsecondsPerHour / microsecondsPerMinute);
}

void Time::setMinute(short minute)
{
    __setParts(hour(), minute, second(), microsecond());
}

short Time::second() const
{
    return static_cast<short>(__microseconds % microsecondsPerMinute / microsecondsPerSecond);
}

void Time::setSecond(short second)
{
    __setParts(hour(), minute(), second, microsecond());
}

int Time::microsecond() const
{
    return static_cast<int>(__microseconds % microsecondsPerSecond);
}

void Time::setMicrosecond(int microsecond)
{
    __setParts(hour(), minute(), second(), microsecond);
}

double Time::secondsSinceMidnight() const
{
    // Whole seconds and the fraction are converted separately, so the whole part stays exact:
    // 3661250000 gives 3661 + 0.25.
    return static_cast<double>(__microseconds / microsecondsPerSecond) +
           static_cast<double>(__microseconds % microsecondsPerSecond) / 1e6;
}

void Time::setSecondsSinceMidnight(double seconds)
{
    __microseconds = microsecondsOf(seconds);
}

Time Time::FromMicroseconds(int64_t microseconds)
{
    Time time;
    // Negative counts wrap backwards: -1 gives 86399999999, which is 23:59:59.999999.
    time.__microseconds = calendar::floorMod(microseconds, microsecondsPerDay);
    return time;
}

void Time::__setParts(int hour, int minute, int second, int microsecond)
{
    using orv::utils::checkRange;
    // Each part is clamped independently, so hour 25 becomes 23 with no carry. The largest sum is
    // 86399999999.
    __microseconds = checkRange(hour, 0, 23) * microsecondsPerHour +
                     checkRange(minute, 0, 59) * microsecondsPerMinute +
                     checkRange(second, 0, 59) * microsecondsPerSecond +
                     checkRange(microsecond, 0, 999999);
}

Time operator+(const Duration& duration, const Time& time)
{
    // Lets a duration stand on the left of +, with the same result as time + duration.
    return time + duration;
}

} // namespace plat
} // namespace orv
