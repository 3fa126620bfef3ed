// The shell's vocabulary of measurements: the units from points to parsecs with their
// conversion through points (lengths, and areas and volumes through their square and cube
// roots), the dimensionality of a quantity, the decimal or fractional value format, the
// length of unit names, the precision flags with their decimal places and denominators, and
// the locale in which unit names are looked up. Parsing and formatting build on these.
#pragma once

#include "core/values/Locale.h"

#include <cstdint>

namespace orv
{
namespace common
{

// One bit per unit. Points per unit: none and points 1, pixels 72 / resolution, picas 12,
// inches 72, feet (and feet and inches, whose value is in feet) 864; the metric, astronomical
// and other units by their definitions (the inch 25.4 mm, the yard 0.9144 m, the mile
// 1609.344 m, the nautical mile 1852 m, the shaku 10/33 m, the astronomical unit
// 149 597 870 700 m, the light year 9 460 730 472 580 800 m, the parsec 648000/pi au).
enum Units : uint32_t
{
    Units_None = 1,
    Units_Points = 2,
    Units_Pixels = 4,
    Units_Picas = 8,
    Units_Micrometers = 16,
    Units_Millimeters = 32,
    Units_Centimeters = 64,
    Units_Decimeters = 128,
    Units_Meters = 256,
    Units_Kilometers = 512,
    Units_Mils = 1024,
    Units_Thousandths = 2048,
    Units_Inches = 4096,
    Units_FeetInches = 8192,
    Units_Feet = 16384,
    Units_Yards = 32768,
    Units_Miles = 65536,
    Units_NauticalMiles = 131072,
    Units_AstronomicalUnits = 262144,
    Units_LightYears = 524288,
    Units_Parsecs = 1048576,
    Units_Shaku = 0x80000000u
};

// Inches, feet and inches, and feet: the imperial units that several rules treat together.
constexpr uint32_t imperialUnitsMask = 0x7000;
// Inches and feet and inches: the units that may be shown as fractions.
constexpr uint32_t fractionalUnitsMask = 0x3000;

enum Dimensionality : int32_t
{
    Dimensionality_Linear = 1,
    Dimensionality_Area = 2,
    Dimensionality_Volume = 3
};

enum ValueFormat : int32_t
{
    ValueFormat_Decimal = 1,
    ValueFormat_Fractional = 2
};

// Short: the inch and foot marks (other units fall back to common); common: abbreviations
// such as "mm"; long: full names such as "millimeter".
enum UnitLength : int32_t
{
    UnitLength_Short = 1,
    UnitLength_Common = 2,
    UnitLength_Long = 4
};

// Decimal flag k (1 << k) and fractional flag k (64 << k) stand for k decimal places and the
// denominator 2^k. A fractional flag combined with its decimal partner (130, 260, 520, 1040,
// 2080) acts as the fractional flag. The automatic precision shows as many decimals as the
// value needs, up to five.
enum Precision : uint32_t
{
    Precision_0Decimals = 1,
    Precision_1Decimal = 2,
    Precision_2Decimals = 4,
    Precision_3Decimals = 8,
    Precision_4Decimals = 16,
    Precision_5Decimals = 32,
    Precision_Wholes = 64,
    Precision_Halves = 128,
    Precision_Quarters = 256,
    Precision_Eighths = 512,
    Precision_Sixteenths = 1024,
    Precision_ThirtySeconds = 2048,
    Precision_Automatic = 0x80000000u
};

// A unit value not listed above converts unchanged, as do none and points, in every
// dimensionality. A pixel conversion at resolution 0 follows floating-point division.
double convertUnitsToPoints(double value, Units units, Dimensionality dimensionality,
                            double resolution);
double convertPointsToUnits(double value, Units units, Dimensionality dimensionality,
                            double resolution);
double convertUnitsToUnits(double value, Units from, Units to, Dimensionality dimensionality,
                           double resolution);

// The decimal (format 1) or fractional (format 2) partner of the first flag pair that the
// precision holds; false, with out unchanged, when it holds none or the format is neither.
bool getPrecisionForValueFormat(Precision precision, ValueFormat format, Precision& out);
// 0 to 5; 0 for a value that is not a precision of the table.
int decimalPlacesForPrecision(Precision precision);
// 1 to 32; 1 for a value that is not a precision of the table.
int denominatorForPrecision(Precision precision);
// The fractional flag of the smallest denominator of 1, 2, 4 … 32 not below |denominator|;
// thirty-seconds for 0, for anything above 16 and for a value that is not a number.
Precision precisionForDenominator(double denominator);

// The locale in which unit names are looked up: English (United States) without the shell.
core::Locale localeForUnits();
// Does nothing without the shell.
void setLocaleForUnits(core::Locale locale);

// The unit-name locale is a member of the shell services record. The shell binds that member
// here when it makes the record and binds null before it frees it; while nothing is bound the
// shell counts as missing for the measurement functions.
void __bindLocaleForUnits(core::Locale* member);
bool __shellBoundForUnits();

} // namespace common
} // namespace orv
