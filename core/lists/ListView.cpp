/*
 * Shows a flat list of public ListEntry rows through a platform HierarchicalView. Each send gives
 * the view freshly allocated snapshot rows. A row copy of shared ListEntry handles is kept as an
 * extra on the shared widget record, in the same order as the snapshots. Every row change rebuilds
 * the full row vector and goes through __send, which replaces both the snapshots and the row copy.
 * An EditWriteBack installed at bind time writes edits made in the view back into the matching
 * public row before the caller's cell-changed callback runs.
 */
#include "core/lists/ListView.h"

#include "core/bridge/Converters.h"
#include "core/lists/RowCopies.h"
#include "core/plugin/Callback.h"
#include "orv_pui/Sources/HierarchicalView.h"
#include "orv_pui/Sources/TreeEntryData.h"

namespace orv
{
namespace core
{

namespace
{

using Copy = __RowCopy<ListEntry>;

// Without core globals, every constructor leaves the handle unbound, and every other method then
// answers with -1, false, null or an empty string.
bool present()
{
    return core::globals() != nullptr;
}

// The platform rows of a list view are its own: snapshots of the public rows, empty ones too.
utils::Vector<pui::BaseTreeEntryData*> snapshots(const std::vector<ListEntry>& rows)
{
    // Each call allocates a new platform row for every public row, in order, so index i of the
    // result matches index i of a row copy built from the same vector.
    utils::Vector<pui::BaseTreeEntryData*> list;
    for (const ListEntry& row : rows)
        list.push_back(new pui::TreeEntryData<void*>(row.entryID(), row.value(), row.editable(),
                                                     row.enabled(), false, row.userData()));
    return list;
}

// Returns the first match only; for rows a, b, b and "b" this gives 1, and for an unknown ID it
// gives -1.
int32_t firstIndexOf(const std::vector<ListEntry>& rows, const std::string& entryID)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].entryID() == entryID)
            return int32_t(i);
    return -1;
}

// The cell-changed callback the list view keeps in its platform view: it writes the person's
// edit into the public row first, so that no later send loses it, then runs the caller's.
class EditWriteBack : public utils::Callback
{
public:
    explicit EditWriteBack(__IntWidgetData* record) : __record(record), __user(nullptr) {}
    ~EditWriteBack() override { delete __user; }

    // Runs in the view's cell-changed path, so the public row already holds the edited text when
    // the caller's callback reads it.
    void execute() const override
    {
        auto* view = dynamic_cast<pui::HierarchicalView*>(__record->platformWidget);
        Copy* copy = __extraOf<Copy>(__record);
        pui::BaseTreeEntryData* edited = view != nullptr ? view->changedEntry() : nullptr;
        // The edited platform row is found by pointer, and the row-copy slot at the same index is
        // updated; both sizes bound the loop, and null slots are skipped.
        if (edited != nullptr && copy != nullptr && view->entries() != nullptr)
            for (size_t i = 0; i < view->entries()->size() && i < copy->size(); ++i)
                if ((*view->entries())[i] == edited && (*copy)[i])
                    (*copy)[i]->setValue(edited->value());
        // The caller's callback runs even when no row could be matched.
        if (__user != nullptr)
            __user->execute();
    }
    Callback* clone() const override
    {
        // The twin points at the same widget record but owns a deep clone of the caller's
        // callback, so deleting either one leaves the other's callback intact.
        EditWriteBack* twin = new EditWriteBack(__record);
        twin->__user = __user != nullptr ? __user->clone() : nullptr;
        return twin;
    }
    utils::Callback* user() const { return __user; }
    void setUser(utils::Callback* callback)
    {
        // Passing the callback already held returns early; without this check, it would be deleted
        // and then kept.
        if (callback == __user)
            return;
        delete __user;
        __user = callback;
    }

private:
    __IntWidgetData* __record;
    utils::Callback* __user;
};

} // namespace

ListView::ListView() : Widget() {}

ListView::ListView(const ListView& other) : Widget(other) {}

