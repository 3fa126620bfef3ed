// The multi-column list as the product's dialog uses it: rows of a layer's icons and name,
// selected by index or entry ID, clicked and edited; the current row after the selection went
// away; empty rows; copies.
#include "core/lists/ColumnView.h"
#include "core/plugin/Callback.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/Panel.h"
#include "core/values/Rect.h"
#include "orv_pui/Sources/ColumnView.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaOutline.h"
#include "platform/cocoa/OutlineView.h"
#include "support/CallbackProbe.h"
#include "support/UiFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace
{

// Builds a two-column row: an icon value, then the name. The pointer is opaque user data whose
// presence is counted in the duplicate test, and the remaining arguments are the same for every
// row.
ColumnEntry layerRow(const std::string& id, const std::string& name)
{
    return ColumnEntry(id, {EntryValue(ImageIDs(2501, 2501)), EntryValue(name)},
                       {reinterpret_cast<void*>(7)}, true, {false, true});
}

using Hook = test::CallbackProbe;

class ColumnViewTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        test::UiTest::SetUp();
        panel.reset(new Panel("Layers", Size(260, 200), false, false, ImageIDs()));
        panel->show();
        rows = {layerRow("a", "Alpha"), layerRow("b", "Beta"), layerRow("c", "Gamma"),
                layerRow("d", "Delta")};
    }
    void TearDown() override
    {
        // The view goes first because it was added to the panel; the rows go last.
        view.reset();
        panel.reset();
        rows.clear();
        test::UiTest::TearDown();
    }
    void show(ColumnView* made)
    {
        view.reset(made);
        // ASSERT inside a void helper only returns from the helper, so a failed add does not stop
        // the calling test.
        ASSERT_TRUE(panel->addWidget(*view));
    }
    cocoa::OutlineView* outline() const
    {
        // Reaches through the wrapper to the platform column view and its outline view, which the
        // simulated user clicks and edits.
        return dynamic_cast<pui::ColumnView*>(__accessImpl(*view))->outlineView();
    }

    std::unique_ptr<Panel> panel;
    std::vector<ColumnEntry> rows;
    std::unique_ptr<ColumnView> view;
};

TEST_F(ColumnViewTest, EntryIDsSelectTheirFirstRowAndNothingWhenNoRowHasThem)
{
    // Two rows share the ID "b", so selecting by ID shows which of them is chosen.
    std::vector<ColumnEntry> twice = {layerRow("a", "A"), layerRow("b", "B1"), layerRow("b", "B2")};
    struct Case
    {
        std::string id;
        int32_t index;
    };
    // "b" selects index 1, the first of its two rows; "a" selects index 0; and "zz", which no row
    // has, leaves the index at -1.
    for (const Case& c : {Case{"b", 1}, Case{"a", 0}, Case{"zz", -1}})
    {
        ColumnView made(Rect(0, 0, 200, 100), 2, twice, c.id);
        EXPECT_EQ(made.currentIndex(), c.index) << c.id;
    }
    EXPECT_EQ(ColumnView(Rect(0, 0, 200, 100), 2, twice, 2).currentIndex(), 2);
    // An index past the last row, 7 of 3 rows, selects nothing rather than being clamped.
    EXPECT_EQ(ColumnView(Rect(0, 0, 200, 100), 2, twice, 7).currentIndex(), -1);
    // A row without entry ID is neither shown nor counted.
    std::vector<ColumnEntry> gap = {layerRow("a", "A"), ColumnEntry(), layerRow("b", "B")};
    ColumnView skipping(Rect(0, 0, 200, 100), 2, gap, "b");
    // The row without an ID is dropped, so "b" moves up from position 2 to index 1 and only two
    // entries remain.
    EXPECT_EQ(skipping.currentIndex(), 1);
    EXPECT_EQ(skipping.entries()->size(), 2u);
    EXPECT_EQ(skipping.currentEntry()->entryID(), "b");
}

TEST_F(ColumnViewTest, NothingIsCurrentOnceTheSelectionWent)
{
    // Passing column titles gives a header; index 2 makes row "c" current.
    show(new ColumnView(Rect(5, 5, 250, 150), std::vector<std::string>{"", "Name"}, rows, 2));
    EXPECT_TRUE(view->hasHeader());
    EXPECT_EQ(view->currentEntry()->entryID(), "c");
    view->deselectAll();
    EXPECT_EQ(view->currentIndex(), -1);
    EXPECT_EQ(view->currentEntry(), nullptr);
    // -1 cannot be set as the current index, so setting it returns false; deselectAll is the way
    // to clear.
    EXPECT_FALSE(view->setCurrentIndex(-1));
    ASSERT_TRUE(view->setCurrentID("d"));
    // A click on the outline view's empty area below the rows clears the selection that
    // setCurrentID made.
    ASSERT_TRUE(user.clickEmpty(outline()));
    EXPECT_EQ(view->currentIndex(), -1);
    ASSERT_TRUE(view->setCurrentIndex(3));
    // Replacing the entries drops the current row even though index 3 was valid before.
    view->setEntries({layerRow("x", "X")});
    EXPECT_EQ(view->currentIndex(), -1);
    EXPECT_EQ(view->currentID(), "");
    ASSERT_TRUE(view->setCurrentIndex(0));
    view->clearEntries();
    EXPECT_EQ(view->currentIndex(), -1);
    EXPECT_EQ(view->currentEntry(), nullptr);
}

