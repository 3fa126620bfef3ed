/*
 * Binds a public multi-column list handle to a platform pui::ColumnView and keeps a copy of the
 * public ColumnEntry rows beside it, stored as the handle data's extra. Each building constructor
 * creates the platform view only when globals exist, and __make binds it and attaches the row
 * copy. Row changes send platform rows to the view first and then rebuild the copy. currentEntry
 * reads the copy at the view's current index, so it depends on the copy and the view listing rows
 * in the same order. Most other calls forward to the view, or answer -1, an empty string, false or
 * null when the handle is unbound. The destructor and assignment release the copy before the
 * handle drops or rebinds its data.
 */
#include "core/lists/ColumnView.h"

#include "core/bridge/Converters.h"
#include "core/lists/RowCopies.h"
#include "core/plugin/Callback.h"
#include "orv_pui/Sources/ColumnView.h"

namespace orv
{
namespace core
{

namespace
{

using Row = pui::BaseColumnEntryData;
using Copy = __RowCopy<ColumnEntry>;

// Copies the names in the same order into the platform's vector type; an empty list gives an empty
// vector.
utils::Vector<std::string> platformNames(const std::vector<std::string>& names)
{
    utils::Vector<std::string> out;
    for (const std::string& name : names)
        out.push_back(name);
    return out;
}

// Checked by every building constructor and by operator=. Without globals the handle stays
// unbound, and the getters answer their empty values.
bool present()
{
    return core::globals() != nullptr;
}

} // namespace

ColumnView::ColumnView() : Widget() {}

ColumnView::ColumnView(const ColumnView& other) : Widget(other) {}

// Built with an empty row list, so that update and setEntries still find a copy to work on.
ColumnView::ColumnView(const Rect& frame, uint16_t columnCount) : Widget()
{
    if (present())
        __make(new pui::ColumnView(*__accessImpl(frame), columnCount), {});
}

ColumnView::ColumnView(const Rect& frame, const std::vector<std::string>& columnNames) : Widget()
{
    if (present())
        __make(new pui::ColumnView(*__accessImpl(frame), platformNames(columnNames)), {});
}

// The rows go to the view as their platform rows, and __make keeps the same public rows in the
// copy; the index is passed on unchanged.
ColumnView::ColumnView(const Rect& frame, uint16_t columnCount,
                       const std::vector<ColumnEntry>& rows, int32_t index)
    : Widget()
{
    if (present())
        __make(new pui::ColumnView(*__accessImpl(frame), columnCount, __platformRowsOf<Row>(rows),
                                   index),
               rows);
}

ColumnView::ColumnView(const Rect& frame, const std::vector<std::string>& columnNames,
                       const std::vector<ColumnEntry>& rows, int32_t index)
    : Widget()
{
    if (present())
        __make(new pui::ColumnView(*__accessImpl(frame), platformNames(columnNames),
                                   __platformRowsOf<Row>(rows), index),
               rows);
}

// __shownIndexOf turns the entry ID into an index, and the index constructor does the rest.
ColumnView::ColumnView(const Rect& frame, uint16_t columnCount,
                       const std::vector<ColumnEntry>& rows, const std::string& entryID)
    : ColumnView(frame, columnCount, rows, __shownIndexOf(rows, entryID))
{
}

ColumnView::ColumnView(const Rect& frame, const std::vector<std::string>& columnNames,
                       const std::vector<ColumnEntry>& rows, const std::string& entryID)
    : ColumnView(frame, columnNames, rows, __shownIndexOf(rows, entryID))
{
}

// _bind attaches the view first. A new copy is filled and stored as the extra only when binding
// gave the handle a data record, so an unbound handle owns no copy.
void ColumnView::__make(pui::ColumnView* view, const std::vector<ColumnEntry>& rows)
{
    _bind(view);
    if (__data == nullptr || __data->data == nullptr)
        return;
    Copy* copy = new Copy();
    __fillRowCopy(*copy, rows);
    __setExtra(__data->data, copy);
}

ColumnView::~ColumnView()
{
    __releaseRows();
}

// Passes pui::Globals::columnEntriesOwned as the member to use; ComboBox passes entriesOwned for
// its rows.
void ColumnView::__releaseRows()
{
    __releaseRowCopy<ColumnEntry>(__data, &pui::Globals::columnEntriesOwned);
}

// Does nothing on self-assignment, without globals, when either side is unbound, or when both
// already share one data record. Otherwise this handle's copy is released while __data still
// points at it, and only then does _assign take the other's data.
ColumnView& ColumnView::operator=(const ColumnView& other)
{
    if (&other == this || !present() || __data == nullptr || other.__data == nullptr ||
        __data == other.__data)
        return *this;
    __releaseRows();
    _assign(other);
    return *this;
}

pui::ColumnView* ColumnView::__view() const
{
    return dynamic_cast<pui::ColumnView*>(_impl());
}

// The copy is looked up only when __view succeeds. Callers can therefore test this one pointer and
// afterwards use __view without a null check.
Copy* ColumnView::__rows() const
{
    return __view() != nullptr ? __rowCopyOf<ColumnEntry>(__data) : nullptr;
}

ColumnView* ColumnView::clone() const
{
    return new ColumnView(*this);
}

// Copies the platform view, empties its rows, and binds it to a new handle with an empty copy. It
// then loads new rows built from each kept row's entry ID, values, enabled and editable flags.
// Answers null for an unbound handle.
ColumnView* ColumnView::duplicate() const
{
    pui::ColumnView* view = __view();
    if (view == nullptr)
        return nullptr;
    pui::ColumnView* copy = new pui::ColumnView(*view);
    // The copy's own clones of the rows go at once; it shows copies of the public rows.
    copy->clearEntries(true);
    ColumnView* fresh = new ColumnView();
    fresh->__make(copy, {});
    std::vector<ColumnEntry> rows;
    if (Copy* mine = __rows())
        for (const std::shared_ptr<ColumnEntry>& row : *mine)
            if (row)
                rows.push_back(ColumnEntry(row->entryID(), row->values(), {}, row->enabled(),
                                           row->editable()));
    fresh->setEntries(rows);
    return fresh;
}

std::string ColumnView::text() const
{
    return std::string();
}

void ColumnView::setText(const std::string&) {}

// The selected entry ID is read before the rows are sent again and is set after Widget::update.
// The result of setCurrentID is ignored, so an ID that is gone is passed over without any sign.
void ColumnView::update()
{
    pui::ColumnView* view = __view();
    Copy* copy = __rows();
    if (copy == nullptr)
        return;
    const std::string selected = currentID();
    view->setEntries(__platformRowsOfCopy<Row>(*copy), false);
    Widget::update();
    setCurrentID(selected);
}

void ColumnView::deselectAll()
{
    if (pui::ColumnView* view = __view())
        view->deselectAll();
}

int32_t ColumnView::currentIndex() const
{
    pui::ColumnView* view = __view();
    return view != nullptr ? view->currentIndex() : -1;
}

bool ColumnView::setCurrentIndex(int32_t index)
{
    pui::ColumnView* view = __view();
    return view != nullptr && view->setCurrentIndex(index);
}

std::string ColumnView::currentID() const
{
    pui::ColumnView* view = __view();
    return view != nullptr ? view->currentID() : std::string();
}

bool ColumnView::setCurrentID(const std::string& entryID)
{
    pui::ColumnView* view = __view();
    return view != nullptr && view->setCurrentID(entryID);
}

// Answers a new handle on the kept row at the view's current index, sharing that row's record.
// Answers null when unbound, when nothing is selected, when the slot is empty, or when the index
// is past the copy's end (for example index 2 with two kept rows).
std::unique_ptr<ColumnEntry> ColumnView::currentEntry() const
{
    Copy* copy = __rows();
    const int32_t index = currentIndex();
    if (copy == nullptr || index < 0 || size_t(index) >= copy->size() || !(*copy)[size_t(index)])
        return nullptr;
    return std::unique_ptr<ColumnEntry>(new ColumnEntry(*(*copy)[size_t(index)]));
}

// Null for an unbound handle. The pointer is into this handle's own copy, so a later setEntries or
// clearEntries changes what it lists.
const std::vector<std::shared_ptr<ColumnEntry>>* ColumnView::entries() const
{
    return __rows();
}

bool ColumnView::hasEntry(const std::string& entryID) const
{
    pui::ColumnView* view = __view();
    return view != nullptr && view->hasEntry(entryID);
}

// The view gets the new rows before the copy is emptied and refilled, so the old kept rows are
// still alive while the view moves off them. An unbound handle changes nothing.
void ColumnView::setEntries(const std::vector<ColumnEntry>& rows)
{
    pui::ColumnView* view = __view();
    Copy* copy = __rows();
    if (copy == nullptr)
        return;
    view->setEntries(__platformRowsOf<Row>(rows), false);
    __emptyRowCopy(*copy);
    __fillRowCopy(*copy, rows);
}

void ColumnView::clearEntries()
{
    pui::ColumnView* view = __view();
    Copy* copy = __rows();
    if (copy == nullptr)
        return;
    // The platform view lets go of the rows first, so that it never lists a freed one.
    view->clearEntries(false);
    __emptyRowCopy(*copy);
}

bool ColumnView::hasHeader() const
{
    pui::ColumnView* view = __view();
    return view != nullptr && view->hasHeader();
}

uint16_t ColumnView::columnCount() const
{
    pui::ColumnView* view = __view();
    return view != nullptr ? view->columnCount() : 0;
}

// Empty when unbound or when the view has no names list.
std::vector<std::string> ColumnView::columnNames() const
{
    std::vector<std::string> names;
    pui::ColumnView* view = __view();
    if (view != nullptr && view->columnNames() != nullptr)
        for (const std::string& name : *view->columnNames())
            names.push_back(name);
    return names;
}

std::vector<double> ColumnView::columnWidths() const
{
    pui::ColumnView* view = __view();
    return view != nullptr ? view->columnWidths() : std::vector<double>();
}

void ColumnView::setColumnWidths(const std::vector<double>& widths)
{
    if (pui::ColumnView* view = __view())
        view->setColumnWidths(widths);
}

bool ColumnView::columnWidthsLocked() const
{
    pui::ColumnView* view = __view();
    return view != nullptr && view->columnWidthsLocked();
}

void ColumnView::setColumnWidthsLocked(bool locked)
{
    if (pui::ColumnView* view = __view())
        view->setColumnWidthsLocked(locked);
}

void ColumnView::valueChanged()
{
    if (pui::ColumnView* view = __view())
        view->valueChanged();
}

// The view's callback is cast back to the public Callback; null when unbound or when it is not
// one.
Callback* ColumnView::valueChangedCallback() const
{
    pui::ColumnView* view = __view();
    return view != nullptr ? dynamic_cast<Callback*>(view->valueChangedCallback()) : nullptr;
}

// The public callback is converted by __pubCallbackToIntCallback before the view gets it; the same
// pattern holds for the click and change callbacks below.
void ColumnView::setValueChangedCallback(const Callback& callback)
{
    if (pui::ColumnView* view = __view())
        view->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

Callback* ColumnView::cellClickCallback() const
{
    pui::ColumnView* view = __view();
    return view != nullptr ? dynamic_cast<Callback*>(view->cellClickCallback()) : nullptr;
}

void ColumnView::setCellClickCallback(const Callback& callback)
{
    if (pui::ColumnView* view = __view())
        view->setCellClickCallback(__pubCallbackToIntCallback(callback));
}

// Maps a platform row pointer reported by the view back to a new public handle through the copy;
// null when unbound.
std::unique_ptr<ColumnEntry> ColumnView::__publicRow(const Row* row) const
{
    Copy* copy = __rows();
    return copy != nullptr ? __publicRowOf<ColumnEntry>(*copy, row) : nullptr;
}

std::unique_ptr<ColumnEntry> ColumnView::clickedEntry() const
{
    pui::ColumnView* view = __view();
    return view != nullptr ? __publicRow(view->clickedEntry()) : nullptr;
}

// -1 for an unbound handle; the same holds for changedColumnIndex.
int32_t ColumnView::clickedColumnIndex() const
{
    pui::ColumnView* view = __view();
    return view != nullptr ? view->clickedColumnIndex() : -1;
}

Callback* ColumnView::cellChangedCallback() const
{
    pui::ColumnView* view = __view();
    return view != nullptr ? dynamic_cast<Callback*>(view->cellChangedCallback()) : nullptr;
}

void ColumnView::setCellChangedCallback(const Callback& callback)
{
    if (pui::ColumnView* view = __view())
        view->setCellChangedCallback(__pubCallbackToIntCallback(callback));
}

std::unique_ptr<ColumnEntry> ColumnView::changedEntry() const
{
    pui::ColumnView* view = __view();
    return view != nullptr ? __publicRow(view->changedEntry()) : nullptr;
}

int32_t ColumnView::changedColumnIndex() const
{
    pui::ColumnView* view = __view();
    return view != nullptr ? view->changedColumnIndex() : -1;
}

} // namespace core
} // namespace orv
