/*
 * Wraps a platform multi-column tree view. Each constructor builds the platform view only while
 * the globals record exists; __make binds it and attaches a row copy, holding handles on the
 * public root rows, as an extra on the widget's data record. Later calls reach that copy through
 * __rows and the platform view through __view. Sending rows (setEntries, update) turns public rows
 * into platform rows, and the platform view is given the new rows or told to let go before the old
 * copy is emptied. The destructor and assignment release this handle's hold on the copy through
 * the registry of owned tree-column rows.
 */
#include "core/lists/HierarchicalColumnView.h"

#include "core/bridge/Converters.h"
#include "core/lists/RowCopies.h"
#include "core/lists/TreeViewOps.h"
#include "core/plugin/Callback.h"
#include "orv_pui/Sources/HierColumnView.h"
#include "orv_pui/Sources/TreeColumnEntryData.h"
#include "orv_pui/Sources/TreeRows.h"

namespace orv
{
namespace core
{

namespace
{

using Row = pui::BaseTreeColumnEntryData;
using Copy = __RowCopy<TreeColumnEntry>;

// Copies the names into the framework's vector type in the same order.
utils::Vector<std::string> platformNames(const std::vector<std::string>& names)
{
    utils::Vector<std::string> out;
    for (const std::string& name : names)
        out.push_back(name);
    return out;
}

// The index path of an entry-ID path among the rows about to be shown (first match per
// level); empty when it does not resolve.
std::vector<int32_t> indexPathOf(const utils::Vector<Row*>& rows,
                                 const std::vector<std::string>& idPath)
{
    // Rows are matched on their entry ID. On failure the path is cleared, so anything written into
    // it before the failure is not passed on.
    std::vector<int32_t> path;
    if (!pui::resolveTextPath(
            rows, idPath, [](const Row* row) { return row->entryID(); }, &path))
        path.clear();
    return path;
}

// Every constructor that builds a platform view checks this first; without the globals record the
// handle stays empty and every later call falls back to its default.
bool present()
{
    return core::globals() != nullptr;
}

} // namespace

HierarchicalColumnView::HierarchicalColumnView() : Widget() {}

HierarchicalColumnView::HierarchicalColumnView(const HierarchicalColumnView& other) : Widget(other)
{
}

// With no rows given, __make attaches an empty row copy.
HierarchicalColumnView::HierarchicalColumnView(const Rect& frame, uint16_t columnCount) : Widget()
{
    if (present())
        __make(new pui::HierColumnView(*__accessImpl(frame), columnCount), {});
}

HierarchicalColumnView::HierarchicalColumnView(const Rect& frame,
                                               const std::vector<std::string>& columnNames)
    : Widget()
{
    if (present())
        __make(new pui::HierColumnView(*__accessImpl(frame), platformNames(columnNames)), {});
}

HierarchicalColumnView::HierarchicalColumnView(const Rect& frame, uint16_t columnCount,
                                               const std::vector<TreeColumnEntry>& rows,
                                               const std::vector<int32_t>& indexPath)
    : Widget()
{
    if (!present())
        return;
    // The platform rows are built once and the same list goes to the view.
    const utils::Vector<Row*> list = __platformTreeColumnRows(rows);
    __make(new pui::HierColumnView(*__accessImpl(frame), columnCount, list, indexPath), rows);
}

HierarchicalColumnView::HierarchicalColumnView(const Rect& frame,
                                               const std::vector<std::string>& columnNames,
                                               const std::vector<TreeColumnEntry>& rows,
                                               const std::vector<int32_t>& indexPath)
    : Widget()
{
    if (!present())
        return;
    const utils::Vector<Row*> list = __platformTreeColumnRows(rows);
    __make(
        new pui::HierColumnView(*__accessImpl(frame), platformNames(columnNames), list, indexPath),
        rows);
}

HierarchicalColumnView::HierarchicalColumnView(const Rect& frame, uint16_t columnCount,
                                               const std::vector<TreeColumnEntry>& rows,
                                               const std::vector<std::string>& idPath)
    : Widget()
{
    if (!present())
        return;
    // The ID path is resolved against the very platform rows being sent, so the index path matches
    // what the view will show.
    const utils::Vector<Row*> list = __platformTreeColumnRows(rows);
    __make(
        new pui::HierColumnView(*__accessImpl(frame), columnCount, list, indexPathOf(list, idPath)),
        rows);
}

HierarchicalColumnView::HierarchicalColumnView(const Rect& frame,
                                               const std::vector<std::string>& columnNames,
                                               const std::vector<TreeColumnEntry>& rows,
                                               const std::vector<std::string>& idPath)
    : Widget()
{
    if (!present())
        return;
    const utils::Vector<Row*> list = __platformTreeColumnRows(rows);
    __make(new pui::HierColumnView(*__accessImpl(frame), platformNames(columnNames), list,
                                   indexPathOf(list, idPath)),
           rows);
}

// _bind must run first: it creates the data record the copy is attached to. When binding leaves no
// record, no copy is made, and __rows then answers null.
void HierarchicalColumnView::__make(pui::HierColumnView* view,
                                    const std::vector<TreeColumnEntry>& rows)
{
    _bind(view);
    if (__data == nullptr || __data->data == nullptr)
        return;
    Copy* copy = new Copy();
    // The copy holds the caller's rows, so they stay alive after the caller drops its own handles.
    __fillRowCopy(*copy, rows);
    __setExtra(__data->data, copy);
}

// Releases the row copy before the Widget base is destroyed, while __data still points at this
// handle's record.
HierarchicalColumnView::~HierarchicalColumnView()
{
    __releaseRows();
}

void HierarchicalColumnView::__releaseRows()
{
    // Passes this handle's data record and the registry of owned tree-column rows, so the copy is
    // released on the same terms it was entered under.
    __releaseRowCopy<TreeColumnEntry>(__data, &pui::Globals::treeColumnEntriesOwned);
}

// Does nothing for self-assignment, without the globals record, when either handle is empty, or
// when both already share one record. Otherwise this handle's row copy is released before _assign,
// because afterwards __data names the other's record.
HierarchicalColumnView& HierarchicalColumnView::operator=(const HierarchicalColumnView& other)
{
    if (&other == this || !present() || __data == nullptr || other.__data == nullptr ||
        __data == other.__data)
        return *this;
    __releaseRows();
    _assign(other);
    return *this;
}

pui::HierColumnView* HierarchicalColumnView::__view() const
{
    // Null when there is no platform view or it is another kind of widget; every delegating method
    // then returns its default.
    return dynamic_cast<pui::HierColumnView*>(_impl());
}

Copy* HierarchicalColumnView::__rows() const
{
    // Non-null only together with a non-null __view(), so callers that check the copy may use
    // __view() without a further check.
    return __view() != nullptr ? __rowCopyOf<TreeColumnEntry>(__data) : nullptr;
}

HierarchicalColumnView* HierarchicalColumnView::clone() const
{
    return new HierarchicalColumnView(*this);
}

// The platform view's settings are copied, but its rows are replaced by fresh public rows made
// from this view's copy.
HierarchicalColumnView* HierarchicalColumnView::duplicate() const
{
    pui::HierColumnView* view = __view();
    if (view == nullptr)
        return nullptr;
    pui::HierColumnView* copy = new pui::HierColumnView(*view);
    // The copy's own clones of the rows go at once; it shows copies of the public rows.
    copy->clearEntries(true);
    HierarchicalColumnView* fresh = new HierarchicalColumnView();
    // The new handle starts with an empty row copy, which setEntries then fills.
    fresh->__make(copy, {});
    std::vector<TreeColumnEntry> rows;
    if (Copy* mine = __rows())
        for (const std::shared_ptr<TreeColumnEntry>& row : *mine)
            if (row)
            {
                // Each root is rebuilt from its ID, values and flags, with an empty third
                // argument; its children are rebuilt recursively below. Null handles in the copy
                // are skipped.
                TreeColumnEntry twin(row->entryID(), row->values(), {}, row->enabled(),
                                     row->expanded(), row->editable());
                __copyPubTreeColEntryKids(twin, *row);
                rows.push_back(twin);
            }
    fresh->setEntries(rows);
    return fresh;
}

std::string HierarchicalColumnView::text() const
{
    return std::string();
}

void HierarchicalColumnView::setText(const std::string&) {}

void HierarchicalColumnView::update()
{
    pui::HierColumnView* view = __view();
    Copy* copy = __rows();
    // Without a platform widget there is nothing to redraw, so nothing is re-sent.
    if (view == nullptr || copy == nullptr || view->platformWidget() == nullptr)
        return;
    // Called for its effect: it copies the platform rows' expanded flags into the public copy, so
    // the re-sent rows keep their expansion.
    entries();
    // The selection is saved by entry-ID path, because index paths can shift when children change.
    const std::vector<std::string> selected = currentIDPath();
    const double scroll = view->verticalScrollerValue();
    // The rows are rebuilt from the view's own copy, not from any caller's list.
    view->setEntries(__platformTreeRowsOfCopy<TreeColumnEntry, Row>(*copy), false);
    Widget::update();
    // The selection is restored before the scroll value, so the saved scroll value is the one that
    // stays.
    setCurrentIDPath(selected);
    view->setVerticalScrollerValue(scroll);
}

void HierarchicalColumnView::updateRows(const std::vector<const TreeColumnEntry*>& rows)
{
    pui::HierColumnView* view = __view();
    if (view == nullptr || rows.empty())
        return;
    std::vector<const pui::BaseTreeColumnEntryData*> platformRows;
    platformRows.reserve(rows.size());
    // Null rows and rows without a platform row are skipped; an empty result is still passed on.
    for (const TreeColumnEntry* row : rows)
        if (row != nullptr && __accessImpl(*row) != nullptr)
            platformRows.push_back(__accessImpl(*row));
    view->updateRows(platformRows);
}

double HierarchicalColumnView::scrollPosition() const
{
    pui::HierColumnView* view = __view();
    // 0 without a platform view, matching the top position.
    return view != nullptr ? view->verticalScrollOffset() : 0;
}

void HierarchicalColumnView::setScrollPosition(double points)
{
    if (pui::HierColumnView* view = __view())
        view->setVerticalScrollOffset(points);
}

void HierarchicalColumnView::deselectAll()
{
    if (pui::HierColumnView* view = __view())
        view->deselectAll();
}

std::vector<int32_t> HierarchicalColumnView::currentIndexPath() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr ? view->currentIndexPath() : std::vector<int32_t>();
}

bool HierarchicalColumnView::setCurrentIndexPath(const std::vector<int32_t>& path)
{
    pui::HierColumnView* view = __view();
    return view != nullptr && view->setCurrentIndexPath(path);
}

std::vector<std::string> HierarchicalColumnView::currentIDPath() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr ? view->currentIDPath() : std::vector<std::string>();
}

