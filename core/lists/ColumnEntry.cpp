/*
 * Implements the list row handle on a counted __IntColumnEntryContainer, whose data holds the
 * pui::ColumnEntryData row. Copies share the container and raise its count. Destruction and
 * assignment go through __releaseEntry and __assignEntry with the globals' columnEntryRegistry.
 * The full constructor splits the values into per-column text, PNG ids and SVG ids, builds the row
 * and inserts the container last in the registry. Each accessor reads or writes the row, and does
 * nothing or answers an empty default when there is none.
 */
#include "core/lists/ColumnEntry.h"

#include "core/lists/EntryCells.h"
#include "core/lists/EntryHandles.h"
#include "core/lists/IntColumnEntryContainer.h"
#include "core/lists/IntColumnEntryData.h"
#include "orv_pui/Sources/ColumnEntryData.h"

namespace orv
{
namespace core
{

namespace
{
// This is the Globals member that the release and assign helpers use to find the registry.
const __EntryRegistry<__IntColumnEntryContainer> registry = &Globals::columnEntryRegistry;

// This is null for a null container or for one that holds no data, which is how an entry is empty.
pui::ColumnEntryData* rowOf(const __IntColumnEntryContainer* container)
{
    return container != nullptr && container->data != nullptr ? container->data->row : nullptr;
}
} // namespace

// A fresh container with count 1 and no data stands for an empty entry.
ColumnEntry::ColumnEntry() : __data(new __IntColumnEntryContainer)
{
    __data->count = 1;
}

ColumnEntry::ColumnEntry(const ColumnEntry& other) : __data(other.__data)
{
    if (__data != nullptr)
        ++__data->count;
}

// Delegating to the default constructor means an early return still leaves a counted, empty
// container.
ColumnEntry::ColumnEntry(const std::string& entryID, const std::vector<EntryValue>& values,
                         const std::vector<void*>& userData, bool enabled,
                         const std::vector<bool>& editable)
    : ColumnEntry()
{
    Globals* globals = core::globals();
    // An empty entry ID or missing globals yields an empty entry that is never registered.
    if (entryID.empty() || globals == nullptr)
        return;
    // Every column keeps its text, PNG ids and SVG ids, whatever kinds its neighbours have.
    const __EntryCells cells = __entryCells(values);
    pui::ColumnEntryData* row =
        new pui::ColumnEntryData(entryID, cells.texts, cells.imageIDs, editable, enabled);
    // The row's constructor takes only texts and image ids, so SVG ids and user data are set
    // afterwards.
    row->setVectorIDs(cells.vectorIDs);
    row->setUserData(userData);
    __data->data = new __IntColumnEntryData;
    __data->data->row = row;
    // The container is keyed by its uuid, and insertLast fills registryEntry. registered records
    // whether the insert succeeded.
    __data->registered =
        globals->columnEntryRegistry.insertLast(__data->uuid, __data, __data->registryEntry);
}

ColumnEntry::~ColumnEntry()
{
    __releaseEntry(__data, registry);
}

ColumnEntry& ColumnEntry::operator=(const ColumnEntry& other)
{
    // Self-assignment is skipped before any count is touched.
    if (&other != this)
        __assignEntry(__data, other.__data, registry);
    return *this;
}

pui::BaseColumnEntryData* ColumnEntry::__impl() const
{
    return rowOf(__data);
}

bool ColumnEntry::isEmpty() const
{
    return __impl() == nullptr;
}

std::string ColumnEntry::entryID() const
{
    pui::ColumnEntryData* row = rowOf(__data);
    return row != nullptr ? row->entryID() : std::string();
}

void ColumnEntry::setEntryID(const std::string& entryID)
{
    if (pui::ColumnEntryData* row = rowOf(__data))
        row->setEntryID(entryID);
}

std::vector<EntryValue> ColumnEntry::values() const
{
    pui::ColumnEntryData* row = rowOf(__data);
    // The values are rebuilt from the row's three parallel lists of texts, PNG ids and SVG ids.
    return row != nullptr ? __entryValues(row->values(), row->imageIDs(), row->vectorIDs())
                          : std::vector<EntryValue>();
}

void ColumnEntry::setValues(const std::vector<EntryValue>& values)
{
    pui::ColumnEntryData* row = rowOf(__data);
    if (row == nullptr)
        return;
    // All three lists are replaced together so that each column keeps its cells aligned.
    const __EntryCells cells = __entryCells(values);
    row->setValues(cells.texts);
    row->setImageIDs(cells.imageIDs);
    row->setVectorIDs(cells.vectorIDs);
}

bool ColumnEntry::enabled() const
{
    pui::ColumnEntryData* row = rowOf(__data);
    return row != nullptr && row->enabled();
}

void ColumnEntry::setEnabled(bool enabled)
{
    if (pui::ColumnEntryData* row = rowOf(__data))
        row->setEnabled(enabled);
}

std::vector<bool> ColumnEntry::editable() const
{
    pui::ColumnEntryData* row = rowOf(__data);
    return row != nullptr ? row->editable() : std::vector<bool>();
}

void ColumnEntry::setEditable(const std::vector<bool>& editable)
{
    if (pui::ColumnEntryData* row = rowOf(__data))
        row->setEditable(editable);
}

std::vector<void*> ColumnEntry::userData() const
{
    pui::ColumnEntryData* row = rowOf(__data);
    return row != nullptr ? row->userData() : std::vector<void*>();
}

void ColumnEntry::setUserData(const std::vector<void*>& data)
{
    if (pui::ColumnEntryData* row = rowOf(__data))
        row->setUserData(data);
}

bool ColumnEntry::operator==(const ColumnEntry& other) const
{
    // __sameEntry decides equality from the two containers.
    return __sameEntry(__data, other.__data);
}

bool ColumnEntry::operator!=(const ColumnEntry& other) const
{
    return !(*this == other);
}

pui::BaseColumnEntryData* __accessImpl(const ColumnEntry& entry)
{
    return entry.__impl();
}

} // namespace core
} // namespace orv
