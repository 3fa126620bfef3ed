// Character and paragraph inspectors: the engine's arrays as vectors in its order, converted
// enumerations that keep their length, fonts as shared fonts, nested dash patterns, and empty
// handles that ask nothing.
#include "support/TextFixture.h"

#include "core/text/Font.h"
#include "core/text/TextArt.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextCharInspector.h"
#include "core/text/TextParaFeatures.h"
#include "core/text/TextParaInspector.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"

namespace orv
{
namespace core
{
namespace
{

// Fixture whose helper lays out one point text with two character runs for the inspector tests to
// read back.
class TextInspectorTest : public test::TextTest
{
protected:
    // "aaabbb": sizes 10 then 20, the second half in the serif font.
    std::unique_ptr<TextRange> twoRuns()
    {
        // The carriage return splits the text into two paragraphs: offsets 0 to 2 hold "aaa", 3
        // the return, and 4 to 6 "bbb".
        host::TextFrameObject* frame = pointText("aaa\rbbb");
        std::unique_ptr<TextRange> all = artOf(frame).text()->textRange();
        TextCharFeatures small;
        small.setFontSize(10);
        // The whole text gets size 10 first, so both runs carry an explicit size before the second
        // one is changed.
        all->setLocalCharFeatures(small);
        std::unique_ptr<TextRange> second = all->duplicate();
        // Offsets 4 to 7 cover "bbb", since a range's end is exclusive (2 to 7 has size 5 in the
        // range tests).
        second->setRange(4, 7);
        TextCharFeatures big;
        big.setFontSize(20);
        big.setFont(Font(host.fonts().at(2)->key()));
        second->replaceOrAddLocalCharFeatures(big);
        // Only the whole range is returned; the duplicate is dropped, but the features it set stay
        // on the text.
        return all;
    }
};

TEST_F(TextInspectorTest, ValuesInTheEnginesOrder)
{
    std::unique_ptr<TextRange> all = twoRuns();
    std::unique_ptr<TextCharInspector> inspector = all->charInspector();
    ASSERT_NE(inspector, nullptr);
    // Values come once per distinct value in text order, not once per character, so six sized
    // characters give {10, 20}.
    EXPECT_EQ(inspector->fontSize(), (std::vector<double>{10, 20}));
    std::vector<std::shared_ptr<Font>> fonts = inspector->font();
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[1]->name(), "HostSerif-Regular");
    // Caps were never set and no value comes back for them, while the rotation that both runs
    // share comes back as a single 0.
    EXPECT_EQ(inspector->fontCaps(), std::vector<FontCapsType>());
    EXPECT_EQ(inspector->characterRotation(), (std::vector<double>{0}));