bool HierarchicalColumnView::setCurrentIDPath(const std::vector<std::string>& path)
{
    pui::HierColumnView* view = __view();
    return view != nullptr && view->setCurrentIDPath(path);
}

std::unique_ptr<TreeColumnEntry> HierarchicalColumnView::currentEntry() const
{
    Copy* copy = __rows();
    if (copy == nullptr)
        return nullptr;
    // Maps the current index path through the platform rows to the public row in the copy.
    return __publicTreeRowAt<TreeColumnEntry, Row>(*copy, __view()->entries(), currentIndexPath());
}

const std::vector<std::shared_ptr<TreeColumnEntry>>* HierarchicalColumnView::entries() const
{
    Copy* copy = __rows();
    if (copy == nullptr || __view()->entries() == nullptr)
        return nullptr;
    // Brings the expanded flags in the copy up to date on every call before returning it.
    __copyTreeExpansion<TreeColumnEntry, Row>(__view()->entries(), *copy);
    return copy;
}

bool HierarchicalColumnView::hasEntry(const std::vector<std::string>& idPath) const
{
    pui::HierColumnView* view = __view();
    return view != nullptr && view->hasEntry(idPath);
}

void HierarchicalColumnView::setEntries(const std::vector<TreeColumnEntry>& rows)
{
    pui::HierColumnView* view = __view();
    Copy* copy = __rows();
    if (copy == nullptr)
        return;
    // The new platform rows replace the old ones in the view before the copy that keeps the old
    // rows is emptied.
    view->setEntries(__platformTreeColumnRows(rows), false);
    // The platform view no longer lists the old rows: nobody else's go now.
    __emptyRowCopy(*copy);
    // The copy now holds handles on the caller's new rows.
    __fillRowCopy(*copy, rows);
}

