// Headless stand-ins for the colour objects of the drawing frameworks: a Core Graphics
// colour space and colour (created and released through C-style functions), and the
// AppKit colour space and device-RGB colour over them.
//
// Rules:
// - There is one colour model, RGB: a colour space has 3 colour components, and a colour
//   holds those plus alpha, 4 components in the order red, green, blue, alpha. Components
//   are kept exactly as given, never clamped.
// - Ownership follows the frameworks: the Create functions and createWithCGColorSpace
//   return an object the caller owns (release it with the matching Release function or
//   release()); the Get functions, colorSpace() and cgColorSpace() return objects owned by
//   the receiver; colorWithDeviceRed and colorWithColorSpace return autoreleased colours;
//   deviceRGBColorSpace() is one shared space that lives as long as the process, the
//   frameworks' own.
// - A colour or colour space whose space goes (Census.h) takes the shared device-RGB space
//   (its Core Graphics space) in its place: every space is the same RGB space.
// - A null argument gives a null result (or 0 components); the Release functions accept
//   null.
#pragma once

#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/Object.h"

#include <cstddef>

namespace cocoa
{

// A Core Graphics colour space (RGB).
// An opaque type of Core Graphics: nobody derives from it. Holds nothing.
class CGColorSpace final : public Object
{
public:
    ~CGColorSpace() override;
    size_t numberOfComponents() const { return 3; }

    // Its size: it adds no member (Layout.h).
    void __layout(Layout& layout) const override;
};

class CGColor;
CGColor* CGColorCreate(CGColorSpace* space, const double* components);

// A Core Graphics colour: a retained colour space and its components plus alpha.
class CGColor : public Object
{
public:
    ~CGColor() override;

    CGColorSpace* colorSpace() const { return __space; }
    size_t numberOfComponents() const { return __space->numberOfComponents() + 1; }
    const double* components() const { return __components; }

    // Takes the shared space in place of one that goes (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    friend CGColor* CGColorCreate(CGColorSpace* space, const double* components);
    CGColor(CGColorSpace* space, const double* components);

    // Retained; never null.
    CGColorSpace* __space;
    double __components[4];

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

CGColorSpace* CGColorSpaceCreateDeviceRGB();
size_t CGColorSpaceGetNumberOfComponents(CGColorSpace* space);
void CGColorSpaceRelease(CGColorSpace* space);

// Reads CGColorSpaceGetNumberOfComponents(space) + 1 values from components.
CGColor* CGColorCreate(CGColorSpace* space, const double* components);
size_t CGColorGetNumberOfComponents(CGColor* color);
// Valid while the colour lives.
const double* CGColorGetComponents(CGColor* color);
CGColorSpace* CGColorGetColorSpace(CGColor* color);
void CGColorRelease(CGColor* color);

// An AppKit colour space over a Core Graphics colour space.
class ColorSpace : public Object
{
public:
    // The shared device-RGB space.
    static ColorSpace* deviceRGBColorSpace();
    // A new space over the given one (retained); null for null.
    static ColorSpace* createWithCGColorSpace(CGColorSpace* space);

    ~ColorSpace() override;

    CGColorSpace* cgColorSpace() const { return __cgSpace; }
    long numberOfColorComponents() const;

    // Takes the shared Core Graphics space in place of one that goes (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    explicit ColorSpace(CGColorSpace* space);

    // Retained; never null.
    CGColorSpace* __cgSpace;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

// An AppKit colour in an RGB colour space.
class Color : public Object
{
public:
    // Autoreleased, in the device-RGB space.
    static Color* colorWithDeviceRed(double red, double green, double blue, double alpha);
    // Autoreleased; null when the space is null, components is null or count is not the
    // space's colour components plus alpha.
    static Color* colorWithColorSpace(ColorSpace* space, const double* components, long count);
    // Autoreleased, in the device-RGB space, from hue, saturation and brightness (each 0 to 1,
    // a hue of 1 being red again).
    static Color* colorWithDeviceHue(double hue, double saturation, double brightness,
                                     double alpha);
    // Greys (autoreleased): white 0 is black, 1 white.
    static Color* colorWithDeviceWhite(double white, double alpha);
    // A device-CMYK colour (autoreleased), held as the RGB colour ((1 - c)(1 - k),
    // (1 - m)(1 - k), (1 - y)(1 - k)).
    static Color* colorWithDeviceCyan(double cyan, double magenta, double yellow, double black,
                                      double alpha);
    static Color* blackColor();     // white 0
    static Color* darkGrayColor();  // white 1/3
    static Color* lightGrayColor(); // white 2/3
    static Color* whiteColor();     // white 1
    static Color* clearColor();     // black, alpha 0
    // The system's text colours of controls: black, and grey 0.6 when disabled.
    static Color* controlTextColor();
    static Color* disabledControlTextColor();

    // Makes the colour the current context's fill and stroke colour (setFill and setStroke:
    // only one of them). Nothing without a current context.
    void set() const;
    void setFill() const;
    void setStroke() const;
    RGBA rgba() const;

    ~Color() override;

    double redComponent() const { return __components[0]; }
    double greenComponent() const { return __components[1]; }
    double blueComponent() const { return __components[2]; }
    double alphaComponent() const { return __components[3]; }

    long numberOfComponents() const { return 4; }
    // Writes numberOfComponents() values.
    void getComponents(double* components) const;
    ColorSpace* colorSpace() const { return __space; }

    // Takes the shared space in place of one that goes (Census.h).
    size_t __letGoOf(const Going& going) override;

private:
    Color(ColorSpace* space, const double* components);

    // Retained; never null.
    ColorSpace* __space;
    double __components[4];

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
