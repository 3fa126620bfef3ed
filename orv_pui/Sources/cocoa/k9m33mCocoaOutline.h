// The Cocoa classes beneath the platform outline views, written once for the three kinds:
// the multi-column tree (HierColumnView), the multi-column list (ColumnView) and the
// single-column tree (HierarchicalView). Each kind names its eight classes (scroll view,
// outline view, data source and delegate, item, cell container, text, text cell, image) as
// aliases of these templates in its own set header, with the set's traits S:
//
//   S::View, S::Row          the platform view and its row class
//   S::tree                  rows have children, expansion and re-expansion after a reload
//   S::columns               numbered columns with names, widths and content sizing
//   S::cellClicks            the click sequence and the image cell's click recognizer
//   S::names[8]              the class names, in the order of the roles above
//   S::roots, childCount, child, texts, editable, enabled, imageIDs, setText, expanded,
//   S::setExpanded, muteFlag, selectClicked
//
// The platform view keeps the items in its item map (__itemMap) and answers whether an item is
// still its own (__holdsItem); it is told the clicked, changed and expanded rows through
// __setClicked, __setChanged and __setExpansionEntry.
//
// A callback run from a cell may replace the rows (the product rebuilds its list from inside
// them): the handlers keep themselves and their item alive while they run, and after a
// callback they touch only the platform view, and that only while it still exists.
#pragma once

#include "aip/plugin/Illustrator.h"
#include "orv_pui/Sources/BaseEntryData.h"
#include "orv_pui/Sources/Fonts.h"
#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/ImageWidget.h"
#include "orv_pui/Sources/InterfaceText.h"
#include "orv_pui/Sources/ItemKeyTally.h"
#include "orv_pui/Sources/OutlineKeys.h"
#include "orv_pui/Sources/TextWidget.h"
#include "orv_pui/Sources/WidgetCallbacks.h"
#include "orv_pui/Sources/Window.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/GestureRecognizer.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/ImageView.h"
#include "platform/cocoa/IndexPath.h"
#include "platform/cocoa/Notification.h"
#include "platform/cocoa/OutlineView.h"
#include "platform/cocoa/ScrollView.h"
#include "platform/cocoa/String.h"
#include "platform/cocoa/TableColumn.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/TextView.h"
#include "platform/cocoa/Window.h"
#include "utils/Numeric.h"
#include "utils/Strings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

template <class S> class k9m33mCocoaOutlineTable;

// Helpers of every set.
namespace k9m33mCocoaOutlineSupport
{

inline orv::aip::Illustrator* facade()
{
    return orv::aip::Illustrator::instance();
}

inline double uiScale()
{
    orv::aip::Illustrator* host = facade();
    return host != nullptr ? host->uiScalingFactor() : 1.0;
}

inline orv::aip::Color theme(orv::aip::Illustrator::ThemeComponentType component)
{
    orv::aip::Illustrator* host = facade();
    return host != nullptr
               ? host->uiThemeColor(orv::aip::Illustrator::ThemeWindowType_Panel, component)
               : orv::aip::Color();
}

// The selection's colour: hue 215°, lighter and more opaque in the light theme.
inline cocoa::Color* tint()
{
    orv::aip::Illustrator* host = facade();
    const bool dark = host != nullptr && host->uiThemeDark();
    return cocoa::Color::colorWithDeviceHue(215.0 / 360.0, dark ? 0.4 : 0.3, 1.0,
                                            dark ? 0.25 : 0.6);
}

// Hosts from 25.3 on draw cell views in layers of their own: a copy fill there.
inline bool lateHost()
{
    orv::aip::Illustrator* host = facade();
    if (host == nullptr)
        return false;
    const int major = host->majorVersion();
    const int minor = host->minorVersion();
    return major > 25 || (major == 25 && minor > 3) ||
           (major == 25 && minor == 3 && host->revisionVersion() >= 0);
}

// A column identifier read as a decimal number (0 for text that is not one).
inline long columnIndex(cocoa::TableColumn* column)
{
    return column != nullptr ? std::strtol(column->identifier().c_str(), nullptr, 10) : -1;
}

inline std::vector<int32_t> pathOf(cocoa::IndexPath* path)
{
    std::vector<int32_t> indexes;
    if (path != nullptr)
        for (long index : path->indexes())
            indexes.push_back(int32_t(index));
    return indexes;
}

// The resource id of a PNG record to show at display scale d, and the image's scale.
inline int16_t chooseImage(const orv::pui::EntryImageIDs& ids, double d, bool dark, double& scale)
{
    const int16_t* set = ids.ids + (dark ? 5 : 0);
    if (d > 3.01 && set[4] != 0)
    {
        scale = 4;
        return set[4];
    }
    if (d > 2.01 && set[3] != 0)
    {
        scale = 3;
        return set[3];
    }
    if (d > 1.01 && set[2] != 0)
    {
        scale = 2;
        return set[2];
    }
    scale = 1;
    return set[0];
}

} // namespace k9m33mCocoaOutlineSupport

// The item of one shown row: its key in the platform view's item map, its index path (set
// afresh whenever the outline view asks for the row) and the platform row (not owned).
template <class S> class k9m33mCocoaOutlineItem : public cocoa::Object
{
public:
    using Row = typename S::Row;

    // initWithEntry:
    explicit k9m33mCocoaOutlineItem(Row* entry) : __idPath(), __indexPath(nullptr), __entry(entry)
    {
    }
    ~k9m33mCocoaOutlineItem() override { cocoa::releaseAndClear(__indexPath); }
    const char* className() const { return S::names[3]; }

    const std::string& idPath() const { return __idPath; }
    void setIdPath(const std::string& path) { __idPath = path; }
    cocoa::IndexPath* indexPath() const { return __indexPath; }
    // Retained.
    void setIndexPath(cocoa::IndexPath* path)
    {
        cocoa::retained(path);
        cocoa::releaseAndClear(__indexPath);
        __indexPath = path;
    }
    Row* entry() const { return __entry; }
    void setEntry(Row* entry) { __entry = entry; }

private:
    std::string __idPath;
    cocoa::IndexPath* __indexPath;
    Row* __entry;
};

