/*
 * Keeps the rows and column names behind a multi-column list, together with the selection last
 * stored for it. Both vectors live on the heap and are freed in the destructor. The rows
 * themselves are deleted there only while the live globals say column rows belong to their
 * widgets. Every change to the rows ends in update(), which calls the virtual _setEntries so that
 * a subclass can push the new rows to its control; the base _setEntries does nothing. The
 * selection is stored as an index or an ID, but the base currentIndex() answers -1, so
 * currentEntry() and currentID() give nothing until a subclass overrides it.
 */
#include "orv_pui/Sources/ColumnEntriesWidget.h"

#include "orv_pui/Sources/Globals.h"
#include "orv_pui/Sources/RowLists.h"

namespace orv
{
namespace pui
{

// Starts with no header and no selection. The name vector is filled with columnCount empty strings
// so that columnCount() still reports the count; for example, 3 gives three empty names.
ColumnEntriesWidget::ColumnEntriesWidget(Type type, const aip::Rect& frame, uint16_t columnCount)
    : Widget(type, frame, std::string()), __hasHeader(false),
      __columnNames(new utils::Vector<std::string>()),
      __entries(new utils::Vector<BaseColumnEntryData*>()), __currentIndex(-1)
{
    for (uint16_t i = 0; i < columnCount; ++i)
        __columnNames->push_back(std::string());
}

// The names are copied into a vector of the widget's own, and the header flag is set so that
// columnNames() hands them out.
ColumnEntriesWidget::ColumnEntriesWidget(Type type, const aip::Rect& frame,
                                         const utils::Vector<std::string>& columnNames)
    : Widget(type, frame, std::string()), __hasHeader(true),
      __columnNames(new utils::Vector<std::string>(columnNames)),
      __entries(new utils::Vector<BaseColumnEntryData*>()), __currentIndex(-1)
{
}

ColumnEntriesWidget::~ColumnEntriesWidget()
{
    __destructCommon();
}

// Frees the name vector first. The row objects are deleted only when the globals exist and say
// that column rows are owned; otherwise only the vector holding their pointers goes.
void ColumnEntriesWidget::__destructCommon()
{
    delete __columnNames;
    __columnNames = nullptr;
    // liveGlobals() can answer null, which is checked here; in that case rows are never deleted.
    Globals* globals = liveGlobals();
    if (globals != nullptr && globals->columnEntriesOwned)
        deleteRows(*__entries);
    delete __entries;
    __entries = nullptr;
}

// Takes over the header flag and the names by value. The destination vector must already exist,
// and every constructor makes one.
void ColumnEntriesWidget::__copyColumns(const ColumnEntriesWidget& other)
{
    __hasHeader = other.__hasHeader;
    *__columnNames = *other.__columnNames;
}

// Resets both halves of the stored selection, so that no old index or ID points into rows that
// replace the current ones.
void ColumnEntriesWidget::__forgetStoredSelection()
{
    __currentIndex = -1;
    __currentID.clear();
}

void ColumnEntriesWidget::update() const
{
    // update() is const but _setEntries is not, hence the cast; this call is how every row change
    // reaches the subclass's control.
    const_cast<ColumnEntriesWidget*>(this)->_setEntries();
}

int32_t ColumnEntriesWidget::currentIndex() const
{
    // The base has no control to ask, so it reports no selection whatever __currentIndex holds;
    // subclasses can fall back to __storedIndex().
    return -1;
}

bool ColumnEntriesWidget::setCurrentIndex(int32_t index)
{
    // Accepts 0 to size-1 only. With 4 rows, 4 or -1 is refused and leaves the stored selection
    // untouched.
    if (index < 0 || size_t(index) >= __entries->size())
        return false;
    __currentIndex = index;
    // A stored index drops any stored ID, so only one of the two describes the selection.
    __currentID.clear();
    return true;
}

std::string ColumnEntriesWidget::currentID() const
{
    BaseColumnEntryData* row = currentEntry();
    return row != nullptr ? row->entryID() : std::string();
}

bool ColumnEntriesWidget::__setCurrentIDCommon(const std::string& id)
{
    if (findRowByID(*__entries, id) < 0)
        return false;
    __currentID = id;
    return true;
}

bool ColumnEntriesWidget::setCurrentID(const std::string& id)
{
    if (!__setCurrentIDCommon(id))
        return false;
    // The ID was stored just above; the virtual setCurrentIndex then stores the first row with
    // that ID and, on success, clears __currentID again, so the index is what remains.
    __currentIndex = -1;
    setCurrentIndex(findRowByID(*__entries, id));
    return true;
}

bool ColumnEntriesWidget::hasHeader() const
{
    return __hasHeader;
}

uint16_t ColumnEntriesWidget::columnCount() const
{
    return uint16_t(__columnNames->size());
}

const utils::Vector<std::string>* ColumnEntriesWidget::columnNames() const
{
    // Without a header the names still exist (as empty strings when built from a count) but are
    // hidden as null.
    return __hasHeader ? __columnNames : nullptr;
}

const utils::Vector<BaseColumnEntryData*>* ColumnEntriesWidget::entries() const
{
    return __entries;
}

bool ColumnEntriesWidget::hasEntry(const std::string& id) const
{
    return findRowByID(*__entries, id) >= 0;
}

void ColumnEntriesWidget::setEntries(const utils::Vector<BaseColumnEntryData*>& rows,
                                     bool deleteOld)
{
    // Goes through the virtual _cleanupAndCopyEntries so that a subclass can clear its control
    // first; deleteOld is passed on to replaceRows.
    _cleanupAndCopyEntries(rows, deleteOld);
    update();
}

void ColumnEntriesWidget::pushEntry(BaseColumnEntryData* row)
{
    // Duplicates are judged by entry ID. A refused row is not stored and is not deleted.
    if (row == nullptr || hasEntry(row->entryID()))
        return;
    __entries->push_back(row);
    update();
}

BaseColumnEntryData* ColumnEntriesWidget::popEntry()
{
    if (__entries->empty())
        return nullptr;
    BaseColumnEntryData* row = __entries->back();
    __entries->pop_back();
    update();
    return row;
}

bool ColumnEntriesWidget::insertEntry(BaseColumnEntryData* row, const std::string& afterID)
{
    if (row == nullptr || hasEntry(row->entryID()))
        return false;
    const int32_t anchor = findRowByID(*__entries, afterID);
    if (anchor < 0)
        return false;
    // Lands right after the anchor. With rows A, B, C and afterID B, anchor is 1 and the row goes
    // to index 2, giving A, B, row, C.
    __entries->insert(__entries->begin() + anchor + 1, row);
    update();
    return true;
}

BaseColumnEntryData* ColumnEntriesWidget::removeEntry(const std::string& id)
{
    const int32_t index = findRowByID(*__entries, id);
    if (index < 0)
        return nullptr;
    BaseColumnEntryData* row = (*__entries)[size_t(index)];
    // Only the first match is taken out, and it is not deleted.
    __entries->erase(size_t(index));
    update();
    return row;
}

void ColumnEntriesWidget::clearEntries(bool deleteOld)
{
    // Goes through the virtual setEntries, so subclass overrides of it run as well.
    setEntries(utils::Vector<BaseColumnEntryData*>(), deleteOld);
}

void ColumnEntriesWidget::_setEntries() {}

void ColumnEntriesWidget::_cleanupAndCopyEntries(const utils::Vector<BaseColumnEntryData*>& rows,
                                                 bool deleteOld)
{
    replaceRows(*__entries, rows, deleteOld);
}

BaseColumnEntryData* ColumnEntriesWidget::currentEntry() const
{
    // Asks the virtual currentIndex(), so this is null in the base. The bounds are rechecked
    // because a subclass's index comes from its control.
    const int32_t index = currentIndex();
    if (index < 0 || size_t(index) >= __entries->size())
        return nullptr;
    return (*__entries)[size_t(index)];
}

} // namespace pui
} // namespace orv
