// Text fields as a person types into them: each change and the end of editing reach their
// callbacks in order with the key that caused them, Command-A and Command-V work on the text
// being edited, Tab moves along the tab order, text can be dropped on a field, and a field
// that goes while its key monitor runs is never written again. Also selections in UTF-8 bytes
// over text with multi-byte and non-BMP characters.
#include "core/controls/TextField.h"
#include "core/ui/TabOrder.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/TextField.h"
#include "platform/cocoa/Drag.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/TextView.h"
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

class TextFieldTest : public test::ControlsTest
{
protected:
    static pui::TextField* platform(const TextField& field)
    {
        return dynamic_cast<pui::TextField*>(field._impl());
    }
    // The field's value callbacks note the text, the key that led to them and its modifiers.
    void watch(TextField& field, test::Logged& changing, test::Logged& changed)
    {
        field.setValueChangingCallback(changing.callback());
        field.setValueChangedCallback(changed.callback());
    }
    std::string seen(TextField& field)
    {
        return field.text() + "|" + field.lastCharTyped() + "|" +
               std::to_string(platform(field)->lastModifierKeys());
    }
    std::vector<std::string> log;
};

TEST_F(TextFieldTest, TypingEditKeysAndReturnReachTheCallbacksInOrder)
{
    TextField field(Point(10, 10), "old", 150);
    ASSERT_TRUE(panel().addWidget(field));
    test::Logged changing(log, "changing", [&] { return seen(field); });
    test::Logged changed(log, "changed", [&] { return seen(field); });
    watch(field, changing, changed);

    ASSERT_TRUE(user.click(field.platformWidget()));
    EXPECT_TRUE(field.hasFocus());
    // Clicked into, everything is selected: typing replaces it.
    user.type("Hi");
    cocoa::Pasteboard::generalPasteboard()->clearContents();
    cocoa::Pasteboard::generalPasteboard()->writeObjects(
        {cocoa::String::stringWithUTF8String("ñé")});
    user.pressKey("a", cocoa::EventModifierFlagCommand);
    uint32_t start = 9, length = 9;
    ASSERT_TRUE(field.selectionRangeUTF32(start, length));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(length, 2u);
    user.pressKey("v", cocoa::EventModifierFlagCommand);
    // The pasted text stays selected.
    ASSERT_TRUE(field.selectionRange(start, length));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(length, 4u);
    user.keyPress(cocoa::UserDriver::Return);
    EXPECT_EQ(log, std::vector<std::string>({"changing:H|H|1", "changing:Hi|i|0", "changing:ñé|v|8",
                                             "changed:ñé|\n|0"}));
    // Return keeps the key monitor; after each callback the key is forgotten.
    EXPECT_NE(ui()->textFieldKeyMonitor, nullptr);
    EXPECT_EQ(field.lastCharTyped(), "");
}

TEST_F(TextFieldTest, TabMovesAlongTheTabOrderAndEndsTheEditing)
{
    TextField first(Point(10, 10), "one", 100), second(Point(10, 40), "two", 100);
    ASSERT_TRUE(panel().addWidget(first) && panel().addWidget(second));
    TabOrder order;
    order.pushBack(first);
    order.pushBack(second);
    test::Logged changing(log, "changing", [&] { return seen(first); });
    test::Logged changed(log, "changed", [&] { return seen(first); });
    watch(first, changing, changed);

    ASSERT_TRUE(user.click(first.platformWidget()));
    user.keyPress(cocoa::UserDriver::Tab);
    EXPECT_EQ(log, std::vector<std::string>({"changed:one|\t|0"}));
    EXPECT_TRUE(second.hasFocus());
    // The second field's whole text is selected, and its own monitor runs.
    uint32_t start = 9, length = 9;
    ASSERT_TRUE(second.selectionRangeUTF32(start, length));
    EXPECT_EQ(length, 3u);
    ASSERT_NE(ui()->textFieldKeyMonitorWidget, nullptr);
    EXPECT_EQ(ui()->textFieldKeyMonitorWidget, second._impl());
    EXPECT_EQ(first.text(), "one") << "the field editor inserted no tab";
    // Focusing fires no value callback.
    log.clear();
    first.focus();
    EXPECT_TRUE(log.empty());
}