// The scroll view that the platform view owns and places in its window.
template <class S> class k9m33mCocoaOutlineScroll : public cocoa::ScrollView
{
public:
    using View = typename S::View;
    using Table = k9m33mCocoaOutlineTable<S>;

    // initWithFrame:hierColumnView: / initWithFrame:columnView: / initWithFrame: (the tree's
    // outline view learns its platform view from the platform view itself).
    k9m33mCocoaOutlineScroll(cocoa::NSRect frame, View* view);
    ~k9m33mCocoaOutlineScroll() override { cocoa::releaseAndClear(__olv); }
    const char* className() const override { return S::names[0]; }
    bool acceptsFirstResponder() const override { return true; }

    Table* olv() const { return __olv; }
    View* platformView() const { return __view; }
    void setPlatformView(View* view) { __view = view; }
    // The scroll view itself (not its outline view) is its window's first responder.
    bool hasFocus() const { return window() != nullptr && window()->firstResponder() == this; }
    // Column widths from the root rows' contents (multi-column kinds).
    void autosizeAllColumns();

private:
    Table* __olv;
    View* __view;
};

// The outline view: draws the selection in its own tint, selects items with their parents
// expanded, re-expands the rows whose flag says so after every reload (trees), and lets a cell's
// text take a press only where the row's editable flags allow.
template <class S> class k9m33mCocoaOutlineTable : public cocoa::OutlineView
{
public:
    using View = typename S::View;
    using Item = k9m33mCocoaOutlineItem<S>;

    explicit k9m33mCocoaOutlineTable(cocoa::NSRect frame)
        : cocoa::OutlineView(frame), __view(nullptr)
    {
    }
    const char* className() const override { return S::names[1]; }

    View* platformView() const { return __view; }
    void setPlatformView(View* view) { __view = view; }

    void drawRow(long row, cocoa::NSRect clipRect) override;
    void expandParentsOfItem(cocoa::Object* item);
    void setSelectedItem(cocoa::Object* item);
    void reloadItem(cocoa::Object* item, bool reloadChildren) override;
    // The cells of the rows in sight whose items show one of these platform rows, made again
    // by the delegate (as reloadDataForRowIndexes would): every other row, the selection, the
    // expansion and the scroll stay as they are. Rows out of sight have no cells to make; they
    // are made from their rows when they come into sight.
    void reloadCellsOfRows(const std::unordered_set<const typename S::Row*>& rows);
    void setNeedsDisplay(bool flag) override;
    bool validateProposedFirstResponder(cocoa::Responder* responder, cocoa::Event* event) override;
    static void __setNeedsDisplayRecursive(bool flag, cocoa::View* view);

private:
    // Expands the children of the item whose rows say so, and goes down into each expanded one.
    void __expandFlagged(cocoa::Object* parent, std::unordered_set<cocoa::Object*>& path);

    View* __view;
};

// The data source and delegate: answers the outline view from the platform view's rows,
// makes the items and the cell views, and turns expansions into the platform view's callback.
template <class S>
class k9m33mCocoaOutlineDelegate : public cocoa::Object,
                                   public cocoa::OutlineViewDataSource,
                                   public cocoa::OutlineViewDelegate
{
public:
    using View = typename S::View;
    using Row = typename S::Row;
    using Item = k9m33mCocoaOutlineItem<S>;
    using Table = k9m33mCocoaOutlineTable<S>;

    // initWithView: (not retained: the view owns the delegate).
    explicit k9m33mCocoaOutlineDelegate(View* view)
        : __view(view), __oldSelectedRow(-1), __revertSelection(false)
    {
    }
    ~k9m33mCocoaOutlineDelegate() override;
    const char* className() const { return S::names[2]; }

    long outlineViewNumberOfChildrenOfItem(cocoa::OutlineView* view, cocoa::Object* item) override;
    cocoa::Object* outlineViewChildOfItem(cocoa::OutlineView* view, long index,
                                          cocoa::Object* item) override;
    bool outlineViewIsItemExpandable(cocoa::OutlineView* view, cocoa::Object* item) override;
    cocoa::Object* outlineViewObjectValue(cocoa::OutlineView* view, cocoa::TableColumn* column,
                                          cocoa::Object* item) override;
    double outlineViewHeightOfRowByItem(cocoa::OutlineView* view, cocoa::Object* item) override;
    cocoa::View* outlineViewViewForTableColumn(cocoa::OutlineView* view, cocoa::TableColumn* column,
                                               cocoa::Object* item) override;
    void outlineViewItemDidExpand(cocoa::Notification* notification) override
    {
        __expansion(notification, true);
    }
    void outlineViewItemDidCollapse(cocoa::Notification* notification) override
    {
        __expansion(notification, false);
    }
    bool selectionShouldChangeInOutlineView(cocoa::OutlineView* view) override;
    void outlineViewSelectionDidChange(cocoa::Notification* notification) override;

    bool revertSelection() const { return __revertSelection; }
    void setRevertSelection(bool flag) { __revertSelection = flag; }
    View* platformView() const { return __view; }

    // The row height of the view's window kind, in points.
    static double rowHeight(View* view);

private:
    void __expansion(cocoa::Notification* notification, bool expanded);
    // A cell's image, loaded once for each resource id and scale and shared by every cell that
    // shows it (never changed); null when it cannot be loaded.
    cocoa::Image* __cellImage(int16_t id, double scale);
    // The text font of a panel's or a dialog's cells, made again only when its size changes.
    cocoa::Font* __cellFont(bool dialog);

    // Whether the path is the parent's path (none for a root row) followed by the index.
    static bool __indexPathIs(const cocoa::IndexPath* path, const cocoa::IndexPath* parentPath,
                              long index);

    View* __view;
    long __oldSelectedRow;
    bool __revertSelection;
    orv::pui::__ItemKeyTally __keys;
    std::string __key;
    std::map<std::pair<int16_t, double>, cocoa::Image*> __images;
    cocoa::Font* __fonts[2] = {nullptr, nullptr};
};

