// The shell's writing of numbers as a person reads them: in a unit with its localized name
// (marks, abbreviations or full names, looked up in the unit-name locale), with a number of
// decimals or as a fraction, as feet and inches or picas and points, with square or cubic
// words for areas and volumes, with the person's decimal separator and optional thousands
// grouping; and angles in degrees or radians. Texts grow to whatever length the number needs.
//
// formatNumber and stringForUnits, and so everything built on them, give an empty text
// without the shell (see __bindLocaleForUnits) and for a value that is not finite or whose
// whole part lies beyond the 64-bit integers; the angle functions and __postProcessFormatter
// work without the shell.
#pragma once

#include "common/measure/Units.h"
#include "common/measure/UnitsStyle.h"
#include "core/values/Angle.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace common
{

// The unit's name: square and cubic words for areas and volumes; the foot and the inch name
// for feet and inches; empty for no unit and for a unit value outside the table.
std::string stringForUnits(Units units, UnitLength length, Dimensionality dimensionality);

// The C printf format for a value in the units: "%.<t>lf" and the name for decimals; "%lld"
// fields for wholes, fractions, feet and picas; a "%" in a unit name is written "%%".
std::string __formatterStringForUnits(Units units, UnitLength length, Precision precision,
                                      ValueFormat format, Dimensionality dimensionality,
                                      bool showUnits);

// Puts the decimal separator in, drops the "0 " before a fraction under 1, and groups the
// first run of digits in threes when asked.
std::string __postProcessFormatter(const std::string& text, const std::string& decimalSeparator,
                                   const std::string& thousandsSeparator, bool group);

// Fractions are shown only for no unit, inches and feet and inches; other units asked for a
// fraction are written with decimals.
std::string formatNumber(double value, Units units, UnitLength length, Precision precision,
                         ValueFormat format, Dimensionality dimensionality,
                         const std::string& decimalSeparator, const std::string& thousandsSeparator,
                         bool group, bool showUnits);
std::string formatNumber(double value, const UnitsStyle& style, Dimensionality dimensionality,
                         const std::string& decimalSeparator, const std::string& thousandsSeparator,
                         bool group, bool showUnits);

// The same for a value in points, converted to the units first (pixels at 72 per inch).
std::string convertPointsAndFormatNumber(double points, Units units, UnitLength length,
                                         Precision precision, ValueFormat format,
                                         Dimensionality dimensionality,
                                         const std::string& decimalSeparator,
                                         const std::string& thousandsSeparator, bool group,
                                         bool showUnits);
std::string convertPointsAndFormatNumber(double points, const UnitsStyle& style,
                                         Dimensionality dimensionality,
                                         const std::string& decimalSeparator,
                                         const std::string& thousandsSeparator, bool group,
                                         bool showUnits);

// The value as a fraction over the precision's denominator, in lowest terms; both outputs
// stay as they were for a value that is not finite.
void fractionForPrecision(double value, Precision precision, int64_t& numerator,
                          int64_t& denominator);

// Degrees ("90°") or radians ("1.57 rad"); an empty text for other units.
std::string formatAngle(const core::Angle& angle, core::Angle::Units units, Precision precision,
                        const std::string& decimalSeparator, const std::string& thousandsSeparator,
                        bool group);
// The value in radians, or in degrees with convert set.
std::string __formatRadians(double value, Precision precision, bool convert,
                            const std::string& decimalSeparator,
                            const std::string& thousandsSeparator, bool group);
// The value in degrees, or in radians with convert set.
std::string __formatDegrees(double value, Precision precision, bool convert,
                            const std::string& decimalSeparator,
                            const std::string& thousandsSeparator, bool group);

} // namespace common
} // namespace orv
