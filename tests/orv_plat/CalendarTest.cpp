/*
 * Tests the platform's calendar values by formatting results as text and comparing strings.
 * Duration is stored as whole seconds plus microseconds, and both fields take the sign of the
 * total. Date stays between 1970-01-01 and 9999-12-31: numbers outside that range are clamped,
 * while a day that does not exist in its month gives 1970-01-01. Time always lies within one day,
 * and DateTime pairs a Date with a Time. Arithmetic saturates or clamps at the ends of these
 * ranges rather than overflowing.
 */
#include "orv_plat/Sources/Date.h"
#include "orv_plat/Sources/DateTime.h"
#include "orv_plat/Sources/Duration.h"
#include "orv_plat/Sources/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using orv::plat::Date;
using orv::plat::DateTime;
using orv::plat::Duration;
using orv::plat::Time;

namespace
{

// Pads month and day to two digits (the "m" and "d" letters), so each case compares against text
// such as "2024-03-05".
std::string ymd(const Date& date)
{
    return date.format("Y-m-d");
}
// The "u" letter prints six microsecond digits, so 42 microseconds reads as "000042".
std::string hmsu(const Time& time)
{
    return time.format("H:i:s.u");
}
std::string full(const DateTime& dateTime)
{
    return dateTime.format("Y-m-d H:i:s.u");
}

// Checks both stored fields rather than the total length, because normalisation and equality work
// on the fields.
void expectFields(const Duration& d, int64_t seconds, int32_t microseconds)
{
    EXPECT_EQ(d.wholeSeconds(), seconds);
    EXPECT_EQ(d.microseconds(), microseconds);
}

} // namespace

TEST(PlatDuration, ArithmeticNormalisesToTheSignOfTheTotal)
{
    // Here 1.5 s minus 3 s is -1.5 s, stored as (-1, -500000) rather than (-2, +500000).
    expectFields(Duration(1, 500000) - Duration(3, 0), -1, -500000);
    expectFields(Duration(2, 250000) + Duration(-1, -750000), 0, 500000);
    expectFields(-Duration(1, 500000), -1, -500000);
    expectFields(Duration(3, 0) * -0.5, -1, -500000);
    expectFields(-0.5 * Duration(3, 0), -1, -500000);
    // One third of a second is 333333.33 microseconds and is stored as 333333.
    expectFields(Duration(1, 0) / 3.0, 0, 333333);
    // A fraction that rounds up to a whole second is carried into the seconds.
    expectFields(Duration::FromSeconds(0.9999996), 1, 0);
    // Negative values round the same way: -999999.6 microseconds becomes -1000000 and is carried
    // into the seconds as -1.
    expectFields(Duration::FromSeconds(-0.9999996), -1, 0);

    // Traced: 10 - 0.25 = 9.75, then ×2 = 19.5, then ÷4 = 4.875, then + 0.125 = exactly 5 s with
    // no microsecond remainder.
    Duration d(10, 0);
    d -= Duration(0, 250000);
    d *= 2.0;
    d /= 4.0;
    d += Duration(0, 125000);
    expectFields(d, 5, 0);
}

TEST(PlatDuration, UnitsAndEquality)
{
    // A year counts as exactly 365 days, so Days(73).years() is 73 / 365 = 0.2.
    EXPECT_DOUBLE_EQ(Duration(90, 0).minutes(), 1.5);
    EXPECT_DOUBLE_EQ(Duration::Years(1).days(), 365.0);
    EXPECT_DOUBLE_EQ(Duration::Days(2).hours(), 48.0);
    EXPECT_DOUBLE_EQ(Duration::Hours(36).days(), 1.5);
    EXPECT_DOUBLE_EQ(Duration::Minutes(3).seconds(), 180.0);
    EXPECT_DOUBLE_EQ(Duration::Days(73).years(), 0.2);
    EXPECT_DOUBLE_EQ(Duration(-1, -250000).seconds(), -1.25);

    // Equality compares the stored fields, not the length.
    EXPECT_FALSE(Duration(0, 1000000) == Duration(1, 0));
    EXPECT_TRUE(Duration(0, 1000000) != Duration(1, 0));
    // A default-constructed Duration holds zero in both fields.
    EXPECT_EQ(Duration(), Duration(0, 0));
}

