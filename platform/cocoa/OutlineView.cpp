/*
 * Implements an outline view that asks its data source for a tree of items and flattens the
 * expanded part into rows of item and level, with cached row tops and heights. It asks its
 * delegate for one cell view per column, only for rows in sight. Items met are retained in
 * __known, and expanded and selected items in their own containers; rows, the item-to-row map and
 * the parents map only name them. Row queries go through __ensureRows: a full load when rows were
 * never loaded, a partial one when they are stale after an expansion or collapse inside
 * beginUpdates/endUpdates. Cell views leave through __giveUp, which either releases them or queues
 * them for makeViewWithIdentifier. __letGoOf drops whatever the census says goes, without calling
 * items.
 */
#include "platform/cocoa/OutlineView.h"

#include "platform/cocoa/Census.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Notification.h"
#include "platform/cocoa/ScrollView.h"
#include "platform/cocoa/TableColumn.h"
#include "platform/cocoa/TableHeaderView.h"
#include "platform/cocoa/Window.h"

#include <algorithm>

namespace cocoa
{

// Default answers for optional methods: no object value, no view, the selection may change, and
// notifications are ignored.
Object* OutlineViewDataSource::outlineViewObjectValue(OutlineView*, TableColumn*, Object*)
{
    return nullptr;
}

// A height of 0 is below 1, so __loadRows uses __rowHeight for the row instead.
double OutlineViewDelegate::outlineViewHeightOfRowByItem(OutlineView*, Object*)
{
    return 0;
}

View* OutlineViewDelegate::outlineViewViewForTableColumn(OutlineView*, TableColumn*, Object*)
{
    return nullptr;
}

bool OutlineViewDelegate::selectionShouldChangeInOutlineView(OutlineView*)
{
    return true;
}

void OutlineViewDelegate::outlineViewSelectionDidChange(Notification*) {}

void OutlineViewDelegate::outlineViewItemDidExpand(Notification*) {}

void OutlineViewDelegate::outlineViewItemDidCollapse(Notification*) {}

namespace
{

// Gives back one reference per element through releaseOrKeep, then empties the container. Used for
// both vectors and sets.
template <class Objects> void releaseAll(Objects& objects)
{
    for (Object* object : objects)
        releaseOrKeep(object);
    objects.clear();
}

} // namespace

// retains marks references the view owns (known, expanded and selected items, cell views, reusable
// views, the background color). names marks pointers to objects held elsewhere: rows, the row and
// parent maps, columns and the outline column.
void OutlineView::__holdings(Holdings& holdings) const
{
    Control::__holdings(holdings);
    holdings.slot(__dataSource, "OutlineView::__dataSource");
    holdings.slot(__delegate, "OutlineView::__delegate");
    for (const std::unique_ptr<RetainedSlot<TableColumn>>& slot : __columnSlots)
        holdings.slot(*slot, "OutlineView::__columnSlots");
    holdings.namesEach(__columns, "OutlineView::__columns");
    holdings.names(__outlineColumn, "OutlineView::__outlineColumn");
    holdings.retains(__backgroundColor, "OutlineView::__backgroundColor");
    holdings.slot(__headerView, "OutlineView::__headerView");
    for (const Row& row : __rows)
        holdings.names(row.item, "OutlineView::__rows");
    for (const auto& row : __rowOfItem)
        holdings.names(row.first, "OutlineView::__rowOfItem");
    holdings.retainsEach(__known, "OutlineView::__known");
    for (const auto& child : __parents)
    {
        holdings.names(child.first, "OutlineView::__parents");
        holdings.names(child.second, "OutlineView::__parents");
    }
    holdings.retainsEach(__expanded, "OutlineView::__expanded");
    holdings.retainsEach(__selected, "OutlineView::__selected");
    for (const auto& row : __cells)
    {
        holdings.names(row.first, "OutlineView::__cells");
        holdings.retainsEach(row.second, "OutlineView::__cells");
    }
    holdings.retainsEach(__reusable, "OutlineView::__reusable");
}

void OutlineView::__layout(Layout& layout) const
{
    Control::__layout(layout);
    // Listed in declaration order, as Layout requires. __rows and __cells are containers, so a
    // walk reads their elements by type.
    ORV_LAYOUT(layout, OutlineView, __dataSource, __delegate, __columnSlots, __columns,
               __outlineColumn, __autoresizesOutlineColumn, __allowsColumnResizing,
               __allowsColumnReordering, __allowsMultipleSelection, __allowsEmptySelection,
               __allowsTypeSelect, __alternating, __highlightStyle, __intercellSpacing,
               __indentation, __rowHeight, __autoresizingMask, __backgroundColor, __headerView,
               __rowsLoaded, __loading, __updateDepth, __rowsStale, __rows, __rowTops, __rowHeights,
               __rowOfItem, __known, __parents, __expanded, __selected, __cells, __reusable,
               __givingUp, __clickedRow, __clickedColumn);
}

void OutlineView::Row::__layout(Layout& layout) const
{
    // item is an Object pointer, read as a link to an object; level is a plain number.
    ORV_LAYOUT(layout, Row, item, level);
}

OutlineView::OutlineView(NSRect frame)
    : Control(frame), __dataSource(this, "an outline view's data source"),
      __delegate(this, "an outline view's delegate"), __outlineColumn(nullptr),
      __autoresizesOutlineColumn(true), __allowsColumnResizing(true),
      __allowsColumnReordering(true), __allowsMultipleSelection(false),
      __allowsEmptySelection(true), __allowsTypeSelect(true), __alternating(false),
      __highlightStyle(0), __intercellSpacing(NSMakeSize(3, 2)), __indentation(16), __rowHeight(17),
      __autoresizingMask(0), __backgroundColor(nullptr),
      __headerView(this, "an outline view's header view"), __rowsLoaded(false), __loading(false),
      __updateDepth(0), __rowsStale(false), __clickedRow(-1), __clickedColumn(-1)
{
    // The header is created with one reference; after the slot takes it, the release leaves only
    // the slot's reference.
    TableHeaderView* header =
        new TableHeaderView(NSMakeRect(0, 0, frame.size.width, TableHeaderView::height));
    header->__setTableView(this);
    __headerView.set(header, Provenance());
    header->release();
    // An outline view of closed code hears nothing of its slots: it is never called again.
    // A forgotten header leaves the scroll view that shows it.
    __headerView.whenForgotten(
        [this]
        {
            // A closed outline view is never called again, so each callback below checks for that
            // first.
            if (Census::isClosed(this))
                return;
            if (ScrollView* scroll = ScrollView::enclosingScrollView(this))
                scroll->tile();
        });
    __dataSource.whenForgotten(
        [this]
        {
            // __dropRows leaves the rows empty but marked loaded, so the gone data source is never
            // asked again.
            if (!Census::isClosed(this))
                __dropRows();
        });
    // The views a forgotten delegate made go with it, those waiting for reuse too.
    __delegate.whenForgotten(
        [this]
        {
            if (Census::isClosed(this))
                return;
            __removeCells();
            releaseAll(__reusable);
        });
}

OutlineView::~OutlineView()
{
    // Cells go first, while the columns and header still point back at this view. Each
    // back-pointer is cleared before its slot lets go. Items are released last, after the views
    // that show them.
    __removeCells();
    releaseAll(__reusable);
    for (TableColumn* column : __columns)
        column->__setTableView(nullptr);
    __columnSlots.clear();
    if (TableHeaderView* header = __headerView.get())
        header->__setTableView(nullptr);
    __headerView.clear();
    releaseAndClear(__backgroundColor);
    releaseAll(__selected);
    releaseAll(__expanded);
    releaseAll(__known);
}

void OutlineView::setDataSource(OutlineViewDataSource* dataSource)
{
    __dataSource.set(dataSource, Provenance::here(__builtin_return_address(0)));
    // The next row query then does a full load.
    __rowsLoaded = false;
    // With no source, __dropRows empties the rows and marks them loaded, so later queries answer
    // nothing without asking anyone.
    if (dataSource == nullptr)
        __dropRows();
}

void OutlineView::__dropRows()
{
    // Nothing more is asked: the rows, the cells and what they stood for go.
    __removeCells();
    // __rowsLoaded ends up true, so __ensureRows does not reload. __letGoOf sets it back to false
    // when the data source must be asked again.
    __rows.clear();
    __rowTops.clear();
    __rowHeights.clear();
    __rowOfItem.clear();
    __parents.clear();
    __rowsStale = false;
    releaseAll(__selected);
    releaseAll(__expanded);
    releaseAll(__known);
    __rowsLoaded = true;
}

void OutlineView::setDelegate(OutlineViewDelegate* delegate)
{
    __delegate.set(delegate, Provenance::here(__builtin_return_address(0)));
}

void OutlineView::addTableColumn(TableColumn* column)
{
    // A null column or one already added is ignored.
    if (column == nullptr ||
        std::find(__columns.begin(), __columns.end(), column) != __columns.end())
        return;
    auto slot = std::make_unique<RetainedSlot<TableColumn>>(this, "an outline view's column");
    // If the slot refuses the column, the column is not added and never learns of the view.
    if (!slot->set(column, Provenance::here(__builtin_return_address(0))))
        return;
    slot->whenForgotten(
        [this]
        {
            if (!Census::isClosed(this))
                __columnsAsHeld();
        });
    // Each slot lives in __columnSlots, and __columns mirrors their order; __columnsAsHeld
    // rebuilds the mirror when a slot forgets its column.
    __columnSlots.push_back(std::move(slot));
    column->__setTableView(this);
    __columns.push_back(column);
    __columnsChanged();
}

void OutlineView::__columnsAsHeld()
{
    // Slots that no longer hold a column are dropped, and __columns is rebuilt from the rest in
    // order. Example: columns A, B, C with B forgotten become A, C; B's table view is cleared, and
    // __outlineColumn is reset if it was B.
    __columnSlots.erase(std::remove_if(__columnSlots.begin(), __columnSlots.end(),
                                       [](const std::unique_ptr<RetainedSlot<TableColumn>>& slot)
                                       { return slot->get() == nullptr; }),
                        __columnSlots.end());
    std::vector<TableColumn*> before;
    before.swap(__columns);
    for (const std::unique_ptr<RetainedSlot<TableColumn>>& slot : __columnSlots)
        __columns.push_back(slot->get());
    // A column forgotten (still alive: its slot gives it back after this) no longer names the
    // view, unless it is of closed code, which is not touched.
    for (TableColumn* column : before)
        if (std::find(__columns.begin(), __columns.end(), column) == __columns.end() &&
            !Census::isClosed(column))
            column->__setTableView(nullptr);
    if (std::find(__columns.begin(), __columns.end(), __outlineColumn) == __columns.end())
        __outlineColumn = nullptr;
    __columnsChanged();
}

bool OutlineView::__anyItemGoes(const Going& going) const
{
    // Every container that names or holds an item is checked, including the keys of __cells,
    // because any one of them would keep a stale pointer.
    for (const Row& row : __rows)
        if (going.goes(row.item))
            return true;
    for (const auto& row : __rowOfItem)
        if (going.goes(row.first))
            return true;
    for (const Object* item : __known)
        if (going.goes(item))
            return true;
    for (const auto& child : __parents)
        if (going.goes(child.first) || going.goes(child.second))
            return true;
    for (const Object* item : __expanded)
        if (going.goes(item))
            return true;
    for (const Object* item : __selected)
        if (going.goes(item))
            return true;
    for (const auto& row : __cells)
        if (going.goes(row.first))
            return true;
    return false;
}

size_t OutlineView::__letGoOf(const Going& going)
{
    // The subviews that go leave first: a cell view that may be called is given up through
    // willRemoveSubview, one of closed code is taken out unasked and stays listed below.
    size_t let = Control::__letGoOf(going);
    const bool mayCall = going.mayCall();
    // Each view is held while it is let go of: what goes may take anything out as it goes.
    std::vector<View*> goingCells;
    // Views are gathered before any is given up, because __giveUp may call out and change __cells.
    for (const auto& row : __cells)
        for (View* view : row.second)
            if (going.goes(view))
                goingCells.push_back(view);
    HeldObjects heldCells(goingCells);
    for (View* view : goingCells)
    {
        // The view's slot is searched for again each time; it stays null if an earlier give-up has
        // already emptied it, and the view is then skipped.
        View** place = nullptr;
        for (auto& row : __cells)
            for (View*& cell : row.second)
                if (cell == view)
                    place = &cell;
        if (place == nullptr)
            continue;
        // The row shows no view there, as when someone else takes a cell view out.
        *place = nullptr;
        __giveUp(view, mayCall);
        ++let;
    }
    // After the cells: a view given up above that waits for reuse goes here.
    std::vector<View*> goingReusable;
    // A view from the loop above that __giveUp queued for reuse is in __reusable by now and is let
    // go of here.
    for (View* view : __reusable)
        if (going.goes(view))
            goingReusable.push_back(view);
    HeldObjects heldReusable(goingReusable);
    for (View* view : goingReusable)
    {
        // Found again, since an earlier release may have changed the queue.
        auto it = std::find(__reusable.begin(), __reusable.end(), view);
        if (it == __reusable.end())
            continue;
        __reusable.erase(it);
        releaseOrKeep(view);
        ++let;
    }
    if (__anyItemGoes(going))
    {
        // Items are never called: the rows, their cells and what they stood for go, and the
        // data source is asked again when the rows are next needed.
        __dropRows();
        // __dropRows marked the rows loaded; clearing the flag makes the next query ask the data
        // source again.
        __rowsLoaded = false;
        setNeedsDisplay(true);
        ++let;
    }
    if (going.goes(__outlineColumn))
    {
        // Compared only, never called.
        setOutlineTableColumn(nullptr);
        ++let;
    }
    // Counts only when the background color itself went; the view then redraws without it.
    if (releaseIfGoing(going, __backgroundColor))
    {
        setNeedsDisplay(true);
        ++let;
    }
    return let;
}

void OutlineView::setOutlineTableColumn(TableColumn* column)
{
    // Not checked against __columns; frameOfOutlineCellAtRow then finds no column and gives an
    // empty rect. __columnsChanged lays out the cells again with the new indentation.
    __outlineColumn = column;
    __columnsChanged();
}

void OutlineView::setIntercellSpacing(NSSize spacing)
{
    __intercellSpacing = spacing;
    // Before the first load there are no row tops to lay out.
    if (__rowsLoaded)
        tile();
}

void OutlineView::setRowHeight(double height)
{
    __rowHeight = height;
    if (__rowsLoaded)
        tile();
}

void OutlineView::setBackgroundColor(Color* color)
{
    // The new color is retained before the old one is released, so setting the same color again
    // cannot end it.
    retained(color);
    releaseAndClear(__backgroundColor);
    __backgroundColor = color;
    setNeedsDisplay(true);
}

void OutlineView::setHeaderView(TableHeaderView* header)
{
    TableHeaderView* before = __headerView.get();
    if (header == before)
        return;
    // The old header gets an extra reference so it survives the slot letting go of it, until it is
    // detached below.
    retained(before);
    if (!__headerView.set(header, Provenance::here(__builtin_return_address(0))))
    {
        // The slot refused the new header: only the extra reference is given back, and the old
        // header stays.
        releaseAndClear(before);
        return;
    }
    if (before != nullptr)
    {
        before->__setTableView(nullptr);
        before->removeFromSuperview();
        before->release();
    }
    if (header != nullptr)
        header->__setTableView(this);
    // The scroll view re-tiles so the header's place appears or disappears.
    if (ScrollView* scroll = ScrollView::enclosingScrollView(this))
        scroll->tile();
}

// Rows.

bool OutlineView::__contains(const std::vector<Object*>& items, Object* item) const
{
    // Null is never counted as contained.
    return item != nullptr && std::find(items.begin(), items.end(), item) != items.end();
}

void OutlineView::__ensureRows()
{
    // A data source or delegate that queries rows during a load gets the rows as they were before
    // the load, instead of starting a second load.
    if (__loading)
        return;
    if (!__rowsLoaded)
        __loadRows(true);
    else if (__rowsStale)
        __loadRows(false);
}

void OutlineView::__appendChildren(Object* parent, long level, std::vector<Row>& rows,
                                   std::unordered_set<Object*>& known,
                                   std::unordered_map<Object*, Object*>& parents,
                                   std::unordered_set<Object*>& path)
{
    // Depth first from parent (null for the root). Example: root items A, expanded with children x
    // and y, and B give rows A/0, x/1, y/1, B/0.
    long count = 0;
    {
        // Each call into the data source runs under the owner that ownerOfHeld gives for it.
        OwnerScope maker(ownerOfHeld(__dataSource));
        if (auto* source = __dataSource.get())
            count = source->outlineViewNumberOfChildrenOfItem(this, parent);
    }
    for (long i = 0; i < count; ++i)
    {
        Object* child = nullptr;
        {
            // A data source that takes itself away as it answers leaves the rest unasked.
            OwnerScope maker(ownerOfHeld(__dataSource));
            auto* source = __dataSource.get();
            if (source == nullptr)
                break;
            child = source->outlineViewChildOfItem(this, i, parent);
        }
        if (child == nullptr)
            continue;
        // insert succeeds only the first time an item is met, so __known holds exactly one
        // reference per item, however often the item appears.
        if (known.insert(child).second)
            child->retain();
        // An item that appears under several parents keeps the last one met.
        parents[child] = parent;
        rows.push_back(Row{child, level});
        // An item never shows below itself.
        if (__expanded.count(child) != 0 && path.count(child) == 0 && isExpandable(child))
        {
            path.insert(child);
            __appendChildren(child, level + 1, rows, known, parents, path);
            path.erase(child);
        }
    }
}

void OutlineView::__loadRows(bool full)
{
    // Blocks __ensureRows from starting another load while the data source and delegate are being
    // called.
    __loading = true;
    __rowsStale = false;
    // A reload asks for every view again; the old ones go before the items they show may.
    if (full)
        __removeCells();
    // Everything is built in locals and swapped in at once, so the old containers stay valid while
    // the data source answers.
    std::vector<Row> rows;
    std::unordered_set<Object*> known;
    std::unordered_map<Object*, Object*> parents;
    // known holds its own references from the start: the old ones are retained again here, and
    // __loadRows releases the old set after the swap.
    if (!full)
    {
        // An expansion or collapse keeps what was met before (collapsed children included).
        for (Object* item : __known)
            known.insert(retained(item));
        // Parents of collapsed items are kept from before, not asked again.
        parents = __parents;
    }
    if (__dataSource.get() != nullptr)
    {
        std::unordered_set<Object*> path;
        __appendChildren(nullptr, 0, rows, known, parents, path);
    }
    std::unordered_map<Object*, long> rowOfItem;
    rowOfItem.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        rowOfItem.emplace(rows[i].item, long(i));
    // The old selection holds its own references until it has been compared with the new one
    // below.
    std::vector<Object*> oldSelection = __selected;
    for (Object* item : oldSelection)
        item->retain();
    // What the data source no longer answers is forgotten: expansion and selection included.
    std::unordered_set<Object*> expanded;
    // Expansion survives for any item ever met, even one now hidden under a collapsed parent;
    // selection survives only for items that still have a row.
    for (Object* item : __expanded)
        if (known.count(item) != 0)
            expanded.insert(retained(item));
    std::vector<Object*> selected;
    for (Object* item : __selected)
        if (rowOfItem.count(item) != 0)
            selected.push_back(retained(item));
    releaseAll(__expanded);
    releaseAll(__selected);
    __expanded = std::move(expanded);
    __selected = selected;
    __rows = std::move(rows);
    __rowOfItem = std::move(rowOfItem);
    __parents = std::move(parents);
    // The old known set is released only after the new one, which retained its items again, has
    // taken its place, so items still shown are not ended.
    std::unordered_set<Object*> oldKnown = std::move(__known);
    __known = std::move(known);
    // Views of rows no longer shown go before the items they show may.
    for (auto it = __cells.begin(); it != __cells.end();)
    {
        if (__rowOfItem.count(it->first) != 0)
        {
            ++it;
            continue;
        }
        // These views go through __giveUp before releaseAll(oldKnown) may end the items they show.
        for (View* view : it->second)
            __giveUp(view);
        it = __cells.erase(it);
    }
    releaseAll(oldKnown);
    // Heights.
    __rowTops.clear();
    __rowHeights.clear();
    __rowTops.reserve(__rows.size());
    __rowHeights.reserve(__rows.size());
    double top = 0;
    for (const Row& row : __rows)
    {
        // Example: the delegate answers 0, __rowHeight is 17 and the spacing height is 2, so each
        // row is 19 high and the tops run 0, 19, 38.
        double height = 0;
        if (OutlineViewDelegate* delegate = __delegate.get())
        {
            OwnerScope maker(ownerOfHeld(__delegate));
            height = delegate->outlineViewHeightOfRowByItem(this, row.item);
        }
        if (height < 1)
            height = __rowHeight;
        height += __intercellSpacing.height;
        __rowTops.push_back(top);
        __rowHeights.push_back(height);
        top += height;
    }
    __rowsLoaded = true;
    __loading = false;
    // Compared as ordered vectors, so the same items in another order also count as a change. The
    // delegate hears of it only after tile has placed the cells.
    const bool changed = oldSelection != __selected;
    releaseAll(oldSelection);
    tile();
    if (changed)
        __tellSelectionChanged();
}

long OutlineView::numberOfRows()
{
    __ensureRows();
    return long(__rows.size());
}

Object* OutlineView::itemAtRow(long row)
{
    __ensureRows();
    // A row out of range gives null rather than a failure.
    return row >= 0 && size_t(row) < __rows.size() ? __rows[size_t(row)].item : nullptr;
}

long OutlineView::rowForItem(Object* item)
{
    __ensureRows();
    const auto found = __rowOfItem.find(item);
    // Null or an item not shown gives -1, which levelForItem passes on to levelForRow to get -1
    // again.
    return item != nullptr && found != __rowOfItem.end() ? found->second : -1;
}

long OutlineView::levelForRow(long row)
{
    __ensureRows();
    return row >= 0 && size_t(row) < __rows.size() ? __rows[size_t(row)].level : -1;
}

long OutlineView::levelForItem(Object* item)
{
    return levelForRow(rowForItem(item));
}

Object* OutlineView::parentForItem(Object* item)
{
    __ensureRows();
    // Parents are kept for every item ever met, so an item hidden under a collapsed parent still
    // answers its parent.
    auto it = __parents.find(item);
    return it != __parents.end() ? it->second : nullptr;
}

bool OutlineView::isExpandable(Object* item)
{
    // Asks the data source every time; nothing is cached.
    OutlineViewDataSource* dataSource = __dataSource.get();
    if (item == nullptr || dataSource == nullptr)
        return false;
    OwnerScope maker(ownerOfHeld(__dataSource));
    return dataSource->outlineViewIsItemExpandable(this, item);
}

bool OutlineView::isItemExpanded(Object* item)
{
    // Expansion belongs to the item: stale rows need not be worked out to tell it.
    if (!__rowsLoaded)
        __ensureRows();
    return item != nullptr && __expanded.count(item) != 0;
}

void OutlineView::expandItem(Object* item)
{
    if (item != nullptr && refusedHere(__builtin_return_address(0)))
        return;
    if (!__rowsLoaded)
        __ensureRows();
    // An item already expanded, or one the data source calls not expandable, changes nothing.
    if (item == nullptr || __expanded.count(item) != 0 || !isExpandable(item))
        return;
    // The view holds itself across the reload and the delegate's notification, since either may
    // release it.
    retain();
    __expanded.insert(retained(item));
    // Inside beginUpdates only the stale mark is set; the outermost endUpdates reloads.
    if (__updateDepth > 0)
        __rowsStale = true;
    else
        __loadRows(false);
    // The delegate hears of the expansion only after the rows include the new children.
    __tellExpansion(OutlineViewItemDidExpandNotification, item);
    release();
}

void OutlineView::collapseItem(Object* item)
{
    if (!__rowsLoaded)
        __ensureRows();
    // Null, or an item that is not expanded, does nothing.
    auto it = item != nullptr ? __expanded.find(item) : __expanded.end();
    if (it == __expanded.end())
        return;
    retain();
    // The set's reference goes to the notification's, given back after it.
    __expanded.erase(it);
    if (__updateDepth > 0)
        __rowsStale = true;
    else
        __loadRows(false);
    __tellExpansion(OutlineViewItemDidCollapseNotification, item);
    item->release();
    release();
}

void OutlineView::beginUpdates()
{
    ++__updateDepth;
}

void OutlineView::endUpdates()
{
    // An unmatched endUpdates is ignored. Example: begin, begin, expand, end (depth 1, nothing
    // happens), end (depth 0, one reload).
    if (__updateDepth == 0 || --__updateDepth > 0)
        return;
    if (__rowsStale && __rowsLoaded && !__loading)
        __loadRows(false);
}

void OutlineView::reloadData()
{
    __loadRows(true);
}

void OutlineView::reloadItem(Object*, bool)
{
    // The item and the flag are not used: every row is reloaded.
    __loadRows(true);
}

void OutlineView::__tellExpansion(const char* name, Object* item)
{
    OutlineViewDelegate* delegate = __delegate.get();
    if (delegate == nullptr)
        return;
    // The item goes into the user-info under the key "NSObject". The notification retains this
    // view and the item, and gives them back when the release below ends it.
    Notification* note = new Notification(name, this, {{"NSObject", item}});
    {
        OwnerScope maker(ownerOfHeld(__delegate));
        // Compared by content, because name is a C string.
        if (std::string(name) == OutlineViewItemDidExpandNotification)
            delegate->outlineViewItemDidExpand(note);
        else
            delegate->outlineViewItemDidCollapse(note);
    }
    note->release();
}

void OutlineView::__tellSelectionChanged()
{
    // Redisplay is asked for even when no delegate hears of the change.
    setNeedsDisplay(true);
    OutlineViewDelegate* delegate = __delegate.get();
    if (delegate == nullptr)
        return;
    Notification* note = new Notification(OutlineViewSelectionDidChangeNotification, this, {});
    {
        OwnerScope maker(ownerOfHeld(__delegate));
        delegate->outlineViewSelectionDidChange(note);
    }
    note->release();
}

// Geometry.

NSRect OutlineView::rectOfRow(long row)
{
    __ensureRows();
    // A zero rect means no such row; callers test for it by height <= 0.
    if (row < 0 || size_t(row) >= __rows.size())
        return NSMakeRect(0, 0, 0, 0);
    return NSMakeRect(0, __rowTops[size_t(row)], frame().size.width, __rowHeights[size_t(row)]);
}

// Example: column widths 100 and 50 with a spacing width of 3 put column 1 at x 103. The height
// covers all rows. This method is const and does not load rows.
NSRect OutlineView::rectOfColumn(long column) const
{
    if (column < 0 || size_t(column) >= __columns.size())
        return NSMakeRect(0, 0, 0, 0);
    double x = 0;
    for (long i = 0; i < column; ++i)
        x += __columns[size_t(i)]->width() + __intercellSpacing.width;
    double height = 0;
    if (!__rowHeights.empty())
        height = __rowTops.back() + __rowHeights.back();
    return NSMakeRect(x, 0, __columns[size_t(column)]->width(), height);
}

long OutlineView::__rowAtY(double y) const
{
    // The last row whose top is at or above y, when y falls within it.
    const auto after = std::upper_bound(__rowTops.begin(), __rowTops.end(), y);
    if (after == __rowTops.begin())
        return -1;
    const size_t i = size_t(after - __rowTops.begin()) - 1;
    return y < __rowTops[i] + __rowHeights[i] ? long(i) : -1;
}

long OutlineView::rowAtPoint(NSPoint point)
{
    __ensureRows();
    // A point left or right of the frame hits no row, whatever its y.
    if (point.x < 0 || point.x >= frame().size.width)
        return -1;
    return __rowAtY(point.y);
}

void OutlineView::__rowsInSight(long& first, long& last) const
{
    // first 0 and last -1 mean no rows, so the loops of the callers run zero times.
    first = 0;
    last = -1;
    const NSRect visible = visibleRect();
    if (__rows.empty() || visible.size.width <= 0 || visible.size.height <= 0)
        return;
    const auto firstAfter =
        std::upper_bound(__rowTops.begin(), __rowTops.end(), NSMinY(visible));
    // Example: visible y from 25 to 60 with tops 0, 19, 38, 57 gives first 1 and last 3
    // (lower_bound of 60 is the end). Row 1 ends at 38, below 25, so it stays first.
    first = firstAfter == __rowTops.begin() ? 0 : long(firstAfter - __rowTops.begin()) - 1;
    // Rows whose top lies above the bottom edge of what is seen.
    last = long(std::lower_bound(__rowTops.begin(), __rowTops.end(), NSMaxY(visible)) -
                __rowTops.begin()) -
           1;
    // A row that only touches the top edge of the visible area is dropped.
    if (first < long(__rows.size()) &&
        __rowTops[size_t(first)] + __rowHeights[size_t(first)] <= NSMinY(visible))
        ++first;
}

long OutlineView::columnAtPoint(NSPoint point) const
{
    // A point in the spacing between two columns hits none of them and gives -1.
    for (size_t i = 0; i < __columns.size(); ++i)
    {
        const NSRect r = rectOfColumn(long(i));
        if (point.x >= r.origin.x && point.x < r.origin.x + r.size.width)
            return long(i);
    }
    return -1;
}

NSRect OutlineView::frameOfOutlineCellAtRow(long row)
{
    const NSRect r = rectOfRow(row);
    auto it = std::find(__columns.begin(), __columns.end(), __outlineColumn);
    if (r.size.height <= 0 || it == __columns.end())
        return NSMakeRect(0, 0, 0, 0);
    const NSRect column = rectOfColumn(long(it - __columns.begin()));
    // The disclosure triangle sits one indentation per level in. Example: level 2 with indentation
    // 16 starts 32 past the column's x and is 16 wide.
    return NSMakeRect(column.origin.x + __indentation * double(levelForRow(row)), r.origin.y,
                      __indentation, r.size.height);
}

NSRect OutlineView::frameOfCellAtColumnRow(long column, long row)
{
    const NSRect r = rectOfRow(row);
    NSRect c = rectOfColumn(column);
    // A column index out of range gives a zero-width rect, so the index is valid for the __columns
    // lookup below.
    if (r.size.height <= 0 || c.size.width <= 0)
        return NSMakeRect(0, 0, 0, 0);
    double indent = 0;
    if (__columns[size_t(column)] == __outlineColumn)
        indent = std::min(c.size.width, __indentation * double(levelForRow(row) + 1));
    // Half the spacing height goes above and half below. Example: a row 19 high with spacing 2
    // gives a cell at y + 1 that is 17 high.
    return NSMakeRect(c.origin.x + indent, r.origin.y + __intercellSpacing.height / 2,
                      c.size.width - indent, r.size.height - __intercellSpacing.height);
}

View* OutlineView::viewAtColumnRow(long column, long row) const
{
    // Rows are not loaded here: only views already made for rows in sight are found, and a column
    // whose view was taken out gives null.
    if (row < 0 || size_t(row) >= __rows.size() || column < 0)
        return nullptr;
    const auto found = __cells.find(__rows[size_t(row)].item);
    if (found == __cells.end() || size_t(column) >= found->second.size())
        return nullptr;
    return found->second[size_t(column)];
}

View* OutlineView::makeViewWithIdentifier(const std::string& identifier, Object*)
{
    // An empty identifier never matches, which fits __giveUp, which never queues such views.
    if (identifier.empty())
        return nullptr;
    // Searched from the back, so the view queued last is reused first.
    for (auto it = __reusable.rbegin(); it != __reusable.rend(); ++it)
    {
        View* view = *it;
        if (view->identifier() != identifier)
            continue;
        __reusable.erase(std::next(it).base());
        // The queue's reference goes to the autorelease pool.
        view->autorelease();
        return view;
    }
    return nullptr;
}

void OutlineView::sizeLastColumnToFit()
{
    if (__columns.empty())
        return;
    const NSRect last = rectOfColumn(long(__columns.size()) - 1);
    // The last column stretches from its x to the view's right edge.
    __columns.back()->setWidth(frame().size.width - last.origin.x);
}

void OutlineView::scrollRowToVisible(long row)
{
    ScrollView* scroll = ScrollView::enclosingScrollView(this);
    const NSRect r = rectOfRow(row);
    if (scroll == nullptr || r.size.height <= 0)
        return;
    const NSRect visible = scroll->documentVisibleRect();
    // Scrolls as little as it can. Example: visible 0 to 100 and a row at 95 that is 19 high
    // scrolls to 14, so the row's bottom meets the visible bottom.
    if (r.origin.y < visible.origin.y)
        scroll->scrollDocumentToPoint(NSMakePoint(0, r.origin.y));
    else if (NSMaxY(r) > NSMaxY(visible))
        scroll->scrollDocumentToPoint(NSMakePoint(0, NSMaxY(r) - visible.size.height));
}

void OutlineView::setFrame(NSRect frame)
{
    // Compared before Control::setFrame changes frame().
    const bool wider = frame.size.width != this->frame().size.width;
    Control::setFrame(frame);
    // Before any load, or during one, there is nothing to lay out.
    if (!__rowsLoaded || __loading)
        return;
    // Another width asks for every view again; a scroll only for the rows come into sight.
    if (wider)
        __removeCells();
    __layoutCells();
}

void OutlineView::__columnsChanged()
{
    if (TableHeaderView* header = __headerView.get())
        header->setNeedsDisplay(true);
    // Cells are placed by column, so they are all asked again; the header repaints in any case.
    if (__rowsLoaded && !__loading)
    {
        __removeCells();
        __layoutCells();
    }
}

void OutlineView::tile()
{
    // The height covers all rows and at least the clip view. Calling Control::setFrame directly
    // keeps this view's setFrame from dropping every cell; __layoutCells then updates only the
    // rows in sight.
    double height = __rowHeights.empty() ? 0 : __rowTops.back() + __rowHeights.back();
    NSRect f = frame();
    double width = f.size.width;
    if (ScrollView* scroll = ScrollView::enclosingScrollView(this))
    {
        height = std::max(height, scroll->contentView()->frame().size.height);
        // As AppKit's table views do, the view fills its clip view's width (its columns may
        // reach further), so that rows, and the selection, run to the list's right edge.
        const NSRect last = rectOfColumn(long(__columns.size()) - 1);
        width = std::max(__columns.empty() ? 0.0 : NSMaxX(last),
                         scroll->contentView()->frame().size.width);
    }
    if (f.size.height != height || f.size.width != width)
    {
        const bool wider = f.size.width != width;
        f.size.height = height;
        f.size.width = width;
        Control::setFrame(f);
        if (wider)
            setNeedsDisplay(true);
        // The scroll view then learns the new document size.
        if (ScrollView* scroll = ScrollView::enclosingScrollView(this))
            scroll->reflectScrolledClipView();
    }
    __layoutCells();
}

void OutlineView::viewDidMoveToWindow()
{
    // Entering a window asks for every cell view again.
    if (window() != nullptr && __rowsLoaded && !__loading)
    {
        __removeCells();
        __layoutCells();
    }
}

void OutlineView::__giveUp(View* view, bool mayCall)
{
    if (view == nullptr)
        return;
    // Saved and restored rather than cleared, because give-ups may nest. While it is set,
    // willRemoveSubview leaves __cells alone, since this method deals with the reference itself.
    const bool givingUp = __givingUp;
    __givingUp = true;
    if (!mayCall || Census::isClosed(view))
    {
        // Not called, nor reused: out unasked, and both references go back (a closed view's
        // last one keeps it).
        __abandonSubview(view);
        __givingUp = givingUp;
        releaseOrKeep(view);
        return;
    }
    {
        // The view is removed under its own maker's name, and willRemoveSubview in turn does
        // nothing.
        OwnerScope maker(view->madeBy());
        view->removeFromSuperview();
    }
    __givingUp = givingUp;
    // The reference the delegate handed over stays with the queue while the view waits.
    if (view->identifier().empty())
        view->release();
    else
        __reusable.push_back(view);
}

void OutlineView::willRemoveSubview(View* subview)
{
    // The cell's reference is being dealt with by __giveUp, so it must not be released here too.
    if (__givingUp)
        return;
    for (auto& row : __cells)
        for (View*& cell : row.second)
            if (cell == subview)
            {
                // Taken out by someone else: the view no longer shows it, nor holds it.
                cell = nullptr;
                releaseOrKeep(subview);
            }
}

void OutlineView::__removeCells()
{
    std::unordered_map<Object*, std::vector<View*>> cells;
    // __cells is emptied before any view is given up, so a callback that reaches this view finds
    // no cells to release a second time.
    std::swap(cells, __cells);
    for (const auto& row : cells)
        for (View* view : row.second)
            __giveUp(view);
}

void OutlineView::__layoutCells()
{
    long first = 0;
    long last = -1;
    // With no delegate nothing is in sight: every cell is given up and none is made.
    if (__delegate.get() != nullptr)
        __rowsInSight(first, last);
    for (auto it = __cells.begin(); it != __cells.end();)
    {
        const auto row = __rowOfItem.find(it->first);
        if (row != __rowOfItem.end() && row->second >= first && row->second <= last)
        {
            ++it;
            continue;
        }
        for (View* view : it->second)
            __giveUp(view);
        it = __cells.erase(it);
    }
    for (long r = first; r <= last; ++r)
    {
        Object* item = __rows[size_t(r)].item;
        auto found = __cells.find(item);
        if (found == __cells.end())
        {
            std::vector<View*> views(__columns.size(), nullptr);
            for (size_t c = 0; c < __columns.size(); ++c)
            {
                {
                    OwnerScope maker(ownerOfHeld(__delegate));
                    if (auto* delegate = __delegate.get())
                        views[c] = delegate->outlineViewViewForTableColumn(this, __columns[c], item);
                }
                // A null answer leaves that column empty in the row.
                if (views[c] != nullptr)
                    __addSubview(views[c]);
            }
            // The list keeps the one reference the delegate handed over.
            found = __cells.emplace(item, std::move(views)).first;
        }
        // Cells old and new are framed again, since row tops or column widths may have changed.
        for (size_t c = 0; c < found->second.size(); ++c)
            if (View* view = found->second[c])
            {
                const NSRect cell = frameOfCellAtColumnRow(long(c), r);
                OwnerScope maker(view->madeBy());
                view->setFrame(cell);
            }
    }
    setNeedsDisplay(true);
}

// Selection.

void OutlineView::__selectItems(const std::vector<Object*>& items)
{
    // The same items in the same order change nothing and tell no one.
    if (items == __selected)
        return;
    // The new items are retained before the old ones are released, so an item in both cannot end.
    for (Object* item : items)
        item->retain();
    releaseAll(__selected);
    __selected = items;
    __tellSelectionChanged();
}

void OutlineView::selectRowIndexes(const std::set<long>& rows, bool extend)
{
    __ensureRows();
    // extend starts from the current selection, without extra references; __selectItems retains
    // what it keeps.
    std::vector<Object*> items = extend ? __selected : std::vector<Object*>();
    for (long row : rows)
        if (Object* item = itemAtRow(row))
        {
            // Without multiple selection only the last valid row counts. Example: rows {2, 5}
            // select only the item at row 5.
            if (!__allowsMultipleSelection)
                items.clear();
            if (!__contains(items, item))
                items.push_back(item);
        }
    // Rows given but none valid leave the selection as it was; an empty set without extend clears
    // it.
    if (items.empty() && !rows.empty())
        return;
    __selectItems(items);
}

std::set<long> OutlineView::selectedRowIndexes()
{
    __ensureRows();
    std::set<long> rows;
    // Selected items with no row now (hidden under a collapsed parent) are left out.
    for (Object* item : __selected)
    {
        const long row = rowForItem(item);
        if (row >= 0)
            rows.insert(row);
    }
    return rows;
}

bool OutlineView::isRowSelected(long row)
{
    return selectedRowIndexes().count(row) > 0;
}

long OutlineView::selectedRow()
{
    const std::set<long> rows = selectedRowIndexes();
    // The lowest selected row, since the set is ordered.
    return rows.empty() ? -1 : *rows.begin();
}

void OutlineView::deselectAll(Object*)
{
    __selectItems(std::vector<Object*>());
}

// Drawing and events.

void OutlineView::drawRow(long row, NSRect)
{
    // Every style except -1 fills selected rows with the same fixed light color.
    if (__highlightStyle != -1 && isRowSelected(row))
    {
        Color::colorWithDeviceRed(0.70, 0.82, 0.98, 1)->set();
        NSRectFill(rectOfRow(row));
    }
}

void OutlineView::drawRect(NSRect dirtyRect)
{
    __ensureRows();
    if (__backgroundColor != nullptr)
        __backgroundColor->set();
    else
        Color::whiteColor()->set();
    NSRectFill(dirtyRect);
    // Only the rows in sight are drawn, as AppKit draws only what its clip view shows.
    long first = 0;
    long last = -1;
    // Rows are loaded above, so __rows covers every index up to last.
    __rowsInSight(first, last);
    for (long r = first; r <= last; ++r)
        drawRow(r, dirtyRect);
    // The disclosure triangles: right for a collapsed row, down for an expanded one.
    Color::colorWithDeviceWhite(0.45, 1)->set();
    for (long r = first; r <= last; ++r)
    {
        // The data source is asked for each row in sight on every draw.
        if (!isExpandable(__rows[size_t(r)].item))
            continue;
        const NSRect t = frameOfOutlineCellAtRow(long(r));
        if (t.size.width <= 0)
            continue;
        const double cx = NSMidX(t);
        const double cy = NSMidY(t);
        BezierPath triangle;
        if (__expanded.count(__rows[size_t(r)].item) != 0)
        {
            triangle.moveToPoint(NSMakePoint(cx - 4, cy - 2));
            triangle.lineToPoint(NSMakePoint(cx + 4, cy - 2));
            triangle.lineToPoint(NSMakePoint(cx, cy + 3));
        }
        else
        {
            triangle.moveToPoint(NSMakePoint(cx - 2, cy - 4));
            triangle.lineToPoint(NSMakePoint(cx + 3, cy));
            triangle.lineToPoint(NSMakePoint(cx - 2, cy + 4));
        }
        triangle.closePath();
        triangle.fill();
    }
}

bool OutlineView::validateProposedFirstResponder(Responder* responder, Event*)
{
    // A text that could never take the focus leaves the press to the row.
    if (TextField* field = dynamic_cast<TextField*>(responder))
        return field->acceptsFirstResponder();
    return true;
}

View* OutlineView::hitTest(NSPoint point)
{
    View* hit = Control::hitTest(point);
    if (hit == nullptr || hit == this)
        return hit;
    // A text field in a cell takes a press only when the outline view lets it.
    if (TextField* field = dynamic_cast<TextField*>(hit))
        if (!validateProposedFirstResponder(field,
                                            Application::sharedApplication()->currentEvent()))
            return this;
    return hit;
}

void OutlineView::mouseDown(Event* event)
{
    if (!isEnabled() || event == nullptr)
        return;
    // The view holds itself for the whole method: expansion, delegate and action callbacks may
    // each release it.
    retain();
    const NSPoint point = convertPointFromBase(event->locationInWindow());
    const long row = rowAtPoint(point);
    Object* item = itemAtRow(row);
    // A press on the triangle only toggles expansion: no selection change, no clicked row or
    // column, no action.
    if (item != nullptr && isExpandable(item) && NSPointInRect(point, frameOfOutlineCellAtRow(row)))
    {
        if (isItemExpanded(item))
            collapseItem(item);
        else
            expandItem(item);
        release();
        return;
    }
    // A press below the last row gives row -1, which clears the selection only when empty
    // selection is allowed.
    __clickedRow = row;
    __clickedColumn = columnAtPoint(point);
    bool mayChange = true;
    if (OutlineViewDelegate* delegate = __delegate.get())
    {
        OwnerScope maker(ownerOfHeld(__delegate));
        mayChange = delegate->selectionShouldChangeInOutlineView(this);
    }
    if (mayChange)
    {
        if (row >= 0)
            selectRowIndexes({row}, false);
        else if (__allowsEmptySelection)
            deselectAll(nullptr);
    }
    // Focus moves to this view and the action is sent even when the delegate refused the selection
    // change.
    if (window() != nullptr)
        window()->__makeFirstResponder(this);
    sendAction(action(), target());
    release();
}

} // namespace cocoa
