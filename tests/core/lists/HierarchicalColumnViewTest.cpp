// The multi-column tree driven as a person and the product drive it: a panel's tree of groups
// and their layers with three icon columns and a name column, expanded, clicked, edited and
// rebuilt from inside its own callbacks; updates that keep what the person sees; and a picture
// of it.
#include "core/lists/HierarchicalColumnView.h"
#include "core/plugin/Callback.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/Panel.h"
#include "core/values/Rect.h"
#include "orv_pui/Sources/HierColumnView.h"
#include "orv_pui/Sources/TextWidget.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaOutline.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/TextField.h"
#include "platform/host/Panels.h"
#include "support/CallbackProbe.h"
#include "support/TestFiles.h"
#include "support/UiFixture.h"
#include "utils/BlockPool.h"

#include <algorithm>
#include <cstdio>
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

const ImageIDs shownIcon(2501, 0, 2502, 2503, 0, 2501, 0, 2502, 2503, 0);
const ImageIDs lockedIcon(10003, 10001);
const ImageIDs printedIcon(200, 210);

void* state(intptr_t value)
{
    return reinterpret_cast<void*>(value);
}

// A row as the product's layer-group list makes it: a spacer, three icon columns and the name
// (the only editable column); user data holds the icon states and group << 16 | member.
TreeColumnEntry groupRow(const std::string& id, const std::string& name, int group, int member,
                         bool expanded)
{
    return TreeColumnEntry(id,
                           {EntryValue(""), EntryValue(shownIcon), EntryValue(lockedIcon),
                            EntryValue(printedIcon), EntryValue(name)},
                           {state(0), state(1), state(0), state(-1), state((group << 16) | member)},
                           true, expanded, {false, false, false, false, true});
}

using Hook = test::CallbackProbe;

class HierarchicalColumnViewTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        test::UiTest::SetUp();
        panel.reset(new Panel("Layer Groups", Size(280, 200), true, true, ImageIDs()));
        groups = {groupRow("g1", "Group one", 1, 0, false),
                  groupRow("g2", "Group two", 2, 0, false)};
        groups[0].pushChild(groupRow("L1", "Layer one", 1, 1, false));
        groups[0].pushChild(groupRow("L2", "Layer two", 1, 2, false));
        groups[1].pushChild(groupRow("L3", "Layer three", 2, 1, false));
        view.reset(
            new HierarchicalColumnView(Rect(5, 5, 270, 160), 5, groups, std::vector<int32_t>{-1}));
        view->setColumnWidths({2, 20, 20, 20, 194});
        view->setOutlineColumnIndex(4);
        ASSERT_TRUE(panel->addWidget(*view));
        panel->show();
    }
    void TearDown() override
    {
        view.reset();
        groups.clear();
        panel.reset();
        test::UiTest::TearDown();
    }

    pui::HierColumnView* platform() const
    {
        return dynamic_cast<pui::HierColumnView*>(__accessImpl(*view));
    }
    cocoa::OutlineView* outline() const { return platform()->outlineView(); }
    long rowOf(const std::string& id) const
    {
        for (long row = 0; row < outline()->numberOfRows(); ++row)
            if (static_cast<k9m33mCocoaTreeColumnEntryData*>(outline()->itemAtRow(row))
                    ->entry()
                    ->entryID() == id)
                return row;
        return -1;
    }
    std::string cellText(long column, long row) const
    {
        cocoa::View* cell = outline()->viewAtColumnRow(column, row);
        cocoa::TextField* text = cell != nullptr && !cell->subviews().empty()
                                     ? dynamic_cast<cocoa::TextField*>(cell->subviews().front())
                                     : nullptr;
        return text != nullptr ? text->stringValue() : "(none)";
    }
    // The product's rebuild: widths, expanded roots and selection read, rows made anew.
    void rebuild(const std::string& newName)
    {
        const std::vector<double> widths = view->columnWidths();
        std::vector<bool> expanded;
        for (const auto& row : *view->entries())
            expanded.push_back(row->expanded());
        const std::vector<std::string> selected = view->currentIDPath();
        view->clearEntries();
        std::vector<TreeColumnEntry> rows = {groupRow("g1", newName, 1, 0, expanded[0]),
                                             groupRow("g2", "Group two", 2, 0, expanded[1])};
        rows[0].pushChild(groupRow("L1", "Layer one", 1, 1, false));
        rows[0].pushChild(groupRow("L2", "Layer two", 1, 2, false));
        rows[1].pushChild(groupRow("L3", "Layer three", 2, 1, false));
        view->setEntries(rows);
        view->setColumnWidths(widths);
        view->setCurrentIDPath(selected);
    }

    std::unique_ptr<Panel> panel;
    std::vector<TreeColumnEntry> groups;
    std::unique_ptr<HierarchicalColumnView> view;
};

