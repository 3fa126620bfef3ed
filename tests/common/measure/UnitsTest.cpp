// Units of measure: the conversion factors against the published definitions of each unit,
// the area and volume rules, the precision table and the unit-name locale with and without
// the shell.
#include "common/measure/Units.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv
{
namespace common
{
namespace
{

// Points per metre, from the international inch of 25.4 mm and the point of 1/72 inch.
constexpr double pointsPerMetre = 72.0 / 0.0254;

// Metres per unit as the standards define them: NIST SP 811 and Handbook 44 for the imperial
// units, the international nautical mile, the shaku of 10/33 m, IAU 2012 B2 for the
// astronomical unit, the IAU light year (Julian year, speed of light), IAU 2015 B2 for the
// parsec (648000/pi au).
struct Definition
{
    Units units;
    // Metres in one unit, the reference each factor is checked against.
    double metres;
    const char* name;
};

// The astronomical unit in metres, also the base of the parsec below.
const double au = 149597870700.0;
// Feet and inches convert as feet, and the mil and the thousandth are the same length, a
// thousandth of an inch.
const Definition definitions[] = {
    {Units_Picas, 0.0254 / 6.0, "pica"},
    {Units_Micrometers, 1e-6, "micrometre"},
    {Units_Millimeters, 1e-3, "millimetre"},
    {Units_Centimeters, 1e-2, "centimetre"},
    {Units_Decimeters, 1e-1, "decimetre"},
    {Units_Meters, 1.0, "metre"},
    {Units_Kilometers, 1e3, "kilometre"},
    {Units_Mils, 0.0254e-3, "mil"},
    {Units_Thousandths, 0.0254e-3, "thousandth"},
    {Units_Inches, 0.0254, "inch"},
    {Units_FeetInches, 0.3048, "foot (feet and inches)"},
    {Units_Feet, 0.3048, "foot"},
    {Units_Yards, 0.9144, "yard"},
    {Units_Miles, 1609.344, "mile"},
    {Units_NauticalMiles, 1852.0, "nautical mile"},
    {Units_AstronomicalUnits, au, "astronomical unit"},
    {Units_LightYears, 9460730472580800.0, "light year"},
    {Units_Parsecs, 648000.0 / M_PI* au, "parsec"},
    {Units_Shaku, 10.0 / 33.0, "shaku"},
};

// Each factor is checked both ways, to points and back, as a ratio to one within 4e-16, under two
// units in the last place at 1.
TEST(ShellUnits, FactorsMatchThePublishedDefinitions)
{
    for (const Definition& unit : definitions)
    {
        const double expected = unit.metres * pointsPerMetre;
        // The last argument is the resolution in pixels per inch; it does not affect these units.
        const double points = convertUnitsToPoints(1.0, unit.units, Dimensionality_Linear, 72.0);
        EXPECT_NEAR(points / expected, 1.0, 4e-16) << unit.name;
        EXPECT_NEAR(convertPointsToUnits(expected, unit.units, Dimensionality_Linear, 72.0), 1.0,
                    4e-16)
            << unit.name;
    }
    // The ones exact in binary.
    EXPECT_EQ(convertUnitsToPoints(1.0, Units_Inches, Dimensionality_Linear, 72.0), 72.0);
    EXPECT_EQ(convertUnitsToPoints(1.0, Units_Picas, Dimensionality_Linear, 72.0), 12.0);
    EXPECT_EQ(convertUnitsToPoints(1.0, Units_Feet, Dimensionality_Linear, 72.0), 864.0);
    EXPECT_EQ(convertUnitsToPoints(1.0, Units_Mils, Dimensionality_Linear, 72.0), 0.072);
    // 25.4 mm and one inch are both 72 points, so the result is 1 within 1e-15.
    EXPECT_NEAR(
        convertUnitsToUnits(25.4, Units_Millimeters, Units_Inches, Dimensionality_Linear, 72.0),
        1.0, 1e-15);
    EXPECT_NEAR(convertUnitsToUnits(1.0, Units_Miles, Units_Yards, Dimensionality_Linear, 72.0),
                1760.0, 1e-9);
}

TEST(ShellUnits, PixelsFollowTheResolution)
{
    // 72 pixels at 144 per inch are half an inch, 36 points; at 72 per inch a pixel equals a
    // point.
    EXPECT_EQ(convertUnitsToPoints(72.0, Units_Pixels, Dimensionality_Linear, 144.0), 36.0);
    EXPECT_EQ(convertPointsToUnits(36.0, Units_Pixels, Dimensionality_Linear, 144.0), 72.0);
    EXPECT_EQ(convertUnitsToPoints(10.0, Units_Pixels, Dimensionality_Linear, 72.0), 10.0);
    // A zero resolution gives an infinite result, not a failure.
    EXPECT_TRUE(std::isinf(convertUnitsToPoints(1.0, Units_Pixels, Dimensionality_Linear, 0.0)));
}

TEST(ShellUnits, AreasAndVolumesConvertThroughTheirSide)
{
    // A centimetre is 72 / 2.54 ≈ 28.35 points, so a square centimetre is about 803.52 square
    // points.
    const double squarePointsPerSquareCentimetre = std::pow(72.0 / 2.54, 2);
    EXPECT_NEAR(convertUnitsToPoints(10.0, Units_Centimeters, Dimensionality_Area, 72.0),
                10.0 * squarePointsPerSquareCentimetre, 1e-9);
    // Worked: 10 × 803.5216 = 8035.216.
    EXPECT_NEAR(convertUnitsToPoints(10.0, Units_Centimeters, Dimensionality_Area, 72.0), 8035.216,
                1e-3);
    // The sign survives the squaring of the factor.
    EXPECT_NEAR(convertUnitsToPoints(-10.0, Units_Centimeters, Dimensionality_Area, 72.0),
                -10.0 * squarePointsPerSquareCentimetre, 1e-9);
    // An acre is 4840 square yards, 4046.8564224 square metres.
    EXPECT_NEAR(convertUnitsToUnits(4840.0, Units_Yards, Units_Meters, Dimensionality_Area, 72.0),
                4046.8564224, 1e-9);
    // The factor is cubed: 12³ = 1728 cubic inches in a cubic foot, and 3³ = 27 cubic feet in a
    // cubic yard, so -2 gives -54.
    EXPECT_NEAR(convertUnitsToUnits(1.0, Units_Feet, Units_Inches, Dimensionality_Volume, 72.0),
                1728.0, 1e-9);
    EXPECT_NEAR(convertUnitsToUnits(-2.0, Units_Yards, Units_Feet, Dimensionality_Volume, 72.0),
                -54.0, 1e-12);
    // At 144 pixels per inch a pixel is half a point, so a square pixel is a quarter and 2 of them
    // are 0.5.
    EXPECT_NEAR(convertUnitsToPoints(2.0, Units_Pixels, Dimensionality_Area, 144.0), 0.5, 1e-15);
    for (Dimensionality d : {Dimensionality_Linear, Dimensionality_Area, Dimensionality_Volume})
    {
        // Zero stays zero in every dimensionality.
        EXPECT_EQ(convertUnitsToPoints(0.0, Units_Kilometers, d, 72.0), 0.0);
        EXPECT_EQ(convertPointsToUnits(0.0, Units_Parsecs, d, 72.0), 0.0);
        // Points, no unit and unknown unit values stay exactly as they are.
        EXPECT_EQ(convertUnitsToPoints(2.0, Units_Points, d, 72.0), 2.0);
        EXPECT_EQ(convertUnitsToPoints(2.0, Units_None, d, 72.0), 2.0);
        EXPECT_EQ(convertPointsToUnits(2.0, static_cast<Units>(3), d, 72.0), 2.0);
    }
}

TEST(ShellUnits, PrecisionTable)
{
    struct Row
    {
        uint32_t precision;
        int decimals;
        int denominator;
    };
    // Single flags 1 to 32 are 0 to 5 decimals and 64 to 2048 wholes to thirty-seconds, with the
    // same decimals and denominators. A decimal flag joined with its matching fraction flag, such
    // as 130 = 128 + 2, reads as that level; mismatched pairs like 3 or 132, unknown bits like
    // 4096, zero and the top bit fall back to 0 decimals and denominator 1.
    const Row rows[] = {
        {1, 0, 1},   {2, 1, 2},   {4, 2, 4},    {8, 3, 8},     {16, 4, 16},   {32, 5, 32},
        {64, 0, 1},  {128, 1, 2}, {256, 2, 4},  {512, 3, 8},   {1024, 4, 16}, {2048, 5, 32},
        {130, 1, 2}, {260, 2, 4}, {520, 3, 8},  {1040, 4, 16}, {2080, 5, 32}, {0x80000000u, 0, 1},
        {3, 0, 1},   {0, 0, 1},   {4096, 0, 1}, {132, 0, 1},
    };
    for (const Row& row : rows)
    {
        const Precision precision = static_cast<Precision>(row.precision);
        EXPECT_EQ(decimalPlacesForPrecision(precision), row.decimals) << row.precision;
        EXPECT_EQ(denominatorForPrecision(precision), row.denominator) << row.precision;
    }
}

TEST(ShellUnits, PrecisionsBetweenValueFormats)
{
    Precision out = Precision_Wholes;
    // A combined precision gives its decimal half: 130 gives 1 decimal.
    EXPECT_TRUE(getPrecisionForValueFormat(static_cast<Precision>(130), ValueFormat_Decimal, out));
    EXPECT_EQ(out, Precision_1Decimal);
    // The matching level in the other format: thirty-seconds become 5 decimals, and 2 decimals
    // become quarters.
    EXPECT_TRUE(getPrecisionForValueFormat(Precision_ThirtySeconds, ValueFormat_Decimal, out));
    EXPECT_EQ(out, Precision_5Decimals);
    EXPECT_TRUE(getPrecisionForValueFormat(Precision_2Decimals, ValueFormat_Fractional, out));
    EXPECT_EQ(out, Precision_Quarters);
    out = Precision_Halves;
    // Automatic precision and an unknown value format are refused and leave out as it was.
    EXPECT_FALSE(getPrecisionForValueFormat(Precision_Automatic, ValueFormat_Fractional, out));
    EXPECT_FALSE(getPrecisionForValueFormat(Precision_2Decimals, static_cast<ValueFormat>(3), out));
    EXPECT_EQ(out, Precision_Halves);

    // The next table denominator at or above the magnitude is taken, capped at 32: 3 gives
    // quarters, -8 eighths, 9 sixteenths, 64 thirty-seconds and 0.5 wholes, while zero and NaN
    // give thirty-seconds.
    const std::pair<double, Precision> denominators[] = {
        {0.0, Precision_ThirtySeconds},  {1.0, Precision_Wholes},
        {0.5, Precision_Wholes},         {3.0, Precision_Quarters},
        {-8.0, Precision_Eighths},       {9.0, Precision_Sixteenths},
        {64.0, Precision_ThirtySeconds}, {NAN, Precision_ThirtySeconds},
    };
    for (const auto& [denominator, precision] : denominators)
        EXPECT_EQ(precisionForDenominator(denominator), precision) << denominator;
}

TEST(ShellUnits, UnitNameLocaleLivesWithTheShell)
{
    // Without the shell: English, and setting changes nothing.
    EXPECT_FALSE(__shellBoundForUnits());
    EXPECT_EQ(localeForUnits(), core::Locale_ENG_US);
    setLocaleForUnits(core::Locale_JPN_JP);
    EXPECT_EQ(localeForUnits(), core::Locale_ENG_US);

    core::Locale member = core::Locale_ENG_US;
    // Binding keeps the address of a caller-owned variable, so the binding is undone below before
    // member goes out of scope.
    __bindLocaleForUnits(&member);
    // Once bound, setting writes through to that variable and reading comes from it.
    setLocaleForUnits(core::Locale_JPN_JP);
    EXPECT_EQ(member, core::Locale_JPN_JP);
    EXPECT_EQ(localeForUnits(), core::Locale_JPN_JP);
    // Unbinding returns reads to the English default.
    __bindLocaleForUnits(nullptr);
    EXPECT_EQ(localeForUnits(), core::Locale_ENG_US);
}

} // namespace
} // namespace common
} // namespace orv