    TextRangeSet set;
    set.add(*all);
    EXPECT_EQ(set.charInspector()->fontSize(), (std::vector<double>{10, 20}));
    inspector.reset();
    // Fonts are shared pointers, so releasing the inspector leaves each one usable.
    EXPECT_EQ(fonts[0]->name(), "HostSans-Regular") << "a font outlives its inspector";
}

TEST_F(TextInspectorTest, CodesOutsideTheirTablesBecomeTheFallback)
{
    std::unique_ptr<TextRange> all = twoRuns();
    std::unique_ptr<TextCharFeatures> features(new TextCharFeatures());
    // The raw engine features take a caps code outside the engine's table, which the wrapper's own
    // setters could not give.
    features->ateCharFeatures()->SetFontCapsOption(static_cast<ATE::FontCapsOption>(9));
    std::unique_ptr<TextRange> first = all->duplicate();
    first->setRange(0, 1);
    first->replaceOrAddLocalCharFeatures(*features);
    // The unknown code is converted to FontCapsType(0) rather than dropped, so the vector keeps
    // the engine array's length.
    EXPECT_EQ(all->charInspector()->fontCaps(), (std::vector<FontCapsType>{FontCapsType(0)}));

    TextParaFeatures para;
    para.ateParaFeatures()->SetJustification(static_cast<ATE::ParagraphJustification>(8));
    first->setLocalParaFeatures(para);
    // Traced: paragraph one reports code 8 and paragraph two the default; both map to JustifyLeft,
    // and the repeated entry stays.
    EXPECT_EQ(all->paraInspector()->justification(),
              (std::vector<ParagraphJustification>{JustifyLeft, JustifyLeft}))
        << "one entry per paragraph, none dropped";
    para.setLeadingType(JapaneseLeading);
    first->replaceOrAddLocalParaFeatures(para);
    // Only the first paragraph gets Japanese leading, because the range 0 to 1 lies inside it; the
    // second keeps RomanLeading.
    EXPECT_EQ(all->paraInspector()->leadingType(),
              (std::vector<LeadingType>{JapaneseLeading, RomanLeading}));
}

TEST_F(TextInspectorTest, ColoursLeaveOutWhatThePaintSuiteCannotTell)
{
    std::unique_ptr<TextRange> all = twoRuns();
    std::unique_ptr<TextRange> first = all->duplicate();
    first->setRange(0, 2);
    TextCharFeatures red;
    red.setFillColor(ArtColor(1.0, 0.0, 0.0));
    red.setStrokeColor(ArtColor(0.5));
    red.setLineCap(StrokeStyle::RoundCap);
    first->replaceOrAddLocalCharFeatures(red);
    std::unique_ptr<TextRange> last = all->duplicate();
    last->setRange(5, 7);
    TextCharFeatures none;
    none.setFillColor(ArtColor());
    last->replaceOrAddLocalCharFeatures(none);

    std::unique_ptr<TextCharInspector> inspector = all->charInspector();
    std::vector<ArtColor> fills = inspector->fillColor();
    ASSERT_EQ(fills.size(), 2u) << "red, then none";
    EXPECT_EQ(fills[0], ArtColor(1.0, 0.0, 0.0));
    // The last run's "none" fill counts as a colour of its own and is listed after red.
    EXPECT_EQ(fills[1].colorType(), ArtColor::TypeNone);
    EXPECT_EQ(inspector->strokeColor(), std::vector<ArtColor>{ArtColor(0.5)});
    EXPECT_TRUE(inspector->fillBackgroundColor().empty());
    EXPECT_EQ(inspector->lineCap(), std::vector<StrokeStyle::CapStyle>{StrokeStyle::RoundCap});

    // The injected fault fails GetAIColor a single time; the call after it succeeds again.
    host.faults().failFunction(kAIATEPaintSuite, "GetAIColor", host::FaultMode::Once);
    // With one of the two fills refused, the list shrinks from 2 to 1 instead of holding a blank
    // colour.
    EXPECT_EQ(inspector->fillColor().size(), 1u) << "a paint the suite refuses is left out";
    // The copy reads the stroke after the fault is used up, so its single entry comes back.
    EXPECT_TRUE(TextCharInspector(*inspector).strokeColor().size() == 1u);
}

TEST_F(TextInspectorTest, DashPatternsStayNested)
{
    std::unique_ptr<TextRange> all = twoRuns();
    std::unique_ptr<TextRange> second = all->duplicate();
    second->setRange(4, 7);
    TextCharFeatures dashed;
    dashed.setLineDashArray({3, 1});
    second->replaceOrAddLocalCharFeatures(dashed);
    std::unique_ptr<TextRange> first = all->duplicate();
    first->setRange(0, 3);
    TextCharFeatures solid;
    solid.setLineDashArray({});
    first->replaceOrAddLocalCharFeatures(solid);
    // Each run's pattern stays its own inner vector, and the empty pattern is kept as an entry
    // rather than merged away.
    EXPECT_EQ(all->charInspector()->lineDashArray(),
              (std::vector<std::vector<double>>{{}, {3, 1}}));
}

TEST_F(TextInspectorTest, BlankAndEmptyInspectors)
{
    // With the plugin present, a default inspector holds an engine inspector, so it is not empty.
    TextCharInspector blank;
    EXPECT_FALSE(blank.isEmpty());
    EXPECT_NE(blank.ateCharInspector(), nullptr);
    // Two default inspectors hold different engine objects and compare unequal.
    EXPECT_NE(blank, TextCharInspector());
    host.text().clearCalls();
    EXPECT_TRUE(blank.fontSize().empty());
    // Even with nothing in it, the blank inspector forwards the read to the engine exactly once.
    EXPECT_EQ(host.text().callCount("CharInspector.GetFontSize"), 1u);

    TextCharInspector copy(blank);
    EXPECT_EQ(copy, blank);
    // Self-assignment must leave the handle intact and still equal to its source.
    copy = copy;
    EXPECT_EQ(copy, blank);

    TextParaInspector paragraphs;
    EXPECT_FALSE(paragraphs.isEmpty());
    host.text().clearCalls();
    EXPECT_TRUE(paragraphs.firstLineIndent().empty());
    EXPECT_EQ(paragraphs.firstLineIndent(), paragraphs.firstLineIndent());
    // One call comes from the first expectation and two from the comparison, so no value is
    // cached.
    EXPECT_EQ(host.text().callCount("ParaInspector.GetFirstLineIndent"), 3u) << "each call asks";
}

TEST(TextInspectorWithoutPluginTest, AnEmptyInspectorAsksNothing)
{
    // A bare host without the fixture; its text suite still records calls, which the last check
    // reads.
    host::Host host;
    TextCharInspector empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.ateCharInspector(), nullptr);
    EXPECT_TRUE(empty.font().empty());
    EXPECT_TRUE(empty.lineDashArray().empty());
    EXPECT_EQ(empty, TextCharInspector());
    TextParaInspector paragraphs;
    EXPECT_TRUE(paragraphs.justification().empty());
    // Every read above returned before reaching the engine, so the recorded call list stays empty.
    EXPECT_TRUE(host.text().calls().empty());
}

} // namespace
} // namespace core
} // namespace orv
