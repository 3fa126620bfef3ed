// The public instant: a date and a time of day in UTC, over the platform DateTime, which
// it owns and to which it forwards. Adds the current instant, the ordering of instants and
// access to the two parts. Local time is an instant plus Duration::TimeZoneOffset().
#pragma once

#include "core/time/Date.h"
#include "core/time/Duration.h"
#include "core/time/Time.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace plat
{
class DateTime;
}

namespace core
{

class DateTime
{
public:
    // 1970-01-01 00:00:00.000000.
    DateTime();
    explicit DateTime(const orv::plat::DateTime& dateTime);
    DateTime(const DateTime& other);
    DateTime(const Date& date, const Time& time);
    // Seconds since 1970-01-01 00:00:00 UTC.
    explicit DateTime(int seconds);
    explicit DateTime(int64_t seconds);
    explicit DateTime(double seconds);
    // "2024-03-15 14:30:05"; unreadable text gives 1970-01-01 00:00:00.
    explicit DateTime(const std::string& text);
    DateTime(short year, short month, short day, short hour, short minute, short second,
             int microsecond);
    virtual ~DateTime();

    // Now, in UTC, read from the clock once; without microseconds on the whole second.
    static DateTime Current(bool withMicroseconds);

    virtual DateTime& operator=(const DateTime& other);
    virtual bool operator==(const DateTime& other) const;
    virtual bool operator!=(const DateTime& other) const;
    virtual bool operator<(const DateTime& other) const;
    virtual bool operator<=(const DateTime& other) const;
    virtual bool operator>(const DateTime& other) const;
    virtual bool operator>=(const DateTime& other) const;
    virtual Duration operator-(const DateTime& other) const;
    virtual DateTime operator-(const Duration& duration) const;
    virtual DateTime& operator-=(const Duration& duration);
    virtual DateTime operator+(const Duration& duration) const;
    virtual DateTime& operator+=(const Duration& duration);
    // The letters of Date and of Time together.
    virtual std::string format(const std::string& text) const;

    // Copies of the two parts, and replacement of one of them.
    Date date() const;
    Time time() const;
    void setDate(const Date& date);
    void setTime(const Time& time);

private:
    std::unique_ptr<orv::plat::DateTime> __impl;
};

DateTime operator+(const Duration& duration, const DateTime& dateTime);

} // namespace core
} // namespace orv
