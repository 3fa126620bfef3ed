/*
 * Wraps a host colour record in a public value type. Each ArtColor owns its own heap copy of the
 * host record, made with a non-throwing new, so __impl can be null; members then fall back to type
 * 0, black, empty texts or default styles. The Channels records compare their components with a
 * relative tolerance. GradientStyle and PatternStyle hold deep-copied public handles: the
 * constructors taking a style turn them into host records, and gradient() and pattern() turn host
 * records back into public styles. Lab values are scaled between the public and host ranges.
 */
#include "core/paint/ArtColor.h"

#include "aip/paint/ArtColor.h"
#include "aip/paint/Gradient.h"
#include "aip/paint/Pattern.h"
#include "aip/values/ArtboardPoint.h"
#include "aip/values/TransformMatrix.h"
#include "core/paint/Gradient.h"
#include "core/paint/Pattern.h"
#include "geo/Angle.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace orv
{
namespace core
{

namespace
{

// Equal within a relative tolerance of ten double epsilons.
bool sameComponent(double x, double y)
{
    // The bound scales with the larger magnitude: 1 and 1 + 1e-15 compare equal, but 0 equals only
    // 0, because the bound shrinks to 0 there.
    return std::fabs(x - y) <= std::max(std::fabs(x), std::fabs(y)) * 2.220446049250313e-15;
}

aip::ArtColor* newImpl(const aip::ArtColor& color)
{
    // Returns null when allocation fails instead of throwing, which is why every member checks
    // __impl.
    return new (std::nothrow) aip::ArtColor(color);
}

// The public black, for colours that have nothing to convert.
ArtColor blackColor()
{
    return ArtColor(1.0);
}

} // namespace

aip::ArtColor* __accessImpl(const ArtColor& color)
{
    // The pointer stays owned by color and is valid only while color keeps its impl.
    return color.__impl.get();
}

ArtColor __accessCtor(const aip::ArtColor& impl)
{
    // Builds a public colour holding its own copy of impl.
    return ArtColor(impl);
}

// Channels -----------------------------------------------------------------------------------

ArtColor::Channels::RGB::RGB() : red(0), green(0), blue(0) {}

ArtColor::Channels::RGB::RGB(double r, double g, double b) : red(r), green(g), blue(b) {}

ArtColor::Channels::RGB::RGB(const RGB& other) = default;
ArtColor::Channels::RGB::~RGB() = default;
ArtColor::Channels::RGB& ArtColor::Channels::RGB::operator=(const RGB& other) = default;

bool ArtColor::Channels::RGB::operator==(const RGB& other) const
{
    return sameComponent(red, other.red) && sameComponent(green, other.green) &&
           sameComponent(blue, other.blue);
}

bool ArtColor::Channels::RGB::operator!=(const RGB& other) const
{
    return !(*this == other);
}

ArtColor::Channels::CMYK::CMYK() : cyan(0), magenta(0), yellow(0), black(0) {}

ArtColor::Channels::CMYK::CMYK(double c, double m, double y, double k)
    : cyan(c), magenta(m), yellow(y), black(k)
{
}

ArtColor::Channels::CMYK::CMYK(const CMYK& other) = default;
ArtColor::Channels::CMYK::~CMYK() = default;
ArtColor::Channels::CMYK& ArtColor::Channels::CMYK::operator=(const CMYK& other) = default;

bool ArtColor::Channels::CMYK::operator==(const CMYK& other) const
{
    return sameComponent(cyan, other.cyan) && sameComponent(magenta, other.magenta) &&
           sameComponent(yellow, other.yellow) && sameComponent(black, other.black);
}

bool ArtColor::Channels::CMYK::operator!=(const CMYK& other) const
{
    return !(*this == other);
}

ArtColor::Channels::Lab::Lab() : l(0), a(0), b(0) {}

ArtColor::Channels::Lab::Lab(double lightness, double aAxis, double bAxis)
    : l(lightness), a(aAxis), b(bAxis)
{
}

ArtColor::Channels::Lab::Lab(const Lab& other) = default;
ArtColor::Channels::Lab::~Lab() = default;
ArtColor::Channels::Lab& ArtColor::Channels::Lab::operator=(const Lab& other) = default;

bool ArtColor::Channels::Lab::operator==(const Lab& other) const
{
    return sameComponent(l, other.l) && sameComponent(a, other.a) && sameComponent(b, other.b);
}

bool ArtColor::Channels::Lab::operator!=(const Lab& other) const
{
    return !(*this == other);
}

ArtColor::Channels::HSB::HSB() : hue(0, Angle::RadianUnits), saturation(0), brightness(0) {}

ArtColor::Channels::HSB::HSB(const Angle& h, double s, double b)
    : hue(h), saturation(s), brightness(b)
{
}

ArtColor::Channels::HSB::HSB(const HSB& other) = default;
ArtColor::Channels::HSB::~HSB() = default;
ArtColor::Channels::HSB& ArtColor::Channels::HSB::operator=(const HSB& other) = default;

bool ArtColor::Channels::HSB::operator==(const HSB& other) const
{
    // Hue is compared through its raw radian values, with the same tolerance as the other
    // components.
    return sameComponent(hue.asRadians(), other.hue.asRadians()) &&
           sameComponent(saturation, other.saturation) &&
           sameComponent(brightness, other.brightness);
}

bool ArtColor::Channels::HSB::operator!=(const HSB& other) const
{
    return !(*this == other);
}

// Type 0 is the default kind, also returned by colorType for unknown codes.
ArtColor::Channels::Channels() : type(static_cast<Type>(0)), gray(0) {}

ArtColor::Channels::Channels(Type t, double g, const RGB& r, const CMYK& c, const Lab& l,
                             const HSB& h)
    : type(t), gray(g), rgb(r), cmyk(c), lab(l), hsb(h)
{
}

ArtColor::Channels::Channels(const Channels& other) = default;
ArtColor::Channels::~Channels() = default;
ArtColor::Channels& ArtColor::Channels::operator=(const Channels& other) = default;

// Paint styles --------------------------------------------------------------------------------

namespace
{

template <class Handle> std::unique_ptr<Handle> ownHandle(const Handle* handle)
{
    // A null or empty handle becomes a null pointer; any other handle is copied into a new one, so
    // two styles never share a handle.
    return handle != nullptr && !handle->isEmpty() ? std::unique_ptr<Handle>(new Handle(*handle))
                                                   : nullptr;
}

// A host-side object for the style's own host record (its own copy; null for none).
template <class Impl, class Handle> Impl* hostObject(const std::unique_ptr<Handle>& handle)
{
    // Null when there is no handle or the handle has no host object; otherwise the host object is
    // cloned, so the host style gets its own copy.
    Impl* impl = handle != nullptr ? __accessImpl(*handle) : nullptr;
    return impl != nullptr ? static_cast<Impl*>(impl->clone()) : nullptr;
}

geo::Angle hostAngle(const Angle& angle)
{
    // Copies the host angle behind the public one.
    return *__accessImpl(angle);
}

} // namespace

ArtColor::GradientStyle::GradientStyle()
    : gradient(), origin(), angle(0, Angle::RadianUnits), length(0), matrix(),
      highlightAngle(0, Angle::RadianUnits), highlightLength(0)
{
}

ArtColor::GradientStyle::GradientStyle(const Gradient& g, const ArtboardPoint& o, const Angle& a,
                                       double l, const TransformMatrix& m, const Angle& ha,
                                       double hl)
    : gradient(ownHandle(&g)), origin(o), angle(a), length(l), matrix(m), highlightAngle(ha),
      highlightLength(hl)
{
}

// The gradient handle is deep-copied through ownHandle; the other fields are plain copies.
ArtColor::GradientStyle::GradientStyle(const GradientStyle& other)
    : gradient(ownHandle(other.gradient.get())), origin(other.origin), angle(other.angle),
      length(other.length), matrix(other.matrix), highlightAngle(other.highlightAngle),
      highlightLength(other.highlightLength)
{
}

ArtColor::GradientStyle& ArtColor::GradientStyle::operator=(const GradientStyle& other)
{
    if (this == &other)
        return *this;
    // The new copy is made before unique_ptr frees the old handle.
    gradient = ownHandle(other.gradient.get());
    origin = other.origin;
    angle = other.angle;
    length = other.length;
    matrix = other.matrix;
    highlightAngle = other.highlightAngle;
    highlightLength = other.highlightLength;
    return *this;
}

ArtColor::GradientStyle::~GradientStyle() = default;

ArtColor::PatternStyle::PatternStyle()
    : pattern(), shiftDistance(0), shiftAngle(0, Angle::RadianUnits), scaleX(0), scaleY(0),
      rotation(0, Angle::RadianUnits), reflect(false), reflectAngle(0, Angle::RadianUnits),
      shearAngle(0, Angle::RadianUnits), shearAxis(0, Angle::RadianUnits), transform()
{
}

ArtColor::PatternStyle::PatternStyle(const Pattern& p, double distance, const Angle& shift,
                                     double sx, double sy, const Angle& r, bool reflected,
                                     const Angle& reflection, const Angle& shear, const Angle& axis,
                                     const TransformMatrix& t)
    : pattern(ownHandle(&p)), shiftDistance(distance), shiftAngle(shift), scaleX(sx), scaleY(sy),
      rotation(r), reflect(reflected), reflectAngle(reflection), shearAngle(shear), shearAxis(axis),
      transform(t)
{
}

ArtColor::PatternStyle::PatternStyle(const PatternStyle& other)
    : pattern(ownHandle(other.pattern.get())), shiftDistance(other.shiftDistance),
      shiftAngle(other.shiftAngle), scaleX(other.scaleX), scaleY(other.scaleY),
      rotation(other.rotation), reflect(other.reflect), reflectAngle(other.reflectAngle),
      shearAngle(other.shearAngle), shearAxis(other.shearAxis), transform(other.transform)
{
}

ArtColor::PatternStyle& ArtColor::PatternStyle::operator=(const PatternStyle& other)
{
    if (this == &other)
        return *this;
    // Same deep copy as the copy constructor.
    pattern = ownHandle(other.pattern.get());
    shiftDistance = other.shiftDistance;
    shiftAngle = other.shiftAngle;
    scaleX = other.scaleX;
    scaleY = other.scaleY;
    rotation = other.rotation;
    reflect = other.reflect;
    reflectAngle = other.reflectAngle;
    shearAngle = other.shearAngle;
    shearAxis = other.shearAxis;
    transform = other.transform;
    return *this;
}

ArtColor::PatternStyle::~PatternStyle() = default;

// ArtColor -----------------------------------------------------------------------------------

ArtColor::ArtColor() : __impl(newImpl(aip::ArtColor::none())) {}

ArtColor::ArtColor(double gray) : __impl(newImpl(aip::ArtColor(gray))) {}

ArtColor::ArtColor(double cyan, double magenta, double yellow, double black)
    : __impl(newImpl(aip::ArtColor(cyan, magenta, yellow, black)))
{
}

// The RGB constructor goes through FromRGB, while gray and CMYK use host constructors directly.
ArtColor::ArtColor(double red, double green, double blue)
    : __impl(newImpl(aip::ArtColor::FromRGB(red, green, blue)))
{
}

// Each public field is translated to its host value: the gradient is cloned by hostObject, and the
// origin, angles and matrix are taken from their host objects.
ArtColor::ArtColor(const GradientStyle& style)
    : __impl(newImpl(aip::ArtColor(aip::ArtColor::GradientStyle(
          hostObject<aip::Gradient>(style.gradient), *__accessImpl(style.origin),
          hostAngle(style.angle), style.length, *__accessImpl(style.matrix),
          hostAngle(style.highlightAngle), style.highlightLength))))
{
}

// scaleX and scaleY are joined into one host size; pattern() splits that size back into the two
// fields.
ArtColor::ArtColor(const PatternStyle& style)
    : __impl(newImpl(aip::ArtColor(aip::ArtColor::PatternStyle(
          hostObject<aip::Pattern>(style.pattern), style.shiftDistance, hostAngle(style.shiftAngle),
          aip::Size(style.scaleX, style.scaleY), hostAngle(style.rotation), style.reflect,
          hostAngle(style.reflectAngle), hostAngle(style.shearAngle), hostAngle(style.shearAxis),
          *__accessImpl(style.transform)))))
{
}

// A copy of a colour without an impl also has none.
ArtColor::ArtColor(const ArtColor& other)
    : __impl(other.__impl != nullptr ? newImpl(*other.__impl) : nullptr)
{
}

ArtColor::ArtColor(const aip::ArtColor& impl) : __impl(newImpl(impl)) {}

ArtColor::~ArtColor() = default;

ArtColor ArtColor::FromLab(double l, double a, double b)
{
    // Public Lab runs on scaled ranges: l = 0.5 becomes 50, and a = -0.25 becomes -32.
    return ArtColor(aip::ArtColor::FromLab(l * 100, a * 128, b * 128));
}

ArtColor ArtColor::FromHSB(const Angle& hue, double saturation, double brightness)
{
    // Hue is brought into 0 to 2π first, so -π/2 is passed as 3π/2.
    return ArtColor(aip::ArtColor::FromHSB(hue.range0To2Pi().asRadians(), saturation, brightness));
}

ArtColor ArtColor::red()
{
    return ArtColor(aip::ArtColor::red());
}

ArtColor ArtColor::orange()
{
    return ArtColor(aip::ArtColor::orange());
}

ArtColor ArtColor::yellow()
{
    return ArtColor(aip::ArtColor::yellow());
}

ArtColor ArtColor::green()
{
    return ArtColor(aip::ArtColor::green());
}

ArtColor ArtColor::cyan()
{
    return ArtColor(aip::ArtColor::cyan());
}

ArtColor ArtColor::blue()
{
    return ArtColor(aip::ArtColor::blue());
}

ArtColor ArtColor::purple()
{
    return ArtColor(aip::ArtColor::purple());
}

ArtColor ArtColor::magenta()
{
    return ArtColor(aip::ArtColor::magenta());
}

ArtColor ArtColor::white()
{
    return ArtColor(aip::ArtColor::white());
}

ArtColor ArtColor::lightGray()
{
    return ArtColor(aip::ArtColor::lightGray());
}

ArtColor ArtColor::gray()
{
    return ArtColor(aip::ArtColor::gray());
}

ArtColor ArtColor::darkGray()
{
    return ArtColor(aip::ArtColor::darkGray());
}

ArtColor ArtColor::black()
{
    return ArtColor(aip::ArtColor::black());
}

ArtColor ArtColor::none()
{
    return ArtColor();
}

ArtColor::Type ArtColor::colorType() const
{
    // No impl gives type 0 rather than TypeNone.
    if (__impl == nullptr)
        return static_cast<Type>(0);
    // Lab and HSB colours hand out their CMYK and RGB records, so only true no-paint is none.
    if (__impl->toAIColor().kind == kNoneColor)
        return TypeNone;
    // Any host code not listed here also gives type 0.
    switch (__impl->colorType())
    {
    case aip::ArtColor::GrayTypeCode:
        return TypeGray;
    case aip::ArtColor::RGBTypeCode:
        return TypeRGB;
    case aip::ArtColor::CMYKTypeCode:
        return TypeCMYK;
    case aip::ArtColor::LabTypeCode:
        return TypeLab;
    case aip::ArtColor::HSBTypeCode:
        return TypeHSB;
    case aip::ArtColor::NamedRGBTypeCode:
        return TypeNamedRGB;
    case aip::ArtColor::NamedCMYKTypeCode:
        return TypeNamedCMYK;
    case aip::ArtColor::NamedLabTypeCode:
        return TypeNamedLab;
    case aip::ArtColor::PatternTypeCode:
        return TypePattern;
    case aip::ArtColor::GradientTypeCode:
        return TypeGradient;
    default:
        return static_cast<Type>(0);
    }
}

namespace
{

std::unique_ptr<Gradient> publicGradient(aip::Gradient* gradient)
{
    if (gradient == nullptr)
        return nullptr;
    // The clone gives the public handle a host object of its own; the handle takes ownership of it
    // unless the handle comes out empty.
    aip::Gradient* own = gradient->clone();
    std::unique_ptr<Gradient> handle(new Gradient(__accessCtor(own)));
    if (handle->isEmpty())
        delete own; // no plug-in object: the handle could not take it
    return handle;
}

std::unique_ptr<Pattern> publicPattern(aip::Pattern* pattern)
{
    if (pattern == nullptr)
        return nullptr;
    // Same ownership rule as publicGradient.
    aip::Pattern* own = pattern->clone();
    std::unique_ptr<Pattern> handle(new Pattern(__accessCtor(own)));
    if (handle->isEmpty())
        delete own;
    return handle;
}

} // namespace

ArtColor::GradientStyle ArtColor::gradient() const
{
    // A colour without an impl yields the default style: a null gradient, zero angles and zero
    // lengths.
    GradientStyle style;
    if (__impl == nullptr)
        return style;
    // The host style is read even for non-gradient colours; whatever it holds is translated field
    // by field.
    const aip::ArtColor::GradientStyle host = __impl->gradient();
    style.gradient = publicGradient(host.gradient);
    style.origin = __accessCtor(host.origin);
    style.angle = __accessCtor(host.angle);
    style.length = host.length;
    style.matrix = __accessCtor(host.matrix);
    style.highlightAngle = __accessCtor(host.highlightAngle);
    style.highlightLength = host.highlightLength;
    return style;
}

ArtColor::PatternStyle ArtColor::pattern() const
{
    PatternStyle style;
    if (__impl == nullptr)
        return style;
    // Same translation as gradient(), field for field.
    const aip::ArtColor::PatternStyle host = __impl->pattern();
    style.pattern = publicPattern(host.pattern);
    style.shiftDistance = host.shiftDistance;
    style.shiftAngle = __accessCtor(host.shiftAngle);
    style.scaleX = host.scale.width;
    style.scaleY = host.scale.height;
    style.rotation = __accessCtor(host.rotation);
    style.reflect = host.reflect;
    style.reflectAngle = __accessCtor(host.reflectAngle);
    style.shearAngle = __accessCtor(host.shearAngle);
    style.shearAxis = __accessCtor(host.shearAxis);
    style.transform = __accessCtor(host.transform);
    return style;
}

std::string ArtColor::name() const
{
    return __impl != nullptr ? __impl->name() : std::string();
}

ArtColor ArtColor::asGray() const
{
    // A colour without an impl converts to black in every as… conversion.
    return __impl != nullptr ? ArtColor(__impl->asGray()) : blackColor();
}

ArtColor ArtColor::asRGB() const
{
    return __impl != nullptr ? ArtColor(__impl->asRGB()) : blackColor();
}

ArtColor ArtColor::asLab() const
{
    return __impl != nullptr ? ArtColor(__impl->asLab()) : blackColor();
}

ArtColor ArtColor::asHSB() const
{
    return __impl != nullptr ? ArtColor(__impl->asHSB()) : blackColor();
}

ArtColor ArtColor::asCMYK() const
{
    return __impl != nullptr ? ArtColor(__impl->asCMYK()) : blackColor();
}

ArtColor::Channels ArtColor::channels() const
{
    Type type = colorType();
    // Named kinds report their underlying process kind; pattern, gradient and type 0 give default
    // Channels.
    switch (type)
    {
    case TypeNone:
    case TypeGray:
    case TypeRGB:
    case TypeCMYK:
    case TypeLab:
    case TypeHSB:
        break;
    case TypeNamedRGB:
        type = TypeRGB;
        break;
    case TypeNamedCMYK:
        type = TypeCMYK;
        break;
    case TypeNamedLab:
        type = TypeLab;
        break;
    default:
        return Channels();
    }
    double gray;
    Channels::RGB rgb;
    Channels::CMYK cmyk;
    double l, a, b, hue, saturation, brightness;
    // All five representations are read whatever the kind, so Channels carries each of them, and
    // type tells which one is native.
    __impl->toAIGrayColor(gray);
    __impl->toAIThreeColor(rgb.red, rgb.green, rgb.blue);
    __impl->toAIFourColor(cmyk.cyan, cmyk.magenta, cmyk.yellow, cmyk.black);
    __impl->toAILabColor(l, a, b);
    __impl->toAIHSBColor(hue, saturation, brightness);
    // Lab is scaled back to the public range: 50, -32 and 64 become 0.5, -0.25 and 0.5. Hue
    // arrives in radians.
    return Channels(type, gray, rgb, cmyk, Channels::Lab(l / 100, a * (1.0 / 128), b * (1.0 / 128)),
                    Channels::HSB(Angle(hue, Angle::RadianUnits), saturation, brightness));
}

bool ArtColor::makeNamed(const std::string& name, double tint, NamedFlags flags)
{
    if (__impl == nullptr)
        return false;
    // Only plain process colours can become named; named, pattern, gradient and none colours
    // return false without change.
    switch (__impl->colorType())
    {
    case aip::ArtColor::GrayTypeCode:
    case aip::ArtColor::RGBTypeCode:
    case aip::ArtColor::CMYKTypeCode:
    case aip::ArtColor::LabTypeCode:
    case aip::ArtColor::HSBTypeCode:
        // Only the low two bits of flags are passed on, so 7 is sent as 3.
        return __impl->makeNamed(name, tint, static_cast<int16_t>(flags & 3));
    default:
        return false;
    }
}

double ArtColor::namedTint() const
{
    // 0 when there is no impl.
    return __impl != nullptr ? __impl->namedTint() : 0;
}

ArtColor::NamedFlags ArtColor::namedFlags() const
{
    // Masked to the same two bits that makeNamed passes on.
    return __impl != nullptr ? static_cast<NamedFlags>(__impl->namedFlags() & 3) : NamedFlagsNone;
}

ArtColor& ArtColor::operator=(const ArtColor& other)
{
    // Copies the host record into the existing impl; when either side has no impl, this colour is
    // left as it was.
    if (this != &other && __impl != nullptr && other.__impl != nullptr)
        *__impl = *other.__impl;
    return *this;
}

bool ArtColor::operator==(const ArtColor& other) const
{
    // Two colours without impls are equal, and one with an impl never equals one without.
    if (__impl == nullptr || other.__impl == nullptr)
        return __impl == nullptr && other.__impl == nullptr;
    // Otherwise equality is the host record's own comparison.
    return *__impl == *other.__impl;
}

bool ArtColor::operator!=(const ArtColor& other) const
{
    return !(*this == other);
}

ArtColor::NamedFlags operator|(ArtColor::NamedFlags a, ArtColor::NamedFlags b)
{
    // Flags are combined bitwise as int32_t, for example 1 | 2 gives 3.
    return static_cast<ArtColor::NamedFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

ArtColor::NamedFlags& operator|=(ArtColor::NamedFlags& a, ArtColor::NamedFlags b)
{
    return a = a | b;
}

} // namespace core
} // namespace orv
