// A plug-in's code goes while the host's views and controls hold what it made or handed in:
// outline views, scroll views, controls, text views and web views let go of it, either as they
// would of their own accord while its code is still there, or unasked once it closed (nothing of
// its code runs then). Afterwards nothing holds what went and each holder works on as the host
// uses it. And every call into a user's delegate, data source, cell or engine runs in the name
// of that user.
#include "CensusSupport.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Box.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Error.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/ImageView.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/PopUpButton.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/ScrollView.h"
#include "platform/cocoa/TableColumn.h"
#include "platform/cocoa/TableHeaderView.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/URL.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace cocoa;

// What of the plug-in's code ran, in order.
std::vector<std::string>& ran()
{
    // Holds every note the plug-in's code makes in this test. It lives for the whole run and is
    // emptied only by PlugIn::letGo, so each check sees only what ran after that let-go.
    static std::vector<std::string> calls;
    return calls;
}

// A plug-in: an owner of its own, and the way its code goes.
class PlugIn
{
public:
    // The owner is a fresh address taken from a static buffer, so no two plug-ins alive together
    // share one, and it can never be nullptr, which stands for the host. `mayCall` picks the way
    // the plug-in goes.
    explicit PlugIn(bool mayCall) : going(nextToken(), mayCall) {}

    // Runs code of the plug-in's: what it makes and hands in is its own.
    template <class Code> auto run(Code code)
    {
        // The scope lasts only as long as `code()` runs. Everything made or handed in during that
        // time is in the plug-in's name, and `madeBy()` later reports that owner.
        OwnerScope scope(going.owner);
        return code();
    }
    // Lets go of it as the host does: while its code is there, or once it closed, which marks
    // everything it made (and whatever the going names) closed first.
    void letGo()
    {
        // Pending autoreleases are drained before anything is marked closed. What `newItems` and
        // the like autoreleased is then settled while the plug-in is still whole.
        AutoreleasePool::drainImplicitPool();
        // Only a plug-in whose code closed marks objects closed, and each one is marked at most
        // once. The objects marked are those its owner made, plus any the case named in
        // `going.objects`, even the host's own.
        if (!going.mayCall())
            for (const Census::Entry& entry : Census::entries())
                if (!entry.closed &&
                    (entry.madeBy == going.owner || going.objects.count(entry.object)))
                    ClosedCode::close(entry.object, "A plug-in", "an object");
        // The record is emptied before the let-go itself. Calls made while the case set things up
        // are not held against a closed plug-in, but anything `letGoOfAll` or the host sets off
        // afterwards is.
        ran().clear();
        orvtest::letGoOfAll(going);
    }

    // The case fills in the owner, whether its code may still be called, and the objects named as
    // going. The checks and `letGo` read these back.
    orvtest::TestGoing going;

private:
    static const void* nextToken()
    {
        // There are 4096 slots, and the index wraps with `%`. Each plug-in made gets the next
        // slot's address, and the 4097th made gets the first slot again.
        static char tokens[4096];
        static size_t next = 0;
        return &tokens[next++ % sizeof tokens];
    }
};

// After every let-go nothing holds what went.
void expectNothingHeld(const PlugIn& plugIn)
{
    // The check asks the census for every holding that still points at something that went. An
    // empty list means the let-go left nothing behind.
    const std::vector<std::string> held = orvtest::stillHeld(plugIn.going);
    // A gtest message after `<<` is evaluated only when the check fails. `held.front()` is
    // therefore read only when `held` has at least one entry.
    EXPECT_TRUE(held.empty()) << held.size() << " holdings left, first: " << held.front();
}

// Once its code closed, none of it ran: neither as it went nor as the host used the holders
// afterwards.
void expectNothingRan(const PlugIn& plugIn)
{
    // While the plug-in's code is still there, its code may run as it goes, so only a closed
    // plug-in is checked.
    if (!plugIn.going.mayCall())
    {
        EXPECT_EQ(ran(), std::vector<std::string>{}) << "closed code ran";
    }
}

// A view of the plug-in's: notes the calls of its own code.
class PlugInView : public View
{
public:
    // The default frame, 80 by 17, matches the plain views `Rows` makes for the host, so either
    // kind sits in a row cell the same way.
    explicit PlugInView(NSRect frame = NSMakeRect(0, 0, 80, 17)) : View(frame) {}
    // Each override notes its call before doing the base work. A closed plug-in's note would
    // therefore show up even if the host reached it only on teardown.
    ~PlugInView() override { ran().push_back("~PlugInView"); }
    void setFrame(NSRect frame) override
    {
        ran().push_back("setFrame");
        View::setFrame(frame);
    }
    void removeFromSuperview() override
    {
        ran().push_back("removeFromSuperview");
        View::removeFromSuperview();
    }
    void drawRect(NSRect) override { ran().push_back("drawRect"); }

protected:
    void viewDidMoveToWindow() override { ran().push_back("viewDidMoveToWindow"); }
};

// A plug-in's item or target. Its destructor, its equality test and its action each leave a note
// when called.
class PlugInObject : public Object
{
public:
    ~PlugInObject() override { ran().push_back("~PlugInObject"); }
    // Equality is identity. The note matters because the host could compare items while looking up
    // rows.
    bool isEqual(const Object* other) const override
    {
        ran().push_back("isEqual");
        return this == other;
    }
    void act(Object*) { ran().push_back("act"); }
};

// A host's target: counts its actions.
class HostTarget : public Object
{
public:
    // The count lets a case see that a click reached the host's target exactly once.
    void act(Object*) { ++acts; }
    int acts = 0;
};

