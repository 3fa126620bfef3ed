// An outline view of the headless stand-in (NSOutlineView, view based): rows of items that a
// data source answers level by level, columns, one disclosure column, a selection, cell views
// that the delegate makes, and the notifications of expansion and selection.
//
// Rules (platform/cocoa/README.md, Outline views):
// - The rows are the data source's items, depth first, the children of an item listed while
//   the item is expanded. Expansion and selection belong to items (by identity): a reload asks
//   the data source again and keeps both for the items it answers again; the rest is forgotten.
//   The outline view retains the items it knows until the next full reload.
// - expandItem and collapseItem change the state only when it differs, and then tell the
//   delegate at once (userInfo "NSObject": the item). Selecting from code tells the delegate of
//   a selection change only when the selection changed; a click also asks it first. Between
//   beginUpdates and endUpdates, the rows an expansion or collapse changes are worked out again
//   when next asked for, or at endUpdates, and the cells are laid out then.
// - View based and lazy, as AppKit's: the delegate is asked for the views of the cells of the
//   rows in sight only (those the visible rect meets). A reload asks again for every row in
//   sight; a change of the columns, of the width or of the window too. An expansion, a collapse
//   or a scroll asks only for the rows that come into sight; a row that stays in sight keeps
//   its views, and a row that leaves it gives them up. A view given up that has an identifier
//   waits for makeViewWithIdentifier to hand it out again.
// - A click on a row selects it (or, in empty space, deselects all when allowed) and sends the
//   action, also when the row was selected already; a click in a disclosure triangle expands
//   or collapses the row and sends nothing. A click on a text field in a cell reaches the field
//   only when validateProposedFirstResponder lets it (by default: when the field can take the
//   focus); otherwise the outline view takes it.
#pragma once

#include "platform/cocoa/Control.h"
#include "platform/cocoa/Slot.h"
#include "platform/cocoa/TableColumn.h"
#include "platform/cocoa/TableHeaderView.h"

