/*
 * Implements the interface colour as four doubles, with conversions to each host and platform
 * form. Host RGB records are divided or multiplied by 65535 or 255 according to the range, and
 * theme records copy all four components. A Cocoa colour is read one component at a time, while a
 * Core Graphics colour is first rebuilt as a Cocoa colour in its own colour space and then read
 * the same way; toCGColor goes the other way, through toNSColor.
 */
#include "aip/values/Color.h"

#include "platform/cocoa/Color.h"
#include "utils/Numeric.h"

#include <vector>

namespace orv
{
namespace aip
{

namespace
{

double channelScale(AIRGBColorRange range)
{
    // Any range other than the 16-bit one is treated as the 255 scale.
    return range == kAIRGBColorRange16Bit ? 65535.0 : 255.0;
}

// A component outside 0..1 would wrap around in the 16-bit channel (1.5 would come out
// darker than 1), so it is clamped first; not-a-number gives 0.
uint16_t toChannel(double component, double scale)
{
    // For example, 0.5 at the 16-bit scale is 32767.5, which rounds to 32768.
    return static_cast<uint16_t>(utils::round(utils::checkRange(component, 0.0, 1.0) * scale));
}

} // namespace

Color::Color() : r(0.0), g(0.0), b(0.0), a(1.0) {}

Color::Color(double red, double green, double blue, double alpha)
    : r(red), g(green), b(blue), a(alpha)
{
}

Color::Color(const Color& other) = default;

// For example, a green of 32768 in the 16-bit range gives about 0.5; alpha is always 1 because the
// record carries no alpha.
Color::Color(const AIRGBColor& color, AIRGBColorRange range)
    : r(color.red / channelScale(range)), g(color.green / channelScale(range)),
      b(color.blue / channelScale(range)), a(1.0)
{
}

Color::Color(const AIUIThemeColor& color)
    : r(color.red), g(color.green), b(color.blue), a(color.alpha)
{
}

// The delegated Color() sets every field before the assignment runs, and the assignment itself
// turns null into opaque black.
Color::Color(cocoa::Color* color) : Color()
{
    *this = color;
}

Color::Color(cocoa::CGColor* color) : Color()
{
    *this = color;
}

Color::~Color() = default;

AIRGBColor Color::toAIRGBColor(AIRGBColorRange range) const
{
    double scale = channelScale(range);
    return AIRGBColor{toChannel(r, scale), toChannel(g, scale), toChannel(b, scale)};
}

void Color::lighten(double factor)
{
    // For example, r 0.6 with factor 0.5 gives 0.9, while r 0.8 gives 1.2 and is capped at 1; a
    // component of 0 stays 0, so black cannot be lightened.
    r = utils::getMin(r + r * factor, 1.0, DBL_MAX);
    g = utils::getMin(g + g * factor, 1.0, DBL_MAX);
    b = utils::getMin(b + b * factor, 1.0, DBL_MAX);
}

void Color::darken(double factor)
{
    // For example, r 0.8 with factor 0.25 gives 0.6, and a factor of 1 sends every channel to 0.
    r = utils::getMax(r - r * factor, 0.0, -DBL_MAX);
    g = utils::getMax(g - g * factor, 0.0, -DBL_MAX);
    b = utils::getMax(b - b * factor, 0.0, -DBL_MAX);
}

AIUIThemeColor Color::toAIUIThemeColor() const
{
    // Brace initialisation fills the record's fields in declaration order, which is why a is
    // passed first here.
    return AIUIThemeColor{a, r, g, b};
}

Color& Color::operator=(const AIUIThemeColor& color)
{
    r = color.red;
    g = color.green;
    b = color.blue;
    a = color.alpha;
    return *this;
}

cocoa::Color* Color::toNSColor() const
{
    return cocoa::Color::colorWithDeviceRed(r, g, b, a);
}

Color& Color::operator=(cocoa::Color* color)
{
    if (color == nullptr)
        return *this = Color();
    r = color->redComponent();
    g = color->greenComponent();
    b = color->blueComponent();
    a = color->alphaComponent();
    return *this;
}

cocoa::CGColor* Color::toCGColor() const
{
    cocoa::Color* color = toNSColor();
    // A colour with no components gives nothing to build from, so null is returned instead.
    if (color == nullptr || color->numberOfComponents() < 1)
        return nullptr;
    // The buffer is sized to the count the colour reports, so getComponents writes only inside it.
    std::vector<double> components(static_cast<size_t>(color->numberOfComponents()), 0.0);
    color->getComponents(components.data());
    return cocoa::CGColorCreate(color->colorSpace()->cgColorSpace(), components.data());
}

Color& Color::operator=(cocoa::CGColor* color)
{
    *this = Color();
    if (color == nullptr)
        return *this;
    size_t count = cocoa::CGColorGetNumberOfComponents(color);
    const double* components = cocoa::CGColorGetComponents(color);
    cocoa::ColorSpace* space =
        cocoa::ColorSpace::createWithCGColorSpace(cocoa::CGColorGetColorSpace(color));
    cocoa::Color* converted =
        cocoa::Color::colorWithColorSpace(space, components, static_cast<long>(count));
    // The colour space created above is released once the Cocoa colour has been built from it.
    cocoa::releaseAndClear(space);
    if (converted != nullptr)
        *this = converted;
    return *this;
}

Color& Color::operator=(const Color& other)
{
    r = other.r;
    g = other.g;
    b = other.b;
    a = other.a;
    return *this;
}

Color Color::red()
{
    return Color(1.0, 0.0, 0.0, 1.0);
}
Color Color::orange()
{
    return Color(1.0, 165.0 / 255.0, 0.0, 1.0);
}
Color Color::yellow()
{
    return Color(1.0, 1.0, 0.0, 1.0);
}
Color Color::green()
{
    return Color(0.0, 1.0, 0.0, 1.0);
}
Color Color::cyan()
{
    return Color(0.0, 1.0, 1.0, 1.0);
}
Color Color::blue()
{
    return Color(0.0, 0.0, 1.0, 1.0);
}
Color Color::purple()
{
    return Color(0.5, 0.0, 0.5, 1.0);
}
Color Color::magenta()
{
    return Color(1.0, 0.0, 1.0, 1.0);
}
Color Color::white()
{
    return Color(1.0, 1.0, 1.0, 1.0);
}
Color Color::lightGray()
{
    return Color(0.75, 0.75, 0.75, 1.0);
}
Color Color::gray()
{
    return Color(0.5, 0.5, 0.5, 1.0);
}
Color Color::darkGray()
{
    return Color(0.25, 0.25, 0.25, 1.0);
}
Color Color::black()
{
    return Color(0.0, 0.0, 0.0, 1.0);
}

} // namespace aip
} // namespace orv
