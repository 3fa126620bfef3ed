/*
 * Converts colour values among mono, RGB, CMYK and Lab by going through RGB, and reports whether a
 * Lab colour fell outside the RGB gamut. It also owns custom colour records and serves colour
 * picker requests, recording each one and answering from a script or a queue of prepared answers.
 */
#include "platform/host/Paint.h"

#include <algorithm>
#include <cmath>

namespace orv
{
namespace host
{

namespace
{

// D65 reference white.
constexpr double kWhiteX = 0.95047;
constexpr double kWhiteY = 1.0;
constexpr double kWhiteZ = 1.08883;

// Decodes the sRGB transfer curve: component values at or below 0.04045 scale linearly, higher
// ones follow the 2.4 power.
double linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Encodes linear light back onto the sRGB curve, the inverse of `linear`.
double companded(double c)
{
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// The CIE Lab companding function: a cube root above (6/29)³ and a linear segment below it, which
// keeps dark values from steepening without bound.
double labF(double t)
{
    const double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

double labFInverse(double t)
{
    const double delta = 6.0 / 29.0;
    return t > delta ? t * t * t : 3 * delta * delta * (t - 4.0 / 29.0);
}

void rgbToLab(const double rgb[3], double lab[3])
{
    // Linear sRGB goes to XYZ with the standard matrix and is then normalised by the white point.
    // For example, white (1, 1, 1) gives L close to 100 with a and b close to 0.
    const double r = linear(rgb[0]), g = linear(rgb[1]), b = linear(rgb[2]);
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const double fx = labF(x / kWhiteX), fy = labF(y / kWhiteY), fz = labF(z / kWhiteZ);
    lab[0] = 116 * fy - 16;
    lab[1] = 500 * (fx - fy);
    lab[2] = 200 * (fy - fz);
}

bool labToRGB(const double lab[3], double rgb[3])
{
    const double fy = (lab[0] + 16) / 116;
    const double fx = fy + lab[1] / 500;
    const double fz = fy - lab[2] / 200;
    const double x = kWhiteX * labFInverse(fx);
    const double y = kWhiteY * labFInverse(fy);
    const double z = kWhiteZ * labFInverse(fz);
    const double linearRGB[3] = {3.2404542 * x - 1.5371385 * y - 0.4985314 * z,
                                 -0.9692660 * x + 1.8760108 * y + 0.0415560 * z,
                                 0.0556434 * x - 0.2040259 * y + 1.0572252 * z};
    // Negative linear values are clamped to zero before companding, and all outputs are clamped to
    // [0, 1]. The result is false when either clamp had to act by more than 1e-7, which lets
    // rounding noise pass as in gamut.
    bool inGamut = true;
    for (int i = 0; i < 3; ++i)
    {
        double c = companded(std::max(linearRGB[i], 0.0));
        if (linearRGB[i] < -1e-7 || c > 1 + 1e-7)
            inGamut = false;
        rgb[i] = std::clamp(c, 0.0, 1.0);
    }
    return inGamut;
}

// Into RGB from any known space; false for an unknown one.
bool toRGB(AIColorConversionSpaceValue space, const double* in, double rgb[3], bool& inGamut)
{
    switch (space)
    {
    case kAIMonoColorSpace:
        rgb[0] = rgb[1] = rgb[2] = in[0];
        return true;
    case kAIRGBColorSpace:
        std::copy(in, in + 3, rgb);
        return true;
    // Straight complement with no colour management: (0, 0, 0, 0.5) gives grey (0.5, 0.5, 0.5).
    case kAICMYKColorSpace:
        for (int i = 0; i < 3; ++i)
            rgb[i] = (1 - in[i]) * (1 - in[3]);
        return true;
    case kAILabColorSpace:
        // Only Lab can clear `inGamut`; the `&& inGamut` keeps an earlier false.
        inGamut = labToRGB(in, rgb) && inGamut;
        return true;
    default:
        return false;
    }
}

bool fromRGB(const double rgb[3], AIColorConversionSpaceValue space, double* out)
{
    switch (space)
    {
    case kAIMonoColorSpace:
        // Rec. 601 luma weights, so pure green (0, 1, 0) gives 0.587.
        out[0] = 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2];
        return true;
    case kAIRGBColorSpace:
        std::copy(rgb, rgb + 3, out);
        return true;
    case kAICMYKColorSpace:
    {
        // Black takes the share no component reaches. For example, (1, 0.5, 0) gives K = 0, C = 0,
        // M = 0.5, Y = 1. Pure black gives K = 1 with C, M and Y set to 0, which avoids dividing
        // by zero.
        const double k = 1 - std::max({rgb[0], rgb[1], rgb[2]});
        out[3] = k;
        for (int i = 0; i < 3; ++i)
            out[i] = k >= 1 ? 0 : (1 - rgb[i] - k) / (1 - k);
        return true;
    }
    case kAILabColorSpace:
        rgbToLab(rgb, out);
        return true;
    default:
        return false;
    }
}

} // namespace

CustomColorRecord* Paint::newCustomColor(const AICustomColor& definition, const std::string& name)
{
    // Records sit behind `unique_ptr`, so their addresses, which serve as handles, do not change
    // when the vector grows.
    __customColors.push_back(std::make_unique<CustomColorRecord>());
    CustomColorRecord* record = __customColors.back().get();
    record->definition = definition;
    record->name = name;
    return record;
}

CustomColorRecord* Paint::findCustomColor(const void* handle) const
{
    for (const auto& color : __customColors)
        if (color.get() == handle)
            return color.get();
    return nullptr;
}

int Paint::componentCount(AIColorConversionSpaceValue space)
{
    switch (space)
    {
    case kAIMonoColorSpace:
        return 1;
    case kAIRGBColorSpace:
    case kAILabColorSpace:
        return 3;
    case kAICMYKColorSpace:
        return 4;
    default:
        return 0;
    }
}

bool Paint::convert(AIColorConversionSpaceValue source, const float* in,
                    AIColorConversionSpaceValue destination, float* out, bool& inGamut)
{
    const int inCount = componentCount(source);
    const int outCount = componentCount(destination);
    // An unknown source or destination space leaves `out` and `inGamut` untouched and returns
    // false.
    if (inCount == 0 || outCount == 0)
        return false;
    inGamut = true;
    // The input is padded to four values, so the same-space copy and the conversion helpers never
    // read past `inCount` from the caller.
    double input[4] = {0, 0, 0, 0};
    for (int i = 0; i < inCount; ++i)
        input[i] = in[i];
    double result[4] = {0, 0, 0, 0};
    // Same space copies the values through unchanged, with no gamut check.
    if (source == destination)
        std::copy(input, input + 4, result);
    else
    {
        double rgb[3];
        toRGB(source, input, rgb, inGamut);
        fromRGB(rgb, destination, result);
    }
    for (int i = 0; i < outCount; ++i)
        out[i] = static_cast<float>(result[i]);
    return true;
}

std::optional<AIColor> Paint::showColorPicker(const AIColor& shown)
{
    // Every request is recorded first. A set script then takes precedence over the queued answers,
    // which are used first in, first out; an empty queue means the picker was cancelled (nullopt).
    colorPickers.push_back(shown);
    if (colorPickerScript)
        return colorPickerScript(shown);
    if (__pickerAnswers.empty())
        return std::nullopt;
    std::optional<AIColor> answer = __pickerAnswers.front();
    __pickerAnswers.pop_front();
    return answer;
}

} // namespace host
} // namespace orv
