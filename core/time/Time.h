// The public time of day (UTC) with microseconds, over the platform Time, which it owns and
// to which it forwards. Adds the current time and the ordering of times. A time is always
// within 00:00:00.000000 to 23:59:59.999999; see the platform Time for its rules.
#pragma once

#include "core/time/Duration.h"

#include <memory>
#include <string>

namespace orv
{
namespace plat
{
class Time;
}

namespace core
{

class Time
{
public:
    // 00:00:00.000000.
    Time();
    explicit Time(const orv::plat::Time& time);
    Time(const Time& other);
    // Seconds since midnight, clamped into the day.
    explicit Time(int seconds);
    explicit Time(double seconds);
    // "14:30:05" or "14:30:05.250000"; unreadable text gives 00:00:00.
    explicit Time(const std::string& text);
    Time(short hour, short minute, short second, int microsecond);
    virtual ~Time();

    // The time of day in UTC, with its microseconds or on the whole second.
    static Time Current(bool withMicroseconds);

    virtual Time& operator=(const Time& other);
    virtual bool operator==(const Time& other) const;
    virtual bool operator!=(const Time& other) const;
    virtual bool operator<(const Time& other) const;
    virtual bool operator<=(const Time& other) const;
    virtual bool operator>(const Time& other) const;
    virtual bool operator>=(const Time& other) const;
    virtual Duration operator-(const Time& other) const;
    // Moved by the duration, wrapping around midnight.
    virtual Time operator-(const Duration& duration) const;
    virtual Time& operator-=(const Duration& duration);
    virtual Time operator+(const Duration& duration) const;
    virtual Time& operator+=(const Duration& duration);
    // Letters a A G H g h i s u; a backslash makes the next character literal.
    virtual std::string format(const std::string& text) const;
    virtual short hour() const;
    virtual void setHour(short hour);
    virtual short minute() const;
    virtual void setMinute(short minute);
    virtual short second() const;
    virtual void setSecond(short second);
    virtual int microsecond() const;
    virtual void setMicrosecond(int microsecond);
    virtual double secondsSinceMidnight() const;
    virtual void setSecondsSinceMidnight(double seconds);

private:
    friend class DateTime;

    std::unique_ptr<orv::plat::Time> __impl;
};

Time operator+(const Duration& duration, const Time& time);

} // namespace core
} // namespace orv
