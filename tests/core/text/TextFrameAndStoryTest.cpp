// Text frames (the facet of every art record, and the standalone frames stories hand out),
// stories with their frames, kerning and reflow, and story sets with the text focus.
#include "support/TextFixture.h"

#include "core/text/TextArt.h"
#include "core/text/TextLine.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "core/text/TextStorySet.h"

namespace orv
{
namespace core
{
namespace
{

using TextFrameTest = test::TextTest;
using TextStoryTest = test::TextTest;

TEST_F(TextFrameTest, TheFacetOfArtThatIsNoTextAnswersNothing)
{
    // A path is enough here; it only needs to be art that carries no text frame.
    Art path(make(kAIArtTypePath, nullptr, {0, 10, 10, 0})->handle());
    TextArt* facet = path.text();
    ASSERT_NE(facet, nullptr);
    EXPECT_EQ(facet->frameType(), 0);
    EXPECT_EQ(facet->lineOrientation(), 0);
    EXPECT_EQ(facet->rowCount(), 0);
    EXPECT_EQ(facet->rowGutter(), 0.0);
    EXPECT_FALSE(facet->selected());
    EXPECT_EQ(facet->textRange(), nullptr);
    EXPECT_EQ(facet->parentStory(), nullptr);
    EXPECT_TRUE(facet->textLines().empty());
    // Even non-text art gives a frame object. Only its IsNull tells that no engine frame lies
    // behind it.
    std::unique_ptr<ATE::ITextFrame> frame = facet->ateTextFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsNull());
    EXPECT_EQ(Art().text()->frameType(), 0) << "an empty handle's facet has no art";
}

TEST_F(TextFrameTest, KindsAndSettingsOfFrames)
{
    host::TextFrameObject* point = pointText("Hello");
    host::TextFrameObject* area = areaText("Hello", {0, 100, 100, 0});
    // Path text is made in two steps: an art record of text-frame type, then an engine frame of
    // kind kPathTextFrame attached to it.
    host::ArtRecord* pathArt = make(kAIArtTypeTextFrame, nullptr, {0, 0, 50, 0});
    host.text().newFrame(pathArt, ATE::kPathTextFrame);
    EXPECT_EQ(artOf(point).text()->frameType(), TextArt::PointTextFrame);
    EXPECT_EQ(artOf(area).text()->frameType(), TextArt::AreaTextFrame);
    EXPECT_EQ(Art(pathArt->handle()).text()->frameType(), TextArt::PathTextFrame);

    Art areaArt = artOf(area);
    TextArt* facet = areaArt.text();
    facet->setRowGutter(12.5);
    EXPECT_EQ(facet->rowGutter(), 12.5) << "no scale either way";
    // Columns, order, spacing and optical alignment are each read back through the same facet that
    // set them.
    facet->setColumnCount(3);
    EXPECT_EQ(facet->columnCount(), 3);
    facet->setRowMajorOrder(false);
    EXPECT_FALSE(facet->rowMajorOrder());
    facet->setSpacing(4);
    facet->setOpticalAlignment(true);
    EXPECT_EQ(facet->spacing(), 4);
    EXPECT_TRUE(facet->opticalAlignment());

    facet->setLineOrientation(TextArt::VerticalRightToLeftLines);
    EXPECT_EQ(facet->lineOrientation(), TextArt::VerticalRightToLeftLines);
    host.text().clearCalls();
    // Value 40 is no orientation. It is dropped before the engine is called, so no
    // SetLineOrientation call is recorded and the host frame keeps vertical right-to-left.
    facet->setLineOrientation(static_cast<TextArt::LineOrientation>(40));
    EXPECT_EQ(host.text().callCount("TextFrame.SetLineOrientation"), 0u);
    EXPECT_EQ(area->orientation, ATE::kVerticalRightToLeftOrientation);

    // selected() reads the selected bit of the host art record, which is set here directly on the
    // host.
    area->art->attributes |= kAIArtAttrSelected;
    EXPECT_TRUE(facet->selected());
    // The frame's range covers its whole text, and its story has 5 characters, one per letter of
    // "Hello".
    EXPECT_EQ(facet->textRange()->contents(""), "Hello");
    EXPECT_EQ(facet->parentStory()->charCount(), 5);
}

TEST_F(TextFrameTest, LinesOfAFrame)
{
    // The \r is a paragraph break, so "one\rtwo" lays out as two lines.
    host::TextFrameObject* frame = pointText("one\rtwo");
    std::vector<std::shared_ptr<TextLine>> lines = artOf(frame).text()->textLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->textRange()->contents(""), "two");
    std::unique_ptr<TextArt> back = lines[0]->textFrame();
    ASSERT_NE(back, nullptr);
    // Going back from a line gives the frame, whose range spans both lines. Here "|" replaces the
    // \r, giving "one|two".
    EXPECT_EQ(back->textRange()->contents("|"), "one|two");
}

// A default story answers -1 for counts, null for objects and empty for lists. Kerning queries
// return false and leave their out-arguments as given. Setters and suspendReflow make no engine
// call.
TEST_F(TextStoryTest, AnEmptyStoryAnswersNothing)
{
    TextStory story;
    EXPECT_EQ(story.index(), -1);
    EXPECT_EQ(story.charCount(), -1);
    EXPECT_EQ(story.textRange(), nullptr);
    EXPECT_EQ(story.duplicate(), nullptr);
    EXPECT_EQ(story.selections(), nullptr);
    EXPECT_EQ(story.stories(), nullptr);
    EXPECT_EQ(story.textFrame(0), nullptr);
    EXPECT_TRUE(story.textFrames().empty() && story.paragraphs().empty() && story.words().empty() &&
                story.runs().empty());
    AutoKernType kind = OpticalKern;
    int value = 7;
    EXPECT_FALSE(story.kerningForRange(TextRange(), kind, value));
    EXPECT_FALSE(story.kerningForChar(0, kind, value));
    EXPECT_EQ(kind, OpticalKern);
    EXPECT_EQ(value, 7);
    story.setKerningForChar(0, 1);
    story.suspendReflow();
    EXPECT_EQ(story.ateStory(), nullptr);
    EXPECT_TRUE(host.text().calls().empty());
}

TEST_F(TextStoryTest, KerningOfCharactersWithinTheStory)
{
    host::TextFrameObject* frame = pointText("Hello");
    std::unique_ptr<TextStory> story = artOf(frame).text()->parentStory();
    AutoKernType kind = NoAutoKern;
    int value = 99;
    host.text().clearCalls();
    // Valid character indices run from 0 to charCount-1, here 0 to 4. Both -1 and 5 are refused
    // before any engine call, and value keeps 99.
    EXPECT_FALSE(story->kerningForChar(-1, kind, value));
    EXPECT_FALSE(story->kerningForChar(5, kind, value));
    story->setKerningForChar(5, 10);
    EXPECT_EQ(value, 99);
    EXPECT_EQ(host.text().callCount("Story.GetModelKernAtChar"), 0u);
    EXPECT_EQ(host.text().callCount("Story.SetKernAtChar"), 0u);

    // A plain kerning value set on one character reads back with the kind MetricKern.
    story->setKerningForChar(4, -25);
    ASSERT_TRUE(story->kerningForChar(4, kind, value));
    EXPECT_EQ(value, -25);
    EXPECT_EQ(kind, MetricKern);

    // textRange(1, 3) covers characters 1 and 2 of "Hello", the "el".
    std::unique_ptr<TextRange> range = story->textRange(1, 3);
    story->setAutoKerningForRange(*range, OpticalKern);
    ASSERT_TRUE(story->kerningForRange(*range, kind, value));
    EXPECT_EQ(kind, OpticalKern);
    // Values the engine does not know go as no kerning; codes it does not know come back as 0.
    story->setAutoKerningForRange(*range, static_cast<AutoKernType>(15));
    // Character 1, the first of the range, holds the engine's kNoAutoKern on the host story.
    EXPECT_EQ(frame->story->chars[1].kernKind, ATE::kNoAutoKern);
    // The host is made to answer GetKern with code 9, which has no AutoKernType, so kind comes
    // back as 0.
    host.text().answerValue("Story.GetKern", 9);
    ASSERT_TRUE(story->kerningForRange(*range, kind, value));
    EXPECT_EQ(kind, 0);

    value = 3;
    // An empty range is refused with false, and value keeps 3.
    EXPECT_FALSE(story->kerningForRange(TextRange(), kind, value));
    EXPECT_EQ(value, 3);
}

TEST_F(TextStoryTest, FramesOfAStoryInThreadOrder)
{
    host::TextFrameObject* first = areaText("alpha beta gamma delta", {0, 100, 30, 88});
    // The second frame is threaded onto the first frame's story. The first box is small, so the
    // text it cannot hold flows into the second.
    host::TextFrameObject* second = areaText("", {0, 80, 30, 68}, first->story);
    std::unique_ptr<TextStory> story = artOf(first).text()->parentStory();
    std::vector<std::shared_ptr<TextArt>> frames = story->textFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1]->textRange()->start(), artOf(second).text()->textRange()->start());
    EXPECT_GT(frames[1]->textRange()->start(), 0) << "the second frame shows what the first cannot";

    host.text().clearCalls();
    // A negative index is refused before the engine is asked for a frame.
    EXPECT_EQ(story->textFrame(-1), nullptr);
    EXPECT_EQ(host.text().callCount("Story.GetFrame"), 0u);
    ASSERT_NE(story->textFrame(1), nullptr);
    // Index 2 lies past the two frames but is not checked on this side. The engine's exception
    // passes through uncaught.
    EXPECT_THROW(story->textFrame(2), ATE::Exception) << "the engine judges the index";
    // When the host cannot give the art of the engine frame, textFrame answers null instead of a
    // frame.
    host.faults().failFunction(kAITextFrameSuite, "GetAITextFrame");
    EXPECT_EQ(story->textFrame(0), nullptr);
}