// The container of one cell: as wide as the outline view; fills itself with the tint while
// its row is selected.
template <class S> class k9m33mCocoaOutlineCell : public cocoa::View
{
public:
    using Item = k9m33mCocoaOutlineItem<S>;
    using Table = k9m33mCocoaOutlineTable<S>;

    explicit k9m33mCocoaOutlineCell(cocoa::NSRect frame)
        : cocoa::View(frame), __olv(nullptr), __entry(nullptr)
    {
    }
    ~k9m33mCocoaOutlineCell() override { cocoa::releaseAndClear(__entry); }
    const char* className() const override { return S::names[4]; }

    // The outline view is not retained (it holds the cell); the item is.
    Table* olv() const { return __olv; }
    void setOlv(Table* olv) { __olv = olv; }
    Item* entry() const { return __entry; }
    void setEntry(Item* item);
    void drawRect(cocoa::NSRect dirtyRect) override;

private:
    Table* __olv;
    Item* __entry;
};

template <class S> class k9m33mCocoaOutlineCellTextCell;

// The text of a text cell: shows the row's text for its column; a double-click on an editable
// one edits it in place, and the end of the edit writes the row and runs the cell-changed
// callback when the text changed.
template <class S>
class k9m33mCocoaOutlineCellText : public cocoa::TextField, public cocoa::TextFieldDelegate
{
public:
    using Item = k9m33mCocoaOutlineItem<S>;
    using Table = k9m33mCocoaOutlineTable<S>;

    explicit k9m33mCocoaOutlineCellText(cocoa::NSRect frame)
        : cocoa::TextField(frame), __olv(nullptr), __entry(nullptr), __index(-1)
    {
        setDelegate(this);
    }
    ~k9m33mCocoaOutlineCellText() override { cocoa::releaseAndClear(__entry); }
    const char* className() const override { return S::names[5]; }

    Table* olv() const { return __olv; }
    void setOlv(Table* olv) { __olv = olv; }
    Item* entry() const { return __entry; }
    void setEntry(Item* item);
    long index() const { return __index; }
    void setIndex(long index) { __index = index; }

    bool acceptsFirstMouse(cocoa::Event*) override { return true; }
    void mouseDown(cocoa::Event* event) override;
    void beginEditing();
    void endEditing();
    void controlTextDidEndEditing(cocoa::Object*) override { endEditing(); }
    cocoa::Cell* cellClass() const override;
    // The click sequence (a tree's text has none).
    void __clicked();

private:
    Table* __olv;
    Item* __entry;
    long __index;
};

// Draws the text vertically centred, always in the theme's text colour.
template <class S> class k9m33mCocoaOutlineCellTextCell : public cocoa::TextFieldCell
{
public:
    using Item = k9m33mCocoaOutlineItem<S>;
    using Table = k9m33mCocoaOutlineTable<S>;

    Table* olv() const { return __olv; }
    void setOlv(Table* olv) { __olv = olv; }
    Item* entry() const { return __entry; }
    void setEntry(Item* item) { __entry = item; }

    cocoa::NSRect titleRectForBounds(cocoa::NSRect bounds) const override;
    void drawInteriorWithFrame(cocoa::NSRect frame, cocoa::View* view) override;
    void drawWithFrame(cocoa::NSRect frame, cocoa::View* view) override
    {
        cocoa::TextFieldCell::drawWithFrame(frame, view);
    }

private:
    Table* __olv = nullptr;
    Item* __entry = nullptr;
};

// The image of an image cell; with cell clicks, a click recognizer runs the click sequence.
template <class S> class k9m33mCocoaOutlineCellImage : public cocoa::ImageView
{
public:
    using Item = k9m33mCocoaOutlineItem<S>;
    using Table = k9m33mCocoaOutlineTable<S>;

    explicit k9m33mCocoaOutlineCellImage(cocoa::NSRect frame);
    ~k9m33mCocoaOutlineCellImage() override { cocoa::releaseAndClear(__entry); }
    const char* className() const override { return S::names[7]; }

    Table* olv() const { return __olv; }
    void setOlv(Table* olv) { __olv = olv; }
    Item* entry() const { return __entry; }
    void setEntry(Item* item);
    long index() const { return __index; }
    void setIndex(long index) { __index = index; }

    bool acceptsFirstMouse(cocoa::Event*) override { return true; }
    void mouseUp(cocoa::Event* event) override;
    void __clickGesture(cocoa::Object* sender);

private:
    Table* __olv;
    Item* __entry;
    long __index;
};

// Steps 4 to 6 of a cell click, shared by the text and the image: the platform view names the
// row and column while its cell-click callback runs.
template <class S>
void k9m33mCocoaOutlineCellClick(typename S::View* view, k9m33mCocoaOutlineItem<S>* item,
                                 long column)
{
    if (view == nullptr || item == nullptr)
        return;
    // A value-changed callback may have replaced the rows: the row now shown under the same
    // key is the one clicked; without one the click ends here.
    if (!view->__holdsItem(item))
    {
        k9m33mCocoaOutlineItem<S>* fresh = nullptr;
        if (!view->__itemMap().find(item->idPath(), fresh) || fresh == nullptr ||
            fresh->entry() == nullptr)
            return;
        item = fresh;
    }
    std::weak_ptr<int> alive = view->lifeToken();
    view->__setClicked(item->entry(), int32_t(column));
    if (orv::utils::Callback* callback = view->cellClickCallback())
    {
        if (orv::pui::Globals* globals = orv::pui::liveGlobals())
            globals->lastCellClickWidget = view;
        orv::pui::runInContext(callback);
    }
    if (!alive.expired())
        view->__setClicked(nullptr, -1);
}

// The whole click sequence: the row selected by its path, the value-changed callback, then
// the cell click.
template <class S>
void k9m33mCocoaOutlineClickSequence(typename S::View* view, k9m33mCocoaOutlineItem<S>* item,
                                     long column)
{
    if (view == nullptr || item == nullptr)
        return;
    item->retain();
    std::weak_ptr<int> alive = view->lifeToken();
    S::selectClicked(view, k9m33mCocoaOutlineSupport::pathOf(item->indexPath()));
    if (!alive.expired())
        view->valueChanged();
    if (!alive.expired())
        k9m33mCocoaOutlineCellClick<S>(view, item, column);
    item->release();
}

