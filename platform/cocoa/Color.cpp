/*
 * Implements the Core Graphics color space and color functions, and the ColorSpace and Color
 * objects built on them. A CGColor retains its CGColorSpace and a Color retains its ColorSpace,
 * each copying its components when constructed; a ColorSpace in turn retains a CGColorSpace. The
 * single device RGB ColorSpace, made lazily by deviceRGBColorSpace, is the fallback: when a let-go
 * pass finds that a held space goes, replaceGoingSpace puts a retained reference to that shared
 * space, or to its CGColorSpace, in its place. The named and device constructors build their
 * colors through colorWithDeviceRed. set, setFill and setStroke hand the four components to the
 * current graphics context, if there is one.
 */
#include "platform/cocoa/Color.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Layout.h"

#include <cmath>

#include <algorithm>

namespace cocoa
{

namespace
{

// Puts a retained reference to the shared space (or its Core Graphics space) in place of one
// that goes, which is released: that calls nothing of it, so both ways of going are the same.
template <class Space> size_t replaceGoingSpace(Space*& space, Space* shared, const Going& going)
{
    // Nothing changes when the held space does not go, or when it is already the shared one, which
    // stays in place. A replacement answers 1 so that callers can add it to the base's count.
    if (!going.goes(space) || space == shared)
        return 0;
    Space* gone = space;
    // The field points at the shared space before the old space is released, so it never names a
    // released space.
    space = retained(shared);
    releaseOrKeep(gone);
    return 1;
}

} // namespace

void CGColor::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    holdings.retains(__space, "CGColor::__space");
}

void CGColor::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, CGColor, __space, __components);
}

CGColor::CGColor(CGColorSpace* space, const double* components) : __space(retained(space))
{
    // Copies numberOfComponents() values, so the caller's array must hold at least that many.
    std::copy(components, components + numberOfComponents(), __components);
}

CGColor::~CGColor()
{
    // Balances the constructor's retain. __space is not null here, because CGColorCreate refuses a
    // null space and a let-go pass replaces a going space with the shared one.
    __space->release();
}

size_t CGColor::__letGoOf(const Going& going)
{
    return Object::__letGoOf(going) +
           replaceGoingSpace(__space, ColorSpace::deviceRGBColorSpace()->cgColorSpace(), going);
}

void CGColorSpace::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, CGColorSpace);
}

CGColorSpace* CGColorSpaceCreateDeviceRGB()
{
    // Makes a fresh space on each call, owned by the caller, who releases it with
    // CGColorSpaceRelease.
    return new CGColorSpace;
}

size_t CGColorSpaceGetNumberOfComponents(CGColorSpace* space)
{
    // This function and the Core Graphics functions below answer 0 or null, or do nothing, for a
    // null argument instead of dereferencing it.
    return space != nullptr ? space->numberOfComponents() : 0;
}

void CGColorSpaceRelease(CGColorSpace* space)
{
    if (space != nullptr)
        space->release();
}

CGColor* CGColorCreate(CGColorSpace* space, const double* components)
{
    // A null space or a null component array gives no color.
    if (space == nullptr || components == nullptr)
        return nullptr;
    return new CGColor(space, components);
}

size_t CGColorGetNumberOfComponents(CGColor* color)
{
    return color != nullptr ? color->numberOfComponents() : 0;
}

const double* CGColorGetComponents(CGColor* color)
{
    return color != nullptr ? color->components() : nullptr;
}

CGColorSpace* CGColorGetColorSpace(CGColor* color)
{
    return color != nullptr ? color->colorSpace() : nullptr;
}

void CGColorRelease(CGColor* color)
{
    if (color != nullptr)
        color->release();
}

void ColorSpace::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    holdings.retains(__cgSpace, "ColorSpace::__cgSpace");
}

void ColorSpace::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, ColorSpace, __cgSpace);
}

ColorSpace::ColorSpace(CGColorSpace* space) : __cgSpace(retained(space)) {}

ColorSpace::~ColorSpace()
{
    __cgSpace->release();
}

ColorSpace* ColorSpace::deviceRGBColorSpace()
{
    static ColorSpace* const shared = []
    {
        // The frameworks' own, whoever asks first.
        OwnerScope frameworks(nullptr);
        CGColorSpace* space = CGColorSpaceCreateDeviceRGB();
        ColorSpace* result = new ColorSpace(space);
        // The ColorSpace retained the new Core Graphics space, so after the creation reference is
        // released here, the ColorSpace is its only holder.
        space->release();
        Census::__shared(result);
        return result;
    }();
    return shared;
}

ColorSpace* ColorSpace::createWithCGColorSpace(CGColorSpace* space)
{
    return space != nullptr ? new ColorSpace(space) : nullptr;
}