void HierarchicalColumnView::clearEntries()
{
    pui::HierColumnView* view = __view();
    Copy* copy = __rows();
    if (copy == nullptr)
        return;
    // The platform view lets go of the rows first, so that it never lists a freed one.
    view->clearEntries(false);
    __emptyRowCopy(*copy);
}

bool HierarchicalColumnView::hasHeader() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr && view->hasHeader();
}

uint16_t HierarchicalColumnView::columnCount() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr ? view->columnCount() : 0;
}

std::vector<std::string> HierarchicalColumnView::columnNames() const
{
    std::vector<std::string> names;
    pui::HierColumnView* view = __view();
    // Names are copied only when the view has them; a view built with a column count answers an
    // empty list.
    if (view != nullptr && view->columnNames() != nullptr)
        for (const std::string& name : *view->columnNames())
            names.push_back(name);
    return names;
}

std::vector<double> HierarchicalColumnView::columnWidths() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr ? view->columnWidths() : std::vector<double>();
}

void HierarchicalColumnView::setColumnWidths(const std::vector<double>& widths)
{
    if (pui::HierColumnView* view = __view())
        view->setColumnWidths(widths);
}

bool HierarchicalColumnView::columnWidthsLocked() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr && view->columnWidthsLocked();
}

void HierarchicalColumnView::setColumnWidthsLocked(bool locked)
{
    if (pui::HierColumnView* view = __view())
        view->setColumnWidthsLocked(locked);
}

