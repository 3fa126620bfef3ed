// The character of text under a hit: the glyph found on an outlined copy of the frame, mapped
// to its character by skipping the characters that draw nothing.
#include "support/TextFixture.h"

#include "core/document/DocumentTypes.h"
#include "core/document/HitData.h"
#include "core/text/TextRange.h"
#include "platform/sdk/AIArt.h"
#include "platform/sdk/AIExpand.h"

#include <vector>

namespace orv
{
namespace core
{
namespace
{

class TextHitTest : public test::TextTest
{
protected:
    // The centres of the frame's glyphs, first glyph first, read from an outlined copy that is
    // disposed of again.
    std::vector<ArtboardPoint> glyphCentres(const Art& art)
    {
        std::vector<ArtboardPoint> centres;
        // The copy is placed above all other art. If it cannot be made, no centres are returned,
        // and the EXPECT records the failure.
        std::unique_ptr<Art> copy = art.duplicate(PlaceAboveAll, nullptr);
        EXPECT_NE(copy, nullptr);
        if (copy == nullptr)
            return centres;
        EXPECT_TRUE(copy->expand(Art::ExpandText, 1));
        // Children are walked from last to first, which puts the first glyph first in the list.
        for (std::unique_ptr<Art> glyph = copy->lastChild(); glyph != nullptr;
             glyph = glyph->priorSibling())
            centres.push_back(glyph->noStrokeBounds().midCenter());
        // Disposing of the copy returns the layer to its earlier art count, which the tests check.
        copy->dispose();
        return centres;
    }

    // Counts the art in layer 0's group on the host; the tests use it to check that no outlined
    // copy is left.
    size_t artCount() { return layer(0)->group->children.size(); }

