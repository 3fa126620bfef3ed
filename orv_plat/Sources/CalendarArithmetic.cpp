#include "orv_plat/Sources/CalendarArithmetic.h"

#include <cstdio>

namespace orv
{
namespace plat
{
namespace calendar
{

int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

int64_t floorMod(int64_t a, int64_t b)
{
    return a - floorDiv(a, b) * b;
}

DaySplit splitDuration(const Duration& duration, int sign)
{
    const int64_t seconds = duration.wholeSeconds();
    const int64_t direction = sign < 0 ? -1 : 1;
    // |seconds / 86400| is far below the int64 limit, and the remainder in microseconds
    // is below a day plus the microsecond field, so neither product nor negation overflows.
    DaySplit split;
    split.days = direction * (seconds / secondsPerDay);
    split.microseconds =
        direction * ((seconds % secondsPerDay) * microsecondsPerSecond + duration.microseconds());
    return split;
}

int64_t addDays(int64_t a, int64_t b)
{
    if (b > 0 && a > INT64_MAX - b)
        return INT64_MAX;
    if (b < 0 && a < INT64_MIN - b)
        return INT64_MIN;
    return a + b;
}

std::string format(const std::string& text, const std::function<std::string(char)>& letter)
{
    std::string result;
    for (std::string::size_type i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '\\')
        {
            if (i + 1 < text.size())
                result += text[++i];
            continue;
        }
        std::string value = letter(c);
        if (value.empty())
            result += c;
        else
            result += value;
    }
    return result;
}

std::string padded(int64_t value, int digits)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", digits, static_cast<long long>(value));
    return buffer;
}

} // namespace calendar
} // namespace plat
} // namespace orv
