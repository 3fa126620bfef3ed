// The host-side colour of artwork: the host's colour record (a grey level, a CMYK or RGB
// colour, a custom colour with a tint, a pattern or gradient paint, or no paint) and, beside
// it, the two models the record cannot hold, Lab and HSB. A Lab or HSB colour is a record of
// the none kind with its flag set; at most one of the two flags is set.
//
// It converts between the models, through the host's colour conversion suite and its own HSB
// formulas, makes named (custom) colours, compares colours and makes Cocoa colours for
// display. The components it answers pass through single precision, as the host keeps them.
// Units: grey counts black (0 white, 1 black); RGB, CMYK, saturation and brightness 0 to 1;
// Lab L 0 to 100, a and b -128 to 128; the hue in radians.
//
// A colour holds no resource: custom colours, patterns and gradients belong to the host.
#pragma once

#include "aip/values/ArtboardPoint.h"
#include "aip/values/Size.h"
#include "aip/values/TransformMatrix.h"
#include "geo/Angle.h"
#include "platform/sdk/AIColor.h"

#include <cstdint>
#include <string>

namespace cocoa
{
class Color;
}

namespace orv
{
namespace aip
{

class Gradient;
class Pattern;

class ArtColor
{
public:
    // A gradient paint: the gradient (owned, may be null), the origin, angle, length and
    // matrix of the ramp, the highlight's angle and length. The host keeps the angles in
    // degrees. Copies get their own gradient object on the same host gradient.
    class GradientStyle
    {
    public:
        // No gradient, zeros, the identity matrix.
        GradientStyle();
        // Takes over the gradient object.
        GradientStyle(Gradient* gradient, const ArtboardPoint& origin, const geo::Angle& angle,
                      double length, const TransformMatrix& matrix,
                      const geo::Angle& highlightAngle, double highlightLength);
        GradientStyle(const GradientStyle& other);
        GradientStyle& operator=(const GradientStyle& other);
        virtual ~GradientStyle();

        Gradient* gradient;
        ArtboardPoint origin;
        geo::Angle angle;
        double length;
        TransformMatrix matrix;
        geo::Angle highlightAngle;
        double highlightLength;
    };

    // A pattern paint: the pattern (owned, may be null), its shift, scale (1 is 100 %),
    // rotation, reflection, shear and transform. The host keeps the angles in degrees and the
    // scale in percent. Copies get their own pattern object on the same host pattern.
    class PatternStyle
    {
    public:
        // No pattern, zeros, a zero scale, the identity transform.
        PatternStyle();
        // Takes over the pattern object.
        PatternStyle(Pattern* pattern, double shiftDistance, const geo::Angle& shiftAngle,
                     const Size& scale, const geo::Angle& rotation, bool reflect,
                     const geo::Angle& reflectAngle, const geo::Angle& shearAngle,
                     const geo::Angle& shearAxis, const TransformMatrix& transform);
        PatternStyle(const PatternStyle& other);
        PatternStyle& operator=(const PatternStyle& other);
        virtual ~PatternStyle();

        Pattern* pattern;
        double shiftDistance;
        geo::Angle shiftAngle;
        Size scale;
        geo::Angle rotation;
        bool reflect;
        geo::Angle reflectAngle;
        geo::Angle shearAngle;
        geo::Angle shearAxis;
        TransformMatrix transform;
    };

    // Type codes (colorType).
    enum : int32_t
    {
        NoTypeCode = 0,
        GrayTypeCode = 1,
        RGBTypeCode = 2,
        CMYKTypeCode = 4,
        LabTypeCode = 8,
        HSBTypeCode = 16,
        NamedRGBTypeCode = 1024,
        NamedCMYKTypeCode = 2048,
        NamedLabTypeCode = 4096,
        PatternTypeCode = 1048576,
        GradientTypeCode = 2097152
    };

    ArtColor(const ArtColor& other);
    // A grey level (black counted).
    explicit ArtColor(double gray);
    ArtColor(double cyan, double magenta, double yellow, double black);
    // A copy of the host record, without Lab or HSB values.
    explicit ArtColor(const AIColor& color);
    // A colour of the kind with zero components (every caller passes the none kind).
    explicit ArtColor(AIColorTag kind);
    // Paints: the origin and the matrix's translation are divided by the current document's
    // scale factor on their way into the host record.
    explicit ArtColor(const GradientStyle& style);
    explicit ArtColor(const PatternStyle& style);
    virtual ~ArtColor();

