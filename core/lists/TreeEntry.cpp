/*
 * Implements the single-column tree row handle. Copies share one counted container, and a
 * non-empty entry ID gives it a data record holding a platform row. That row is built from a text,
 * PNG ids or SVG ids, and the container is registered in the globals' registry. Accessors go
 * through rowOf, so an empty row reads as empty values and ignores setters. Children are shared
 * handles kept in the record: pushChild refuses empty children and cycles, and popChild unlinks
 * the platform child before handing it out.
 */
#include "core/lists/TreeEntry.h"

#include "core/lists/EntryCells.h"
#include "core/lists/EntryHandles.h"
#include "core/lists/IntTreeEntryContainer.h"
#include "core/lists/IntTreeEntryData.h"
#include "orv_pui/Sources/TreeEntryData.h"
#include "orv_pui/Sources/TreeRows.h"

namespace orv
{
namespace core
{

namespace
{
// The member of Globals holding this kind's registry, used by the release and assignment helpers.
const __EntryRegistry<__IntTreeEntryContainer> registry = &Globals::treeEntryRegistry;

// Null for a null container or one without a record (empty row). The child methods rely on a
// non-null row meaning data->children can be dereferenced.
pui::TreeEntryData<void*>* rowOf(const __IntTreeEntryContainer* container)
{
    return container != nullptr && container->data != nullptr ? container->data->row : nullptr;
}
} // namespace

// New container, count 1, no record: an empty row.
TreeEntry::TreeEntry() : __data(new __IntTreeEntryContainer)
{
    __data->count = 1;
}

// The copy shares the container and raises its count.
TreeEntry::TreeEntry(const TreeEntry& other) : __data(other.__data)
{
    if (__data != nullptr)
        ++__data->count;
}

TreeEntry::TreeEntry(const std::string& entryID, const EntryValue& value, void* userData,
                     bool enabled, bool expanded, bool editable)
    : TreeEntry()
{
    Globals* globals = core::globals();
    // An empty entry ID or missing globals leaves the default empty row, never registered.
    if (entryID.empty() || globals == nullptr)
        return;
    pui::TreeEntryData<void*>* row = nullptr;
    switch (value.type())
    {
    // The image and SVG constructors take no editable flag; only the text constructor below gets
    // it.
    case EntryValue::ImageIDsType:
        row = new pui::TreeEntryData<void*>(entryID, __platformImageIDs(value.imageIDs()), enabled,
                                            expanded, userData);
        break;
    case EntryValue::SVGIDsType:
        row = new pui::TreeEntryData<void*>(entryID, __platformVectorIDs(value.svgIDs()), enabled,
                                            expanded, userData);
        break;
    // Any other kind is stored through its string value.
    default:
        row = new pui::TreeEntryData<void*>(entryID, value.stringValue(), editable, enabled,
                                            expanded, userData);
        break;
    }
    __data->data = new __IntTreeEntryData;
    __data->data->row = row;
    // The registry is given the container's uuid, the container and its registryEntry field; the
    // answer goes into registered.
    __data->registered =
        globals->treeEntryRegistry.insertLast(__data->uuid, __data, __data->registryEntry);
}

TreeEntry::~TreeEntry()
{
    __releaseEntry(__data, registry);
}

TreeEntry& TreeEntry::operator=(const TreeEntry& other)
{
    // Self-assignment is skipped so the helper never gets one container on both sides.
    if (&other != this)
        __assignEntry(__data, other.__data, registry);
    return *this;
}

pui::BaseTreeEntryData* TreeEntry::__impl() const
{
    return rowOf(__data);
}

bool TreeEntry::isEmpty() const
{
    return __impl() == nullptr;
}

std::string TreeEntry::entryID() const
{
    pui::TreeEntryData<void*>* row = rowOf(__data);
    return row != nullptr ? row->entryID() : std::string();
}

void TreeEntry::setEntryID(const std::string& entryID)
{
    if (pui::TreeEntryData<void*>* row = rowOf(__data))
        row->setEntryID(entryID);
}

EntryValue TreeEntry::value() const
{
    pui::TreeEntryData<void*>* row = rowOf(__data);
    return row != nullptr ? __entryValue(row->value(), row->imageIDs(), row->vectorIDs())
                          : EntryValue(std::string());
}

void TreeEntry::setValue(const EntryValue& value)
{
    pui::TreeEntryData<void*>* row = rowOf(__data);
    if (row == nullptr)
        return;
    // Each of the three fields is set to the value when of its kind and cleared otherwise.
    // Example: setting SVG ids on a text row empties the text and PNG ids.
    row->setValue(value.type() == EntryValue::TextType ? value.stringValue() : std::string());
    row->setImageIDs(value.type() == EntryValue::ImageIDsType ? __platformImageIDs(value.imageIDs())
                                                              : pui::HierarchicalImageIDs());
    row->setVectorIDs(value.type() == EntryValue::SVGIDsType ? __platformVectorIDs(value.svgIDs())
                                                             : pui::HierarchicalVectorIDs());
}

bool TreeEntry::enabled() const
{
    pui::TreeEntryData<void*>* row = rowOf(__data);
    return row != nullptr && row->enabled();
}

void TreeEntry::setEnabled(bool enabled)
{
    if (pui::TreeEntryData<void*>* row = rowOf(__data))
        row->setEnabled(enabled);
}

bool TreeEntry::expanded() const
{
    pui::TreeEntryData<void*>* row = rowOf(__data);
    return row != nullptr && row->expanded();
}

void TreeEntry::setExpanded(bool expanded)
{
    if (pui::TreeEntryData<void*>* row = rowOf(__data))
        row->setExpanded(expanded);
}

bool TreeEntry::editable() const
{
    pui::TreeEntryData<void*>* row = rowOf(__data);
    return row != nullptr && row->editable();
}

void TreeEntry::setEditable(bool editable)
{
    if (pui::TreeEntryData<void*>* row = rowOf(__data))
        row->setEditable(editable);
}

void* TreeEntry::userData() const
{
    pui::TreeEntryData<void*>* row = rowOf(__data);
    return row != nullptr ? row->userData() : nullptr;
}

void TreeEntry::setUserData(void* data)
{
    if (pui::TreeEntryData<void*>* row = rowOf(__data))
        row->setUserData(data);
}

uint32_t TreeEntry::childCount() const
{
    return rowOf(__data) != nullptr ? uint32_t(__data->data->children->size()) : 0;
}

std::unique_ptr<TreeEntry> TreeEntry::childAtIndex(uint32_t index) const
{
    if (rowOf(__data) == nullptr || index >= __data->data->children->size())
        return nullptr;
    const std::shared_ptr<TreeEntry>& child = (*__data->data->children)[index];
    // Null slot gives null; otherwise a new handle sharing the child's container.
    return child ? std::unique_ptr<TreeEntry>(new TreeEntry(*child)) : nullptr;
}

const TreeEntry* TreeEntry::__childAt(uint32_t index) const
{
    if (rowOf(__data) == nullptr || index >= __data->data->children->size())
        return nullptr;
    return (*__data->data->children)[index].get();
}

// Searches the public children depth-first; an empty row has none.
bool TreeEntry::__holds(const __IntTreeEntryContainer* container) const
{
    if (__data == container)
        return true;
    if (rowOf(__data) == nullptr)
        return false;
    for (const std::shared_ptr<TreeEntry>& child : *__data->data->children)
        if (child && child->__holds(container))
            return true;
    return false;
}

bool TreeEntry::pushChild(const TreeEntry& child)
{
    // Example: if B is A's child, B.pushChild(A) fails because A.__holds(B's container) is true.
    if (rowOf(__data) == nullptr || child.isEmpty() || child.__holds(__data))
        return false;
    __data->data->children->push_back(std::make_shared<TreeEntry>(child));
    return true;
}

bool TreeEntry::popChild(TreeEntry& out)
{
    pui::TreeEntryData<void*>* row = rowOf(__data);
    if (row == nullptr || __data->data->children->empty())
        return false;
    // The shared handle is copied before pop_back so the child outlives its removal from the list.
    std::shared_ptr<TreeEntry> last = __data->data->children->back();
    __data->data->children->pop_back();
    // The child leaves the shown tree with its public list, not only at the next send.
    if (last)
    {
        pui::unlinkTreeChild<pui::BaseTreeEntryData>(row, last->__impl());
        // out then shares the child's container, giving up its own former record.
        out = *last;
    }
    return true;
}

bool TreeEntry::operator==(const TreeEntry& other) const
{
    // Equality is whatever __sameEntry says of the two containers.
    return __sameEntry(__data, other.__data);
}

bool TreeEntry::operator!=(const TreeEntry& other) const
{
    return !(*this == other);
}

// Friend accessor used by view code to reach the platform row; null for an empty row.
pui::BaseTreeEntryData* __accessImpl(const TreeEntry& entry)
{
    return entry.__impl();
}

} // namespace core
} // namespace orv