TEST_F(HierarchicalColumnViewTest, TheProductsTreeShowsItsGroupsAndExpandsByThePerson)
{
    EXPECT_EQ(view->type(), HierarchicalColumnViewWidgetType);
    EXPECT_TRUE(view->currentIndexPath().empty());
    ASSERT_EQ(outline()->numberOfRows(), 2);
    EXPECT_EQ(cellText(4, 0), "Group one");
    // An icon column shows an image, not a text.
    EXPECT_EQ(cellText(1, 0), "(none)");
    EXPECT_EQ(view->columnWidths(), (std::vector<double>{2, 20, 20, 20, 194}));

    Hook expansion;
    expansion.action = [&]
    {
        std::unique_ptr<TreeColumnEntry> row = view->expansionEntry();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->entryID(), "g1");
        EXPECT_TRUE(row->expanded());
    };
    view->setExpansionCallback(__Callback<Hook>(&expansion, &Hook::run));
    ASSERT_TRUE(user.expandRow(outline(), 0));
    EXPECT_EQ(expansion.runs, 1);
    EXPECT_EQ(outline()->numberOfRows(), 4);
    EXPECT_TRUE(groups[0].expanded());
    EXPECT_EQ(view->expansionEntry(), nullptr);
}

TEST_F(HierarchicalColumnViewTest, ColumnsAreSizedToTheirContentsInInterfacePointsAtAnyScale)
{
    setInterfaceScale(2);
    HierarchicalColumnView sized(Rect(0, 0, 200, 100), 5, groups, std::vector<int32_t>{});
    const std::vector<double> widths = sized.columnWidths();
    ASSERT_EQ(widths.size(), 5u);
    // No window yet: text measured at 10 points; the icon is its scale-2 variant (30 pixels).
    EXPECT_DOUBLE_EQ(widths[4], pui::TextWidget::idealWidth("Group one", 17, 10));
    EXPECT_DOUBLE_EQ(widths[1], 15);
    EXPECT_DOUBLE_EQ(widths[0], pui::TextWidget::idealWidth("", 17, 10));
}

