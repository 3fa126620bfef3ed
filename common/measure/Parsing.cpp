#include "common/measure/Parsing.h"

#include "common/measure/CNumericLocale.h"
#include "core/values/Strings.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace orv
{
namespace common
{

namespace
{

using core::strings::replaceAll;

// The separators as the parsers use them: trimmed, "." and "," when empty.
struct Separators
{
    std::string decimal;
    std::string thousands;
};

bool effectiveSeparators(const std::string& decimalSeparator, const std::string& thousandsSeparator,
                         Separators& out)
{
    out.decimal = core::strings::trim(decimalSeparator);
    if (out.decimal.empty())
        out.decimal = ".";
    out.thousands = core::strings::trim(thousandsSeparator);
    if (out.thousands.empty())
        out.thousands = ",";
    // One character cannot stand for both.
    return out.decimal != out.thousands;
}

// Trims the text, removes the thousands separator, writes the decimal separator as "." and
// takes off the leading minus signs, each of which turns the sign over.
bool normalise(const std::string& text, const std::string& thousandsToRemove,
               const std::string& decimalAsGiven, std::string& out, bool& negative)
{
    std::string normal = core::strings::trim(text);
    if (normal.empty())
        return false;
    normal = replaceAll(normal, thousandsToRemove, "");
    if (normal.empty())
        return false;
    normal = replaceAll(normal, decimalAsGiven, ".");
    negative = false;
    size_t signs = 0;
    while (signs < normal.size() && normal[signs] == '-')
    {
        negative = !negative;
        ++signs;
    }
    normal.erase(0, signs);
    if (normal.empty())
        return false;
    out = normal;
    return true;
}

// The words that mark an area or a volume, removed wherever they stand; mixed-case forms are
// left, and then read as an unknown unit.
bool removeQuantityWords(std::string& text, Dimensionality dimensionality)
{
    static const char* const volumeWords[] = {"cubic", "CUBIC", "cu", "CU", "^3"};
    static const char* const areaWords[] = {"square", "SQUARE", "sq", "SQ", "^2"};
    if (dimensionality == Dimensionality_Volume)
        for (const char* word : volumeWords)
            text = replaceAll(text, word, "");
    else if (dimensionality == Dimensionality_Area)
        for (const char* word : areaWords)
            text = replaceAll(text, word, "");
    return !text.empty();
}

// The vulgar-fraction characters, in the order they are replaced, each by a blank and its
// fraction in ASCII digits.
const char* const vulgarFractions[][2] = {
    {"\u2152", " 1/10"}, {"\u2151", " 1/9"}, {"\u215B", " 1/8"}, {"\u2150", " 1/7"},
    {"\u2159", " 1/6"},  {"\u2155", " 1/5"}, {"\u00BC", " 1/4"}, {"\u2153", " 1/3"},
    {"\u215C", " 3/8"},  {"\u2156", " 2/5"}, {"\u00BD", " 1/2"}, {"\u2157", " 3/5"},
    {"\u215D", " 5/8"},  {"\u2154", " 2/3"}, {"\u00BE", " 3/4"}, {"\u2158", " 4/5"},
    {"\u215A", " 5/6"},  {"\u215E", " 7/8"},
};

std::string replaceVulgarFractions(std::string text)
{
    for (const auto& fraction : vulgarFractions)
        text = replaceAll(text, fraction[0], fraction[1]);
    return text;
}

bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The unit a suffix names; false for a suffix that names none.
bool unitForSuffix(const std::string& typed, Units& units)
{
    const std::string suffix = core::strings::lowercase(typed);
    if (suffix == "in")
        units = Units_Inches;
    // "mil", "mils": but not "mile…" or "milli…", which are no mils.
    else if (startsWith(suffix, "mil") && !startsWith(suffix, "mile") &&
             !startsWith(suffix, "milli"))
        units = Units_Mils;
    else if (startsWith(suffix, "thou"))
        units = Units_Thousandths;
    else if (suffix == "p")
        units = Units_Picas;
    else if (suffix == "pt")
        units = Units_Points;
    else if (suffix == "px")
        units = Units_Pixels;
    // The Greek small letter mu, and the micro sign that keyboards type and that the shell's
    // own unit name is written with.
    else if (suffix == "\u03BCm" || suffix == "\u00B5m" || suffix == "um")
        units = Units_Micrometers;
    else if (suffix == "mm")
        units = Units_Millimeters;
    else if (suffix == "cm")
        units = Units_Centimeters;
    else if (suffix == "dm")
        units = Units_Decimeters;
    else if (suffix == "m")
        units = Units_Meters;
    else if (suffix == "km")
        units = Units_Kilometers;
    else if (suffix == "yd")
        units = Units_Yards;
    else if (suffix == "mi")
        units = Units_Miles;
    else if (suffix == "nmi")
        units = Units_NauticalMiles;
    else if (suffix == "au")
        units = Units_AstronomicalUnits;
    else if (suffix == "ly")
        units = Units_LightYears;
    else if (suffix == "pc")
        units = Units_Parsecs;
    // The shaku sign in Shift-JIS, as older Japanese systems hand it over, and in UTF-8.
    else if (suffix == "\x8E\xDA" || suffix == "\u5C3A")
        units = Units_Shaku;
    else
        return false;
    return true;
}

bool allFinite(std::initializer_list<double> values)
{
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

// Only blanks after the position: a fraction read in the default units must not leave a unit
// behind that it did not read.
bool restIsBlank(const std::string& text, int consumed)
{
    for (size_t index = static_cast<size_t>(consumed); index < text.size(); ++index)
        if (!std::isspace(static_cast<unsigned char>(text[index])))
            return false;
    return true;
}

// What a measurement text gave.
struct Reading
{
    double value = 0.0;
    Units units = Units_None;
    Precision precision = Precision_0Decimals;
};

class MeasureReader
{
public:
    MeasureReader(Units defaultUnits, Dimensionality dimensionality, bool negative)
        : __defaultUnits(defaultUnits), __dimensionality(dimensionality), __negative(negative)
    {
    }

    bool decimal(const std::string& text, Reading& reading) const;
    bool fraction(const std::string& text, Reading& reading) const;

private:
    double __withSign(double value) const { return __negative ? -value : value; }
    double __points(double value, Units units) const
    {
        return convertUnitsToPoints(value, units, __dimensionality, 72.0);
    }

    bool __single(double value, Units units, Reading& reading) const
    {
        reading.value = __withSign(value);
        reading.units = units;
        return std::isfinite(reading.value);
    }

    bool __feetAndInches(double feet, double inches, Reading& reading) const
    {
        const double points = __points(feet, Units_Feet) + __points(inches, Units_Inches);
        reading.value =
            convertPointsToUnits(__withSign(points), Units_FeetInches, __dimensionality, 72.0);
        reading.units = Units_FeetInches;
        return std::isfinite(reading.value);
    }

    bool __picas(double picas, double points, Reading& reading) const
    {
        const double total = __points(picas, Units_Picas) + points;
        reading.value =
            convertPointsToUnits(__withSign(total), Units_Picas, __dimensionality, 72.0);
        reading.units = Units_Picas;
        return std::isfinite(reading.value);
    }

    // A fraction without a unit of its own: a plain number, or inches among imperial units.
    bool __plainFraction(double value, Reading& reading) const
    {
        if (__defaultUnits == Units_None)
            return __single(value, Units_None, reading);
        if ((__defaultUnits & imperialUnitsMask) != 0)
            return __single(value, Units_Inches, reading);
        return false;
    }

    Units __defaultUnits;
    Dimensionality __dimensionality;
    bool __negative;
};

bool MeasureReader::decimal(const std::string& text, Reading& reading) const
{
    const char* c = text.c_str();
    char suffix[1024] = {};
    double a = 0.0;
    double b = 0.0;
    reading.precision = precisionForDecimals(text, ".");

    if (std::sscanf(c, "%lf %*['ftFT]%*[ -] %lf %255[\"inIN]", &a, &b, suffix) == 3)
        return allFinite({a, b}) && __feetAndInches(a, b, reading);
    if (std::sscanf(c, "%lf%*[ -] %lf", &a, &b) == 2)
        return allFinite({a, b}) && __feetAndInches(a, b, reading);
    if (std::sscanf(c, "%lf %*['ftFT] %lf %255[\"inIN]", &a, &b, suffix) == 3)
        return allFinite({a, b}) && __feetAndInches(a, b, reading);
    if (std::sscanf(c, "%lf %255['ftFT]", &a, suffix) == 2 && suffix[0] != 't' && suffix[0] != 'T')
        return allFinite({a}) && __single(a, Units_Feet, reading);
    if (std::sscanf(c, "%lf %255[\"]", &a, suffix) == 2)
        return allFinite({a}) && __single(a, Units_Inches, reading);
    if (std::sscanf(c, "%lf %*[pP] %lf", &a, &b) == 2)
        return allFinite({a, b}) && __picas(a, b, reading);
    if (std::sscanf(c, "%lf %255s", &a, suffix) == 2)
    {
        Units units = Units_None;
        return allFinite({a}) && unitForSuffix(suffix, units) && __single(a, units, reading);
    }
    if (std::sscanf(c, "%lf", &a) == 1)
        return allFinite({a}) &&
               __single(a, __defaultUnits == Units_FeetInches ? Units_Inches : __defaultUnits,
                        reading);
    return false;
}

bool MeasureReader::fraction(const std::string& text, Reading& reading) const
{
    const char* c = text.c_str();
    char suffix[1024] = {};
    double f = 0.0;
    double w = 0.0;
    double n = 0.0;
    double d = 0.0;
    int consumed = 0;

    // Every row below has read a denominator d; none may be 0 or leave a number not finite.
    auto usable = [&](std::initializer_list<double> values)
    {
        reading.precision = precisionForDenominator(d);
        return d != 0.0 && allFinite(values);
    };

    if (std::sscanf(c, "%lf %*['ftFT]%*[ -] %lf %lf %*[/] %lf %255[\"inIN]", &f, &w, &n, &d,
                    suffix) == 5)
        return usable({f, w, n, d}) && __feetAndInches(f, w + n / d, reading);
    if (std::sscanf(c, "%lf%*[ -] %lf %lf %*[/] %lf", &f, &w, &n, &d) == 4)
        return usable({f, w, n, d}) && __feetAndInches(f, w + n / d, reading);
    if (std::sscanf(c, "%lf %*['ftFT] %lf %lf %*[/] %lf %255[\"inIN]", &f, &w, &n, &d, suffix) == 5)
        return usable({f, w, n, d}) && __feetAndInches(f, w + n / d, reading);
    if (std::sscanf(c, "%lf %lf %*[/] %lf %255[\"inIN]", &w, &n, &d, suffix) == 4)
        return usable({w, n, d}) && __single(w + n / d, Units_Inches, reading);
    if (std::sscanf(c, "%lf %lf %*[/] %lf %255['ftFT]", &w, &n, &d, suffix) == 4)
        return usable({w, n, d}) && __single(w + n / d, Units_Feet, reading);
    if (std::sscanf(c, "%lf %lf %*[/] %lf%n", &w, &n, &d, &consumed) == 3)
        return usable({w, n, d}) && restIsBlank(text, consumed) &&
               __plainFraction(w + n / d, reading);
    if (std::sscanf(c, "%lf %*['ftFT] %lf %*[/] %lf %255[\"inIN]", &f, &n, &d, suffix) == 4)
        return usable({f, n, d}) && __feetAndInches(f, n / d, reading);
    if (std::sscanf(c, "%lf %*[/] %lf %255[\"inIN]", &n, &d, suffix) == 3)
        return usable({n, d}) && __single(n / d, Units_Inches, reading);
    if (std::sscanf(c, "%lf %*[/] %lf %255['ftFT]", &n, &d, suffix) == 3)
        return usable({n, d}) && __single(n / d, Units_Feet, reading);
    if (std::sscanf(c, "%lf %*[/] %lf%n", &n, &d, &consumed) == 2)
        return usable({n, d}) && restIsBlank(text, consumed) && __plainFraction(n / d, reading);
    return false;
}

// The angle unit a suffix names, by its word, its first letter or, for degrees, its sign (and
// the two marks that keyboards put in its place: the ordinal indicator and the ring above);
// false for any other suffix.
bool angleUnitForSuffix(const std::string& typed, core::Angle::Units& units)
{
    const std::string word = core::strings::lowercase(typed);
    if (word == "\u00B0" || word == "\u00BA" || word == "\u02DA" || word == "d" || word == "deg" ||
        word == "degs" || word == "degree" || word == "degrees")
        units = core::Angle::DegreeUnits;
    else if (word == "r" || word == "rad" || word == "rads" || word == "radian" ||
             word == "radians")
        units = core::Angle::RadianUnits;
    else if (word == "g" || word == "grad" || word == "grads" || word == "gradian" ||
             word == "gradians")
        units = core::Angle::GradianUnits;
    else
        return false;
    return true;
}

// a * 100 + b, kept within the int64 range.
int64_t versionStep(int64_t a, int64_t b)
{
    int64_t scaled = 0;
    int64_t sum = 0;
    if (__builtin_mul_overflow(a, static_cast<int64_t>(100), &scaled))
        return a < 0 ? INT64_MIN : INT64_MAX;
    if (__builtin_add_overflow(scaled, b, &sum))
        return b < 0 ? INT64_MIN : INT64_MAX;
    return sum;
}

} // namespace

bool parseStringToNumber(const std::string& text, const std::string& decimalSeparator,
                         const std::string& thousandsSeparator, double& value)
{
    Separators separators;
    if (!effectiveSeparators(decimalSeparator, thousandsSeparator, separators))
        return false;
    std::string normal;
    bool negative = false;
    // This parser removes the thousands separator exactly as given.
    if (!normalise(text, thousandsSeparator, decimalSeparator, normal, negative))
        return false;
    normal = replaceVulgarFractions(normal);

    __CNumericLocale cLocale;
    const char* c = normal.c_str();
    double result = 0.0;
    if (normal.find('/') == std::string::npos)
    {
        if (std::sscanf(c, "%lf", &result) != 1)
            return false;
    }
    else
    {
        double whole = 0.0;
        double numerator = 0.0;
        double denominator = 0.0;
        if (std::sscanf(c, "%lf %lf %*[/] %lf", &whole, &numerator, &denominator) == 3)
            result = whole + numerator / denominator;
        else if (std::sscanf(c, "%lf %*[/] %lf", &numerator, &denominator) == 2)
            result = numerator / denominator;
        else
            return false;
        if (denominator == 0.0)
            return false;
    }
    if (!std::isfinite(result))
        return false;
    value = negative ? -result : result;
    return true;
}

bool parseStringToUnits(const std::string& text, Units defaultUnits, Dimensionality dimensionality,
                        const std::string& decimalSeparator, const std::string& thousandsSeparator,
                        double& value, Units& units, Precision& precision, ValueFormat& valueFormat)
{
    Separators separators;
    if (!effectiveSeparators(decimalSeparator, thousandsSeparator, separators))
        return false;
    std::string normal;
    bool negative = false;
    if (!normalise(text, separators.thousands, decimalSeparator, normal, negative))
        return false;
    if (!removeQuantityWords(normal, dimensionality))
        return false;
    normal = replaceVulgarFractions(normal);

    __CNumericLocale cLocale;
    const bool fractional = normal.find('/') != std::string::npos;
    valueFormat = fractional ? ValueFormat_Fractional : ValueFormat_Decimal;
    const MeasureReader reader(defaultUnits, dimensionality, negative);
    Reading reading;
    if (!(fractional ? reader.fraction(normal, reading) : reader.decimal(normal, reading)))
        return false;
    value = reading.value;
    units = reading.units;
    precision = reading.precision;
    return true;
}

bool parseStringToPoints(const std::string& text, Units defaultUnits, Dimensionality dimensionality,
                         const std::string& decimalSeparator, const std::string& thousandsSeparator,
                         double& points)
{
    points = 0.0;
    double value = 0.0;
    Units units = Units_None;
    Precision precision = Precision_0Decimals;
    ValueFormat format = ValueFormat_Decimal;
    if (!parseStringToUnits(text, defaultUnits, dimensionality, decimalSeparator,
                            thousandsSeparator, value, units, precision, format))
        return false;
    const double converted = convertUnitsToPoints(value, units, dimensionality, 72.0);
    // A value that only overflows on its way to points (light years in the thousands of
    // billions) is as unusable as one typed that way.
    if (!std::isfinite(converted))
        return false;
    points = converted;
    return true;
}

bool parseStringToAngle(const std::string& text, const std::string& decimalSeparator,
                        const std::string& thousandsSeparator, core::Angle& angle)
{
    angle = core::Angle::Zero();
    Separators separators;
    if (!effectiveSeparators(decimalSeparator, thousandsSeparator, separators))
        return false;
    std::string normal;
    bool negative = false;
    if (!normalise(text, separators.thousands, decimalSeparator, normal, negative))
        return false;

    __CNumericLocale cLocale;
    const char* c = normal.c_str();
    char suffix[1024] = {};
    double value = 0.0;
    // Degrees unless a suffix names radians or gradians. The whole suffix must name the unit:
    // reading only its first letters would take "5 in" or "5 apples" for radians.
    core::Angle::Units units = core::Angle::DegreeUnits;
    if (std::sscanf(c, "%lf %255s", &value, suffix) == 2)
    {
        if (!angleUnitForSuffix(suffix, units))
            return false;
    }
    else if (std::sscanf(c, "%lf", &value) != 1)
        return false;
    if (!std::isfinite(value))
        return false;
    angle = core::Angle(negative ? -value : value, units);
    return true;
}

Precision precisionForDecimals(const std::string& text, const std::string& decimalSeparator)
{
    std::string separator = core::strings::trim(decimalSeparator);
    if (separator.empty())
        separator = ".";
    size_t most = 0;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, at + separator.size()))
    {
        size_t digits = 0;
        for (size_t index = at + separator.size();
             index < text.size() && std::isdigit(static_cast<unsigned char>(text[index])); ++index)
            ++digits;
        if (digits > most)
            most = digits;
    }
    static const Precision byDecimals[] = {Precision_0Decimals, Precision_1Decimal,
                                           Precision_2Decimals, Precision_3Decimals,
                                           Precision_4Decimals, Precision_5Decimals};
    return byDecimals[most < 5 ? most : 5];
}

int versionAsNumber(const std::string& text)
{
    std::vector<std::string> parts;
    if (!core::strings::split(text, ".", parts))
        return 0;
    // Horner's scheme gives the same sum as the powers of 100, one step at a time, so that
    // each step can stop at the end of the range instead of overflowing.
    int64_t number = 0;
    for (const std::string& part : parts)
        number = versionStep(number, std::strtoll(part.c_str(), nullptr, 10));
    if (number > INT32_MAX)
        return INT32_MAX;
    if (number < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(number);
}

} // namespace common
} // namespace orv
