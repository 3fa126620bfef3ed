// The simulated text engine's model: spans that move with edits, paragraphs that split and
// merge with their attributes, attributes resolved through styles, words, composition into
// lines and threaded frames, and the text of art that is copied, disposed of or closed.
#include "platform/host/HostTestSupport.h"

#include "platform/host/Art.h"
#include "platform/host/Document.h"
#include "platform/host/TextLayout.h"
#include "platform/host/TextModel.h"
#include "platform/host/UnicodeText.h"
#include "platform/sdk/AITextFrame.h"

namespace orv
{
namespace host
{
namespace test
{
namespace
{

class TextModelTest : public HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // Every test starts with a fresh document named "Text", checked here so tests can use it
        // directly.
        document = driver.newDocument("Text");
        ASSERT_NE(document, nullptr);
    }

    // Widens each byte into one text unit, so only ASCII gives the intended characters.
    static TextUnits units(const std::string& ascii)
    {
        return TextUnits(ascii.begin(), ascii.end());
    }

    // Makes text-frame art above all others with the given bounds, attaches an engine frame of the
    // given type and appends the text at the end of the frame's story; passing an earlier story
    // threads the new frame onto it, which is why its text can be empty.
    TextFrameObject* frame(ATE::TextFrameType type, AIRealRect bounds, const std::string& text,
                           TextStoryObject* after = nullptr)
    {
        AIErr err = kNoErr;
        ArtRecord* art = document->newArt(kAIArtTypeTextFrame, kPlaceAboveAll, nullptr, err);
        art->bounds = bounds;
        TextFrameObject* made = host.text().newFrame(art, type, after);
        made->story->insert(made->story->size(), units(text), nullptr, nullptr);
        return made;
    }

    // The text of each line of the frame.
    std::vector<std::string> lines(TextFrameObject* f)
    {
        std::vector<std::string> out;
        // Line start and end are offsets into the whole story, so a threaded frame's lines index
        // the shared text.
        for (TextLineObject* line : f->lines())
        {
            const TextUnits part = f->story->text.substr(
                static_cast<size_t>(line->start), static_cast<size_t>(line->end - line->start));
            out.push_back(std::string(part.begin(), part.end()));
        }
        return out;
    }

