/*
 * Wraps a host colour record together with Lab or HSB values that record cannot hold, converts
 * between grey, RGB, CMYK, Lab and HSB, and turns colours into named host custom colours. Every
 * constructor first runs __constructCommon to fetch the custom colour and colour conversion suites
 * and reset the state, then sets the kind. Conversions follow one path: colorType and __source
 * pick the source space and its components, __convert copies them directly or hands them to the
 * host's sample conversion, and the results are rounded to float precision. Gradient and pattern
 * styles own a cloned wrapper object and are translated to and from the host's style records.
 */
#include "aip/paint/ArtColor.h"

#include "aip/document/Art.h"
#include "aip/paint/Gradient.h"
#include "aip/paint/Pattern.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "geo/Angle.h"
#include "platform/cocoa/Color.h"
#include "utils/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orv
{
namespace aip
{

namespace
{

// Whether two components are equal for colour comparison: strictly closer than 1e-6.
bool near(double a, double b)
{
    return utils::equalWithinTol(a, b, 0.000001);
}

double single(double value)
{
    // Rounds a double to the nearest float value, so 0.1 becomes 0.100000001490116...; converted
    // components are returned at this precision.
    return static_cast<double>(static_cast<float>(value));
}

// One sample conversion through the host; out is zeroed first and stays so on failure.
bool convertSample(AIColorConversionSpaceValue source, const double* in, int inCount,
                   AIColorConversionSpaceValue destination, double* out, int outCount,
                   int32_t purpose)
{
    for (int i = 0; i < outCount; ++i)
        out[i] = 0;
    // Without the conversion suite or its sample function the call fails and leaves out all zero.
    if (__orvplugin_sAIColorConversion == nullptr ||
        __orvplugin_sAIColorConversion->ConvertSampleColor == nullptr)
        return false;
    // The host takes at most four components, so inCount and outCount must not exceed 4; unused
    // slots stay 0.
    AISampleComponent input[4] = {0, 0, 0, 0};
    for (int i = 0; i < inCount; ++i)
        input[i] = static_cast<AISampleComponent>(in[i]);
    AISampleComponent output[4] = {0, 0, 0, 0};
    // The purpose value is the only conversion option set; the in-gamut answer is ignored.
    AIColorConvertOptions options = {purpose};
    AIBoolean inGamut = 0;
    if (__orvplugin_sAIColorConversion->ConvertSampleColor(source, input, destination, output,
                                                           options, &inGamut) != kNoErr)
        return false;
    for (int i = 0; i < outCount; ++i)
        out[i] = output[i];
    return true;
}

// Mono has one component, CMYK four, and every other space (RGB, Lab) three.
int componentsOf(AIColorConversionSpaceValue space)
{
    return space == kAIMonoColorSpace ? 1 : space == kAICMYKColorSpace ? 4 : 3;
}

// The HSB formula (hue in radians).
void hsbToRGB(double hue, double saturation, double brightness, double rgb[3])
{
    // With no saturation the colour is a grey at the brightness level and the hue does not matter.
    if (saturation <= 0)
    {
        rgb[0] = rgb[1] = rgb[2] = brightness;
        return;
    }
    // The hue becomes sixths of a turn: π/2 radians is 90°, so h = 1.5, i = 1 and f = 0.5.
    const double h = geo::Angle(hue, geo::Angle::RadianUnits).range0To2Pi().asDegrees() / 60.0;
    const int i = static_cast<int>(h);
    const double f = h - i;
    const double c = saturation * brightness;
    const double m = brightness - c;
    // With saturation 1, brightness 1 and h = 1.5: c = 1, m = 0, x = 1 × (1 − |1 + 0.5 − 1|) =
    // 0.5, so case 1 gives r = 0.5, g = 1, b = 0.
    const double x = c * (1 - std::fabs(((i % 2) + f) - 1));
    double r, g, b;
    switch (i)
    {
    case 0:
        r = c, g = x, b = 0;
        break;
    case 1:
        r = x, g = c, b = 0;
        break;
    case 2:
        r = 0, g = c, b = x;
        break;
    case 3:
        r = 0, g = x, b = c;
        break;
    case 4:
        r = x, g = 0, b = c;
        break;
    // The default case takes i = 5, the last sixth between magenta and red.
    default:
        r = c, g = 0, b = x;
        break;
    }
    // Adding m lifts all three channels so the largest equals the brightness.
    rgb[0] = r + m;
    rgb[1] = g + m;
    rgb[2] = b + m;
}

// Names makeNamed refuses; the comparison is exact and case-sensitive.
const char* const kReservedNames[] = {"All", "None", "Cyan", "Magenta", "Yellow", "Black"};

} // namespace

// Paint styles -----------------------------------------------------------------------------

ArtColor::GradientStyle::GradientStyle()
    : gradient(nullptr), origin(), angle(), length(0), matrix(), highlightAngle(),
      highlightLength(0)
{
}

// The style takes over g and deletes it in its destructor.
ArtColor::GradientStyle::GradientStyle(Gradient* g, const ArtboardPoint& o, const geo::Angle& a,
                                       double l, const TransformMatrix& m, const geo::Angle& ha,
                                       double hl)
    : gradient(g), origin(o), angle(a), length(l), matrix(m), highlightAngle(ha),
      highlightLength(hl)
{
}

// The gradient is nulled first so that the delete in operator= frees nothing.
ArtColor::GradientStyle::GradientStyle(const GradientStyle& other) : gradient(nullptr)
{
    *this = other;
}

ArtColor::GradientStyle& ArtColor::GradientStyle::operator=(const GradientStyle& other)
{
    // Without this check the delete below would free the very gradient about to be cloned.
    if (this == &other)
        return *this;
    delete gradient;
    // Each style owns its own clone, so destroying one never frees the other's gradient.
    gradient = other.gradient != nullptr ? other.gradient->clone() : nullptr;
    origin = other.origin;
    angle = other.angle;
    length = other.length;
    matrix = other.matrix;
    highlightAngle = other.highlightAngle;
    highlightLength = other.highlightLength;
    return *this;
}

ArtColor::GradientStyle::~GradientStyle()
{
    delete gradient;
}

ArtColor::PatternStyle::PatternStyle()
    : pattern(nullptr), shiftDistance(0), shiftAngle(), scale(), rotation(), reflect(false),
      reflectAngle(), shearAngle(), shearAxis(), transform()
{
}

// The style takes over p and deletes it in its destructor.
ArtColor::PatternStyle::PatternStyle(Pattern* p, double distance, const geo::Angle& shift,
                                     const Size& s, const geo::Angle& r, bool reflected,
                                     const geo::Angle& reflection, const geo::Angle& shear,
                                     const geo::Angle& axis, const TransformMatrix& t)
    : pattern(p), shiftDistance(distance), shiftAngle(shift), scale(s), rotation(r),
      reflect(reflected), reflectAngle(reflection), shearAngle(shear), shearAxis(axis), transform(t)
{
}

// The pattern is nulled first so that the delete in operator= frees nothing.
ArtColor::PatternStyle::PatternStyle(const PatternStyle& other) : pattern(nullptr)
{
    *this = other;
}

ArtColor::PatternStyle& ArtColor::PatternStyle::operator=(const PatternStyle& other)
{
    // Without this check the delete below would free the very pattern about to be cloned.
    if (this == &other)
        return *this;
    delete pattern;
    pattern = other.pattern != nullptr ? other.pattern->clone() : nullptr;
    shiftDistance = other.shiftDistance;
    shiftAngle = other.shiftAngle;
    scale = other.scale;
    rotation = other.rotation;
    reflect = other.reflect;
    reflectAngle = other.reflectAngle;
    shearAngle = other.shearAngle;
    shearAxis = other.shearAxis;
    transform = other.transform;
    return *this;
}

ArtColor::PatternStyle::~PatternStyle()
{
    delete pattern;
}

// Every constructor runs this first: it makes sure both host suites are at hand, zeroes the host
// colour, sets it to none and clears the Lab and HSB values.
void ArtColor::__constructCommon()
{
    Suite::AcquireIfMissing(kAICustomColorSuite, kAICustomColorSuiteVersion,
                            __orvplugin_sAICustomColor);
    Suite::AcquireIfMissing(kAIColorConversionSuite, kAIColorConversionSuiteVersion,
                            __orvplugin_sAIColorConversion);
    std::memset(&__color, 0, sizeof(__color));
    __color.kind = kNoneColor;
    __hasLab = false;
    __hasHSB = false;
    for (int i = 0; i < 3; ++i)
        __lab[i] = __hsb[i] = 0;
}

void ArtColor::__constructGray(double gray)
{
    __color.kind = kGrayColor;
    __color.c.g.gray = gray;
}

void ArtColor::__constructCMYK(double cyan, double magenta, double yellow, double black)
{
    __color.kind = kFourColor;
    __color.c.f = {cyan, magenta, yellow, black};
}

void ArtColor::__constructRGB(double red, double green, double blue)
{
    __color.kind = kThreeColor;
    __color.c.rgb = {red, green, blue};
}

// A Lab colour has no host form: the host kind stays none and __hasLab tells colorType it is Lab.
void ArtColor::__constructLab(double l, double a, double b)
{
    __color.kind = kNoneColor;
    __hasLab = true;
    __lab[0] = l;
    __lab[1] = a;
    __lab[2] = b;
}

// An HSB colour is kept the same way as Lab, with the host kind none and __hasHSB set; the hue is
// in radians.
void ArtColor::__constructHSB(double hue, double saturation, double brightness)
{
    __color.kind = kNoneColor;
    __hasHSB = true;
    __hsb[0] = hue;
    __hsb[1] = saturation;
    __hsb[2] = brightness;
}

ArtColor::ArtColor(const ArtColor& other)
{
    // The common setup runs first so that the members operator= does not copy are initialised.
    __constructCommon();
    *this = other;
}

ArtColor::ArtColor(double gray)
{
    __constructCommon();
    __constructGray(gray);
}

ArtColor::ArtColor(double cyan, double magenta, double yellow, double black)
{
    __constructCommon();
    __constructCMYK(cyan, magenta, yellow, black);
}

ArtColor::ArtColor(const AIColor& color)
{
    __constructCommon();
    __color = color;
}

ArtColor::ArtColor(AIColorTag kind)
{
    __constructCommon();
    __color.kind = kind;
}

// The host origin is the style origin divided by the document scale: with scale 2, an origin of
// (10, 20) is stored as (5, 10); angles are stored in degrees. Only the gradient's host handle is
// kept, the style keeps its gradient object.
ArtColor::ArtColor(const GradientStyle& style)
{
    __constructCommon();
    const double s = Art::documentScale();
    __color.kind = kGradient;
    AIGradientStyle& paint = __color.c.b;
    paint.gradient = style.gradient != nullptr ? style.gradient->gradientHandle() : nullptr;
    paint.gradientOrigin = (style.origin / s).toAIRealPoint();
    paint.gradientAngle = style.angle.asDegrees();
    paint.gradientLength = style.length;
    paint.matrix = Art::hostMatrix(style.matrix);
    paint.hiliteAngle = style.highlightAngle.asDegrees();
    paint.hiliteLength = style.highlightLength;
}

ArtColor::ArtColor(const PatternStyle& style)
{
    __constructCommon();
    __color.kind = kPattern;
    AIPatternStyle& paint = __color.c.p;
    paint.pattern = style.pattern != nullptr ? style.pattern->patternHandle() : nullptr;
    paint.shiftDist = style.shiftDistance;
    paint.shiftAngle = style.shiftAngle.asDegrees();
    // The host scale is in percent: a scale of 1.5 is stored as 150.
    paint.scale = {style.scale.width * 100, style.scale.height * 100};
    paint.rotate = style.rotation.asDegrees();
    paint.reflect = style.reflect;
    paint.reflectAngle = style.reflectAngle.asDegrees();
    paint.shearAngle = style.shearAngle.asDegrees();
    paint.shearAxis = style.shearAxis.asDegrees();
    paint.transform = Art::hostMatrix(style.transform);
}

ArtColor::~ArtColor() = default;

ArtColor::GradientStyle ArtColor::gradient() const
{
    // Any colour that is not a gradient gives an empty style with no gradient.
    if (colorType() != GradientTypeCode || __color.kind != kGradient)
        return GradientStyle();
    const AIGradientStyle& paint = __color.c.b;
    const auto degrees = [](double value) { return geo::Angle(value, geo::Angle::DegreeUnits); };
    // The returned style owns the new Gradient; the origin is multiplied back by the document
    // scale.
    return GradientStyle(paint.gradient != nullptr ? new Gradient(paint.gradient) : nullptr,
                         ArtboardPoint(paint.gradientOrigin) * Art::documentScale(),
                         degrees(paint.gradientAngle), paint.gradientLength,
                         TransformMatrix(paint.matrix), degrees(paint.hiliteAngle),
                         paint.hiliteLength);
}

ArtColor::PatternStyle ArtColor::pattern() const
{
    // Any colour that is not a pattern gives an empty style with no pattern.
    if (colorType() != PatternTypeCode || __color.kind != kPattern)
        return PatternStyle();
    const AIPatternStyle& paint = __color.c.p;
    const auto degrees = [](double value) { return geo::Angle(value, geo::Angle::DegreeUnits); };
    // The returned style owns the new Pattern, and the host's percent scale is divided by 100 (150
    // gives 1.5).
    return PatternStyle(paint.pattern != nullptr ? new Pattern(paint.pattern) : nullptr,
                        paint.shiftDist, degrees(paint.shiftAngle),
                        Size(paint.scale.h / 100, paint.scale.v / 100), degrees(paint.rotate),
                        paint.reflect != 0, degrees(paint.reflectAngle), degrees(paint.shearAngle),
                        degrees(paint.shearAxis), TransformMatrix(paint.transform));
}

ArtColor ArtColor::FromRGB(double red, double green, double blue)
{
    // Starting from none and then setting RGB leaves the Lab and HSB flags cleared.
    ArtColor color(kNoneColor);
    color.__constructRGB(red, green, blue);
    return color;
}

ArtColor ArtColor::FromLab(double l, double a, double b)
{
    ArtColor color(kNoneColor);
    color.__constructLab(l, a, b);
    return color;
}

ArtColor ArtColor::FromHSB(double hue, double saturation, double brightness)
{
    ArtColor color(kNoneColor);
    color.__constructHSB(hue, saturation, brightness);
    return color;
}

ArtColor ArtColor::red()
{
    return FromRGB(1, 0, 0);
}

ArtColor ArtColor::orange()
{
    return FromRGB(1, 165.0 / 255.0, 0);
}

ArtColor ArtColor::yellow()
{
    // Yellow, cyan and magenta are CMYK colours; red, orange, green, blue and purple are RGB.
    return ArtColor(0, 0, 1, 0);
}

ArtColor ArtColor::green()
{
    return FromRGB(0, 1, 0);
}

ArtColor ArtColor::cyan()
{
    return ArtColor(1, 0, 0, 0);
}

ArtColor ArtColor::blue()
{
    return FromRGB(0, 0, 1);
}

ArtColor ArtColor::purple()
{
    return FromRGB(0.5, 0, 0.5);
}

ArtColor ArtColor::magenta()
{
    return ArtColor(0, 1, 0, 0);
}

ArtColor ArtColor::white()
{
    // A grey level is a darkness: 0 is white and 1 is black.
    return ArtColor(0.0);
}

ArtColor ArtColor::lightGray()
{
    return ArtColor(0.25);
}

ArtColor ArtColor::gray()
{
    return ArtColor(0.5);
}

ArtColor ArtColor::darkGray()
{
    return ArtColor(0.75);
}

ArtColor ArtColor::black()
{
    return ArtColor(1.0);
}

ArtColor ArtColor::none()
{
    return ArtColor(kNoneColor);
}

ArtColor& ArtColor::operator=(const ArtColor& other)
{
    if (this == &other)
        return *this;
    // The whole host record is copied, so a named colour's custom colour handle is shared and not
    // duplicated.
    __color = other.__color;
    __hasLab = other.__hasLab;
    __hasHSB = other.__hasHSB;
    for (int i = 0; i < 3; ++i)
    {
        __lab[i] = other.__lab[i];
        __hsb[i] = other.__hsb[i];
    }
    return *this;
}

bool ArtColor::__customColor(AICustomColor& definition) const
{
    // The definition is zeroed with kind −1, so callers that ignore the result see no custom
    // colour kind.
    std::memset(&definition, 0, sizeof(definition));
    definition.kind = -1;
    // True only for a custom colour whose definition the host returned.
    return __color.kind == kCustomColor && __orvplugin_sAICustomColor != nullptr &&
           __orvplugin_sAICustomColor->GetCustomColor(__color.c.c.color, &definition) == kNoErr;
}

int32_t ArtColor::colorType() const
{
    switch (__color.kind)
    {
    case kGrayColor:
        return GrayTypeCode;
    case kThreeColor:
        return RGBTypeCode;
    case kFourColor:
        return CMYKTypeCode;
    // A custom colour is classed by its definition's kind; an unreadable definition or any other
    // kind counts as CMYK.
    case kCustomColor:
    {
        AICustomColor definition;
        __customColor(definition);
        switch (definition.kind)
        {
        case kCustomFourColor:
            return NamedCMYKTypeCode;
        case kCustomThreeColor:
            return NamedRGBTypeCode;
        case kCustomLabColor:
            return NamedLabTypeCode;
        default:
            return CMYKTypeCode;
        }
    }
    case kPattern:
        return PatternTypeCode;
    case kGradient:
        return GradientTypeCode;
    case kNoneColor:
        // Lab is checked before HSB; a none colour with neither flag set has no type.
        return __hasLab ? LabTypeCode : __hasHSB ? HSBTypeCode : NoTypeCode;
    default:
        return NoTypeCode;
    }
}

std::string ArtColor::name() const
{
    const int32_t type = colorType();
    // Only named colours have a name; all others, or a missing suite, give an empty string.
    if ((type != NamedRGBTypeCode && type != NamedCMYKTypeCode && type != NamedLabTypeCode) ||
        __orvplugin_sAICustomColor == nullptr)
        return std::string();
    ai::UnicodeString name;
    if (__orvplugin_sAICustomColor->GetCustomColorName(__color.c.c.color, name) != kNoErr)
        return std::string();
    return uStringToStdString(name);
}

AIColor ArtColor::toAIColor() const
{
    // Lab and HSB cannot be stored in the host record, so Lab is handed over as CMYK and HSB as
    // RGB.
    if (__hasLab)
        return asCMYK().__color;
    if (__hasHSB)
        return asRGB().__color;
    return __color;
}

void ArtColor::__source(int32_t& space, double components[4], bool& throughHost,
                        int32_t& purpose) const
{
    // Space 0 means there is nothing to convert: none, pattern and gradient colours leave it so.
    space = 0;
    throughHost = false;
    purpose = 0;
    for (int i = 0; i < 4; ++i)
        components[i] = 0;
    switch (__color.kind)
    {
    case kGrayColor:
        // A grey level goes to the host as the black of a CMYK colour, always through the
        // host's conversion.
        space = kAICMYKColorSpace;
        components[3] = __color.c.g.gray;
        throughHost = true;
        // Purpose 1 is set only for grey; __convert keeps it only for RGB and Lab targets.
        purpose = 1;
        return;
    case kThreeColor:
        space = kAIRGBColorSpace;
        // The colour's components are copied in order into the first slots of components.
        std::memcpy(components, &__color.c.rgb, sizeof(__color.c.rgb));
        return;
    case kFourColor:
        space = kAICMYKColorSpace;
        std::memcpy(components, &__color.c.f, sizeof(__color.c.f));
        return;
    case kCustomColor:
    {
        AICustomColor definition;
        __customColor(definition);
        // A custom colour takes the space of its definition; CMYK is used for every other kind,
        // including an unreadable definition.
        if (definition.kind == kCustomThreeColor)
        {
            space = kAIRGBColorSpace;
            std::memcpy(components, &definition.c.rgb, sizeof(definition.c.rgb));
        }
        else if (definition.kind == kCustomLabColor)
        {
            space = kAILabColorSpace;
            std::memcpy(components, &definition.c.lab, sizeof(definition.c.lab));
        }
        else
        {
            space = kAICMYKColorSpace;
            std::memcpy(components, &definition.c.f, sizeof(definition.c.f));
        }
        return;
    }
    case kNoneColor:
        if (__hasLab)
        {
            space = kAILabColorSpace;
            std::memcpy(components, __lab, sizeof(__lab));
        }
        else if (__hasHSB)
        {
            space = kAIRGBColorSpace;
            // HSB is turned into RGB here, so only RGB to another space needs the host.
            hsbToRGB(__hsb[0], __hsb[1], __hsb[2], components);
        }
        return;
    default:
        return;
    }
}

bool ArtColor::__convert(int32_t target, double* out) const
{
    const int count = componentsOf(target);
    int32_t space;
    double components[4];
    bool throughHost;
    int32_t purpose;
    __source(space, components, throughHost, purpose);
    // Nothing convertible leaves out unwritten and reports failure; each caller fills in its own
    // fallback.
    if (space == 0)
        return false;
    // A colour already in the target space is copied directly, only rounded to float precision.
    if (space == target && !throughHost)
    {
        for (int i = 0; i < count; ++i)
            out[i] = single(components[i]);
        return true;
    }
    // Only a grey level converted to RGB or Lab is marked for the host.
    if (target != kAIRGBColorSpace && target != kAILabColorSpace)
        purpose = 0;
    // The source is converted with all its components and the target's count comes back.
    if (!convertSample(space, components, componentsOf(space), target, out, count, purpose))
        return false;
    for (int i = 0; i < count; ++i)
        out[i] = single(out[i]);
    return true;
}

void ArtColor::toAIGrayColor(double& gray) const
{
    // A grey colour is returned as is, rounded to float precision.
    if (__color.kind == kGrayColor)
    {
        gray = single(__color.c.g.gray);
        return;
    }
    double light;
    // Mono conversion gives a lightness, so the darkness is 1 minus it: a lightness of 0.8 gives a
    // grey of 0.2. Failure gives 1, black.
    gray = __convert(kAIMonoColorSpace, &light) ? single(1 - light) : 1;
}

void ArtColor::toAIThreeColor(double& red, double& green, double& blue) const
{
    double rgb[3];
    // A colour that cannot be converted reads as RGB black, 0, 0, 0.
    if (!__convert(kAIRGBColorSpace, rgb))
        rgb[0] = rgb[1] = rgb[2] = 0;
    red = rgb[0];
    green = rgb[1];
    blue = rgb[2];
}

void ArtColor::toAILabColor(double& l, double& a, double& b) const
{
    double lab[3];
    // A colour that cannot be converted reads as Lab 0, 0, 0.
    if (!__convert(kAILabColorSpace, lab))
        lab[0] = lab[1] = lab[2] = 0;
    l = lab[0];
    a = lab[1];
    b = lab[2];
}

void ArtColor::toAIFourColor(double& cyan, double& magenta, double& yellow, double& black) const
{
    double cmyk[4];
    // A colour that cannot be converted reads as CMYK black, 0, 0, 0, 1.
    if (!__convert(kAICMYKColorSpace, cmyk))
    {
        cmyk[0] = cmyk[1] = cmyk[2] = 0;
        cmyk[3] = 1;
    }
    cyan = cmyk[0];
    magenta = cmyk[1];
    yellow = cmyk[2];
    black = cmyk[3];
}

void ArtColor::toAIHSBColor(double& hue, double& saturation, double& brightness) const
{
    // Stored HSB values are returned unchanged, without rounding.
    if (__hasHSB)
    {
        hue = __hsb[0];
        saturation = __hsb[1];
        brightness = __hsb[2];
        return;
    }
    double r, g, b;
    toAIThreeColor(r, g, b);
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double d = max - min;
    // Grey has no hue: hue and saturation are 0 and brightness is the level.
    if (d <= 0)
    {
        hue = 0;
        saturation = 0;
        brightness = max;
        return;
    }
    double sixths;
    // The hue follows the largest channel: r = 1, g = 0.5, b = 0 gives sixths = 0.5, so 30°; r =
    // 1, g = 0, b = 0.5 gives −0.5, so −30°, which range0To2Pi turns into 330°.
    if (r >= max)
        sixths = (g - b) / d;
    else if (g >= max)
        sixths = (b - r) / d + 2;
    else
        sixths = (r - g) / d + 4;
    // The hue is returned in radians, so 30° becomes about 0.5236.
    hue = geo::Angle(sixths * 60, geo::Angle::DegreeUnits).range0To2Pi().asRadians();
    saturation = d / max;
    brightness = max;
}

ArtColor ArtColor::asGray() const
{
    double gray;
    // Each of the asX methods goes through the matching toAI conversion, with the same fallbacks
    // on failure.
    toAIGrayColor(gray);
    return ArtColor(gray);
}

ArtColor ArtColor::asRGB() const
{
    double r, g, b;
    toAIThreeColor(r, g, b);
    return FromRGB(r, g, b);
}

ArtColor ArtColor::asLab() const
{
    double l, a, b;
    toAILabColor(l, a, b);
    return FromLab(l, a, b);
}

ArtColor ArtColor::asHSB() const
{
    double h, s, b;
    toAIHSBColor(h, s, b);
    return FromHSB(h, s, b);
}

ArtColor ArtColor::asCMYK() const
{
    double c, m, y, k;
    toAIFourColor(c, m, y, k);
    return ArtColor(c, m, y, k);
}

bool ArtColor::makeNamed(const std::string& name, double tint, int16_t flags)
{
    // Empty and reserved names are refused and leave the colour unchanged.
    if (name.empty())
        return false;
    for (const char* reserved : kReservedNames)
        if (name == reserved)
            return false;
    AICustomColor definition;
    std::memset(&definition, 0, sizeof(definition));
    definition.flag = flags;
    switch (colorType())
    {
    case GrayTypeCode:
        // A grey becomes an RGB definition with every channel at 1 minus the grey: a grey of 0.25
        // gives 0.75, 0.75, 0.75.
        definition.kind = kCustomThreeColor;
        definition.c.rgb.red = definition.c.rgb.green = definition.c.rgb.blue =
            1 - __color.c.g.gray;
        break;
    case RGBTypeCode:
        definition.kind = kCustomThreeColor;
        // RGB and CMYK components are taken directly from the host record, without conversion.
        definition.c.rgb = __color.c.rgb;
        break;
    case CMYKTypeCode:
        definition.kind = kCustomFourColor;
        definition.c.f = __color.c.f;
        break;
    case LabTypeCode:
        definition.kind = kCustomLabColor;
        // Lab and HSB definitions are filled by conversion, with the same rounding and fallbacks.
        toAILabColor(definition.c.lab.l, definition.c.lab.a, definition.c.lab.b);
        break;
    case HSBTypeCode:
        definition.kind = kCustomThreeColor;
        toAIThreeColor(definition.c.rgb.red, definition.c.rgb.green, definition.c.rgb.blue);
        break;
    default:
        // Named, pattern, gradient and none colours cannot become named colours.
        return false;
    }
    if (__orvplugin_sAICustomColor == nullptr)
        return false;
    // The colour changes only once the host has made the custom colour: a refusal leaves it
    // as it was, never a named colour without a custom colour behind it.
    AICustomColorHandle handle = nullptr;
    if (__orvplugin_sAICustomColor->NewCustomColor(&definition, stdStringToUString(name),
                                                   &handle) != kNoErr ||
        handle == nullptr)
        return false;
    // The tint is kept on the colour, not in the definition; the custom colour handle becomes the
    // colour's.
    __hasLab = false;
    __hasHSB = false;
    std::memset(&__color, 0, sizeof(__color));
    __color.kind = kCustomColor;
    __color.c.c.color = handle;
    __color.c.c.tint = tint;
    return true;
}

int16_t ArtColor::namedFlags() const
{
    AICustomColor definition;
    // Colours that are not custom, or whose definition cannot be read, have no flags.
    return __customColor(definition) ? definition.flag : 0;
}

double ArtColor::namedTint() const
{
    // Only custom colours carry a tint; all others report 0.
    return __color.kind == kCustomColor ? __color.c.c.tint : 0;
}

cocoa::Color* ArtColor::toNSColor() const
{
    double c[4];
    switch (colorType())
    {
    case GrayTypeCode:
        // A grey goes to device white at 1 minus the grey: a grey of 0.25 gives white 0.75; alpha
        // is always 1.
        return cocoa::Color::colorWithDeviceWhite(1 - __color.c.g.gray, 1);
    case RGBTypeCode:
    case LabTypeCode:
    case HSBTypeCode:
    case NamedRGBTypeCode:
    case NamedLabTypeCode:
        toAIThreeColor(c[0], c[1], c[2]);
        return cocoa::Color::colorWithDeviceRed(c[0], c[1], c[2], 1);
    case CMYKTypeCode:
    case NamedCMYKTypeCode:
        toAIFourColor(c[0], c[1], c[2], c[3]);
        return cocoa::Color::colorWithDeviceCyan(c[0], c[1], c[2], c[3], 1);
    default:
        // Pattern, gradient and none colours all give black.
        return cocoa::Color::blackColor();
    }
}

bool ArtColor::operator==(const ArtColor& other) const
{
    const int32_t type = colorType();
    // Colours of different types never compare equal, even when they look the same.
    if (type != other.colorType())
        return false;
    double a[4], b[4];
    switch (type)
    {
    case NoTypeCode:
        // Two colours without a type always compare equal.
        return true;
    case GrayTypeCode:
        toAIGrayColor(a[0]);
        other.toAIGrayColor(b[0]);
        return near(a[0], b[0]);
    case RGBTypeCode:
    case NamedRGBTypeCode:
        toAIThreeColor(a[0], a[1], a[2]);
        other.toAIThreeColor(b[0], b[1], b[2]);
        // Named colours must also have the same name; both sides are converted to the same space
        // before the components are compared.
        return near(a[0], b[0]) && near(a[1], b[1]) && near(a[2], b[2]) && name() == other.name();
    case CMYKTypeCode:
    case NamedCMYKTypeCode:
        toAIFourColor(a[0], a[1], a[2], a[3]);
        other.toAIFourColor(b[0], b[1], b[2], b[3]);
        return near(a[0], b[0]) && near(a[1], b[1]) && near(a[2], b[2]) && near(a[3], b[3]) &&
               name() == other.name();
    case LabTypeCode:
    case NamedLabTypeCode:
        toAILabColor(a[0], a[1], a[2]);
        other.toAILabColor(b[0], b[1], b[2]);
        return near(a[0], b[0]) && near(a[1], b[1]) && near(a[2], b[2]) && name() == other.name();
    case HSBTypeCode:
        toAIHSBColor(a[0], a[1], a[2]);
        other.toAIHSBColor(b[0], b[1], b[2]);
        // HSB colours are compared by their HSB values, with the hue in radians.
        return near(a[0], b[0]) && near(a[1], b[1]) && near(a[2], b[2]);
    case PatternTypeCode:
        // Patterns and gradients are equal only when they share the same host handle; their
        // placement values are not compared.
        return __color.c.p.pattern == other.__color.c.p.pattern;
    case GradientTypeCode:
        return __color.c.b.gradient == other.__color.c.b.gradient;
    default:
        return false;
    }
}

bool ArtColor::operator!=(const ArtColor& other) const
{
    // Defined as the negation of operator==, so it uses the same tolerance and the same type
    // rules.
    return !(*this == other);
}

} // namespace aip
} // namespace orv
