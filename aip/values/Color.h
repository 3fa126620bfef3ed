// The host-side interface colour: red, green, blue and alpha from 0 (none) to 1 (full).
// It converts to and from the host's 16-bit RGB and interface-theme colour records and the
// Cocoa and Core Graphics colours, lightens and darkens, and names thirteen presets.
// Components outside 0..1 are stored as they are; only lighten and darken cap them, and
// toAIRGBColor clamps them on the way into the record.
#pragma once

#include "platform/sdk/AIColorTypes.h"

namespace cocoa
{
class Color;
class CGColor;
} // namespace cocoa

namespace orv
{
namespace aip
{

class Color
{
public:
    // Opaque black.
    Color();
    Color(double red, double green, double blue, double alpha);
    Color(const Color& other);
    // Each channel divided by 65535 (kAIRGBColorRange16Bit) or 255 (any other range);
    // alpha 1.
    Color(const AIRGBColor& color, AIRGBColorRange range);
    explicit Color(const AIUIThemeColor& color);
    // Opaque black for null.
    explicit Color(cocoa::Color* color);
    explicit Color(cocoa::CGColor* color);
    virtual ~Color();

    // Each component clamped into 0..1, times 65535 or 255, rounded halves away from zero.
    virtual AIRGBColor toAIRGBColor(AIRGBColorRange range) const;
    // Red, green and blue multiplied by 1 + factor and capped at 1; alpha is kept.
    virtual void lighten(double factor);
    // Red, green and blue multiplied by 1 - factor and floored at 0; alpha is kept.
    virtual void darken(double factor);
    virtual AIUIThemeColor toAIUIThemeColor() const;
    virtual Color& operator=(const AIUIThemeColor& color);
    // Autoreleased, in the device-RGB space.
    virtual cocoa::Color* toNSColor() const;
    virtual Color& operator=(cocoa::Color* color);
    // A new colour the caller releases, or null when toNSColor gives no components.
    virtual cocoa::CGColor* toCGColor() const;
    virtual Color& operator=(cocoa::CGColor* color);
    virtual Color& operator=(const Color& other);

    static Color red();
    static Color orange();
    static Color yellow();
    static Color green();
    static Color cyan();
    static Color blue();
    static Color purple();
    static Color magenta();
    static Color white();
    static Color lightGray();
    static Color gray();
    static Color darkGray();
    static Color black();

    double r;
    double g;
    double b;
    double a;
};

} // namespace aip
} // namespace orv