    Document* document = nullptr;
};

TEST_F(TextModelTest, SpansMoveWithEdits)
{
    TextFrameObject* f = frame(ATE::kPointTextFrame, {0, 0, 0, 0}, "abcdef");
    TextStoryObject* story = f->story;
    TextSpanObject* range = host.text().make<TextSpanObject>(TextKind::TextRange, story, 2, 4);
    // The retain keeps the span alive and listed on the story until the drop at the end.
    host.text().retain(range);
    // An insertion before the span shifts both ends by its length: 2..4 becomes 4..6.
    story->insert(0, units("XY"), nullptr, nullptr);
    EXPECT_EQ(range->span.start, 4);
    EXPECT_EQ(range->span.end, 6);
    // Offset 5 lies inside 4..6, so only the end moves, to 7.
    story->insert(5, units("-"), nullptr, nullptr);
    EXPECT_EQ(range->span.start, 4);
    EXPECT_EQ(range->span.end, 7) << "an insertion inside widens the span";
    // Remove takes a start and an end: units 1..5 go, the start 4 inside them clamps to 1, and the
    // end 7 moves back by 4 to 3.
    story->remove(1, 5);
    EXPECT_EQ(range->span.start, 1);
    EXPECT_EQ(range->span.end, 3);
    // The text goes in at the span's end 3; passing the span as the inserting one makes it take
    // the new unit, ending at 4.
    story->insert(3, units("!"), nullptr, &range->span);
    EXPECT_EQ(range->span.end, 4) << "the span that inserts grows by the text";
    host.text().drop(range);
    // Dropping the last hold takes the span off the story's list.
    EXPECT_TRUE(story->spans.empty());
}

TEST_F(TextModelTest, ParagraphsSplitAndMergeWithTheirAttributes)
{
    TextFrameObject* f = frame(ATE::kPointTextFrame, {0, 0, 0, 0}, "one");
    TextStoryObject* story = f->story;
    story->paras[0].local.SpaceBefore = 4.0;
    // The story becomes "one\rtwo\rthree", three paragraphs, each new one copying the attributes
    // of the paragraph that was split.
    story->insert(3, units("\rtwo\rthree"), nullptr, nullptr);
    ASSERT_EQ(story->paras.size(), 3u);
    EXPECT_EQ(story->paras[2].local.SpaceBefore, 4.0) << "new paragraphs take the split one's";
    story->paras[1].local.SpaceBefore = 8.0;
    // Removing unit 3, the first return, joins "one" and "two"; the joined paragraph keeps 4.0 and
    // the second's 8.0 is lost. The text is now "onetwo\rthree", so offset 5 is in paragraph 0 and
    // paragraph 1 starts at 7.
    story->remove(3, 4);
    ASSERT_EQ(story->paras.size(), 2u);
    EXPECT_EQ(story->paras[0].local.SpaceBefore, 4.0) << "the first of the merged keeps its own";
    EXPECT_EQ(story->paragraphOf(5), 0);
    EXPECT_EQ(story->paragraphStart(1), 7);
    EXPECT_EQ(story->paragraphEnd(1), story->size());
}

TEST_F(TextModelTest, AttributesResolveThroughStyles)
{
    TextFrameObject* f = frame(ATE::kPointTextFrame, {0, 0, 0, 0}, "ab");
    TextStoryObject* story = f->story;
    DocumentText* text = host.text().documentText(document);
    // With no styles set, a character resolves to the defaults: size 12 and the host's default
    // font.
    EXPECT_EQ(story->resolvedChar(0).FontSize, 12.0);
    EXPECT_EQ(story->resolvedChar(0).Font, host.fonts().defaultFont());

    TextCharStyleObject* parent =
        host.text().make<TextCharStyleObject>(host.text(), text, units("P"));
    TextCharStyleObject* child =
        host.text().make<TextCharStyleObject>(host.text(), text, units("C"));
    host.text().retain(parent);
    host.text().retain(child);
    text->charStyles.push_back(parent);
    text->charStyles.push_back(child);
    parent->features->attrs.FontSize = 20.0;
    parent->features->attrs.Tracking = 5;
    // Resolving looks at the character's local attributes, then its style, then that style's
    // parent, then the normal style: Tracking 9 comes from the child over the parent's 5, FontSize
    // 20 from the parent, Ligature from the character itself.
    child->parent = parent;
    child->features->attrs.Tracking = 9;
    story->chars[1].charStyle = child;
    story->chars[1].local.Ligature = true;
    const CharAttrs resolved = story->resolvedChar(1);
    EXPECT_EQ(resolved.FontSize, 20.0);
    EXPECT_EQ(resolved.Tracking, 9);
    EXPECT_EQ(resolved.Ligature, true);
    EXPECT_EQ(resolved.HorizontalScale, 1.0) << "the normal style beneath";
    // The two characters differ in style, so the range 0..2 gives two runs.
    EXPECT_EQ(styleRuns(*story, 0, 2).size(), 2u);
}

TEST_F(TextModelTest, WordsAndWhatTrailsThem)
{
    // Offsets: "Hi" is 2..4, "there" 6..11, "you" 14..17.
    const TextUnits text = units("  Hi, there!  you");
    const std::vector<TextWord> words = findWords(text, 0, static_cast<int32_t>(text.size()));
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].start, 2);
    EXPECT_EQ(words[0].end, 4);
    // After "Hi" come a comma and a space, so trailing is 2 with one space, and the comma is not
    // counted as terminating punctuation.
    EXPECT_EQ(words[0].trailing, 2);
    EXPECT_EQ(words[0].trailingSpaces, 1);
    EXPECT_EQ(words[0].terminatingPunctuation, 0);
    // After "there" come "!" and two spaces: trailing 3, with the "!" as terminating punctuation;
    // "you" ends the text, so nothing trails it.
    EXPECT_EQ(words[1].terminatingPunctuation, 1);
    EXPECT_EQ(words[1].trailing, 3);
    EXPECT_EQ(words[2].trailing, 0);
}

