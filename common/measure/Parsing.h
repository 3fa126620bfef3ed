// The shell's reading of what a person types into a measurement field: plain numbers with the
// person's decimal and thousands separators, fractions and mixed numbers (also with the
// Unicode vulgar-fraction characters), feet and inches, picas and points, area and volume
// words, unit suffixes, and angles in degrees, radians or gradians; and a dotted version text
// as a comparable number. Each parser answers whether it understood the text and writes its
// results to the output arguments only then. A text that names a unit the parser does not know,
// or a number that is not finite, is not understood.
#pragma once

#include "common/measure/Units.h"
#include "core/values/Angle.h"

#include <string>

namespace orv
{
namespace common
{

// Empty separators mean "." and ","; after trimming they must differ.
bool parseStringToNumber(const std::string& text, const std::string& decimalSeparator,
                         const std::string& thousandsSeparator, double& value);

// The value is in the units reported. The value format is written as soon as the parser knows
// whether the text holds a fraction, even when it then fails; value, units and precision only
// on success.
bool parseStringToUnits(const std::string& text, Units defaultUnits, Dimensionality dimensionality,
                        const std::string& decimalSeparator, const std::string& thousandsSeparator,
                        double& value, Units& units, Precision& precision,
                        ValueFormat& valueFormat);

// The value in points (pixels at 72 per inch); the output is 0 when the text is not understood.
bool parseStringToPoints(const std::string& text, Units defaultUnits, Dimensionality dimensionality,
                         const std::string& decimalSeparator, const std::string& thousandsSeparator,
                         double& points);

// Degrees unless the text names radians or gradians; the output is a zero angle when the text
// is not understood.
bool parseStringToAngle(const std::string& text, const std::string& decimalSeparator,
                        const std::string& thousandsSeparator, core::Angle& angle);

// The decimal precision of the most digits written after any decimal separator in the text.
Precision precisionForDecimals(const std::string& text, const std::string& decimalSeparator);

// "2.1.3" gives 20103 and "2.1" 201: each part's leading integer times 100 for every part after
// it; 0 for a text without a ".". Results beyond the int range stop at its ends.
int versionAsNumber(const std::string& text);

} // namespace common
} // namespace orv
