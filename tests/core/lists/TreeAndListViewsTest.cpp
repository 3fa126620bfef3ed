// The single-column tree and the flat list as a person uses them: rows selected by paths of
// entry IDs and values, expanded, edited in place; the flat list's rows added and taken one at
// a time, and its edits kept in the public rows.
#include "core/lists/HierarchicalView.h"
#include "core/lists/ListView.h"
#include "core/plugin/Callback.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/Panel.h"
#include "core/values/Rect.h"
#include "orv_pui/Sources/BorderlessPanel.h"
#include "orv_pui/Sources/HierarchicalView.h"
#include "orv_pui/Sources/Panel.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaOutline.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/TableColumn.h"
#include "platform/cocoa/TextField.h"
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

using Hook = test::CallbackProbe;

// Each test gets a shown panel. The tree's rows live in the fixture's rows member, so the test can
// watch the records the tree shares with it.
class TreeAndListViewsTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        test::UiTest::SetUp();
        panel.reset(new Panel("Lists", Size(260, 220), false, false, ImageIDs()));
        panel->show();
    }
    void TearDown() override
    {
        // TearDown releases the views first, then the rows they share, then the panel.
        tree.reset();
        list.reset();
        rows.clear();
        panel.reset();
        test::UiTest::TearDown();
    }
    // Works for both HierarchicalView and ListView, because each one's implementation is a
    // pui::HierarchicalView with an outline view.
    template <class View> cocoa::OutlineView* outlineOf(const View& view) const
    {
        return dynamic_cast<pui::HierarchicalView*>(__accessImpl(view))->outlineView();
    }
    // Reads the first subview of the cell at column 0 as a text field, and returns "(image)" when
    // there is no cell or no text field, as for an image row.
    std::string textAt(cocoa::OutlineView* outline, long row) const
    {
        cocoa::View* cell = outline->viewAtColumnRow(0, row);
        auto* text = cell != nullptr && !cell->subviews().empty()
                         ? dynamic_cast<cocoa::TextField*>(cell->subviews().front())
                         : nullptr;
        return text != nullptr ? text->stringValue() : "(image)";
    }
    void makeTree()
    {
        // Row a has a text child a1 with user data 11 and an image child a2 with ids 2501 and
        // 2503. Row b is the only row built with its last flag false.
        TreeEntry a("a", EntryValue("Alpha"), reinterpret_cast<void*>(1), true, false, true);
        a.pushChild(
            TreeEntry("a1", EntryValue("One"), reinterpret_cast<void*>(11), true, false, true));
        a.pushChild(TreeEntry("a2", EntryValue(ImageIDs(2501, 2503)), nullptr, true, false, true));
        rows = {a,
                TreeEntry("b", EntryValue("Beta"), reinterpret_cast<void*>(2), true, false, false)};
        // The empty ID path leaves the tree with nothing selected at first.
        tree.reset(new HierarchicalView(Rect(5, 5, 240, 100), rows, std::vector<std::string>{}));
        ASSERT_TRUE(panel->addWidget(*tree));
    }

    std::unique_ptr<Panel> panel;
    std::vector<TreeEntry> rows;
    std::unique_ptr<HierarchicalView> tree;
    std::unique_ptr<ListView> list;
};

