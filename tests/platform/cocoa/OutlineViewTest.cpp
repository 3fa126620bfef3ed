// The outline view, scroll view and combo box of the stand-in driven as a person would: rows
// from a real data source, expansion and selection kept by item across reloads, the delegate
// told only of changes, clicks on rows, triangles, text cells and image cells, and a combo
// box's picks and typing.
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/ComboBox.h"
#include "platform/cocoa/GestureRecognizer.h"
#include "platform/cocoa/ImageView.h"
#include "platform/cocoa/Notification.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/ScrollView.h"
#include "platform/cocoa/TableColumn.h"
#include "platform/cocoa/TableHeaderView.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using namespace cocoa;

class Node : public Object
{
public:
    explicit Node(const std::string& name) : name(name) {}
    ~Node() override
    {
        for (Node* child : children)
            child->release();
    }
    Node* add(const std::string& childName)
    {
        Node* child = new Node(childName);
        children.push_back(child);
        return child;
    }
    std::string name;
    std::vector<Node*> children;
};

// The data source and delegate: a tree of nodes; its cells hold a text field (column 0, which
// may take presses when editableText is set) and an image view with a click recognizer
// (column 1). It notes what it is told.
class Source : public Object, public OutlineViewDataSource, public OutlineViewDelegate
{
public:
    Source() : root(new Node("")) {}
    ~Source() override { root->release(); }

    long outlineViewNumberOfChildrenOfItem(OutlineView*, Object* item) override
    {
        return long(node(item)->children.size());
    }
    Object* outlineViewChildOfItem(OutlineView*, long index, Object* item) override
    {
        return node(item)->children[size_t(index)];
    }
    bool outlineViewIsItemExpandable(OutlineView*, Object* item) override
    {
        return !node(item)->children.empty();
    }
    View* outlineViewViewForTableColumn(OutlineView* outline, TableColumn* column,
                                        Object* item) override
    {
        ++cellsAsked;
        if (reuse)
        {
            // A view of the column given up before, its text set anew.
            if (View* kept = outline->makeViewWithIdentifier(column->identifier(), this))
            {
                ++cellsReused;
                if (TextField* text = dynamic_cast<TextField*>(kept->subviews().front()))
                    text->setStringValue(node(item)->name);
                return retained(kept);
            }
        }
        View* cell = new View(NSMakeRect(0, 0, 100, 17));
        if (reuse)
            cell->setIdentifier(column->identifier());
        if (column->identifier() == "text")
        {
            TextField* text = new TextField(NSMakeRect(2, 0, 90, 15));
            text->setStringValue(node(item)->name);
            text->setEditable(editableText);
            text->setSelectable(editableText);
            cell->addSubview(text);
            text->release();
        }
        else
        {
            ImageView* image = new ImageView(NSMakeRect(2, 0, 16, 15));
            ClickGestureRecognizer* click =
                new ClickGestureRecognizer(this, selector(&Source::imageClicked));
            image->addGestureRecognizer(click);
            click->release();
            cell->addSubview(image);
            image->release();
        }
        return cell;
    }
    void outlineViewSelectionDidChange(Notification*) override { log.push_back("selection"); }
    void outlineViewItemDidExpand(Notification* note) override
    {
        log.push_back("expand " + node(note->userInfoValue("NSObject"))->name);
    }
    void outlineViewItemDidCollapse(Notification* note) override
    {
        log.push_back("collapse " + node(note->userInfoValue("NSObject"))->name);
    }
    void action(Object*) { log.push_back("action"); }
    void imageClicked(Object*) { log.push_back("image"); }

    Node* node(Object* item) const { return item != nullptr ? static_cast<Node*>(item) : root; }

    Node* root;
    std::vector<std::string> log;
    long cellsAsked = 0;
    long cellsReused = 0;
    bool editableText = false;
    // Cells carry their column's identifier and are taken from makeViewWithIdentifier.
    bool reuse = false;
};