long ColorSpace::numberOfColorComponents() const
{
    // Cast to long to match the count that colorWithColorSpace checks.
    return static_cast<long>(__cgSpace->numberOfComponents());
}

size_t ColorSpace::__letGoOf(const Going& going)
{
    return Object::__letGoOf(going) +
           replaceGoingSpace(__cgSpace, deviceRGBColorSpace()->cgColorSpace(), going);
}

void Color::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    holdings.retains(__space, "Color::__space");
}

void Color::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Color, __space, __components);
}

Color::Color(ColorSpace* space, const double* components) : __space(retained(space))
{
    std::copy(components, components + numberOfComponents(), __components);
}

Color::~Color()
{
    __space->release();
}

size_t Color::__letGoOf(const Going& going)
{
    // A Color falls back to the shared ColorSpace itself, not to its Core Graphics space.
    return Object::__letGoOf(going) +
           replaceGoingSpace(__space, ColorSpace::deviceRGBColorSpace(), going);
}

Color* Color::colorWithDeviceRed(double red, double green, double blue, double alpha)
{
    const double components[4] = {red, green, blue, alpha};
    Color* color = new Color(ColorSpace::deviceRGBColorSpace(), components);
    color->autorelease();
    return color;
}

Color* Color::colorWithColorSpace(ColorSpace* space, const double* components, long count)
{
    // count must be the space's number of color components plus one for alpha, so a space of n
    // components needs n + 1. Any other count gives no color.
    if (space == nullptr || components == nullptr || count != space->numberOfColorComponents() + 1)
        return nullptr;
    Color* color = new Color(space, components);
    color->autorelease();
    return color;
}

void Color::getComponents(double* components) const
{
    std::copy(__components, __components + numberOfComponents(), components);
}

Color* Color::colorWithDeviceHue(double hue, double saturation, double brightness, double alpha)
{
    // The hexcone: six sectors of hue between the primaries and the secondaries.
    const double h = (hue - std::floor(hue)) * 6;
    // The % 6 maps an h that rounds up to 6.0 back to sector 0.
    const int sector = int(h) % 6;
    const double f = h - std::floor(h);
    const double v = brightness;
    const double p = v * (1 - saturation);
    const double q = v * (1 - saturation * f);
    const double t = v * (1 - saturation * (1 - f));
    // Each row gives red, green and blue for one sector. For example, hue 0.5 with saturation 1
    // and brightness 1 gives h = 3, f = 0 and sector 3, so {p, q, v} = {0, 1, 1}, which is cyan.
    const double rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    return colorWithDeviceRed(rgb[sector][0], rgb[sector][1], rgb[sector][2], alpha);
}

Color* Color::colorWithDeviceWhite(double white, double alpha)
{
    return colorWithDeviceRed(white, white, white, alpha);
}

Color* Color::colorWithDeviceCyan(double cyan, double magenta, double yellow, double black,
                                  double alpha)
{
    // Each channel is the complement of its ink, dimmed by black. Cyan 1 with black 0 gives red 0,
    // and black 1 gives 0 in every channel.
    return colorWithDeviceRed((1 - cyan) * (1 - black), (1 - magenta) * (1 - black),
                              (1 - yellow) * (1 - black), alpha);
}

Color* Color::blackColor()
{
    // Every named color below is a device white level with an alpha, so its red, green and blue
    // are equal. clearColor is black at alpha 0.
    return colorWithDeviceWhite(0, 1);
}

Color* Color::darkGrayColor()
{
    return colorWithDeviceWhite(1.0 / 3.0, 1);
}

Color* Color::lightGrayColor()
{
    return colorWithDeviceWhite(2.0 / 3.0, 1);
}

Color* Color::whiteColor()
{
    return colorWithDeviceWhite(1, 1);
}

Color* Color::clearColor()
{
    return colorWithDeviceWhite(0, 0);
}

Color* Color::controlTextColor()
{
    return colorWithDeviceWhite(0, 1);
}

Color* Color::disabledControlTextColor()
{
    return colorWithDeviceWhite(0.6, 1);
}

RGBA Color::rgba() const
{
    // Reads the first four components as red, green, blue and alpha, the order in which
    // colorWithDeviceRed stores them.
    return RGBA{__components[0], __components[1], __components[2], __components[3]};
}

void Color::set() const
{
    // Applies the same color to both fill and stroke.
    setFill();
    setStroke();
}

void Color::setFill() const
{
    // Without a current context, nothing happens.
    if (GraphicsContext* context = GraphicsContext::currentContext())
        context->setFillColor(rgba());
}

void Color::setStroke() const
{
    if (GraphicsContext* context = GraphicsContext::currentContext())
        context->setStrokeColor(rgba());
}

CGColorSpace::~CGColorSpace() = default;

} // namespace cocoa
