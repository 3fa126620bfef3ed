// The text operations of the current-document facade: the story with the text focus, the
// selected text, the current font, and the host side's text resources and focus.
#include "support/TextFixture.h"

#include "aip/document/CurrentDocument.h"
#include "aip/plugin/Illustrator.h"
#include "core/text/Font.h"
#include "core/text/TextArt.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextStory.h"
#include "platform/host/Fonts.h"
#include "platform/sdk/AIATETextUtil.h"
#include "platform/sdk/AIDocument.h"

namespace orv
{
namespace core
{
namespace
{

class TextFocusTest : public test::TextTest
{
protected:
    // Dereferences the host's text state for the fixture's document, so every test here relies on
    // that document having text state on the host side.
    host::DocumentText& docText() { return *host.text().documentText(document); }
};

// Walks the focus through four states: none, the first story, the other story, and none again
// after loseTextFocus. A refused story sits in between and does not move it.
TEST_F(TextFocusTest, TheFocusGoesToAStoryAndAway)
{
    host::TextFrameObject* frame = pointText("Hello");
    host::TextFrameObject* other = pointText("World", {10, 600});
    EXPECT_EQ(current().focusedText(), nullptr);
    EXPECT_FALSE(current().hasTextFocus());

    std::unique_ptr<TextStory> story = artOf(frame).text()->parentStory();
    ASSERT_NE(story, nullptr);
    EXPECT_TRUE(current().setFocusedText(*story));
    EXPECT_TRUE(current().hasTextFocus());
    std::unique_ptr<TextStory> focused = current().focusedText();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(*focused == *story);
    // The focus is written through to the host document, so the host's focus is the engine story
    // behind the frame.
    EXPECT_EQ(docText().focus, frame->story);

    std::unique_ptr<TextStory> otherStory = artOf(other).text()->parentStory();
    EXPECT_TRUE(current().setFocusedText(*otherStory));
    EXPECT_TRUE(*current().focusedText() == *otherStory);

    EXPECT_FALSE(current().setFocusedText(TextStory())) << "an empty story";
    EXPECT_TRUE(*current().focusedText() == *otherStory) << "the focus stays";

    current().loseTextFocus();
    EXPECT_EQ(current().focusedText(), nullptr);
    EXPECT_FALSE(current().hasTextFocus());
}

// Each call goes to the host rather than to a remembered answer. After a successful set, a failing
// GetTextFocus still gives null, not the story just set.
TEST_F(TextFocusTest, TheFocusAsksTheHostEachTime)
{
    host::TextFrameObject* frame = pointText("Hello");
    std::unique_ptr<TextStory> story = artOf(frame).text()->parentStory();
    // FaultMode::Always keeps the call failing until faults().clear() on the next line but one.
    host.faults().failFunction(kAIDocumentSuite, "SetTextFocus", host::FaultMode::Always);
    EXPECT_FALSE(current().setFocusedText(*story));
    host.faults().clear();
    EXPECT_TRUE(current().setFocusedText(*story));
    host.faults().failFunction(kAIDocumentSuite, "GetTextFocus", host::FaultMode::Always);
    EXPECT_EQ(current().focusedText(), nullptr) << "a failed call gives no story";
    host.faults().clear();
}

// With nothing selected, the answer is a set of size 0, not null. Null is left for a failed host
// call, as at the end of the test.
TEST_F(TextFocusTest, SelectedTextIsANewSetOfRanges)
{
    host::TextFrameObject* frame = pointText("Hello world");
    std::unique_ptr<TextRangeSet> none = current().selectedText();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->size(), 0);

    // The last argument adds to the selection rather than replacing it. In "Hello world", 1..3 is
    // "el" and 6..11 is "world", with the end index exclusive.
    docText().select(frame->story, 1, 3, true);
    docText().select(frame->story, 6, 11, true);
    std::unique_ptr<TextRangeSet> selected = current().selectedText();
    ASSERT_NE(selected, nullptr);
    ASSERT_EQ(selected->size(), 2);
    std::unique_ptr<TextRange> first = selected->textRange(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->start(), 1);
    EXPECT_EQ(first->end(), 3);
    // The argument stands in for paragraph breaks. "world" has none, so it comes back unchanged.
    EXPECT_EQ(selected->textRange(1)->contents("\n"), "world");

    host.faults().failFunction(kAIDocumentSuite, "GetTextSelection", host::FaultMode::Always);
    EXPECT_EQ(current().selectedText(), nullptr);
    host.faults().clear();
}

TEST_F(TextFocusTest, TheCurrentFontOfTheDocument)
{
    std::unique_ptr<Font> font = current().currentFont();
    ASSERT_NE(font, nullptr);
    // With no font set, the answer is the host's default font, compared by its key.
    EXPECT_EQ(font->aiFontKey(), host.fonts().defaultFont()->key());

    const Font bold(host.fonts().at(1)->key());
    current().setCurrentFont(bold);
    EXPECT_EQ(*current().currentFont(), bold);
    // Setting the font hands the host document the very font object at index 1, not a copy of its
    // key.
    EXPECT_EQ(docText().currentFont, host.fonts().at(1));

    // A null key is ignored, and the font set before stays current.
    current().setCurrentFont(Font(static_cast<AIFontKey>(nullptr)));
    EXPECT_EQ(*current().currentFont(), bold) << "a font without key changes nothing";

    // A failing GetCurrentFont in the text utility suite makes currentFont give null.
    host.faults().failFunction(kAIATETextUtilSuite, "GetCurrentFont", host::FaultMode::Always);
    EXPECT_EQ(current().currentFont(), nullptr);
    host.faults().clear();
}

TEST_F(TextFocusTest, TheHostSideGivesTheDocumentsReferences)
{
    host::TextFrameObject* frame = pointText("Hello");
    aip::CurrentDocument* hostDocument = aip::Illustrator::instance()->currentDocument();
    ASSERT_NE(hostDocument, nullptr);
    // The pointer types on the two sides differ, so both are compared as void*.
    EXPECT_EQ(reinterpret_cast<void*>(hostDocument->textResources()),
              reinterpret_cast<void*>(docText().resources));
    EXPECT_EQ(hostDocument->textFocus(), nullptr);
    // The focus is written straight into the host state, bypassing the facade. textFocus shows it
    // at once, so it reads the host on each call.
    docText().focus = frame->story;
    EXPECT_EQ(reinterpret_cast<void*>(hostDocument->textFocus()),
              reinterpret_cast<void*>(frame->story));

    host.faults().failFunction(kAIDocumentSuite, "GetTextResources", host::FaultMode::Always);
    EXPECT_EQ(hostDocument->textResources(), nullptr);
    host.faults().clear();
}

} // namespace
} // namespace core
} // namespace orv
