/*
 * Wraps the platform tree view behind a public widget handle and keeps a public copy of its rows
 * beside it. Each constructor builds the platform view and passes it to __make, which binds it and
 * attaches a row copy as extra data of the widget's record. Most methods reach the platform view
 * through __view and answer a default when it is null. Methods that change rows give the platform
 * view new platform rows first and only then empty and refill the copy. update re-sends the copy's
 * rows while keeping the selection and the scroll position.
 */
#include "core/lists/HierarchicalView.h"

#include "core/bridge/Converters.h"
#include "core/lists/RowCopies.h"
#include "core/lists/TreeViewOps.h"
#include "core/plugin/Callback.h"
#include "orv_pui/Sources/HierarchicalView.h"
#include "orv_pui/Sources/TreeEntryData.h"
#include "orv_pui/Sources/TreeRows.h"

namespace orv
{
namespace core
{

namespace
{

using Row = pui::BaseTreeEntryData;
using Copy = __RowCopy<TreeEntry>;

// Matches each level of the ID path against the rows' entryID. When resolveTextPath reports
// failure, the partly filled path is cleared, so an unresolved ID path yields an empty index path
// rather than a prefix.
std::vector<int32_t> indexPathOf(const utils::Vector<Row*>& rows,
                                 const std::vector<std::string>& idPath)
{
    std::vector<int32_t> path;
    if (!pui::resolveTextPath(
            rows, idPath, [](const Row* row) { return row->entryID(); }, &path))
        path.clear();
    return path;
}

// Constructors and assignment do nothing while the framework globals are absent.
bool present()
{
    return core::globals() != nullptr;
}

// With no row copy this answers null, so expansionEntry and changedEntry give null on a handle
// without one.
std::unique_ptr<TreeEntry> publicRow(const Copy* copy, const Row* row)
{
    return copy != nullptr ? __publicTreeRow<TreeEntry, Row>(*copy, row) : nullptr;
}

} // namespace

// No platform view is made here.
HierarchicalView::HierarchicalView() : Widget() {}

// Only Widget's copy runs here; no platform view or row copy is made.
HierarchicalView::HierarchicalView(const HierarchicalView& other) : Widget(other) {}

// Without the globals the handle stays as a default one. Otherwise the platform view gets the
// converted frame, and __make gets an empty row list.
HierarchicalView::HierarchicalView(const Rect& frame) : Widget()
{
    if (present())
        __make(new pui::HierarchicalView(*__accessImpl(frame)), {});
}

HierarchicalView::HierarchicalView(const Rect& frame, const std::vector<TreeEntry>& rows,
                                   const std::vector<int32_t>& indexPath)
    : Widget()
{
    if (!present())
        return;
    // The public rows become platform rows for the platform view, and __make keeps the same public
    // rows in the copy.
    const utils::Vector<Row*> list = __platformTreeRows<TreeEntry, Row>(rows);
    __make(new pui::HierarchicalView(*__accessImpl(frame), list, indexPath), rows);
}

HierarchicalView::HierarchicalView(const Rect& frame, const std::vector<TreeEntry>& rows,
                                   const std::vector<std::string>& idPath)
    : Widget()
{
    if (!present())
        return;
    const utils::Vector<Row*> list = __platformTreeRows<TreeEntry, Row>(rows);
    // The ID path is resolved against the platform rows just made, so a path that does not resolve
    // selects nothing.
    __make(new pui::HierarchicalView(*__accessImpl(frame), list, indexPathOf(list, idPath)), rows);
}

// __data is read only after _bind. If binding left no record or no record data, no copy is made,
// and __rows later answers null, which turns setEntries, clearEntries and update into no-ops.
void HierarchicalView::__make(pui::HierarchicalView* view, const std::vector<TreeEntry>& rows)
{
    _bind(view);
    if (__data == nullptr || __data->data == nullptr)
        return;
    Copy* copy = new Copy();
    __fillRowCopy(*copy, rows);
    __setExtra(__data->data, copy);
}

HierarchicalView::~HierarchicalView()
{
    __releaseRows();
}

void HierarchicalView::__releaseRows()
{
    __releaseRowCopy<TreeEntry>(__data, &pui::Globals::treeEntriesOwned);
}

// Nothing happens on self-assignment, without globals, on an unbound handle, or when both handles
// already share one record. Otherwise this handle's row copy is released before _assign takes the
// other's record.
HierarchicalView& HierarchicalView::operator=(const HierarchicalView& other)
{
    if (&other == this || !present() || __data == nullptr || other.__data == nullptr ||
        __data == other.__data)
        return *this;
    __releaseRows();
    _assign(other);
    return *this;
}

pui::HierarchicalView* HierarchicalView::__view() const
{
    // The dynamic_cast gives null when the bound implementation is not a tree view.
    return dynamic_cast<pui::HierarchicalView*>(_impl());
}

Copy* HierarchicalView::__rows() const
{
    // Null whenever __view is null, so callers that check the copy may then use __view without a
    // second check.
    return __view() != nullptr ? __rowCopyOf<TreeEntry>(__data) : nullptr;
}

HierarchicalView* HierarchicalView::clone() const
{
    return new HierarchicalView(*this);
}

// Builds a platform copy and drops its entries. It then binds a fresh handle with an empty row
// copy and rebuilds the public rows as new entries, keeping ID, value, flags and children but not
// user data.
HierarchicalView* HierarchicalView::duplicate() const
{
    pui::HierarchicalView* view = __view();
    if (view == nullptr)
        return nullptr;
    pui::HierarchicalView* copy = new pui::HierarchicalView(*view);
    // The copy's own clones of the rows go at once; it shows copies of the public rows.
    copy->clearEntries(true);
    HierarchicalView* fresh = new HierarchicalView();
    fresh->__make(copy, {});
    std::vector<TreeEntry> rows;
    if (Copy* mine = __rows())
        for (const std::shared_ptr<TreeEntry>& row : *mine)
            if (row)
            {
                // User data is passed as nullptr; the children follow through
                // __copyPubTreeEntryKids.
                TreeEntry twin(row->entryID(), row->value(), nullptr, row->enabled(),
                               row->expanded(), row->editable());
                __copyPubTreeEntryKids(twin, *row);
                rows.push_back(twin);
            }
    // setEntries both sends the platform rows to the copy's view and fills the fresh handle's row
    // copy.
    fresh->setEntries(rows);
    return fresh;
}

std::string HierarchicalView::text() const
{
    pui::HierarchicalView* view = __view();
    return view != nullptr ? view->text() : std::string();
}

void HierarchicalView::setText(const std::string&) {}

// Returns early without a view, a row copy or a platform widget.
void HierarchicalView::update()
{
    pui::HierarchicalView* view = __view();
    Copy* copy = __rows();
    if (view == nullptr || copy == nullptr || view->platformWidget() == nullptr)
        return;
    // The result is unused; the call copies each platform row's expansion state into the row copy,
    // so the re-sent rows keep their expanded state.
    entries();
    // The selection and the scroll value are read before the rows are replaced and put back after
    // the widget update.
    const std::vector<std::string> selected = currentIDPath();
    const double scroll = view->verticalScrollerValue();
    view->setEntries(__platformTreeRowsOfCopy<TreeEntry, Row>(*copy), false);
    Widget::update();
    setCurrentIDPath(selected);
    view->setVerticalScrollerValue(scroll);
}

void HierarchicalView::deselectAll()
{
    if (pui::HierarchicalView* view = __view())
        view->deselectAll();
}

std::vector<int32_t> HierarchicalView::currentIndexPath() const
{
    pui::HierarchicalView* view = __view();
    return view != nullptr ? view->currentIndexPath() : std::vector<int32_t>();
}

bool HierarchicalView::setCurrentIndexPath(const std::vector<int32_t>& path)
{
    pui::HierarchicalView* view = __view();
    return view != nullptr && view->setCurrentIndexPath(path);
}

std::vector<std::string> HierarchicalView::currentIDPath() const
{
    pui::HierarchicalView* view = __view();
    return view != nullptr ? view->currentIDPath() : std::vector<std::string>();
}

bool HierarchicalView::setCurrentIDPath(const std::vector<std::string>& path)
{
    pui::HierarchicalView* view = __view();
    return view != nullptr && view->setCurrentIDPath(path);
}

std::vector<std::string> HierarchicalView::currentValuePath() const
{
    pui::HierarchicalView* view = __view();
    return view != nullptr ? view->currentValuePath() : std::vector<std::string>();
}

bool HierarchicalView::setCurrentValuePath(const std::vector<std::string>& path)
{
    pui::HierarchicalView* view = __view();
    return view != nullptr && view->setCurrentValuePath(path);
}

std::unique_ptr<TreeEntry> HierarchicalView::currentEntry() const
{
    Copy* copy = __rows();
    if (copy == nullptr)
        return nullptr;
    // __view is non-null here because __rows answered a copy. The current index path is followed
    // through the platform rows to the matching public row.
    return __publicTreeRowAt<TreeEntry, Row>(*copy, __view()->entries(), currentIndexPath());
}

bool HierarchicalView::currentUserData(void*& data) const
{
    std::unique_ptr<TreeEntry> row = currentEntry();
    // An empty row also counts as no current row, and data is left untouched.
    if (!row || row->isEmpty())
        return false;
    data = row->userData();
    return true;
}

const std::vector<std::shared_ptr<TreeEntry>>* HierarchicalView::entries() const
{
    // Each call refreshes the copy's expansion states from the platform rows, then answers the
    // copy itself rather than a snapshot.
    Copy* copy = __rows();
    if (copy == nullptr || __view()->entries() == nullptr)
        return nullptr;
    __copyTreeExpansion<TreeEntry, Row>(__view()->entries(), *copy);
    return copy;
}

bool HierarchicalView::hasEntry(const std::vector<std::string>& idPath) const
{
    pui::HierarchicalView* view = __view();
    return view != nullptr && view->hasEntry(idPath);
}

void HierarchicalView::setEntries(const std::vector<TreeEntry>& rows)
{
    pui::HierarchicalView* view = __view();
    Copy* copy = __rows();
    // Without a row copy, neither the platform view nor the copy changes.
    if (copy == nullptr)
        return;
    view->setEntries(__platformTreeRows<TreeEntry, Row>(rows), false);
    // The platform view no longer lists the old rows: nobody else's go now.
    __emptyRowCopy(*copy);
    __fillRowCopy(*copy, rows);
}

void HierarchicalView::clearEntries()
{
    pui::HierarchicalView* view = __view();
    Copy* copy = __rows();
    // No-op without a row copy.
    if (copy == nullptr)
        return;
    // The platform view lets go of the rows first, so that it never lists a freed one.
    view->clearEntries(false);
    __emptyRowCopy(*copy);
}

void HierarchicalView::valueChanged()
{
    if (pui::HierarchicalView* view = __view())
        view->valueChanged();
}

Callback* HierarchicalView::valueChangedCallback() const
{
    pui::HierarchicalView* view = __view();
    // Null when the stored callback is not a public Callback.
    return view != nullptr ? dynamic_cast<Callback*>(view->valueChangedCallback()) : nullptr;
}

void HierarchicalView::setValueChangedCallback(const Callback& callback)
{
    if (pui::HierarchicalView* view = __view())
        view->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

Callback* HierarchicalView::expansionCallback() const
{
    pui::HierarchicalView* view = __view();
    return view != nullptr ? dynamic_cast<Callback*>(view->expansionCallback()) : nullptr;
}

void HierarchicalView::setExpansionCallback(const Callback& callback)
{
    if (pui::HierarchicalView* view = __view())
        view->setExpansionCallback(__pubCallbackToIntCallback(callback));
}

std::unique_ptr<TreeEntry> HierarchicalView::expansionEntry() const
{
    pui::HierarchicalView* view = __view();
    // The platform view's expansion row turned into a new public handle through the row copy.
    return view != nullptr ? publicRow(__rows(), view->expansionEntry()) : nullptr;
}

Callback* HierarchicalView::cellChangedCallback() const
{
    pui::HierarchicalView* view = __view();
    return view != nullptr ? dynamic_cast<Callback*>(view->cellChangedCallback()) : nullptr;
}

void HierarchicalView::setCellChangedCallback(const Callback& callback)
{
    if (pui::HierarchicalView* view = __view())
        view->setCellChangedCallback(__pubCallbackToIntCallback(callback));
}

std::unique_ptr<TreeEntry> HierarchicalView::changedEntry() const
{
    pui::HierarchicalView* view = __view();
    return view != nullptr ? publicRow(__rows(), view->changedEntry()) : nullptr;
}

void __addPubTreeEntryKidsToIntTreeEntry(pui::BaseTreeEntryData* platformRow, const TreeEntry& row)
{
    __linkTreeKids<TreeEntry, Row>(platformRow, row);
}

// Copies the whole child tree of source under target depth-first, dropping user data. Example:
// children A(A1, A2) and B become A'(A1', A2') and B'. A child that cannot be read or pushed is
// skipped together with its subtree.
void __copyPubTreeEntryKids(TreeEntry& target, const TreeEntry& source)
{
    const uint32_t count = source.childCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        std::unique_ptr<TreeEntry> child = source.childAtIndex(i);
        if (!child)
            continue;
        TreeEntry twin(child->entryID(), child->value(), nullptr, child->enabled(),
                       child->expanded(), child->editable());
        if (!target.pushChild(twin))
            continue;
        // Recursion goes into the child target now holds, found as its last child, rather than
        // into the local twin.
        std::unique_ptr<TreeEntry> pushed = target.childAtIndex(target.childCount() - 1);
        if (pushed)
            __copyPubTreeEntryKids(*pushed, *child);
    }
}

void __updatePubTreeEntryKidsExpState(const pui::BaseTreeEntryData* platformRow, TreeEntry& row)
{
    __copyTreeExpansion<TreeEntry, Row>(platformRow, row);
}

} // namespace core
} // namespace orv