// A flat list of rows, one cell view per column made in the name of `viewsOwner` (the plug-in's
// views note their calls), with its column's identifier when `identified` is set and taken from
// the views waiting for reuse when `reuse` is. A plug-in's notes its calls.
class Rows : public Object, public OutlineViewDataSource, public OutlineViewDelegate
{
public:
    // The destructor's note is kept only for a `Rows` the plug-in made. Clearing the list releases
    // every item it still retains.
    ~Rows() override
    {
        note("~Rows");
        // Passing an empty list releases each held item once and leaves `items` empty.
        setItems({});
    }
    void setItems(const std::vector<Object*>& now)
    {
        // New items are retained before old ones are released. An item in both lists then never
        // drops to no reference in between.
        for (Object* item : now)
            item->retain();
        for (Object* item : items)
            item->release();
        items = now;
    }
    // The list is flat. The root, passed as `nullptr`, has one child per item, and each item has
    // none. With three items this returns 3 for the root and 0 for each item.
    long outlineViewNumberOfChildrenOfItem(OutlineView*, Object* item) override
    {
        note("numberOfChildren");
        return item == nullptr ? long(items.size()) : 0;
    }
    Object* outlineViewChildOfItem(OutlineView*, long index, Object*) override
    {
        note("child");
        return items[size_t(index)];
    }
    bool outlineViewIsItemExpandable(OutlineView*, Object*) override
    {
        note("isItemExpandable");
        return false;
    }
    // Both paths return a view with a reference of its own. A reused view is retained to match one
    // just made with `new`.
    View* outlineViewViewForTableColumn(OutlineView* outline, TableColumn* column, Object*) override
    {
        note("viewForTableColumn");
        // The reuse path is taken only when `reuse` is set. It falls through to making a view when
        // the outline view has none waiting under the column's identifier.
        if (reuse)
            if (View* kept = outline->makeViewWithIdentifier(column->identifier(), this))
                return retained(kept);
        // The view is made in `viewsOwner`'s name, which is `nullptr` for the host. The plug-in's
        // views are `PlugInView`s, so their calls are noted.
        OwnerScope scope(viewsOwner);
        View* view = viewsOwner != nullptr ? new PlugInView : new View(NSMakeRect(0, 0, 80, 17));
        // The column's identifier, "a" or "b" in `Outline`, lets the outline view keep the view
        // for reuse under that name.
        if (identified)
            view->setIdentifier(column->identifier());
        return view;
    }
    void outlineViewSelectionDidChange(Notification*) override { note("selectionDidChange"); }
    void note(const char* call) const
    {
        // A `Rows` the host made has no maker, so its calls go unnoted. Only a plug-in's `Rows`,
        // or a subclass made in its name, adds to `ran()`.
        if (madeBy() != nullptr)
            ran().push_back(call);
    }

    // Each entry carries one reference taken by `setItems`.
    std::vector<Object*> items;
    // Picks whose name the cell views are made in. `expectWorksForTheHost` sets it back to the
    // host.
    const void* viewsOwner = nullptr;
    bool identified = false;
    bool reuse = false;
};

// Each item is a `PlugInObject` made in the current owner's name and autoreleased. A caller keeps
// items only by retaining them, as `setItems` does.
std::vector<Object*> newItems(int count)
{
    std::vector<Object*> items;
    for (int i = 0; i < count; ++i)
        items.push_back((new PlugInObject)->autorelease());
    return items;
}

// A window of the host's, shown and key, which the cases fill; what a case keeps of its own is
// released at the end (a closed object's reference is kept, as a release of it always is).
class HostWindow
{
public:
    HostWindow()
    {
        // Every case starts from a reset main run loop in virtual time, and the destructor undoes
        // both. `RunLoop::advance` then drives the web view cases.
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(true);
        Application::sharedApplication()->activate();
        window = new Window(NSMakeRect(100, 100, 320, 240), WindowStyleMaskTitled, 2, false);
        // The window is not released by closing. `~HostWindow` releases it itself, once.
        window->setReleasedWhenClosed(false);
        // Being key matters to the cases that make a field or text view first responder and type
        // into it.
        window->makeKeyAndOrderFront(nullptr);
    }
    ~HostWindow()
    {
        // What was kept is released newest first. A closed object's reference is kept rather than
        // released, as `releaseOrKeep` decides.
        for (auto it = kept.rbegin(); it != kept.rend(); ++it)
            releaseOrKeep(*it);
        window->orderOut(nullptr);
        window->release();
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(false);
        // The drain comes last, so autoreleases made during the case and the teardown are settled
        // before the next case builds its window.
        AutoreleasePool::drainImplicitPool();
    }
    // This takes over the caller's reference, such as the one from `new`, for release at the end
    // of the case. It returns the object so it can be used inline.
    template <class T> T* keep(T* object)
    {
        kept.push_back(object);
        return object;
    }
    // The content view holds the view on its own. `keep` takes over the reference from `new`, and
    // that one goes only when the case ends.
    template <class T> T* add(T* view)
    {
        window->contentView()->addSubview(view);
        return keep(view);
    }

    Window* window = nullptr;
    UserDriver user;
    std::vector<Object*> kept;
};

// Each case builds its holders in a host window with what a plug-in made or handed in, lets the
// plug-in go in the case's way, and checks what its holders hold and do afterwards.
struct Case
{
    const char* name;
    // This builds the holders, lets the plug-in go and checks them. `runCases` gives it a fresh
    // host window and plug-in each time.
    std::function<void(HostWindow&, PlugIn&)> run;
};

// Each case runs twice, first with the plug-in's code still callable and then with it closed. A
// list of six cases makes twelve runs.
void runCases(const std::vector<Case>& cases)
{
    for (const Case& each : cases)
        for (bool mayCall : {true, false})
        {
            SCOPED_TRACE(std::string(each.name) +
                         (mayCall ? ", while its code is there" : ", after its code closed"));
            // The host window is built before the plug-in and so torn down after it. The check on
            // closed code runs while every holder is still in the window.
            HostWindow host;
            PlugIn plugIn(mayCall);
            each.run(host, plugIn);
            expectNothingRan(plugIn);
        }
}