TEST_F(ColumnViewTest, AClickOnACellSelectsItsRowThenRunsBothCallbacks)
{
    // Starting with -1 means each click below changes the selection and so fires the value
    // callback.
    show(new ColumnView(Rect(5, 5, 250, 150), 2, rows, -1));
    view->setColumnWidthsLocked(true);
    std::vector<std::string> heard;
    Hook valueChanged;
    valueChanged.action = [&] { heard.push_back("value " + view->currentID()); };
    Hook cellClick;
    cellClick.action = [&]
    {
        heard.push_back("cell " + view->clickedEntry()->entryID() + " " +
                        std::to_string(view->clickedColumnIndex()));
    };
    view->setValueChangedCallback(__Callback<Hook>(&valueChanged, &Hook::run));
    view->setCellClickCallback(__Callback<Hook>(&cellClick, &Hook::run));
    // The arguments are column then row: column 0 of row 3 is "d". The value callback runs before
    // the cell callback, as the expected order shows.
    ASSERT_TRUE(user.clickCell(outline(), 0, 3));
    ASSERT_TRUE(user.clickCell(outline(), 1, 1));
    EXPECT_EQ(heard, (std::vector<std::string>{"value d", "cell d 0", "value b", "cell b 1"}));
    // The clicked entry is reported only during the cell callback and is null afterwards.
    EXPECT_EQ(view->clickedEntry(), nullptr);

    Hook changed;
    changed.action = [&]
    {
        heard.push_back("changed " + view->changedEntry()->values()[1].stringValue() + " " +
                        std::to_string(view->changedColumnIndex()));
    };
    view->setCellChangedCallback(__Callback<Hook>(&changed, &Hook::run));
    ASSERT_TRUE(user.editCell(outline(), 1, 1, "Bravo"));
    EXPECT_EQ(heard.back(), "changed Bravo 1");
    // The edit shows up in the fixture's rows vector, so the view works on the entries it was
    // given, not on copies.
    EXPECT_EQ(rows[1].values()[1], EntryValue("Bravo"));
}

TEST_F(ColumnViewTest, AnUpdateShowsChangesAndKeepsTheSelectedEntryID)
{
    show(new ColumnView(Rect(5, 5, 250, 150), 2, rows, "c"));
    rows[2].setValues({EntryValue(ImageIDs(2501, 2501)), EntryValue("Changed")});
    // rows[2] was changed in place, which the view shares. update redraws the cells and keeps "c"
    // current.
    view->update();
    EXPECT_EQ(view->currentID(), "c");
    auto* text =
        dynamic_cast<cocoa::TextField*>(outline()->viewAtColumnRow(1, 2)->subviews().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->stringValue(), "Changed");
    // Once its row is gone, nothing is selected.
    view->setEntries({rows[0], rows[1]});
    view->update();
    EXPECT_EQ(view->currentIndex(), -1);
}

TEST_F(ColumnViewTest, ACloneKeepsTheLockAndSelectionAndADuplicateStandsAlone)
{
    show(new ColumnView(Rect(5, 5, 250, 150), 2, rows, 1));
    view->setColumnWidthsLocked(true);
    // A clone of the platform widget keeps the width lock and the selected index, but the
    // cell-click callback stays null.
    std::unique_ptr<pui::Widget> clone(__accessImpl(*view)->clone());
    auto* copy = dynamic_cast<pui::ColumnView*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->columnWidthsLocked());
    EXPECT_EQ(copy->currentIndex(), 1);
    EXPECT_EQ(copy->cellClickCallback(), nullptr);

    std::unique_ptr<ColumnView> twin(view->duplicate());
    ASSERT_TRUE(twin);
    ASSERT_EQ(twin->entries()->size(), 4u);
    // The duplicate copies each row's values but not its user data, and it has its own entries.
    EXPECT_TRUE(twin->entries()->front()->userData().empty());
    EXPECT_EQ(twin->entries()->front()->values(), rows[0].values());
    twin->entries()->front()->setEntryID("changed");
    // Renaming the duplicate's row leaves the original rows, and their user data, untouched.
    EXPECT_EQ(rows[0].entryID(), "a");
    EXPECT_EQ(rows[0].userData().size(), 1u);
}

} // namespace
} // namespace core
} // namespace orv
