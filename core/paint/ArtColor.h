// The public colour of artwork: no paint, a grey level, an RGB, CMYK, Lab or HSB colour, a
// named colour (the host's custom colours, held in RGB, CMYK or Lab), or a pattern or gradient
// paint. It is the colour of fills and strokes, gradient stops, colour wells and art-colour
// preferences.
//
// A value: each colour owns one host-side colour, copied deeply. Public units: grey counts
// black (0 white, 1 black); RGB and CMYK components 0 to 1; Lab L 0 to 1, a and b -1 to 1;
// HSB a hue angle with saturation and brightness 0 to 1. No range is enforced.
#pragma once

#include "core/values/Angle.h"
#include "core/values/ArtboardPoint.h"
#include "core/values/TransformMatrix.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace aip
{
class ArtColor;
}

namespace core
{

class ArtColor;
class Gradient;
class Pattern;

// The host-side colour behind a public one (null only after a failed allocation), and a
// public colour copied from a host-side one.
aip::ArtColor* __accessImpl(const ArtColor& color);
ArtColor __accessCtor(const aip::ArtColor& impl);

class ArtColor
{
public:
    // The model of a colour (bit flags); 0 for no host-side colour or a kind not known here.
    enum Type : int32_t
    {
        TypeNone = 1,
        TypeGray = 2,
        TypeRGB = 4,
        TypeCMYK = 8,
        TypeLab = 16,
        TypeHSB = 32,
        TypeNamedRGB = 1024,
        TypeNamedCMYK = 2048,
        TypeNamedLab = 4096,
        TypePattern = 1048576,
        TypeGradient = 2097152
    };

    // Flags of a named colour, passed unchanged to and from the host's custom colour.
    enum NamedFlags : int32_t
    {
        NamedFlagsNone = 0,
        NamedFlagsSpot = 1,
        NamedFlagsRegistration = 2
    };

    // A colour's components in every model at once.
    class Channels
    {
    public:
        class RGB
        {
        public:
            RGB();
            RGB(double red, double green, double blue);
            RGB(const RGB& other);
            virtual ~RGB();
            RGB& operator=(const RGB& other);
            // Every component equal within a relative tolerance of ten double epsilons.
            bool operator==(const RGB& other) const;
            bool operator!=(const RGB& other) const;

            double red;
            double green;
            double blue;
        };

        class CMYK
        {
        public:
            CMYK();
            CMYK(double cyan, double magenta, double yellow, double black);
            CMYK(const CMYK& other);
            virtual ~CMYK();
            CMYK& operator=(const CMYK& other);
            bool operator==(const CMYK& other) const;
            bool operator!=(const CMYK& other) const;

            double cyan;
            double magenta;
            double yellow;
            double black;
        };

        class Lab
        {
        public:
            Lab();
            Lab(double l, double a, double b);
            Lab(const Lab& other);
            virtual ~Lab();
            Lab& operator=(const Lab& other);
            bool operator==(const Lab& other) const;
            bool operator!=(const Lab& other) const;

            double l;
            double a;
            double b;
        };

        class HSB
        {
        public:
            HSB();
            HSB(const Angle& hue, double saturation, double brightness);
            HSB(const HSB& other);
            virtual ~HSB();
            HSB& operator=(const HSB& other);
            // The hue compared in radians.
            bool operator==(const HSB& other) const;
            bool operator!=(const HSB& other) const;

            Angle hue;
            double saturation;
            double brightness;
        };

        // Type 0 and every number 0.
        Channels();
        Channels(Type type, double gray, const RGB& rgb, const CMYK& cmyk, const Lab& lab,
                 const HSB& hsb);
        Channels(const Channels& other);
        virtual ~Channels();
        Channels& operator=(const Channels& other);

        Type type;
        double gray;
        RGB rgb;
        CMYK cmyk;
        Lab lab;
        HSB hsb;
    };

    // A gradient paint: the gradient (owned, absent when null), the origin, angle, length and
    // matrix of the ramp and the highlight's angle and length. Copies hold their own handle
    // on the same gradient.
    class GradientStyle
    {
    public:
        GradientStyle();
        // Keeps its own handle on the gradient (none for an empty one).
        GradientStyle(const Gradient& gradient, const ArtboardPoint& origin, const Angle& angle,
                      double length, const TransformMatrix& matrix, const Angle& highlightAngle,
                      double highlightLength);
        GradientStyle(const GradientStyle& other);
        GradientStyle& operator=(const GradientStyle& other);
        virtual ~GradientStyle();

