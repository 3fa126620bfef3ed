// Exact integer arithmetic shared by the calendar values (Date, Time, DateTime): moving a
// day or an instant by a Duration without going through doubles, the walk over a format
// text that the three share, and the shapes of the texts they read. Kept apart so that the
// three classes agree on every rounding rule.
#pragma once

#include "orv_plat/Sources/Duration.h"

#include <cstdint>
#include <functional>
#include <string>

namespace orv
{
namespace plat
{
namespace calendar
{

constexpr int64_t microsecondsPerSecond = 1000000;
constexpr int64_t secondsPerDay = 86400;
constexpr int64_t microsecondsPerDay = secondsPerDay * microsecondsPerSecond;

// The quotient rounded toward negative infinity, and the matching remainder (0 <= r < b),
// for a positive b.
int64_t floorDiv(int64_t a, int64_t b);
int64_t floorMod(int64_t a, int64_t b);

// A duration, negated when sign is negative, as whole days (toward zero) plus a remainder
// of microseconds that lies within about a day of zero. Exact for every stored duration.
struct DaySplit
{
    int64_t days;
    int64_t microseconds;
};
DaySplit splitDuration(const Duration& duration, int sign);

// Adds two day counts, saturating instead of overflowing.
int64_t addDays(int64_t a, int64_t b);

// Walks a format text: a backslash makes the next byte literal (a backslash at the very
// end is dropped); a byte for which letter() gives a non-empty text is replaced by it;
// every other byte is copied.
std::string format(const std::string& text, const std::function<std::string(char)>& letter);

// The number with at least the given count of digits, zero-filled on the left.
std::string padded(int64_t value, int digits);

// The shapes of the texts that the calendar values read, checked before the text is parsed,
// so that nothing before, between or after the fields is skipped and no field is carried
// into the next. A date: year, month and day, each a run of digits (the month may be a run of
// letters instead), apart by runs of ",-./ " ("2024-03-15", "2024 Mar 15"). A time: an
// optional "-", then hours and at most minutes, seconds and a fraction, each a run of digits,
// apart by runs of "-:,."; minutes and seconds below 60 ("14:30:05.25"). Texts are trimmed
// first.
bool isDateText(const std::string& text);
bool isTimeText(const std::string& text);

} // namespace calendar
} // namespace plat
} // namespace orv
