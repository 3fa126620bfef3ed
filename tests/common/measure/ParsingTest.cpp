// Reading measurements as a person types them: numbers with either pair of separators,
// fractions typed in ASCII or with the vulgar-fraction characters, feet and inches, picas and
// points, area and volume words, unit suffixes, angles, and version texts. Texts that name an
// unknown unit or hold a number that is not finite are refused.
#include "common/measure/Parsing.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace orv
{
namespace common
{
namespace
{

// Each row gives the separators to use and, for texts that parse, the expected value; failing rows
// also check that the output is left alone.
TEST(MeasureParsing, NumbersWithTheUsersSeparators)
{
    struct Case
    {
        const char* text;
        const char* decimal;
        const char* thousands;
        bool ok;
        double value;
    };
    // Worked: "1.234,5" with decimal "," and thousands "." drops the dot and reads 1234.5;
    // surrounding spaces are trimmed; "-1 1/2" puts the sign on the whole mixed number, -1.5; two
    // leading minus signs cancel, while a lone minus holds no number.
    const Case cases[] = {
        {"1.234,5", ",", ".", true, 1234.5},
        {"1,234.5", ".", ",", true, 1234.5},
        {" 12 ", "", "", true, 12.0},
        {"1.5", ".", " . ", false, 0},
        {"-", ".", ",", false, 0},
        {"--2", ".", ",", true, 2.0},
        {"-1 1/2", ".", ",", true, -1.5},
        {"3/4", ".", ",", true, 0.75},
        {"\u00BD", ".", ",", true, 0.5},
        {"2\u215E", ".", ",", true, 2.875},
        {"1/0", ".", ",", false, 0},
        {"", ".", ",", false, 0},
        {"abc", ".", ",", false, 0},
        {"inf", ".", ",", false, 0},
        {"nan", ".", ",", false, 0},
        {"1e999", ".", ",", false, 0},
        // An empty thousands separator removes nothing here: the comma ends the number.
        {"1,5", ".", "", true, 1.0},
    };
    // A vulgar-fraction character adds to a leading whole number, 2 and seven eighths being 2.875;
    // division by zero, an empty text, words and non-finite results such as inf, nan and the
    // overflowing 1e999 are refused.
    for (const Case& c : cases)
    {
        // -99 is a sentinel: on failure the value must still be exactly that.
        double value = -99.0;
        // Separators are read without their surrounding spaces, so a thousands separator of " . "
        // equals the decimal one and "1.5" is refused.
        EXPECT_EQ(parseStringToNumber(c.text, c.decimal, c.thousands, value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -99.0) << c.text;
    }
}

// One row for parseStringToUnits: the text, the units and dimensionality to fall back on, and the
// expected success, value, units, precision and format; the last four only count when ok is true.
struct UnitsCase
{
    const char* text;
    Units defaultUnits;
    Dimensionality dimensionality;
    bool ok;
    double value;
    Units units;
    Precision precision;
    ValueFormat format;
};

// The separators default to "." and "," so most rows need not repeat them.
void expectUnits(const UnitsCase& c, const char* decimal = ".", const char* thousands = ",")
{
    double value = -99.0;
    // Each output starts at a value that a failing row checks is still there, so any write on
    // failure is caught.
    Units units = Units_Parsecs;
    Precision precision = Precision_Automatic;
    ValueFormat format = static_cast<ValueFormat>(0);
    EXPECT_EQ(parseStringToUnits(c.text, c.defaultUnits, c.dimensionality, decimal, thousands,
                                 value, units, precision, format),
              c.ok)
        << c.text;
    if (c.ok)
    {
        EXPECT_NEAR(value, c.value, 1e-12) << c.text;
        EXPECT_EQ(units, c.units) << c.text;
        EXPECT_EQ(precision, c.precision) << c.text;
        EXPECT_EQ(format, c.format) << c.text;
    }
    else
    {
        // Nothing but the value format is written on failure.
        EXPECT_EQ(value, -99.0) << c.text;
        EXPECT_EQ(units, Units_Parsecs) << c.text;
        EXPECT_EQ(precision, Precision_Automatic) << c.text;
    }
}

// Short names keep each table row on one line.
constexpr Dimensionality L = Dimensionality_Linear;
constexpr ValueFormat Dec = ValueFormat_Decimal;
constexpr ValueFormat Frac = ValueFormat_Fractional;

TEST(MeasureParsing, FeetAndInchesInEveryNotation)
{
    // Apostrophe and quote, ft and in in either case, with spaces, a hyphen or both: every
    // notation reads 5 feet 6 inches.
    const char* texts[] = {"5'6\"",     "5' 6\"", "5 ' 6 \"", "5ft 6in",
                           "5 FT 6 IN", "5 6",    "5-6",      "5 ft - 6 in"};
    for (const char* text : texts)
        expectUnits({text, Units_Points, L, true, 5.5, Units_FeetInches, Precision_0Decimals, Dec});
    expectUnits(
        {"-5'6\"", Units_Points, L, true, -5.5, Units_FeetInches, Precision_0Decimals, Dec});
    // A typed fraction switches the format to fractional and sets the precision from its
    // denominator: 6 1/2 inches give halves and 5 + 6.5/12 feet.
    expectUnits({"5 ft - 6 1/2 in", Units_Points, L, true, 5.0 + 6.5 / 12.0, Units_FeetInches,
                 Precision_Halves, Frac});
    expectUnits({"5'-6 1/2\"", Units_Points, L, true, 5.0 + 6.5 / 12.0, Units_FeetInches,
                 Precision_Halves, Frac});
    // Without whole inches, the 3/4 inch alone still adds 0.75/12 of a foot and gives quarters.
    expectUnits({"5' 3/4\"", Units_Points, L, true, 5.0 + 0.75 / 12.0, Units_FeetInches,
                 Precision_Quarters, Frac});
    // In an area, feet and inches are square feet and square inches.
    expectUnits({"2 6", Units_Points, Dimensionality_Area, true, 2.0 + 6.0 / 144.0,
                 Units_FeetInches, Precision_0Decimals, Dec});
    // A plain number among feet and inches is inches.
    expectUnits({"7", Units_FeetInches, L, true, 7.0, Units_Inches, Precision_0Decimals, Dec});
}

TEST(MeasureParsing, UnitSuffixes)
{
    // Suffixes match with or without a space and also in upper case ("PX"); the number keeps its
    // value and only the units change. "12p6" is 12 picas and 6 points, 12 + 6/12 = 12.5 picas,
    // and a leading minus covers both parts. Micrometres have three spellings and the shaku two.
    const UnitsCase cases[] = {
        {"3'", Units_Points, L, true, 3.0, Units_Feet, Precision_0Decimals, Dec},
        {"3 ft", Units_Points, L, true, 3.0, Units_Feet, Precision_0Decimals, Dec},
        {"6\"", Units_Points, L, true, 6.0, Units_Inches, Precision_0Decimals, Dec},
        {"6 in", Units_Points, L, true, 6.0, Units_Inches, Precision_0Decimals, Dec},
        {"12p6", Units_Points, L, true, 12.5, Units_Picas, Precision_0Decimals, Dec},
        {"-12p6", Units_Points, L, true, -12.5, Units_Picas, Precision_0Decimals, Dec},
        {"12 pt", Units_Inches, L, true, 12.0, Units_Points, Precision_0Decimals, Dec},
        {"12 PX", Units_Inches, L, true, 12.0, Units_Pixels, Precision_0Decimals, Dec},
        {"5 thou", Units_Points, L, true, 5.0, Units_Thousandths, Precision_0Decimals, Dec},
        {"2 mils", Units_Points, L, true, 2.0, Units_Mils, Precision_0Decimals, Dec},
        {"4 \u03BCm", Units_Points, L, true, 4.0, Units_Micrometers, Precision_0Decimals, Dec},
        {"4 \u00B5m", Units_Points, L, true, 4.0, Units_Micrometers, Precision_0Decimals, Dec},
        {"4 um", Units_Points, L, true, 4.0, Units_Micrometers, Precision_0Decimals, Dec},
        {"2.50 mm", Units_Points, L, true, 2.5, Units_Millimeters, Precision_2Decimals, Dec},
        {"1.5cm", Units_Points, L, true, 1.5, Units_Centimeters, Precision_1Decimal, Dec},
        {"3 dm", Units_Points, L, true, 3.0, Units_Decimeters, Precision_0Decimals, Dec},
        {"3 m", Units_Points, L, true, 3.0, Units_Meters, Precision_0Decimals, Dec},
        {"3 km", Units_Points, L, true, 3.0, Units_Kilometers, Precision_0Decimals, Dec},
        {"3 yd", Units_Points, L, true, 3.0, Units_Yards, Precision_0Decimals, Dec},
        {"3 mi", Units_Points, L, true, 3.0, Units_Miles, Precision_0Decimals, Dec},
        {"3 nmi", Units_Points, L, true, 3.0, Units_NauticalMiles, Precision_0Decimals, Dec},
        {"3 au", Units_Points, L, true, 3.0, Units_AstronomicalUnits, Precision_0Decimals, Dec},
        {"3 ly", Units_Points, L, true, 3.0, Units_LightYears, Precision_0Decimals, Dec},
        {"3 pc", Units_Points, L, true, 3.0, Units_Parsecs, Precision_0Decimals, Dec},
        {"3\u5C3A", Units_Points, L, true, 3.0, Units_Shaku, Precision_0Decimals, Dec},
        {"3 \x8E\xDA", Units_Points, L, true, 3.0, Units_Shaku, Precision_0Decimals, Dec},
        {"1.23456789", Units_Millimeters, L, true, 1.23456789, Units_Millimeters,
         Precision_5Decimals, Dec},
        // A unit the parser does not know is refused rather than read in the default units;
        // "mile…" and "milli…" are no mils.
        {"6 inches", Units_Points, L, false, 0, Units_None, Precision_0Decimals, Dec},
        {"5 miles", Units_Points, L, false, 0, Units_None, Precision_0Decimals, Dec},
        {"5 millimeter", Units_Points, L, false, 0, Units_None, Precision_0Decimals, Dec},
        {"5 apples", Units_Points, L, false, 0, Units_None, Precision_0Decimals, Dec},
        {"inf mm", Units_Points, L, false, 0, Units_None, Precision_0Decimals, Dec},
        {"nan", Units_Points, L, false, 0, Units_None, Precision_0Decimals, Dec},
        {"1e999 ft", Units_Points, L, false, 0, Units_None, Precision_0Decimals, Dec},
        {"", Units_Points, L, false, 0, Units_None, Precision_0Decimals, Dec},
        {"--", Units_Points, L, false, 0, Units_None, Precision_0Decimals, Dec},
    };
    // The precision follows the decimals typed: "2.50" keeps its trailing zero as 2 decimals, and
    // the 8 decimals of "1.23456789" stop at 5.
    for (const UnitsCase& c : cases)
        expectUnits(c);
    // The decimals are counted after the decimal separator became ".".
    expectUnits(
        {"2,50 mm", Units_Points, L, true, 2.5, Units_Millimeters, Precision_2Decimals, Dec}, ",",
        ".");
    // The thousands dot is dropped before counting, so "1.234,5" has 1 decimal, not 3.
    expectUnits(
        {"1.234,5 mm", Units_Points, L, true, 1234.5, Units_Millimeters, Precision_1Decimal, Dec},
        ",", ".");
    // An empty thousands separator is the comma here.
    expectUnits({"1,500", Units_Points, L, true, 1500.0, Units_Points, Precision_0Decimals, Dec},
                ".", "");
    // As in parseStringToNumber, a trimmed thousands separator equal to the decimal one is
    // refused.
    expectUnits({"1.5", Units_Points, L, false, 0, Units_None, Precision_0Decimals, Dec}, ".",
                " . ");
}

TEST(MeasureParsing, AreaAndVolumeWords)
{
    const Dimensionality A = Dimensionality_Area;
    const Dimensionality V = Dimensionality_Volume;
    // The area and volume words are taken off the unit ("sq", "square", "^2", "cu", "cubic", all
    // lower or all upper case); the value stays as typed and the units reported are the linear
    // ones. A word with no number is refused.
    const UnitsCase cases[] = {
        {"10 sq cm", Units_Points, A, true, 10.0, Units_Centimeters, Precision_0Decimals, Dec},
        {"10 square cm", Units_Points, A, true, 10.0, Units_Centimeters, Precision_0Decimals, Dec},
        {"10 cm^2", Units_Points, A, true, 10.0, Units_Centimeters, Precision_0Decimals, Dec},
        {"10 SQ IN", Units_Points, A, true, 10.0, Units_Inches, Precision_0Decimals, Dec},
        {"2 cu ft", Units_Points, V, true, 2.0, Units_Feet, Precision_0Decimals, Dec},
        {"2 cubic m", Units_Points, V, true, 2.0, Units_Meters, Precision_0Decimals, Dec},
        // Mixed case stays in the text and is no unit.
        {"10 Sq cm", Units_Points, A, false, 0, Units_None, Precision_0Decimals, Dec},
        // The words of the other dimensionality are not removed.
        {"10 sq cm", Units_Points, V, false, 0, Units_None, Precision_0Decimals, Dec},
        {"sq", Units_Points, A, false, 0, Units_None, Precision_0Decimals, Dec},
    };
    for (const UnitsCase& c : cases)
        expectUnits(c);
}

TEST(MeasureParsing, Fractions)
{
    // A bare fraction keeps the default units unless they are feet or feet and inches, which turn
    // it into inches: "1/3" with feet as default reads a third of an inch.
    const UnitsCase cases[] = {
        {"\u00BD", Units_Inches, L, true, 0.5, Units_Inches, Precision_Halves, Frac},
        {"2 \u00BE", Units_None, L, true, 2.75, Units_None, Precision_Quarters, Frac},
        {"1/2 in", Units_Points, L, true, 0.5, Units_Inches, Precision_Halves, Frac},
        {"1/2\"", Units_Points, L, true, 0.5, Units_Inches, Precision_Halves, Frac},
        {"3 3/8\"", Units_Points, L, true, 3.375, Units_Inches, Precision_Eighths, Frac},
        {"-3 3/8 in", Units_Points, L, true, -3.375, Units_Inches, Precision_Eighths, Frac},
        {"1 1/2 ft", Units_Points, L, true, 1.5, Units_Feet, Precision_Halves, Frac},
        {"1/4'", Units_Points, L, true, 0.25, Units_Feet, Precision_Quarters, Frac},
        {"2 1/2", Units_None, L, true, 2.5, Units_None, Precision_Halves, Frac},
        {"1/3", Units_Feet, L, true, 1.0 / 3.0, Units_Inches, Precision_Quarters, Frac},
        {"5/64", Units_FeetInches, L, true, 5.0 / 64.0, Units_Inches, Precision_ThirtySeconds,
         Frac},
        // Fractions only without a unit or in imperial units.
        {"1/2", Units_Millimeters, L, false, 0, Units_None, Precision_0Decimals, Frac},
        // A unit behind a fraction that no row reads is not dropped in silence.
        {"1/2 mm", Units_None, L, false, 0, Units_None, Precision_0Decimals, Frac},
        {"1/2 yd", Units_Inches, L, false, 0, Units_None, Precision_0Decimals, Frac},
        {"1/0", Units_None, L, false, 0, Units_None, Precision_0Decimals, Frac},
        {"3 1/0 in", Units_None, L, false, 0, Units_None, Precision_0Decimals, Frac},
    };
    // A denominator outside the table takes the next one up, 3 giving quarters, and those over 32
    // stop at thirty-seconds, so 5/64 gives thirty-seconds.
    for (const UnitsCase& c : cases)
        expectUnits(c);

    // The value format is known, and written, before the reading fails.
    double value = 0;
    Units units = Units_None;
    Precision precision = Precision_Wholes;
    // The format starts as decimal, so only a write can make it fractional.
    ValueFormat format = ValueFormat_Decimal;
    EXPECT_FALSE(
        parseStringToUnits("1/0", Units_None, L, ".", ",", value, units, precision, format));
    EXPECT_EQ(format, ValueFormat_Fractional);
}

TEST(MeasureParsing, ToPoints)
{
    struct Case
    {
        const char* text;
        Units defaultUnits;
        Dimensionality dimensionality;
        bool ok;
        double points;
    };
    // Worked: 12p6 is 12.5 picas × 12 = 150 points; 5'6" is 5.5 feet × 864 = 4752; a bare 2 with
    // centimetres as default is 2 × 72 / 2.54; one square inch is 72 × 72 = 5184 square points.
    const Case cases[] = {
        {"1 in", Units_Points, L, true, 72.0},
        {"12p6", Units_Points, L, true, 150.0},
        {"25.4 mm", Units_Points, L, true, 72.0},
        {"5'6\"", Units_Points, L, true, 4752.0},
        {"36 px", Units_Points, L, true, 36.0},
        {"2", Units_Centimeters, L, true, 2.0 * 72.0 / 2.54},
        {"1 sq in", Units_Points, Dimensionality_Area, true, 5184.0},
        {"nonsense", Units_Points, L, false, 0.0},
        // Typed finite, but beyond every double once in points.
        {"1e300 ly", Units_Points, L, false, 0.0},
    };
    for (const Case& c : cases)
    {
        // Failing rows expect 0, so a failure sets the points to 0 rather than leaving the -99.
        double points = -99.0;
        // Worked: a light year is about 2.7e19 points, so 1e300 of them is about 2.7e319, past the
        // largest double of about 1.8e308.
        EXPECT_EQ(parseStringToPoints(c.text, c.defaultUnits, c.dimensionality, ".", ",", points),
                  c.ok)
            << c.text;
        EXPECT_NEAR(points, c.points, 1e-9) << c.text;
    }
}

// Each unit read in points against the published definitions: the international inch of
// 25.4 mm and the yard of 0.9144 m (so the foot, the mile of 1760 yards and the mil), the point
// of 1/72 inch and the pica of 12 points, the nautical mile of 1852 m, the shaku of 10/33 m,
// the astronomical unit of 149 597 870 700 m (IAU 2012), the light year of 9 460 730 472 580 800
// m (IAU) and the parsec of 648000/pi astronomical units (IAU 2015).
TEST(MeasureParsing, UnitsReadAsThePublishedDefinitions)
{
    // From the international inch: 72 points per 0.0254 m.
    const double pointsPerMetre = 72.0 / 0.0254;
    const double au = 149597870700.0;
    // Each row pairs a text with the metres it must equal; "0p6" is 6 points, half a pica, and 33
    // shaku are 10 m.
    const std::pair<const char*, double> cases[] = {
        {"1 pt", 0.0254 / 72.0},
        {"1p", 0.0254 / 6.0},
        {"0p6", 0.0254 / 12.0},
        {"1000 \u00B5m", 1e-3},
        {"1000 um", 1e-3},
        {"25.4 mm", 0.0254},
        {"2.54 cm", 0.0254},
        {"3 dm", 0.3},
        {"1 m", 1.0},
        {"1.609344 km", 1609.344},
        {"1000 mil", 0.0254},
        {"1000 thou", 0.0254},
        {"1\"", 0.0254},
        {"12 in", 0.3048},
        {"1'", 0.3048},
        {"1 ft", 0.3048},
        {"3'0\"", 0.9144},
        {"1 yd", 0.9144},
        {"1 mi", 1609.344},
        {"1 nmi", 1852.0},
        {"33 \u5C3A", 10.0},
        {"1 au", au},
        {"1 ly", 9460730472580800.0},
        {"1 pc", 648000.0 / M_PI * au},
    };
    for (const auto& [text, metres] : cases)
    {
        double points = 0.0;
        ASSERT_TRUE(
            parseStringToPoints(text, Units_Points, Dimensionality_Linear, ".", ",", points))
            << text;
        // The ratio to the definition must be 1 within 1e-15, about five units in the last place,
        // so each factor must hold to near full double accuracy.
        EXPECT_NEAR(points / (metres * pointsPerMetre), 1.0, 1e-15) << text;
    }
    // An area and a volume of one square and one cubic inch.
    double points = 0.0;
    // 645.16 square millimetres are 25.4 × 25.4, one square inch, so 72 × 72 square points.
    ASSERT_TRUE(
        parseStringToPoints("645.16 sq mm", Units_Points, Dimensionality_Area, ".", ",", points));
    EXPECT_NEAR(points, 72.0 * 72.0, 1e-9);
    // 16.387064 cubic centimetres are 2.54 cubed, one cubic inch; the tolerance is wider because
    // the result is about 373248.
    ASSERT_TRUE(parseStringToPoints("16.387064 cu cm", Units_Points, Dimensionality_Volume, ".",
                                    ",", points));
    EXPECT_NEAR(points, 72.0 * 72.0 * 72.0, 1e-7);
}

TEST(MeasureParsing, Angles)
{
    struct Case
    {
        const char* text;
        bool ok;
        double degrees;
    };
    // A bare number is degrees; rad and radians convert by 180/pi, grad and gradians by 0.9, so
    // 100 grad is 90 degrees. The words are read in any case, the single letters d, r and g also
    // count, and three degree-like characters all mean degrees.
    const Case cases[] = {
        {"90", true, 90.0},
        {"90\u00B0", true, 90.0},
        {"90 deg", true, 90.0},
        {"90 Degrees", true, 90.0},
        {"-45", true, -45.0},
        {"1,234.5", true, 1234.5},
        {"1.5 rad", true, 1.5 * 180.0 / M_PI},
        {"1.5 radians", true, 1.5 * 180.0 / M_PI},
        {"100 grad", true, 90.0},
        {"100 GRADIANS", true, 90.0},
        {"90d", true, 90.0},
        {"1.5r", true, 1.5 * 180.0 / M_PI},
        {"100 g", true, 90.0},
        {"90\u00BA", true, 90.0},
        {"90 \u02DA", true, 90.0},
        {"90 apples", false, 0.0},
        {"5 in", false, 0.0},
        {"abc", false, 0.0},
        {"inf", false, 0.0},
        {"", false, 0.0},
    };
    // A length unit such as in is no angle and is refused, as are words and infinities.
    for (const Case& c : cases)
    {
        // The angle starts at 33 degrees and failing rows expect 0, so a failure resets it to
        // zero.
        core::Angle angle(33.0, core::Angle::DegreeUnits);
        EXPECT_EQ(parseStringToAngle(c.text, ".", ",", angle), c.ok) << c.text;
        EXPECT_NEAR(angle.asDegrees(), c.degrees, 1e-9) << c.text;
    }
    core::Angle angle;
    // With "," as the decimal separator the text reads 12.5 radians.
    EXPECT_TRUE(parseStringToAngle("12,5 rad", ",", ".", angle));
    EXPECT_NEAR(angle.asRadians(), 12.5, 1e-12);
}

TEST(MeasureParsing, DecimalsWrittenGiveThePrecision)
{
    // The precision is the count of digits after the decimal separator; a trailing separator alone
    // counts as none.
    EXPECT_EQ(precisionForDecimals("12", "."), Precision_0Decimals);
    EXPECT_EQ(precisionForDecimals("12.", "."), Precision_0Decimals);
    EXPECT_EQ(precisionForDecimals("2.50", "."), Precision_2Decimals);
    // Over several numbers in one text the one with most decimals wins, 4 from 3.4567.
    EXPECT_EQ(precisionForDecimals("1.2 and 3.4567", "."), Precision_4Decimals);
    // An empty separator is taken as ".", and the six decimals stop at 5.
    EXPECT_EQ(precisionForDecimals("1.234567", ""), Precision_5Decimals);
    // The separator is trimmed of its spaces before use.
    EXPECT_EQ(precisionForDecimals("2,5", " , "), Precision_1Decimal);
}

TEST(MeasureParsing, VersionTextsAsNumbers)
{
    // Each part after the first shifts the number by two decimal digits: 2.1.3 is 2 × 10000 + 1 ×
    // 100 + 3 = 20103, and a text with no dot gives 0.
    const std::pair<const char*, int> cases[] = {
        {"2.1.3", 20103},
        {"2.1", 201},
        {"2", 0},
        {"", 0},
        {"10.0.1", 100001},
        {"2.1rc.3", 20103},
        {"1.2.3.4", 1020304},
        // Beyond the int range the number stops at its ends instead of overflowing.
        {"99999999999.1", INT_MAX},
        {"-99999999999.1", INT_MIN},
        {"1.2.3.4.5.6.7.8.9.10.11.12", INT_MAX},
        {"99999999999999999999999.1", INT_MAX},
    };
    // Letters inside a part are skipped, so 2.1rc.3 gives the same as 2.1.3.
    for (const auto& [text, number] : cases)
        EXPECT_EQ(versionAsNumber(text), number) << text;
}

} // namespace
} // namespace common
} // namespace orv