TEST_F(TextStoryTest, DuplicateRangesAndReflow)
{
    host::TextFrameObject* frame = pointText("Hello\rworld");
    std::unique_ptr<TextStory> story = artOf(frame).text()->parentStory();
    // Index 0 is the document's first story. The count 11 is "Hello", the \r and "world", so
    // "world" runs from 6 to 11.
    EXPECT_EQ(story->index(), 0);
    EXPECT_EQ(story->charCount(), 11);
    EXPECT_EQ(story->textRange(6, 11)->contents(""), "world");
    // The duplicate is a new story with the same text, so it compares unequal. The document then
    // holds two stories.
    std::unique_ptr<TextStory> copy = story->duplicate();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(*copy, *story);
    EXPECT_EQ(copy->textRange()->contents("|"), "Hello|world");
    EXPECT_EQ(story->stories()->size(), 2);

    EXPECT_EQ(artOf(frame).text()->textLines().size(), 2u);
    // While reflow is suspended, appending " again" leaves the line layout as it was. resumeReflow
    // lays the lines out anew, and the last line becomes "world again".
    story->suspendReflow();
    story->textRange()->insertAfter(" again");
    EXPECT_EQ(artOf(frame).text()->textLines().back()->textRange()->contents(""), "world")
        << "lines stay as they were while reflow is suspended";
    story->resumeReflow();
    EXPECT_EQ(artOf(frame).text()->textLines().back()->textRange()->contents(""), "world again");
}

