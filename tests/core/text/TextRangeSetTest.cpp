// Text range sets (one host collection that every handle on it sees change), paragraphs and
// words.
#include "support/TextFixture.h"

#include "core/text/TextArt.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextPara.h"
#include "core/text/TextParaFeatures.h"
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

using TextRangeSetTest = test::TextTest;
using TextParaTest = test::TextTest;

TEST_F(TextRangeSetTest, MembersAreTheHostCollectionsForEveryHandle)
{
    // Paragraphs break at each return, giving "one\r", "\ntwo\r" and "three\nfour"; a lone line
    // feed breaks none.
    host::TextFrameObject* frame = pointText("one\r\ntwo\rthree\nfour");
    std::unique_ptr<TextRange> all = artOf(frame).text()->textRange();
    TextRangeSet set;
    // The copy is a second handle on the same host collection, not a new set.
    TextRangeSet same(set);
    EXPECT_EQ(set.size(), 0);
    EXPECT_EQ(set.contents("\n"), "");
    // An empty range is not added, so the count stays 0.
    set.add(TextRange());
    EXPECT_EQ(same.size(), 0);
    set.add(*all);
    EXPECT_EQ(same.size(), 1) << "both handles stand for one collection";
    EXPECT_EQ(same.contents("\n"), "one\ntwo\nthree\nfour");

    host.text().clearCalls();
    // With one member, indices -1 and 1 are out of range, and both reads and both removals return
    // before asking the host.
    EXPECT_EQ(set.textRange(-1), nullptr);
    EXPECT_EQ(set.textRange(1), nullptr);
    set.remove(-1);
    set.remove(1);
    EXPECT_EQ(host.text().callCount("TextRanges.Item"), 0u);
    EXPECT_EQ(host.text().callCount("TextRanges.Remove"), 0u);
    EXPECT_EQ(set.textRange(0)->size(), all->size());

    std::unique_ptr<TextRange> first = all->duplicate();
    first->setRange(0, 3);
    set.add(*first);
    // The members' contents are joined with nothing between them; the separator only replaces the
    // returns inside each member.
    EXPECT_EQ(set.contents("|"), "one|two|three\nfourone");
    EXPECT_EQ(set.paragraphs().size(), 4u)
        << "three paragraphs of the first range, one of the next";
    // The words are one, two, three and four from the whole text, plus one from the added range.
    EXPECT_EQ(set.words().size(), 5u);
    // Removal through either handle shows in the other, which sees 1 member left and then none.
    set.remove(0);
    EXPECT_EQ(same.size(), 1);
    set.removeAll();
    EXPECT_EQ(same.size(), 0);
}

TEST_F(TextRangeSetTest, FeaturesCaseAndSelectionOfTheWholeSet)
{
    host::TextFrameObject* frame = pointText("alpha beta");
    std::unique_ptr<TextRange> all = artOf(frame).text()->textRange();
    std::unique_ptr<TextRange> alpha = all->duplicate();
    alpha->setRange(0, 5);
    TextRangeSet set;
    set.add(*alpha);

    TextCharFeatures features;
    features.setTracking(50);
    // Tracking goes only to "alpha", the single member of the set.
    set.setLocalCharFeatures(features);
    EXPECT_TRUE(set.hasLocalCharFeatures());
    int tracking = 0;
    EXPECT_TRUE(set.localCharFeatures()->tracking(tracking));
    EXPECT_EQ(tracking, 50);
    // The whole text has no single tracking value, because "beta" differs.
    EXPECT_FALSE(all->uniqueCharFeatures()->tracking(tracking)) << "beta keeps the default";
    set.clearLocalCharFeatures();
    EXPECT_FALSE(set.hasLocalCharFeatures());

    TextParaFeatures para;
    para.setSpaceBefore(6);
    // The paragraph holding "alpha" is the whole text, so the whole text's unique paragraph
    // features show the space.
    set.replaceOrAddLocalParaFeatures(para);
    double space = 0;
    EXPECT_TRUE(all->uniqueParaFeatures()->spaceBefore(space)) << "the paragraph is one";
    EXPECT_EQ(space, 6);

    set.changeCase(UpperCase);
    host.text().clearCalls();
    // Codes 15 and 50 match no case kind and are dropped before any host call.
    set.changeCase(static_cast<CaseChangeType>(15));
    set.changeCase(static_cast<CaseChangeType>(50));
    EXPECT_EQ(host.text().callCount("TextRanges.ChangeCase"), 0u);
    EXPECT_EQ(all->contents(""), "ALPHA beta");

    set.select(false);
    EXPECT_EQ(all->selections()->contents(""), "ALPHA");
    set.deselect();
    EXPECT_EQ(all->selections()->size(), 0);

    TextRangeSet none(set);
    // Assignment makes the handle stand for the story's selections, which are empty after the
    // deselect, not for the set it was copied from.
    none = *artOf(frame).text()->parentStory()->selections();
    EXPECT_EQ(none.size(), 0);
}

TEST_F(TextParaTest, ParagraphsTheirTextAndTheirWords)
{
    host::TextFrameObject* frame = pointText("First one.\r\nSecond\rthird");
    std::unique_ptr<TextStory> story = artOf(frame).text()->parentStory();
    std::vector<std::shared_ptr<TextPara>> paragraphs = story->paragraphs();
    ASSERT_EQ(paragraphs.size(), 3u);
    // "First one." is 10 characters, plus the return.
    EXPECT_EQ(paragraphs[0]->length(), 11);
    EXPECT_EQ(paragraphs[0]->contents("\n"), "First one.\n");
    // The second paragraph starts with the line feed left over after the first paragraph's return.
    EXPECT_EQ(paragraphs[1]->contents("\n"), "\nSecond\n") << "a lone line feed stays";
    EXPECT_EQ(*paragraphs[0]->story(), *story);
    EXPECT_EQ(paragraphs[2]->textRange()->contents(""), "third");
    EXPECT_EQ(paragraphs[2]->textRangeSet()->size(), 1);

    std::vector<std::shared_ptr<TextPara>> again = story->paragraphs();
    for (size_t i = 0; i < paragraphs.size(); ++i)
        EXPECT_EQ(*paragraphs[i], *again[i]) << "the engine keeps its paragraphs";

    std::vector<std::shared_ptr<TextWord>> words = paragraphs[0]->words();
    std::vector<std::shared_ptr<TextWord>> other = paragraphs[0]->words();
    ASSERT_EQ(words.size(), 2u);
    // Two different words are unequal, and so is the same word when it is read by a second call.
    EXPECT_NE(*words[0], *words[1]);
    EXPECT_NE(*words[0], *other[0]);
    std::shared_ptr<TextWord> kept = words[1];
    paragraphs.clear();
    again.clear();
    story.reset();
    // The kept word still works after its paragraphs and its story are released.
    std::unique_ptr<ATE::IWordsIterator> iterator = kept->ateWord();
    ASSERT_NE(iterator, nullptr);
    // "one." starts at offset 6 and ends in one terminating full stop.
    EXPECT_EQ(iterator->Item().GetStart(), 6);
    EXPECT_EQ(iterator->GetTrailingTerminatingPunctuationCount(), 1);

    TextPara none;
    // A default paragraph reports -1, empty text, no words and no story.
    EXPECT_EQ(none.length(), -1);
    EXPECT_EQ(none.contents("\n"), "");
    EXPECT_TRUE(none.words().empty());
    EXPECT_EQ(none.story(), nullptr);
    EXPECT_EQ(TextWord().ateWord(), nullptr);
}

} // namespace
} // namespace core
} // namespace orv