TEST(PlatDuration, DegenerateArithmeticSaturatesInsteadOfOverflowing)
{
    // Dividing by zero saturates to INT64_MAX seconds with the dividend's sign; the negative case
    // stops at -INT64_MAX, and 0 / 0 stays zero.
    expectFields(Duration(1, 0) / 0.0, INT64_MAX, 0);
    expectFields(Duration(-1, 0) / 0.0, -INT64_MAX, 0);
    expectFields(Duration(0, 0) / 0.0, 0, 0);
    // INT64_MAX years in seconds cannot be represented, so the result saturates; negating
    // INT64_MIN saturates the same way.
    expectFields(Duration::Years(INT64_MAX), INT64_MAX, 0);
    expectFields(-Duration(INT64_MIN, 0), INT64_MAX, 0);
}

// Before 1970 gives the lower bound and past 9999 gives 9999-12-31. Month 13 clamps to 12, and day
// 40 clamps to that month's end. Zero clamps to 1. A day in range that does not exist in its
// month, such as 2023-02-29 or April 31, gives 1970-01-01.
TEST(PlatDate, NumbersFollowTheRangeRule)
{
    struct Case
    {
        short year, month, day;
        const char* expected;
    };
    const Case cases[] = {
        {1969, 12, 31, "1970-01-01"}, {12000, 5, 5, "9999-12-31"}, {2024, 13, 40, "2024-12-31"},
        {2024, 0, 0, "2024-01-01"},   {2023, 2, 29, "1970-01-01"}, {2024, 2, 29, "2024-02-29"},
        {2100, 2, 29, "1970-01-01"},  {2000, 2, 29, "2000-02-29"}, {2024, 4, 31, "1970-01-01"},
        {9999, 12, 31, "9999-12-31"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ymd(Date(c.year, c.month, c.day)), c.expected)
            << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(ymd(Date()), "1970-01-01");
}

// Text is trimmed of whitespace. Separators may be "-", "/", "." or a space. The month may be a
// number, an abbreviation or a full name. A missing year, any extra or signed field, trailing
// junk, an impossible day or a year before 1970 gives 1970-01-01.
TEST(PlatDate, ParsesYearMonthDayText)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {" \t2024-03-15 \n", "2024-03-15"},
        {"2024/3/15", "2024-03-15"},
        {"2024-Mar-15", "2024-03-15"},
        {"2024 March 15", "2024-03-15"},
        {"2024.3.5", "2024-03-05"},
        {"March 15", "1970-01-01"},
        {"2024-02-30", "1970-01-01"},
        {"2024-03-15junk", "1970-01-01"},
        {"", "1970-01-01"},
        // Junk around or between the fields once read as a date.
        {"2024-03-15-09", "1970-01-01"},
        {"-2024-03-15", "1970-01-01"},
        {"2024-03-+15", "1970-01-01"},
        {"+2024-03-15", "1970-01-01"},
        {"2024-03-15.", "1970-01-01"},
        {"2024-0x3-15", "1970-01-01"},
        // Parsed dates keep the range of every other date.
        {"1800-06-01", "1970-01-01"},
        {"1969-12-31", "1970-01-01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ymd(Date(std::string(c.text))), c.expected) << '"' << c.text << '"';
}

// The first text parses to the default date; the check is that adding zero days or subtracting an
// empty Duration returns an equal Date at both bounds.
TEST(PlatDate, MovingByNothingNeverChangesADate)
{
    for (const char* text : {"1800-06-01", "1970-01-01", "2024-02-29", "9999-12-31"})
    {
        const Date parsed{std::string(text)};
        EXPECT_EQ(parsed + Duration::Days(0), parsed) << text;
        EXPECT_EQ(parsed - Duration(), parsed) << text;
    }
}

// Spans are floored to whole days. 36 hours is 1.5 days, so adding it moves forward 1 day and
// subtracting moves back 2 days (floor of -1.5). A single negative microsecond moves back a full
// day, from the 10th to the 9th.
TEST(PlatDate, ArithmeticMovesByWholeDaysRoundedDown)
{
    const Date start(2024, 3, 10);
    const Duration dayAndAHalf = Duration::Hours(36);
    EXPECT_EQ(ymd(start + dayAndAHalf), "2024-03-11");
    EXPECT_EQ(ymd(start - dayAndAHalf), "2024-03-08");
    EXPECT_EQ(ymd(start + -dayAndAHalf), "2024-03-08");
    EXPECT_EQ(ymd(start - -dayAndAHalf), "2024-03-11");
    EXPECT_EQ(ymd(start + Duration(0, -1)), "2024-03-09");
    EXPECT_EQ(ymd(dayAndAHalf + start), "2024-03-11");

    EXPECT_EQ(ymd(Date(2024, 1, 31) + Duration::Days(1)), "2024-02-01");
    EXPECT_EQ(ymd(Date(2023, 12, 31) + Duration::Days(1)), "2024-01-01");
    EXPECT_EQ(ymd(Date(2024, 3, 1) - Duration::Days(1)), "2024-02-29");
    // Moving past either end clamps to the bound instead of wrapping or overflowing, even for
    // INT64_MAX seconds.
    EXPECT_EQ(ymd(Date() - Duration::Days(1)), "1970-01-01");
    EXPECT_EQ(ymd(Date(9999, 12, 30) + Duration::Days(5)), "9999-12-31");
    EXPECT_EQ(ymd(Date(2024, 1, 1) + Duration(INT64_MAX, 999999)), "9999-12-31");
    EXPECT_EQ(ymd(Date(2024, 1, 1) - Duration(INT64_MAX, 999999)), "1970-01-01");

    Date d(2024, 3, 1);
    d += Duration::Days(9);
    EXPECT_EQ(ymd(d), "2024-03-10");
    d -= Duration::Days(40);
    EXPECT_EQ(ymd(d), "2024-01-30");

    // Nine days apart is 9 × 86400 = 777600 seconds. In the second case the leap day 2024-02-29
    // falls before the start, so the year between is 365 days.
    EXPECT_EQ(Date(2024, 3, 10) - Date(2024, 3, 1), Duration(777600, 0));
    EXPECT_EQ(Date(2024, 3, 1) - Date(2025, 3, 1), Duration::Days(-365));
}

// A day past the month's end leaves the date unchanged (31 and 40 in June), while 0 clamps to the
// 1st. setMonth refuses a change that would give February 30 but clamps 14 to 12. setYear clamps
// to 1970–9999 and refuses to move February 29 into a non-leap year.
TEST(PlatDate, SettersClampAndRefuseDaysThatDoNotExist)
{
    Date d(2024, 6, 15);
    d.setDay(31);
    EXPECT_EQ(ymd(d), "2024-06-15");
    d.setDay(40);
    EXPECT_EQ(ymd(d), "2024-06-15");
    d.setDay(0);
    EXPECT_EQ(ymd(d), "2024-06-01");

    d = Date(2024, 1, 30);
    d.setMonth(2);
    EXPECT_EQ(ymd(d), "2024-01-30");
    d.setMonth(14);
    EXPECT_EQ(ymd(d), "2024-12-30");

    d = Date(2024, 5, 5);
    d.setYear(1900);
    EXPECT_EQ(ymd(d), "1970-05-05");
    d.setYear(12000);
    EXPECT_EQ(ymd(d), "9999-05-05");

    d = Date(2024, 2, 29);
    d.setYear(2023);
    EXPECT_EQ(ymd(d), "2024-02-29");
    d.setYear(2028);
    EXPECT_EQ(ymd(d), "2028-02-29");
}

// dayOfWeek runs from 0 for Sunday to 6 for Saturday. weekNumber follows ISO weeks, so 2021-01-03
// is in week 53 of the year before and 2024-12-30 is in week 1. endOfMonth is the length of the
// month, 28 for February in 2100 and 29 in 2000.
TEST(PlatDate, CalendarQueriesAtYearBoundaries)
{
    struct Case
    {
        short year, month, day;
        short dayOfWeek, weekNumber, dayOfYear, endOfMonth;
    };
    // Checked against GNU date (+%w %V %j).
    const Case cases[] = {
        {1970, 1, 1, 4, 1, 1, 31},      {2015, 12, 31, 4, 53, 365, 31},
        {2020, 12, 31, 4, 53, 366, 31}, {2021, 1, 3, 0, 53, 3, 31},
        {2023, 1, 1, 0, 52, 1, 31},     {2024, 2, 10, 6, 6, 41, 29},
        {2024, 12, 30, 1, 1, 365, 31},  {2024, 12, 31, 2, 1, 366, 31},
        {2026, 1, 1, 4, 1, 1, 31},      {2027, 1, 1, 5, 53, 1, 31},
        {2023, 2, 1, 3, 5, 32, 28},     {2100, 2, 1, 1, 5, 32, 28},
        {2000, 2, 1, 2, 5, 32, 29},
    };
    for (const Case& c : cases)
    {
        const Date d(c.year, c.month, c.day);
        SCOPED_TRACE(ymd(d));
        EXPECT_EQ(d.dayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(d.weekNumber(), c.weekNumber);
        EXPECT_EQ(d.dayOfYear(), c.dayOfYear);
        EXPECT_EQ(d.endOfMonth(), c.endOfMonth);
    }
}

// Date.format prints time letters as themselves. A backslash makes the next character literal, and
// a lone trailing backslash prints nothing. "S" prints a literal S. "z" gives the one-based day of
// the year: 31 + 29 + 5 = 65.
TEST(PlatCalendar, FormatLetters)
{
    struct Case
    {
        const char* format;
        const char* expected;
    };
    const Date date(2024, 3, 5);
    const Case dateCases[] = {
        {"D, d M Y", "Tue, 05 Mar 2024"},
        {"l jS \\o\\f F", "Tuesday 5S of March"},
        {"N W z t y n m", "2 10 65 31 24 3 03"},
        {"aAGHghisu", "aAGHghisu"},
        {"\\\\Y\\", "\\2024"},
    };
    for (const Case& c : dateCases)
        EXPECT_EQ(date.format(c.format), c.expected) << c.format;
    // "N" numbers Sunday as 7, unlike dayOfWeek.
    EXPECT_EQ(Date(2024, 3, 10).format("N D l"), "7 Sun Sunday");
    EXPECT_EQ(Date(2005, 1, 9).format("y d j"), "05 09 9");

    struct TimeCase
    {
        Time time;
        const char* format;
        const char* expected;
    };
    // "g" and "h" use a 12-hour clock that shows midnight and noon as 12, with "h" zero-padded;
    // "a" and "A" give am/pm in lower and upper case. Time.format prints date letters as
    // themselves.
    const TimeCase timeCases[] = {
        {Time(0, 5, 9, 42), "g:i:s.u a", "12:05:09.000042 am"},
        {Time(12, 0, 0, 0), "h A", "12 PM"},
        {Time(13, 7, 0, 0), "G H g h", "13 13 1 01"},
        {Time(11, 59, 59, 999999), "h:i:s.u A", "11:59:59.999999 AM"},
        {Time(23, 0, 0, 0), "ga", "11pm"},
        {Time(1, 2, 3, 4), "DYm \\H", "DYm H"},
    };
    for (const TimeCase& c : timeCases)
        EXPECT_EQ(c.time.format(c.format), c.expected) << c.format;

    EXPECT_EQ(DateTime(2024, 3, 5, 13, 7, 0, 0).format("Y-m-d H:i \\a\\t A"),
              "2024-03-05 13:07 at PM");
    EXPECT_EQ(DateTime(2024, 3, 5, 13, 7, 0, 0).format("D g\\"), "Tue 1");
}

// A count of seconds outside 0–86399 gives midnight rather than wrapping, so 90000 is 00:00.
// Fractions round to microseconds, so 0.0000015 becomes 2, and 86399.9999996 rounds up to 86400,
// which is midnight. NaN also gives midnight. Field constructors instead clamp each field into its
// own range.
TEST(PlatTime, NumbersAreClampedIntoTheDay)
{
    struct Case
    {
        Time time;
        const char* expected;
    };
    const Case cases[] = {
        {Time(), "00:00:00.000000"},
        {Time(90000), "00:00:00.000000"},
        {Time(86400), "00:00:00.000000"},
        {Time(86399), "23:59:59.000000"},
        {Time(-5), "00:00:00.000000"},
        {Time(3723.5), "01:02:03.500000"},
        {Time(0.0000015), "00:00:00.000002"},
        {Time(86399.9999996), "00:00:00.000000"},
        {Time(std::nan("")), "00:00:00.000000"},
        {Time(25, 70, 70, 2000000), "23:59:59.999999"},
        {Time(-1, -1, -1, -1), "00:00:00.000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hmsu(c.time), c.expected);

    Time t(10, 20, 30, 40);
    // 10 × 3600 + 20 × 60 + 30 = 37230 seconds, plus 40 microseconds.
    EXPECT_DOUBLE_EQ(t.secondsSinceMidnight(), 37230.00004);
    // Each setter clamps its own field: hour 30 becomes 23, minute -3 becomes 0, and microsecond
    // 1234567 becomes 999999.
    t.setHour(30);
    t.setMinute(-3);
    t.setSecond(7);
    t.setMicrosecond(1234567);
    EXPECT_EQ(hmsu(t), "23:00:07.999999");
    EXPECT_EQ(t.hour(), 23);
    EXPECT_EQ(t.minute(), 0);
    EXPECT_EQ(t.second(), 7);
    EXPECT_EQ(t.microsecond(), 999999);
    t.setSecondsSinceMidnight(3723.25);
    EXPECT_EQ(hmsu(t), "01:02:03.250000");
    t.setSecondsSinceMidnight(86400.0);
    EXPECT_EQ(t, Time());
}

// Hours wrap modulo 24, so 25 reads as 01, 48 as 00 and -01 as 23. Minutes or seconds of 60 or
// more, a fourth field, an empty field or any junk gives midnight.
TEST(PlatTime, TextIsReadAsATimeOfDay)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"14:30:05", "14:30:05.000000"},  {" 14:30:05.25\t", "14:30:05.250000"},
        {"14:30", "14:30:00.000000"},     {"25:00:00", "01:00:00.000000"},
        {"-01:00:00", "23:00:00.000000"}, {"48:00:00.5", "00:00:00.500000"},
        {"abc", "00:00:00.000000"},       {"", "00:00:00.000000"},
        {"14:05:59.999999", "14:05:59.999999"},
        // Minutes or seconds of 60 or more were once carried into the next field, and junk
        // around or between the fields skipped.
        {"14:60", "00:00:00.000000"},     {"14:30:60", "00:00:00.000000"},
        {"14:99:99", "00:00:00.000000"},  {"10:0060", "00:00:00.000000"},
        {"14:30:05:07:09", "00:00:00.000000"}, {"14:30:", "00:00:00.000000"},
        {":14:30", "00:00:00.000000"},    {"14:+30", "00:00:00.000000"},
        {"14h30", "00:00:00.000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hmsu(Time(std::string(c.text))), c.expected) << '"' << c.text << '"';

    // A time read past 24:00 is the same value as the time of day it reads as.
    EXPECT_EQ(Time(std::string("25:00:00")), Time(1, 0, 0, 0));
}

// Whole days drop out when a time is moved, so 1000 days plus 1 s from noon gives 12:00:01.
TEST(PlatTime, ArithmeticWrapsAroundMidnight)
{
    EXPECT_EQ(hmsu(Time(23, 30, 0, 0) + Duration::Hours(1)), "00:30:00.000000");
    EXPECT_EQ(hmsu(Time(0, 30, 0, 0) - Duration::Hours(1)), "23:30:00.000000");
    EXPECT_EQ(hmsu(Time() - Duration(0, 1)), "23:59:59.999999");
    EXPECT_EQ(hmsu(Time(12, 0, 0, 0) + Duration::Days(1000) + Duration(1, 0)), "12:00:01.000000");
    // Spans far beyond what a double holds to the microsecond still move exactly.
    EXPECT_EQ(hmsu(Time(12, 0, 0, 0) - Duration(86400 * 1000000000000LL + 3600, 1)),
              "10:59:59.999999");
    EXPECT_EQ(hmsu(Duration::Minutes(5) + Time(1, 0, 0, 0)), "01:05:00.000000");

    Time t(22, 0, 0, 0);
    t += Duration::Hours(3);
    EXPECT_EQ(t, Time(1, 0, 0, 0));
    t -= Duration(7200, 500000);
    // Traced: 22:00 + 3 h = 01:00, then 01:00 - 7200.5 s wraps back past midnight to 22:59:59.5.
    EXPECT_EQ(hmsu(t), "22:59:59.500000");

    // Subtracting two times gives a signed difference and does not wrap: 10:00 minus 12:00 is
    // -7200 s.
    EXPECT_EQ(Time(10, 0, 0, 0) - Time(12, 0, 0, 0), Duration(-7200, 0));
    EXPECT_EQ(Time(10, 0, 0, 0) - Time(9, 59, 58, 500000), Duration(1, 500000));
    EXPECT_EQ(Time(9, 59, 58, 500000) - Time(10, 0, 0, 0), Duration(-1, -500000));
}

// The date is clamped to its range while the time of day wraps. -1 s gives 1970-01-01 23:59:59,
// and one second past 9999-12-31 23:59:59 gives 9999-12-31 00:00:00. A positive fraction is kept,
// but -1.25 reads the same as -1. NaN gives the epoch.
TEST(PlatDateTime, SecondsSinceTheEpoch)
{
    struct Case
    {
        DateTime value;
        const char* expected;
    };
    const Case cases[] = {
        {DateTime(0), "1970-01-01 00:00:00.000000"},
        {DateTime(86400), "1970-01-02 00:00:00.000000"},
        {DateTime(int64_t(1709644020)), "2024-03-05 13:07:00.000000"},
        {DateTime(1.25), "1970-01-01 00:00:01.250000"},
        {DateTime(1709644020.75), "2024-03-05 13:07:00.750000"},
        {DateTime(-1), "1970-01-01 23:59:59.000000"},
        {DateTime(-1.25), "1970-01-01 23:59:59.000000"},
        {DateTime(int64_t(253402300799)), "9999-12-31 23:59:59.000000"},
        {DateTime(int64_t(253402300800)), "9999-12-31 00:00:00.000000"},
        {DateTime(std::numeric_limits<double>::infinity()), "9999-12-31 15:30:07.000000"},
        {DateTime(std::nan("")), "1970-01-01 00:00:00.000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(full(c.value), c.expected);
}

// Date and time must be separated by a space; a "T" separator, a missing time or trailing junk
// gives the epoch. Hours past 24 roll into the next day (25:00 on the 15th becomes 01:00 on the
// 16th), except at 9999-12-31, where the date stays clamped.
TEST(PlatDateTime, ParsesDateSpaceTime)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"2024-03-15 14:30:05", "2024-03-15 14:30:05.000000"},
        {"  2024/3/15 14:30:05.5 ", "2024-03-15 14:30:05.500000"},
        {"2024-03-15T14:30:05", "1970-01-01 00:00:00.000000"},
        {"2024-03-15", "1970-01-01 00:00:00.000000"},
        {"2024-03-15 25:00:00", "2024-03-16 01:00:00.000000"},
        {"1969-12-31 23:00:00", "1970-01-01 23:00:00.000000"},
        {"9999-12-31 25:00:00", "9999-12-31 01:00:00.000000"},
        {"garbage", "1970-01-01 00:00:00.000000"},
        {"2024-03-15-09 14:30:05", "1970-01-01 00:00:00.000000"},
        {"2024-03-15 14:60:05", "1970-01-01 00:00:00.000000"},
        {"2024-03-15 14:30:05 junk", "1970-01-01 00:00:00.000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(full(DateTime(std::string(c.text))), c.expected) << '"' << c.text << '"';
}

TEST(PlatDateTime, ArithmeticKeepsTheDateInRange)
{
    // At the lower bound the date stays 1970-01-01 while the time wraps to 23:30.
    EXPECT_EQ(full(DateTime(1970, 1, 1, 0, 30, 0, 0) - Duration::Hours(1)),
              "1970-01-01 23:30:00.000000");
    EXPECT_EQ(full(DateTime(2024, 2, 28, 23, 0, 0, 0) + Duration::Hours(2)),
              "2024-02-29 01:00:00.000000");
    EXPECT_EQ(full(DateTime(2024, 3, 1, 0, 0, 0, 0) - Duration(0, 1)),
              "2024-02-29 23:59:59.999999");
    // Traced: moving back 2 days and 1.5 s from 2024-03-01 12:00 crosses the leap day and lands on
    // 02-28 at 11:59:58.5.
    EXPECT_EQ(full(DateTime(2024, 3, 1, 12, 0, 0, 0) + Duration(-86400 * 2 - 1, -500000)),
              "2024-02-28 11:59:58.500000");
    EXPECT_EQ(full(DateTime(9999, 12, 31, 23, 0, 0, 0) + Duration::Hours(2)),
              "9999-12-31 01:00:00.000000");
    EXPECT_EQ(full(DateTime(2024, 1, 1, 6, 0, 0, 0) + Duration(INT64_MAX, 0)).substr(0, 10),
              "9999-12-31");
    EXPECT_EQ(full(Duration::Days(1) + DateTime(2024, 1, 1, 6, 0, 0, 0)),
              "2024-01-02 06:00:00.000000");

    // One second past 2024-12-31 23:59:59 is New Year. Then 366 days back lands on 2024-01-01,
    // because 2024 is a leap year.
    DateTime dt(2024, 12, 31, 23, 59, 59, 0);
    dt += Duration(1, 0);
    EXPECT_EQ(dt, DateTime(2025, 1, 1, 0, 0, 0, 0));
    dt -= Duration::Days(366);
    EXPECT_EQ(dt, DateTime(2024, 1, 1, 0, 0, 0, 0));

    // 23:30 to 01:00 the next day is 1.5 h, which is 5400 s. The reverse case carries the extra
    // 250000 microseconds with a negative sign.
    EXPECT_EQ(DateTime(2024, 3, 5, 1, 0, 0, 0) - DateTime(2024, 3, 4, 23, 30, 0, 0),
              Duration(5400, 0));
    EXPECT_EQ(DateTime(2024, 3, 4, 23, 30, 0, 0) - DateTime(2024, 3, 5, 1, 0, 0, 250000),
              Duration(-5400, -250000));
    EXPECT_EQ(DateTime(Date(2024, 3, 5), Time(1, 0, 0, 0)), DateTime(2024, 3, 5, 1, 0, 0, 0));
    EXPECT_NE(DateTime(2024, 3, 5, 1, 0, 0, 0), DateTime(2024, 3, 6, 1, 0, 0, 0));
}