// An outline view of the host's in a scroll view, with two columns and its own header.
struct Outline
{
    // The outline view sits 260 wide inside a 280 by 150 scroll view with a vertical scroller.
    // Both, like `rows`, are kept by the host, so every case can check them after the let-go.
    explicit Outline(HostWindow& host) : host(host)
    {
        scroll = host.add(new ScrollView(NSMakeRect(10, 10, 280, 150)));
        scroll->setHasVerticalScroller(true);
        scroll->setBorderType(1);
        outline = host.keep(new OutlineView(NSMakeRect(0, 0, 260, 150)));
        for (const char* identifier : {"a", "b"})
        {
            TableColumn* column = new TableColumn(identifier);
            outline->addTableColumn(column);
            // The column is released once added, so the outline view holds the only reference.
            column->release();
        }
        // Column "a" is the outline column.
        outline->setOutlineTableColumn(outline->tableColumns()[0]);
        scroll->setDocumentView(outline);
        rows = host.keep(new Rows);
        // The host's rows hold three items of its own, made outside any owner scope. The outline
        // view shows none of them until a case sets it a data source.
        rows->setItems({(new Object)->autorelease(), (new Object)->autorelease(),
                        (new Object)->autorelease()});
    }
    // What the host does afterwards: shows its own rows, draws, clicks one.
    void expectWorksForTheHost()
    {
        // Views made from here on are the host's.
        rows->viewsOwner = nullptr;
        // The data source and delegate are set again in case the let-go cleared them.
        outline->setDataSource(rows);
        outline->setDelegate(rows);
        outline->reloadData();
        outline->scrollRowToVisible(0);
        host.window->display();
        // With the host's three items, three rows are expected. After the "its items" case the
        // host refills to two, so two are expected there.
        EXPECT_EQ(outline->numberOfRows(), long(rows->items.size()));
        ASSERT_NE(outline->viewAtColumnRow(1, 0), nullptr);
        // A view made after the let-go belongs to the host, not the plug-in that went.
        EXPECT_EQ(outline->viewAtColumnRow(1, 0)->madeBy(), nullptr);
        // The click goes through the user driver and must land on row 1 and select it.
        EXPECT_TRUE(host.user.clickRow(outline, 1));
        EXPECT_EQ(outline->selectedRow(), 1);
    }

    HostWindow& host;
    ScrollView* scroll = nullptr;
    OutlineView* outline = nullptr;
    Rows* rows = nullptr;
};