// A frame-only list starts with no rows and an empty row copy.
ListView::ListView(const Rect& frame) : Widget()
{
    if (present())
        __make(new pui::HierarchicalView(*__accessImpl(frame)), {});
}

// The index is wrapped as a one-level path; -1, as given by firstIndexOf for an unknown ID,
// selects nothing.
ListView::ListView(const Rect& frame, const std::vector<ListEntry>& rows, int32_t index) : Widget()
{
    if (present())
        __make(new pui::HierarchicalView(*__accessImpl(frame), snapshots(rows),
                                         std::vector<int32_t>{index}),
               rows);
}

ListView::ListView(const Rect& frame, const std::vector<ListEntry>& rows,
                   const std::string& entryID)
    : ListView(frame, rows, firstIndexOf(rows, entryID))
{
}

// _bind may leave no record, for instance when binding fails; in that case no row copy or
// write-back is attached.
void ListView::__make(pui::HierarchicalView* view, const std::vector<ListEntry>& rows)
{
    _bind(view);
    if (__data == nullptr || __data->data == nullptr)
        return;
    // The row copy holds new handles that share each caller row's record, so changes made through
    // the caller's handles reach these rows.
    Copy* copy = new Copy();
    for (const ListEntry& row : rows)
        copy->push_back(std::make_shared<ListEntry>(row));
    __setExtra(__data->data, copy);
    // The write-back keeps the record pointer rather than this handle, so it stays valid while any
    // handle on the record lives.
    view->setCellChangedCallback(new EditWriteBack(__data->data));
}

ListView::~ListView()
{
    __releaseRows();
}

void ListView::__releaseRows()
{
    // Read before __releaseRowCopy runs, so it reflects whether this was the only handle on the
    // record at entry.
    const bool last = __data != nullptr && __data->count < 2;
    pui::HierarchicalView* view = __view();
    // Only the last handle deletes the snapshot rows, and only while the platform globals are
    // still live.
    __releaseRowCopy<ListEntry>(__data, &pui::Globals::entriesOwned);
    // The platform rows are the list view's own.
    if (last && view != nullptr && pui::liveGlobals() != nullptr)
        view->clearEntries(true);
}

ListView& ListView::operator=(const ListView& other)
{
    // Self-assignment, unbound handles and two handles on one record are all left unchanged;
    // otherwise this handle's rows are released before it takes the other's record.
    if (&other == this || !present() || __data == nullptr || other.__data == nullptr ||
        __data == other.__data)
        return *this;
    __releaseRows();
    _assign(other);
    return *this;
}

pui::HierarchicalView* ListView::__view() const
{
    return dynamic_cast<pui::HierarchicalView*>(_impl());
}

Copy* ListView::__rows() const
{
    // Null when unbound or when the bound platform widget is not a HierarchicalView.
    return __view() != nullptr ? __rowCopyOf<ListEntry>(__data) : nullptr;
}

std::vector<ListEntry> ListView::__kept() const
{
    std::vector<ListEntry> rows;
    // Null handles are skipped, so the result can be shorter than the row copy.
    if (Copy* copy = __rows())
        for (const std::shared_ptr<ListEntry>& row : *copy)
            if (row)
                rows.push_back(*row);
    return rows;
}

void ListView::__send(const std::vector<ListEntry>& rows)
{
    Copy* copy = __rows();
    if (copy == nullptr)
        return;
    // The view receives new snapshots before the row copy is emptied; rows may be __kept() output,
    // which holds its own handles, so emptying the copy does not affect them.
    __view()->setEntries(snapshots(rows), true);
    __emptyRowCopy(*copy);
    for (const ListEntry& row : rows)
        copy->push_back(std::make_shared<ListEntry>(row));
}

ListView* ListView::clone() const
{
    return new ListView(*this);
}