    // The character range under the centre of the glyph.
    std::pair<int, int> rangeAt(const ArtboardPoint& point)
    {
        // The null first argument lets the hit search all art rather than one target. {-1, -1}
        // marks a hit without a text range.
        HitData hit(nullptr, point, EverythingButGuidesHitRequest, 2.0, true);
        EXPECT_TRUE(hit.hit());
        std::unique_ptr<TextRange> range = hit.textRange();
        if (range == nullptr)
            return {-1, -1};
        return {range->start(), range->end()};
    }
};

TEST_F(TextHitTest, ArtThatIsNoTextHasNoCharacter)
{
    make(kAIArtTypePlaced, nullptr, {0, 10, 10, 0});
    HitData onImage(nullptr, ArtboardPoint(5, -5), EverythingButGuidesHitRequest, 2.0, true);
    ASSERT_TRUE(onImage.hit());
    EXPECT_EQ(onImage.textRange(), nullptr);

    // The group holds only an image. Aiming the hit at the group still finds no text.
    host::ArtRecord* group = make(kAIArtTypeGroup, nullptr);
    make(kAIArtTypePlaced, group, {100, 110, 110, 100});
    Art groupArt(group->handle());
    HitData onGroup(&groupArt, ArtboardPoint(105, -105), EverythingButGuidesHitRequest, 2.0, true);
    ASSERT_TRUE(onGroup.hit());
    EXPECT_EQ(onGroup.textRange(), nullptr);

    // A point far from all art gives no hit, and a default HitData has no range either.
    HitData nothing(nullptr, ArtboardPoint(500, -500), EverythingButGuidesHitRequest, 2.0, true);
    EXPECT_FALSE(nothing.hit());
    EXPECT_EQ(nothing.textRange(), nullptr);
    EXPECT_EQ(HitData().textRange(), nullptr);
}

TEST_F(TextHitTest, TheGlyphUnderThePointSkipsCharactersWithoutOutline)
{
    host::TextFrameObject* frame = areaText("ab cd", {0, 100, 100, 0});
    const std::vector<ArtboardPoint> centres = glyphCentres(artOf(frame));
    ASSERT_EQ(centres.size(), 4u) << "the space draws nothing";
    const size_t before = artCount();
    // Glyphs are a, b, c, d and characters a0 b1 space2 c3 d4, so glyph 2 maps to character 3.
    EXPECT_EQ(rangeAt(centres[0]), std::make_pair(0, 1));
    EXPECT_EQ(rangeAt(centres[1]), std::make_pair(1, 2));
    EXPECT_EQ(rangeAt(centres[2]), std::make_pair(3, 4)) << "c, after the space";
    EXPECT_EQ(rangeAt(centres[3]), std::make_pair(4, 5));
    EXPECT_EQ(artCount(), before) << "the outlined copy is gone";
}

TEST_F(TextHitTest, ALineBreakIsACharacterWithoutOutline)
{
    host::TextFrameObject* frame = areaText("ab\rcd", {0, 100, 100, 0});
    const std::vector<ArtboardPoint> centres = glyphCentres(artOf(frame));
    ASSERT_EQ(centres.size(), 4u);
    EXPECT_GT(centres[2].y, centres[1].y) << "c starts the second line, lower down";
    // The \r at index 2 has no outline, so the first glyph of the second line is character 3.
    EXPECT_EQ(rangeAt(centres[2]), std::make_pair(3, 4));
}

TEST_F(TextHitTest, CharactersOutsideASCIICountAsOneCharacterEach)
{
    // é and € take one text unit each, the face two (a surrogate pair); the range is in units.
    host::TextFrameObject* frame =
        areaText("\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80x\xE2\x80\x83y", {0, 100, 100, 0});
    const std::vector<ArtboardPoint> centres = glyphCentres(artOf(frame));
    ASSERT_EQ(centres.size(), 5u) << "the em space draws nothing";
    // The units run: 0 and 1 one character each, 2 and 3 the pair, 4 the next glyph, 5 the em
    // space, 6 the last glyph. The five glyphs map onto them in that order.
    EXPECT_EQ(rangeAt(centres[1]), std::make_pair(1, 2));
    EXPECT_EQ(rangeAt(centres[2]), std::make_pair(2, 4)) << "both units of the pair";
    EXPECT_EQ(rangeAt(centres[3]), std::make_pair(4, 5));
    EXPECT_EQ(rangeAt(centres[4]), std::make_pair(6, 7)) << "after the em space";
}

TEST_F(TextHitTest, APointBetweenGlyphsTakesTheNearestCentre)
{
    host::TextFrameObject* frame = areaText("ab cd", {0, 100, 100, 0});
    const std::vector<ArtboardPoint> centres = glyphCentres(artOf(frame));
    ASSERT_EQ(centres.size(), 4u);
    // On the space, half a unit nearer the centre of c than that of b, and more than the
    // tolerance away from either outline.
    const double gap = centres[2].x - centres[1].x;
    // Half a unit past the midpoint of b and c, the point is nearer c's centre and gives c's
    // range, 3..4.
    const ArtboardPoint nearerC(centres[1].x + gap / 2 + 0.5, centres[1].y);
    EXPECT_EQ(rangeAt(nearerC), std::make_pair(3, 4));
    // At the exact midpoint the distances tie, and the earlier glyph, b, wins.
    const ArtboardPoint halfway(centres[1].x + gap / 2, centres[1].y);
    EXPECT_EQ(rangeAt(halfway), std::make_pair(1, 2)) << "on equal distances the first glyph";
}

TEST_F(TextHitTest, TheResultKeepsItsRangeAndAsksOnlyOnce)
{
    host::TextFrameObject* frame = areaText("ab cd", {0, 100, 100, 0});
    const std::vector<ArtboardPoint> centres = glyphCentres(artOf(frame));
    ASSERT_EQ(centres.size(), 4u);
    HitData hit(nullptr, centres[2], EverythingButGuidesHitRequest, 2.0, true);
    std::unique_ptr<TextRange> first = hit.textRange();
    ASSERT_NE(first, nullptr);
    // The caller moves the range it was given, and the change shows on the range the result keeps.
    first->setRange(0, 5);

    const size_t before = artCount();
    // The second call cannot duplicate art, yet it still gives a range. So it asks nothing and
    // answers with the range it keeps.
    host.faults().failFunction(kAIArtSuite, "DuplicateArt", host::FaultMode::Always);
    std::unique_ptr<TextRange> second = hit.textRange();
    host.faults().clear();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(*first == *second) << "the same range the result keeps";
    EXPECT_EQ(second->start(), 0) << "a caller's change shows on the kept range";
    EXPECT_EQ(artCount(), before);

    // Copying or assigning a result shares its kept range rather than finding it again.
    HitData copy(hit);
    std::unique_ptr<TextRange> copied = copy.textRange();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(*copied == *first) << "a copy shares the kept range";
    HitData assigned;
    assigned = copy;
    EXPECT_TRUE(*assigned.textRange() == *first);
}

TEST_F(TextHitTest, NoCopyOfTheFrameMeansNoCharacter)
{
    host::TextFrameObject* frame = areaText("ab cd", {0, 100, 100, 0});
    const std::vector<ArtboardPoint> centres = glyphCentres(artOf(frame));
    ASSERT_EQ(centres.size(), 4u);
    const size_t before = artCount();
    // With no duplicate, the hit itself still succeeds, but no character can be found. No art is
    // left behind.
    host.faults().failFunction(kAIArtSuite, "DuplicateArt", host::FaultMode::Always);
    HitData hit(nullptr, centres[0], EverythingButGuidesHitRequest, 2.0, true);
    EXPECT_TRUE(hit.hit());
    EXPECT_EQ(hit.textRange(), nullptr);
    host.faults().clear();
    EXPECT_EQ(artCount(), before);

    // When expansion fails, the copy stays text with no glyphs to measure, so there is no range.
    // The copy is still removed.
    host.faults().failFunction(kAIExpandSuite, "Expand", host::FaultMode::Always);
    HitData unexpanded(nullptr, centres[0], EverythingButGuidesHitRequest, 2.0, true);
    EXPECT_EQ(unexpanded.textRange(), nullptr) << "the copy stays text, not a group";
    host.faults().clear();
    EXPECT_EQ(artCount(), before) << "the copy is disposed of all the same";
}

} // namespace
} // namespace core
} // namespace orv