TEST(LetGoControls, OutlineViewsLetGoOfRowsCellsColumnsAndHeaders)
{
    runCases({
        {"its data source and delegate, their items and cell views",
         [](HostWindow& host, PlugIn& plugIn)
         {
             // The host's outline view gets the plug-in's own `Rows`, whose three items and cell
             // views are all the plug-in's.
             Outline f(host);
             Rows* theirs = plugIn.run(
                 [&]
                 {
                     Rows* rows = new Rows;
                     rows->viewsOwner = plugIn.going.owner;
                     rows->setItems(newItems(3));
                     f.outline->setDataSource(rows);
                     f.outline->setDelegate(rows);
                     return rows;
                 });
             // The host takes over the plug-in's creation reference to its `Rows`. This is the
             // "closed object's reference is kept" case of `~HostWindow`.
             host.keep(theirs);
             host.window->display();
             // Row 2 of three must have a cell view before the let-go, so its removal afterwards
             // is tested.
             ASSERT_NE(f.outline->viewAtColumnRow(0, 2), nullptr);
             plugIn.letGo();
             expectNothingHeld(plugIn);
             EXPECT_EQ(f.outline->dataSource(), nullptr);
             // With its data source gone the outline view shows no rows. Its cell views, all the
             // plug-in's, leave its subviews too.
             EXPECT_EQ(f.outline->numberOfRows(), 0);
             EXPECT_TRUE(f.outline->subviews().empty());
             f.expectWorksForTheHost();
         }},
        {"its items, answered by the host's data source",
         [](HostWindow& host, PlugIn& plugIn)
         {
             Outline f(host);
             // The items are made and autoreleased in the plug-in's name and retained by the
             // host's `Rows`.
             f.rows->setItems(plugIn.run([] { return newItems(3); }));
             f.outline->setDataSource(f.rows);
             f.outline->setDelegate(f.rows);
             // Row 1 is selected, so the selection also holds one of the plug-in's items when it
             // goes.
             f.outline->selectRowIndexes({1}, false);
             host.window->display();
             plugIn.letGo();
             expectNothingHeld(plugIn);
             EXPECT_TRUE(f.outline->subviews().empty()) << "the rows' cells went with them";
             // The host gives its `Rows` two items of its own. `expectWorksForTheHost` then
             // expects two rows.
             f.rows->setItems({(new Object)->autorelease(), (new Object)->autorelease()});
             f.expectWorksForTheHost();
         }},
        {"cell views it made for the host's delegate, shown and waiting for reuse",
         [](HostWindow& host, PlugIn& plugIn)
         {
             Outline f(host);
             std::vector<Object*> items;
             // Twelve rows are more than a 150-high scroll view shows at once, so scrolling to the
             // last moves the first ones out of sight.
             for (int i = 0; i < 12; ++i)
                 items.push_back((new Object)->autorelease());
             f.rows->setItems(items);
             // The delegate here is the host's, but its cell views are made in the plug-in's name
             // and carry their column's identifier.
             f.rows->viewsOwner = plugIn.going.owner;
             f.rows->identified = true;
             f.outline->setDataSource(f.rows);
             f.outline->setDelegate(f.rows);
             host.window->display();
             // The first rows leave sight: their views wait for reuse (the delegate takes none).
             f.outline->scrollRowToVisible(11);
             host.window->display();
             ASSERT_NE(f.outline->viewAtColumnRow(0, 11), nullptr);
             // Row 0 has no view in sight, so its view, if kept, waits for reuse.
             ASSERT_EQ(f.outline->viewAtColumnRow(0, 0), nullptr);
             plugIn.letGo();
             expectNothingHeld(plugIn);
             EXPECT_EQ(f.outline->viewAtColumnRow(0, 11), nullptr);
             // The lookup asks under column "a"'s identifier and expects nothing back. A waiting
             // view made by the plug-in would otherwise come back for the host's next row.
             EXPECT_EQ(f.outline->makeViewWithIdentifier("a", nullptr), nullptr)
                 << "a view of the plug-in's waited for reuse";
             f.rows->identified = false;
             f.expectWorksForTheHost();
         }},
        {"the host's column and header in its outline view, shown by the host",
         [](HostWindow& host, PlugIn& plugIn)
         {
             Outline f(host);
             // Both the column and the header are the host's and kept by the host. Only the
             // outline view that holds them is made in the plug-in's name.
             TableColumn* column = host.keep(new TableColumn("host"));
             TableHeaderView* header =
                 host.keep(new TableHeaderView(NSMakeRect(0, 0, 100, TableHeaderView::height)));
             OutlineView* theirs = plugIn.run(
                 [&]
                 {
                     OutlineView* outline = new OutlineView(NSMakeRect(0, 0, 260, 150));
                     outline->addTableColumn(column);
                     outline->setHeaderView(header);
                     return outline;
                 });
             host.keep(theirs);
             f.scroll->setDocumentView(theirs);
             host.window->display();
             // Shown as the scroll view's document, the header is laid out under the scroll view
             // itself.
             ASSERT_EQ(header->superview(), f.scroll);
             plugIn.letGo();
             expectNothingHeld(plugIn);
             EXPECT_EQ(column->tableView(), nullptr);
             EXPECT_EQ(header->tableView(), nullptr);
             // The plug-in's outline view was the document, so the scroll view has none. It gets
             // the host's outline view back two lines down.
             EXPECT_EQ(f.scroll->documentView(), nullptr);
             EXPECT_EQ(header->superview(), nullptr) << "a header of no document shown";
             f.scroll->setDocumentView(f.outline);
             f.expectWorksForTheHost();
         }},
        {"a column of the host's it added to the host's outline view",
         [](HostWindow& host, PlugIn& plugIn)
         {
             Outline f(host);
             TableColumn* column = host.keep(new TableColumn("handed in"));
             // The column is the host's, but it is added in the plug-in's name.
             plugIn.run([&] { f.outline->addTableColumn(column); });
             // The fixture's two columns plus the one handed in make three.
             ASSERT_EQ(f.outline->tableColumns().size(), 3u);
             plugIn.letGo();
             expectNothingHeld(plugIn);
             EXPECT_EQ(f.outline->tableColumns().size(), 2u);
             EXPECT_EQ(column->tableView(), nullptr) << "a column the view no longer has";
             f.expectWorksForTheHost();
         }},
        {"an outline column it named and a background colour it set",
         [](HostWindow& host, PlugIn& plugIn)
         {
             Outline f(host);
             f.outline->setDataSource(f.rows);
             f.outline->setDelegate(f.rows);
             plugIn.run(
                 [&]
                 {
                     // The new column is made in the plug-in's name. The host keeps the reference
                     // from `new`, while the outline view only names it as outline column.
                     f.outline->setOutlineTableColumn(host.keep(new TableColumn("theirs")));
                     // The colour is made inside the plug-in's scope as well.
                     f.outline->setBackgroundColor(Color::colorWithDeviceRed(1, 0, 0, 1));
                 });
             host.window->display();
             plugIn.letGo();
             expectNothingHeld(plugIn);
             // The outline column is left unset rather than falling back to one of the host's
             // columns.
             EXPECT_EQ(f.outline->outlineTableColumn(), nullptr);
             EXPECT_EQ(f.outline->backgroundColor(), nullptr);
             f.expectWorksForTheHost();
         }},
    });
}

TEST(LetGoControls, ScrollViewsLetGoOfDocumentsAndTheirOwnParts)
{
    runCases({
        {"a document view of the plug-in's",
         [](HostWindow& host, PlugIn& plugIn)
         {
             ScrollView* scroll = host.add(new ScrollView(NSMakeRect(10, 10, 200, 150)));
             scroll->setHasVerticalScroller(true);
             // The document is a 1000-high view of the plug-in's in a 150-high scroll view. That
             // needs a vertical scroller and allows scrolling to 300.
             scroll->setDocumentView(
                 host.keep(plugIn.run([] { return new PlugInView(NSMakeRect(0, 0, 180, 1000)); })));
             scroll->scrollDocumentToPoint(NSMakePoint(0, 300));
             host.window->display();
             ASSERT_TRUE(scroll->showsVerticalScroller());
             plugIn.letGo();
             expectNothingHeld(plugIn);
             EXPECT_EQ(scroll->documentView(), nullptr);
             // With no document, the scroller is hidden and the clip view's offset is back at 0.
             EXPECT_FALSE(scroll->showsVerticalScroller()) << "nothing left to scroll";
             EXPECT_EQ(scroll->contentView()->scrollOffset().y, 0);
             scroll->setDocumentView(host.keep(new View(NSMakeRect(0, 0, 180, 600))));
             scroll->scrollDocumentToPoint(NSMakePoint(0, 100));
             // A 600-high host document scrolled to 100 shows from 100.
             EXPECT_EQ(scroll->documentVisibleRect().origin.y, 100);
             host.window->display();
         }},
        {"its own clip view and scroller, named as going",
         [](HostWindow& host, PlugIn& plugIn)
         {
             ScrollView* scroll = host.add(new ScrollView(NSMakeRect(10, 10, 200, 150)));
             scroll->setHasVerticalScroller(true);
             View* document = host.keep(new View(NSMakeRect(0, 0, 180, 600)));
             scroll->setDocumentView(document);
             host.window->display();
             ClipView* clip = scroll->contentView();
             Scroller* scroller = scroll->verticalScroller();
             // The host made both parts. Naming them as going marks them closed when the plug-in's
             // code closed, and the scroll view must replace them.
             plugIn.going.objects = {clip, scroller};
             plugIn.letGo();
             expectNothingHeld(plugIn);
             EXPECT_NE(scroll->contentView(), clip);
             EXPECT_NE(scroll->verticalScroller(), scroller);
             // The same 600-high document is set again so the new clip view and scroller take it
             // up.
             scroll->setDocumentView(document);
             scroll->scrollDocumentToPoint(NSMakePoint(0, 150));
             EXPECT_EQ(scroll->documentVisibleRect().origin.y, 150);
             EXPECT_TRUE(scroll->showsVerticalScroller());
             // A document scrolled down by 150 gives the new scroller a position above 0.
             EXPECT_GT(scroll->verticalScroller()->doubleValue(), 0);
             host.window->display();
         }},
        {"a scroll view that goes while the host keeps its scroller",
         [](HostWindow& host, PlugIn& plugIn)
         {
             ScrollView* scroll = host.add(new ScrollView(NSMakeRect(10, 10, 200, 150)));
             // The host's own reference keeps the scroller alive after the scroll view that made
             // it is let go.
             Scroller* scroller = host.keep(retained(scroll->verticalScroller()));
             // Here the whole scroll view is named as going, not something it holds.
             plugIn.going.objects = {scroll};
             plugIn.letGo();
             expectNothingHeld(plugIn);
             scroller->setDoubleValue(0.5);
             EXPECT_EQ(scroller->doubleValue(), 0.5);
         }},
    });
}