TEST_F(TextFieldTest, AFieldThatWentWhileItsMonitorRanIsNeverWritten)
{
    {
        TextField field(Point(10, 10), "gone", 100);
        ASSERT_TRUE(panel().addWidget(field));
        ASSERT_TRUE(user.click(field.platformWidget()));
        user.keyPress(cocoa::UserDriver::Return);
        ASSERT_EQ(ui()->textFieldKeyMonitorWidget, field._impl());
        panel().removeWidget(field);
    }
    EXPECT_EQ(ui()->textFieldKeyMonitor, nullptr);
    EXPECT_EQ(ui()->textFieldKeyMonitorWidget, nullptr);
    // Keys anywhere afterwards reach no freed field (the sanitizers watch this).
    user.type("x");
    user.keyPress(cocoa::UserDriver::Return);
}

TEST_F(TextFieldTest, SelectionsMapExactlyBetweenBytesCharactersAndUnits)
{
    // a, ñ (2 bytes), 😀 (4 bytes, two UTF-16 units), a unit separator, b.
    const std::string text = "a\xc3\xb1\xf0\x9f\x98\x80\x1f"
                             "b";
    TextField field(Point(10, 10), text, 150);
    ASSERT_TRUE(panel().addWidget(field));
    uint32_t start = 77, length = 77;
    EXPECT_FALSE(field.selectionRange(start, length)) << "not being edited";
    EXPECT_EQ(start, 77u);

    struct Read
    {
        uint32_t characters, count;
        uint32_t bytes, byteCount;
    } reads[] = {{1, 1, 1, 2}, {2, 1, 3, 4}, {3, 1, 7, 1}, {2, 0, 3, 0},
                 {5, 0, 9, 0}, {0, 5, 0, 9}, {4, 1, 8, 1}};
    for (const Read& r : reads)
    {
        field.setSelectionRangeUTF32(r.characters, r.count);
        ASSERT_TRUE(field.selectionRange(start, length));
        EXPECT_EQ(start, r.bytes) << r.characters << "+" << r.count;
        EXPECT_EQ(length, r.byteCount) << r.characters << "+" << r.count;
    }
    // Byte ranges select every character they touch; a start beyond the text does nothing, an
    // end beyond it leaves a caret.
    struct Write
    {
        uint32_t bytes, byteCount;
        uint32_t characters, count;
    } writes[] = {{1, 2, 1, 1}, {3, 4, 2, 1}, {4, 1, 2, 1}, {2, 2, 1, 2},
                  {9, 0, 5, 0}, {0, 9, 0, 5}, {3, 20, 2, 0}};
    for (const Write& w : writes)
    {
        field.setSelectionRange(w.bytes, w.byteCount);
        ASSERT_TRUE(field.selectionRangeUTF32(start, length));
        EXPECT_EQ(start, w.characters) << w.bytes << "+" << w.byteCount;
        EXPECT_EQ(length, w.count) << w.bytes << "+" << w.byteCount;
    }
    field.setSelectionRangeUTF32(1, 1);
    field.setSelectionRange(10, 0);
    ASSERT_TRUE(field.selectionRangeUTF32(start, length));
    EXPECT_EQ(start, 1u);
    // The emoji is two units in the field editor.
    field.setSelectionRangeUTF32(2, 1);
    auto* editor = dynamic_cast<cocoa::TextField*>(field.platformWidget())->currentEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedRange().location, 2u);
    EXPECT_EQ(editor->selectedRange().length, 2u);
}

TEST_F(TextFieldTest, TextDroppedOnAFieldReachesItsDropCallbackInInterfacePoints)
{
    setInterfaceScale(2);
    TextField field(Point(10, 10), "", 150);
    ASSERT_TRUE(panel().addWidget(field));
    field.setDroppable(true);
    test::Logged dropped(log, "drop",
                         [&]
                         {
                             return field.droppedData() + "@" +
                                    std::to_string(int(field.droppedPoint().x)) + "," +
                                    std::to_string(int(field.droppedPoint().y));
                         });
    field.setDropCallback(dropped.callback());
    EXPECT_EQ(user.dropFromOutside(field.platformWidget(), {"dropped"}, cocoa::NSMakePoint(30, 10))
                  .performed,
              cocoa::DragOperationCopy);
    EXPECT_EQ(log, std::vector<std::string>({"drop:dropped@15,5"}));
    EXPECT_EQ(field.droppedData(), "");
    // A copy is not droppable; it keeps the callbacks.
    std::unique_ptr<TextField> twin(field.duplicate());
    ASSERT_TRUE(twin);
    EXPECT_FALSE(twin->droppable());
    EXPECT_NE(twin->dropCallback(), nullptr);
}

} // namespace
} // namespace core
} // namespace orv
