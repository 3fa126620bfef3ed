// The date, time and date-and-time readers on any text. What they read is a value in range
// that reads back from its own text, and nothing of the text is skipped or carried: a date
// read from a text begins with its year and ends with its day, a time keeps its minutes.
#include "fuzz/FuzzSupport.h"

#include "orv_plat/Sources/Date.h"
#include "orv_plat/Sources/DateTime.h"
#include "orv_plat/Sources/Time.h"
#include "utils/Strings.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

using orv::plat::Date;
using orv::plat::DateTime;
using orv::plat::Time;

namespace
{

// The value of the run of digits that begins (or ends) the text, however many leading zeros
// it has (large values saturate); -1 when there is none.
long long leadingNumber(const std::string& text)
{
    long long value = -1;
    for (std::size_t i = 0; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
         ++i)
        value = std::min((value < 0 ? 0 : value * 10) + (text[i] - '0'), 1000000000000LL);
    return value;
}

long long trailingNumber(const std::string& text)
{
    std::size_t start = text.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(text[start - 1])))
        --start;
    return leadingNumber(text.substr(start));
}

void checkDate(const std::string& text)
{
    const Date date(text);
    ORV_FUZZ_CHECK(date.year() >= 1970 && date.year() <= 9999);
    ORV_FUZZ_CHECK(Date(date.format("Y-m-d")) == date);
    if (date == Date())
        return;
    const std::string trimmed = orv::utils::stringTrim(text);
    ORV_FUZZ_CHECK(leadingNumber(trimmed) == date.year());
    ORV_FUZZ_CHECK(trailingNumber(trimmed) == date.day());
    ORV_FUZZ_CHECK(trimmed.find('+') == std::string::npos);
}

void checkTime(const std::string& text)
{
    const Time time(text);
    ORV_FUZZ_CHECK(time.hour() >= 0 && time.hour() < 24);
    ORV_FUZZ_CHECK(time.minute() >= 0 && time.minute() < 60);
    ORV_FUZZ_CHECK(time.second() >= 0 && time.second() < 60);
    ORV_FUZZ_CHECK(time.microsecond() >= 0 && time.microsecond() < 1000000);
    ORV_FUZZ_CHECK(Time(time.format("H:i:s.u")) == time);
    if (time == Time())
        return;
    const std::string trimmed = orv::utils::stringTrim(text);
    // Hours, a colon, then the minutes: they are the time's own.
    const std::size_t colon = trimmed.find_first_not_of("0123456789");
    if (colon != std::string::npos && colon > 0 && trimmed[colon] == ':')
    {
        const long long minutes = leadingNumber(trimmed.substr(colon + 1));
        ORV_FUZZ_CHECK(minutes < 0 || minutes == time.minute());
    }
}

void checkDateTime(const std::string& text)
{
    const DateTime instant(text);
    ORV_FUZZ_CHECK(DateTime(instant.format("Y-m-d H:i:s.u")) == instant);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkDate(text);
    checkTime(text);
    checkDateTime(text);
    return 0;
}