// A cell of the plug-in's: notes its drawing.
class PlugInCell : public ButtonCell
{
public:
    ~PlugInCell() override { ran().push_back("~PlugInCell"); }
    // Drawing is noted first. A closed cell reached by the host's display would then show in
    // `ran()`.
    void drawWithFrame(NSRect frame, View* view) override
    {
        ran().push_back("drawWithFrame");
        ButtonCell::drawWithFrame(frame, view);
    }
};

// Answers both a text field's and a text view's changes, noting each call, as does its destructor.
class PlugInDelegate : public Object, public TextFieldDelegate, public TextViewDelegate
{
public:
    ~PlugInDelegate() override { ran().push_back("~PlugInDelegate"); }
    void controlTextDidChange(Object*) override { ran().push_back("controlTextDidChange"); }
    void textDidChange(TextView*) override { ran().push_back("textDidChange"); }
};

Image* newImage()
{
    // The image is made from a 4 by 4 bitmap at 4 by 4 points. The caller owns a reference and
    // releases it once the holders have it.
    return Image::createWithBitmap(Bitmap::make(4, 4), NSMakeSize(4, 4));
}

TEST(LetGoControls, ControlsLetGoOfTargetsActionsCellsDelegatesItemsAndWhatTheyDraw)
{
    runCases({
        {"a target and action it set",
         [](HostWindow& host, PlugIn& plugIn)
         {
             Button* button = host.add(new Button(NSMakeRect(10, 10, 80, 24)));
             plugIn.run(
                 [&]
                 {
                     // The target is the plug-in's, made in its scope. The host keeps the
                     // reference from `new`, while the button only names it as target.
                     button->setTarget(host.keep(new PlugInObject));
                     button->setAction(selector(&PlugInObject::act));
                 });
             plugIn.letGo();
             expectNothingHeld(plugIn);
             EXPECT_EQ(button->target(), nullptr);
             EXPECT_EQ(button->action(), nullptr);
             // A fresh host target and action must be taken and fired once by a click.
             HostTarget* target = host.keep(new HostTarget);
             button->setTarget(target);
             button->setAction(selector(&HostTarget::act));
             EXPECT_TRUE(host.user.click(button));
             EXPECT_EQ(target->acts, 1);
         }},
        {"an action it handed in with no target",
         [](HostWindow& host, PlugIn& plugIn)
         {
             Button* button = host.add(new Button(NSMakeRect(10, 10, 80, 24)));
             plugIn.run([&] { button->setAction(selector(&PlugInObject::act)); });
             plugIn.letGo();
             expectNothingHeld(plugIn);
             // Else a target the host sets later would be sent the plug-in's code.
             EXPECT_EQ(button->action(), nullptr);
             button->setTarget(host.keep(new HostTarget));
             // The host target is set with the button's action still cleared.
             EXPECT_TRUE(host.user.click(button));
         }},
        {"a cell it set",
         [](HostWindow& host, PlugIn& plugIn)
         {
             Button* button = host.add(new Button(NSMakeRect(10, 10, 80, 24)));
             button->setTitle("Host");
             plugIn.run(
                 [&]
                 {
                     PlugInCell* cell = new PlugInCell;
                     // The button takes the cell, and the release below leaves it the only holder.
                     button->setCell(cell);
                     cell->release();
                 });
             host.window->display();
             plugIn.letGo();
             expectNothingHeld(plugIn);
             // A new cell of the button's own draws it.
             EXPECT_EQ(dynamic_cast<PlugInCell*>(button->cell()), nullptr);
             EXPECT_EQ(button->cell()->controlView(), button);
             host.window->display();
             // `ran()` was emptied at the let-go, so any `drawWithFrame` here would be the
             // plug-in's cell drawing after it went.
             EXPECT_EQ(std::count(ran().begin(), ran().end(), "drawWithFrame"), 0);
             // The button's title, set before the plug-in's cell, survives in its new cell in both
             // ways of going.
             EXPECT_EQ(button->cell()->title(), "Host");
         }},
        {"a font, colours and images it set",
         [](HostWindow& host, PlugIn& plugIn)
         {
             TextField* field = host.add(new TextField(NSMakeRect(10, 10, 120, 22)));
             Button* button = host.add(new Button(NSMakeRect(10, 40, 80, 24)));
             ImageView* imageView = host.add(new ImageView(NSMakeRect(10, 70, 20, 20)));
             plugIn.run(
                 [&]
                 {
                     // The font and both colours are made in the plug-in's scope and handed to the
                     // host's text field.
                     field->setFont(Font::systemFontOfSize(15));
                     field->setTextColor(Color::colorWithDeviceRed(1, 0, 0, 1));
                     field->setBackgroundColor(Color::colorWithDeviceRed(0, 0, 1, 1));
                     Image* image = newImage();
                     button->setImage(image);
                     // Both the button and the image view take the one image, and the release
                     // below leaves them as its holders.
                     imageView->setImage(image);
                     image->release();
                 });
             host.window->display();
             plugIn.letGo();
             expectNothingHeld(plugIn);
             EXPECT_EQ(field->font(), nullptr);
             EXPECT_EQ(field->textColor(), nullptr);
             EXPECT_EQ(field->backgroundColor(), nullptr);
             EXPECT_EQ(button->image(), nullptr);
             EXPECT_EQ(imageView->image(), nullptr);
             // The field then draws with no font or colours of its own.
             field->setStringValue("drawn");
             host.window->display();
         }},
        {"a text field's delegate and a pop-up's items",
         [](HostWindow& host, PlugIn& plugIn)
         {
             TextField* field = host.add(new TextField(NSMakeRect(10, 10, 120, 22)));
             // The pop-up starts with one host item, so only the plug-in's two added items should
             // go.
             PopUpButton* popUp = host.add(new PopUpButton(NSMakeRect(10, 40, 120, 24), false));
             popUp->addItemWithTitle("host");
             plugIn.run(
                 [&]
                 {
                     field->setDelegate(host.keep(new PlugInDelegate));
                     for (const char* title : {"theirs", "theirs too"})
                     {
                         MenuItem* item = new MenuItem(title);
                         popUp->addItem(item);
                         // Each item is released once added, so the pop-up holds it alone.
                         item->release();
                     }
                 });
             plugIn.letGo();
             expectNothingHeld(plugIn);
             EXPECT_EQ(field->delegate(), nullptr);
             // Only "host" remains of the three items.
             EXPECT_EQ(popUp->numberOfItems(), 1);
             host.window->makeFirstResponder(field);
             host.user.type("ok");
             EXPECT_EQ(field->stringValue(), "ok");
             popUp->addItemWithTitle("other");
             // "other" was added after the let-go and sits at index 1, right after the host's
             // item.
             EXPECT_TRUE(host.user.chooseItem(popUp, 1));
             EXPECT_EQ(popUp->titleOfSelectedItem(), "other");
         }},
        {"a box's title font it set",
         [](HostWindow& host, PlugIn& plugIn)
         {
             Box* box = host.add(new Box(NSMakeRect(10, 10, 200, 100)));
             box->setTitle("Host");
             plugIn.run(
                 [&]
                 {
                     AttributedString title = box->titleCell()->attributedStringValue();
                     // Named, not retained, by the cell: the plug-in keeps it.
                     title.font = host.keep(retained(Font::boldSystemFontOfSize(12)));
                     box->titleCell()->setAttributedStringValue(title);
                 });
             plugIn.letGo();
             expectNothingHeld(plugIn);
             EXPECT_EQ(box->titleCell()->attributedStringValue().font, nullptr);
             host.window->display();
         }},
        {"a box's title cell and a column's cells, named as going",
         [](HostWindow& host, PlugIn& plugIn)
         {
             Box* box = host.add(new Box(NSMakeRect(10, 10, 200, 100)));
             box->setTitle("Host");
             TableColumn* column = host.keep(new TableColumn("host"));
             column->headerCell()->setStringValue("Title");
             column->dataCell()->setEditable(false);
             BoxTitleCell* titleCell = box->titleCell();
             TableHeaderCell* headerCell = column->headerCell();
             TableDataCell* dataCell = column->dataCell();
             // The three cells are the host's. Naming them as going has the box and the column
             // replace them with cells of their own.
             plugIn.going.objects = {titleCell, headerCell, dataCell};
             plugIn.letGo();
             expectNothingHeld(plugIn);
             ASSERT_NE(box->titleCell(), titleCell);
             // The box title "Host" survives in the new title cell in both ways of going.
             EXPECT_EQ(box->titleCell()->attributedStringValue().string, "Host");
             ASSERT_NE(column->headerCell(), headerCell);
             ASSERT_NE(column->dataCell(), dataCell);
             // What the cells held is kept only where they could still be asked.
             EXPECT_EQ(column->headerCell()->stringValue(), plugIn.going.mayCall() ? "Title" : "");
             // The data cell was set not editable. When the code is still callable that setting
             // carries over and this reads false. When it closed, the new cell is editable, so
             // this reads true.
             EXPECT_EQ(column->dataCell()->isEditable(), !plugIn.going.mayCall());
             host.window->display();
         }},
    });
}