TEST_F(TreeAndListViewsTest, ATreeRowIsSelectedByIDsOrValuesAndNamedByItsValue)
{
    makeTree();
    EXPECT_EQ(tree->type(), HierarchicalViewWidgetType);
    EXPECT_EQ(tree->text(), "");
    void* data = reinterpret_cast<void*>(99);
    EXPECT_FALSE(tree->currentUserData(data));
    // With nothing selected, currentUserData fails and leaves the out value at 99.
    EXPECT_EQ(data, reinterpret_cast<void*>(99));
    // A row below a parent never expanded has no item yet: the path resolves, nothing shows.
    ASSERT_TRUE(tree->setCurrentIDPath({"a", "a2"}));
    EXPECT_TRUE(tree->currentIndexPath().empty());
    ASSERT_TRUE(user.expandRow(outlineOf(*tree), 0));
    ASSERT_TRUE(tree->setCurrentIDPath({"a", "a2"}));
    // a is at index 0 at the top level and a2 at index 1 among a's children.
    EXPECT_EQ(tree->currentIndexPath(), (std::vector<int32_t>{0, 1}));
    // An image row stands for its first id of the theme shown.
    EXPECT_EQ(tree->currentValuePath(), (std::vector<std::string>{"Alpha", "2501"}));
    host.driver().setDarkTheme(true);
    EXPECT_EQ(tree->text(), "2503");
    ASSERT_TRUE(tree->setCurrentValuePath({"Alpha", "One"}));
    EXPECT_EQ(tree->currentIDPath(), (std::vector<std::string>{"a", "a1"}));
    ASSERT_TRUE(tree->currentUserData(data));
    EXPECT_EQ(data, reinterpret_cast<void*>(11));
    // A path that does not resolve clears the selection instead of keeping the old one.
    EXPECT_FALSE(tree->setCurrentIDPath({"a", "zz"}));
    EXPECT_TRUE(tree->currentIndexPath().empty());

    // Built with an ID path: the first match of each level, or nothing.
    HierarchicalView deep(Rect(0, 0, 100, 100), rows, std::vector<std::string>{"a", "a2"});
    EXPECT_EQ(deep.currentIDPath(), (std::vector<std::string>{"a", "a2"}));
    HierarchicalView lost(Rect(0, 0, 100, 100), rows, std::vector<std::string>{"a", "b"});
    EXPECT_TRUE(lost.currentIndexPath().empty());
}

TEST_F(TreeAndListViewsTest, ATreeIsExpandedAndEditedByThePerson)
{
    makeTree();
    cocoa::OutlineView* outline = outlineOf(*tree);
    Hook expansion;
    Hook changed;
    std::vector<std::string> heard;
    expansion.action = [&] { heard.push_back("expand " + tree->expansionEntry()->entryID()); };
    changed.action = [&]
    { heard.push_back("edit " + tree->changedEntry()->value().stringValue()); };
    tree->setExpansionCallback(__Callback<Hook>(&expansion, &Hook::run));
    tree->setCellChangedCallback(__Callback<Hook>(&changed, &Hook::run));
    ASSERT_TRUE(user.expandRow(outline, 0));
    // Once a is expanded, the rows are a, a1, a2 and b.
    ASSERT_EQ(outline->numberOfRows(), 4);
    // Row 2 is a2, the image row, so it has no text field.
    EXPECT_EQ(textAt(outline, 2), "(image)");
    // A plain click on a row selects it; the tree has no cell clicks.
    ASSERT_TRUE(user.clickCell(outline, 0, 1));
    EXPECT_EQ(tree->currentIDPath(), (std::vector<std::string>{"a", "a1"}));
    ASSERT_TRUE(user.editCell(outline, 0, 1, "Uno"));
    // The row that is not editable takes no edit.
    ASSERT_TRUE(user.editCell(outline, 0, 3, "Bee"));
    EXPECT_EQ(heard, (std::vector<std::string>{"expand a", "edit Uno"}));
    // The edit reaches the caller's rows[0] child, because the tree shares the caller's records.
    EXPECT_EQ(rows[0].childAtIndex(0)->value(), EntryValue("Uno"));
    // changedEntry is cleared once the callback has returned.
    EXPECT_EQ(tree->changedEntry(), nullptr);
    tree->update();
    // update keeps row a expanded (still four rows) and does not run the expansion callback a
    // second time.
    EXPECT_EQ(expansion.runs, 1);
    EXPECT_EQ(outline->numberOfRows(), 4);
    EXPECT_TRUE(tree->entries()->front()->expanded());
}

TEST_F(TreeAndListViewsTest, ATreesOneColumnFollowsItsWidth)
{
    // At interface scale 2, a width of 300 gives a column 600 wide, and a negative width of -50
    // ends as a column of 100.
    setInterfaceScale(2);
    tree.reset(new HierarchicalView(Rect(0, 0, 120, 80)));
    cocoa::OutlineView* outline = outlineOf(*tree);
    tree->setWidth(300);
    EXPECT_EQ(outline->tableColumns().front()->width(), 600);
    tree->setWidth(-50);
    EXPECT_EQ(outline->tableColumns().front()->width(), 100);
    // The one-column tree has no header and does not let columns be resized.
    EXPECT_EQ(outline->headerView(), nullptr);
    EXPECT_FALSE(outline->allowsColumnResizing());
}

