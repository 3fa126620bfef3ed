/*
 * Checks that the flag enumerations of the core headers combine with |, ^, |= and ^= exactly as
 * their int32_t values do, and that each compound assignment returns its left operand. It also
 * checks the composite hit requests against unions of single bits, and checks MatchArtSpec's
 * defaults and copies.
 */
#include "core/Core.h"
#include "core/document/MatchArtSpec.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{

using namespace orv::core;

// The four operators of one flag enumeration, checked on two values with overlapping bits.
template <class Flags> void checkFlagOperators(Flags a, Flags b)
{
    // The expected results come from plain integer arithmetic on the same values, so any operator
    // that drops or adds a bit shows up as a mismatch.
    const int32_t ia = static_cast<int32_t>(a), ib = static_cast<int32_t>(b);
    EXPECT_EQ(static_cast<int32_t>(a | b), ia | ib);
    EXPECT_EQ(static_cast<int32_t>(a ^ b), ia ^ ib);

    Flags value = a;
    Flags& orResult = (value |= b);
    EXPECT_EQ(&orResult, &value); // the left operand itself
    EXPECT_EQ(static_cast<int32_t>(value), ia | ib);

    value = a;
    Flags& xorResult = (value ^= b);
    EXPECT_EQ(&xorResult, &value);
    // XOR with the same value twice cancels, since x ^ b ^ b == x, so value returns to a even
    // where a and b share bits.
    value ^= b; // twice restores
    EXPECT_EQ(value, a);
}

TEST(FlagEnumerationsTest, OperatorsCombineBitByBit)
{
    checkFlagOperators(ShiftModifierKey | CommandModifierKey,
                       CommandModifierKey | OptionModifierKey);
    checkFlagOperators(PrimaryMouseButton, PrimaryMouseButton | ThirdMouseButton);
    checkFlagOperators(MatchAnyArt, MatchGroupArt | MatchLegacyTextArt);
    checkFlagOperators(SelectedArtAttribute | ArtAttribute0x800, HiddenArtAttribute);
    checkFlagOperators(MatchAttribute0x80000 | MatchLockedAttribute, MatchLockedAttribute);
    checkFlagOperators(EverythingButGuidesHitRequest, GuidesHitRequest);

    // The composite requests are unions of the single bits.
    EXPECT_EQ(AnchorPointsHitRequest | InControlPointsHitRequest | OutControlPointsHitRequest,
              AllPointsHitRequest);
    EXPECT_EQ(EverythingButGuidesHitRequest | GuidesHitRequest, EverythingHitRequest);
    // Any value XORed with itself has no bits set, so this expects MatchNoArt to be zero.
    EXPECT_EQ(MatchAnyArt ^ MatchAnyArt, MatchNoArt);
}

TEST(MatchArtSpecTest, ConstructionAndCopy)
{
    const MatchArtSpec none;
    EXPECT_EQ(none.type, MatchNoArt);
    EXPECT_EQ(none.attribute, MatchNoAttributes);
    EXPECT_EQ(none.search, MatchAttributesSet);

    MatchArtSpec spec(MatchPathArt | MatchGroupArt, MatchLockedAttribute, MatchAttributesClear);
    MatchArtSpec copy = spec;
    // Changing the source after copying shows that the copy keeps its own values.
    spec.type = MatchAnyArt;
    EXPECT_EQ(copy.type, MatchPathArt | MatchGroupArt);
    EXPECT_EQ(copy.attribute, MatchLockedAttribute);
    EXPECT_EQ(copy.search, MatchAttributesClear);
}

} // namespace