    static ArtColor FromRGB(double red, double green, double blue);
    // L 0 to 100, a and b -128 to 128.
    static ArtColor FromLab(double l, double a, double b);
    // The hue in radians.
    static ArtColor FromHSB(double hue, double saturation, double brightness);

    static ArtColor red();
    static ArtColor orange();
    static ArtColor yellow();
    static ArtColor green();
    static ArtColor cyan();
    static ArtColor blue();
    static ArtColor purple();
    static ArtColor magenta();
    static ArtColor white();
    static ArtColor lightGray();
    static ArtColor gray();
    static ArtColor darkGray();
    static ArtColor black();
    static ArtColor none();

    virtual ArtColor& operator=(const ArtColor& other);

    // The code of the colour's model (see the enumeration); 0 for no paint.
    virtual int32_t colorType() const;
    // The host's name of a named colour (UTF-8); "" for every other colour.
    virtual std::string name() const;
    // The record to hand to the host: a Lab colour as its CMYK conversion, an HSB colour as
    // its RGB conversion, every other colour as stored.
    virtual AIColor toAIColor() const;
    // The components in each model. No paint, patterns and gradients answer black; so does a
    // conversion the host fails.
    virtual void toAIGrayColor(double& gray) const;
    virtual void toAIThreeColor(double& red, double& green, double& blue) const;
    virtual void toAILabColor(double& l, double& a, double& b) const;
    virtual void toAIHSBColor(double& hue, double& saturation, double& brightness) const;
    virtual void toAIFourColor(double& cyan, double& magenta, double& yellow, double& black) const;
    // A new colour in the model, from the matching conversion.
    virtual ArtColor asGray() const;
    virtual ArtColor asRGB() const;
    virtual ArtColor asLab() const;
    virtual ArtColor asHSB() const;
    virtual ArtColor asCMYK() const;
    // The style of a gradient or pattern paint (the origin multiplied by the document's scale
    // factor); the default style for any other colour.
    virtual GradientStyle gradient() const;
    virtual PatternStyle pattern() const;
    // Turns a grey, RGB, CMYK, Lab or HSB colour into a new named colour of the host with the
    // tint. Refused (false, nothing changed) for an empty name, the reserved names "All",
    // "None", "Cyan", "Magenta", "Yellow" and "Black", other kinds of colour, and when the
    // host makes no custom colour.
    virtual bool makeNamed(const std::string& name, double tint, int16_t flags);
    // The flag word of a named colour's custom colour; 0 for other colours.
    virtual int16_t namedFlags() const;
    // The tint of a named colour; 0 for other colours.
    virtual double namedTint() const;
    // A Cocoa colour for display (autoreleased): grey as device white of 1 - level; RGB, Lab,
    // HSB, named RGB and named Lab as device RGB; CMYK and named CMYK as device CMYK; every
    // other colour black.
    virtual cocoa::Color* toNSColor() const;
    virtual bool operator==(const ArtColor& other) const;
    virtual bool operator!=(const ArtColor& other) const;

private:
    void __constructCommon();
    void __constructGray(double gray);
    void __constructCMYK(double cyan, double magenta, double yellow, double black);
    void __constructRGB(double red, double green, double blue);
    void __constructLab(double l, double a, double b);
    void __constructHSB(double hue, double saturation, double brightness);
    // The definition of the custom colour of a named colour; false when the host has none.
    bool __customColor(AICustomColor& definition) const;
    // Where a conversion starts: the host space and components of the colour (space 0 for no
    // paint, patterns and gradients), whether even the same space goes through the host, and
    // the purpose to hand it.
    void __source(int32_t& space, double components[4], bool& throughHost, int32_t& purpose) const;
    // The components in the host space (1, 3 or 4, single precision); false for a colour
    // without components or a conversion the host failed.
    bool __convert(int32_t target, double* out) const;

    AIColor __color;
    bool __hasLab;
    double __lab[3];
    bool __hasHSB;
    double __hsb[3];
};

} // namespace aip
} // namespace orv
