/*
 * Holds the integer helpers used by the calendar values. These are floor division and floor
 * remainder, the split of a Duration into whole days plus leftover microseconds, and saturating
 * addition of day counts. The file also has the format walker that hands each unescaped byte to a
 * callback, and zero padding. Last come the shape checks that cut a date or time text into fields
 * at its separators and test each field before any parsing happens.
 */
#include "orv_plat/Sources/CalendarArithmetic.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace orv
{
namespace plat
{
namespace calendar
{

int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    // Division in C++ truncates toward zero, so a negative dividend with a remainder needs one
    // step down. floorDiv(-7, 2): -7 / 2 is -3 with remainder -1, so the result is -4.
    // floorMod(-7, 2) is then -7 - (-8) = 1. The test on a alone relies on b being positive.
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
    // Example: 90061 whole seconds and 500000 microseconds give days 1 and microseconds 3661 *
    // 1000000 + 500000 = 3661500000. With a negative sign both fields are negated, giving -1 and
    // -3661500000.
    split.days = direction * (seconds / secondsPerDay);
    split.microseconds =
        direction * ((seconds % secondsPerDay) * microsecondsPerSecond + duration.microseconds());
    return split;
}

int64_t addDays(int64_t a, int64_t b)
{
    // Each bound is tested before adding, so the sum itself never overflows. addDays(INT64_MAX -
    // 1, 5) returns INT64_MAX.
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
        // With a letter callback that maps 'd' to "15", the text "d\\d" gives "15d". The escaped
        // 'd' is copied without being offered to the callback.
        if (c == '\\')
        {
            if (i + 1 < text.size())
                result += text[++i];
            continue;
        }
        std::string value = letter(c);
        // An empty result means the byte is copied as is, so a callback cannot map a letter to an
        // empty text.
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
    // The width counts the sign, so padded(-5, 3) gives "-05" and padded(7, 2) gives "07". Output
    // longer than 31 characters is truncated by snprintf.
    std::snprintf(buffer, sizeof buffer, "%0*lld", digits, static_cast<long long>(value));
    return buffer;
}

namespace
{

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool allOf(const std::string& text, bool (*test)(char))
{
    for (const char c : text)
    {
        if (!test(c))
            return false;
    }
    // An empty text fails every test, so an empty field never counts as all digits or all letters.
    return !text.empty();
}

// The fields of the text between runs of separators, or nothing when the text begins or ends
// with a separator.
std::vector<std::string> fieldsOf(const std::string& text, const char* separators)
{
    std::vector<std::string> fields;
    if (text.empty() || std::strchr(separators, text.front()) != nullptr ||
        std::strchr(separators, text.back()) != nullptr)
        return fields;
    std::string field;
    for (const char c : text)
    {
        // strchr also matches the terminating null, so without the '\0' test a null byte in the
        // text would count as a separator.
        if (c != '\0' && std::strchr(separators, c) != nullptr)
        {
            // Skipping empty fields merges a run of separators: "2024--03-15" still yields three
            // fields.
            if (!field.empty())
                fields.push_back(field);
            field.clear();
        }
        else
        {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

// A run of digits below 60; long runs of leading zeros count as their value.
bool belowSixty(const std::string& digits)
{
    // Example: "0007" has its first non-zero digit at index 3, so one significant digit is left,
    // and 7 < 60. "000" is all zeros and passes. "123" has three significant digits and fails
    // before stoi runs, so stoi never sees a long run.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos || (digits.size() - first <= 2 && std::stoi(digits) < 60);
}

} // namespace

bool isDateText(const std::string& text)
{
    // "2024 Mar 15" gives the fields "2024", "Mar" and "15". "Mar2024 15" gives only two fields
    // and is rejected.
    const std::vector<std::string> fields = fieldsOf(text, ",-./ ");
    return fields.size() == 3 && allOf(fields[0], isDigit) &&
           (allOf(fields[1], isDigit) || allOf(fields[1], isLetter)) && allOf(fields[2], isDigit);
}

bool isTimeText(const std::string& text)
{
    // A lone "-" leaves an empty magnitude, so fieldsOf returns no fields and the text is
    // rejected.
    const std::string magnitude = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    const std::vector<std::string> fields = fieldsOf(magnitude, "-:,.");
    if (fields.empty() || fields.size() > 4)
        return false;
    for (const std::string& field : fields)
    {
        if (!allOf(field, isDigit))
            return false;
    }
    // Only minutes and seconds are range-checked. Hours and the fraction may be any run of digits.
    return (fields.size() < 2 || belowSixty(fields[1])) &&
           (fields.size() < 3 || belowSixty(fields[2]));
}

} // namespace calendar
} // namespace plat
} // namespace orv