TEST_F(HierarchicalColumnViewTest, AnUpdateKeepsExpansionSelectionScrollAndWidthsAndShowsChanges)
{
    Hook expansion;
    view->setExpansionCallback(__Callback<Hook>(&expansion, &Hook::run));
    ASSERT_TRUE(user.expandRow(outline(), 0));
    ASSERT_TRUE(view->setCurrentIDPath({"g1", "L2"}));
    view->setColumnWidths({2, 20, 20, 20, 150});
    groups[0].childAtIndex(1)->setValues({EntryValue(""), EntryValue(shownIcon),
                                          EntryValue(lockedIcon), EntryValue(printedIcon),
                                          EntryValue("Renamed")});
    const int runs = expansion.runs;
    view->update();
    EXPECT_EQ(expansion.runs, runs);
    EXPECT_EQ(view->currentIDPath(), (std::vector<std::string>{"g1", "L2"}));
    EXPECT_EQ(view->currentIndexPath(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(outline()->numberOfRows(), 4);
    EXPECT_EQ(cellText(4, rowOf("L2")), "Renamed");
    EXPECT_EQ(view->columnWidths(), (std::vector<double>{2, 20, 20, 20, 150}));
    std::unique_ptr<TreeColumnEntry> current = view->currentEntry();
    ASSERT_TRUE(current);
    EXPECT_EQ(*current, *groups[0].childAtIndex(1));
}

// The product's refresh: a row whose name or icon changed is shown anew alone; every other
// row keeps the very cells it had, and the selection, expansion and scroll stay.
TEST_F(HierarchicalColumnViewTest, UpdatingSomeRowsShowsTheirNewCellsAndLeavesTheRest)
{
    ASSERT_TRUE(user.expandRow(outline(), 0));
    ASSERT_TRUE(view->setCurrentIDPath({"g1", "L2"}));
    cocoa::View* otherName = outline()->viewAtColumnRow(4, rowOf("L1"));
    cocoa::View* otherIcon = outline()->viewAtColumnRow(1, rowOf("g1"));
    ASSERT_NE(otherName, nullptr);
    ASSERT_FALSE(otherName->subviews().empty());
    cocoa::View* otherText = otherName->subviews().front();
    std::unique_ptr<TreeColumnEntry> renamed = groups[0].childAtIndex(1);
    renamed->setValues({EntryValue(""), EntryValue(printedIcon), EntryValue(lockedIcon),
                        EntryValue(printedIcon), EntryValue("Renamed")});
    // A row out of sight (a collapsed group's) takes its cells when it comes into sight.
    std::unique_ptr<TreeColumnEntry> hidden = groups[1].childAtIndex(0);
    hidden->setValues({EntryValue(""), EntryValue(shownIcon), EntryValue(lockedIcon),
                       EntryValue(printedIcon), EntryValue("Moved")});
    view->updateRows({renamed.get(), hidden.get()});

    EXPECT_EQ(cellText(4, rowOf("L2")), "Renamed");
    EXPECT_EQ(outline()->viewAtColumnRow(4, rowOf("L1")), otherName);
    EXPECT_EQ(otherName->subviews().front(), otherText);
    EXPECT_EQ(outline()->viewAtColumnRow(1, rowOf("g1")), otherIcon);
    EXPECT_EQ(view->currentIDPath(), (std::vector<std::string>{"g1", "L2"}));
    EXPECT_EQ(outline()->numberOfRows(), 4);
    ASSERT_TRUE(user.expandRow(outline(), rowOf("g2")));
    EXPECT_EQ(cellText(4, rowOf("L3")), "Moved");

    // Nothing to show anew, or no rows at all: nothing changes.
    view->updateRows({});
    EXPECT_EQ(cellText(4, rowOf("L2")), "Renamed");
}

TEST_F(HierarchicalColumnViewTest, TheSelectionStaysWithItsRowAndGoesWithIt)
{
    ASSERT_TRUE(view->setCurrentIDPath({"g2"}));
    // A row added before it: the outline view keeps the selection on g2's item.
    groups.insert(groups.begin(), groupRow("g0", "Group zero", 0, 0, false));
    pui::HierColumnView* hcv = platform();
    utils::Vector<pui::BaseTreeColumnEntryData*> roots;
    for (TreeColumnEntry& row : groups)
        roots.push_back(__accessImpl(row));
    hcv->HierColumnEntriesWidget::setEntries(roots, false);
    EXPECT_EQ(view->currentIDPath(), (std::vector<std::string>{"g2"}));
    EXPECT_EQ(view->currentIndexPath(), (std::vector<int32_t>{2}));
    // Rows without g2: nothing selected, and its path selects nothing.
    view->setEntries({groups[0], groups[1]});
    EXPECT_TRUE(view->currentIndexPath().empty());
    EXPECT_FALSE(view->setCurrentIDPath({"g2"}));
    EXPECT_EQ(outline()->selectedRow(), -1);
}

TEST_F(HierarchicalColumnViewTest, AClickOnAnIconGivesOneCellClickWithItsRowAndColumn)
{
    ASSERT_TRUE(user.expandRow(outline(), 0));
    Hook valueChanged;
    Hook cellClick;
    std::vector<std::string> clicks;
    cellClick.action = [&]
    {
        std::unique_ptr<TreeColumnEntry> row = view->clickedEntry();
        clicks.push_back((row ? row->entryID() : std::string("none")) + " " +
                         std::to_string(view->clickedColumnIndex()) + " " +
                         std::to_string(intptr_t(row ? row->userData()[4] : nullptr)));
    };
    view->setValueChangedCallback(__Callback<Hook>(&valueChanged, &Hook::run));
    view->setCellClickCallback(__Callback<Hook>(&cellClick, &Hook::run));
    ASSERT_TRUE(user.clickCell(outline(), 2, rowOf("L2")));
    EXPECT_EQ(clicks, (std::vector<std::string>{"L2 2 " + std::to_string((1 << 16) | 2)}));
    EXPECT_EQ(valueChanged.runs, 1);
    EXPECT_EQ(view->currentIDPath(), (std::vector<std::string>{"g1", "L2"}));
    EXPECT_EQ(view->clickedEntry(), nullptr);
    EXPECT_EQ(view->clickedColumnIndex(), -1);
    // A double click is two clicks; a text that may not be edited leaves the press to the row.
    ASSERT_TRUE(user.clickCell(outline(), 3, rowOf("g2"), 2));
    EXPECT_EQ(clicks.size(), 3u);
    ASSERT_TRUE(user.clickCell(outline(), 0, rowOf("g1")));
    EXPECT_EQ(clicks.size(), 3u);
    EXPECT_EQ(valueChanged.runs, 4);
    EXPECT_EQ(ui()->lastCellClickWidget, platform());
}

TEST_F(HierarchicalColumnViewTest, TheProductRebuildsItsRowsInsideItsOwnCellClick)
{
    ASSERT_TRUE(user.expandRow(outline(), 0));
    Hook cellClick;
    cellClick.action = [&]
    {
        std::unique_ptr<TreeColumnEntry> row = view->clickedEntry();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->entryID(), "L1");
        groups.clear();
        rebuild("Rebuilt");
    };
    view->setCellClickCallback(__Callback<Hook>(&cellClick, &Hook::run));
    ASSERT_TRUE(user.clickCell(outline(), 1, rowOf("L1")));
    ASSERT_TRUE(user.clickCell(outline(), 4, rowOf("L1")));
    EXPECT_EQ(cellClick.runs, 2);
    EXPECT_EQ(view->clickedEntry(), nullptr);
    EXPECT_EQ(view->currentIDPath(), (std::vector<std::string>{"g1", "L1"}));
    EXPECT_EQ(cellText(4, 0), "Rebuilt");
    EXPECT_EQ(outline()->numberOfRows(), 4);
    EXPECT_EQ(view->columnWidths(), (std::vector<double>{2, 20, 20, 20, 194}));
}

TEST_F(HierarchicalColumnViewTest, AnEditChangesItsRowUnlessTheRowsWereReplacedMeanwhile)
{
    Hook changed;
    std::vector<std::string> edits;
    changed.action = [&]
    {
        std::unique_ptr<TreeColumnEntry> row = view->changedEntry();
        edits.push_back(
            (row ? row->entryID() + " " + row->values()[4].stringValue() : std::string("none")) +
            " " + std::to_string(view->changedColumnIndex()));
    };
    view->setCellChangedCallback(__Callback<Hook>(&changed, &Hook::run));
    ASSERT_TRUE(user.editCell(outline(), 4, 0, "Group one"));
    EXPECT_TRUE(edits.empty());
    ASSERT_TRUE(user.editCell(outline(), 4, 0, "Edited"));
    EXPECT_EQ(edits, (std::vector<std::string>{"g1 Edited 4"}));
    EXPECT_EQ(groups[0].values()[4], EntryValue("Edited"));
    EXPECT_EQ(view->changedEntry(), nullptr);

    // The rows go while the text is edited: the edit ends into nothing.
    TreeColumnEntry old = groups[0];
    ASSERT_TRUE(user.clickCell(outline(), 4, 0, 2));
    user.type("Lost");
    view->setEntries({groupRow("n1", "New", 3, 0, false)});
    groups.clear();
    user.keyPress(cocoa::UserDriver::Return);
    EXPECT_EQ(edits.size(), 1u);
    EXPECT_EQ(old.values()[4], EntryValue("Edited"));
    EXPECT_EQ(cellText(4, 0), "New");
}

TEST_F(HierarchicalColumnViewTest, IdentifiersHoldingASlashNeverReachAnotherRow)
{
    TreeColumnEntry slashRoot = groupRow("a/b", "Root a/b", 1, 0, false);
    TreeColumnEntry a = groupRow("a", "Root a", 2, 0, true);
    a.pushChild(groupRow("b", "Child b", 2, 1, false));
    view->setEntries({slashRoot, a});
    ASSERT_EQ(outline()->numberOfRows(), 3);
    ASSERT_TRUE(view->setCurrentIDPath({"a", "b"}));
    EXPECT_EQ(view->currentEntry()->values()[4], EntryValue("Child b"));
    ASSERT_TRUE(view->setCurrentIDPath({"a/b"}));
    EXPECT_EQ(view->currentEntry()->values()[4], EntryValue("Root a/b"));
    EXPECT_EQ(view->currentIndexPath(), (std::vector<int32_t>{0}));

    Hook cellClick;
    std::string clicked;
    cellClick.action = [&] { clicked = view->clickedEntry()->values()[4].stringValue(); };
    view->setCellClickCallback(__Callback<Hook>(&cellClick, &Hook::run));
    ASSERT_TRUE(user.clickCell(outline(), 1, 2));
    EXPECT_EQ(clicked, "Child b");
    ASSERT_TRUE(user.clickCell(outline(), 1, 0));
    EXPECT_EQ(clicked, "Root a/b");
}

TEST_F(HierarchicalColumnViewTest, ChildrenShowAsThePublicRowsHaveThem)
{
    ASSERT_TRUE(user.expandRow(outline(), 0));
    // A grandchild under an already-shown child, a child popped and freed.
    std::unique_ptr<TreeColumnEntry> l1 = groups[0].childAtIndex(0);
    l1->pushChild(groupRow("L1a", "Sub", 1, 3, false));
    l1->setExpanded(true);
    TreeColumnEntry popped;
    ASSERT_TRUE(groups[0].popChild(popped));
    popped = TreeColumnEntry();
    // Two children of one entry ID: the first one shows.
    groups[1].pushChild(groupRow("L3", "Duplicate", 2, 9, false));
    groups[1].setExpanded(true);
    view->update();
    std::vector<std::string> shown;
    for (long row = 0; row < outline()->numberOfRows(); ++row)
        shown.push_back(cellText(4, row));
    EXPECT_EQ(shown, (std::vector<std::string>{"Group one", "Layer one", "Sub", "Group two",
                                               "Layer three"}));
}

TEST_F(HierarchicalColumnViewTest, AGroupOfManyMembersShowsTheFirstOfEachEntryID)
{
    // Enough members that their IDs are looked up rather than compared one by one; the repeats
    // come after the first of their ID, one of them right after it.
    const size_t members = 40;
    TreeColumnEntry big = groupRow("big", "Big group", 3, 0, true);
    std::vector<std::string> expected = {"Big group"};
    for (size_t i = 0; i < members; ++i)
    {
        const std::string name = "Member " + std::to_string(i);
        big.pushChild(groupRow("m" + std::to_string(i), name, 3, int(i), false));
        expected.push_back(name);
        if (i == 3 || i == 30)
            big.pushChild(groupRow("m" + std::to_string(i == 3 ? 3 : 7), "Repeat", 3, 99, false));
    }
    view->setEntries({big});

    // Cells are made only for the rows in sight: the names are read from the shown items.
    std::vector<std::string> shown;
    for (long row = 0; row < outline()->numberOfRows(); ++row)
        shown.push_back(static_cast<k9m33mCocoaTreeColumnEntryData*>(outline()->itemAtRow(row))
                            ->entry()
                            ->values()[4]);
    EXPECT_EQ(shown, expected);
}

TEST_F(HierarchicalColumnViewTest, CopiesShareDuplicatesStandAloneAndReleasesKeepTheFlags)
{
    HierarchicalColumnView empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.entries(), nullptr);
    EXPECT_EQ(empty.clickedColumnIndex(), -1);
    EXPECT_EQ(empty.columnCount(), 0);
    EXPECT_EQ(empty.duplicate(), nullptr);

    std::unique_ptr<HierarchicalColumnView> copy(view->clone());
    EXPECT_EQ(*copy, *view);
    std::unique_ptr<HierarchicalColumnView> twin(view->duplicate());
    ASSERT_TRUE(twin);
    EXPECT_NE(*twin, *view);
    ASSERT_EQ(twin->entries()->size(), 2u);
    const TreeColumnEntry& first = *twin->entries()->front();
    EXPECT_EQ(first.entryID(), "g1");
    EXPECT_EQ(first.childCount(), 2u);
    EXPECT_TRUE(first.userData().empty());
    first.childAtIndex(0)->setEntryID("changed");
    EXPECT_EQ(groups[0].childAtIndex(0)->entryID(), "L1");

    const size_t registered = core::globals()->widgetRegistry.size();
    const size_t rows = core::globals()->treeColumnEntryRegistry.size();
    twin.reset();
    EXPECT_EQ(core::globals()->widgetRegistry.size(), registered - 1);
    // The duplicate's own rows went with it.
    EXPECT_EQ(core::globals()->treeColumnEntryRegistry.size(), rows - 5);
    EXPECT_TRUE(ui()->treeColumnEntriesOwned);
    EXPECT_TRUE(ui()->entriesOwned);

    // Assigned over its last handle, a view lets its rows go while the caller keeps them.
    HierarchicalColumnView other;
    other = *view;
    copy.reset();
    view.reset();
    other = HierarchicalColumnView();
    EXPECT_EQ(groups[0].childAtIndex(1)->entryID(), "L2");
    EXPECT_EQ(__accessImpl(groups[0])->entryID(), "g1");
}