// Definitions.

template <class S>
k9m33mCocoaOutlineScroll<S>::k9m33mCocoaOutlineScroll(cocoa::NSRect frame, View* view)
    : cocoa::ScrollView(frame), __olv(nullptr), __view(view)
{
    using namespace k9m33mCocoaOutlineSupport;
    const double s = uiScale();
    setBorderType(1);
    setHasVerticalScroller(true);
    setHasHorizontalScroller(false);
    __olv = new Table(cocoa::NSMakeRect(0, 0, frame.size.width - 15 * s, frame.size.height));
    bool header = false;
    if constexpr (S::columns)
        header = view != nullptr && view->hasHeader();
    if (!header)
        __olv->setHeaderView(nullptr);
    __olv->setAutoresizingMask(0);
    if (!S::columns)
        __olv->setAutoresizesOutlineColumn(false);
    __olv->setAllowsColumnResizing(S::columns);
    __olv->setAllowsColumnReordering(false);
    __olv->setAllowsMultipleSelection(false);
    __olv->setAllowsEmptySelection(true);
    __olv->setAllowsTypeSelect(false);
    __olv->setFocusRingType(1);
    __olv->setUsesAlternatingRowBackgroundColors(false);
    __olv->setSelectionHighlightStyle(-1);
    __olv->setIntercellSpacing(cocoa::NSMakeSize(0, s));
    __olv->setBackgroundColor(
        theme(orv::aip::Illustrator::ThemeComponentType_Background).toNSColor());
    if constexpr (S::columns)
    {
        const uint16_t count = view != nullptr ? view->columnCount() : 0;
        const orv::utils::Vector<std::string>* names =
            view != nullptr ? view->columnNames() : nullptr;
        for (uint16_t i = 0; i < count; ++i)
        {
            cocoa::TableColumn* column = new cocoa::TableColumn(orv::utils::itoa(i));
            column->setEditable(false);
            if (view->hasHeader() && names != nullptr && i < names->size())
                column->headerCell()->setStringValue((*names)[i]);
            column->dataCell()->setEditable(false);
            if (S::tree && i == 0)
                __olv->setOutlineTableColumn(column);
            __olv->addTableColumn(column);
            column->release();
        }
    }
    else
    {
        cocoa::TableColumn* column = new cocoa::TableColumn("Data");
        column->setEditable(false);
        column->setWidth(std::fabs(frame.size.width));
        column->dataCell()->setEditable(false);
        __olv->setOutlineTableColumn(column);
        __olv->addTableColumn(column);
        column->release();
    }
    setDocumentView(__olv);
}

template <class S> void k9m33mCocoaOutlineScroll<S>::autosizeAllColumns()
{
    using namespace k9m33mCocoaOutlineSupport;
    if constexpr (S::columns)
    {
        orv::pui::Window* window = __view != nullptr ? __view->window() : nullptr;
        const double s = uiScale();
        const double k = (window != nullptr ? window->scalingFactor() : 1.0) * s;
        double fontSize = 10;
        if (window != nullptr)
            switch (window->windowType())
            {
            case -1:
            case 1:
            case 3:
                fontSize = 10;
                break;
            case 2:
            case 4:
                fontSize = 12;
                break;
            default:
                fontSize = 11;
                break;
            }
        const std::vector<cocoa::TableColumn*> columns = __olv->tableColumns();
        const orv::utils::Vector<typename S::Row*>* roots =
            __view != nullptr ? S::roots(__view) : nullptr;
        if (columns.empty() || roots == nullptr)
            return;
        orv::aip::Illustrator* host = facade();
        const bool dark = host != nullptr && host->uiThemeDark();
        for (size_t ci = 0; ci < columns.size(); ++ci)
        {
            double width = 0;
            for (typename S::Row* row : *roots)
            {
                if (row == nullptr)
                    continue;
                orv::pui::EntryImageIDs ids;
                double scale = 1;
                if (S::imageIDs(row, ci, ids) && chooseImage(ids, k, dark, scale) != 0)
                {
                    double outScale = 0;
                    if (cocoa::Image* image = orv::pui::ImageWidget::getNSImageFromPNGI(
                            chooseImage(ids, k, dark, scale), scale, outScale))
                    {
                        width = std::max(width, image->size().width);
                        image->release();
                    }
                    continue;
                }
                const std::vector<std::string> texts = S::texts(row);
                if (ci < texts.size())
                    width =
                        std::max(width, orv::pui::TextWidget::idealWidth(texts[ci], 17, fontSize));
            }
            // Measured in interface points; the outline view counts Cocoa points.
            columns[ci]->setWidth(width * s);
        }
    }
}

template <class S> void k9m33mCocoaOutlineTable<S>::drawRow(long row, cocoa::NSRect clipRect)
{
    if (isRowSelected(row))
    {
        k9m33mCocoaOutlineSupport::tint()->setFill();
        cocoa::NSRectFillUsingOperation(rectOfRow(row), cocoa::CompositingOperationSourceAtop);
    }
    cocoa::OutlineView::drawRow(row, clipRect);
}

template <class S> void k9m33mCocoaOutlineTable<S>::expandParentsOfItem(cocoa::Object* item)
{
    if (item == nullptr)
        return;
    cocoa::Object* parent = item;
    do
    {
        parent = parentForItem(parent);
        if (!isExpandable(parent))
            break;
        if (!isItemExpanded(parent))
            expandItem(parent);
    } while (parent != nullptr);
}

template <class S> void k9m33mCocoaOutlineTable<S>::setSelectedItem(cocoa::Object* item)
{
    long row = rowForItem(item);
    if (row < 0)
    {
        expandParentsOfItem(item);
        row = rowForItem(item);
        if (row < 0)
            return;
    }
    selectRowIndexes({row}, false);
    setNeedsDisplay(true);
}