ListView* ListView::duplicate() const
{
    pui::HierarchicalView* view = __view();
    if (view == nullptr)
        return nullptr;
    // The platform copy carries the view's settings; its cloned rows are cleared at once, and the
    // fresh handle receives snapshots of new rows instead.
    pui::HierarchicalView* copy = new pui::HierarchicalView(*view);
    copy->clearEntries(true);
    ListView* fresh = new ListView();
    fresh->__make(copy, {});
    std::vector<ListEntry> rows;
    // New records are built from entry ID, value and flags with null user data, so the duplicate
    // shares no record or user data with this list.
    for (const ListEntry& row : __kept())
        rows.push_back(
            ListEntry(row.entryID(), row.value(), nullptr, row.enabled(), row.editable()));
    fresh->setEntries(rows);
    return fresh;
}

WidgetType ListView::type() const
{
    return ListViewWidgetType;
}

void ListView::update()
{
    if (__rows() == nullptr)
        return;
    // Re-sending replaces the view's rows, which drops the selection, so it is restored by entry
    // ID afterward; if the ID is empty or gone, setCurrentID simply fails.
    const std::string selected = currentID();
    __view()->setEntries(snapshots(__kept()), true);
    Widget::update();
    setCurrentID(selected);
}

void ListView::deselectAll()
{
    if (pui::HierarchicalView* view = __view())
        view->deselectAll();
}

int32_t ListView::currentIndex() const
{
    pui::HierarchicalView* view = __view();
    const std::vector<int32_t> path =
        view != nullptr ? view->currentIndexPath() : std::vector<int32_t>();
    // The list is flat, so only the first path element matters; -1 means no selection or unbound.
    return path.empty() ? -1 : path.front();
}

bool ListView::setCurrentIndex(int32_t index)
{
    pui::HierarchicalView* view = __view();
    // Returns false when unbound or when the view rejects the path, for example an index out of
    // range.
    return view != nullptr && view->setCurrentIndexPath({index});
}

std::string ListView::currentID() const
{
    pui::HierarchicalView* view = __view();
    const std::vector<std::string> path =
        view != nullptr ? view->currentIDPath() : std::vector<std::string>();
    return path.empty() ? std::string() : path.front();
}

bool ListView::setCurrentID(const std::string& entryID)
{
    pui::HierarchicalView* view = __view();
    return view != nullptr && view->setCurrentIDPath({entryID});
}

std::string ListView::currentValue() const
{
    pui::HierarchicalView* view = __view();
    const std::vector<std::string> path =
        view != nullptr ? view->currentValuePath() : std::vector<std::string>();
    return path.empty() ? std::string() : path.front();
}

bool ListView::setCurrentValue(const std::string& value)
{
    pui::HierarchicalView* view = __view();
    return view != nullptr && view->setCurrentValuePath({value});
}

std::unique_ptr<ListEntry> ListView::currentEntry() const
{
    Copy* copy = __rows();
    const int32_t index = currentIndex();
    // Uses the shown index as a row-copy index, which holds because every send rebuilds both from
    // one vector in the same order; the returned handle shares the row's record.
    if (copy == nullptr || index < 0 || size_t(index) >= copy->size() || !(*copy)[size_t(index)])
        return nullptr;
    return std::unique_ptr<ListEntry>(new ListEntry(*(*copy)[size_t(index)]));
}

bool ListView::currentUserData(void*& data) const
{
    std::unique_ptr<ListEntry> row = currentEntry();
    // On false, data is left untouched; an empty row counts as having no user data.
    if (!row || row->isEmpty())
        return false;
    data = row->userData();
    return true;
}

const std::vector<std::shared_ptr<ListEntry>>* ListView::entries() const
{
    // Null when unbound; the pointer refers to the row copy itself, which the next send or clear
    // empties and refills.
    return __rows();
}

bool ListView::hasEntry(const std::string& entryID) const
{
    Copy* copy = __rows();
    if (copy == nullptr)
        return false;
    for (const std::shared_ptr<ListEntry>& row : *copy)
        if (row && row->entryID() == entryID)
            return true;
    return false;
}

void ListView::setEntries(const std::vector<ListEntry>& rows)
{
    __send(rows);
}

