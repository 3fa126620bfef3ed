// The list kinds in a borderless pop-up's mirror: a panel's tree, column list and combo box
// cloned with their rows; a click, an expansion or a typed text on a clone reaches the panel's
// own widget and its callbacks; the clones follow what the callbacks left.
#include "orv_pui/Sources/BorderlessPanel.h"
#include "orv_pui/Sources/ColumnEntryData.h"
#include "orv_pui/Sources/ColumnView.h"
#include "orv_pui/Sources/ComboBox.h"
#include "orv_pui/Sources/EntryData.h"
#include "orv_pui/Sources/HierColumnView.h"
#include "orv_pui/Sources/Panel.h"
#include "orv_pui/Sources/TreeColumnEntryData.h"
#include "orv_pui/Sources/cocoa/k9m33mCocoaOutline.h"
#include "platform/cocoa/ComboBox.h"
#include "platform/cocoa/OutlineView.h"
#include "support/CallbackProbe.h"
#include "support/UiFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace pui
{
namespace
{

// Builds a tree row whose entry ID is id, with an empty first column, id as the second column's
// text, and an icon in the first column's image slot.
BaseTreeColumnEntryData* treeRow(const std::string& id)
{
    EntryImageIDs icon;
    icon.ids[0] = 2501;
    return new TreeColumnEntryData(
        id, {"", id}, std::vector<HierColumnImageIDs>{icon, EntryImageIDs()}, {}, true, false);
}

using Hook = test::CallbackProbe;

class BorderlessPanelListsTest : public test::UiTest
{
protected:
    void SetUp() override
    {
        test::UiTest::SetUp();
        source.reset(new Panel("Source", aip::Size(260, 200), false, false, PanelVectorIDs{0, 0}));
        BaseTreeColumnEntryData* g1 = treeRow("g1");
        g1->children.push_back(treeRow("L1"));
        g1->children.push_back(treeRow("L2"));
        utils::Vector<BaseTreeColumnEntryData*> roots;
        roots.push_back(g1);
        roots.push_back(treeRow("g2"));
        // A two-column tree with g1 (holding L1 and L2) and g2 as roots, and the second root as
        // the current index path.
        tree = new HierColumnView(aip::Rect(5, 5, 240, 100), 2, roots, {1});
        // The disclosure triangles go in the second column.
        tree->setOutlineColumnIndex(1);
        source->addWidget(tree);
        popup = new BorderlessPanel(false, aip::Point(300, 300), aip::Size(266, 206));
    }
    void TearDown() override
    {
        // The pop-up is deleted before the widgets it mirrors. The tree is removed from the panel
        // and deleted here, before the panel goes.
        delete popup;
        source->removeWidget(tree);
        delete tree;
        source.reset();
        test::UiTest::TearDown();
    }

    std::unique_ptr<Panel> source;
    HierColumnView* tree = nullptr;
    BorderlessPanel* popup = nullptr;
};

TEST_F(BorderlessPanelListsTest, ATreeCloneForwardsClicksAndExpansionsToThePanelsTree)
{
    popup->populateFromPanel(source.get());
    // cloneOf maps a widget of the source panel to its copy in the pop-up.
    auto* clone = dynamic_cast<HierColumnView*>(popup->cloneOf(tree));
    ASSERT_NE(clone, nullptr);
    popup->show();
    EXPECT_EQ(clone->currentIndexPath(), (std::vector<int32_t>{1}));
    ASSERT_EQ(clone->entries()->size(), 2u);
    EXPECT_EQ((*clone->entries())[0]->children.size(), 2u);
    // The clone holds copies of the rows, not the tree's own row objects.
    EXPECT_NE((*clone->entries())[0], (*tree->entries())[0]);

    std::vector<std::string> heard;
    Hook expansion;
    expansion.action = [&]
    {
        heard.push_back("expansion " + tree->expansionEntry()->entryID() + " " +
                        (tree->expansionEntry()->expanded() ? "open" : "closed"));
    };
    Hook cellClick;
    cellClick.action = [&]
    {
        heard.push_back("click " + tree->clickedEntry()->entryID() + " " +
                        std::to_string(tree->clickedColumnIndex()) + " at " +
                        tree->currentIDPath().back());
    };
    tree->setExpansionCallback(new utils::__Callback<Hook>(&expansion, &Hook::run));
    tree->setCellClickCallback(new utils::__Callback<Hook>(&cellClick, &Hook::run));

    // Expanding the clone's row 0 reaches the panel's tree: its entry opens and its expansion
    // callback runs.
    ASSERT_TRUE(user.expandRow(clone->outlineView(), 0));
    EXPECT_TRUE((*tree->entries())[0]->expanded());
    // The clone follows: its rows were copied anew, the group still open.
    ASSERT_EQ(clone->outlineView()->numberOfRows(), 4);
    ASSERT_TRUE(user.clickCell(clone->outlineView(), 0, 2));
    EXPECT_EQ(heard, (std::vector<std::string>{"expansion g1 open", "click L2 0 at L2"}));
    // clickedEntry() is set only while the click callback runs, and is null afterwards.
    EXPECT_EQ(tree->clickedEntry(), nullptr);
    EXPECT_EQ(tree->currentIDPath(), (std::vector<std::string>{"g1", "L2"}));
    // The selection moves to g1/L2 in the tree and in the clone alike.
    EXPECT_EQ(clone->currentIDPath(), (std::vector<std::string>{"g1", "L2"}));
}

TEST_F(BorderlessPanelListsTest, AColumnCloneKeepsItsScrollAndAComboCloneForwardsTyping)
{
    utils::Vector<BaseColumnEntryData*> rows;
    // 30 rows in a 60-point-high list are enough to make it scroll.
    for (int i = 0; i < 30; ++i)
        rows.push_back(new ColumnEntryData("r" + std::to_string(i), {"Row " + std::to_string(i)},
                                           std::vector<ColumnImageIDs>(), {}, true));
    auto* list = new ColumnView(aip::Rect(5, 110, 240, 60), 1, rows, 0);
    source->addWidget(list);
    utils::Vector<BaseEntryData*> items;
    items.push_back(new EntryData<void*>("a", "Apple", false, true, nullptr));
    auto* box = new ComboBox(aip::Point(5, 175), 100, items, 0);
    std::vector<std::string> typed;
    Hook changing;
    changing.action = [&] { typed.push_back(box->currentValue()); };
    box->setValueChangingCallback(new utils::__Callback<Hook>(&changing, &Hook::run));
    source->addWidget(box);

    popup->populateFromPanel(source.get());
    auto* listClone = dynamic_cast<ColumnView*>(popup->cloneOf(list));
    auto* boxClone = dynamic_cast<ComboBox*>(popup->cloneOf(box));
    ASSERT_TRUE(listClone && boxClone);
    popup->show();
    listClone->setVerticalScrollerValue(0.5);
    const double scrolled = listClone->verticalScrollerValue();
    EXPECT_GT(scrolled, 0);
    ASSERT_TRUE(user.click(boxClone->platformWidget()));
    user.type("Fig");
    // The value-changing callback runs once per typed character, each time seeing the value typed
    // so far.
    EXPECT_EQ(typed, (std::vector<std::string>{"F", "Fi", "Fig"}));
    EXPECT_EQ(box->currentValue(), "Fig");
    // Every forwarded event copied the rows anew; the list stayed where it was scrolled.
    EXPECT_DOUBLE_EQ(listClone->verticalScrollerValue(), scrolled);
    EXPECT_EQ(listClone->entries()->size(), 30u);
    // The pop-up goes before the widgets it mirrors; its combo box is still being edited.
    delete popup;
    // Setting popup to null makes TearDown's delete do nothing. TearDown then handles only the
    // tree, so the list and the box are removed and deleted here.
    popup = nullptr;
    source->removeWidget(list);
    source->removeWidget(box);
    delete list;
    delete box;
}

} // namespace
} // namespace pui
} // namespace orv
