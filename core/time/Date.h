// The public calendar day (UTC), over the platform Date, which it owns and to which it
// forwards. Adds today's date and the ordering of days. Dates lie within 1970-01-01 to
// 9999-12-31; see the platform Date for the rules that keep them there.
#pragma once

#include "core/time/Duration.h"

#include <memory>
#include <string>

namespace orv
{
namespace plat
{
class Date;
}

namespace core
{

class Date
{
public:
    // 1970-01-01.
    Date();
    explicit Date(const orv::plat::Date& date);
    Date(const Date& other);
    // "2024-03-15", "2024/3/15", "2024-Mar-15"; unreadable text gives 1970-01-01.
    explicit Date(const std::string& text);
    Date(short year, short month, short day);
    virtual ~Date();

    // Today in UTC.
    static Date Current();

    virtual Date& operator=(const Date& other);
    virtual bool operator==(const Date& other) const;
    virtual bool operator!=(const Date& other) const;
    virtual bool operator<(const Date& other) const;
    virtual bool operator<=(const Date& other) const;
    virtual bool operator>(const Date& other) const;
    virtual bool operator>=(const Date& other) const;
    // The difference in whole days, as seconds.
    virtual Duration operator-(const Date& other) const;
    // The day on which 00:00 of this day moved by the duration falls.
    virtual Date operator-(const Duration& duration) const;
    virtual Date& operator-=(const Duration& duration);
    virtual Date operator+(const Duration& duration) const;
    virtual Date& operator+=(const Duration& duration);
    // Letters D l N j d z W F M n m t Y y; a backslash makes the next character literal.
    virtual std::string format(const std::string& text) const;
    virtual short year() const;
    virtual void setYear(short year);
    virtual short month() const;
    virtual void setMonth(short month);
    virtual short day() const;
    virtual void setDay(short day);
    // 0 (Sunday) to 6 (Saturday).
    virtual short dayOfWeek() const;
    // The ISO 8601 week number.
    virtual short weekNumber() const;
    // The number of days of the month.
    virtual short endOfMonth() const;
    // 1 to 366.
    virtual short dayOfYear() const;

private:
    friend class DateTime;

    std::unique_ptr<orv::plat::Date> __impl;
};

Date operator+(const Duration& duration, const Date& date);

} // namespace core
} // namespace orv