class CocoaOutlineView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(true);
        Application::sharedApplication()->activate();
        window = new Window(NSMakeRect(100, 100, 300, 200), WindowStyleMaskTitled, 2, false);
        scroll = new ScrollView(NSMakeRect(10, 10, 250, 150));
        scroll->setHasVerticalScroller(true);
        scroll->setBorderType(1);
        outline = new OutlineView(NSMakeRect(0, 0, 235, 150));
        for (const char* name : {"text", "icon"})
        {
            TableColumn* column = new TableColumn(name);
            outline->addTableColumn(column);
            column->release();
        }
        outline->setOutlineTableColumn(outline->tableColumns()[0]);
        outline->setHeaderView(nullptr);
        outline->setTarget(&source);
        outline->setAction(selector(&Source::action));
        scroll->setDocumentView(outline);
        window->contentView()->addSubview(scroll);
        a = source.root->add("a");
        a1 = a->add("a1");
        a1->add("a11");
        b = source.root->add("b");
        outline->setDataSource(&source);
        outline->setDelegate(&source);
        window->makeKeyAndOrderFront(nullptr);
    }
    void TearDown() override
    {
        outline->setDelegate(nullptr);
        outline->setDataSource(nullptr);
        outline->release();
        scroll->release();
        window->release();
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(false);
        AutoreleasePool::drainImplicitPool();
    }

    std::vector<std::string> shown()
    {
        std::vector<std::string> rows;
        for (long row = 0; row < outline->numberOfRows(); ++row)
            rows.push_back(std::string(size_t(outline->levelForRow(row)), '.') +
                           source.node(outline->itemAtRow(row))->name);
        return rows;
    }

    Source source;
    Window* window = nullptr;
    ScrollView* scroll = nullptr;
    OutlineView* outline = nullptr;
    Node* a = nullptr;
    Node* a1 = nullptr;
    Node* b = nullptr;
    UserDriver user;
};