        std::unique_ptr<Gradient> gradient;
        ArtboardPoint origin;
        Angle angle;
        double length;
        TransformMatrix matrix;
        Angle highlightAngle;
        double highlightLength;
    };

    // A pattern paint: the pattern (owned, absent when null), its shift, scale (1 is 100 %),
    // rotation, reflection, shear and transform. Copies hold their own handle on the same
    // pattern.
    class PatternStyle
    {
    public:
        PatternStyle();
        PatternStyle(const Pattern& pattern, double shiftDistance, const Angle& shiftAngle,
                     double scaleX, double scaleY, const Angle& rotation, bool reflect,
                     const Angle& reflectAngle, const Angle& shearAngle, const Angle& shearAxis,
                     const TransformMatrix& transform);
        PatternStyle(const PatternStyle& other);
        PatternStyle& operator=(const PatternStyle& other);
        virtual ~PatternStyle();

        std::unique_ptr<Pattern> pattern;
        double shiftDistance;
        Angle shiftAngle;
        double scaleX;
        double scaleY;
        Angle rotation;
        bool reflect;
        Angle reflectAngle;
        Angle shearAngle;
        Angle shearAxis;
        TransformMatrix transform;
    };

    // The none colour.
    ArtColor();
    // A grey level.
    explicit ArtColor(double gray);
    ArtColor(double cyan, double magenta, double yellow, double black);
    ArtColor(double red, double green, double blue);
    explicit ArtColor(const GradientStyle& style);
    explicit ArtColor(const PatternStyle& style);
    ArtColor(const ArtColor& other);
    virtual ~ArtColor();

    // L 0 to 1, a and b -1 to 1.
    static ArtColor FromLab(double l, double a, double b);
    // The hue is brought into 0 to 2pi.
    static ArtColor FromHSB(const Angle& hue, double saturation, double brightness);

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

    virtual Type colorType() const;
    // The host's name of a named colour (UTF-8); "" for other colours.
    virtual std::string name() const;
    // A new colour in the model; no paint, patterns and gradients give black.
    virtual ArtColor asGray() const;
    virtual ArtColor asRGB() const;
    virtual ArtColor asLab() const;
    virtual ArtColor asHSB() const;
    virtual ArtColor asCMYK() const;
    // The components in every model; a named colour reports the model it is held in; no
    // paint has type TypeNone; patterns, gradients and unknown kinds the default channels.
    virtual Channels channels() const;
    // The style of a gradient or pattern paint, with a new handle on its gradient or pattern;
    // the default style for any other colour.
    virtual GradientStyle gradient() const;
    virtual PatternStyle pattern() const;
    // Turns a grey, RGB, CMYK, Lab or HSB colour into a new named colour of the host with the
    // tint; only the spot and registration flags are kept. False, and the colour unchanged,
    // for other colours, an empty or reserved name ("All", "None", "Cyan", "Magenta",
    // "Yellow", "Black") and when the host makes no named colour.
    virtual bool makeNamed(const std::string& name, double tint, NamedFlags flags);
    // The tint of a named colour; 0 for other colours.
    virtual double namedTint() const;
    // The spot and registration flags of a named colour; 0 for other colours.
    virtual NamedFlags namedFlags() const;
    // Copies the whole state of the other colour (self-assignment changes nothing).
    virtual ArtColor& operator=(const ArtColor& other);
    virtual bool operator==(const ArtColor& other) const;
    virtual bool operator!=(const ArtColor& other) const;

private:
    friend aip::ArtColor* __accessImpl(const ArtColor& color);
    friend ArtColor __accessCtor(const aip::ArtColor& impl);

    explicit ArtColor(const aip::ArtColor& impl);

    std::unique_ptr<aip::ArtColor> __impl;
};

ArtColor::NamedFlags operator|(ArtColor::NamedFlags a, ArtColor::NamedFlags b);
ArtColor::NamedFlags& operator|=(ArtColor::NamedFlags& a, ArtColor::NamedFlags b);

} // namespace core
} // namespace orv
