// Text ranges: their text with the caller's line ending, offsets, collapsing, case, insertion and
// removal, selection, named styles, the frames, words and runs they cover, and the calls an
// empty handle or an empty argument never makes.
#include "support/TextFixture.h"

#include "core/text/TextArt.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "core/text/TextWord.h"

namespace orv
{
namespace core
{
namespace
{

// Fixture that makes point text and returns a range over all of it; the frame stays in the member
// for later re-reads.
class TextRangeTest : public test::TextTest
{
protected:
    std::unique_ptr<TextRange> rangeOf(const std::string& text)
    {
        frame = pointText(text);
        return artOf(frame).text()->textRange();
    }

    host::TextFrameObject* frame = nullptr;
};

TEST_F(TextRangeTest, ContentsWriteEveryLineBreakAsTheLineEnding)
{
    // a, CR, LF, b, CR, c, LF, d
    std::unique_ptr<TextRange> range = rangeOf("a\r\nb\rc\nd");
    // Traced: the return-plus-feed after "a" and the lone return after "b" each become one line
    // ending, and the lone feed before "d" stays a feed. With an empty ending both returns vanish,
    // leaving "abc\nd".
    const std::pair<const char*, const char*> cases[] = {{"\n", "a\nb\nc\nd"},
                                                         {"", "abc\nd"},
                                                         {"\r\n", "a\r\nb\r\nc\nd"},
                                                         {"<br>", "a<br>b<br>c\nd"}};
    for (const auto& c : cases)
        EXPECT_EQ(range->contents(c.first), c.second) << c.first;

    // An empty range, with start equal to end, gives empty text.
    range->setRange(2, 2);
    EXPECT_EQ(range->contents("\n"), "");
    // Text that is not ASCII comes back as it went in.
    std::unique_ptr<TextRange> other = rangeOf("Grüße, 世界 😀");
    EXPECT_EQ(other->contents("\n"), "Grüße, 世界 😀");
}

TEST_F(TextRangeTest, OffsetsCollapseAndMove)
{
    std::unique_ptr<TextRange> range = rangeOf("Hello world");
    range->setRange(2, 7);
    EXPECT_EQ(range->start(), 2);
    EXPECT_EQ(range->end(), 7);
    EXPECT_EQ(range->size(), 5);
    // End 7 can move only as far as the story's end at 11, so the range moves by 4, and the
    // shortfall shows in the return value.
    EXPECT_EQ(range->move(10), 4) << "as far as the story allows";
    EXPECT_EQ(range->start(), 6);

    // Collapsing to the end puts both offsets at the old end, 11.
    range->collapse(TextRange::CollapseEnd);
    EXPECT_EQ(range->start(), 11);
    EXPECT_EQ(range->end(), 11);
    range->setRange(2, 7);
    range->collapse(TextRange::CollapseStart);
    EXPECT_EQ(range->end(), 2);
    range->setRange(2, 7);
    host.text().clearCalls();
    // Direction 30 is no known direction, so the range is left alone and the engine is not called.
    range->collapse(static_cast<TextRange::CollapseDirection>(30));
    EXPECT_EQ(range->size(), 5);
    EXPECT_EQ(host.text().callCount("TextRange.Collapse"), 0u);

    // The engine refuses an offset outside the story, and the refusal passes out.
    EXPECT_THROW(range->setRange(0, 99), ATE::Exception);
}

TEST_F(TextRangeTest, CaseChangesGoToTheEngineOnlyForKnownKinds)
{
    std::unique_ptr<TextRange> range = rangeOf("hello WORLD. second one");
    range->changeCase(SentenceCase);
    // Sentence case capitalises the first letter of each sentence and lowers the rest.
    EXPECT_EQ(range->contents(""), "Hello world. Second one");
    range->changeCase(TitleCase);
    EXPECT_EQ(range->contents(""), "Hello World. Second One");
    range->changeCase(UpperCase);
    EXPECT_EQ(range->contents(""), "HELLO WORLD. SECOND ONE");
    host.text().clearCalls();
    range->changeCase(static_cast<CaseChangeType>(50));
    range->changeCase(static_cast<CaseChangeType>(15));
    // Codes 50 and 15 name no case kind, and neither reaches the engine.
    EXPECT_EQ(host.text().callCount("TextRange.ChangeCase"), 0u);
}

TEST_F(TextRangeTest, InsertionAndRemovalMoveTheText)
{
    std::unique_ptr<TextRange> range = rangeOf("world");
    range->insertBefore("Hello ");
    // The insertions grow the range, so it ends up covering the whole new text.
    range->insertAfter("!");
    EXPECT_EQ(range->contents("\n"), "Hello world!");
    std::unique_ptr<TextRange> copy = range->duplicate();
    ASSERT_NE(copy, nullptr);
    // A duplicate covers the same text but is a separate engine range, so it compares unequal.
    EXPECT_NE(*copy, *range) << "a duplicate is a range of its own";
    copy->setRange(0, 5);
    range->setRange(11, 12);
    // Traced: the copy holds "Hello" (0 to 5) and the range holds "!" (11 to 12), so "Hello" is
    // inserted before the "!".
    range->insertBefore(*copy);
    EXPECT_EQ(artOf(frame).text()->textRange()->contents(""), "Hello worldHello!");
    copy->remove();
    // Removing the copy's text deletes offsets 0 to 5 only, which leaves the leading space.
    EXPECT_EQ(artOf(frame).text()->textRange()->contents(""), " worldHello!");
}

TEST_F(TextRangeTest, EmptyArgumentsAndEmptyHandlesAskNothing)
{
    std::unique_ptr<TextRange> range = rangeOf("Hello");
    host.text().clearCalls();
    // Empty story and range arguments are dropped without any engine call.
    range->setStory(TextStory());
    range->insertBefore(TextRange());
    range->insertAfter(TextRange());
    EXPECT_TRUE(host.text().calls().empty());

    TextRange none;
    // An empty range cannot take a style, and none of its other calls reach the engine.
    EXPECT_FALSE(none.setNamedCharStyle("Normal Character Style"));
    none.insertBefore("text");
    none.select(true);
    none.setLocalCharFeatures(TextCharFeatures());
    EXPECT_TRUE(none.words().empty());
    EXPECT_EQ(none.story(), nullptr);
    EXPECT_EQ(none.uniqueCharFeatures(), nullptr);
    EXPECT_EQ(host.text().callCount("TextRange.SetLocalCharFeatures"), 0u);
    EXPECT_EQ(host.text().callCount("TextRange.InsertBefore"), 0u);
}

TEST_F(TextRangeTest, SelectionAndNamedStyles)
{
    std::unique_ptr<TextRange> range = rangeOf("Hello world");
    range->setRange(0, 5);
    // After the select, the story's selections hold the one range "Hello".
    range->select(false);
    std::unique_ptr<TextStory> story = range->story();
    std::unique_ptr<TextRangeSet> selected = story->selections();
    ASSERT_EQ(selected->size(), 1);
    EXPECT_EQ(selected->textRange(0)->contents(""), "Hello");
    range->deselect();
    EXPECT_EQ(story->selections()->size(), 0);

    EXPECT_TRUE(range->setNamedCharStyle("Normal Character Style"));
    // An unknown style name gives false.
    EXPECT_FALSE(range->setNamedCharStyle("No Such Style"));
    EXPECT_TRUE(range->setNamedParaStyle("Normal Paragraph Style"));
    range->clearNamedCharStyle();
    range->clearNamedParaStyle();
}

TEST_F(TextRangeTest, FramesOfThreadedTextLeaveOutFramesWithoutArt)
{
    // Three threaded area frames share one story, and only the first is given text.
    host::TextFrameObject* first = areaText("one two three four five six", {0, 100, 40, 88});
    areaText("", {0, 80, 40, 68}, first->story);
    areaText("", {0, 60, 40, 48}, first->story);
    std::unique_ptr<TextRange> range = artOf(first).text()->parentStory()->textRange();
    std::vector<std::shared_ptr<TextArt>> frames = range->textFrames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]->frameType(), TextArt::AreaTextFrame);

