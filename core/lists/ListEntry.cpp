/*
 * ListEntry is a counted handle on a shared container that holds the platform row. Copies share
 * the container and raise its count. __release lowers the count, and the last holder removes the
 * container from the globals' list-entry registry and deletes it. Accessors go through __impl and
 * answer empty defaults when there is no platform row. Equality compares record keys, not
 * contents.
 */
#include "core/lists/ListEntry.h"

#include "aip/plugin/SharedNames.h"
#include "core/lists/IntListEntryContainer.h"
#include "core/lists/IntListEntryData.h"
#include "core/plugin/Globals.h"
#include "orv_pui/Sources/EntryData.h"

namespace orv
{
namespace core
{

// The same text the menus and the platform rows take for a divider.
const std::string ListEntry::separatorValue = aip::menuItemSeparator;

// Count starts at 1 for this handle, with no data and no registry entry, so the row is empty.
ListEntry::ListEntry() : __data(new __IntListEntryContainer)
{
    __data->count = 1;
}

ListEntry::ListEntry(const ListEntry& other) : __data(other.__data)
{
    if (__data != nullptr)
        ++__data->count;
}

ListEntry::ListEntry(const std::string& entryID, const std::string& value, void* userData,
                     bool enabled, bool editable)
    : ListEntry()
{
    Globals* globals = core::globals();
    // An empty ID or missing globals leaves an empty row whose container still exists with count
    // 1.
    if (entryID.empty() || globals == nullptr)
        return;
    __data->data = new __IntListEntryData;
    __data->data->row = new pui::EntryData<void*>(entryID, value, editable, enabled, userData);
    // registered keeps insertLast's result, so only a container that was actually entered is
    // erased later.
    __data->registered =
        globals->listEntryRegistry.insertLast(__data->uuid, __data, __data->registryEntry);
}

ListEntry::~ListEntry()
{
    __release();
}

// The handle lets go of its container first, whatever happens to the container. count-- <= 1
// compares the value before the decrement: with two handles, the first release leaves 1, and the
// second finds 1 and deletes. Without globals the handle keeps its container.
void ListEntry::__release()
{
    Globals* globals = core::globals();
    if (globals == nullptr || __data == nullptr)
        return;
    __IntListEntryContainer* container = __data;
    __data = nullptr;
    if (container->count-- <= 1)
    {
        // The stored iterator erases the entry without a key search.
        if (container->registered)
            globals->listEntryRegistry.eraseAt(container->registryEntry);
        delete container;
    }
}

ListEntry& ListEntry::operator=(const ListEntry& other)
{
    // Nothing happens on self-assignment, without globals, on handles without a container, or when
    // both already share one.
    if (&other == this || core::globals() == nullptr || __data == nullptr ||
        other.__data == nullptr || __data == other.__data)
        return *this;
    __IntListEntryContainer* shared = other.__data;
    // The other record's count is raised before this handle lets go of its own record.
    ++shared->count;
    __release();
    __data = shared;
    return *this;
}

pui::EntryData<void*>* ListEntry::__impl() const
{
    // Null without a container or without data; isEmpty and every accessor rest on this.
    return __data != nullptr && __data->data != nullptr ? __data->data->row : nullptr;
}

bool ListEntry::isEmpty() const
{
    return __impl() == nullptr;
}

std::string ListEntry::entryID() const
{
    pui::EntryData<void*>* row = __impl();
    return row != nullptr ? row->entryID() : std::string();
}

void ListEntry::setEntryID(const std::string& entryID)
{
    if (pui::EntryData<void*>* row = __impl())
        row->setEntryID(entryID);
}

std::string ListEntry::value() const
{
    pui::EntryData<void*>* row = __impl();
    return row != nullptr ? row->value() : std::string();
}

void ListEntry::setValue(const std::string& value)
{
    if (pui::EntryData<void*>* row = __impl())
        row->setValue(value);
}

bool ListEntry::enabled() const
{
    pui::EntryData<void*>* row = __impl();
    return row != nullptr && row->enabled();
}

void ListEntry::setEnabled(bool enabled)
{
    if (pui::EntryData<void*>* row = __impl())
        row->setEnabled(enabled);
}

bool ListEntry::editable() const
{
    pui::EntryData<void*>* row = __impl();
    return row != nullptr && row->editable();
}

void ListEntry::setEditable(bool editable)
{
    if (pui::EntryData<void*>* row = __impl())
        row->setEditable(editable);
}

void* ListEntry::userData() const
{
    pui::EntryData<void*>* row = __impl();
    return row != nullptr ? row->userData() : nullptr;
}

void ListEntry::setUserData(void* data)
{
    if (pui::EntryData<void*>* row = __impl())
        row->setUserData(data);
}

// Two handles without containers are equal, and so are two without data. Otherwise only handles on
// one record are equal, so two entries built separately with the same ID and value differ, while
// copies compare equal.
bool ListEntry::operator==(const ListEntry& other) const
{
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    if (__data->data == nullptr || other.__data->data == nullptr)
        return __data->data == nullptr && other.__data->data == nullptr;
    return __data->uuid == other.__data->uuid;
}

bool ListEntry::operator!=(const ListEntry& other) const
{
    return !(*this == other);
}

pui::EntryData<void*>* __accessImpl(const ListEntry& entry)
{
    return entry.__impl();
}

} // namespace core
} // namespace orv