TEST(LetGoControls, TextViewsLetGoOfDelegatesFieldsAndWhatTheyDraw)
{
    runCases({
        {"a text view's delegate, font and colours",
         [](HostWindow& host, PlugIn& plugIn)
         {
             TextView* text = host.add(new TextView(NSMakeRect(10, 10, 200, 100)));
             plugIn.run(
                 [&]
                 {
                     // The delegate is made in the plug-in's name. The host keeps the reference
                     // from `new`, and the text view only names it as delegate.
                     text->setTextDelegate(host.keep(new PlugInDelegate));
                     text->setFont(Font::systemFontOfSize(15));
                     text->setTextColor(Color::colorWithDeviceRed(1, 0, 0, 1));
                     text->setBackgroundColor(Color::colorWithDeviceRed(0, 0, 1, 1));
                 });
             host.window->display();
             plugIn.letGo();
             expectNothingHeld(plugIn);
             EXPECT_EQ(text->textDelegate(), nullptr);
             EXPECT_EQ(text->font(), nullptr);
             EXPECT_EQ(text->textColor(), nullptr);
             EXPECT_EQ(text->backgroundColor(), nullptr);
             // Typing into the text view must work with no delegate, font or colours left.
             host.window->makeFirstResponder(text);
             host.user.type("ok");
             EXPECT_EQ(text->string(), "ok");
             host.window->display();
         }},
        {"a field of the plug-in's edited in the host's window",
         [](HostWindow& host, PlugIn& plugIn)
         {
             TextField* theirs = plugIn.run(
                 [&]
                 {
                     // The field is made in the plug-in's name and added to the host's window.
                     // `add` keeps the reference from `new` for the host.
                     TextField* field = host.add(new TextField(NSMakeRect(10, 10, 120, 22)));
                     host.window->makeFirstResponder(field);
                     return field;
                 });
             // Typing brings up the window's shared field editor, which names the focused field as
             // its delegate.
             host.user.type("x");
             TextView* editor = host.window->fieldEditor(false, nullptr);
             ASSERT_NE(editor, nullptr);
             ASSERT_EQ(editor->delegate(), theirs);
             plugIn.letGo();
             expectNothingHeld(plugIn);
             // The field editor lives on in the host's window but no longer names the plug-in's
             // field.
             EXPECT_EQ(editor->delegate(), nullptr);
             // A new host field must still be editable through that same editor.
             TextField* field = host.add(new TextField(NSMakeRect(10, 40, 120, 22)));
             host.window->makeFirstResponder(field);
             host.user.type("ok");
             EXPECT_EQ(field->stringValue(), "ok");
         }},
    });
}

