// A date and a time of day together, always in UTC: the platform form behind the public
// DateTime. The date keeps the range of Date (1970-01-01 to 9999-12-31); an instant
// outside it keeps its time of day on the nearest end of the range, so one second before
// the epoch reads 1970-01-01 23:59:59.
#pragma once

#include "orv_plat/Sources/Date.h"
#include "orv_plat/Sources/Duration.h"
#include "orv_plat/Sources/Time.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace plat
{

class DateTime
{
public:
    // 1970-01-01 00:00:00.000000.
    DateTime();
    DateTime(const DateTime& other);
    DateTime(const Date& date, const Time& time);
    // Seconds since 1970-01-01 00:00:00 UTC. A double is taken toward zero for its whole
    // seconds, and its fraction, rounded to the nearest microsecond, clamped into
    // 0..999999.
    explicit DateTime(int seconds);
    explicit DateTime(int64_t seconds);
    explicit DateTime(double seconds);
    // A date and a time as Date and Time read them, separated by one space
    // ("2024-03-15 14:30:05"); text that cannot be read gives 1970-01-01 00:00:00.
    explicit DateTime(const std::string& text);
    DateTime(short year, short month, short day, short hour, short minute, short second,
             int microsecond);
    virtual ~DateTime();

    virtual DateTime& operator=(const DateTime& other);
    virtual bool operator==(const DateTime& other) const;
    virtual bool operator!=(const DateTime& other) const;
    // (date - date) + (time - time).
    virtual Duration operator-(const DateTime& other) const;
    // The instant moved by the duration, its date kept within the range of Date.
    virtual DateTime operator-(const Duration& duration) const;
    virtual DateTime& operator-=(const Duration& duration);
    virtual DateTime operator+(const Duration& duration) const;
    virtual DateTime& operator+=(const Duration& duration);
    // The letters of Date and of Time together (the two sets do not overlap).
    virtual std::string format(const std::string& text) const;

    const Date& date() const { return __date; }
    const Time& time() const { return __time; }
    void setDate(const Date& date) { __date = date; }
    void setTime(const Time& time) { __time = time; }

private:
    DateTime(int64_t seconds, int64_t microseconds);
    void __setInstant(int64_t days, int64_t microsecondsOfDay);
    DateTime __moved(const Duration& duration, int sign) const;

    Date __date;
    Time __time;
};

DateTime operator+(const Duration& duration, const DateTime& dateTime);

} // namespace plat
} // namespace orv
