#include "common/measure/Units.h"

#include <cmath>

namespace orv
{
namespace common
{

namespace
{

// Points per unit of the units with a fixed factor (pixels depend on the resolution; none and
// points are left alone): each the double nearest to the unit's definition in metres times
// 72 / 0.0254. The parsec is 648000/pi astronomical units (IAU 2015); the older figure
// 8.746802593135346e19 was 8 parts in a million million short of it.
struct UnitFactor
{
    Units units;
    double pointsPerUnit;
};

const UnitFactor unitFactors[] = {
    {Units_Picas, 12.0},
    {Units_Micrometers, 0.0028346456692913387},
    {Units_Millimeters, 2.8346456692913384},
    {Units_Centimeters, 28.346456692913385},
    {Units_Decimeters, 283.46456692913387},
    {Units_Meters, 2834.6456692913384},
    {Units_Kilometers, 2834645.6692913384},
    {Units_Mils, 0.072},
    {Units_Thousandths, 0.072},
    {Units_Inches, 72.0},
    {Units_FeetInches, 864.0},
    {Units_Feet, 864.0},
    {Units_Yards, 2592.0},
    {Units_Miles, 4561920.0},
    {Units_NauticalMiles, 5249763.779527559},
    {Units_AstronomicalUnits, 424056956314960.6},
    {Units_LightYears, 2.6817818662433763e19},
    {Units_Parsecs, 8.746802593203875e19},
    {Units_Shaku, 858.9835361488905},
};

const UnitFactor* factorOf(Units units)
{
    for (const UnitFactor& factor : unitFactors)
        if (factor.units == units)
            return &factor;
    return nullptr;
}

bool hasConversion(Units units)
{
    return units == Units_Pixels || factorOf(units) != nullptr;
}

double linearToPoints(double value, Units units, double resolution)
{
    if (units == Units_Pixels)
        return value * (72.0 / resolution);
    return value * factorOf(units)->pointsPerUnit;
}

double linearFromPoints(double value, Units units, double resolution)
{
    if (units == Units_Pixels)
        return value * (resolution / 72.0);
    return value / factorOf(units)->pointsPerUnit;
}

// Areas and volumes convert through their side: the root of the magnitude is converted as a
// length and raised again, and the sign of the value is kept.
template <class Linear> double convert(double value, Dimensionality dimensionality, Linear linear)
{
    const double magnitude = std::fabs(value);
    double result;
    if (dimensionality == Dimensionality_Area)
    {
        const double side = linear(std::sqrt(magnitude));
        result = side * side;
    }
    else if (dimensionality == Dimensionality_Volume)
    {
        const double side = linear(std::cbrt(magnitude));
        result = side * side * side;
    }
    else
        return linear(value);
    return value < 0 ? -result : result;
}

core::Locale* boundLocale = nullptr;

} // namespace

double convertUnitsToPoints(double value, Units units, Dimensionality dimensionality,
                            double resolution)
{
    // Points, none and unknown units stay exactly as they are; going through a root and back
    // would change the last digit of an area.
    if (!hasConversion(units))
        return value;
    return convert(value, dimensionality,
                   [&](double side) { return linearToPoints(side, units, resolution); });
}

double convertPointsToUnits(double value, Units units, Dimensionality dimensionality,
                            double resolution)
{
    if (!hasConversion(units))
        return value;
    return convert(value, dimensionality,
                   [&](double side) { return linearFromPoints(side, units, resolution); });
}

double convertUnitsToUnits(double value, Units from, Units to, Dimensionality dimensionality,
                           double resolution)
{
    return convertPointsToUnits(convertUnitsToPoints(value, from, dimensionality, resolution), to,
                                dimensionality, resolution);
}

bool getPrecisionForValueFormat(Precision precision, ValueFormat format, Precision& out)
{
    if (format != ValueFormat_Decimal && format != ValueFormat_Fractional)
        return false;
    for (uint32_t k = 0; k < 6; ++k)
    {
        const uint32_t decimalFlag = 1u << k;
        const uint32_t fractionFlag = 64u << k;
        if ((precision & (decimalFlag | fractionFlag)) != 0)
        {
            out =
                static_cast<Precision>(format == ValueFormat_Decimal ? decimalFlag : fractionFlag);
            return true;
        }
    }
    return false;
}

namespace
{
// k for the flags 1 << k, 64 << k and the combined 64 << k | 1 << k; -1 for anything else.
int precisionStep(Precision precision)
{
    for (int k = 0; k < 6; ++k)
    {
        const uint32_t decimalFlag = 1u << k;
        const uint32_t fractionFlag = 64u << k;
        if (precision == decimalFlag || precision == fractionFlag ||
            precision == (decimalFlag | fractionFlag))
            return k;
    }
    return -1;
}
} // namespace

int decimalPlacesForPrecision(Precision precision)
{
    const int k = precisionStep(precision);
    return k < 0 ? 0 : k;
}

int denominatorForPrecision(Precision precision)
{
    const int k = precisionStep(precision);
    return k < 0 ? 1 : 1 << k;
}

Precision precisionForDenominator(double denominator)
{
    const double a = std::fabs(denominator);
    if (denominator != 0.0 && a <= 1.0)
        return Precision_Wholes;
    if (a > 1.0 && a <= 2.0)
        return Precision_Halves;
    if (a > 2.0 && a <= 4.0)
        return Precision_Quarters;
    if (a > 4.0 && a <= 8.0)
        return Precision_Eighths;
    if (a > 8.0 && a <= 16.0)
        return Precision_Sixteenths;
    return Precision_ThirtySeconds;
}

core::Locale localeForUnits()
{
    return boundLocale != nullptr ? *boundLocale : core::Locale_ENG_US;
}

void setLocaleForUnits(core::Locale locale)
{
    if (boundLocale != nullptr)
        *boundLocale = locale;
}

void __bindLocaleForUnits(core::Locale* member)
{
    boundLocale = member;
}

bool __shellBoundForUnits()
{
    return boundLocale != nullptr;
}

} // namespace common
} // namespace orv
