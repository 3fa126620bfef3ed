// The row lists and stored selection of the platform entries bases, on bare widgets of each
// kind: first matches, paths through children, adding and removing flat rows, and which rows a
// widget deletes when it goes.
#include "orv_pui/Sources/ColumnEntriesWidget.h"
#include "orv_pui/Sources/ColumnEntryData.h"
#include "orv_pui/Sources/EntriesWidget.h"
#include "orv_pui/Sources/EntryData.h"
#include "orv_pui/Sources/HierColumnEntriesWidget.h"
#include "orv_pui/Sources/HierarchicalEntriesWidget.h"
#include "orv_pui/Sources/TreeColumnEntryData.h"
#include "orv_pui/Sources/TreeEntryData.h"
#include "support/UiFixture.h"

#include <initializer_list>
#include <memory>

namespace orv
{
namespace pui
{
namespace
{

// One frame shared by all the bare widgets below.
const aip::Rect area(0, 0, 100, 100);

// Copies the rows, in order, into the utils::Vector that setEntries takes; the pointers are passed
// on as given, null included.
template <class Row> utils::Vector<Row*> list(std::initializer_list<Row*> rows)
{
    utils::Vector<Row*> out;
    for (Row* row : rows)
        out.push_back(row);
    return out;
}

// Bare bases: no control of their own.
class Flat : public EntriesWidget
{
public:
    // Widget is a virtual base here, so it is constructed directly next to EntriesWidget. The
    // default kind is a pop-up menu; ComboBoxType is the kind that accepts free text.
    explicit Flat(Type type = PopupMenuType) : Widget(type, area, ""), EntriesWidget(type, area, "")
    {
    }
    Widget* clone() const override { return nullptr; }
    // Counts the calls, so a test can see that a refused row caused no update.
    void _setEntries() override { ++updates; }
    int updates = 0;
};

class Columns : public ColumnEntriesWidget
{
public:
    // Arg is either a uint16_t column count or a vector of column names.
    template <class Arg>
    explicit Columns(const Arg& columns)
        : Widget(ColumnViewType, area, ""), ColumnEntriesWidget(ColumnViewType, area, columns)
    {
    }
    Widget* clone() const override { return nullptr; }
};

class Tree : public HierarchicalEntriesWidget
{
public:
    Tree()
        : Widget(HierarchicalViewType, area, ""),
          HierarchicalEntriesWidget(HierarchicalViewType, area)
    {
    }
    Widget* clone() const override { return nullptr; }
};

class TreeColumns : public HierColumnEntriesWidget
{
public:
    TreeColumns()
        : Widget(HierColumnViewType, area, ""), HierColumnEntriesWidget(HierColumnViewType, area, 2)
    {
    }
    Widget* clone() const override { return nullptr; }
    // The selection as a view on top would show it: the stored path.
    std::vector<int32_t> currentIndexPath() const override { return __storedIndexPath(); }
};

// An empty value falls back to the id: node("A") has the value "A", and node("B", "Bee") has
// "Bee".
BaseTreeEntryData* node(const std::string& id, const std::string& value = "")
{
    return new TreeEntryData<void*>(id, value.empty() ? id : value, false, true, false, nullptr);
}

BaseTreeColumnEntryData* columnNode(const std::string& id)
{
    return new TreeColumnEntryData(id, {id}, std::vector<HierColumnImageIDs>(), {}, true, false);
}

BaseEntryData* flat(const std::string& id, const std::string& value)
{
    return new EntryData<void*>(id, value, false, true, nullptr);
}

using EntriesWidgetsTest = test::UiTest;

// Each level takes the first row whose id matches. {"A", "c"} fails because the first A has no
// children. Index paths count the null row: {2, 0} reaches c under the second A. {0} hits the null
// row, and {3, 5} asks for a sixth child of B, which has two.
TEST_F(EntriesWidgetsTest, PathsGoThroughTheFirstMatchOfEachLevel)
{
    Tree tree;
    // null, A (no children), A (child c), B (children b1, b2)
    BaseTreeEntryData* firstA = node("A");
    BaseTreeEntryData* secondA = node("A");
    secondA->children.push_back(node("c"));
    BaseTreeEntryData* b = node("B", "Bee");
    b->children.push_back(node("b1"));
    b->children.push_back(node("b2"));
    tree.setEntries(list<BaseTreeEntryData>({nullptr, firstA, secondA, b}), false);

    EXPECT_TRUE(tree.hasEntry({"A"}));
    EXPECT_FALSE(tree.hasEntry({"A", "c"}));
    EXPECT_FALSE(tree.hasEntry({}));
    EXPECT_TRUE(tree.hasEntry({"B", "b2"}));
    EXPECT_FALSE(tree.setCurrentIDPath({"A", "c"}));

    ASSERT_TRUE(tree.setCurrentIDPath({"B", "b2"}));
    // Value paths match values, not ids: "Bee" is B's value.
    ASSERT_TRUE(tree.setCurrentValuePath({"Bee", "b1"}));
    EXPECT_FALSE(tree.setCurrentIndexPath({3, 5}));
    EXPECT_FALSE(tree.setCurrentIndexPath({}));
    EXPECT_FALSE(tree.setCurrentIndexPath({0}));
    EXPECT_TRUE(tree.setCurrentIndexPath({2, 0}));
    // The base shows no selection of its own.
    EXPECT_TRUE(tree.currentIDPath().empty());
    EXPECT_EQ(b->children[1]->parent(), b);
    EXPECT_EQ(b->parent(), nullptr);
    tree.clearEntries(true);
}

// Because currentIndexPath returns the stored path, currentIDPath turns {0, 1} into {"g1", "L2"}.
TEST_F(EntriesWidgetsTest, AViewsSelectionReadsBackAsTheIDsAlongItsPath)
{
    TreeColumns tree;
    BaseTreeColumnEntryData* g1 = columnNode("g1");
    g1->children.push_back(columnNode("L1"));
    g1->children.push_back(columnNode("L2"));
    tree.setEntries(list<BaseTreeColumnEntryData>({g1, columnNode("g2")}), true);
    ASSERT_TRUE(tree.setCurrentIDPath({"g1", "L2"}));
    EXPECT_EQ(tree.currentIndexPath(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(tree.currentIDPath(), (std::vector<std::string>{"g1", "L2"}));
    EXPECT_EQ(tree.columnCount(), 2);
    EXPECT_EQ(tree.columnNames(), nullptr);
}

// The rows hold a duplicate id, b. A row whose id is already present is refused by both pushEntry
// and insertEntry, whether or not the anchor id exists. The refused row is left unchanged and
// stays owned by the caller's unique_ptr.
TEST_F(EntriesWidgetsTest, FlatRowsAreAddedAndTakenByEntryIDAndRefusedRowsStayTheCallers)
{
    Flat widget;
    widget.setEntries(
        list<BaseEntryData>({flat("a", "A"), flat("b", "B"), flat("b", "B2"), flat("c", "C")}),
        false);
    const int updates = widget.updates;
    std::unique_ptr<BaseEntryData> refused(flat("a", "again"));
    widget.pushEntry(refused.get());
    EXPECT_EQ(widget.entries()->size(), 4u);
    EXPECT_EQ(widget.updates, updates);
    EXPECT_EQ(refused->value(), "again");
    EXPECT_FALSE(widget.insertEntry(refused.get(), "x"));
    EXPECT_FALSE(widget.insertEntry(refused.get(), "b"));

    ASSERT_TRUE(widget.insertEntry(flat("x", "X"), "b"));
    // The new row lands at index 2, right after the first b, ahead of the second b.
    EXPECT_EQ((*widget.entries())[2]->entryID(), "x");
    ASSERT_TRUE(widget.insertEntry(flat("z", "Z"), "c"));
    EXPECT_EQ(widget.entries()->back()->entryID(), "z");
    // Removal takes the first b (value "B"); the second b stays, so hasEntry still finds the id.
    std::unique_ptr<BaseEntryData> removed(widget.removeEntry("b"));
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->value(), "B");
    EXPECT_TRUE(widget.hasEntry("b"));
    std::unique_ptr<BaseEntryData> popped(widget.popEntry());
    EXPECT_EQ(popped->entryID(), "z");
    EXPECT_EQ(widget.removeEntry("nothing"), nullptr);
    widget.clearEntries(true);
    // Popping from an empty list gives null.
    EXPECT_EQ(widget.popEntry(), nullptr);
}

TEST_F(EntriesWidgetsTest, FlatSelectionByIndexIDAndValue)
{
    Flat popup;
    Flat combo(Widget::ComboBoxType);
    for (Flat* widget : {&popup, &combo})
        widget->setEntries(list<BaseEntryData>({flat("a", "A"), flat("b", "B"), flat("b", "B2")}),
                           true);
    // Three rows allow only indexes 0 to 2, so -1 and 3 are rejected.
    EXPECT_FALSE(popup.setCurrentIndex(-1));
    EXPECT_FALSE(popup.setCurrentIndex(3));
    EXPECT_TRUE(popup.setCurrentIndex(2));
    EXPECT_TRUE(popup.setCurrentID("b"));
    EXPECT_FALSE(popup.setCurrentID("q"));
    // A value no row has: free text for a combo box only.
    EXPECT_FALSE(popup.setCurrentValue("free"));
    EXPECT_TRUE(combo.setCurrentValue("free"));
    EXPECT_TRUE(popup.setCurrentValue("B2"));
}

// A count gives no header and no names. Names give a header and a count equal to the number of
// names.
TEST_F(EntriesWidgetsTest, ColumnsComeFromACountOrFromNames)
{
    Columns counted(uint16_t(3));
    EXPECT_FALSE(counted.hasHeader());
    EXPECT_EQ(counted.columnNames(), nullptr);
    EXPECT_EQ(counted.columnCount(), 3);
    utils::Vector<std::string> names;
    names.push_back("Name");
    names.push_back("Kind");
    Columns named(names);
    EXPECT_TRUE(named.hasHeader());
    EXPECT_EQ(named.columnCount(), 2);
    ASSERT_NE(named.columnNames(), nullptr);
    EXPECT_EQ((*named.columnNames())[1], "Kind");
}

TEST_F(EntriesWidgetsTest, AWidgetDeletesItsRowsOnlyWhileItsKindIsOwned)
{
    // A row whose destruction we can see: its parent's list loses it.
    BaseTreeEntryData* keeper = node("keeper");
    BaseTreeEntryData* watched = node("watched");
    watched->children.push_back(node("child"));
    {
        ui()->treeEntriesOwned = false;
        Tree tree;
        tree.setEntries(list<BaseTreeEntryData>({watched}), false);
        keeper->children.push_back(watched);
        watched->__setParent(keeper);
    }
    ui()->treeEntriesOwned = true;
    // With owning switched off, the first tree went without deleting watched, so keeper still
    // lists it.
    EXPECT_EQ(keeper->children.size(), 1u);
    {
        Tree tree;
        tree.setEntries(list<BaseTreeEntryData>({watched}), false);
        tree._setEntryParents(keeper, watched);
    }
    // Deleted with its children, it left the keeper's list.
    EXPECT_TRUE(keeper->children.empty());
    // keeper's list is already empty, so deleting it touches only keeper itself.
    delete keeper;
}

} // namespace
} // namespace pui
} // namespace orv