std::vector<ListEntry> listRows()
{
    // The third row repeats the ID "a", has no user data and is the only one not editable, which
    // makes first-match lookups visible.
    return {ListEntry("a", "Alpha", reinterpret_cast<void*>(1), true, true),
            ListEntry("b", "Beta", reinterpret_cast<void*>(2), true, true),
            ListEntry("a", "Alpha again", nullptr, true, false)};
}

TEST_F(TreeAndListViewsTest, AListSelectsByIndexAndByItsFirstEntryID)
{
    std::vector<ListEntry> rows = listRows();
    ListView byIndex(Rect(0, 0, 100, 100), rows, 1);
    EXPECT_EQ(byIndex.type(), ListViewWidgetType);
    EXPECT_EQ(ListView().type(), ListViewWidgetType);
    EXPECT_EQ(byIndex.currentID(), "b");
    EXPECT_EQ(byIndex.currentValue(), "Beta");
    EXPECT_EQ(*byIndex.currentEntry(), rows[1]);
    void* data = nullptr;
    ASSERT_TRUE(byIndex.currentUserData(data));
    EXPECT_EQ(data, reinterpret_cast<void*>(2));
    // The ID "a" selects the first match, index 0, not 2; an unknown ID or the out-of-range index
    // 3 leaves nothing selected (-1).
    EXPECT_EQ(ListView(Rect(0, 0, 100, 100), rows, "a").currentIndex(), 0);
    EXPECT_EQ(ListView(Rect(0, 0, 100, 100), rows, "zz").currentIndex(), -1);
    EXPECT_EQ(ListView(Rect(0, 0, 100, 100), rows, 3).currentIndex(), -1);
}

TEST_F(TreeAndListViewsTest, AListTakesAndGivesRowsOneAtATime)
{
    list.reset(new ListView(Rect(5, 5, 240, 150), listRows(), 0));
    ASSERT_TRUE(panel->addWidget(*list));
    cocoa::OutlineView* outline = outlineOf(*list);
    ListEntry x("x", "Ex", nullptr, true, false);
    // Pushing a row with the existing ID "b" is refused.
    EXPECT_FALSE(list->pushEntry(ListEntry("b", "B", nullptr, true, false)));
    ASSERT_TRUE(list->insertEntry("b", x));
    EXPECT_FALSE(list->insertEntry("zz", ListEntry("y", "Y", nullptr, true, false)));
    // After the insert the list reports no selection, even though it was built selecting row 0.
    EXPECT_EQ(list->currentIndex(), -1);
    std::vector<std::string> shown;
    for (long row = 0; row < outline->numberOfRows(); ++row)
        shown.push_back(textAt(outline, row));
    EXPECT_EQ(shown, (std::vector<std::string>{"Alpha", "Beta", "Ex", "Alpha again"}));
    // A person's choice names the list's tree as the last changed widget: as a tree view
    // handle it answers empty, never reading the list's rows as tree rows.
    ASSERT_TRUE(user.clickRow(outline, 1));
    // The last changed widget is handed back as a HierarchicalView handle; entries() and
    // currentEntry answer null, yet it compares equal to the list.
    std::unique_ptr<Widget> last = Widget::lastValueChangedWidget();
    auto* asTree = dynamic_cast<HierarchicalView*>(last.get());
    ASSERT_NE(asTree, nullptr);
    EXPECT_EQ(asTree->entries(), nullptr);
    EXPECT_EQ(asTree->currentEntry(), nullptr);
    EXPECT_EQ(*last, *list);
    // The handle is released before rows are taken away.
    last.reset();
    ListEntry out;
    ASSERT_TRUE(list->removeEntry("b", out));
    EXPECT_EQ(out.value(), "Beta");
    // popEntry takes the last row, "Alpha again", leaving Alpha and Ex.
    ASSERT_TRUE(list->popEntry(out));
    EXPECT_EQ(out.value(), "Alpha again");
    EXPECT_EQ(list->entries()->size(), 2u);
    // An empty row shows empty and keeps the places in step.
    ASSERT_TRUE(list->pushEntry(ListEntry()));
    EXPECT_TRUE(list->hasEntry(""));
    EXPECT_EQ(textAt(outline, 2), "");
    // With Beta removed, index 1 is Ex.
    ASSERT_TRUE(list->setCurrentIndex(1));
    EXPECT_EQ(list->currentEntry()->value(), "Ex");
    list->clearEntries();
    // After clearEntries there is nothing left to pop.
    EXPECT_FALSE(list->popEntry(out));
}

