// The popup menu as a person and the shell use it: rows with separators, disabled rows and
// equal titles that keep their own items, a choice by the person, the blank row of an unknown
// selection, rows added and taken, and copies.
#include "core/lists/PopupMenu.h"
#include "core/plugin/Callback.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/Panel.h"
#include "core/values/Point.h"
#include "orv_pui/Sources/PopupMenu.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaPopupMenu.h"
#include "support/UiFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

// Collects one line per value-changed callback: index, ID, value, and the current entry's ID, or
// "none" when there is no current entry.
struct Log
{
    void chosen()
    {
        std::unique_ptr<PopupEntry> row = popup != nullptr ? popup->currentEntry() : nullptr;
        lines.push_back(std::to_string(popup->currentIndex()) + " " + popup->currentID() + " " +
                        popup->currentValue() + " " + (row ? row->entryID() : std::string("none")));
    }
    std::vector<std::string> lines;
    PopupMenu* popup = nullptr;
};

// Each test starts with a shown panel; the popup under test is a fixture-owned copy added to that
// panel.
class PopupMenuTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        test::UiTest::SetUp();
        panel.reset(new Panel("Popups", Size(260, 120), false, false, ImageIDs()));
        panel->show();
    }
    void TearDown() override
    {
        // The popup is released before the panel it was added to.
        popup.reset();
        panel.reset();
        test::UiTest::TearDown();
    }
    void show(const PopupMenu& made)
    {
        // The fixture keeps its own copy, so the caller can pass a temporary.
        popup.reset(new PopupMenu(made));
        ASSERT_TRUE(panel->addWidget(*popup));
    }
    k9m33mCocoaPopupMenu* button() const
    {
        // Yields null when the platform widget is not a k9m33mCocoaPopupMenu.
        return dynamic_cast<k9m33mCocoaPopupMenu*>(popup->platformWidget());
    }
    // Gives the whole menu as one vector of strings: separators as "---" and disabled items with "
    // (off)", so each test compares the menu in a single assertion.
    std::vector<std::string> items() const
    {
        std::vector<std::string> titles;
        for (long i = 0; i < button()->numberOfItems(); ++i)
        {
            cocoa::MenuItem* item = button()->itemAtIndex(i);
            titles.push_back(item->isSeparatorItem()
                                 ? "---"
                                 : item->title() + (item->isEnabled() ? "" : " (off)"));
        }
        return titles;
    }

    std::unique_ptr<Panel> panel;
    std::unique_ptr<PopupMenu> popup;
};

// A default-constructed popup has no rows and no platform widget, and every query answers with an
// empty value.
TEST_F(PopupMenuTest, AnUnboundHandleAnswersEmpty)
{
    PopupMenu empty;
    EXPECT_EQ(empty.currentIndex(), -1);
    EXPECT_EQ(empty.currentID(), "");
    EXPECT_EQ(empty.currentEntry(), nullptr);
    EXPECT_TRUE(empty.entries().empty());
    EXPECT_EQ(empty.duplicate(), nullptr);
    EXPECT_EQ(empty.type(), UnknownWidgetType);
}

