// The plain enumerations of the document model's public API: kinds of art, where new or moved
// art goes, blending, text orientation and ruler units. Values go in steps of ten and never
// equal the host's; the converters of core/bridge/Converters.h turn them into host codes.
#pragma once

#include <cstdint>

namespace orv
{
namespace core
{

enum ArtType : int32_t
{
    UnknownArtType = 0,
    GroupArtType = 100,
    PathArtType = 110,
    CompoundPathArtType = 120,
    PlacedArtType = 200,
    RasterArtType = 300,
    PluginGroupArtType = 310,
    MeshArtType = 320,
    TextFrameArtType = 330,
    SymbolArtType = 340,
    ForeignArtType = 350,
    LegacyTextArtType = 360
};

// Where art goes relative to a given art: above or below it, inside it on top or at the
// bottom, or above or below all art.
enum PaintOrder : int32_t
{
    PlaceAbove = 100,
    PlaceBelow = 110,
    PlaceInsideOnTop = 120,
    PlaceInsideOnBottom = 130,
    PlaceAboveAll = 140,
    PlaceBelowAll = 150
};

// Blend modes: normal, multiply, screen, overlay, soft light, hard light, colour dodge, colour
// burn, darken, lighten, difference, exclusion, hue, saturation, colour, luminosity.
enum BlendMode : int32_t
{
    NoBlendMode = 0,
    NormalBlendMode = 10,
    MultiplyBlendMode = 20,
    ScreenBlendMode = 30,
    OverlayBlendMode = 40,
    SoftLightBlendMode = 50,
    HardLightBlendMode = 60,
    ColorDodgeBlendMode = 70,
    ColorBurnBlendMode = 80,
    DarkenBlendMode = 90,
    LightenBlendMode = 100,
    DifferenceBlendMode = 110,
    ExclusionBlendMode = 120,
    HueBlendMode = 130,
    SaturationBlendMode = 140,
    ColorBlendMode = 150,
    LuminosityBlendMode = 160
};

enum BlendKnockout : int32_t
{
    NoBlendKnockout = 0,
    KnockoutOff = 10,
    KnockoutOn = 20,
    KnockoutInherited = 100
};

enum TextOrientation : int32_t
{
    HorizontalTextOrientation = 100,
    VerticalTextOrientation = 110
};

enum RulerUnits : int32_t
{
    UnknownRulerUnits = 0,
    CentimeterRulerUnits = 10,
    InchRulerUnits = 20,
    PixelRulerUnits = 30,
    MillimeterRulerUnits = 40,
    PicaRulerUnits = 50,
    PointRulerUnits = 60,
    QRulerUnits = 70,
    OtherRulerUnits = 1000
};

} // namespace core
} // namespace orv
