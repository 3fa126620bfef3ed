/*
 * Checks the calendar value types Date, Time, DateTime and Duration against each other and against
 * the C library's clock and time zone. The ordering helper folds all five comparison operators
 * into one string, so each expectation pins every operator at once. The arithmetic cases trace
 * carries across midnight and the ends of months and years, and follow Duration's two fields
 * through scaling and negation. Tests that touch the environment put it back: ScopedTimeZone
 * restores TZ on destruction, and each clock reading is checked between two system clock samples.
 */
#include "core/time/Date.h"
#include "core/time/DateTime.h"
#include "core/time/Duration.h"
#include "core/time/Time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

using orv::core::Date;
using orv::core::DateTime;
using orv::core::Duration;
using orv::core::Time;

namespace
{

// Sets TZ for one scope, then restores the earlier value when the scope ends, or unsets TZ if it
// had none.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            __old = old;
        setenv("TZ", zone, 1);
        // tzset makes the C library reread TZ; without it, localtime and the offset under test
        // could still use the previous zone.
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (__old)
            setenv("TZ", __old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Holds nothing when TZ was unset at construction, and the destructor then calls unsetenv
    // instead of setting a value.
    std::optional<std::string> __old;
};

// All four comparisons at once, as "<", "==" or ">" plus the two inclusive ones.
template <class T> std::string ordering(const T& a, const T& b)
{
    // Each strict or equal result comes with its inclusive partners: a < b gives "<<=", equal
    // values give "<===>=", and a > b gives ">=>"; any other string means the operators disagree.
    std::string result;
    result += a < b ? "<" : "";
    result += a <= b ? "<=" : "";
    result += a == b ? "==" : "";
    result += a >= b ? ">=" : "";
    result += a > b ? ">" : "";
    return result;
}

} // namespace

TEST(CoreCalendar, OrderingOfDatesAndTimes)
{
    EXPECT_EQ(ordering(Date(2024, 1, 31), Date(2024, 2, 1)), "<<=");
    EXPECT_EQ(ordering(Date(2024, 2, 1), Date(2024, 2, 1)), "<===>=");
    EXPECT_EQ(ordering(Date(2024, 1, 1), Date(2023, 12, 31)), ">=>");
    EXPECT_EQ(ordering(Date(2024, 3, 1), Date(2024, 2, 29)), ">=>");

    EXPECT_EQ(ordering(Time(10, 0, 0, 1), Time(10, 0, 0, 0)), ">=>");
    EXPECT_EQ(ordering(Time(9, 59, 59, 999999), Time(10, 0, 0, 0)), "<<=");
    EXPECT_EQ(ordering(Time(std::string("25:00:00")), Time(1, 0, 0, 0)), "<===>=");

    const DateTime late(2024, 3, 5, 1, 0, 0, 0);
    const DateTime early(2024, 3, 4, 23, 30, 0, 0);
    EXPECT_EQ(ordering(late, early), ">=>");
    EXPECT_EQ(ordering(early, late), "<<=");
    EXPECT_EQ(ordering(late, DateTime(late)), "<===>=");
    EXPECT_EQ(ordering(DateTime(2024, 3, 5, 1, 0, 0, 1), late), ">=>");
}

TEST(CoreCalendar, DurationsCompareByLengthButEqualByFields)
{
    // One million microseconds orders as one second but is not equal to Duration(1, 0), so
    // equality compares the stored fields while ordering compares the total length.
    EXPECT_EQ(ordering(Duration(0, 1000000), Duration(1, 0)), "<=>=");
    EXPECT_EQ(ordering(Duration(-1, 0), Duration(0, 1)), "<<=");
    EXPECT_EQ(ordering(Duration::Hours(1), Duration::Minutes(60)), "<===>=");
    // One year orders below 366 days.
    EXPECT_EQ(ordering(Duration::Years(1), Duration::Days(366)), "<<=");
}

TEST(CoreCalendar, ArithmeticForwardsToThePlatformValues)
{
    // The dates are nine days apart: 9 × 86400 = 777600 seconds.
    EXPECT_EQ(Date(2024, 3, 10) - Date(2024, 3, 1), Duration(777600, 0));
    EXPECT_EQ(Duration::Days(1) + Date(2024, 1, 31), Date(2024, 2, 1));
    // Subtracting across midnight wraps the time of day round to 23:30.
    EXPECT_EQ(Time(0, 30, 0, 0) - Duration::Hours(1), Time(23, 30, 0, 0));
    EXPECT_EQ(Duration::Hours(1) + Time(23, 30, 0, 0), Time(0, 30, 0, 0));
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 30, 0, 0) - Duration::Hours(1),
              DateTime(1970, 1, 1, 23, 30, 0, 0));
    // 1.5 s − 3 s = −1.5 s, and both fields carry the sign.
    EXPECT_EQ(Duration(1, 500000) - Duration(3, 0), Duration(-1, -500000));
    EXPECT_EQ(2.0 * Duration(1, 500000), Duration(3, 0));
    EXPECT_DOUBLE_EQ(Duration(90, 0).minutes(), 1.5);

    Date d(2024, 3, 1);
    d += Duration::Days(9);
    d -= Duration::Days(1);
    // March 1 plus 9 days minus 1 day is March 9; with 31 + 29 days before March in 2024, z shows
    // 69.
    EXPECT_EQ(d.format("Y-m-d l W z"), "2024-03-09 Saturday 10 69");

    Time t(22, 0, 0, 0);
    t += Duration::Hours(3);
    EXPECT_EQ(t.format("H:i"), "01:00");

    DateTime dt(std::string("2024-12-31 23:59:59"));
    dt += Duration(1, 0);
    // One second past 23:59:59 carries into the next year, and N gives 3 for that day.
    EXPECT_EQ(dt.format("Y-m-d H:i:s N"), "2025-01-01 00:00:00 3");
    EXPECT_EQ(dt - DateTime(2024, 12, 31, 0, 0, 0, 0), Duration::Days(1));

    Duration span(10, 0);
    span *= 3.0;
    span /= 4.0;
    span -= Duration(0, 500000);
    span += Duration::Minutes(1);
    // 10 s × 3 = 30 s, ÷ 4 = 7.5 s, − 0.5 s = 7 s, + 60 s = 67 seconds.
    EXPECT_EQ(span, Duration(67, 0));
    EXPECT_EQ(-span, Duration(-67, 0));
}