TEST_F(PopupMenuTest, SeparatorsDisabledRowsAndEqualTitlesKeepTheirPlaces)
{
    // Rows a and b share the title "Same" but differ in ID, user data (1 and 2) and enabled state;
    // the separator is itself a row and takes index 1.
    std::vector<PopupEntry> rows = {PopupEntry("a", "Same", reinterpret_cast<void*>(1), true),
                                    PopupEntry("s", ListEntry::separatorValue, nullptr, true),
                                    PopupEntry("b", "Same", reinterpret_cast<void*>(2), false),
                                    PopupEntry("c", "Other", nullptr, true)};
    // Selecting by the ID "c" lands on index 3 because the separator counts as a row.
    show(PopupMenu(Point(10, 20), 100, rows, "c"));
    EXPECT_EQ(popup->type(), PopupMenuWidgetType);
    EXPECT_EQ(items(), (std::vector<std::string>{"Same", "---", "Same (off)", "Other"}));
    EXPECT_EQ(popup->currentIndex(), 3);
    // The widget frame keeps its given width of 100 with a height of 21, while the platform button
    // below sits at x 8 with a width of 105.
    EXPECT_EQ(popup->frame(), Rect(10, 20, 100, 21));
    EXPECT_EQ(button()->frame().origin.x, 8);
    EXPECT_EQ(button()->frame().size.width, 105);
    // Index 2 is the disabled row, which can still be selected from code.
    ASSERT_TRUE(popup->setCurrentIndex(2));
    EXPECT_EQ(popup->currentID(), "b");
    EXPECT_EQ(popup->currentEntry()->userData(), reinterpret_cast<void*>(2));
    // With four rows, index 4 is out of range and is refused.
    EXPECT_FALSE(popup->setCurrentIndex(4));
    // The value selects the first row with it.
    ASSERT_TRUE(popup->setCurrentValue("Same"));
    EXPECT_EQ(popup->currentID(), "a");
    EXPECT_FALSE(popup->setCurrentValue("None"));
    // A failed value lookup leaves the earlier selection in place.
    EXPECT_EQ(popup->currentID(), "a");

    Log log;
    log.popup = popup.get();
    // The callback is set only after the selections made from code, so none of those appears in
    // the log.
    popup->setValueChangedCallback(__Callback<Log>(&log, &Log::chosen));
    ASSERT_TRUE(user.chooseItem(button(), 3));
    ASSERT_TRUE(user.chooseItem(button(), 2));
    ASSERT_TRUE(user.chooseItem(button(), 1));
    // The person's choices are rows 3, 2 and 1, but only the choice of "Other" is logged; choosing
    // the disabled row and the separator adds no line.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"3 c Other c"}));
}

TEST_F(PopupMenuTest, TheBlankRowStandsForAnUnknownSelectionAndStaysLast)
{
    std::vector<PopupEntry> rows = {PopupEntry("a", "Apple", nullptr, true),
                                    PopupEntry("b", "Berry", nullptr, true)};
    show(PopupMenu(Point(10, 20), 100, rows, 0));
    popup->selectUnknownEntry();
    // Although it is called twice, the items check below shows exactly one blank row.
    popup->selectUnknownEntry();
    EXPECT_TRUE(popup->hasEntry("ORVBlankEntry"));
    EXPECT_EQ(popup->currentID(), "ORVBlankEntry");
    EXPECT_EQ(popup->currentValue(), "");
    // The blank row sits at index 2, after both rows. It is not a public entry: entries() stays at
    // 2, currentEntry is null and currentUserData fails.
    EXPECT_EQ(popup->currentIndex(), 2);
    EXPECT_EQ(popup->currentEntry(), nullptr);
    void* data = nullptr;
    EXPECT_FALSE(popup->currentUserData(data));
    EXPECT_EQ(popup->entries().size(), 2u);
    EXPECT_EQ(items(), (std::vector<std::string>{"Apple", "Berry", ""}));

    // Rows added meanwhile come before it, and each item is still its row's.
    ASSERT_TRUE(popup->pushEntry(PopupEntry("c", "Cherry", nullptr, true)));
    // The pushed row is placed before the blank row, which stays last.
    EXPECT_EQ(items(), (std::vector<std::string>{"Apple", "Berry", "Cherry", ""}));
    ASSERT_TRUE(popup->setCurrentIndex(2));
    EXPECT_EQ(popup->currentEntry()->entryID(), "c");
    popup->update();
    // update keeps the selection on "c".
    EXPECT_EQ(popup->currentID(), "c");
    popup->selectUnknownEntry();
    PopupEntry out;
    // With the blank row selected, popEntry still takes the last real row, "c", and leaves the
    // blank row in place.
    ASSERT_TRUE(popup->popEntry(out));
    EXPECT_EQ(out.entryID(), "c");
    EXPECT_EQ(items(), (std::vector<std::string>{"Apple", "Berry", ""}));

    popup->deselectUnknownEntry();
    EXPECT_FALSE(popup->hasEntry("ORVBlankEntry"));
    // After the blank row is removed, the selection shown is index 0.
    EXPECT_EQ(popup->currentIndex(), 0);
    // Gone with the popup while shown, the blank row leaves nothing behind.
    popup->selectUnknownEntry();
    // The popup is destroyed while its blank row is shown, so TearDown's reset then has nothing
    // left to release.
    popup.reset();
}