TEST_F(TextModelTest, CompositionWrapsAreaTextAndThreadsFrames)
{
    // Units of 6 points: 4 fit a width of 24; lines are 14.4 high, two fit a height of 30.
    TextFrameObject* first = frame(ATE::kAreaTextFrame, {0, 100, 24, 70}, "aa bb cc dd\ree");
    // "aa bb" would be 5 units, over the 4 that fit, so the line breaks after the space; the frame
    // is full after two lines.
    EXPECT_EQ(lines(first), (std::vector<std::string>{"aa ", "bb "}));
    TextFrameObject* second = frame(ATE::kAreaTextFrame, {0, 60, 24, 30}, "", first->story);
    // The threaded frame goes on in the first frame's story from where it stopped, taking its own
    // two lines.
    EXPECT_EQ(lines(second), (std::vector<std::string>{"cc ", "dd\r"})) << "\"ee\" overflows";
    EXPECT_EQ(first->lines()[1]->baseline.start.v, static_cast<float>(100 - 9.6 - 14.4));
    // The second frame's shown text starts at 6, just after "aa bb " in the shared story.
    EXPECT_EQ(second->shownSpan().first, 6);

    TextFrameObject* point = frame(ATE::kPointTextFrame, {5, 50, 5, 50}, "long line\rnext");
    // Point text does not wrap: it breaks only at the return, so the first line's baseline runs 9
    // units of 6 from h 5 to 59.
    EXPECT_EQ(lines(point), (std::vector<std::string>{"long line\r", "next"}));
    EXPECT_EQ(point->lines()[0]->baseline.end.h, 5 + 9 * 6);
}

TEST_F(TextModelTest, TextGoesWithItsArt)
{
    TextFrameObject* f = frame(ATE::kPointTextFrame, {0, 0, 0, 0}, "kept");
    ArtRecord* art = f->art;
    AIErr err = kNoErr;
    ArtRecord* copy = document->duplicateArt(art, kPlaceAboveAll, nullptr, err);
    ASSERT_NE(copy, nullptr);
    // Duplicating the art also gives the copy a frame with a story of its own holding the same
    // text.
    TextFrameObject* copied = host.text().existingFrame(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied->story, f->story);
    EXPECT_EQ(copied->story->text, units("kept"));

    // A caller's range outlives the art, but its story is gone with it.
    TextStoryObject* story = f->story;
    TextSpanObject* range =
        host.text().handOut(host.text().make<TextSpanObject>(TextKind::TextRange, story, 0, 2));
    document->disposeArt(art);
    EXPECT_EQ(host.text().existingFrame(art), nullptr);
    EXPECT_FALSE(story->alive());
    EXPECT_FALSE(range->usable());
    const ATE::TextRangeSuite& ranges = suite<ATE::TextRangeSuite>(ATE_SUITE_NAME(TextRange), 1);
    int32_t start = -1;
    // A range whose story is gone answers queries with kBadParameter, but its release still
    // succeeds so the caller can give it back.
    EXPECT_EQ(ranges.GetStart(reinterpret_cast<ATE::TextRangeRef>(range), &start),
              ATE::kBadParameter);
    EXPECT_EQ(ranges.Release(reinterpret_cast<ATE::TextRangeRef>(range)), ATE::kNoError);

    driver.closeDocument(document);
    // Closing the document ends every story and leaves no reference outstanding.
    EXPECT_EQ(host.text().live(TextKind::Story), 0u);
    EXPECT_EQ(host.text().outstanding(), 0);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