uint16_t HierarchicalColumnView::outlineColumnIndex() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr ? view->outlineColumnIndex() : 0;
}

void HierarchicalColumnView::setOutlineColumnIndex(uint16_t index)
{
    if (pui::HierColumnView* view = __view())
        view->setOutlineColumnIndex(index);
}

bool HierarchicalColumnView::outlineColumnExpands() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr && view->outlineColumnExpands();
}

void HierarchicalColumnView::setOutlineColumnExpands(bool expands)
{
    if (pui::HierColumnView* view = __view())
        view->setOutlineColumnExpands(expands);
}

void HierarchicalColumnView::valueChanged()
{
    if (pui::HierColumnView* view = __view())
        view->valueChanged();
}

Callback* HierarchicalColumnView::valueChangedCallback() const
{
    pui::HierColumnView* view = __view();
    // Null when there is no view or the platform callback is not a Callback.
    return view != nullptr ? dynamic_cast<Callback*>(view->valueChangedCallback()) : nullptr;
}

void HierarchicalColumnView::setValueChangedCallback(const Callback& callback)
{
    if (pui::HierColumnView* view = __view())
        view->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

Callback* HierarchicalColumnView::cellClickCallback() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr ? dynamic_cast<Callback*>(view->cellClickCallback()) : nullptr;
}

void HierarchicalColumnView::setCellClickCallback(const Callback& callback)
{
    if (pui::HierColumnView* view = __view())
        view->setCellClickCallback(__pubCallbackToIntCallback(callback));
}