TEST_F(TextStoryTest, StorySetsAndTheFocus)
{
    host::TextFrameObject* first = pointText("first");
    host::TextFrameObject* second = pointText("second");
    std::unique_ptr<TextStorySet> stories = artOf(first).text()->parentStory()->stories();
    ASSERT_EQ(stories->size(), 2);
    host.text().clearCalls();
    // A negative index is refused without asking the set for its size. Index 2 equals the size and
    // gives null.
    EXPECT_EQ(stories->story(-1), nullptr);
    EXPECT_EQ(host.text().callCount("Stories.GetSize"), 0u);
    EXPECT_EQ(stories->story(2), nullptr);
    EXPECT_EQ(stories->story(1)->textRange()->contents(""), "second");

    EXPECT_FALSE(stories->hasFocus());
    EXPECT_EQ(stories->focusedStory(), nullptr);
    // Setting an empty story leaves the set without a focus.
    stories->setFocusedStory(TextStory());
    EXPECT_FALSE(stories->hasFocus());
    stories->setFocusedStory(*artOf(second).text()->parentStory());
    EXPECT_TRUE(stories->hasFocus());
    EXPECT_EQ(*stories->focusedStory(), *artOf(second).text()->parentStory());
    stories->loseFocus();
    EXPECT_FALSE(stories->hasFocus());

    // The ranges of both stories are joined with nothing between them. The "|" would only replace
    // paragraph breaks, and there are none.
    EXPECT_EQ(stories->textRanges()->contents("|"), "firstsecond");
    EXPECT_EQ(stories->paragraphs().size(), 2u);
    EXPECT_EQ(stories->words().size(), 2u);

    // A default story set answers -1 for its size, no focus, null stories and empty lists.
    TextStorySet none;
    EXPECT_EQ(none.size(), -1);
    EXPECT_FALSE(none.hasFocus());
    EXPECT_EQ(none.story(0), nullptr);
    EXPECT_TRUE(none.runs().empty());
}

} // namespace
} // namespace core
} // namespace orv