template <class S>
void k9m33mCocoaOutlineTable<S>::reloadItem(cocoa::Object* item, bool reloadChildren)
{
    cocoa::OutlineView::reloadItem(item, reloadChildren);
    if constexpr (S::tree)
    {
        // The rows' own flags say which are expanded; rows they reveal are visited too, row by
        // row from the top. One update block holds the expansions, so that the rows and their
        // cells are worked out once, not once for each expanded row.
        std::unordered_set<cocoa::Object*> path;
        beginUpdates();
        __expandFlagged(nullptr, path);
        endUpdates();
    }
}

template <class S>
void k9m33mCocoaOutlineTable<S>::reloadCellsOfRows(
    const std::unordered_set<const typename S::Row*>& rows)
{
    cocoa::OutlineViewDelegate* maker = delegate();
    const cocoa::NSRect visible = visibleRect();
    if (maker == nullptr || rows.empty() || visible.size.height <= 0)
        return;
    const long first = rowAtPoint(cocoa::NSMakePoint(NSMinX(visible), NSMinY(visible)));
    if (first < 0)
        return;
    long last = rowAtPoint(cocoa::NSMakePoint(NSMinX(visible), NSMaxY(visible) - 0.5));
    if (last < 0)
        last = numberOfRows() - 1;
    const std::vector<cocoa::TableColumn*>& columns = tableColumns();
    for (long row = first; row <= last; ++row)
    {
        Item* item = dynamic_cast<Item*>(itemAtRow(row));
        if (item == nullptr || rows.count(item->entry()) == 0)
            continue;
        for (size_t column = 0; column < columns.size(); ++column)
        {
            cocoa::View* cell = viewAtColumnRow(long(column), row);
            cocoa::View* fresh =
                cell != nullptr ? maker->outlineViewViewForTableColumn(this, columns[column], item)
                                : nullptr;
            if (fresh == nullptr)
                continue;
            // The outline view keeps the cell it placed: it takes the fresh cell's content.
            while (!cell->subviews().empty())
                cell->subviews().back()->removeFromSuperview();
            while (!fresh->subviews().empty())
                cell->addSubview(fresh->subviews().front());
            fresh->release();
            cell->setNeedsDisplay(true);
        }
    }
}

template <class S>
void k9m33mCocoaOutlineTable<S>::__expandFlagged(cocoa::Object* parent,
                                                 std::unordered_set<cocoa::Object*>& path)
{
    cocoa::OutlineViewDataSource* source = dataSource();
    if constexpr (S::tree)
    {
        const long count =
            source != nullptr ? source->outlineViewNumberOfChildrenOfItem(this, parent) : 0;
        for (long i = 0; i < count; ++i)
        {
            cocoa::Object* child = source->outlineViewChildOfItem(this, i, parent);
            if (child == nullptr)
                continue;
            if (Item* shown = dynamic_cast<Item*>(child))
                if (shown->entry() != nullptr && S::expanded(shown->entry()))
                    expandItem(shown);
            // An item never shows below itself.
            if (isItemExpanded(child) && path.insert(child).second)
            {
                __expandFlagged(child, path);
                path.erase(child);
            }
        }
    }
    else
    {
        (void)source;
        (void)parent;
        (void)path;
    }
}

template <class S> void k9m33mCocoaOutlineTable<S>::setNeedsDisplay(bool flag)
{
    cocoa::OutlineView::setNeedsDisplay(flag);
    __setNeedsDisplayRecursive(flag, this);
}

template <class S>
void k9m33mCocoaOutlineTable<S>::__setNeedsDisplayRecursive(bool flag, cocoa::View* view)
{
    for (size_t i = 0; i < view->subviews().size(); ++i)
    {
        cocoa::View* subview = view->subviews()[i];
        subview->setNeedsDisplay(flag);
        __setNeedsDisplayRecursive(flag, subview);
    }
}

template <class S>
bool k9m33mCocoaOutlineTable<S>::validateProposedFirstResponder(cocoa::Responder* responder,
                                                                cocoa::Event* event)
{
    if (auto* text = dynamic_cast<k9m33mCocoaOutlineCellText<S>*>(responder))
    {
        Item* item = text->entry();
        if (item == nullptr || item->entry() == nullptr || text->index() < 0)
            return false;
        return S::editable(item->entry(), size_t(text->index()));
    }
    return cocoa::OutlineView::validateProposedFirstResponder(responder, event);
}

template <class S>
long k9m33mCocoaOutlineDelegate<S>::outlineViewNumberOfChildrenOfItem(cocoa::OutlineView* view,
                                                                      cocoa::Object* item)
{
    const orv::utils::Vector<Row*>* roots = __view != nullptr ? S::roots(__view) : nullptr;
    if (view == nullptr || roots == nullptr)
        return 0;
    // The outline view asks for the children of this level next, in order.
    if (item == nullptr)
    {
        __keys.clear();
        __keys.startLevel(roots);
        return long(roots->size());
    }
    Item* parent = dynamic_cast<Item*>(item);
    if (parent == nullptr || parent->entry() == nullptr)
        return 0;
    if constexpr (S::tree)
        __keys.startLevel(&parent->entry()->children);
    return long(S::childCount(parent->entry()));
}

template <class S>
cocoa::Object* k9m33mCocoaOutlineDelegate<S>::outlineViewChildOfItem(cocoa::OutlineView* view,
                                                                     long index,
                                                                     cocoa::Object* item)
{
    const orv::utils::Vector<Row*>* roots = __view != nullptr ? S::roots(__view) : nullptr;
    if (view == nullptr || roots == nullptr || index < 0)
        return nullptr;
    Row* row = nullptr;
    // The outline view asks for every shown row on each reload: the key is written into a
    // buffer the delegate keeps.
    std::string& key = __key;
    const cocoa::IndexPath* parentPath = nullptr;
    if (item != nullptr)
    {
        if constexpr (!S::tree)
            return nullptr;
        else
        {
            Item* parent = dynamic_cast<Item*>(item);
            if (parent == nullptr || parent->entry() == nullptr ||
                size_t(index) >= S::childCount(parent->entry()))
                return nullptr;
            row = S::child(parent->entry(), size_t(index));
            if (row == nullptr)
                return nullptr;
            key.assign(parent->idPath());
            key += '/';
            key += __keys.part(parent->entry()->children, size_t(index));
            parentPath = parent->indexPath();
        }
    }
    else
    {
        if (size_t(index) >= roots->size() || (*roots)[size_t(index)] == nullptr)
            return nullptr;
        row = (*roots)[size_t(index)];
        key.assign(1, '/');
        key += __keys.part(*roots, size_t(index));
    }
    Item* found = nullptr;
    auto& map = __view->__itemMap();
    const bool listed = map.find(key, found);
    if (!listed || found == nullptr)
    {
        found = new Item(row);
        found->setIdPath(key);
        // A rebuild asks for every row anew: only a key that holds no item is to be cleared.
        if (listed)
            map.erase(key);
        map.insert(key, found);
    }
    // An item found at the place it had keeps its index path.
    if (!__indexPathIs(found->indexPath(), parentPath, index))
    {
        std::vector<long> path;
        if (parentPath != nullptr)
            path = parentPath->indexes();
        path.push_back(index);
        cocoa::IndexPath* indexPath = new cocoa::IndexPath(path);
        found->setIndexPath(indexPath);
        indexPath->release();
    }
    return found;
}

