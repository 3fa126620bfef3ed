// A signed span of time in whole seconds and microseconds, the platform form behind the
// public Duration. Both fields of a computed span carry the sign of its total and the
// microseconds stay within one second, so -1.5 seconds is held as (-1, -500000). Spans
// built from two numbers keep them exactly as given; equality compares the two fields, so
// (1, 0) and (0, 1000000) are different spans of the same length.
#pragma once

#include <cstdint>

namespace orv
{
namespace plat
{

class Duration
{
public:
    Duration();
    Duration(int64_t seconds, int32_t microseconds);
    Duration(const Duration& other);
    virtual ~Duration();

    // Calendar-free units: a year is always 365 days.
    static Duration Years(int64_t n);
    static Duration Days(int64_t n);
    static Duration Hours(int64_t n);
    static Duration Minutes(int64_t n);

    virtual Duration& operator=(const Duration& other);
    virtual bool operator==(const Duration& other) const;
    virtual bool operator!=(const Duration& other) const;
    virtual Duration operator-() const;
    virtual Duration operator-(const Duration& other) const;
    virtual Duration& operator-=(const Duration& other);
    virtual Duration operator+(const Duration& other) const;
    virtual Duration& operator+=(const Duration& other);
    virtual Duration operator*(double factor) const;
    virtual Duration& operator*=(double factor);
    virtual Duration operator/(double divisor) const;
    virtual Duration& operator/=(double divisor);

    // The total in the given unit, fraction included.
    virtual double years() const;
    virtual double days() const;
    virtual double hours() const;
    virtual double minutes() const;
    virtual double seconds() const;

    // The stored fields as they are.
    int64_t wholeSeconds() const { return __seconds; }
    int32_t microseconds() const { return __microseconds; }

    // The span of a total in seconds: whole seconds toward zero, the rest rounded to the
    // nearest microsecond (halves away from zero). A total that is not a number is 0;
    // totals beyond the 64-bit range of seconds saturate.
    static Duration FromSeconds(double total);

private:
    int64_t __seconds;
    int32_t __microseconds;
};

Duration operator*(double factor, const Duration& duration);

} // namespace plat
} // namespace orv
