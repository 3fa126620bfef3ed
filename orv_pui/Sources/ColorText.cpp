/*
 * Turns colours into colour text and back. writeColorText scales each component to its text unit
 * (percent, 0 to 255, degrees, or Lab with a and b moved up by 128) and number rounds and clamps
 * it; readColorText picks the kind by its leading word, lets a Reader check the bracketed list
 * literal by literal, and scales the numbers back.
 */
#include "orv_pui/Sources/ColorText.h"

#include "aip/paint/ArtColor.h"
#include "utils/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace orv
{
namespace pui
{

namespace
{

// Kept in 64 bits so a running value times 10 plus a digit, at most 21474836479, is computed
// before the clamp without overflow.
const int64_t largestNumber = std::numeric_limits<int32_t>::max();
const char* const degreeSign = "\xC2\xB0";

// A number as the reader can take it back: rounded, and within 0 to the largest it reads.
std::string number(double value)
{
    const int64_t rounded = utils::round(value);
    // Below 0 writes 0 and above the limit writes the limit: -3 gives "0", 3e9 gives "2147483647".
    return std::to_string(rounded < 0 ? 0 : rounded > largestNumber ? largestNumber : rounded);
}

// Walks the text behind the kind word.
class Reader
{
public:
    Reader(const std::string& text, size_t start) : __text(text), __pos(start) {}

    // Consumes the literal when it comes next.
    bool literal(const char* expected)
    {
        const size_t length = std::strlen(expected);
        // The position never passes the end of the text, as it only advances over matched
        // characters, so compare never throws; an empty literal always matches.
        if (__text.compare(__pos, length, expected) != 0)
            return false;
        __pos += length;
        return true;
    }

    // A run of ASCII digits (possibly empty, read as 0), saturating at the largest number.
    double number()
    {
        int64_t value = 0;
        while (__pos < __text.size() && __text[__pos] >= '0' && __text[__pos] <= '9')
        {
            // Clamped at every digit: "99999999999" reads as 2147483647.
            value = std::min(value * 10 + (__text[__pos] - '0'), largestNumber);
            ++__pos;
        }
        return static_cast<double>(value);
    }

    // A bracketed list of numbers separated by commas, each followed by its suffix.
    bool numbers(double* values, std::initializer_list<const char*> suffixes)
    {
        if (!literal("("))
            return false;
        // values must have room for one entry per suffix; the callers pass four slots and at most
        // four suffixes.
        int i = 0;
        for (const char* suffix : suffixes)
        {
            if (i > 0 && !literal(","))
                return false;
            // An empty run reads as 0, so "RGB(,,)" is taken as three zeros.
            values[i++] = number();
            if (!literal(suffix))
                return false;
        }
        return literal(")");
    }

private:
    const std::string& __text;
    size_t __pos;
};

bool beginsWith(const std::string& text, const char* word)
{
    // compare stops at the end of the text, so a text shorter than the word never matches.
    return text.compare(0, std::strlen(word), word) == 0;
}

} // namespace

bool writeColorText(const aip::ArtColor& color, std::string& text)
{
    double a, b, c, d;
    switch (color.colorType())
    {
    case aip::ArtColor::GrayTypeCode:
        color.toAIGrayColor(a);
        text = "Gray(" + number(a * 100) + "%)";
        return true;
    case aip::ArtColor::RGBTypeCode:
    case aip::ArtColor::NamedRGBTypeCode:
        color.toAIThreeColor(a, b, c);
        // Components from 0 to 1 scale to 0 to 255: 0.5 gives 127.5, written as 128.
        text = "RGB(" + number(a * 255) + "," + number(b * 255) + "," + number(c * 255) + ")";
        return true;
    case aip::ArtColor::CMYKTypeCode:
    case aip::ArtColor::NamedCMYKTypeCode:
        color.toAIFourColor(a, b, c, d);
        text = "CMYK(" + number(a * 100) + "%," + number(b * 100) + "%," + number(c * 100) + "%," +
               number(d * 100) + "%)";
        return true;
    case aip::ArtColor::LabTypeCode:
    case aip::ArtColor::NamedLabTypeCode:
        color.toAILabColor(a, b, c);
        // L is written as it is; a and b move up by 128, so a = -20 is written 108 and anything
        // below -128 is written 0.
        text = "Lab(" + number(a) + "," + number(b + 128) + "," + number(c + 128) + ")";
        return true;
    case aip::ArtColor::HSBTypeCode:
        color.toAIHSBColor(a, b, c);
        // The hue is in radians: π/2 is written as 90 degrees.
        text = "HSB(" + number(a * 180 / M_PI) + degreeSign + "," + number(b * 100) + "%," +
               number(c * 100) + "%)";
        return true;
    case aip::ArtColor::NoTypeCode:
        // No paint has a text; a record of a kind not known here has none.
        if (color.toAIColor().kind != kNoneColor)
            return false;
        text = "None";
        return true;
    default:
        return false;
    }
}

bool readColorText(const std::string& text, aip::ArtColor& color)
{
    double n[4];
    if (beginsWith(text, "RGB"))
    {
        if (!Reader(text, 3).numbers(n, {"", "", ""}))
            return false;
        color = aip::ArtColor::FromRGB(n[0] / 255, n[1] / 255, n[2] / 255);
    }
    else if (beginsWith(text, "Lab"))
    {
        if (!Reader(text, 3).numbers(n, {"", "", ""}))
            return false;
        // The 128 offset is taken back off, so 108 reads as -20.
        color = aip::ArtColor::FromLab(n[0], n[1] - 128, n[2] - 128);
    }
    else if (beginsWith(text, "HSB"))
    {
        if (!Reader(text, 3).numbers(n, {degreeSign, "%", "%"}))
            return false;
        // Degrees back to radians: 90 gives π/2.
        color = aip::ArtColor::FromHSB(n[0] * M_PI / 180, n[1] / 100, n[2] / 100);
    }
    else if (beginsWith(text, "Gray"))
    {
        if (!Reader(text, 4).numbers(n, {"%"}))
            return false;
        color = aip::ArtColor(n[0] / 100);
    }
    else if (beginsWith(text, "CMYK"))
    {
        if (!Reader(text, 4).numbers(n, {"%", "%", "%", "%"}))
            return false;
        color = aip::ArtColor(n[0] / 100, n[1] / 100, n[2] / 100, n[3] / 100);
    }
    else if (beginsWith(text, "None"))
        color = aip::ArtColor::none();
    else
        return false;
    return true;
}

bool beginsAsColorText(const std::string& text)
{
    // The same words readColorText looks for, so true does not promise a successful read: "RGBX"
    // passes here and is refused there.
    for (const char* word : {"RGB", "Lab", "HSB", "Gray", "CMYK", "None"})
        if (beginsWith(text, word))
            return true;
    return false;
}

} // namespace pui
} // namespace orv