template <class S>
bool k9m33mCocoaOutlineDelegate<S>::__indexPathIs(const cocoa::IndexPath* path,
                                                  const cocoa::IndexPath* parentPath, long index)
{
    if (path == nullptr)
        return false;
    const std::vector<long>& indexes = path->indexes();
    static const std::vector<long> noIndexes;
    const std::vector<long>& parentIndexes =
        parentPath != nullptr ? parentPath->indexes() : noIndexes;
    return indexes.size() == parentIndexes.size() + 1 && indexes.back() == index &&
           std::equal(parentIndexes.begin(), parentIndexes.end(), indexes.begin());
}

template <class S>
bool k9m33mCocoaOutlineDelegate<S>::outlineViewIsItemExpandable(cocoa::OutlineView* view,
                                                                cocoa::Object* item)
{
    Item* shown = dynamic_cast<Item*>(item);
    return view != nullptr && shown != nullptr && shown->entry() != nullptr &&
           S::childCount(shown->entry()) > 0;
}

template <class S>
cocoa::Object* k9m33mCocoaOutlineDelegate<S>::outlineViewObjectValue(cocoa::OutlineView* view,
                                                                     cocoa::TableColumn* column,
                                                                     cocoa::Object* item)
{
    Item* shown = dynamic_cast<Item*>(item);
    if (view == nullptr || column == nullptr || shown == nullptr || shown->entry() == nullptr)
        return nullptr;
    const std::vector<std::string> texts = S::texts(shown->entry());
    long c = 0;
    if constexpr (S::columns)
    {
        c = k9m33mCocoaOutlineSupport::columnIndex(column);
        if (c < 0 || size_t(c) >= view->tableColumns().size())
            return nullptr;
    }
    if (size_t(c) >= texts.size())
        return nullptr;
    return cocoa::retained(cocoa::String::stringWithUTF8String(texts[size_t(c)].c_str()));
}

template <class S> double k9m33mCocoaOutlineDelegate<S>::rowHeight(View* view)
{
    orv::pui::Window* window = view != nullptr ? view->window() : nullptr;
    const int type = window != nullptr ? window->windowType() : 0;
    const double points = type == 2 || type == 4 ? 22 : 18;
    return double(orv::utils::round(k9m33mCocoaOutlineSupport::uiScale() * points));
}

template <class S>
double k9m33mCocoaOutlineDelegate<S>::outlineViewHeightOfRowByItem(cocoa::OutlineView*,
                                                                   cocoa::Object*)
{
    return rowHeight(__view);
}

template <class S>
cocoa::View* k9m33mCocoaOutlineDelegate<S>::outlineViewViewForTableColumn(
    cocoa::OutlineView* view, cocoa::TableColumn* column, cocoa::Object* item)
{
    using namespace k9m33mCocoaOutlineSupport;
    Table* table = dynamic_cast<Table*>(view);
    Item* shown = dynamic_cast<Item*>(item);
    if (table == nullptr || column == nullptr || shown == nullptr ||
        table->platformView() == nullptr)
        return nullptr;
    long c = 0;
    if constexpr (S::columns)
    {
        c = columnIndex(column);
        if (c < 0 || size_t(c) >= view->tableColumns().size())
            return nullptr;
    }
    View* platform = table->platformView();
    orv::pui::Window* window = platform->window();
    Row* row = shown->entry();
    if (window == nullptr || row == nullptr)
        return nullptr;
    // The cell as wide as the outline view places it (its column, less the outline column's
    // indentation), so that a text too long for it is cut, with "…", where the cell ends.
    double cellWidth = column->width();
    if (column == view->outlineTableColumn())
    {
        long level = 0;
        for (cocoa::Object* up = view->parentForItem(item); up != nullptr && level < 1000;
             up = view->parentForItem(up))
            ++level;
        cellWidth -= std::min(cellWidth, view->indentationPerLevel() * double(level + 1));
    }
    auto* cell =
        new k9m33mCocoaOutlineCell<S>(cocoa::NSMakeRect(0, 0, cellWidth, rowHeight(platform)));
    cell->setOlv(table);
    cell->setEntry(shown);
    const double W = cell->frame().size.width;
    const double H = cell->frame().size.height;
    const double d = window->scalingFactor() * uiScale();
    orv::aip::Illustrator* host = facade();
    const bool dark = host != nullptr && host->uiThemeDark();
    orv::pui::EntryImageIDs ids;
    double scale = 1;
    const int16_t id = S::imageIDs(row, size_t(c), ids) ? chooseImage(ids, d, dark, scale) : 0;
    if (id != 0)
    {
        cocoa::Image* image = __cellImage(id, scale);
        const double width = image != nullptr ? std::min(image->size().width, W - 8) : 0;
        auto* imageView = new k9m33mCocoaOutlineCellImage<S>(cocoa::NSMakeRect(4, 0, width, H - 3));
        imageView->setOlv(table);
        imageView->setEntry(shown);
        if constexpr (S::columns)
            imageView->setIndex(c);
        imageView->setImageScaling(cocoa::ImageScaleNone);
        imageView->setImage(image);
        cell->addSubview(imageView);
        imageView->release();
        return cell;
    }
    const std::vector<std::string> texts = S::texts(row);
    if (size_t(c) >= texts.size())
        return cell;
    auto* text = new k9m33mCocoaOutlineCellText<S>(cocoa::NSMakeRect(4, 0, W - 8, H - 3));
    text->setOlv(table);
    text->setEntry(shown);
    text->setIndex(c);
    if (auto* textCell = dynamic_cast<k9m33mCocoaOutlineCellTextCell<S>*>(text->cell()))
    {
        textCell->setOlv(table);
        textCell->setEntry(shown);
    }
    text->setSelectable(false);
    text->setEditable(false);
    text->setBordered(false);
    text->setBezeled(false);
    text->setDrawsBackground(false);
    text->setAlignment(cocoa::TextAlignmentLeft);
    text->setEnabled(S::enabled(row));
    text->setStringValue(orv::pui::singleLineInterfaceText(texts[size_t(c)]));
    const int type = window->windowType();
    text->setFont(__cellFont(type == 2 || type == 4));
    text->setTextColor(theme(view->isEnabled()
                                 ? orv::aip::Illustrator::ThemeComponentType_Text
                                 : orv::aip::Illustrator::ThemeComponentType_DisabledText)
                           .toNSColor());
    cell->addSubview(text);
    text->release();
    return cell;
}