#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace cocoa
{

class Color;
class Notification;
class OutlineView;
class TableColumn;
class TableHeaderView;

class OutlineViewDataSource
{
public:
    virtual ~OutlineViewDataSource() {}
    // The item is null for the top level.
    virtual long outlineViewNumberOfChildrenOfItem(OutlineView* view, Object* item) = 0;
    virtual Object* outlineViewChildOfItem(OutlineView* view, long index, Object* item) = 0;
    virtual bool outlineViewIsItemExpandable(OutlineView* view, Object* item) = 0;
    // A new object (owned by the caller), or null.
    virtual Object* outlineViewObjectValue(OutlineView* view, TableColumn* column, Object* item);
};

class OutlineViewDelegate
{
public:
    virtual ~OutlineViewDelegate() {}
    // Below 1: the outline view's own row height.
    virtual double outlineViewHeightOfRowByItem(OutlineView* view, Object* item);
    // A new view (owned by the caller) for the cell, or null for an empty cell.
    virtual View* outlineViewViewForTableColumn(OutlineView* view, TableColumn* column,
                                                Object* item);
    virtual bool selectionShouldChangeInOutlineView(OutlineView* view);
    virtual void outlineViewSelectionDidChange(Notification* notification);
    virtual void outlineViewItemDidExpand(Notification* notification);
    virtual void outlineViewItemDidCollapse(Notification* notification);
};

class OutlineView : public Control
{
public:
    explicit OutlineView(NSRect frame);
    ~OutlineView() override;

    const char* className() const override { return "NSOutlineView"; }
    bool isFlipped() const override { return true; }
    bool acceptsFirstResponder() const override { return true; }

    // Neither is retained (slots: Slot.h). A new data source is asked for its rows when next
    // needed; without one there are no rows. A forgotten data source takes the rows with it,
    // and a forgotten delegate the cell views it made, shown or waiting for reuse.
    OutlineViewDataSource* dataSource() const { return __dataSource.get(); }
    [[gnu::noinline]] void setDataSource(OutlineViewDataSource* dataSource);
    OutlineViewDelegate* delegate() const { return __delegate.get(); }
    [[gnu::noinline]] void setDelegate(OutlineViewDelegate* delegate);

    // Lets go of what goes (Census.h): cell views shown or waiting for reuse leave (unasked when
    // they may not be called); an item of the rows takes the rows with it, which are asked for
    // again when next needed; an outline column or background colour that goes is dropped. The
    // data source, delegate, columns and header are slots.
    size_t __letGoOf(const Going& going) override;

    // Columns (retained, each in a slot: Slot.h), in order; the outline column holds the
    // triangles and the indentation. A column handed in while a refusal picks the caller is
    // refused; a column forgotten leaves the view.
    [[gnu::noinline]] void addTableColumn(TableColumn* column);
    const std::vector<TableColumn*>& tableColumns() const { return __columns; }
    TableColumn* outlineTableColumn() const { return __outlineColumn; }
    void setOutlineTableColumn(TableColumn* column);
    bool autoresizesOutlineColumn() const { return __autoresizesOutlineColumn; }
    void setAutoresizesOutlineColumn(bool flag) { __autoresizesOutlineColumn = flag; }
    bool allowsColumnResizing() const { return __allowsColumnResizing; }
    void setAllowsColumnResizing(bool flag) { __allowsColumnResizing = flag; }
    bool allowsColumnReordering() const { return __allowsColumnReordering; }
    void setAllowsColumnReordering(bool flag) { __allowsColumnReordering = flag; }
    bool allowsMultipleSelection() const { return __allowsMultipleSelection; }
    void setAllowsMultipleSelection(bool flag) { __allowsMultipleSelection = flag; }
    bool allowsEmptySelection() const { return __allowsEmptySelection; }
    void setAllowsEmptySelection(bool flag) { __allowsEmptySelection = flag; }
    bool allowsTypeSelect() const { return __allowsTypeSelect; }
    void setAllowsTypeSelect(bool flag) { __allowsTypeSelect = flag; }
    bool usesAlternatingRowBackgroundColors() const { return __alternating; }
    void setUsesAlternatingRowBackgroundColors(bool flag) { __alternating = flag; }
    // 0 regular (the stand-in fills selected rows light blue), -1 none.
    long selectionHighlightStyle() const { return __highlightStyle; }
    void setSelectionHighlightStyle(long style) { __highlightStyle = style; }
    NSSize intercellSpacing() const { return __intercellSpacing; }
    void setIntercellSpacing(NSSize spacing);
    double indentationPerLevel() const { return __indentation; }
    double rowHeight() const { return __rowHeight; }
    void setRowHeight(double height);
    unsigned long autoresizingMask() const { return __autoresizingMask; }
    void setAutoresizingMask(unsigned long mask) { __autoresizingMask = mask; }
    // Retained; null draws white.
    Color* backgroundColor() const { return __backgroundColor; }
    void setBackgroundColor(Color* color);
    // The header shown above the rows in a scroll view (retained, in a slot; refused while a
    // refusal picks the caller); null: no header.
    TableHeaderView* headerView() const { return __headerView.get(); }
    [[gnu::noinline]] void setHeaderView(TableHeaderView* header);

    // Rows.
    long numberOfRows();
    Object* itemAtRow(long row);
    long rowForItem(Object* item);
    long levelForRow(long row);
    long levelForItem(Object* item);
    // The parent of an item the outline view knows; null for a top-level or unknown item.
    Object* parentForItem(Object* item);
    bool isExpandable(Object* item);
    bool isItemExpanded(Object* item);
    // An item handed in while a refusal picks the caller is refused (nothing changes).
    [[gnu::noinline]] void expandItem(Object* item);
    void collapseItem(Object* item);
    void reloadData();
    // Asks the data source again (every row, whatever the item).
    virtual void reloadItem(Object* item, bool reloadChildren);
    // An update block (they nest): see the rules above.
    void beginUpdates();
    void endUpdates();

    // Geometry in the outline view's own (flipped) coordinates.
    NSRect rectOfRow(long row);
    NSRect rectOfColumn(long column) const;
    long rowAtPoint(NSPoint point);
    long columnAtPoint(NSPoint point) const;
    // The disclosure triangle's place in a row.
    NSRect frameOfOutlineCellAtRow(long row);
    NSRect frameOfCellAtColumnRow(long column, long row);
    // The view the delegate made for the cell, or null (also for a row out of sight).
    View* viewAtColumnRow(long column, long row) const;
    // A view given up under the identifier, handed out again (autoreleased), or null.
    View* makeViewWithIdentifier(const std::string& identifier, Object* owner);
    void sizeLastColumnToFit();
    void scrollRowToVisible(long row);

    // Selection (by row; kept by item).
    void selectRowIndexes(const std::set<long>& rows, bool extend);
    std::set<long> selectedRowIndexes();
    bool isRowSelected(long row);
    // The first selected row, -1 when none.
    long selectedRow();
    void deselectAll(Object* sender);
    // The row and column of the last click (-1 in empty space).
    long clickedRow() const { return __clickedRow; }
    long clickedColumn() const { return __clickedColumn; }

    // Draws the row's background (the selection, with the regular highlight style).
    virtual void drawRow(long row, NSRect clipRect);
    // Whether a view in a row may take a press and the keyboard focus: a text field that can
    // become first responder, and every other view.
    virtual bool validateProposedFirstResponder(Responder* responder, Event* event);

    void drawRect(NSRect dirtyRect) override;
    void mouseDown(Event* event) override;
    View* hitTest(NSPoint point) override;
    void setFrame(NSRect frame) override;

    // Called by columns whose width changed.
    void __columnsChanged();
    // Fits the height to the rows and lays the cells out again.
    void tile();
    // The height of the rows loaded so far (without loading any), for the enclosing scroll
    // view, which shows its scroller only when they overflow.
    double __rowsHeight() const
    {
        return __rowHeights.empty() ? 0 : __rowTops.back() + __rowHeights.back();
    }

protected:
    void viewDidMoveToWindow() override;
    // A cell view that something else takes out of the view is given up with it.
    void willRemoveSubview(View* subview) override;

private:
    struct Row
    {
        Object* item;
        long level;

        // Every member above, by type (Layout.h).
        void __layout(Layout& layout) const;
    };

    // Loads the rows when they were never loaded or an update block left them stale.
    void __ensureRows();
    // Asks the data source for every shown row; a full reload forgets what it does not meet.
    void __loadRows(bool full);
    void __appendChildren(Object* parent, long level, std::vector<Row>& rows,
                          std::unordered_set<Object*>& known,
                          std::unordered_map<Object*, Object*>& parents,
                          std::unordered_set<Object*>& path);
    // The rows the visible rect meets: [first, last], empty when last < first.
    void __rowsInSight(long& first, long& last) const;
    long __rowAtY(double y) const;
    // Gives up the views of rows out of sight, asks for those of rows come into sight and
    // places every view kept.
    void __layoutCells();
    // Gives up every cell view (a reload, a change of the columns or of the width).
    void __removeCells();
    // No data source: the rows, the cells and what they stood for go.
    void __dropRows();
    // A cell view leaves the outline view: with an identifier it waits for reuse. One that may
    // not be called (of closed code) leaves unasked and is not reused.
    void __giveUp(View* view, bool mayCall = true);
    // Whether the item goes, wherever the rows name it.
    bool __anyItemGoes(const Going& going) const;
    void __selectItems(const std::vector<Object*>& items);
    void __tellSelectionChanged();
    void __tellExpansion(const char* name, Object* item);
    bool __contains(const std::vector<Object*>& items, Object* item) const;

    // The columns as their slots hold them (what tableColumns answers), again after one was
    // forgotten.
    void __columnsAsHeld();

    ObjectSlot<OutlineViewDataSource> __dataSource;
    ObjectSlot<OutlineViewDelegate> __delegate;
    std::vector<std::unique_ptr<RetainedSlot<TableColumn>>> __columnSlots;
    // What the column slots hold, in order (no reference of its own).
    std::vector<TableColumn*> __columns;
    // Named, never retained nor called: only compared with the columns.
    TableColumn* __outlineColumn;
    bool __autoresizesOutlineColumn;
    bool __allowsColumnResizing;
    bool __allowsColumnReordering;
    bool __allowsMultipleSelection;
    bool __allowsEmptySelection;
    bool __allowsTypeSelect;
    bool __alternating;
    long __highlightStyle;
    NSSize __intercellSpacing;
    double __indentation;
    double __rowHeight;
    unsigned long __autoresizingMask;
    Color* __backgroundColor;
    RetainedSlot<TableHeaderView> __headerView;

    bool __rowsLoaded;
    bool __loading;
    long __updateDepth;
    bool __rowsStale;
    std::vector<Row> __rows;
    std::vector<double> __rowTops;
    std::vector<double> __rowHeights;
    std::unordered_map<Object*, long> __rowOfItem;
    // Every item met since the last full reload, the expanded and the selected ones: retained.
    std::unordered_set<Object*> __known;
    std::unordered_map<Object*, Object*> __parents;
    std::unordered_set<Object*> __expanded;
    std::vector<Object*> __selected;
    // The views of the cells of the rows in sight, one per column (null where the delegate
    // answered none), each with the reference the delegate handed over; and the views given up
    // that wait for reuse.
    std::unordered_map<Object*, std::vector<View*>> __cells;
    std::vector<View*> __reusable;
    // Whether the view is giving up a cell view itself (see willRemoveSubview).
    bool __givingUp = false;
    long __clickedRow;
    long __clickedColumn;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