TEST(CoreCalendar, ValuesAreIndependentCopies)
{
    Date date(2024, 5, 5);
    const Date& same = date;
    // Assigning a value to itself through a reference leaves it intact.
    date = same;
    EXPECT_EQ(date, Date(2024, 5, 5));

    const DateTime first(2024, 3, 5, 13, 7, 0, 0);
    DateTime second(first);
    second.setTime(Time(1, 0, 0, 0));
    second.setDate(Date(2020, 1, 1));
    EXPECT_EQ(first.format("Y-m-d H:i"), "2024-03-05 13:07");
    EXPECT_EQ(second.format("Y-m-d H:i"), "2020-01-01 01:00");

    Time part = first.time();
    part.setHour(5);
    // time() returns a copy, so changing part leaves first as it was.
    EXPECT_EQ(first.time(), Time(13, 7, 0, 0));
    EXPECT_EQ(DateTime(first.date(), first.time()), first);

    Duration a(5, 0);
    Duration b(a);
    b += Duration(1, 0);
    EXPECT_EQ(a, Duration(5, 0));
}

TEST(CoreCalendar, CurrentReadsOneClockOnce)
{
    auto microsecondsNow = []
    {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        // Converts the system clock to microseconds since that clock's zero; dividing tv_nsec
        // truncates to whole microseconds.
        return static_cast<int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
    };
    // The comparisons with CLOCK_REALTIME below hold only if a default DateTime sits at that
    // clock's zero.
    const DateTime epoch;
    auto microsecondsOf = [&epoch](const DateTime& value)
    {
        const Duration since = value - epoch;
        // Takes the whole seconds from the Duration and adds the instant's own microsecond field.
        return static_cast<int64_t>(since.seconds()) * 1000000 + value.time().microsecond();
    };

    // The instant lies between two readings of the system clock taken around it, to the
    // microsecond; seconds and fraction of different clocks would not.
    for (int i = 0; i < 1000; ++i)
    {
        const int64_t before = microsecondsNow();
        const DateTime now = DateTime::Current(true);
        const int64_t after = microsecondsNow();
        ASSERT_LE(before, microsecondsOf(now));
        ASSERT_LE(microsecondsOf(now), after);
    }

    // Rounded down to the whole second, because Current(false) drops the microseconds and can fall
    // before the raw reading.
    const int64_t before = microsecondsNow() / 1000000 * 1000000;
    const DateTime whole = DateTime::Current(false);
    EXPECT_EQ(whole.time().microsecond(), 0);
    EXPECT_LE(before, microsecondsOf(whole));
    EXPECT_LE(microsecondsOf(whole), microsecondsNow());

    // Today and the time of day are the parts of the current instant; retried in case a
    // day or second boundary passes between the readings.
    bool sameDay = false;
    for (int i = 0; i < 3 && !sameDay; ++i)
        sameDay = Date::Current() == DateTime::Current(false).date();
    EXPECT_TRUE(sameDay);

    bool carriesMicroseconds = false;
    for (int i = 0; i < 100 && !carriesMicroseconds; ++i)
        carriesMicroseconds = Time::Current(true).microsecond() != 0;
    EXPECT_TRUE(carriesMicroseconds);
    EXPECT_EQ(Time::Current(false).microsecond(), 0);
}

TEST(CoreCalendar, TimeZoneOffset)
{
    struct Case
    {
        const char* zone;
        int64_t seconds;
    };
    // POSIX TZ strings give the offset west of UTC, so EST5 expects −5 h and NPT-5:45 expects +5 h
    // 45 min.
    const Case cases[] = {
        {"UTC0", 0},
        {"EST5", -5 * 3600},
        // One hour east in standard time, with daylight saving time all year round.
        {"XST-1XDT,J1/0,J365/25", 2 * 3600},
        {"NPT-5:45", 5 * 3600 + 45 * 60},
    };
    for (const Case& c : cases)
    {
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(Duration::TimeZoneOffset(), Duration(c.seconds, 0)) << c.zone;
    }

    ScopedTimeZone zone("EST5");
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Epoch seconds from std::time, shifted by the offset, must give the same date and hour as
    // localtime_r for that instant in EST5.
    const DateTime localNow = DateTime(static_cast<int64_t>(now)) + Duration::TimeZoneOffset();
    EXPECT_EQ(localNow.date(), Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
    EXPECT_EQ(localNow.time().hour(), local.tm_hour);
}