template <class S> k9m33mCocoaOutlineDelegate<S>::~k9m33mCocoaOutlineDelegate()
{
    for (auto& entry : __images)
        cocoa::releaseAndClear(entry.second);
    for (cocoa::Font*& font : __fonts)
        cocoa::releaseAndClear(font);
}

template <class S>
cocoa::Image* k9m33mCocoaOutlineDelegate<S>::__cellImage(int16_t id, double scale)
{
    const auto key = std::make_pair(id, scale);
    const auto found = __images.find(key);
    if (found != __images.end())
        return found->second;
    double outScale = 0;
    // A resource that cannot be loaded is not looked for again either.
    cocoa::Image* image = orv::pui::ImageWidget::getNSImageFromPNGI(id, scale, outScale);
    __images.emplace(key, image);
    return image;
}

template <class S> cocoa::Font* k9m33mCocoaOutlineDelegate<S>::__cellFont(bool dialog)
{
    cocoa::Font*& font = __fonts[dialog ? 1 : 0];
    // The host's interface scale may have changed since the font was made.
    const double points = (dialog ? 12 : 10) * k9m33mCocoaOutlineSupport::uiScale();
    if (font == nullptr || font->pointSize() != points)
    {
        cocoa::releaseAndClear(font);
        font =
            cocoa::retained(dialog ? orv::pui::modalPlainFontMac() : orv::pui::panelPlainFontMac());
    }
    return font;
}

template <class S>
void k9m33mCocoaOutlineDelegate<S>::__expansion(cocoa::Notification* notification, bool expanded)
{
    if constexpr (S::tree)
    {
        orv::pui::Globals* globals = orv::pui::liveGlobals();
        if (globals == nullptr || notification == nullptr || S::muteFlag(globals) ||
            __view == nullptr)
            return;
        Item* item = dynamic_cast<Item*>(notification->userInfoValue("NSObject"));
        if (item == nullptr || item->entry() == nullptr)
            return;
        View* view = __view;
        std::weak_ptr<int> alive = view->lifeToken();
        S::setExpanded(item->entry(), expanded);
        view->__setExpansionEntry(item->entry());
        if (orv::utils::Callback* callback = view->expansionCallback())
        {
            globals->lastExpansionWidget = view;
            orv::pui::runInContext(callback);
        }
        if (!alive.expired())
            view->__setExpansionEntry(nullptr);
    }
    else
    {
        (void)notification;
        (void)expanded;
    }
}

template <class S>
bool k9m33mCocoaOutlineDelegate<S>::selectionShouldChangeInOutlineView(cocoa::OutlineView* view)
{
    if (view != nullptr)
        __oldSelectedRow = view->selectedRow();
    return true;
}

template <class S>
void k9m33mCocoaOutlineDelegate<S>::outlineViewSelectionDidChange(cocoa::Notification* notification)
{
    if constexpr (S::columns)
    {
        if (!__revertSelection || __view == nullptr || __view->platformWidget() == nullptr ||
            notification == nullptr)
            return;
        __revertSelection = false;
        Table* table = dynamic_cast<Table*>(notification->object());
        if (table == nullptr)
            return;
        if (__oldSelectedRow < 0)
            table->deselectAll(nullptr);
        else
            table->setSelectedItem(table->itemAtRow(__oldSelectedRow));
    }
    else
        (void)notification;
}

template <class S> void k9m33mCocoaOutlineCell<S>::setEntry(Item* item)
{
    cocoa::retained(item);
    cocoa::releaseAndClear(__entry);
    __entry = item;
}

template <class S> void k9m33mCocoaOutlineCell<S>::drawRect(cocoa::NSRect dirtyRect)
{
    bool selected = false;
    if (__olv != nullptr && __entry != nullptr)
    {
        if constexpr (S::columns && !S::tree)
            selected =
                __entry->indexPath() != nullptr && __entry->indexPath()->length() > 0 &&
                __olv->selectedRowIndexes().count(__entry->indexPath()->indexAtPosition(0)) > 0;
        else
            selected = __olv->isRowSelected(__olv->rowForItem(__entry));
    }
    (selected ? k9m33mCocoaOutlineSupport::tint() : cocoa::Color::clearColor())->set();
    if (k9m33mCocoaOutlineSupport::lateHost())
    {
        cocoa::NSRectFill(dirtyRect);
        return;
    }
    cocoa::NSRectFillUsingOperation(dirtyRect, cocoa::CompositingOperationSourceAtop);
    cocoa::View::drawRect(dirtyRect);
}

template <class S> void k9m33mCocoaOutlineCellText<S>::setEntry(Item* item)
{
    cocoa::retained(item);
    cocoa::releaseAndClear(__entry);
    __entry = item;
}

template <class S> cocoa::Cell* k9m33mCocoaOutlineCellText<S>::cellClass() const
{
    return new k9m33mCocoaOutlineCellTextCell<S>;
}