    // While the text frame suite fails, a frame whose art cannot be had is left out, so 3 frames
    // become 2.
    host.faults().failFunction(kAITextFrameSuite, "GetAITextFrame");
    EXPECT_EQ(range->textFrames().size(), 2u);
    // A frame handed out owns its art record; the art stays in the document.
    frames.clear();
    EXPECT_TRUE(first->art->alive);
}

TEST_F(TextRangeTest, WordsStandOnTheirOwnWordAndRunsFollowTheAttributes)
{
    std::unique_ptr<TextRange> range = rangeOf("One, two  three.");
    std::vector<std::shared_ptr<TextWord>> words = range->words();
    ASSERT_EQ(words.size(), 3u);
    // Words start on letters: "One," at 0, "two" at 5 after ", ", and "three." at 10 after two
    // spaces.
    const int starts[] = {0, 5, 10};
    for (size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(words[i]->ateWord()->Item().GetStart(), starts[i]) << i;
    EXPECT_NE(*words[0], *words[1]);
    EXPECT_NE(*words[0], *range->words()[0]) << "words of two calls are never equal";

    EXPECT_EQ(range->runs().size(), 1u);
    TextCharFeatures bigger;
    bigger.setFontSize(30);
    std::unique_ptr<TextRange> part = range->duplicate();
    part->setRange(5, 8);
    // Size 30 on "two" splits the text into three runs: "One, ", "two" and "  three.".
    part->setLocalCharFeatures(bigger);
    std::vector<std::shared_ptr<TextRange>> runs = range->runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1]->contents(""), "two");
    EXPECT_TRUE(part->hasLocalCharFeatures());
    double size = 0;
    EXPECT_TRUE(part->localCharFeatures()->fontSize(size));
    EXPECT_EQ(size, 30);
    // Across the whole range the size has no single value, so no local size is reported.
    EXPECT_FALSE(range->localCharFeatures()->fontSize(size)) << "the units do not agree";
    part->clearLocalCharFeatures();
    EXPECT_FALSE(part->hasLocalCharFeatures());
}

} // namespace
} // namespace core
} // namespace orv