// The records of rows come from block pools: a rebuild gives back every block of the rows it
// replaces, and the last handles on the rows give back the rest.
TEST_F(HierarchicalColumnViewTest, RebuildsGiveBackTheBlocksOfTheRowsTheyReplace)
{
    const long before = utils::BlockPoolBalance::thread();
    rebuild("Group one");
    const long settled = utils::BlockPoolBalance::thread();
    for (int i = 0; i < 3; ++i)
    {
        rebuild("Group " + std::to_string(i));
        EXPECT_EQ(utils::BlockPoolBalance::thread(), settled) << "after rebuild " << i;
    }
    // The rows the view shows hold blocks, as many as the fixture's rows of the same shape,
    // which the fixture still holds until it lets go of them.
    EXPECT_GT(settled, before);
    groups.clear();
    EXPECT_EQ(utils::BlockPoolBalance::thread(), before);
    // The panel holds the view, and the view the rows it shows, until both go.
    view.reset();
    panel.reset();
    EXPECT_EQ(core::globals()->treeColumnEntryRegistry.size(), 0u);
}

TEST_F(HierarchicalColumnViewTest, APictureShowsTheTreeWithItsIconsAndNames)
{
    ASSERT_TRUE(user.expandRow(outline(), 0));
    ASSERT_TRUE(view->setCurrentIDPath({"g1", "L2"}));
    host::PanelRecord* record = host.panels().panel(panel->platformPanel());
    ASSERT_NE(record, nullptr);
    const std::string path = orvtest::picturePath("layer-groups.png");
    ASSERT_TRUE(cocoa::Renderer::writeWindowPNG(record->window, path));
    std::shared_ptr<cocoa::Bitmap> picture = cocoa::Bitmap::readPNG(path);
    ASSERT_TRUE(picture);
    const cocoa::DrawingRecord& drawn = record->window->lastDisplay();
    const std::vector<std::string> texts = drawn.texts();
    for (const char* name : {"Group one", "Layer one", "Layer two", "Group two"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end()) << name;
    // Three icons per row, four rows.
    EXPECT_EQ(drawn.ofKind(cocoa::DrawOp::DrawImage).size(), 12u);
    // The selected row is tinted: it differs from an unselected row at the same column.
    const double top = picture->height() - record->window->contentView()->frame().size.height;
    const cocoa::NSRect selected = outline()->rectOfRow(2);
    const cocoa::NSRect other = outline()->rectOfRow(3);
    const cocoa::NSPoint a =
        outline()->convertPointToBase(cocoa::NSMakePoint(240, cocoa::NSMidY(selected)));
    const cocoa::NSPoint b =
        outline()->convertPointToBase(cocoa::NSMakePoint(240, cocoa::NSMidY(other)));
    const double height = record->window->contentView()->frame().size.height;
    EXPECT_NE(picture->pixel(int(a.x), int(top + height - a.y)),
              picture->pixel(int(b.x), int(top + height - b.y)));
    orvtest::keepOrRemove(path);
}

} // namespace
} // namespace core
} // namespace orv
