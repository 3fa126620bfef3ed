// Text views as a person uses them: typing, pasting and Return reach the callbacks with the
// text that caused them, the editing ends when the window stops being key, selections read
// and set in bytes or characters, and a read-only view stays read-only. Also how the view is
// laid out in its scroll view.
#include "core/controls/TextView.h"
#include "core/values/Rect.h"
#include "orv_pui/Sources/TextView.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaTextView.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/Window.h"
#include "support/ControlsFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

class TextViewTest : public test::ControlsTest
{
protected:
    // This reaches the text view inside the scroll view through the platform object, and gives
    // nullptr when _impl is not a pui::TextView.
    static __k9m33mCocoaTextView* document(const TextView& view)
    {
        auto* platform = dynamic_cast<pui::TextView*>(view._impl());
        return platform != nullptr ? platform->documentView() : nullptr;
    }
    std::vector<std::string> log;
};

TEST_F(TextViewTest, TheDocumentViewFillsTheScrollViewBesideItsScroller)
{
    // The third argument is the editable flag: false makes editable() read false, and a copy of a
    // view made with true is editable.
    TextView view(Rect(0, 0, 300, 120), "", true);
    auto* scroll = dynamic_cast<k9m33mCocoaTextView*>(view.platformWidget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->hasVerticalScroller());
    EXPECT_FALSE(scroll->hasHorizontalScroller());
    EXPECT_EQ(scroll->borderType(), 1);
    __k9m33mCocoaTextView* text = document(view);
    ASSERT_NE(text, nullptr);
    // The document view is 285 of the 300 points wide, which leaves 15 beside the vertical
    // scroller, and it takes the full 120 height.
    EXPECT_EQ(text->frame().size.width, 285);
    EXPECT_EQ(text->frame().size.height, 120);
    EXPECT_EQ(text->textContainerSize().width, 288);
    EXPECT_EQ(text->textContainerInset().width, -2);
    EXPECT_EQ(view.type(), TextViewWidgetType);
}

TEST_F(TextViewTest, TypingPastingAndReturnReachTheCallbacksAndTheEditingEndsWithTheKeyWindow)
{
    TextView view(Rect(10, 10, 200, 80), "", true);
    ASSERT_TRUE(panel().addWidget(view));
    // Both callbacks log the text and the last character typed as they stand when the callback
    // runs.
    test::Logged changing(log, "changing",
                          [&] { return view.text() + "|" + view.lastCharTyped(); });
    test::Logged changed(log, "changed", [&] { return view.text() + "|" + view.lastCharTyped(); });
    view.setValueChangingCallback(changing.callback());
    view.setValueChangedCallback(changed.callback());
    cocoa::Pasteboard::generalPasteboard()->clearContents();
    cocoa::Pasteboard::generalPasteboard()->writeObjects(
        {cocoa::String::stringWithUTF8String("abc")});

    // The click goes to the document view, not the scroll view around it, to give the view the
    // focus.
    ASSERT_TRUE(user.click(document(view)));
    EXPECT_TRUE(view.hasFocus());
    user.type("x");
    user.pressKey("v", cocoa::EventModifierFlagCommand);
    user.keyPress(cocoa::UserDriver::Return);
    // A paste logs the whole pasted text as the last character typed, and Return adds a newline
    // without ending the editing, so no changed entry appears yet.
    EXPECT_EQ(
        log, std::vector<std::string>({"changing:x|x", "changing:xabc|abc", "changing:xabc\n|\n"}));
    EXPECT_EQ(view.lastCharTyped(), "");

    // Another window becomes key: within 0.05 s the view gives its focus up and the editing ends.
    cocoa::Window* other = new cocoa::Window(cocoa::NSMakeRect(500, 500, 100, 100),
                                             cocoa::WindowStyleMaskTitled, 2, false);
    other->makeKeyAndOrderFront(nullptr);
    // 0.06 s is past the 0.05 s wait, so by now the focus timer has run and been cleared; the
    // changed entry has an empty last character.
    user.advance(0.06);
    EXPECT_FALSE(view.hasFocus());
    EXPECT_EQ(log.back(), "changed:xabc\n|");
    EXPECT_EQ(document(view)->focusTimer(), nullptr);
    other->orderOut(nullptr);
    // This release balances the new above.
    other->release();
}

TEST_F(TextViewTest, AReadOnlyViewStaysReadOnlyAndADisabledOneTakesNothing)
{
    TextView notes(Rect(10, 10, 200, 80), "Notes", false);
    ASSERT_TRUE(panel().addWidget(notes));
    EXPECT_FALSE(notes.editable());
    // Enabling a read-only view does not make it editable, but it stays selectable, and typing
    // into it leaves the text as it was.
    notes.setEnabled(true);
    EXPECT_FALSE(document(notes)->isEditable());
    EXPECT_TRUE(document(notes)->isSelectable());
    ASSERT_TRUE(user.click(document(notes)));
    user.type("x");
    EXPECT_EQ(notes.text(), "Notes");

    notes.setEnabled(false);
    EXPECT_FALSE(notes.enabled());
    // Disabled, the view can no longer be selected and its text colour changes, here with a red
    // component of 0.6.
    EXPECT_FALSE(document(notes)->isSelectable());
    EXPECT_EQ(document(notes)->textColor()->redComponent(), 0.6);
}

TEST_F(TextViewTest, SelectionsNeedTheFocusAndSettingOneFocusesTheView)
{
    TextView view(Rect(10, 10, 200, 80),
                  "a\xf0\x9f\x98\x80"
                  "b",
                  true);
    ASSERT_TRUE(panel().addWidget(view));
    // The 7s are sentinels: without the focus the read fails and leaves both outputs untouched.
    uint32_t start = 7, length = 7;
    EXPECT_FALSE(view.selectionRangeUTF32(start, length));
    EXPECT_EQ(start, 7u);
    // Byte 2 lies inside the 4-byte emoji at bytes 1 to 4, so the selection widens to the whole
    // character (character 1, length 1; bytes 1, length 4), and setting it also focuses the view.
    view.setSelectionRange(2, 1);
    EXPECT_TRUE(view.hasFocus());
    ASSERT_TRUE(view.selectionRangeUTF32(start, length));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(length, 1u);
    ASSERT_TRUE(view.selectionRange(start, length));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(length, 4u);

    view.setAlignment(TextView::CenterAlignment);
    EXPECT_EQ(view.alignment(), TextView::CenterAlignment);
    // An alignment value outside the named ones reads back as left alignment.
    view.setAlignment(TextView::Alignment(25));
    EXPECT_EQ(view.alignment(), TextView::LeftAlignment);
    // A copy keeps text, flag and callbacks, not the style.
    view.setBold(true);
    test::Logged changed(log, "changed");
    view.setValueChangedCallback(changed.callback());
    std::unique_ptr<TextView> twin(view.duplicate());
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->text(), view.text());
    EXPECT_TRUE(twin->editable());
    EXPECT_FALSE(twin->bold());
    // The copy's valueChanged runs the callback it carried over, while the bold style was not
    // copied.
    twin->valueChanged();
    EXPECT_EQ(log, std::vector<std::string>({"changed"}));
}

} // namespace
} // namespace core
} // namespace orv
