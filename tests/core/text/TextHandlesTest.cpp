// The host-side text objects and the public handles over them: one interned object per engine
// reference with the engine references it takes and gives back, the suites the first objects
// acquire, default handles empty or bound, copies and assignments, and lists that leave out what
// the engine answers as null.
#include "support/TextFixture.h"

#include "aip/plugin/Suites.h"
#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextRange.h"
#include "core/text/TextArt.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextPara.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "core/text/TextTabStop.h"
#include "core/text/TextTabStopSet.h"
#include "core/text/TextWord.h"
#include "platform/host/SuiteRegistry.h"

namespace orv
{
namespace core
{
namespace
{

class TextHandlesTest : public test::TextTest
{
protected:
    int64_t acquired(const char* suite, int32_t version)
    {
        // Counts how often the host registry handed out the named suite at that version.
        return host.suites().counts(suite, version).acquired;
    }
};

TEST_F(TextHandlesTest, OneHostSideObjectPerEngineReference)
{
    host::TextFrameObject* frame = pointText("Hello");
    std::unique_ptr<TextRange> range = artOf(frame).text()->textRange();
    ASSERT_NE(range, nullptr);
    const ATE::TextRangeRef ref = range->ateTextRange()->GetRef();
    // The host-side object behind the public handle.
    aip::TextRange* object = __accessImpl(*range);

    // Acquiring the same engine reference finds the interned object instead of making a second
    // one. This acquire is given back by the release below.
    aip::TextRange* again = aip::TextRange::acquire(ref);
    EXPECT_EQ(again, object);
    EXPECT_EQ(plugin->globals()->refMaps.textRanges.size(), 1u);
    TextRange copy(*range);
    // A handle made from the host-side object is equal to the others, as all of them share that
    // one object.
    TextRange fromHostSide = __accessCtor(*object);
    EXPECT_EQ(copy, *range);
    EXPECT_EQ(fromHostSide, *range);
    again->release();

    // The engine counts one reference for the host-side object, however many handles share it.
    host::TextObject* engineRange = host.text().find(ref, host::TextKind::TextRange);
    ASSERT_NE(engineRange, nullptr);
    EXPECT_EQ(engineRange->callerReferences(), 1);

    // Dropping every handle to the object empties the map, and only then is the engine range
    // released.
    range.reset();
    copy = TextRange();
    fromHostSide = copy;
    EXPECT_TRUE(plugin->globals()->refMaps.textRanges.empty());
    EXPECT_FALSE(engineRange->alive()) << "the last release gave the engine range back";

    // Both overloads answer a null reference or pointer with null.
    EXPECT_EQ(aip::TextRange::acquire(static_cast<ATE::TextRangeRef>(nullptr)), nullptr);
    EXPECT_EQ(aip::TextRange::acquire(static_cast<aip::TextRange*>(nullptr)), nullptr);
}

TEST_F(TextHandlesTest, TheFirstObjectsAcquireTheirSuitesOnce)
{
    EXPECT_EQ(aip::TextRange::acquire(static_cast<ATE::TextRangeRef>(nullptr)), nullptr);
    EXPECT_EQ(acquired(ATE_SUITE_NAME(TextRange), 1), 0) << "no suite for a null reference";

    host::TextFrameObject* frame = pointText("a");
    std::unique_ptr<TextRange> range = artOf(frame).text()->textRange();
    ASSERT_NE(range, nullptr);
    // The first text range brings in the text frame, text range, text line (version 2) and
    // version-info suites, once each. The paint suite is not among them.
    EXPECT_EQ(acquired(kAITextFrameSuite, kAITextFrameSuiteVersion), 1);
    EXPECT_EQ(acquired(ATE_SUITE_NAME(TextRange), 1), 1);
    EXPECT_EQ(acquired(ATE_SUITE_NAME(TextLine), 2), 1);
    EXPECT_EQ(acquired(ATE_SUITE_NAME(VersionInfo), 1), 1);
    EXPECT_EQ(acquired(kAIATEPaintSuite, kAIATEPaintSuiteVersion), 0);

    // A default TextCharFeatures is bound to a new engine object, so it is not empty. Making it
    // brings in the paint and char-features suites.
    TextCharFeatures features;
    EXPECT_FALSE(features.isEmpty());
    EXPECT_EQ(acquired(kAIATEPaintSuite, kAIATEPaintSuiteVersion), 1);
    EXPECT_EQ(acquired(ATE_SUITE_NAME(CharFeatures), 102), 1) << "not acquired twice";
}

TEST_F(TextHandlesTest, DefaultHandlesAreEmptyOrBoundToABlankObject)
{
    // A default TextRange is empty: it has no engine range, a size of 0 and empty contents.
    TextRange range;
    EXPECT_TRUE(range.isEmpty());
    EXPECT_EQ(range, TextRange());
    EXPECT_EQ(range.ateTextRange(), nullptr);
    EXPECT_EQ(range.size(), 0);
    EXPECT_EQ(range.contents("\n"), "");
    EXPECT_TRUE(TextStory().isEmpty());
    EXPECT_TRUE(TextPara().isEmpty());
    EXPECT_TRUE(TextWord().isEmpty());

    // A default range set is bound to its own new engine object, so two defaults compare unequal.
    // Once the temporary is gone, only this set's object stays alive.
    TextRangeSet set;
    EXPECT_FALSE(set.isEmpty());
    EXPECT_EQ(set.size(), 0);
    EXPECT_NE(set, TextRangeSet()) << "each default set is a new engine object";
    EXPECT_FALSE(TextTabStop().isEmpty());
    EXPECT_FALSE(TextTabStopSet().isEmpty());
    EXPECT_EQ(host.text().live(host::TextKind::TextRanges), 1u);

    // An engine that refuses leaves the refusal to the caller.
    host.faults().failFunction(ATE_SUITE_NAME(TextRanges), "Initialize");
    // The constructor lets the engine's exception out with the code of the injected fault.
    try
    {
        TextRangeSet refused;
        ADD_FAILURE() << "no exception";
    }
    catch (const ATE::Exception& error)
    {
        EXPECT_EQ(error.error(), ATE::kInjectedFault);
    }
}

TEST_F(TextHandlesTest, AssignmentRebindsAndReleases)
{
    host::TextFrameObject* frame = pointText("Hello");
    std::unique_ptr<TextStory> story = artOf(frame).text()->parentStory();
    ASSERT_NE(story, nullptr);
    TextStory handle(*story);
    // Assigning a handle to itself keeps its binding.
    handle = handle;
    EXPECT_EQ(handle, *story);
    story.reset();
    // The copy holds its own share of the story, so dropping the original leaves it usable.
    EXPECT_EQ(handle.charCount(), 5) << "a copy keeps the story alive";
    // Assigning an empty handle releases the last share, and the story's entry leaves the map.
    handle = TextStory();
    EXPECT_TRUE(handle.isEmpty());
    EXPECT_TRUE(plugin->globals()->refMaps.stories.empty());
}

// A handle class of an application that answers equality its own way.
class AlwaysEqualRange : public TextRange
{
public:
    // Answers true for every range, bound or not.
    bool operator==(const TextRange&) const override { return true; }
};

// != takes the left operand's equality. odd != range uses the override and is false; range != odd
// compares a bound range with an empty one and is true.
TEST_F(TextHandlesTest, InequalityFollowsAnOverriddenEquality)
{
    host::TextFrameObject* frame = pointText("Hello");
    std::unique_ptr<TextRange> range = artOf(frame).text()->textRange();
    AlwaysEqualRange odd;
    EXPECT_FALSE(odd != *range);
    EXPECT_TRUE(*range != odd);
}

TEST_F(TextHandlesTest, ListsLeaveOutWhatTheEngineAnswersAsNull)
{
    host::TextFrameObject* frame = pointText("one\rtwo\rthree");
    std::unique_ptr<TextStory> story = artOf(frame).text()->parentStory();
    EXPECT_EQ(story->paragraphs().size(), 3u);
    // The first Item answer comes back null and is left out, so the list starts at the second
    // paragraph. Each paragraph keeps its break, shown as "|".
    host.text().answerNull("ParagraphsIterator.Item");
    std::vector<std::shared_ptr<TextPara>> paragraphs = story->paragraphs();
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0]->contents("|"), "two|");
    // With no iterator at all, the list is empty, not an error.
    host.text().answerNull("Story.GetParagraphsIterator");
    EXPECT_TRUE(story->paragraphs().empty());
}

TEST_F(TextHandlesTest, AnEngineErrorPassesThroughAndLeavesNothingHeld)
{
    host::TextFrameObject* frame = pointText("one\rtwo\rthree");
    std::unique_ptr<TextStory> story = artOf(frame).text()->parentStory();
    // The second item fails: the first, already wrapped, goes with the unwinding.
    host.faults().failFunction(ATE_SUITE_NAME(ParagraphsIterator), "Next");
    host.text().clearCalls();
    EXPECT_THROW(story->paragraphs(), ATE::Exception);
    // Next fails right after the first Item, so exactly one item was fetched before the exception
    // left.
    EXPECT_EQ(host.text().callCount("ParagraphsIterator.Item"), 1u);
}

// Only a host is made here, with no plugin fixture. Default handles stay empty, the set's size is
// -1, and no engine call is made, unlike the bound defaults above.
TEST(TextHandlesWithoutPluginTest, DefaultHandlesStayEmptyAndAskNothing)
{
    host::Host host;
    TextRangeSet set;
    TextCharFeatures features;
    EXPECT_TRUE(set.isEmpty());
    EXPECT_TRUE(features.isEmpty());
    EXPECT_EQ(set.size(), -1);
    EXPECT_TRUE(host.text().calls().empty());
}

} // namespace
} // namespace core
} // namespace orv