template <class S> void k9m33mCocoaOutlineCellText<S>::mouseDown(cocoa::Event* event)
{
    if (event != nullptr && event->clickCount() == 2 && !isEditable())
    {
        beginEditing();
        return;
    }
    retain();
    __clicked();
    // Without a click sequence of its own, a text that is not being edited leaves the press to
    // its row, as AppKit's text fields do.
    if (!S::cellClicks && !isEditable() && !isSelectable())
        cocoa::Responder::mouseDown(event);
    else
        cocoa::TextField::mouseDown(event);
    release();
}

template <class S> void k9m33mCocoaOutlineCellText<S>::__clicked()
{
    if constexpr (S::cellClicks)
        if (__olv != nullptr)
            k9m33mCocoaOutlineClickSequence<S>(__olv->platformView(), __entry, __index);
}

template <class S> void k9m33mCocoaOutlineCellText<S>::beginEditing()
{
    setEditable(true);
    setBackgroundColor(cocoa::Color::clearColor());
    setTextColor(cocoa::Color::blackColor());
    setSelectable(true);
    // selectText: the field becomes first responder with all its text selected.
    if (window() != nullptr)
        window()->makeFirstResponder(this);
    setNeedsDisplay(true);
}

template <class S> void k9m33mCocoaOutlineCellText<S>::endEditing()
{
    // Only an edit that is in progress ends.
    if (!isEditable())
        return;
    retain();
    setEditable(false);
    setBackgroundColor(cocoa::Color::clearColor());
    setSelectable(false);
    setNeedsDisplay(true);
    const std::string text = stringValue();
    // After Return the field lets go of the editor; the row takes the focus.
    if (textMovement() == 0x10 && currentEditor() != nullptr && window() != nullptr &&
        __olv != nullptr)
        window()->makeFirstResponder(__olv);
    typename S::View* view = __olv != nullptr ? __olv->platformView() : nullptr;
    Item* item = __entry;
    // The rows may have been replaced while the text was edited: only a row the view still
    // shows, and a column it still has, takes the text.
    if (view == nullptr || item == nullptr || item->entry() == nullptr ||
        !view->__holdsItem(item) || __index < 0)
    {
        release();
        return;
    }
    const std::vector<std::string> texts = S::texts(item->entry());
    if (size_t(__index) >= texts.size() || texts[size_t(__index)] == text)
    {
        release();
        return;
    }
    item->retain();
    S::setText(item->entry(), size_t(__index), text);
    std::weak_ptr<int> alive = view->lifeToken();
    view->__setChanged(item->entry(), int32_t(__index));
    if (orv::utils::Callback* callback = view->cellChangedCallback())
    {
        if (orv::pui::Globals* globals = orv::pui::liveGlobals())
            globals->lastCellChangeWidget = view;
        orv::pui::runInContext(callback);
    }
    if (!alive.expired())
        view->__setChanged(nullptr, -1);
    item->release();
    release();
}

template <class S>
cocoa::NSRect k9m33mCocoaOutlineCellTextCell<S>::titleRectForBounds(cocoa::NSRect bounds) const
{
    cocoa::NSRect rect = cocoa::TextFieldCell::titleRectForBounds(bounds);
    cocoa::Font* font = Cell::font() != nullptr ? Cell::font() : cocoa::Font::systemFontOfSize(13);
    const double height = font->lineHeight();
    rect.origin.y = bounds.origin.y + (bounds.size.height - height) * 0.5;
    rect.size.height = height;
    return rect;
}

template <class S>
void k9m33mCocoaOutlineCellTextCell<S>::drawInteriorWithFrame(cocoa::NSRect frame, cocoa::View*)
{
    cocoa::GraphicsContext* context = cocoa::GraphicsContext::currentContext();
    if (context == nullptr)
        return;
    const bool enabled = __olv != nullptr && __olv->isEnabled();
    const orv::aip::Color color = k9m33mCocoaOutlineSupport::theme(
        enabled ? orv::aip::Illustrator::ThemeComponentType_Text
                : orv::aip::Illustrator::ThemeComponentType_DisabledText);
    cocoa::AttributedString text = attributedStringValue();
    // The theme's colour over any colour set on the field.
    text.color = cocoa::RGBA{color.r, color.g, color.b, color.a};
    cocoa::Font* font = text.font != nullptr ? text.font : cocoa::Font::systemFontOfSize(13);
    context->drawText(text.string, titleRectForBounds(frame), font, text.color,
                      cocoa::TextAlignmentLeft, false);
}

template <class S>
k9m33mCocoaOutlineCellImage<S>::k9m33mCocoaOutlineCellImage(cocoa::NSRect frame)
    : cocoa::ImageView(frame), __olv(nullptr), __entry(nullptr),
      __index(S::columns && !S::tree ? 0 : -1)
{
    if constexpr (S::cellClicks)
    {
        auto* click = new cocoa::ClickGestureRecognizer(
            this, cocoa::selector(&k9m33mCocoaOutlineCellImage::__clickGesture));
        addGestureRecognizer(click);
        click->release();
    }
}

template <class S> void k9m33mCocoaOutlineCellImage<S>::setEntry(Item* item)
{
    cocoa::retained(item);
    cocoa::releaseAndClear(__entry);
    __entry = item;
}

template <class S> void k9m33mCocoaOutlineCellImage<S>::__clickGesture(cocoa::Object*)
{
    if constexpr (S::cellClicks)
        if (__olv != nullptr)
        {
            retain();
            k9m33mCocoaOutlineClickSequence<S>(__olv->platformView(), __entry, __index);
            release();
        }
}

template <class S> void k9m33mCocoaOutlineCellImage<S>::mouseUp(cocoa::Event* event)
{
    cocoa::ImageView::mouseUp(event);
    if constexpr (S::cellClicks)
        if (__olv != nullptr)
        {
            retain();
            if (__entry != nullptr)
                __entry->retain();
            Item* item = __entry;
            k9m33mCocoaOutlineCellClick<S>(__olv->platformView(), item, __index);
            if (item != nullptr)
                item->release();
            release();
        }
}