TEST(LetGoControls, WebViewsLetGoOfTheirEngineAnswersOnTheirWayAndURL)
{
    runCases({
        {"its script engine and an answer on its way",
         [](HostWindow& host, PlugIn& plugIn)
         {
             WebView* web = host.add(new WebView(NSMakeRect(0, 0, 100, 100)));
             plugIn.run(
                 [&]
                 {
                     // The engine answers every script with a new item made in the plug-in's name.
                     web->setJavaScriptEngine([](const std::string&, Object*& result, Error*&)
                                              { result = (new PlugInObject)->autorelease(); });
                     // This completion is left pending. It must not run once the plug-in went,
                     // whichever way it went.
                     web->evaluateJavaScript("theirs()", [](Object*, Error*)
                                             { ran().push_back("completion"); });
                 });
             plugIn.letGo();
             expectNothingHeld(plugIn);
             std::vector<std::string> answers;
             // The host's own evaluation, made after the engine went, records whether it got a
             // result or an error.
             web->evaluateJavaScript("host()", [&](Object*, Error* error)
                                     { answers.push_back(error != nullptr ? "error" : "result"); });
             web->loadHTMLString("<body style=\"background-color:rgb(0,0,255)\"></body>", "");
             // Advancing the virtual clock by 0.01 lets pending answers and the load finish.
             RunLoop::advance(0.01);
             // Exactly one answer is expected, and it is an error, since no engine is set.
             EXPECT_EQ(answers, std::vector<std::string>{"error"}) << "no engine any more";
             EXPECT_FALSE(web->isLoading());
             EXPECT_EQ(std::count(ran().begin(), ran().end(), "completion"), 0)
                 << "an answer of the plug-in's ran after it went";
         }},
        {"its URL, named as going",
         [](HostWindow& host, PlugIn& plugIn)
         {
             WebView* web = host.add(new WebView(NSMakeRect(0, 0, 100, 100)));
             web->loadRequest(URLRequest::requestWithURL(URL::URLWithString("https://a.example/")));
             URL* url = web->url();
             // The URL is the web view's own, not the plug-in's. Naming it as going has the web
             // view replace it.
             plugIn.going.objects = {url};
             plugIn.letGo();
             expectNothingHeld(plugIn);
             ASSERT_NE(web->url(), nullptr);
             EXPECT_NE(web->url(), url);
             // The replacement carries the same address string.
             EXPECT_EQ(web->url()->absoluteString(), "https://a.example/");
             RunLoop::advance(0.01);
             // After the advance the load is complete, with progress at 1.0.
             EXPECT_EQ(web->estimatedProgress(), 1.0);
         }},
    });
}

// Who a call into a user's code runs for: the owner current when that code runs.
struct Seen
{
    // The field starts at its own address. That matches no plug-in's token and is never nullptr,
    // so a case where nothing is noted fails the check.
    const void* owner = &owner;
    // Each note overwrites the last, so the test checks the owner current at the most recent call.
    void note() { owner = currentOwner(); }
};

// The delegate is not an `Object`. It has no maker or reference count, so a call into it can only
// run in the name of whoever handed it in.
class PlainDelegate : public OutlineViewDelegate, public TextFieldDelegate, public TextViewDelegate
{
public:
    // The delegate keeps a reference to the case's `Seen`.
    explicit PlainDelegate(Seen& seen) : seen(seen) {}
    View* outlineViewViewForTableColumn(OutlineView*, TableColumn*, Object*) override
    {
        seen.note();
        return nullptr;
    }
    void controlTextDidChange(Object*) override { seen.note(); }
    void textDidChange(TextView*) override { seen.note(); }
    Seen& seen;
};

class SeenRows : public Rows
{
public:
    explicit SeenRows(Seen& seen) : seen(seen) {}
    // The count is noted and then answered as `Rows` does.
    long outlineViewNumberOfChildrenOfItem(OutlineView* outline, Object* item) override
    {
        seen.note();
        return Rows::outlineViewNumberOfChildrenOfItem(outline, item);
    }
    Seen& seen;
};

class SeenCell : public ButtonCell
{
public:
    explicit SeenCell(Seen& seen) : seen(seen) {}
    void drawWithFrame(NSRect frame, View* view) override
    {
        seen.note();
        ButtonCell::drawWithFrame(frame, view);
    }
    Seen& seen;
};