TEST_F(TreeAndListViewsTest, AListsEditIsKeptInThePublicRowAndChangesShowAfterAnUpdate)
{
    std::vector<ListEntry> rows = listRows();
    list.reset(new ListView(Rect(5, 5, 240, 150), rows, 1));
    ASSERT_TRUE(panel->addWidget(*list));
    cocoa::OutlineView* outline = outlineOf(*list);
    Hook changed;
    std::string heard;
    // Both halves read "Bravo", so during the callback the edited row is also the current row.
    changed.action = [&] { heard = list->changedEntry()->value() + " / " + list->currentValue(); };
    list->setCellChangedCallback(__Callback<Hook>(&changed, &Hook::run));
    ASSERT_NE(list->cellChangedCallback(), nullptr);
    ASSERT_TRUE(user.editCell(outline, 0, 1, "Bravo"));
    EXPECT_EQ(heard, "Bravo / Bravo");
    // The edit is written into the caller's row through the shared record.
    EXPECT_EQ(rows[1].value(), "Bravo");
    rows[0].setValue("Changed");
    // A change made through the caller's handle does not show until update.
    EXPECT_EQ(textAt(outline, 0), "Alpha");
    list->update();
    EXPECT_EQ(textAt(outline, 0), "Changed");
    EXPECT_EQ(textAt(outline, 1), "Bravo");
    EXPECT_EQ(list->currentID(), "b");

    // The last handle lets go of the list's own rows and leaves the caller's intact.
    ListView other;
    other = *list;
    list.reset();
    other = ListView();
    EXPECT_EQ(rows[1].value(), "Bravo");
}

TEST_F(TreeAndListViewsTest, AListMirroredInABorderlessPopupTakesThePersonsChoice)
{
    // The list's rows live in a platform tree, so the pop-up mirrors it as a tree: a row
    // chosen in the copy becomes the list's choice and runs the list's own callback.
    std::vector<ListEntry> rows = listRows();
    list.reset(new ListView(Rect(5, 5, 240, 150), rows, 0));
    ASSERT_TRUE(panel->addWidget(*list));
    std::vector<std::string> heard;
    Hook changed;
    changed.action = [&] { heard.push_back(list->currentID() + " " + list->currentValue()); };
    list->setValueChangedCallback(__Callback<Hook>(&changed, &Hook::run));

    // The borderless panel is filled from the panel's implementation, and cloneOf then finds the
    // copy made of the list.
    auto popup =
        std::make_unique<pui::BorderlessPanel>(false, aip::Point(300, 300), aip::Size(266, 226));
    popup->populateFromPanel(__accessImpl(*panel));
    auto* copy = dynamic_cast<pui::HierarchicalView*>(popup->cloneOf(__accessImpl(*list)));
    ASSERT_NE(copy, nullptr);
    popup->show();
    // The copy shows all three of the list's rows.
    ASSERT_EQ(copy->outlineView()->numberOfRows(), 3);
    EXPECT_EQ(textAt(copy->outlineView(), 2), "Alpha again");

    ASSERT_TRUE(user.clickRow(copy->outlineView(), 2));
    // Row 2's ID is the repeated "a", and the callback reports that row rather than the first row
    // with the same ID.
    EXPECT_EQ(heard, (std::vector<std::string>{"a Alpha again"}));
    EXPECT_EQ(list->currentIndex(), 2);
    // The null user data confirms that the third row is selected, not the first row sharing its
    // ID.
    EXPECT_EQ(list->currentEntry()->userData(), nullptr);
    EXPECT_EQ(textAt(outlineOf(*list), 2), "Alpha again");
    popup.reset();
    // Destroying the pop-up leaves the list's selection at index 2.
    EXPECT_EQ(list->currentIndex(), 2);
}

} // namespace
} // namespace core
} // namespace orv