TEST_F(PopupMenuTest, RowsAreAddedAndTakenByEntryIDAndUpdatesShowChanges)
{
    std::vector<PopupEntry> rows = {PopupEntry("a", "Apple", nullptr, true),
                                    PopupEntry("b", "Berry", nullptr, true),
                                    PopupEntry("c", "Cherry", nullptr, true)};
    show(PopupMenu(Point(10, 20), 100, rows, "b"));
    // A repeated ID "a" is refused, and so is an empty entry.
    EXPECT_FALSE(popup->pushEntry(PopupEntry("a", "again", nullptr, true)));
    EXPECT_FALSE(popup->pushEntry(PopupEntry()));
    // Xigua is inserted directly after the row with ID "b", as the items check confirms; an
    // unknown anchor ID such as "zz" fails.
    ASSERT_TRUE(popup->insertEntry("b", PopupEntry("x", "Xigua", nullptr, true)));
    EXPECT_FALSE(popup->insertEntry("zz", PopupEntry("y", "Yam", nullptr, true)));
    EXPECT_EQ(items(), (std::vector<std::string>{"Apple", "Berry", "Xigua", "Cherry"}));
    PopupEntry out;
    ASSERT_TRUE(popup->removeEntry("b", out));
    // The removed row equals the caller's rows[1], because both handles name the same record.
    EXPECT_EQ(out, rows[1]);
    EXPECT_EQ(items(), (std::vector<std::string>{"Apple", "Xigua", "Cherry"}));
    ASSERT_TRUE(popup->setCurrentID("c"));
    // Changing the caller's handle changes the popup's row; the new value is read after update.
    rows[2].setValue("Cranberry");
    popup->update();
    EXPECT_EQ(popup->currentValue(), "Cranberry");
    EXPECT_EQ(popup->currentID(), "c");

    // Assigned over its last handle, a popup lets its rows go while the caller keeps them.
    PopupMenu other;
    // Copying, dropping the original and assigning an empty popup over the last handle leaves the
    // caller's row readable.
    other = *popup;
    popup.reset();
    other = PopupMenu();
    EXPECT_EQ(rows[2].value(), "Cranberry");
}

TEST_F(PopupMenuTest, ADuplicateHasTheRowsWithoutUserDataAndTheCallback)
{
    std::vector<PopupEntry> rows = {PopupEntry("a", "Apple", reinterpret_cast<void*>(5), true),
                                    PopupEntry("b", "Berry", nullptr, true)};
    // Here the selection is given by index, 1.
    show(PopupMenu(Point(10, 20), 100, rows, 1));
    Log log;
    popup->setValueChangedCallback(__Callback<Log>(&log, &Log::chosen));
    std::unique_ptr<PopupMenu> twin(popup->duplicate());
    ASSERT_TRUE(twin);
    // The duplicate compares unequal to the original.
    EXPECT_NE(*twin, *popup);
    ASSERT_EQ(twin->entries().size(), 2u);
    // The duplicate's first row has no user data, while the caller's row keeps 5; the callback
    // does carry over.
    EXPECT_EQ(twin->entries().front()->userData(), nullptr);
    EXPECT_NE(twin->valueChangedCallback(), nullptr);
    EXPECT_EQ(rows[0].userData(), reinterpret_cast<void*>(5));
}

} // namespace
} // namespace core
} // namespace orv
