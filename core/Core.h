// The chief public header of the framework, included by every unit: the string constants
// that several layers must agree on, and the bit-flag enumerations of the public API with
// their combining operators.
#pragma once

#include "aip/plugin/SharedNames.h"
#include "utils/Constants.h"

#include <cstdint>
#include <string>

namespace orv
{

namespace core
{

// The flag enumerations below are sets of bits in 32 bits; 0 is the empty set. They combine
// with |, ^, |= and ^=; a bit is tested by converting the value to an integer.

// Modifier keys held down.
enum ModifierKey : int32_t
{
    NoModifierKeys = 0,
    ShiftModifierKey = 1,
    OptionModifierKey = 2,
    ControlModifierKey = 4,
    CommandModifierKey = 8
};

// Mouse buttons held down.
enum MouseButton : int32_t
{
    NoMouseButtons = 0,
    PrimaryMouseButton = 1,
    SecondaryMouseButton = 2,
    ThirdMouseButton = 4
};

// Kinds of art to look for; MatchAnyArt (every bit set) means every kind.
enum MatchArtType : int32_t
{
    MatchNoArt = 0,
    MatchGroupArt = 1 << 0,
    MatchPathArt = 1 << 1,
    MatchCompoundPathArt = 1 << 2,
    MatchPlacedArt = 1 << 3,
    MatchRasterArt = 1 << 4,
    MatchPluginGroupArt = 1 << 5,
    MatchMeshArt = 1 << 6,
    MatchTextFrameArt = 1 << 7,
    MatchSymbolArt = 1 << 8,
    MatchForeignArt = 1 << 9,
    MatchLegacyTextArt = 1 << 10,
    MatchAnyArt = -1
};

// Attributes of one piece of art. Each flag stands for one of the host's attribute bits;
// the flags named by their value have no meaning the framework relies on.
enum ArtAttribute : int32_t
{
    NoArtAttributes = 0,
    SelectedArtAttribute = 0x1,
    FullySelectedArtAttribute = 0x2,
    LockedArtAttribute = 0x4,
    HiddenArtAttribute = 0x8,
    ArtAttribute0x10 = 0x10,
    ArtAttribute0x20 = 0x20,
    ArtAttribute0x40 = 0x40,
    ArtAttribute0x80 = 0x80,
    ArtAttribute0x100 = 0x100,
    ArtAttribute0x200 = 0x200,
    ArtAttribute0x400 = 0x400,
    ArtAttribute0x800 = 0x800
};

// Attributes an art-matching query may test: the twelve of ArtAttribute with the same
// values, and eight more.
enum MatchArtAttribute : int32_t
{
    MatchNoAttributes = 0,
    MatchSelectedAttribute = 0x1,
    MatchFullySelectedAttribute = 0x2,
    MatchLockedAttribute = 0x4,
    MatchHiddenAttribute = 0x8,
    MatchAttribute0x10 = 0x10,
    MatchAttribute0x20 = 0x20,
    MatchAttribute0x40 = 0x40,
    MatchAttribute0x80 = 0x80,
    MatchAttribute0x100 = 0x100,
    MatchAttribute0x200 = 0x200,
    MatchAttribute0x400 = 0x400,
    MatchAttribute0x800 = 0x800,
    MatchAttribute0x1000 = 0x1000,
    MatchAttribute0x2000 = 0x2000,
    MatchAttribute0x4000 = 0x4000,
    MatchAttribute0x8000 = 0x8000,
    MatchAttribute0x10000 = 0x10000,
    MatchAttribute0x20000 = 0x20000,
    MatchAttribute0x40000 = 0x40000,
    MatchAttribute0x80000 = 0x80000
};

// What a hit test looks for. The values are the host's own request codes.
enum HitRequest : int32_t
{
    NoHitRequest = 0,
    AnchorPointsHitRequest = 0x1,
    InControlPointsHitRequest = 0x2,
    OutControlPointsHitRequest = 0x4,
    SegmentsHitRequest = 0x8,
    FillsHitRequest = 0x10,
    GuidesHitRequest = 0x10000,
    AllPointsHitRequest = 0x7,
    AnchorPointsAndSegmentsHitRequest = 0x9,
    EverythingHitRequest = -1,
    EverythingButGuidesHitRequest = -65537
};

// How the attributes of a matching criterion are tested: MatchAttributesSet asks for art
// that has all of them set; any other value for art that has all of them clear.
enum MatchArtSearch : int32_t
{
    MatchAttributesSet = 10,
    MatchAttributesClear = 20
};

#define ORV_CORE_FLAG_OPERATORS(Flags)                                                             \
    inline Flags operator|(Flags lhs, Flags rhs)                                                   \
    {                                                                                              \
        return static_cast<Flags>(static_cast<int32_t>(lhs) | static_cast<int32_t>(rhs));          \
    }                                                                                              \
    inline Flags operator^(Flags lhs, Flags rhs)                                                   \
    {                                                                                              \
        return static_cast<Flags>(static_cast<int32_t>(lhs) ^ static_cast<int32_t>(rhs));          \
    }                                                                                              \
    inline Flags& operator|=(Flags& lhs, Flags rhs)                                                \
    {                                                                                              \
        lhs = lhs | rhs;                                                                           \
        return lhs;                                                                                \
    }                                                                                              \
    inline Flags& operator^=(Flags& lhs, Flags rhs)                                                \
    {                                                                                              \
        lhs = lhs ^ rhs;                                                                           \
        return lhs;                                                                                \
    }

ORV_CORE_FLAG_OPERATORS(ModifierKey)
ORV_CORE_FLAG_OPERATORS(MouseButton)
ORV_CORE_FLAG_OPERATORS(MatchArtType)
ORV_CORE_FLAG_OPERATORS(ArtAttribute)
ORV_CORE_FLAG_OPERATORS(MatchArtAttribute)
ORV_CORE_FLAG_OPERATORS(HitRequest)

#undef ORV_CORE_FLAG_OPERATORS

} // namespace core
} // namespace orv
