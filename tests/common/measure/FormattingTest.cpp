// Writing measurements: decimals and fractions, feet and inches, picas and points, area and
// volume words, separators and grouping, automatic precision, angles, the unit names in the
// unit-name locale, and round trips through the parser. Values that cannot be written give an
// empty text, and no text is cut short.
#include "common/measure/Formatting.h"
#include "common/measure/Parsing.h"

#include "common/ShellTextsFixture.h"

#include <cmath>

namespace orv
{
namespace common
{
namespace
{

using test::ShellTextsTest;

// Short aliases keep each case table to one row per case; L, A and V choose linear, area and
// volume, and the tests expect that choice to show in the unit words ("sq", "cu", "cubed").
constexpr Dimensionality L = Dimensionality_Linear;
constexpr Dimensionality A = Dimensionality_Area;
constexpr Dimensionality V = Dimensionality_Volume;
constexpr ValueFormat Dec = ValueFormat_Decimal;
constexpr ValueFormat Frac = ValueFormat_Fractional;
constexpr UnitLength Short = UnitLength_Short;
constexpr UnitLength Common = UnitLength_Common;
constexpr UnitLength Long = UnitLength_Long;

// One row for expectAll: the arguments for formatNumber in call order, then the exact text
// expected back, where an empty text means the value cannot be written.
struct FormatCase
{
    double value;
    Units units;
    UnitLength length;
    Precision precision;
    ValueFormat format;
    Dimensionality dimensionality;
    const char* text;
    // Defaults to true so only rows testing the bare number set it; with false the unit name is
    // left off, as in "12.50" for 12.5 mm.
    bool show = true;
};

class MeasureFormatting : public ShellTextsTest
{
protected:
    // Every case in one call shares the same separators and grouping flag. The defaults are a
    // period for decimals, a comma for thousands and no grouping, so only tables that test
    // separators pass their own.
    void expectAll(std::initializer_list<FormatCase> cases, const char* decimal = ".",
                   const char* thousands = ",", bool group = false)
    {
        // EXPECT rather than ASSERT lets every failing row of a table be reported in one run, and
        // the streamed value and units tell the rows apart.
        for (const FormatCase& c : cases)
            EXPECT_EQ(formatNumber(c.value, c.units, c.length, c.precision, c.format,
                                   c.dimensionality, decimal, thousands, group, c.show),
                      c.text)
                << c.value << " in units " << c.units;
    }
};

TEST_F(MeasureFormatting, DecimalsWithUnitNames)
{
    // Notable rows: -2.5 with no decimals gives "-3", so a half rounds away from zero. -0.001 at
    // two decimals gives "0.00" with no minus, so a value that rounds to zero drops its sign.
    // Units_None writes only the number, with 2.375 rounding to "2.38".
    expectAll({
        {12.5, Units_Millimeters, Common, Precision_2Decimals, Dec, L, "12.50 mm"},
        {12.5, Units_Millimeters, Long, Precision_2Decimals, Dec, L, "12.50 millimeter"},
        {12.5, Units_Millimeters, Common, Precision_2Decimals, Dec, L, "12.50", false},
        // Short names exist only for inches and feet.
        {12.5, Units_Millimeters, Short, Precision_1Decimal, Dec, L, "12.5 mm"},
        {2.25, Units_Inches, Short, Precision_2Decimals, Dec, L, "2.25\""},
        {2.25, Units_Feet, Short, Precision_2Decimals, Dec, L, "2.25'"},
        {2.25, Units_Feet, Long, Precision_2Decimals, Dec, L, "2.25 foot"},
        {3.0, Units_Mils, Long, Precision_0Decimals, Dec, L, "3 mil"},
        {3.0, Units_Shaku, Long, Precision_0Decimals, Dec, L, "3 \u5C3A"},
        {4.0, Units_Micrometers, Common, Precision_0Decimals, Dec, L, "4 \u00B5m"},
        {2.375, Units_None, Common, Precision_2Decimals, Dec, L, "2.38"},
        {-2.5, Units_Points, Common, Precision_0Decimals, Dec, L, "-3 pt"},
        {-0.001, Units_Points, Common, Precision_2Decimals, Dec, L, "0.00 pt"},
        // A unit value outside the table prints as a plain number.
        {7.0, static_cast<Units>(3), Common, Precision_1Decimal, Dec, L, "7.0"},
        // Other units asked for a fraction are written with decimals.
        {2.5, Units_Millimeters, Common, Precision_Halves, Frac, L, "2.5 mm"},
    });
}

TEST_F(MeasureFormatting, FractionsOfInchesAndPlainNumbers)
{
    // The whole part is followed by a reduced fraction: 0.375 in eighths is 3/8, and a zero whole
    // part is left out. 2.999 in sixteenths rounds up to a bare 3, and -0.01 in eighths rounds to
    // 0 and loses its minus. A precision of 260, outside the named values, still writes 0.25 as
    // 1/4.
    expectAll({
        {3.375, Units_Inches, Short, Precision_Eighths, Frac, L, "3 3/8\""},
        {0.375, Units_Inches, Short, Precision_Eighths, Frac, L, "3/8\""},
        {-0.375, Units_Inches, Short, Precision_Eighths, Frac, L, "-3/8\""},
        {-3.375, Units_Inches, Common, Precision_Eighths, Frac, L, "-3 3/8 in"},
        {2.5, Units_None, Common, Precision_Halves, Frac, L, "2 1/2"},
        {2.999, Units_Inches, Short, Precision_Sixteenths, Frac, L, "3\""},
        {2.0, Units_Inches, Short, Precision_Sixteenths, Frac, L, "2\""},
        {-0.01, Units_Inches, Short, Precision_Eighths, Frac, L, "0\""},
        // The automatic precision rounds a fraction to a whole number.
        {2.6, Units_Inches, Short, Precision_Automatic, Frac, L, "3\""},
        {0.25, Units_Inches, Common, static_cast<Precision>(260), Frac, L, "1/4 in"},
    });
}

TEST_F(MeasureFormatting, FeetAndInches)
{
    // Units_FeetInches takes feet and writes the whole feet, then the rest as inches: 5.5 ft
    // leaves 0.5 × 12 = 6 inches. The inches are rounded before the split. 11.9999 ft leaves
    // 11.9988 in, which rounds to 12.00 and becomes "12 ft 0.00 in". 11.99 ft leaves 11.88 in,
    // whose nearest eighth is 11 7/8, so nothing carries. For area the rest is scaled by 144:
    // 6/144 sq ft is 6 sq in.
    expectAll({
        {5.5, Units_FeetInches, Common, Precision_2Decimals, Dec, L, "5 ft 6.00 in"},
        {5.5, Units_FeetInches, Short, Precision_Wholes, Frac, L, "5'-6\""},
        {5.0 + 6.5 / 12.0, Units_FeetInches, Common, Precision_Halves, Frac, L, "5 ft - 6 1/2 in"},
        {-5.5, Units_FeetInches, Common, Precision_2Decimals, Dec, L, "-5 ft 6.00 in"},
        // Under a foot only the inches are written, with their sign.
        {0.5, Units_FeetInches, Common, Precision_2Decimals, Dec, L, "6.00 in"},
        {-0.5, Units_FeetInches, Common, Precision_2Decimals, Dec, L, "-6.00 in"},
        {0.5, Units_FeetInches, Short, Precision_Eighths, Frac, L, "6\""},
        {-0.5, Units_FeetInches, Short, Precision_Eighths, Frac, L, "-6\""},
        // Inches that round to twelve carry into the feet.
        {11.9999, Units_FeetInches, Common, Precision_2Decimals, Dec, L, "12 ft 0.00 in"},
        {11.999, Units_FeetInches, Short, Precision_Eighths, Frac, L, "12'-0\""},
        {11.99, Units_FeetInches, Short, Precision_Eighths, Frac, L, "11'-11 7/8\""},
        {2.0 + 6.0 / 144.0, Units_FeetInches, Common, Precision_1Decimal, Dec, A, "2 ft 6.0 in sq"},
    });
}

TEST_F(MeasureFormatting, PicasAndPoints)
{
    // Picas work like feet and inches with points as the second part: 12.5 picas is 12p and 0.5 ×
    // 12 = 6 points. 11.9999 picas leaves 11.9988 points, which rounds to 12.00 and carries to
    // "12p0.00". For area the rest is scaled by 144: 2.5 square picas gives 0.5 × 144 = 72.
    expectAll({
        {12.5, Units_Picas, Common, Precision_1Decimal, Dec, L, "12p6.0"},
        {12.5, Units_Picas, Common, Precision_1Decimal, Dec, L, "12 6.0", false},
        {-12.5, Units_Picas, Common, Precision_1Decimal, Dec, L, "-12p6.0"},
        // Under one pica the sign is kept in front of the whole text.
        {-0.5, Units_Picas, Common, Precision_1Decimal, Dec, L, "-0p6.0"},
        {-0.001, Units_Picas, Common, Precision_1Decimal, Dec, L, "0p0.0"},
        {11.9999, Units_Picas, Common, Precision_2Decimals, Dec, L, "12p0.00"},
        {2.5, Units_Picas, Common, Precision_0Decimals, Dec, A, "2p72 sq"},
    });
}

TEST_F(MeasureFormatting, AreasAndVolumes)
{
    // Common puts "sq" or "cu" before the abbreviation, Long puts "square" before the full name,
    // and Short inches put "sq" after the quote mark. Units_None has no area word at all.
    expectAll({
        {10.0, Units_Centimeters, Common, Precision_2Decimals, Dec, A, "10.00 sq cm"},
        {10.0, Units_Centimeters, Long, Precision_2Decimals, Dec, A, "10.00 square centimeter"},
        {10.0, Units_Inches, Short, Precision_2Decimals, Dec, A, "10.00\" sq"},
        {10.0, Units_Centimeters, Common, Precision_0Decimals, Dec, V, "10 cu cm"},
        {10.0, Units_None, Common, Precision_0Decimals, Dec, A, "10"},
    });
}

TEST_F(MeasureFormatting, SeparatorsAndGrouping)
{
    // With grouping on, the thousands separator goes between groups of three digits of the whole
    // part only. 1234567.891 becomes 1.234.567,89 with a comma for decimals, while 123 has no
    // group to separate.
    expectAll(
        {
            {1234567.891, Units_Points, Common, Precision_2Decimals, Dec, L, "1.234.567,89 pt"},
            {123456.0, Units_Points, Common, Precision_2Decimals, Dec, L, "123.456,00 pt"},
            {123.0, Units_Points, Common, Precision_2Decimals, Dec, L, "123,00 pt"},
            {-1234.5, Units_Millimeters, Common, Precision_1Decimal, Dec, L, "-1.234,5 mm"},
        },
        ",", ".", true);
    // Empty separator strings give a period for decimals and a comma for thousands, as in the
    // expected "1,234,567.89 pt".
    expectAll({{1234567.891, Units_Points, Common, Precision_2Decimals, Dec, L, "1,234,567.89 pt"}},
              "", "", true);
    // __postProcessFormatter works on text that is already printed: it drops the "0 " in front of
    // a fraction, while "0 pt", with no fraction after the zero, is left unchanged.
    EXPECT_EQ(__postProcessFormatter("0 3/8\"", ".", ",", false), "3/8\"");
    EXPECT_EQ(__postProcessFormatter("0 pt", ".", ",", false), "0 pt");
    // Only the first run of digits is grouped and the second is left as it is. Even with a space
    // passed for both separators, the groups are joined with a comma.
    EXPECT_EQ(__postProcessFormatter("x 12345 67890", " ", " ", true), "x 12,345 67890");
}

TEST_F(MeasureFormatting, AutomaticPrecision)
{
    // Automatic precision drops trailing zeros: 2.5 gives "2,5", 2.0 gives "2" and 20 mm gives "20
    // mm". 0.333333 stops at five decimals, "0,33333".
    expectAll(
        {
            {2.5, Units_None, Common, Precision_Automatic, Dec, L, "2,5"},
            {2.0, Units_None, Common, Precision_Automatic, Dec, L, "2"},
            {0.333333, Units_None, Common, Precision_Automatic, Dec, L, "0,33333"},
            {20.0, Units_Millimeters, Common, Precision_Automatic, Dec, L, "20 mm"},
            {1.25, Units_Millimeters, Common, Precision_Automatic, Dec, L, "1,25 mm"},
        },
        ",", ".");
}

TEST_F(MeasureFormatting, NoTextIsCutShortAndNoFieldOverflows)
{
    // 1e300 has 301 digits before the decimals: more than any fixed buffer of the old kind.
    const std::string huge = formatNumber(1e300, Units_Points, Common, Precision_2Decimals, Dec, L,
                                          ".", ",", true, true);
    // ASSERT ends the test on a short text before substr is called with huge.size() - 6.
    ASSERT_GT(huge.size(), 400u);
    // 301 digits split as a single leading digit and then 100 groups of three, so the text opens
    // with "1,".
    EXPECT_EQ(huge.substr(0, 6), "1,000,");
    EXPECT_EQ(huge.substr(huge.size() - 6), ".00 pt");

    // Whole parts beyond the 64-bit integers cannot be written as such; nor can non-numbers.
    const std::pair<double, Units> unwritable[] = {
        {1e19, Units_Picas}, {-1e19, Units_FeetInches}, {1e19, Units_Inches}};
    // 1e19 is above the largest 64-bit integer, so a whole part for picas, feet and inches, or
    // fractional inches cannot be held. Inches are asked for as a fraction and the others as
    // decimals, which covers all three whole-part paths.
    for (const auto& [value, units] : unwritable)
        EXPECT_EQ(formatNumber(value, units, Common, Precision_Eighths,
                               units == Units_Inches ? Frac : Dec, L, ".", ",", false, true),
                  "")
            << value;
    // Non-finite values give empty text even for points, which have no whole-part field.
    for (double value : {NAN, INFINITY, -INFINITY})
        EXPECT_EQ(formatNumber(value, Units_Points, Common, Precision_2Decimals, Dec, L, ".", ",",
                               false, true),
                  "");

    // A name holding "%" is text, not a printf field.
    core::Localizer::instance()->addString(commonPointUnitStrKey, core::Locale_ENG_US, "%s%n%%");
    // With the point name replaced by printf directives, the name is appended exactly as stored.
    // "%s", "%n" and "%%" appear in the result unread.
    EXPECT_EQ(formatNumber(12.0, Units_Points, Common, Precision_2Decimals, Dec, L, ".", ",", false,
                           true),
              "12.00 %s%n%%");
}

// stringForUnits returns the unit words that formatNumber appends. Points asked for Short give
// "pt", because only inches and feet have short marks. A UnitLength of 3, outside the named
// values, gives feet their short mark. Picas in area give only "p".
TEST_F(MeasureFormatting, UnitNames)
{
    struct Case
    {
        Units units;
        UnitLength length;
        Dimensionality dimensionality;
        const char* name;
    };
    const Case cases[] = {
        {Units_Inches, Short, L, "\""},
        {Units_Inches, Common, L, "in"},
        {Units_Inches, Long, L, "inch"},
        {Units_Feet, static_cast<UnitLength>(3), L, "'"},
        {Units_FeetInches, Long, L, "foot inch"},
        {Units_FeetInches, Short, L, "' \""},
        {Units_Mils, Long, L, "mil"},
        {Units_Shaku, Long, L, "\u5C3A"},
        {Units_Points, Short, L, "pt"},
        {Units_NauticalMiles, Long, L, "nautical mile"},
        {Units_None, Common, L, ""},
        {Units_None, Common, A, ""},
        {Units_FeetInches, Common, A, "ft in sq"},
        {Units_FeetInches, Long, V, "foot inch cubed"},
        {Units_Picas, Common, A, "p"},
        {Units_Inches, Short, A, "\" sq"},
        {Units_Millimeters, Long, A, "square millimeter"},
        {Units_Centimeters, Common, V, "cu cm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stringForUnits(c.units, c.length, c.dimensionality), c.name)
            << c.units << " " << c.length;

    // __formatterStringForUnits returns the printf pattern that formatNumber fills. Whole parts,
    // numerators and denominators use %lld, and decimals use %.Nlf with N taken from the
    // precision.
    EXPECT_EQ(__formatterStringForUnits(Units_Inches, Short, Precision_Eighths, Frac, L, true),
              "%lld %lld/%lld\"");
    EXPECT_EQ(
        __formatterStringForUnits(Units_FeetInches, Common, Precision_2Decimals, Dec, L, true),
        "%lld ft %.2lf in");
    // Whole-inch precision has no fraction field, so the inches are a single %lld.
    EXPECT_EQ(__formatterStringForUnits(Units_FeetInches, Short, Precision_Wholes, Frac, A, true),
              "%lld'-%lld\" sq");
    EXPECT_EQ(__formatterStringForUnits(Units_Picas, Common, Precision_1Decimal, Dec, L, true),
              "%lldp%.1lf");
    // Millimetres asked for a fraction get a decimal field; eighths map to three places.
    EXPECT_EQ(
        __formatterStringForUnits(Units_Millimeters, Common, Precision_Eighths, Frac, L, true),
        "%.3lf mm");
}

TEST_F(MeasureFormatting, UnitNamesFollowTheUnitNameLocale)
{
    // Only the unit name changes with the locale; the number, spacing and separators stay as
    // passed.
    const std::pair<core::Locale, const char*> cases[] = {
        {core::Locale_JPN_JP, "12.00 pt(\u30DD\u30A4\u30F3\u30C8)"},
        {core::Locale_ZHO_TW, "12.00 \u9EDE"},
        {core::Locale_ZHO_CN, "12.00 \u70B9"},
        // A language without texts of its own shows the English names.
        {core::Locale_DEU_DE, "12.00 pt"},
    };
    for (const auto& [locale, text] : cases)
    {
        // setLocaleForUnits is called before each check, so each row reads the names of its own
        // locale.
        setLocaleForUnits(locale);
        EXPECT_EQ(formatNumber(12.0, Units_Points, Common, Precision_2Decimals, Dec, L, ".", ",",
                               false, true),
                  text);
    }
    setLocaleForUnits(core::Locale_ZHO_TW);
    // Area words come from the same locale: a square word, a space, then the unit name.
    EXPECT_EQ(stringForUnits(Units_Millimeters, Common, A), "\u5E73\u65B9 \u516C\u91D0");
}

TEST_F(MeasureFormatting, WithoutTheShellOnlyAnglesAndPostProcessingWork)
{
    // Unbinding the shell leaves no unit names. formatNumber, stringForUnits and
    // convertPointsAndFormatNumber then return empty text, while angles and post-processing still
    // produce output.
    __bindLocaleForUnits(nullptr);
    EXPECT_EQ(formatNumber(12.0, Units_Points, Common, Precision_2Decimals, Dec, L, ".", ",", false,
                           true),
              "");
    EXPECT_EQ(stringForUnits(Units_Points, Common, L), "");
    EXPECT_EQ(convertPointsAndFormatNumber(72.0, Units_Inches, Common, Precision_2Decimals, Dec, L,
                                           ".", ",", false, true),
              "");
    // Without the shell the automatic precision of an angle is five decimals.
    EXPECT_EQ(formatAngle(core::Angle(45.0, core::Angle::DegreeUnits), core::Angle::DegreeUnits,
                          Precision_Automatic, ".", ",", false),
              "45.00000\u00B0");
    // The text is reseparated with grouping on: the period in "1234.5" becomes the given comma,
    // and a period groups the thousands.
    EXPECT_EQ(__postProcessFormatter("1234.5", ",", ".", true), "1.234,5");
}

TEST_F(MeasureFormatting, PointsConvertedFirst)
{
    // The value is in points, 72 to the inch, and is converted before formatting: 72 points is 1
    // in or 25.4 mm, and 36 points is 36 px.
    EXPECT_EQ(convertPointsAndFormatNumber(72.0, Units_Inches, Common, Precision_2Decimals, Dec, L,
                                           ".", ",", false, true),
              "1.00 in");
    EXPECT_EQ(convertPointsAndFormatNumber(72.0, Units_Millimeters, Common, Precision_1Decimal, Dec,
                                           L, ".", ",", false, true),
              "25.4 mm");
    EXPECT_EQ(convertPointsAndFormatNumber(36.0, Units_Pixels, Common, Precision_0Decimals, Dec, L,
                                           ".", ",", false, true),
              "36 px");

    // One UnitsStyle object supplies units, length, format and precision, so the overloads at the
    // next lines take it in place of four arguments.
    class EighthsOfAnInch : public UnitsStyle
    {
    public:
        Units units() const override { return Units_Inches; }
        UnitLength unitLength() const override { return UnitLength_Short; }
        ValueFormat valueFormat() const override { return ValueFormat_Fractional; }
        Precision precision() const override { return Precision_Eighths; }
    };
    const EighthsOfAnInch style;
    EXPECT_EQ(formatNumber(3.375, style, L, ".", ",", false, true), "3 3/8\"");
    // 243 points divided by 72 is 3.375 in, which in eighths is written as 3 3/8, the same text as
    // the direct call.
    EXPECT_EQ(convertPointsAndFormatNumber(243.0, style, L, ".", ",", false, true), "3 3/8\"");
}

// The published length of each unit, in points, is written as one of that unit.
TEST_F(MeasureFormatting, PublishedDefinitionsWriteAsOneUnit)
{
    // Multiplying metres by 72 / 0.0254 gives points. Each case turns its unit's length in metres
    // into points and writes it at three decimals, so any conversion factor off by half a
    // thousandth of the unit misses "1.000".
    const double pointsPerMetre = 72.0 / 0.0254;
    const double au = 149597870700.0;
    const struct
    {
        Units units;
        double metres;
        const char* text;
    } cases[] = {
        {Units_Points, 0.0254 / 72.0, "1.000 pt"},
        {Units_Picas, 0.0254 / 6.0, "1p0.000"},
        {Units_Micrometers, 1e-6, "1.000 \u00B5m"},
        {Units_Millimeters, 1e-3, "1.000 mm"},
        {Units_Centimeters, 1e-2, "1.000 cm"},
        {Units_Decimeters, 1e-1, "1.000 dm"},
        {Units_Meters, 1.0, "1.000 m"},
        {Units_Kilometers, 1e3, "1.000 km"},
        {Units_Mils, 0.0254e-3, "1.000 mil"},
        {Units_Thousandths, 0.0254e-3, "1.000 thou"},
        {Units_Inches, 0.0254, "1.000 in"},
        {Units_Feet, 0.3048, "1.000 ft"},
        {Units_FeetInches, 0.3048, "1 ft 0.000 in"},
        {Units_Yards, 0.9144, "1.000 yd"},
        {Units_Miles, 1609.344, "1.000 mi"},
        {Units_NauticalMiles, 1852.0, "1.000 nmi"},
        {Units_AstronomicalUnits, au, "1.000 au"},
        {Units_LightYears, 9460730472580800.0, "1.000 ly"},
        {Units_Parsecs, 648000.0 / M_PI * au, "1.000 pc"},
        {Units_Shaku, 10.0 / 33.0, "1.000 \u5C3A"},
    };
    // Feet and inches write one foot as whole feet plus zero inches, so their row expects "1 ft
    // 0.000 in" rather than "1.000".
    for (const auto& c : cases)
        EXPECT_EQ(convertPointsAndFormatNumber(c.metres * pointsPerMetre, c.units, Common,
                                               Precision_3Decimals, Dec, L, ".", ",", false, true),
                  c.text)
            << c.units;
    // A square inch in square millimetres, a cubic inch in cubic centimetres.
    EXPECT_EQ(convertPointsAndFormatNumber(72.0 * 72.0, Units_Millimeters, Common,
                                           Precision_2Decimals, Dec, A, ".", ",", false, true),
              "645.16 sq mm");
    // 72 × 72 square points is a square inch, 25.4² = 645.16 sq mm. 72³ cubic points is 2.54³ =
    // 16.387064 cu cm, and five decimals with a comma give "16,38706"; grouping is on, but there
    // are too few digits to group.
    EXPECT_EQ(convertPointsAndFormatNumber(72.0 * 72.0 * 72.0, Units_Centimeters, Long,
                                           Precision_5Decimals, Dec, V, ",", ".", true, true),
              "16,38706 cubed centimeter");
}

TEST_F(MeasureFormatting, FractionsForAPrecision)
{
    // Both outputs are preset to 0 so that the checks show what each call writes.
    int64_t numerator = 0;
    int64_t denominator = 0;
    // The value is rounded to the nearest step of the precision and the fraction reduced: 0.375 in
    // sixteenths is 6/16, which reduces to 3/8.
    fractionForPrecision(0.375, Precision_Sixteenths, numerator, denominator);
    EXPECT_EQ(numerator, 3);
    EXPECT_EQ(denominator, 8);
    // The result is improper: 2.5 in halves gives 5/2, with no whole part split off.
    fractionForPrecision(2.5, Precision_Halves, numerator, denominator);
    EXPECT_EQ(numerator, 5);
    EXPECT_EQ(denominator, 2);
    // A NaN input leaves both outputs as the previous call wrote them, 5 and 2.
    fractionForPrecision(NAN, Precision_Quarters, numerator, denominator);
    EXPECT_EQ(numerator, 5);
    EXPECT_EQ(denominator, 2);
}

TEST_F(MeasureFormatting, Angles)
{
    const core::Angle quarterTurn(0.25, core::Angle::TurnUnits);
    // The Angle is converted to the asked unit first: a quarter turn is 90 degrees, or π/2 ≈ 1.57
    // radians. Asking for gradians gives empty text.
    EXPECT_EQ(
        formatAngle(quarterTurn, core::Angle::DegreeUnits, Precision_0Decimals, ".", ",", false),
        "90\u00B0");
    EXPECT_EQ(
        formatAngle(quarterTurn, core::Angle::RadianUnits, Precision_2Decimals, ".", ",", false),
        "1.57 rad");
    EXPECT_EQ(
        formatAngle(quarterTurn, core::Angle::GradianUnits, Precision_2Decimals, ".", ",", false),
        "");
    // A true flag converts the value from the other unit before writing: π radians gives 180°, and
    // 180 degrees gives π ≈ 3.142 rad. With the shell bound, automatic precision drops trailing
    // zeros, so "180°" and "12.5°" differ from the five places written without the shell.
    EXPECT_EQ(__formatDegrees(M_PI, Precision_Automatic, true, ",", ".", false), "180\u00B0");
    EXPECT_EQ(__formatRadians(180.0, Precision_3Decimals, true, ",", ".", false), "3,142 rad");
    // A false flag writes the value as given, and grouping puts a comma in 1234.5.
    EXPECT_EQ(__formatDegrees(1234.5, Precision_1Decimal, false, ".", ",", true), "1,234.5\u00B0");
    EXPECT_EQ(__formatDegrees(12.5, Precision_Automatic, false, ".", ",", false), "12.5\u00B0");
    EXPECT_EQ(__formatDegrees(NAN, Precision_1Decimal, false, ".", ",", false), "");
}

// What is written reads back: the same measurement within half a step of its precision.
TEST_F(MeasureFormatting, RoundTripsThroughTheParser)
{
    // The formatNumber inputs for one trip; the check compares the parsed points with the value
    // itself, so no expected text is needed.
    struct Trip
    {
        double value;
        Units units;
        UnitLength length;
        Precision precision;
        ValueFormat format;
        Dimensionality dimensionality;
    };
    const Trip trips[] = {
        {12.5, Units_Millimeters, Common, Precision_2Decimals, Dec, L},
        {-3.25, Units_Centimeters, Common, Precision_1Decimal, Dec, L},
        {1234567.5, Units_Points, Common, Precision_1Decimal, Dec, L},
        {300.0, Units_Pixels, Common, Precision_0Decimals, Dec, L},
        {12.5, Units_Picas, Common, Precision_1Decimal, Dec, L},
        {-0.5, Units_Picas, Common, Precision_2Decimals, Dec, L},
        {4.0, Units_Micrometers, Common, Precision_0Decimals, Dec, L},
        {2.0, Units_Mils, Common, Precision_1Decimal, Dec, L},
        {5.0, Units_Thousandths, Long, Precision_1Decimal, Dec, L},
        {3.375, Units_Inches, Short, Precision_Eighths, Frac, L},
        {-0.375, Units_Inches, Common, Precision_Eighths, Frac, L},
        {2.25, Units_Inches, Common, Precision_2Decimals, Dec, L},
        {2.25, Units_Feet, Short, Precision_2Decimals, Dec, L},
        {5.5, Units_FeetInches, Common, Precision_2Decimals, Dec, L},
        {5.0 + 6.5 / 12.0, Units_FeetInches, Short, Precision_Halves, Frac, L},
        {-5.0 - 6.5 / 12.0, Units_FeetInches, Common, Precision_Halves, Frac, L},
        {0.5, Units_FeetInches, Common, Precision_1Decimal, Dec, L},
        {3.0, Units_Yards, Common, Precision_0Decimals, Dec, L},
        {2.5, Units_Miles, Common, Precision_1Decimal, Dec, L},
        {1.5, Units_NauticalMiles, Common, Precision_1Decimal, Dec, L},
        {1.5, Units_Kilometers, Common, Precision_3Decimals, Dec, L},
        {1.5, Units_Meters, Common, Precision_3Decimals, Dec, L},
        {1.5, Units_Decimeters, Common, Precision_3Decimals, Dec, L},
        {2.0, Units_AstronomicalUnits, Common, Precision_2Decimals, Dec, L},
        {4.2, Units_LightYears, Common, Precision_1Decimal, Dec, L},
        {1.3, Units_Parsecs, Common, Precision_1Decimal, Dec, L},
        {6.0, Units_Shaku, Long, Precision_0Decimals, Dec, L},
        {10.0, Units_Centimeters, Common, Precision_2Decimals, Dec, A},
        {10.0, Units_Inches, Common, Precision_2Decimals, Dec, A},
        {10.0, Units_Centimeters, Common, Precision_2Decimals, Dec, V},
        {2.5, Units_None, Common, Precision_Halves, Frac, L},
    };
    // Each trip runs with both separator pairs and grouping on, so the parser must read grouped
    // text under either convention.
    for (const char* separators : {".,", ",."})
    {
        const std::string decimal(1, separators[0]);
        const std::string thousands(1, separators[1]);
        for (const Trip& trip : trips)
        {
            const std::string text =
                formatNumber(trip.value, trip.units, trip.length, trip.precision, trip.format,
                             trip.dimensionality, decimal, thousands, true, true);
            double points = 0.0;
            // ASSERT ends the whole test at the first text the parser rejects, printing that text.
            ASSERT_TRUE(parseStringToPoints(text, Units_None, trip.dimensionality, decimal,
                                            thousands, points))
                << text;
            // One step is the smallest change the precision can show: 1/8 for eighths as a
            // fraction, 0.01 for two decimals.
            const double step = trip.format == Frac
                                    ? 1.0 / denominatorForPrecision(trip.precision)
                                    : std::pow(10.0, -decimalPlacesForPrecision(trip.precision));
            // Half a step of the unit shown last (inches for feet and inches, points for picas).
            const Units stepUnits = trip.units == Units_FeetInches ? Units_Inches
                                    : trip.units == Units_Picas    ? Units_Points
                                                                   : trip.units;
            // Half a step is turned into points in the unit written last and then widened by a
            // relative and an absolute 1e-9, so rounding in the conversions does not fail a value
            // that lies right on the half-step bound. For 12.5 mm at two decimals this is 0.005
            // mm, about 0.0142 points.
            const double tolerance =
                convertUnitsToPoints(step / 2.0, stepUnits, trip.dimensionality, 72.0) *
                    (1.0 + 1e-9) +
                1e-9;
            // Both sides are in points, the expected side converted by the same function at the
            // same 72 as the tolerance.
            EXPECT_NEAR(points,
                        convertUnitsToPoints(trip.value, trip.units, trip.dimensionality, 72.0),
                        tolerance)
                << text;
        }
    }
}

} // namespace
} // namespace common
} // namespace orv
