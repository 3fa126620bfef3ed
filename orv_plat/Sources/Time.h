// A time of day with microseconds, the platform form behind the public Time. It is always
// a time of day, 00:00:00.000000 to 23:59:59.999999: numbers are clamped into the day,
// text past 24:00 (or before 00:00) is read modulo a day, and moving a time by a duration
// wraps around midnight.
#pragma once

#include "orv_plat/Sources/Duration.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace plat
{

class Time
{
public:
    // 00:00:00.000000.
    Time();
    Time(const Time& other);
    // Seconds since midnight, clamped into [0, 86400]; 86400 is the next midnight, read as
    // 00:00:00. A double keeps its fraction to the nearest microsecond.
    explicit Time(int seconds);
    explicit Time(double seconds);
    // "14:30:05" or "14:30:05.250000" (hours may exceed 23); white space around the text
    // is ignored; text that cannot be read gives 00:00:00.
    explicit Time(const std::string& text);
    // Each part clamped: 0..23, 0..59, 0..59, 0..999999.
    Time(short hour, short minute, short second, int microsecond);
    virtual ~Time();

    virtual Time& operator=(const Time& other);
    virtual bool operator==(const Time& other) const;
    virtual bool operator!=(const Time& other) const;
    // The signed difference of the two times of day.
    virtual Duration operator-(const Time& other) const;
    // The time of day moved by the duration, wrapping around midnight.
    virtual Time operator-(const Duration& duration) const;
    virtual Time& operator-=(const Duration& duration);
    virtual Time operator+(const Duration& duration) const;
    virtual Time& operator+=(const Duration& duration);
    // Letters: a A G H g h i s u (see the implementation); a backslash makes the next
    // character literal; everything else is copied.
    virtual std::string format(const std::string& text) const;
    virtual short hour() const;
    // The setters clamp like the constructors and keep the other parts.
    virtual void setHour(short hour);
    virtual short minute() const;
    virtual void setMinute(short minute);
    virtual short second() const;
    virtual void setSecond(short second);
    virtual int microsecond() const;
    virtual void setMicrosecond(int microsecond);
    virtual double secondsSinceMidnight() const;
    virtual void setSecondsSinceMidnight(double seconds);

    // Microseconds since midnight, 0 to 86399999999, and the time of any such count
    // (taken modulo a day).
    int64_t microsecondsSinceMidnight() const { return __microseconds; }
    static Time FromMicroseconds(int64_t microseconds);

private:
    void __setParts(int hour, int minute, int second, int microsecond);

    int64_t __microseconds;
};

Time operator+(const Duration& duration, const Time& time);

} // namespace plat
} // namespace orv
