/*
 * Checks the runtime's free functions against the simulated Cocoa layer: fixed version numbers, a
 * system version derived from the AppKit version number, modifier and mouse state mapped to the
 * public flags, screen size and keyboard layout. The ClipboardData tests pin its equality rule and
 * show that copies keep their own record. The Clipboard fixture writes strings to the general
 * pasteboard, then reads them with clipboardData, writes with setClipboardData, and saves and puts
 * back the whole pasteboard with storeClipboardData and restoreClipboardData. TearDown makes the
 * pasteboard available again and puts back any copy a test stored, so no state reaches the next
 * test.
 */
#include "core/plugin/Runtime.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/InputSource.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/String.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using orv::core::ClipboardData;

TEST(PublicRuntime, VersionsAndStateInThePublicTypes)
{
    EXPECT_EQ(orv::core::version(), 801);
    EXPECT_EQ(orv::core::versionString(), "0.8.1");

    // The system version is derived from the simulated AppKit number: 1671.0 must give 101400. The
    // setter is static, so the number is set back to 2113.0 afterwards.
    cocoa::Application::setAppKitVersionNumber(1671.0);
    EXPECT_EQ(orv::core::systemVersion(), 101400);
    cocoa::Application::setAppKitVersionNumber(2113.0);

    // Option plus Control must map to OptionModifierKey | ControlModifierKey, and the button mask
    // 2 must map to SecondaryMouseButton. This simulated state is static, so both are reset to 0
    // afterwards.
    cocoa::Event::setCurrentModifierFlags(cocoa::EventModifierFlagOption |
                                          cocoa::EventModifierFlagControl);
    cocoa::Event::setPressedMouseButtons(2);
    EXPECT_EQ(orv::core::modifierKeysPressed(),
              orv::core::OptionModifierKey | orv::core::ControlModifierKey);
    EXPECT_EQ(orv::core::mouseButtonsPressed(), orv::core::SecondaryMouseButton);
    cocoa::Event::setCurrentModifierFlags(0);
    cocoa::Event::setPressedMouseButtons(0);

    EXPECT_EQ(orv::core::screenDimensions(), orv::core::Size(1920, 1080));

    // One input source id yields both a layout and a language constant, and their numeric values
    // are pinned. The id is set back afterwards.
    cocoa::InputSource::setCurrentKeyboardInputSourceID("com.apple.keylayout.Welsh");
    EXPECT_EQ(orv::core::keyboardLayout(), orv::core::KeyboardLayoutWelsh);
    EXPECT_EQ(orv::core::keyboardLanguage(), orv::core::KeyboardLanguageWelsh);
    EXPECT_EQ(orv::core::KeyboardLayoutWelsh, 15400);
    EXPECT_EQ(orv::core::KeyboardLanguageWelsh, 790);
    cocoa::InputSource::setCurrentKeyboardInputSourceID("com.apple.keylayout.US");
}

TEST(ClipboardDataValue, EqualOnlyWhenBothHoldTheSameText)
{
    // Two values without data compare unequal, and != is the exact opposite of ==. A value without
    // data also differs from an empty string, so equality needs text on both sides.
    EXPECT_FALSE(ClipboardData() == ClipboardData());
    EXPECT_TRUE(ClipboardData() != ClipboardData());
    EXPECT_TRUE(ClipboardData("x") == ClipboardData("x"));
    EXPECT_TRUE(ClipboardData("") == ClipboardData(""));
    EXPECT_TRUE(ClipboardData("x") != ClipboardData("y"));
    EXPECT_TRUE(ClipboardData() != ClipboardData(""));

    ClipboardData none;
    EXPECT_EQ(none.dataType(), orv::core::NoClipboardData);
    EXPECT_EQ(none.stringData(), "");

    // The copy and the assigned value keep "one" after the source changes. Self-assignment must
    // not lose the content.
    ClipboardData text("one");
    ClipboardData copy(text);
    ClipboardData assigned;
    assigned = text;
    text.setStringData("two");
    EXPECT_EQ(copy.stringData(), "one") << "copies own their record";
    EXPECT_EQ(assigned.stringData(), "one");
    assigned = assigned;
    EXPECT_EQ(assigned.stringData(), "one");
    // Setting text on a value without data turns its type into text.
    none.setStringData("now text");
    EXPECT_EQ(none.dataType(), orv::core::TextClipboardData);
}

class Clipboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts from the general pasteboard with every item cleared.
        board = cocoa::Pasteboard::generalPasteboard();
        board->clearContents();
    }
    void TearDown() override
    {
        // Availability comes back first so that the restore and the clear can reach the
        // pasteboard. The restore puts back a copy a test stored but never restored, and draining
        // the pool frees the autoreleased strings.
        cocoa::Pasteboard::setGeneralPasteboardAvailable(true);
        orv::core::restoreClipboardData();
        board->clearContents();
        cocoa::AutoreleasePool::drainImplicitPool();
    }

    // Replaces the pasteboard with one item per string. Because this helper returns void, a failed
    // ASSERT_TRUE ends only the helper and not the calling test.
    void putStrings(const std::vector<const char*>& texts)
    {
        std::vector<cocoa::Object*> strings;
        for (const char* text : texts)
            strings.push_back(cocoa::String::stringWithUTF8String(text));
        board->clearContents();
        ASSERT_TRUE(board->writeObjects(strings));
    }

    cocoa::Pasteboard* board = nullptr;
};

TEST_F(Clipboard, ReadsEveryTextJoinedByLineEnds)
{
    // A line end is put before an item only once the joined text is non-empty. So {"", "b"} gives
    // "b", while {"a", ""} gives "a\n". An empty pasteboard still succeeds and reads as empty
    // text.
    const struct
    {
        std::vector<const char*> texts;
        const char* joined;
    } cases[] = {
        {{"a", "b"}, "a\nb"}, {{"a"}, "a"}, {{}, ""}, {{"", "b"}, "b"}, {{"a", ""}, "a\n"}};
    for (const auto& c : cases)
    {
        putStrings(c.texts);
        ClipboardData data;
        ASSERT_TRUE(orv::core::clipboardData(data));
        EXPECT_EQ(data.dataType(), orv::core::TextClipboardData);
        EXPECT_EQ(data.stringData(), c.joined);
    }

    // When the pasteboard is unavailable the read fails and the target keeps its old text.
    cocoa::Pasteboard::setGeneralPasteboardAvailable(false);
    ClipboardData untouched("keep");
    EXPECT_FALSE(orv::core::clipboardData(untouched));
    EXPECT_EQ(untouched.stringData(), "keep");
}

TEST_F(Clipboard, WritesTextAndRefusesDataWithoutText)
{
    putStrings({"before"});
    // A value without text is refused before the pasteboard is touched.
    EXPECT_FALSE(orv::core::setClipboardData(ClipboardData()));
    ClipboardData read;
    orv::core::clipboardData(read);
    EXPECT_EQ(read.stringData(), "before") << "a refused write leaves the pasteboard alone";

    // Text that contains a line end is written as one item and reads back whole.
    EXPECT_TRUE(orv::core::setClipboardData(ClipboardData("über\nall")));
    ASSERT_EQ(board->pasteboardItems().size(), 1u);
    orv::core::clipboardData(read);
    EXPECT_EQ(read.stringData(), "über\nall");

    cocoa::Pasteboard::setGeneralPasteboardAvailable(false);
    EXPECT_FALSE(orv::core::setClipboardData(ClipboardData("x")));
}

TEST_F(Clipboard, StoreAndRestoreKeepEveryItemAndType)
{
    EXPECT_FALSE(orv::core::restoreClipboardData()) << "nothing saved yet";

    // The first item carries raw bytes, which include zero bytes, under one type and a caption
    // under the string type. A plain string becomes a second item. The test's own reference to the
    // item is released once it has been written.
    auto* item = new cocoa::PasteboardItem;
    item->setDataForType(std::string("\0\1\2", 3), "public.png");
    item->setStringForType(cocoa::String::stringWithUTF8String("caption"),
                           cocoa::PasteboardTypeString);
    board->writeObjects({item, cocoa::String::stringWithUTF8String("second")});
    item->release();

    // Only one copy can be held at a time. A restore that fails while the pasteboard is
    // unavailable keeps the copy, as the next restore shows.
    ASSERT_TRUE(orv::core::storeClipboardData());
    orv::core::setClipboardData(ClipboardData("scratch"));
    EXPECT_FALSE(orv::core::storeClipboardData()) << "a second store is refused";

    cocoa::Pasteboard::setGeneralPasteboardAvailable(false);
    EXPECT_FALSE(orv::core::restoreClipboardData());
    cocoa::Pasteboard::setGeneralPasteboardAvailable(true);

    ASSERT_TRUE(orv::core::restoreClipboardData()) << "the first copy stayed";
    // The restore brings back both items in order, each with all its types and exact bytes.
    // Reading text joins only the string parts.
    std::vector<cocoa::PasteboardItem*> items = board->pasteboardItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->types(),
              (std::vector<std::string>{"public.png", cocoa::PasteboardTypeString}));
    std::string png;
    ASSERT_TRUE(items[0]->dataForType("public.png", png));
    EXPECT_EQ(png, std::string("\0\1\2", 3));
    ClipboardData read;
    orv::core::clipboardData(read);
    EXPECT_EQ(read.stringData(), "caption\nsecond");

    // A restore uses up the copy, so a second restore fails and a new store is accepted.
    EXPECT_FALSE(orv::core::restoreClipboardData()) << "a restore forgets the copy";
    EXPECT_TRUE(orv::core::storeClipboardData());
}

} // namespace
