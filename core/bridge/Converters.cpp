/*
 * Converts between the framework's public enumerations and bit sets and the host's codes, using
 * small static tables and fixed arithmetic rules. Table-driven converters scan their table
 * linearly in either direction, so the first matching entry wins. The text engine's enumerations
 * follow the rule public = 10 × (code + 1), worked by the stepsToCode and codeToSteps pair. Each
 * function is stateless and independent of the others, so calls need no order, and an input
 * outside a converter's range gives that converter's own default.
 */
#include "core/bridge/Converters.h"

#include "core/plugin/Callback.h"

#include <cstddef>

namespace orv
{
namespace core
{

namespace
{

// One public attribute bit and the single host bit it stands for.
struct BitPair
{
    int32_t pub;
    int32_t host;
};

// The attribute bits in public order; the first twelve are those of ArtAttribute.
const BitPair attributeBits[] = {
    {0x1, 0x1},       {0x2, 0x8},        {0x4, 0x2},        {0x8, 0x4},         {0x10, 0x10},
    {0x20, 0x20},     {0x40, 0x1000},    {0x80, 0x10000},   {0x100, 0x200},     {0x200, 0x400},
    {0x400, 0x40000}, {0x800, 0x800},    {0x1000, 0x40},    {0x2000, 0x80},     {0x4000, 0x100},
    {0x8000, 0x2000}, {0x10000, 0x4000}, {0x20000, 0x8000}, {0x40000, 0x20000}, {0x80000, 0x80000},
};
// Art-attribute conversions scan only the first twelve entries, so the last eight bits are dropped
// for them; match-attribute conversions scan all twenty.
const size_t artAttributeBitCount = 12;
const size_t matchAttributeBitCount = 20;

// Sets the host bit of each of the first count entries whose public bit is set; for example public
// 0x6 (0x2 | 0x4) gives host 0x8 | 0x2 = 0xa. Public bits outside those entries are dropped.
int32_t pubBitsToHost(int32_t bits, size_t count)
{
    int32_t host = 0;
    for (size_t i = 0; i < count; ++i)
        if (bits & attributeBits[i].pub)
            host |= attributeBits[i].host;
    return host;
}

// The reverse scan: host 0xa gives public 0x2 | 0x4 = 0x6, so bits within the first count entries
// round-trip.
int32_t hostBitsToPub(int32_t bits, size_t count)
{
    int32_t pub = 0;
    for (size_t i = 0; i < count; ++i)
        if (bits & attributeBits[i].host)
            pub |= attributeBits[i].pub;
    return pub;
}

// Host art types in the order of the MatchArtType bits 0x1 to 0x400.
const AIArtType matchArtTypes[] = {
    kAIArtTypeGroup,  kAIArtTypePath,        kAIArtTypeCompoundPath, kAIArtTypePlaced,
    kAIArtTypeRaster, kAIArtTypePluginGroup, kAIArtTypeMesh,         kAIArtTypeTextFrame,
    kAIArtTypeSymbol, kAIArtTypeForeign,     kAIArtTypeLegacyText,
};

// Bits 0 to 4 and bit 16, the only bits an ordinary hit request keeps.
const int32_t hitRequestBits = 0x1001f;

} // namespace

// Public and platform locales share numbers, so a value passes unchanged only when it is a
// multiple of 10 inside the range; any other value, such as one not ending in 0, becomes English
// (United States).
orv::plat::Locale __pubLocaleToIntLocale(Locale locale)
{
    const int32_t value = static_cast<int32_t>(locale);
    if (value >= Locale_ARA_AE && value <= Locale_ZHO_TW && value % 10 == 0)
        return static_cast<orv::plat::Locale>(value);
    return orv::plat::Locale_ENG_US;
}

// The same check, made against the platform enumeration's bounds.
Locale __intLocaleToPubLocale(orv::plat::Locale locale)
{
    const int32_t value = static_cast<int32_t>(locale);
    if (value >= orv::plat::Locale_ARA_AE && value <= orv::plat::Locale_ZHO_TW && value % 10 == 0)
        return static_cast<Locale>(value);
    return Locale_ENG_US;
}

// Pin points in the host range keep their number, because both sides number them alike.
BoundsPinPointType __intPinPointToPubPinPoint(aip::BoundsPinPointType pin)
{
    if (pin >= aip::TopLeftPinPoint && pin <= aip::BottomRightPinPoint)
        return static_cast<BoundsPinPointType>(pin);
    return NoPinPoint;
}

namespace
{
// Pairs each public art type with its host art type; the table is scanned in both directions.
const struct
{
    ArtType pub;
    AIArtType host;
} artTypes[] = {{GroupArtType, kAIArtTypeGroup},
                {PathArtType, kAIArtTypePath},
                {CompoundPathArtType, kAIArtTypeCompoundPath},
                {PlacedArtType, kAIArtTypePlaced},
                {RasterArtType, kAIArtTypeRaster},
                {PluginGroupArtType, kAIArtTypePluginGroup},
                {MeshArtType, kAIArtTypeMesh},
                {TextFrameArtType, kAIArtTypeTextFrame},
                {SymbolArtType, kAIArtTypeSymbol},
                {ForeignArtType, kAIArtTypeForeign},
                {LegacyTextArtType, kAIArtTypeLegacyText}};

// Host unit codes do not follow the public order, so every lookup goes through this table; for
// example PixelRulerUnits gives 5 and host 5 gives PixelRulerUnits.
const struct
{
    RulerUnits pub;
    int16_t host;
} rulerUnits[] = {{CentimeterRulerUnits, 1}, {InchRulerUnits, 2},  {PixelRulerUnits, 5},
                  {MillimeterRulerUnits, 4}, {PicaRulerUnits, 3},  {PointRulerUnits, 6},
                  {QRulerUnits, 8},          {OtherRulerUnits, 7}};
} // namespace

// An unmatched public type gives kAIArtTypeUnknown.
AIArtType __pubArtTypeToIntArtType(ArtType type)
{
    for (const auto& pair : artTypes)
        if (pair.pub == type)
            return pair.host;
    return kAIArtTypeUnknown;
}

ArtType __intArtTypeToPubArtType(AIArtType type)
{
    for (const auto& pair : artTypes)
        if (pair.host == type)
            return pair.pub;
    return UnknownArtType;
}

// Five public orders map by name; PlaceAboveAll and any unknown value both take the default
// kPlaceAboveAll.
AIPaintOrder __pubPaintOrderToIntPaintOrder(PaintOrder order)
{
    switch (order)
    {
    case PlaceAbove:
        return kPlaceAbove;
    case PlaceBelow:
        return kPlaceBelow;
    case PlaceInsideOnTop:
        return kPlaceInsideOnTop;
    case PlaceInsideOnBottom:
        return kPlaceInsideOnBottom;
    case PlaceBelowAll:
        return kPlaceBelowAll;
    default:
        return kPlaceAboveAll;
    }
}

// A host order in range maps arithmetically as 90 + 10 × order, so host 3 gives 120. Anything
// outside the range gives PlaceAboveAll.
PaintOrder __intPaintOrderToPubPaintOrder(AIPaintOrder order)
{
    if (order >= kPlaceAbove && order <= kPlaceBelowAll)
        return static_cast<PaintOrder>(90 + 10 * order);
    return PlaceAboveAll;
}

int16_t __pubRulerUnitsToIntRulerUnits(RulerUnits units)
{
    for (const auto& pair : rulerUnits)
        if (pair.pub == units)
            return pair.host;
    return 0;
}

RulerUnits __intRulerUnitsToPubRulerUnits(int16_t units)
{
    for (const auto& pair : rulerUnits)
        if (pair.host == units)
            return pair.pub;
    return UnknownRulerUnits;
}

// Only vertical maps to the host's 1; every other public value, including unknown ones, gives 0.
int32_t __pubTextOrientToIntTextOrient(TextOrientation orientation)
{
    return orientation == VerticalTextOrientation ? 1 : 0;
}

TextOrientation __intTextOrientToPubTextOrient(int32_t orientation)
{
    if (orientation == 0)
        return HorizontalTextOrientation;
    return orientation == 1 ? VerticalTextOrientation : static_cast<TextOrientation>(0);
}

// Uses only the first twelve table entries.
AIArtUserAttr __pubArtAttrToIntArtAttr(ArtAttribute attributes)
{
    return pubBitsToHost(attributes, artAttributeBitCount);
}

ArtAttribute __intArtAttrToPubArtAttr(AIArtUserAttr attributes)
{
    return static_cast<ArtAttribute>(hostBitsToPub(attributes, artAttributeBitCount));
}

// Uses all twenty table entries, so the eight match-only bits survive.
AIArtUserAttr __pubMatchArtAttrToIntArtAttr(MatchArtAttribute attributes)
{
    return pubBitsToHost(attributes, matchAttributeBitCount);
}

MatchArtAttribute __intArtAttrToPubMatchArtAttr(AIArtUserAttr attributes)
{
    return static_cast<MatchArtAttribute>(hostBitsToPub(attributes, matchAttributeBitCount));
}

// MatchAnyArt short-circuits to the single wildcard type. Otherwise bit i selects
// matchArtTypes[i]; for example 0x5 gives group, then compound path. Bits above 0x400 select
// nothing, and 0 gives an empty vector.
std::vector<AIArtType> __pubMatchArtTypeToIntArtType(MatchArtType types)
{
    if (types == MatchAnyArt)
        return std::vector<AIArtType>(1, kAIArtTypeAny);
    std::vector<AIArtType> hostTypes;
    for (size_t bit = 0; bit < sizeof(matchArtTypes) / sizeof(matchArtTypes[0]); ++bit)
        if (types & (1 << bit))
            hostTypes.push_back(matchArtTypes[bit]);
    return hostTypes;
}

// Returns the bit at the matching index; placed art, at index 3, gives 1 << 3 = 0x8.
MatchArtType __intArtTypeToPubMatchArtType(AIArtType type)
{
    if (type == kAIArtTypeAny)
        return MatchAnyArt;
    for (size_t bit = 0; bit < sizeof(matchArtTypes) / sizeof(matchArtTypes[0]); ++bit)
        if (matchArtTypes[bit] == type)
            return static_cast<MatchArtType>(1 << bit);
    return MatchNoArt;
}

// The two everything requests pass unchanged, because masking them would change them (for example
// -1 & 0x1001f is 0x1001f). Any other request keeps only the hitRequestBits.
AIHitRequest __pubHitRequestToIntHitRequest(HitRequest request)
{
    if (request == EverythingHitRequest || request == EverythingButGuidesHitRequest)
        return request;
    return request & hitRequestBits;
}

// Returns a new clone, so the receiver gets its own object that is independent of the caller's.
orv::utils::Callback* __pubCallbackToIntCallback(const Callback& callback)
{
    return callback.clone();
}

// ---- the text engine's enumerations

namespace
{

// Public 10 × (code + 1) for the codes 1 to last towards the engine; anything else gives 0.
int32_t stepsToCode(int32_t value, int32_t last)
{
    // Worked example with last 3: value 30 is a multiple of 10 within 20 to 40, so it gives 30 /
    // 10 - 1 = 2. Values 10, 25 and 50 all give 0.
    return value % 10 == 0 && value >= 20 && value <= 10 * last + 10 ? value / 10 - 1 : 0;
}

// Codes 0 to last give 10 × code + 10; any other code 0.
int32_t codeToSteps(int32_t code, int32_t last)
{
    // Code 2 gives 30. Code 0 gives 10, which stepsToCode sends back to 0 through its fallback, so
    // every code from 0 to last round-trips.
    return code >= 0 && code <= last ? 10 * code + 10 : 0;
}

// Public justification values indexed by engine code; index 0 (100) belongs to the left
// justification, the fallback in both directions.
const int32_t kJustifications[] = {100, 110, 120, 200, 210, 220, 300};

} // namespace

// Engine codes 0 to 3 correspond to public 10 to 40.
ATE::AutoKernType __pubKernTypeToIntKernType(AutoKernType type)
{
    return static_cast<ATE::AutoKernType>(stepsToCode(type, 3));
}

AutoKernType __intKernTypeToPubKernType(ATE::AutoKernType type)
{
    return static_cast<AutoKernType>(codeToSteps(type, 3));
}

ATE::FontCapsOption __pubFontCapsToIntFontCaps(FontCapsType caps)
{
    return static_cast<ATE::FontCapsOption>(stepsToCode(caps, 3));
}

FontCapsType __intFontCapsToPubFontCaps(ATE::FontCapsOption caps)
{
    return static_cast<FontCapsType>(codeToSteps(caps, 3));
}

ATE::FontBaselineOption __pubFontBaselineToIntFontBaseline(FontBaseline baseline)
{
    return static_cast<ATE::FontBaselineOption>(stepsToCode(baseline, 2));
}

FontBaseline __intFontBaselineToPubFontBaseline(ATE::FontBaselineOption baseline)
{
    return static_cast<FontBaseline>(codeToSteps(baseline, 2));
}

ATE::FontOpenTypePositionOption
__pubFontOTPositionToIntFontOTPosition(FontOpenTypePosition position)
{
    return static_cast<ATE::FontOpenTypePositionOption>(stepsToCode(position, 4));
}

FontOpenTypePosition
__intFontOTPositionToPubFontOTPosition(ATE::FontOpenTypePositionOption position)
{
    return static_cast<FontOpenTypePosition>(codeToSteps(position, 4));
}

ATE::StrikethroughPosition
__pubStrikethroughPositionToIntStrikethroughPosition(StrikethroughPosition position)
{
    return static_cast<ATE::StrikethroughPosition>(stepsToCode(position, 2));
}

StrikethroughPosition
__intStrikethroughPositionToPubStrikethroughPosition(ATE::StrikethroughPosition position)
{
    return static_cast<StrikethroughPosition>(codeToSteps(position, 2));
}

ATE::UnderlinePosition __pubUnderlinePositionToIntUnderlinePosition(UnderlinePosition position)
{
    return static_cast<ATE::UnderlinePosition>(stepsToCode(position, 2));
}

UnderlinePosition __intUnderlinePositionToPubUnderlinePosition(ATE::UnderlinePosition position)
{
    return static_cast<UnderlinePosition>(codeToSteps(position, 2));
}

ATE::FigureStyle __pubFigureStyleToIntFigureStyle(FigureStyle style)
{
    return static_cast<ATE::FigureStyle>(stepsToCode(style, 4));
}

FigureStyle __intFigureStyleToPubFigureStyle(ATE::FigureStyle style)
{
    return static_cast<FigureStyle>(codeToSteps(style, 4));
}

// Scans codes 1 to 6 only; 200 matches index 3 and gives code 3. Public 100, and any unknown
// value, gives kJustifyLeft.
ATE::ParagraphJustification __pubParaJustToIntParaJust(ParagraphJustification justification)
{
    for (int32_t code = 1; code <= 6; ++code)
        if (kJustifications[code] == justification)
            return static_cast<ATE::ParagraphJustification>(code);
    return ATE::kJustifyLeft;
}

// Codes 1 to 6 index the table directly; every other code, 0 included, gives JustifyLeft.
ParagraphJustification __intParaJustToPubParaJust(ATE::ParagraphJustification justification)
{
    const int32_t code = justification;
    return static_cast<ParagraphJustification>(code >= 1 && code <= 6 ? kJustifications[code]
                                                                      : JustifyLeft);
}

ATE::LeadingType __pubLeadingToIntLeading(LeadingType type)
{
    return static_cast<ATE::LeadingType>(stepsToCode(type, 1));
}

LeadingType __intLeadingToPubLeading(ATE::LeadingType type)
{
    return static_cast<LeadingType>(codeToSteps(type, 1));
}

ATE::ComposerEngine __pubComposerEngineToIntComposerEngine(ComposerEngine engine)
{
    return static_cast<ATE::ComposerEngine>(stepsToCode(engine, 1));
}

ComposerEngine __intComposerEngineToPubComposerEngine(ATE::ComposerEngine engine)
{
    return static_cast<ComposerEngine>(codeToSteps(engine, 1));
}

namespace
{
// Bits 0 to 15 and 21 to 30.
constexpr uint32_t kFileFormatOptionBits = 0x7fe0ffffu;
} // namespace

// Both sides use the host's bit values, so the same mask serves both directions; bits 16 to 20 and
// bit 31 are cleared, for example 0x10001 gives 0x1.
AIFileFormatOptions __pubFileFormatOptToIntFileFormatOpt(FileFormat::Options options)
{
    return static_cast<AIFileFormatOptions>(static_cast<uint32_t>(options) & kFileFormatOptionBits);
}

FileFormat::Options __intFileFormatOptToPubFileFormatOpt(AIFileFormatOptions options)
{
    return static_cast<FileFormat::Options>(static_cast<uint32_t>(options) & kFileFormatOptionBits);
}

} // namespace core
} // namespace orv