class SeenField : public TextField
{
public:
    SeenField(Seen& seen) : TextField(NSMakeRect(10, 10, 120, 22)), seen(seen) {}
    // The host's field editor calls this as text changes in the field.
    void textDidChange(TextView* editor) override
    {
        seen.note();
        TextField::textDidChange(editor);
    }
    Seen& seen;
};

// A button of the plug-in's class whose cell is made on first use.
class SeenButton : public Button
{
public:
    explicit SeenButton(Seen& seen) : Button(NSMakeRect(10, 10, 80, 24)), seen(seen) {}
    // A button asks for its cell class when it makes its cell on first use. The owner noted here
    // is the one in whose name that cell gets made.
    Cell* cellClass() const override
    {
        seen.note();
        return Button::cellClass();
    }
    Seen& seen;
};

// The host drives each; the user's code it reaches runs in the plug-in's name: a library object
// of the plug-in's in its maker's, anything else in the name of whoever handed it in.
TEST(LetGoControls, CallsIntoUsersRunInTheirNames)
{
    // A call pairs a name with a body that sets up one call into the user's code and drives the
    // host to reach it.
    struct Call
    {
        const char* name;
        std::function<void(HostWindow&, PlugIn&, Seen&)> run;
    };
    const std::vector<Call> calls = {
        {"an outline view's data source of the plug-in's",
         [](HostWindow& host, PlugIn& plugIn, Seen& seen)
         {
             OutlineView* outline = host.add(new OutlineView(NSMakeRect(0, 0, 100, 100)));
             SeenRows* rows = host.keep(plugIn.run([&] { return new SeenRows(seen); }));
             outline->setDataSource(rows);
             // Asking for the row count reaches the plug-in's data source.
             outline->numberOfRows();
         }},
        {"an outline view's delegate the plug-in handed in",
         [](HostWindow& host, PlugIn& plugIn, Seen& seen)
         {
             // The delegate lives on this lambda's stack, so the outline view stops naming it
             // before the lambda returns.
             PlainDelegate delegate(seen);
             OutlineView* outline = host.add(new OutlineView(NSMakeRect(0, 0, 100, 100)));
             outline->addTableColumn(host.keep(new TableColumn("a")));
             Rows* rows = host.keep(new Rows);
             rows->setItems({(new Object)->autorelease()});
             outline->setDataSource(rows);
             plugIn.run([&] { outline->setDelegate(&delegate); });
             // Displaying asks the delegate for cell views of the one row.
             host.window->display();
             outline->setDelegate(nullptr);
         }},
        {"a text field's delegate the plug-in handed in",
         [](HostWindow& host, PlugIn& plugIn, Seen& seen)
         {
             // The delegate lives on this lambda's stack and is unset before the lambda returns.
             PlainDelegate delegate(seen);
             TextField* field = host.add(new TextField(NSMakeRect(10, 10, 120, 22)));
             plugIn.run([&] { field->setDelegate(&delegate); });
             host.window->makeFirstResponder(field);
             // Typing "x" makes the text field report a change to its delegate.
             host.user.type("x");
             field->setDelegate(nullptr);
         }},
        {"a text view's delegate the plug-in handed in",
         [](HostWindow& host, PlugIn& plugIn, Seen& seen)
         {
             // The delegate lives on this lambda's stack and is unset before the lambda returns.
             PlainDelegate delegate(seen);
             TextView* text = host.add(new TextView(NSMakeRect(10, 10, 120, 60)));
             plugIn.run([&] { text->setTextDelegate(&delegate); });
             host.window->makeFirstResponder(text);
             host.user.type("x");
             text->setTextDelegate(nullptr);
         }},
        {"a field of the plug-in's edited through the host's field editor",
         [](HostWindow& host, PlugIn& plugIn, Seen& seen)
         {
             // The field is the plug-in's own subclass, made in its name, so its `textDidChange`
             // override is what the host reaches.
             SeenField* field = host.add(plugIn.run([&] { return new SeenField(seen); }));
             host.window->makeFirstResponder(field);
             host.user.type("x");
         }},
        {"a control's cell of the plug-in's",
         [](HostWindow& host, PlugIn& plugIn, Seen& seen)
         {
             Button* button = host.add(new Button(NSMakeRect(10, 10, 80, 24)));
             plugIn.run(
                 [&]
                 {
                     SeenCell* cell = new SeenCell(seen);
                     button->setCell(cell);
                     cell->release();
                 });
             // Drawing the window draws the button through the plug-in's cell.
             host.window->display();
         }},
        {"the cell class of a control of the plug-in's, made on first use",
         [](HostWindow& host, PlugIn& plugIn, Seen& seen)
         {
             Button* button = host.add(plugIn.run([&] { return new SeenButton(seen); }));
             host.window->display();
             // The cell the host's drawing caused is made in the button's maker's name, not the
             // host's.
             EXPECT_EQ(button->cell()->madeBy(), plugIn.going.owner);
         }},
        {"a web view's script engine the plug-in handed in",
         [](HostWindow& host, PlugIn& plugIn, Seen& seen)
         {
             WebView* web = host.add(new WebView(NSMakeRect(0, 0, 100, 100)));
             plugIn.run(
                 [&] {
                     web->setJavaScriptEngine([&seen](const std::string&, Object*&, Error*&)
                                              { seen.note(); });
                 });
             // No completion is given. The call matters only because it reaches the engine.
             web->evaluateJavaScript("f()", nullptr);
             // The engine captures `seen` by reference and is cleared here. `seen` is destroyed
             // before the host's window and its web view are.
             web->setJavaScriptEngine(nullptr);
         }},
    };
    for (const Call& call : calls)
    {
        SCOPED_TRACE(call.name);
        HostWindow host;
        // Every call is driven only while the plug-in's code is there. Nothing is let go here.
        PlugIn plugIn(true);
        Seen seen;
        call.run(host, plugIn, seen);
        // The last call noted must have run as the plug-in.
        EXPECT_EQ(seen.owner, plugIn.going.owner);
    }
}

} // namespace
