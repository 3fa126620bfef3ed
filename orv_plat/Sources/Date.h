// A Gregorian calendar day, the platform form behind the public Date. Every way of making
// or moving a date keeps it within 1970-01-01 to 9999-12-31: a day before that range
// becomes 1970-01-01, one after it 9999-12-31, and a day that its month does not have
// (31 April, 29 February of a common year) becomes 1970-01-01. Text that cannot be read
// gives 1970-01-01 too.
#pragma once

#include "orv_plat/Sources/Duration.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace plat
{

struct __DateImpl;

class Date
{
public:
    // 1970-01-01.
    Date();
    Date(const Date& other);
    // Year, month and day in that order, separated by any of ",-. /", the month as a
    // number or an English name or abbreviation ("2024-03-15", "2024/3/15",
    // "2024-Mar-15"); white space around the text is ignored.
    explicit Date(const std::string& text);
    // The month is clamped into 1..12 and the day into 1..31 before the range rule above.
    Date(short year, short month, short day);
    virtual ~Date();

    virtual Date& operator=(const Date& other);
    virtual bool operator==(const Date& other) const;
    virtual bool operator!=(const Date& other) const;
    // The difference in whole days, as seconds.
    virtual Duration operator-(const Date& other) const;
    // The day on which 00:00 of this day moved by the duration falls: adding 1.5 days
    // moves one day on, subtracting 1.5 days two days back.
    virtual Date operator-(const Duration& duration) const;
    virtual Date& operator-=(const Duration& duration);
    virtual Date operator+(const Duration& duration) const;
    virtual Date& operator+=(const Duration& duration);
    // Letters: D l N j d z W F M n m t Y y (see the implementation); a backslash makes the
    // next character literal; everything else is copied.
    virtual std::string format(const std::string& text) const;
    virtual short year() const;
    // The setters clamp their value (year into 1970..9999, month into 1..12, day into
    // 1..31) and keep the other two parts; a day that would not exist leaves the date as
    // it was.
    virtual void setYear(short year);
    virtual short month() const;
    virtual void setMonth(short month);
    virtual short day() const;
    virtual void setDay(short day);
    // 0 (Sunday) to 6 (Saturday).
    virtual short dayOfWeek() const;
    // The ISO 8601 week number, 1 to 53.
    virtual short weekNumber() const;
    // The number of days of this date's month.
    virtual short endOfMonth() const;
    // 1 to 366.
    virtual short dayOfYear() const;

    // Days since 1970-01-01, and the date of such a count under the range rule.
    int64_t daysSinceEpoch() const;
    static Date FromDaysSinceEpoch(int64_t days);

private:
    void __set(short year, short month, short day);

    std::unique_ptr<__DateImpl> __impl;
};

Date operator+(const Duration& duration, const Date& date);

} // namespace plat
} // namespace orv
