/*
 * Turns numbers into display texts. A unit's localized name is built from string keys, and a C
 * printf format is put together for the unit, precision and value format. The value is then split
 * into the integers and decimals that format expects, printed under the "C" numeric locale, and
 * localized by __postProcessFormatter, which puts in the decimal separator, drops a leading "0 "
 * before a fraction and groups thousands. formatNumber is the centre: for automatic precision it
 * calls itself on the same value at five decimals, and feet and inches under one foot call it
 * again as inches. The angle functions print their own "%.*lf" field, reuse the post-processing,
 * and call formatNumber only for automatic precision.
 */
#include "common/measure/Formatting.h"

#include "common/measure/CNumericLocale.h"
#include "common/measure/Numeric.h"
#include "common/strings/SharedStrings.h"
#include "core/plugin/Localizer.h"
#include "core/values/Strings.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace orv
{
namespace common
{

namespace
{

// 2^63: the first magnitude that a "%lld" field cannot hold.
constexpr double int64Bound = 9223372036854775808.0;

// The common and long name keys of the units named alike in every length.
struct UnitNameKeys
{
    Units units;
    const char* common;
    const char* longName;
};

// Inches and feet have short names of their own, and mils and shaku use only a common name, so
// linearName's switch handles those four and this table holds only common and long keys. Feet and
// inches, no unit and any other value are absent here and get an empty name.
const UnitNameKeys unitNameKeys[] = {
    {Units_Points, commonPointUnitStrKey, longPointUnitStrKey},
    {Units_Pixels, commonPixelUnitStrKey, longPixelUnitStrKey},
    {Units_Picas, commonPicaUnitStrKey, longPicaUnitStrKey},
    {Units_Micrometers, commonMicrometerUnitStrKey, longMicrometerUnitStrKey},
    {Units_Millimeters, commonMillimeterUnitStrKey, longMillimeterUnitStrKey},
    {Units_Centimeters, commonCentimeterUnitStrKey, longCentimeterUnitStrKey},
    {Units_Decimeters, commonDecimeterUnitStrKey, longDecimeterUnitStrKey},
    {Units_Meters, commonMeterUnitStrKey, longMeterUnitStrKey},
    {Units_Kilometers, commonKilometerUnitStrKey, longKilometerUnitStrKey},
    {Units_Thousandths, commonThousandthUnitStrKey, longThousandthUnitStrKey},
    {Units_Yards, commonYardUnitStrKey, longYardUnitStrKey},
    {Units_Miles, commonMileUnitStrKey, longMileUnitStrKey},
    {Units_NauticalMiles, commonNauticalMileUnitStrKey, longNauticalMileUnitStrKey},
    {Units_AstronomicalUnits, commonAstronomicalUnitStrKey, longAstronomicalUnitStrKey},
    {Units_LightYears, commonLightYearUnitStrKey, longLightYearUnitStrKey},
    {Units_Parsecs, commonParsecUnitStrKey, longParsecUnitStrKey},
};

// Looks the key up in the unit-name locale through the plugin's localizer. Without a localizer
// instance every name is empty, and so is the unit part of every formatted text.
std::string text(const char* key)
{
    const core::Localizer* localizer = core::Localizer::instance();
    return localizer != nullptr ? localizer->getString(key, localeForUnits()) : std::string();
}

// Only inches and feet have short names; a short request for a table unit gets the common key.
// Feet and inches joins the two names with a blank, each in the requested length, by calling
// itself.
std::string linearName(Units units, UnitLength length)
{
    switch (units)
    {
    case Units_FeetInches:
        return linearName(Units_Feet, length) + " " + linearName(Units_Inches, length);
    case Units_Inches:
        return text(length == UnitLength_Common ? commonInchUnitStrKey
                    : length == UnitLength_Long ? longInchUnitStrKey
                                                : shortInchUnitStrKey);
    case Units_Feet:
        return text(length == UnitLength_Common ? commonFootUnitStrKey
                    : length == UnitLength_Long ? longFootUnitStrKey
                                                : shortFootUnitStrKey);
    // Always by their common names.
    case Units_Mils:
        return text(commonMilUnitStrKey);
    case Units_Shaku:
        return text(commonShakuUnitStrKey);
    default:
        break;
    }
    // Linear search; a unit value missing from the table falls through to the empty name.
    for (const UnitNameKeys& keys : unitNameKeys)
        if (keys.units == units)
            return text(length == UnitLength_Long ? keys.longName : keys.common);
    return std::string();
}

// The square or cubic word, long or common.
std::string quantityWord(Dimensionality dimensionality, bool longWord)
{
    // Anything but an area gets the cubic word, so callers pass only areas and volumes.
    if (dimensionality == Dimensionality_Area)
        return text(longWord ? longSquareStrKey : commonSquareStrKey);
    return text(longWord ? longCubedStrKey : commonCubedStrKey);
}

bool isAreaOrVolume(Dimensionality dimensionality)
{
    return dimensionality == Dimensionality_Area || dimensionality == Dimensionality_Volume;
}

// A name goes into a printf format, where a "%" of its own would be read as a field.
std::string escaped(const std::string& name)
{
    return core::strings::replaceAll(name, "%", "%%");
}

// printf into a text of the length it needs.
template <class... Args> std::string printed(const std::string& format, Args... args)
{
    __CNumericLocale cLocale;
    // The first snprintf only measures. The buffer gets one more char for the terminator that
    // snprintf always writes, and the resize then drops it. A negative size means the format could
    // not be printed, which gives an empty text.
    const int size = std::snprintf(nullptr, 0, format.c_str(), args...);
    if (size < 0)
        return std::string();
    std::string out(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(&out[0], out.size(), format.c_str(), args...);
    out.resize(static_cast<size_t>(size));
    return out;
}

// The precision of five decimals with the trailing zeros of the five-decimal text taken off.
Precision automaticPrecision(const std::string& fiveDecimals)
{
    // Counts trailing '0' characters, at most six. In "12.50000" four zeros leave 1 decimal, and
    // in "3.00000" five leave 0. An empty text (formatNumber without the shell) counts none and
    // keeps all 5. The cap and the clamp at zero keep the table index within 0 to 5.
    int zeros = 0;
    for (size_t at = fiveDecimals.size(); at > 0 && zeros < 6 && fiveDecimals[at - 1] == '0'; --at)
        ++zeros;
    int decimals = 5 - zeros;
    if (decimals < 0)
        decimals = 0;
    static const Precision byDecimals[] = {Precision_0Decimals, Precision_1Decimal,
                                           Precision_2Decimals, Precision_3Decimals,
                                           Precision_4Decimals, Precision_5Decimals};
    return byDecimals[decimals];
}

bool showsFractions(Units units)
{
    return units == Units_None || units == Units_Inches || units == Units_FeetInches;
}

double tenTo(int decimals)
{
    return std::pow(10.0, decimals);
}

// Twelve smaller units to one larger for lines (inches per foot, points per pica); 144 and 1728,
// twelve squared and cubed, for areas and volumes.
double quantityFactor(Dimensionality dimensionality)
{
    if (dimensionality == Dimensionality_Area)
        return 144.0;
    if (dimensionality == Dimensionality_Volume)
        return 1728.0;
    return 12.0;
}

std::string formatAngleValue(double value, Precision precision, const char* suffix,
                             const std::string& decimalSeparator,
                             const std::string& thousandsSeparator, bool group)
{
    if (!std::isfinite(value))
        return std::string();
    if (precision == Precision_Automatic)
        precision = automaticPrecision(formatNumber(
            value, Units_None, UnitLength_Common, Precision_5Decimals, ValueFormat_Decimal,
            Dimensionality_Linear, decimalSeparator, thousandsSeparator, group, false));
    const int decimals = decimalPlacesForPrecision(precision);
    const double rounded = roundToDecimals(value, decimals);
    return __postProcessFormatter(printed("%.*lf", decimals, rounded) + suffix, decimalSeparator,
                                  thousandsSeparator, group);
}

} // namespace

// The quantity word goes before the name ("square", then the meter name) except in three cases. It
// follows feet and inches, and it follows short inch and foot marks (always as the common word).
// Picas get no word at all here; formatNumber appends it after the points.
std::string stringForUnits(Units units, UnitLength length, Dimensionality dimensionality)
{
    if (!__shellBoundForUnits())
        return std::string();
    const std::string name = linearName(units, length);
    // No unit and unknown units have no name, whatever the dimensionality.
    if (name.empty() || !isAreaOrVolume(dimensionality))
        return name;
    const bool longWord = length == UnitLength_Long;
    if (units == Units_FeetInches)
        return name + " " + quantityWord(dimensionality, longWord);
    if (units == Units_Picas)
        return name;
    if ((units == Units_Inches || units == Units_Feet) && length == UnitLength_Short)
        return name + " " + quantityWord(dimensionality, false);
    return quantityWord(dimensionality, longWord) + " " + name;
}

// Builds the format that formatNumber fills. Millimeters, common length, two decimals, decimal
// format, linear, with units gives "%.2lf", a blank and the escaped millimeter name. Feet and
// inches nests the inch format after the feet field, so its arguments go feet first, then inches.
std::string __formatterStringForUnits(Units units, UnitLength length, Precision precision,
                                      ValueFormat format, Dimensionality dimensionality,
                                      bool showUnits)
{
    // Kept before the short-to-common mapping below, for the long-or-common choice of the trailing
    // quantity word.
    const UnitLength callerLength = length;
    if (format == ValueFormat_Fractional && !showsFractions(units))
        format = ValueFormat_Decimal;
    // Short marks exist only for inches and feet, so every other unit asked for short falls back
    // to common.
    if (length == UnitLength_Short && units != Units_Inches && units != Units_FeetInches &&
        units != Units_Feet)
        length = UnitLength_Common;

    auto nameOf = [&](Units named, Dimensionality in)
    { return showUnits ? escaped(stringForUnits(named, length, in)) : std::string(); };
    // Marks follow the number directly, names after a blank; no blank without a name.
    const bool blank = showUnits && length != UnitLength_Short && units != Units_None &&
                       !linearName(units, length).empty();
    const std::string separator = blank ? " " : "";
    // Only the feet-and-inches formats use this word. Their inner inch format is built as linear,
    // so the word appears once, after the inches.
    const std::string trailingWord =
        isAreaOrVolume(dimensionality)
            ? " " + escaped(quantityWord(dimensionality, callerLength == UnitLength_Long))
            : std::string();
    const std::string decimals = "%." + std::to_string(decimalPlacesForPrecision(precision)) + "lf";

    // Fractional formats use one "%lld" for the whole part, then " %lld/%lld" for numerator and
    // denominator unless the precision shows wholes only.
    if (format != ValueFormat_Decimal)
    {
        // Short marks join feet and inches with a bare hyphen, names with a spaced one.
        if (units == Units_FeetInches)
            return "%lld" + separator + nameOf(Units_Feet, Dimensionality_Linear) +
                   (length == UnitLength_Short ? "-" : " - ") +
                   __formatterStringForUnits(Units_Inches, length, precision, format,
                                             Dimensionality_Linear, showUnits) +
                   trailingWord;
        // Precision is tested as bit flags here. Either flag drops the fraction fields, which
        // formatNumber relies on when it passes Precision_Wholes for a value with no fractional
        // part.
        const bool wholeOnly = (precision & (Precision_0Decimals | Precision_Wholes)) != 0;
        return std::string("%lld") + (wholeOnly ? "" : " %lld/%lld") + separator +
               nameOf(units, dimensionality);
    }
    if (units == Units_FeetInches)
        return "%lld" + separator + nameOf(Units_Feet, Dimensionality_Linear) + " " +
               __formatterStringForUnits(Units_Inches, length, precision, ValueFormat_Decimal,
                                         Dimensionality_Linear, showUnits) +
               trailingWord;
    // Picas print as whole picas, then points with decimals. The pica name stands between the two
    // fields, or a blank when units are hidden; the separator blank is not used here.
    if (units == Units_Picas)
        return "%lld" + (showUnits ? nameOf(Units_Picas, dimensionality) : std::string(" ")) +
               decimals;
    // Units_None is formatted as linear. Its name is empty either way, and so is the separator.
    return decimals + separator +
           nameOf(units, units == Units_None ? Dimensionality_Linear : dimensionality);
}

// Trims both separators and falls back to "." and "," when they are blank. Every "." in the text
// is replaced, so the printed text is expected to use "." only as the decimal point.
std::string __postProcessFormatter(const std::string& text, const std::string& decimalSeparator,
                                   const std::string& thousandsSeparator, bool group)
{
    std::string decimal = core::strings::trim(decimalSeparator);
    if (decimal.empty())
        decimal = ".";
    std::string thousands = core::strings::trim(thousandsSeparator);
    if (thousands.empty())
        thousands = ",";

    std::string out = decimal == "." ? text : core::strings::replaceAll(text, ".", decimal);
    // A fraction under one prints as "0 1/2", and the leading zero is dropped to give "1/2". "0
    // -1/2" from a negative value becomes "-1/2".
    if (out.find('/') != std::string::npos && out.compare(0, 2, "0 ") == 0)
        out.erase(0, 2);
    // Only the first run of digits is grouped: the whole number, the feet or the whole picas. In
    // "1234567.5" with "," the run spans 0 to 7; commas go in before index 4 and then before index
    // 1, giving "1,234,567.5".
    if (group)
    {
        size_t begin = 0;
        while (begin < out.size() && !std::isdigit(static_cast<unsigned char>(out[begin])))
            ++begin;
        size_t end = begin;
        while (end < out.size() && std::isdigit(static_cast<unsigned char>(out[end])))
            ++end;
        // From the right, so that the leading group keeps the one to three digits left over.
        for (size_t at = end; at > begin + 3; at -= 3)
            out.insert(at - 3, thousands);
    }
    return out;
}

std::string formatNumber(double value, Units units, UnitLength length, Precision precision,
                         ValueFormat format, Dimensionality dimensionality,
                         const std::string& decimalSeparator, const std::string& thousandsSeparator,
                         bool group, bool showUnits)
{
    // A value that is not finite, or a missing shell binding, gives an empty text before any
    // format is built.
    if (!__shellBoundForUnits() || !std::isfinite(value))
        return std::string();
    auto finish = [&](const std::string& printedText)
    { return __postProcessFormatter(printedText, decimalSeparator, thousandsSeparator, group); };

    if (format == ValueFormat_Fractional && !showsFractions(units))
        format = ValueFormat_Decimal;
    // Automatic precision is read from this value's own five-decimal text: 2.5 prints "2.50000",
    // which has four trailing zeros, so one decimal is used. Fractional automatic keeps
    // Precision_Automatic here and is handled further down.
    if (format == ValueFormat_Decimal && precision == Precision_Automatic)
        precision = automaticPrecision(
            formatNumber(value, Units_None, length, Precision_5Decimals, ValueFormat_Decimal,
                         dimensionality, decimalSeparator, thousandsSeparator, group, showUnits));

    const int decimals = decimalPlacesForPrecision(precision);
    const double scale = tenTo(decimals);
    const double factor = quantityFactor(dimensionality);
    const bool negative = value < 0;
    // Beyond this the digits carry no decimals anyway (and rounding in 64-bit integers would
    // overflow).
    if (units != Units_Picas && units != Units_FeetInches &&
        decimals + std::trunc(std::log10(std::fabs(value))) <= 18.0)
        value = roundToDecimals(value, decimals);
    // Picas and feet and inches are not rounded as a whole. Their remainder is rounded below in
    // the smaller unit, where the decimals apply.
    const double magnitude = std::fabs(value);

    if (format == ValueFormat_Decimal)
    {
        if (units != Units_Picas && units != Units_FeetInches)
            return finish(printed(__formatterStringForUnits(units, length, precision, format,
                                                            dimensionality, showUnits),
                                  value));
        // The whole part must fit a long long for its "%lld" field.
        if (!(magnitude < int64Bound))
            return std::string();
        // Whole picas and points, or whole feet and inches; a rounded remainder that reaches
        // the next whole carries into it.
        long long whole = static_cast<long long>(std::trunc(magnitude));
        // For 2.9999 feet at two decimals, whole is 2 and the part is 0.9999 * 12 = 11.9988, which
        // rounds to 12.00. That lies within 0.001 of 12, so the result becomes 3 feet and 0.00
        // inches.
        double part = roundToDecimals((magnitude - static_cast<double>(whole)) * factor, decimals);
        if (std::fabs(part - factor) < 0.1 / scale)
        {
            ++whole;
            part = 0.0;
        }
        if (units == Units_Picas)
        {
            // The sign goes in front of the whole text, so that a value under one pica keeps
            // it ("-0p6"), and a value that rounds to nothing gets none.
            const bool showsSign = negative && (whole != 0 || part != 0.0);
            std::string out = printed(__formatterStringForUnits(units, length, precision, format,
                                                                dimensionality, showUnits),
                                      whole, part);
            if (showsSign)
                out = "-" + out;
            // The picas format carries no quantity word, so it is added here, after the points.
            if (isAreaOrVolume(dimensionality))
                out += " " + quantityWord(dimensionality, length == UnitLength_Long);
            return finish(out);
        }
        // Under one foot the text is inches alone. The remainder, already in plain, square or
        // cubic inches, is formatted again with its sign put back, since a zero feet field cannot
        // carry the sign.
        if (whole == 0)
            return formatNumber(negative ? -part : part, Units_Inches, length, precision,
                                ValueFormat_Decimal, dimensionality, decimalSeparator,
                                thousandsSeparator, group, showUnits);
        // The sign rides on the whole feet, which are not zero here.
        return finish(printed(
            __formatterStringForUnits(units, length, precision, format, dimensionality, showUnits),
            negative ? -whole : whole, part));
    }

    // Fractions also need the whole part to fit a long long.
    if (!(magnitude < int64Bound))
        return std::string();
    // Automatic fractions are shown as thirty-seconds unless a carry makes them wholes. The
    // denominator below still comes from the caller's precision.
    Precision shown = precision == Precision_Automatic ? Precision_ThirtySeconds : precision;
    long long whole = static_cast<long long>(std::trunc(magnitude));
    double fraction = magnitude - static_cast<double>(whole);
    long long feet = 0;
    if (units == Units_FeetInches)
    {
        const double inches = fraction * factor;
        // Rounding to the precision's decimals before truncating lets a value a hair under the
        // next whole inch become that inch. The fraction, now slightly negative, is then clamped
        // to zero.
        const double wholeInches = std::trunc(roundToDecimals(inches, decimals));
        fraction = inches - wholeInches;
        if (fraction < 0)
            fraction = 0.0;
        // From here whole counts inches and feet counts feet.
        feet = whole;
        whole = static_cast<long long>(wholeInches);
    }
    int64_t denominator = denominatorForPrecision(precision);
    int64_t numerator = 0;
    // The fraction becomes a numerator over the precision's denominator, reduced, so 8/16 prints
    // as 1/2.
    fractionWithDenom(fraction, denominator, numerator, true);
    bool carried = false;
    // A fraction that rounds up to a full unit (16/16, or 1/1 once reduced) carries into the whole
    // part and is not printed.
    if (numerator == denominator)
    {
        ++whole;
        shown = Precision_Wholes;
        carried = true;
    }
    if (units == Units_FeetInches)
    {
        const double remaining =
            carried ? 0.0 : static_cast<double>(numerator) / static_cast<double>(denominator);
        // Inches that reach a full foot carry into the feet. For 1 ft 11.99 in at sixteenths, 0.99
        // rounds to 16/16, so whole becomes 12 and the result is 2 feet and 0 inches.
        if (std::fabs(static_cast<double>(whole) + remaining - factor) < 0.1 / scale)
        {
            ++feet;
            whole = 0;
            shown = Precision_Wholes;
        }
        // Without whole feet the value is written as plain inches, so no zero feet field appears.
        if (feet == 0)
            units = Units_Inches;
    }
    // A zero numerator or a carried whole prints without fraction fields; passing Precision_Wholes
    // to the formatter matches this.
    const bool wholeOnly = numerator == 0 || shown == Precision_Wholes;
    const std::string formatter = __formatterStringForUnits(
        units, length, wholeOnly ? Precision_Wholes : shown, format, dimensionality, showUnits);
    if (units == Units_FeetInches)
        return finish(wholeOnly ? printed(formatter, negative ? -feet : feet, whole)
                                : printed(formatter, negative ? -feet : feet, whole,
                                          static_cast<long long>(numerator),
                                          static_cast<long long>(denominator)));
    if (wholeOnly)
        return finish(printed(formatter, negative ? -whole : whole));
    // When the whole part is zero the sign moves to the numerator. -0.5 inch at sixteenths prints
    // "0 -1/2", which post-processing turns into "-1/2".
    return finish(printed(formatter, negative ? -whole : whole,
                          static_cast<long long>(whole == 0 && negative ? -numerator : numerator),
                          static_cast<long long>(denominator)));
}

// Unpacks the style's units, length, precision and value format.
std::string formatNumber(double value, const UnitsStyle& style, Dimensionality dimensionality,
                         const std::string& decimalSeparator, const std::string& thousandsSeparator,
                         bool group, bool showUnits)
{
    return formatNumber(value, style.units(), style.unitLength(), style.precision(),
                        style.valueFormat(), dimensionality, decimalSeparator, thousandsSeparator,
                        group, showUnits);
}

std::string convertPointsAndFormatNumber(double points, Units units, UnitLength length,
                                         Precision precision, ValueFormat format,
                                         Dimensionality dimensionality,
                                         const std::string& decimalSeparator,
                                         const std::string& thousandsSeparator, bool group,
                                         bool showUnits)
{
    // Pixels are converted at 72 per inch, so one pixel equals one point.
    return formatNumber(convertPointsToUnits(points, units, dimensionality, 72.0), units, length,
                        precision, format, dimensionality, decimalSeparator, thousandsSeparator,
                        group, showUnits);
}

std::string convertPointsAndFormatNumber(double points, const UnitsStyle& style,
                                         Dimensionality dimensionality,
                                         const std::string& decimalSeparator,
                                         const std::string& thousandsSeparator, bool group,
                                         bool showUnits)
{
    return convertPointsAndFormatNumber(points, style.units(), style.unitLength(),
                                        style.precision(), style.valueFormat(), dimensionality,
                                        decimalSeparator, thousandsSeparator, group, showUnits);
}

// Unlike formatNumber, this passes the whole value to fractionWithDenom, not only its fractional
// part.
void fractionForPrecision(double value, Precision precision, int64_t& numerator,
                          int64_t& denominator)
{
    if (!std::isfinite(value))
        return;
    int64_t denom = denominatorForPrecision(precision);
    int64_t numer = 0;
    fractionWithDenom(value, denom, numer, true);
    numerator = numer;
    denominator = denom;
}

// Passes convert as false, because the angle is already read in the wanted unit.
std::string formatAngle(const core::Angle& angle, core::Angle::Units units, Precision precision,
                        const std::string& decimalSeparator, const std::string& thousandsSeparator,
                        bool group)
{
    if (units == core::Angle::DegreeUnits)
        return __formatDegrees(angle.asDegrees(), precision, false, decimalSeparator,
                               thousandsSeparator, group);
    if (units == core::Angle::RadianUnits)
        return __formatRadians(angle.asRadians(), precision, false, decimalSeparator,
                               thousandsSeparator, group);
    return std::string();
}

std::string __formatRadians(double value, Precision precision, bool convert,
                            const std::string& decimalSeparator,
                            const std::string& thousandsSeparator, bool group)
{
    // pi / 180: the value is read as degrees and turned into radians.
    if (convert)
        value *= 0.017453292519943295;
    return formatAngleValue(value, precision, " rad", decimalSeparator, thousandsSeparator, group);
}

std::string __formatDegrees(double value, Precision precision, bool convert,
                            const std::string& decimalSeparator,
                            const std::string& thousandsSeparator, bool group)
{
    // 180 / pi: the value is read as radians and turned into degrees.
    if (convert)
        value *= 57.29577951308232;
    return formatAngleValue(value, precision, "\u00B0", decimalSeparator, thousandsSeparator,
                            group);
}

} // namespace common
} // namespace orv
