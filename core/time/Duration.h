// The public span of time: whole seconds and microseconds over the platform Duration,
// which it owns and to which it forwards. Adds the ordering by length and the offset of
// the local time zone from UTC.
#pragma once

#include <cstdint>
#include <memory>

namespace orv
{
namespace plat
{
class Duration;
}

namespace core
{

class Duration
{
public:
    Duration();
    explicit Duration(const orv::plat::Duration& duration);
    Duration(const Duration& other);
    Duration(int64_t seconds, int microseconds);
    virtual ~Duration();

    // 365-day years, days, hours and minutes.
    static Duration Years(int64_t n);
    static Duration Days(int64_t n);
    static Duration Hours(int64_t n);
    static Duration Minutes(int64_t n);
    // How far local time is ahead of UTC at this moment (daylight saving included);
    // 0 when the local time cannot be determined.
    static Duration TimeZoneOffset();

    virtual Duration& operator=(const Duration& other);
    // Equality compares the stored seconds and microseconds exactly; the ordering compares
    // lengths, so (1, 0) and (0, 1000000) are neither equal nor ordered.
    virtual bool operator==(const Duration& other) const;
    virtual bool operator!=(const Duration& other) const;
    virtual bool operator<(const Duration& other) const;
    virtual bool operator<=(const Duration& other) const;
    virtual bool operator>(const Duration& other) const;
    virtual bool operator>=(const Duration& other) const;
    virtual Duration operator-() const;
    virtual Duration operator-(const Duration& other) const;
    virtual Duration& operator-=(const Duration& other);
    virtual Duration operator+(const Duration& other) const;
    virtual Duration& operator+=(const Duration& other);
    virtual Duration operator*(double factor) const;
    virtual Duration& operator*=(double factor);
    virtual Duration operator/(double divisor) const;
    virtual Duration& operator/=(double divisor);

    // The length in each unit, fraction included.
    virtual double years() const;
    virtual double days() const;
    virtual double hours() const;
    virtual double minutes() const;
    virtual double seconds() const;

private:
    friend class Date;
    friend class Time;
    friend class DateTime;

    std::unique_ptr<orv::plat::Duration> __impl;
};

Duration operator*(double factor, const Duration& duration);

} // namespace core
} // namespace orv