bool ListView::pushEntry(const ListEntry& row)
{
    // Empty rows all answer "" as entry ID, so once one empty row is present, a second one is
    // refused as a duplicate.
    if (__rows() == nullptr || hasEntry(row.entryID()))
        return false;
    std::vector<ListEntry> rows = __kept();
    rows.push_back(row);
    __send(rows);
    return true;
}

bool ListView::popEntry(ListEntry& out)
{
    Copy* copy = __rows();
    if (copy == nullptr || copy->empty())
        return false;
    // A null last slot still gets popped, but out is left untouched while true is returned.
    if (copy->back())
        out = *copy->back();
    copy->pop_back();
    __send(__kept());
    return true;
}

bool ListView::insertEntry(const std::string& afterID, const ListEntry& row)
{
    if (__rows() == nullptr || !hasEntry(afterID) || hasEntry(row.entryID()))
        return false;
    std::vector<ListEntry> rows = __kept();
    // Inserts after the first row with afterID; the new list is re-sent whole.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].entryID() == afterID)
        {
            rows.insert(rows.begin() + std::ptrdiff_t(i) + 1, row);
            __send(rows);
            return true;
        }
    return false;
}

bool ListView::removeEntry(const std::string& entryID, ListEntry& out)
{
    Copy* copy = __rows();
    if (copy == nullptr || copy->empty() || !hasEntry(entryID))
        return false;
    std::vector<ListEntry> rows = __kept();
    // Only the first row with the ID is removed; out then shares that row's record.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].entryID() == entryID)
        {
            out = rows[i];
            rows.erase(rows.begin() + std::ptrdiff_t(i));
            break;
        }
    __send(rows);
    return true;
}

void ListView::clearEntries()
{
    Copy* copy = __rows();
    if (copy == nullptr)
        return;
    // The public handles go first, then the view drops and frees its snapshot rows.
    __emptyRowCopy(*copy);
    __view()->clearEntries(true);
}

void ListView::valueChanged()
{
    if (pui::HierarchicalView* view = __view())
        view->valueChanged();
}

Callback* ListView::valueChangedCallback() const
{
    pui::HierarchicalView* view = __view();
    return view != nullptr ? dynamic_cast<Callback*>(view->valueChangedCallback()) : nullptr;
}

void ListView::setValueChangedCallback(const Callback& callback)
{
    if (pui::HierarchicalView* view = __view())
        view->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

Callback* ListView::cellChangedCallback() const
{
    pui::HierarchicalView* view = __view();
    auto* writeBack =
        view != nullptr ? dynamic_cast<EditWriteBack*>(view->cellChangedCallback()) : nullptr;
    // Returns the caller's callback held inside the write-back, not the write-back itself, and
    // null when none was set.
    return writeBack != nullptr ? dynamic_cast<Callback*>(writeBack->user()) : nullptr;
}

void ListView::setCellChangedCallback(const Callback& callback)
{
    pui::HierarchicalView* view = __view();
    // Only the caller's part inside the write-back is replaced, so edits are still written back;
    // if the view holds no write-back, nothing is set.
    if (auto* writeBack =
            view != nullptr ? dynamic_cast<EditWriteBack*>(view->cellChangedCallback()) : nullptr)
        writeBack->setUser(__pubCallbackToIntCallback(callback));
}

std::unique_ptr<ListEntry> ListView::changedEntry() const
{
    pui::HierarchicalView* view = __view();
    Copy* copy = __rows();
    pui::BaseTreeEntryData* edited = view != nullptr ? view->changedEntry() : nullptr;
    if (edited == nullptr || copy == nullptr)
        return nullptr;
    // Matches by entry ID, so with duplicate or empty IDs the first row with that ID is returned.
    for (const std::shared_ptr<ListEntry>& row : *copy)
        if (row && row->entryID() == edited->entryID())
            return std::unique_ptr<ListEntry>(new ListEntry(*row));
    return nullptr;
}

} // namespace core
} // namespace orv