TEST_F(CocoaOutlineView, RowsFollowExpansionWhichAReloadKeepsByItem)
{
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", "b"}));
    outline->expandItem(a);
    outline->expandItem(a1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", ".a1", "..a11", "b"}));
    EXPECT_EQ(outline->parentForItem(a1), a);
    // Asked again: a moved below b, still the same object, still expanded.
    std::swap(source.root->children[0], source.root->children[1]);
    outline->reloadItem(nullptr, true);
    EXPECT_EQ(shown(), (std::vector<std::string>{"b", "a", ".a1", "..a11"}));
    // An item answered no more is forgotten.
    Node* fresh = new Node("a");
    fresh->add("x");
    source.root->children[1] = fresh;
    outline->reloadData();
    EXPECT_EQ(shown(), (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(outline->isItemExpanded(fresh));
    a->release();
}

TEST_F(CocoaOutlineView, AnUpdateBlockTellsEachExpansionAndLaysTheCellsOutAtItsEnd)
{
    EXPECT_EQ(outline->numberOfRows(), 2);
    const long before = source.cellsAsked;
    outline->beginUpdates();
    outline->expandItem(a);
    outline->expandItem(a1);
    EXPECT_EQ(source.log, (std::vector<std::string>{"expand a", "expand a1"}));
    EXPECT_EQ(source.cellsAsked, before);
    outline->endUpdates();
    EXPECT_EQ(source.cellsAsked - before, 4);
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", ".a1", "..a11", "b"}));
    // Rows asked for inside a block are worked out then.
    outline->beginUpdates();
    outline->collapseItem(a1);
    EXPECT_EQ(outline->numberOfRows(), 3);
    outline->endUpdates();
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", ".a1", "b"}));
}

TEST_F(CocoaOutlineView, TheDelegateHearsExpansionOnlyWhenItChanges)
{
    outline->expandItem(a);
    outline->expandItem(a);
    outline->expandItem(b); // nothing below b
    outline->collapseItem(b);
    outline->collapseItem(a);
    outline->collapseItem(a);
    EXPECT_EQ(source.log, (std::vector<std::string>{"expand a", "collapse a"}));
}

TEST_F(CocoaOutlineView, SelectionStaysWithItsItemAndGoesWithIt)
{
    outline->expandItem(a);
    outline->selectRowIndexes({1}, false);
    ASSERT_EQ(outline->itemAtRow(outline->selectedRow()), a1);
    outline->selectRowIndexes({1}, false);
    EXPECT_EQ(source.log, (std::vector<std::string>{"expand a", "selection"}));
    // Another row comes before the selected one: the selection follows its item.
    source.root->children.insert(source.root->children.begin(), new Node("first"));
    outline->reloadData();
    EXPECT_EQ(outline->selectedRow(), 2);
    EXPECT_EQ(source.log.size(), 2u);
    // Hidden under its parent, it is no longer selected.
    outline->collapseItem(a);
    EXPECT_EQ(outline->selectedRow(), -1);
    EXPECT_EQ(source.log.back(), "collapse a");
    EXPECT_EQ(source.log[source.log.size() - 2], "selection");
}

TEST_F(CocoaOutlineView, ClicksSelectRowsSendTheActionAndTrianglesExpand)
{
    ASSERT_TRUE(user.clickRow(outline, 1));
    EXPECT_EQ(outline->selectedRow(), 1);
    ASSERT_TRUE(user.clickRow(outline, 1));
    EXPECT_EQ(source.log, (std::vector<std::string>{"selection", "action", "action"}));
    source.log.clear();
    ASSERT_TRUE(user.expandRow(outline, 0));
    EXPECT_FALSE(user.expandRow(outline, 0));
    EXPECT_EQ(source.log, (std::vector<std::string>{"expand a"}));
    EXPECT_EQ(outline->selectedRow(), 2);
    source.log.clear();
    ASSERT_TRUE(user.clickEmpty(outline));
    EXPECT_EQ(outline->selectedRow(), -1);
    EXPECT_EQ(source.log, (std::vector<std::string>{"selection", "action"}));
}

TEST_F(CocoaOutlineView, CellsAreMadeForTheRowsInSightAndKeptWhileTheyStay)
{
    EXPECT_EQ(outline->numberOfRows(), 2);
    long before = source.cellsAsked;
    outline->expandItem(a);
    // The two rows shown before keep their views: only the new row is asked for.
    EXPECT_EQ(source.cellsAsked - before, 2);
    View* cell = outline->viewAtColumnRow(0, 1);
    ASSERT_NE(cell, nullptr);
    // The outline column's cell is indented one level more than its row's level.
    EXPECT_EQ(cell->frame().origin.x, 2 * outline->indentationPerLevel());
    EXPECT_EQ(outline->viewAtColumnRow(0, 2)->frame().origin.y, outline->rectOfRow(2).origin.y + 1);
    // Another column width: every row in sight is asked for again.
    outline->tableColumns()[0]->setWidth(150);
    EXPECT_EQ(source.cellsAsked - before, 2 + 6);
    EXPECT_EQ(outline->viewAtColumnRow(1, 0)->frame().origin.x,
              150 + outline->intercellSpacing().width);

    // Of forty more rows, those in sight have views; a scroll brings views to the rows come
    // into sight and takes them from those gone out of it.
    for (int i = 0; i < 40; ++i)
        source.root->add("row" + std::to_string(i));
    outline->reloadData();
    const NSRect seen = scroll->documentVisibleRect();
    const long inSight = long(std::ceil(seen.size.height / outline->rectOfRow(0).size.height));
    EXPECT_EQ(long(outline->subviews().size()), 2 * inSight);
    EXPECT_NE(outline->viewAtColumnRow(0, inSight - 1), nullptr);
    EXPECT_EQ(outline->viewAtColumnRow(0, inSight), nullptr);
    before = source.cellsAsked;
    outline->scrollRowToVisible(outline->numberOfRows() - 1);
    EXPECT_EQ(outline->viewAtColumnRow(0, 0), nullptr);
    EXPECT_NE(outline->viewAtColumnRow(1, outline->numberOfRows() - 1), nullptr);
    EXPECT_LE(long(outline->subviews().size()), 2 * (inSight + 1));
    EXPECT_LE(source.cellsAsked - before, 2 * (inSight + 1));
}

TEST_F(CocoaOutlineView, AReloadMakesViewsForTheRowsInSightOnlyAndReusesThem)
{
    for (int i = 0; i < 40; ++i)
        source.root->add("row" + std::to_string(i));
    source.reuse = true;
    const long askedBefore = source.cellsAsked;
    outline->reloadData();
    const long rows = outline->numberOfRows();
    const long inSight = long(outline->subviews().size()) / 2;
    EXPECT_LT(inSight, rows / 4);
    // Every view made is one of a row in sight: none for the rows below.
    const long madeFirst = source.cellsAsked - source.cellsReused;
    EXPECT_EQ(madeFirst - askedBefore, 2 * inSight);
    outline->reloadData();
    EXPECT_EQ(source.cellsAsked - source.cellsReused, madeFirst);
    EXPECT_EQ(source.cellsReused, 2 * inSight);
    EXPECT_EQ(long(outline->subviews().size()), 2 * inSight);
    // A reused view shows its new row.
    TextField* text = dynamic_cast<TextField*>(outline->viewAtColumnRow(0, 3)->subviews().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->stringValue(), "row1");
    // Scrolling down a page takes the views given up at the top for the rows come into sight.
    const long reusedBefore = source.cellsReused;
    outline->scrollRowToVisible(2 * inSight);
    EXPECT_EQ(source.cellsAsked - source.cellsReused, madeFirst);
    EXPECT_GT(source.cellsReused, reusedBefore);
}

TEST_F(CocoaOutlineView, ATextCellTakesAPressOnlyWhenTheOutlineViewLetsIt)
{
    ASSERT_TRUE(user.clickCell(outline, 0, 0));
    // Not editable: the outline view took the press.
    EXPECT_EQ(source.log, (std::vector<std::string>{"selection", "action"}));
    source.editableText = true;
    outline->reloadData();
    source.log.clear();
    ASSERT_TRUE(user.clickCell(outline, 0, 1));
    EXPECT_TRUE(source.log.empty());
    TextField* field = dynamic_cast<TextField*>(outline->viewAtColumnRow(0, 1)->subviews().front());
    ASSERT_NE(field, nullptr);
    EXPECT_NE(field->currentEditor(), nullptr);
}

TEST_F(CocoaOutlineView, AClickOnAnImageWithAClickRecognizerIsOneRecognisedClick)
{
    ASSERT_TRUE(user.clickCell(outline, 1, 0));
    EXPECT_EQ(source.log, (std::vector<std::string>{"image"}));
    ASSERT_TRUE(user.clickCell(outline, 1, 0, 2));
    EXPECT_EQ(source.log, (std::vector<std::string>{"image", "image", "image"}));
    EXPECT_EQ(outline->selectedRow(), -1);
}

TEST_F(CocoaOutlineView, TheScrollerFollowsAndMovesTheDocument)
{
    for (int i = 0; i < 20; ++i)
        source.root->add("row" + std::to_string(i));
    outline->reloadData();
    const double clip = scroll->contentView()->frame().size.height;
    EXPECT_EQ(clip, 150 - 2);
    EXPECT_GT(outline->frame().size.height, clip);
    EXPECT_EQ(scroll->verticalScroller()->doubleValue(), 0);
    outline->scrollRowToVisible(21);
    EXPECT_DOUBLE_EQ(scroll->verticalScroller()->doubleValue(), 1);
    scroll->verticalScroller()->setDoubleValue(0.5);
    EXPECT_DOUBLE_EQ(scroll->documentVisibleRect().origin.y,
                     (outline->frame().size.height - clip) / 2);
    // A header takes 17 points above the rows.
    TableHeaderView* header = new TableHeaderView(NSMakeRect(0, 0, 10, TableHeaderView::height));
    outline->setHeaderView(header);
    header->release();
    EXPECT_EQ(scroll->contentView()->frame().size.height, clip - TableHeaderView::height);
    EXPECT_EQ(header->superview(), scroll);
}

TEST_F(CocoaOutlineView, TheScrollerShowsOnlyWhileRowsOverflowAndRowsSpanTheList)
{
    // Two rows fit: no scroller, and the clip view, the outline view and a selected row take
    // the whole width inside the border.
    EXPECT_EQ(outline->numberOfRows(), 2);
    EXPECT_FALSE(scroll->showsVerticalScroller());
    EXPECT_EQ(scroll->verticalScroller()->superview(), nullptr);
    EXPECT_EQ(scroll->contentView()->frame().size.width, 250 - 2);
    EXPECT_EQ(outline->frame().size.width, 250 - 2);
    EXPECT_EQ(outline->rectOfRow(0).size.width, 250 - 2);

    // Rows that overflow bring the scroller, which takes its 15 points from the clip view.
    for (int i = 0; i < 20; ++i)
        source.root->add("row" + std::to_string(i));
    outline->reloadData();
    EXPECT_TRUE(scroll->showsVerticalScroller());
    EXPECT_EQ(scroll->verticalScroller()->superview(), scroll);
    EXPECT_EQ(scroll->contentView()->frame().size.width, 250 - 2 - Scroller::width);
    EXPECT_EQ(outline->rectOfRow(21).size.width, 250 - 2 - Scroller::width);

    // When they fit again it goes; one that never hides stays.
    for (size_t i = 2; i < source.root->children.size(); ++i)
        source.root->children[i]->release();
    source.root->children.resize(2);
    outline->reloadData();
    EXPECT_FALSE(scroll->showsVerticalScroller());
    scroll->setAutohidesScrollers(false);
    EXPECT_TRUE(scroll->showsVerticalScroller());
    EXPECT_EQ(scroll->contentView()->frame().size.width, 250 - 2 - Scroller::width);
}

// The picture of a selected row: the highlight reaches the list's right edge.
TEST_F(CocoaOutlineView, TheSelectionIsDrawnAcrossTheRowsWholeWidth)
{
    outline->selectRowIndexes({0}, false);
    std::shared_ptr<Bitmap> picture = Renderer::renderWindow(window);
    ASSERT_TRUE(picture);
    // The content's origin is its bottom left; the scroll view stands 10 points in from it.
    const int titleBar = int(Window::titleBarHeight);
    const int rowY = titleBar + int(200 - 10 - 150) + 1 + 8;
    // Past the cells (two columns of 100), right by the border: the highlight's blue.
    const Pixel nearRightEdge = picture->pixel(10 + 250 - 3, rowY);
    EXPECT_LT(nearRightEdge.red, 200) << "no highlight at the right edge";
    EXPECT_GT(nearRightEdge.blue, 230);
}

class Picks : public Object, public TextFieldDelegate
{
public:
    void comboBoxSelectionDidChange(Object* box) override
    {
        log.push_back("pick " + static_cast<ComboBox*>(box)->stringValue());
    }
    void controlTextDidChange(Object* box) override
    {
        log.push_back("type " + std::to_string(static_cast<ComboBox*>(box)->indexOfSelectedItem()));
    }
    std::vector<std::string> log;
};

TEST_F(CocoaOutlineView, AComboBoxTellsOfPicksAndTypingButNotOfSelectionFromCode)
{
    Picks picks;
    ComboBox* box = new ComboBox(NSMakeRect(10, 170, 120, 21));
    box->setDelegate(&picks);
    window->contentView()->addSubview(box);
    box->addItemWithObjectValue("one");
    box->addItemWithObjectValue("two");
    box->selectItemAtIndex(1);
    EXPECT_EQ(box->stringValue(), "two");
    EXPECT_TRUE(picks.log.empty());
    ASSERT_TRUE(user.pickItem(box, 0));
    EXPECT_EQ(box->indexOfSelectedItem(), 0);
    EXPECT_EQ(box->objectValueOfSelectedItem(), "one");
    ASSERT_TRUE(user.click(box));
    user.type("x");
    EXPECT_EQ(picks.log, (std::vector<std::string>{"pick one", "type -1"}));
    box->removeFromSuperview();
    box->release();
}

} // namespace
