#include "core/bridge/Converters.h"

#include "core/plugin/Callback.h"

#include <cstddef>

namespace orv
{
namespace core
{

namespace
{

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
const size_t artAttributeBitCount = 12;
const size_t matchAttributeBitCount = 20;

int32_t pubBitsToHost(int32_t bits, size_t count)
{
    int32_t host = 0;
    for (size_t i = 0; i < count; ++i)
        if (bits & attributeBits[i].pub)
            host |= attributeBits[i].host;
    return host;
}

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

const int32_t hitRequestBits = 0x1001f;

} // namespace

orv::plat::Locale __pubLocaleToIntLocale(Locale locale)
{
    const int32_t value = static_cast<int32_t>(locale);
    if (value >= Locale_ARA_AE && value <= Locale_ZHO_TW && value % 10 == 0)
        return static_cast<orv::plat::Locale>(value);
    return orv::plat::Locale_ENG_US;
}

Locale __intLocaleToPubLocale(orv::plat::Locale locale)
{
    const int32_t value = static_cast<int32_t>(locale);
    if (value >= orv::plat::Locale_ARA_AE && value <= orv::plat::Locale_ZHO_TW && value % 10 == 0)
        return static_cast<Locale>(value);
    return Locale_ENG_US;
}

BoundsPinPointType __intPinPointToPubPinPoint(aip::BoundsPinPointType pin)
{
    if (pin >= aip::TopLeftPinPoint && pin <= aip::BottomRightPinPoint)
        return static_cast<BoundsPinPointType>(pin);
    return NoPinPoint;
}

namespace
{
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

const struct
{
    RulerUnits pub;
    int16_t host;
} rulerUnits[] = {{CentimeterRulerUnits, 1}, {InchRulerUnits, 2},  {PixelRulerUnits, 5},
                  {MillimeterRulerUnits, 4}, {PicaRulerUnits, 3},  {PointRulerUnits, 6},
                  {QRulerUnits, 8},          {OtherRulerUnits, 7}};
} // namespace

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

AIArtUserAttr __pubArtAttrToIntArtAttr(ArtAttribute attributes)
{
    return pubBitsToHost(attributes, artAttributeBitCount);
}

ArtAttribute __intArtAttrToPubArtAttr(AIArtUserAttr attributes)
{
    return static_cast<ArtAttribute>(hostBitsToPub(attributes, artAttributeBitCount));
}

AIArtUserAttr __pubMatchArtAttrToIntArtAttr(MatchArtAttribute attributes)
{
    return pubBitsToHost(attributes, matchAttributeBitCount);
}

MatchArtAttribute __intArtAttrToPubMatchArtAttr(AIArtUserAttr attributes)
{
    return static_cast<MatchArtAttribute>(hostBitsToPub(attributes, matchAttributeBitCount));
}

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

MatchArtType __intArtTypeToPubMatchArtType(AIArtType type)
{
    if (type == kAIArtTypeAny)
        return MatchAnyArt;
    for (size_t bit = 0; bit < sizeof(matchArtTypes) / sizeof(matchArtTypes[0]); ++bit)
        if (matchArtTypes[bit] == type)
            return static_cast<MatchArtType>(1 << bit);
    return MatchNoArt;
}

AIHitRequest __pubHitRequestToIntHitRequest(HitRequest request)
{
    if (request == EverythingHitRequest || request == EverythingButGuidesHitRequest)
        return request;
    return request & hitRequestBits;
}

orv::utils::Callback* __pubCallbackToIntCallback(const Callback& callback)
{
    return callback.clone();
}

} // namespace core
} // namespace orv
