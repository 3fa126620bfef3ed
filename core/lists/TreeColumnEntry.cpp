/*
 * Implements the multi-column tree row handle. Each handle points at a container whose count goes
 * up on every copy. A row built with a non-empty entry ID gets a platform row made from its
 * values, split into per-column texts, PNG ids and SVG ids. That row is wrapped in a data record,
 * and the container is registered in the globals' registry. Every accessor goes through rowOf, so
 * an empty row answers empty values and ignores setters. Children are shared handles in the
 * record's list: pushChild refuses cycles through __holds, and popChild also unlinks the platform
 * child.
 */
#include "core/lists/TreeColumnEntry.h"

#include "core/lists/EntryCells.h"
#include "core/lists/EntryHandles.h"
#include "core/lists/IntTreeColumnEntryContainer.h"
#include "core/lists/IntTreeColumnEntryData.h"
#include "orv_pui/Sources/TreeColumnEntryData.h"
#include "orv_pui/Sources/TreeRows.h"
#include "utils/BlockPool.h"

namespace orv
{
namespace core
{

namespace
{
// The member of Globals that holds this kind's registry, handed to the shared release and
// assignment helpers.
const __EntryRegistry<__IntTreeColumnEntryContainer> registry = &Globals::treeColumnEntryRegistry;

// Null both for a null container and for one without a data record (an empty row). Later code
// dereferences data->children whenever this is non-null.
pui::TreeColumnEntryData* rowOf(const __IntTreeColumnEntryContainer* container)
{
    return container != nullptr && container->data != nullptr ? container->data->row : nullptr;
}
} // namespace

// A fresh container with count 1 and no data record: an empty row.
TreeColumnEntry::TreeColumnEntry() : __data(new __IntTreeColumnEntryContainer)
{
    __data->count = 1;
}

// The copy shares the container, so setters through either handle reach the same row and children.
TreeColumnEntry::TreeColumnEntry(const TreeColumnEntry& other) : __data(other.__data)
{
    if (__data != nullptr)
        ++__data->count;
}

TreeColumnEntry::TreeColumnEntry(const std::string& entryID, const std::vector<EntryValue>& values,
                                 const std::vector<void*>& userData, bool enabled, bool expanded,
                                 const std::vector<bool>& editable)
    : TreeColumnEntry()
{
    Globals* globals = core::globals();
    // Returning here leaves the default empty row (count 1, no record), which is never registered.
    if (entryID.empty() || globals == nullptr)
        return;
    // Every column keeps its text, PNG ids and SVG ids, whatever kinds its neighbours have.
    __EntryCells cells = __entryCells(values);
    pui::TreeColumnEntryData* row =
        new pui::TreeColumnEntryData(entryID, cells.texts, cells.imageIDs, cells.vectorIDs,
                                     editable, enabled, expanded);
    row->setUserData(userData);
    __data->data = new __IntTreeColumnEntryData;
    __data->data->row = row;
    // The registry gets the container's uuid, the container and its registryEntry field; its
    // answer is kept in registered.
    __data->registered =
        globals->treeColumnEntryRegistry.insertLast(__data->uuid, __data, __data->registryEntry);
}

TreeColumnEntry::~TreeColumnEntry()
{
    __releaseEntry(__data, registry);
}

TreeColumnEntry& TreeColumnEntry::operator=(const TreeColumnEntry& other)
{
    // Skipping self-assignment keeps the helper from ever getting the same container as both old
    // and new record.
    if (&other != this)
        __assignEntry(__data, other.__data, registry);
    return *this;
}

pui::BaseTreeColumnEntryData* TreeColumnEntry::__impl() const
{
    return rowOf(__data);
}

bool TreeColumnEntry::isEmpty() const
{
    return __impl() == nullptr;
}

std::string TreeColumnEntry::entryID() const
{
    pui::TreeColumnEntryData* row = rowOf(__data);
    return row != nullptr ? row->entryID() : std::string();
}

void TreeColumnEntry::setEntryID(const std::string& entryID)
{
    if (pui::TreeColumnEntryData* row = rowOf(__data))
        row->setEntryID(entryID);
}

std::vector<EntryValue> TreeColumnEntry::values() const
{
    pui::TreeColumnEntryData* row = rowOf(__data);
    return row != nullptr ? __entryValues(row->values(), row->imageIDs(), row->vectorIDs())
                          : std::vector<EntryValue>();
}

void TreeColumnEntry::setValues(const std::vector<EntryValue>& values)
{
    pui::TreeColumnEntryData* row = rowOf(__data);
    if (row == nullptr)
        return;
    // All three lists are replaced together, so no column keeps a text or id from an earlier
    // value.
    const __EntryCells cells = __entryCells(values);
    row->setValues(cells.texts);
    row->setImageIDs(cells.imageIDs);
    row->setVectorIDs(cells.vectorIDs);
}

bool TreeColumnEntry::enabled() const
{
    pui::TreeColumnEntryData* row = rowOf(__data);
    return row != nullptr && row->enabled();
}

void TreeColumnEntry::setEnabled(bool enabled)
{
    if (pui::TreeColumnEntryData* row = rowOf(__data))
        row->setEnabled(enabled);
}

bool TreeColumnEntry::expanded() const
{
    pui::TreeColumnEntryData* row = rowOf(__data);
    return row != nullptr && row->expanded();
}

void TreeColumnEntry::setExpanded(bool expanded)
{
    if (pui::TreeColumnEntryData* row = rowOf(__data))
        row->setExpanded(expanded);
}

std::vector<bool> TreeColumnEntry::editable() const
{
    pui::TreeColumnEntryData* row = rowOf(__data);
    return row != nullptr ? row->editable() : std::vector<bool>();
}

void TreeColumnEntry::setEditable(const std::vector<bool>& editable)
{
    if (pui::TreeColumnEntryData* row = rowOf(__data))
        row->setEditable(editable);
}

std::vector<void*> TreeColumnEntry::userData() const
{
    pui::TreeColumnEntryData* row = rowOf(__data);
    return row != nullptr ? row->userData() : std::vector<void*>();
}

void TreeColumnEntry::setUserData(const std::vector<void*>& data)
{
    if (pui::TreeColumnEntryData* row = rowOf(__data))
        row->setUserData(data);
}

uint32_t TreeColumnEntry::childCount() const
{
    return rowOf(__data) != nullptr ? uint32_t(__data->data->children->size()) : 0;
}

std::unique_ptr<TreeColumnEntry> TreeColumnEntry::childAtIndex(uint32_t index) const
{
    if (rowOf(__data) == nullptr || index >= __data->data->children->size())
        return nullptr;
    const std::shared_ptr<TreeColumnEntry>& child = (*__data->data->children)[index];
    // A null slot gives null; otherwise the new handle shares the child's container rather than
    // copying the row.
    return child ? std::unique_ptr<TreeColumnEntry>(new TreeColumnEntry(*child)) : nullptr;
}

const TreeColumnEntry* TreeColumnEntry::__childAt(uint32_t index) const
{
    if (rowOf(__data) == nullptr || index >= __data->data->children->size())
        return nullptr;
    return (*__data->data->children)[index].get();
}

// Depth-first over the public children; an empty row has no list to search.
bool TreeColumnEntry::__holds(const __IntTreeColumnEntryContainer* container) const
{
    if (__data == container)
        return true;
    if (rowOf(__data) == nullptr)
        return false;
    for (const std::shared_ptr<TreeColumnEntry>& child : *__data->data->children)
        if (child && child->__holds(container))
            return true;
    return false;
}

bool TreeColumnEntry::pushChild(const TreeColumnEntry& child)
{
    // Example: A has child B, and B.pushChild(A) runs A.__holds(B's container). That finds B among
    // A's children, so the push is refused and no cycle forms.
    if (rowOf(__data) == nullptr || child.isEmpty() || child.__holds(__data))
        return false;
    // A list pushes one child for every member row on every rebuild: the handle and its count
    // share one block of a pool, and a row's first child makes room for a few.
    std::vector<std::shared_ptr<TreeColumnEntry>>& children = *__data->data->children;
    // Only the first push reserves, so later pushes grow the vector as usual.
    if (children.empty())
        children.reserve(4);
    children.push_back(
        std::allocate_shared<TreeColumnEntry>(utils::PoolAllocator<TreeColumnEntry>(), child));
    return true;
}

bool TreeColumnEntry::popChild(TreeColumnEntry& out)
{
    pui::TreeColumnEntryData* row = rowOf(__data);
    if (row == nullptr || __data->data->children->empty())
        return false;
    // The shared handle is copied before pop_back so the child stays alive while it is unlinked
    // and handed to out.
    std::shared_ptr<TreeColumnEntry> last = __data->data->children->back();
    __data->data->children->pop_back();
    // The child leaves the shown tree with its public list, not only at the next send.
    if (last)
    {
        pui::unlinkTreeChild<pui::BaseTreeColumnEntryData>(row, last->__impl());
        // Assigning makes out share the child's container; out's former record is given up through
        // operator=.
        out = *last;
    }
    return true;
}

bool TreeColumnEntry::operator==(const TreeColumnEntry& other) const
{
    // Two handles compare equal according to __sameEntry on their containers.
    return __sameEntry(__data, other.__data);
}

bool TreeColumnEntry::operator!=(const TreeColumnEntry& other) const
{
    return !(*this == other);
}

// Lets view code reach the platform row through the friend declaration; null for an empty row.
pui::BaseTreeColumnEntryData* __accessImpl(const TreeColumnEntry& entry)
{
    return entry.__impl();
}

} // namespace core
} // namespace orv