std::unique_ptr<TreeColumnEntry> HierarchicalColumnView::__publicRow(const Row* row) const
{
    Copy* copy = __rows();
    // Null without a row copy; otherwise the public row is looked up in the copy.
    return copy != nullptr ? __publicTreeRow<TreeColumnEntry, Row>(*copy, row) : nullptr;
}

std::unique_ptr<TreeColumnEntry> HierarchicalColumnView::clickedEntry() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr ? __publicRow(view->clickedEntry()) : nullptr;
}

int32_t HierarchicalColumnView::clickedColumnIndex() const
{
    pui::HierColumnView* view = __view();
    // -1 without a platform view, the same as no clicked column.
    return view != nullptr ? view->clickedColumnIndex() : -1;
}

Callback* HierarchicalColumnView::expansionCallback() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr ? dynamic_cast<Callback*>(view->expansionCallback()) : nullptr;
}

void HierarchicalColumnView::setExpansionCallback(const Callback& callback)
{
    if (pui::HierColumnView* view = __view())
        view->setExpansionCallback(__pubCallbackToIntCallback(callback));
}

std::unique_ptr<TreeColumnEntry> HierarchicalColumnView::expansionEntry() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr ? __publicRow(view->expansionEntry()) : nullptr;
}

Callback* HierarchicalColumnView::cellChangedCallback() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr ? dynamic_cast<Callback*>(view->cellChangedCallback()) : nullptr;
}

void HierarchicalColumnView::setCellChangedCallback(const Callback& callback)
{
    if (pui::HierColumnView* view = __view())
        view->setCellChangedCallback(__pubCallbackToIntCallback(callback));
}

std::unique_ptr<TreeColumnEntry> HierarchicalColumnView::changedEntry() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr ? __publicRow(view->changedEntry()) : nullptr;
}

int32_t HierarchicalColumnView::changedColumnIndex() const
{
    pui::HierColumnView* view = __view();
    return view != nullptr ? view->changedColumnIndex() : -1;
}

utils::Vector<pui::BaseTreeColumnEntryData*>
__platformTreeColumnRows(const std::vector<TreeColumnEntry>& rows)
{
    // Builds the root platform rows with their children linked, using the shared tree template for
    // this row type.
    return __platformTreeRows<TreeColumnEntry, Row>(rows);
}

void __addPubTreeColEntryKidsToIntTreeColEntry(pui::BaseTreeColumnEntryData* platformRow,
                                               const TreeColumnEntry& row)
{
    // Links the public row's children below the platform row through the shared tree template.
    __linkTreeKids<TreeColumnEntry, Row>(platformRow, row);
}

void __copyPubTreeColEntryKids(TreeColumnEntry& target, const TreeColumnEntry& source)
{
    const uint32_t count = source.childCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        // A child that cannot be fetched is skipped together with its subtree.
        std::unique_ptr<TreeColumnEntry> child = source.childAtIndex(i);
        if (!child)
            continue;
        // The child is rebuilt from its ID, values and flags only; its own children are added
        // below after it has been pushed.
        TreeColumnEntry twin(child->entryID(), child->values(), {}, child->enabled(),
                             child->expanded(), child->editable());
        // A child the target refuses is skipped together with its whole subtree.
        if (!target.pushChild(twin))
            continue;
        // The recursion goes into the child as the target now holds it, fetched back by index, not
        // into the local twin. Example: source A has child B, which has child C. B's twin is
        // pushed into the target, fetched back as pushed, and C is copied into pushed.
        std::unique_ptr<TreeColumnEntry> pushed = target.childAtIndex(target.childCount() - 1);
        if (pushed)
            __copyPubTreeColEntryKids(*pushed, *child);
    }
}

void __updatePubTreeColEntryKidsExpState(const pui::BaseTreeColumnEntryData* platformRow,
                                         TreeColumnEntry& row)
{
    // Copies the expanded flags from the platform rows to the public rows at the same places
    // through the shared template.
    __copyTreeExpansion<TreeColumnEntry, Row>(platformRow, row);
}

} // namespace core
} // namespace orv
