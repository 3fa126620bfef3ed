/*
 * Implements the single-column tree row, keeping each field as its own member instead of a pooled
 * block. The constructor chosen decides whether the row carries a text, PNG ids or SVG ids, and
 * the id-only forms leave the text empty and the row not editable. The getters return copies.
 * Destruction and the release of children go to the tree helpers shared with the multi-column row,
 * which use the parent link set by __setParent.
 */
#include "orv_pui/Sources/BaseTreeEntryData.h"

#include "orv_pui/Sources/TreeRows.h"

namespace orv
{
namespace pui
{

// Text form: both id members are default-constructed.
BaseTreeEntryData::BaseTreeEntryData(const std::string& entryID, const std::string& value,
                                     bool editable, bool enabled, bool expanded)
    : __entryID(entryID), __value(value), __editable(editable), __enabled(enabled),
      __expanded(expanded), __parent(nullptr)
{
}

// __value is not in the list, so it starts empty, and the SVG ids are default-constructed.
BaseTreeEntryData::BaseTreeEntryData(const std::string& entryID, const HierarchicalImageIDs& ids,
                                     bool enabled, bool expanded)
    : __entryID(entryID), __editable(false), __imageIDs(ids), __enabled(enabled),
      __expanded(expanded), __parent(nullptr)
{
}

BaseTreeEntryData::BaseTreeEntryData(const std::string& entryID, const HierarchicalVectorIDs& ids,
                                     bool enabled, bool expanded)
    : __entryID(entryID), __editable(false), __vectorIDs(ids), __enabled(enabled),
      __expanded(expanded), __parent(nullptr)
{
}

// The children list is default-constructed and the parent is null, so a clone starts outside any
// tree. Every other field, including the editable flag, is copied.
BaseTreeEntryData::BaseTreeEntryData(const BaseTreeEntryData& other)
    : __entryID(other.__entryID), __value(other.__value), __editable(other.__editable),
      __imageIDs(other.__imageIDs), __vectorIDs(other.__vectorIDs), __enabled(other.__enabled),
      __expanded(other.__expanded), __parent(nullptr)
{
}

BaseTreeEntryData::~BaseTreeEntryData()
{
    // This relies on __parent being the row whose children list holds this row, as the tree
    // widgets set it.
    destroyTreeRow(this, __parent);
}

void BaseTreeEntryData::__releaseChildren()
{
    releaseTreeChildren(this);
}

BaseTreeEntryData* BaseTreeEntryData::parent() const
{
    return __parent;
}

std::string BaseTreeEntryData::entryID() const
{
    // This returns a copy. __entryIDText gives the stored string by reference for walks that only
    // compare.
    return __entryID;
}

void BaseTreeEntryData::setEntryID(const std::string& id)
{
    __entryID = id;
}

std::string BaseTreeEntryData::value() const
{
    return __value;
}

void BaseTreeEntryData::setValue(const std::string& value)
{
    __value = value;
}

bool BaseTreeEntryData::editable() const
{
    return __editable;
}

void BaseTreeEntryData::setEditable(bool editable)
{
    __editable = editable;
}

HierarchicalImageIDs BaseTreeEntryData::imageIDs() const
{
    return __imageIDs;
}

void BaseTreeEntryData::setImageIDs(const HierarchicalImageIDs& ids)
{
    __imageIDs = ids;
}

HierarchicalVectorIDs BaseTreeEntryData::vectorIDs() const
{
    return __vectorIDs;
}

void BaseTreeEntryData::setVectorIDs(const HierarchicalVectorIDs& ids)
{
    __vectorIDs = ids;
}

bool BaseTreeEntryData::enabled() const
{
    return __enabled;
}

void BaseTreeEntryData::setEnabled(bool enabled)
{
    __enabled = enabled;
}

bool BaseTreeEntryData::expanded() const
{
    return __expanded;
}

void BaseTreeEntryData::setExpanded(bool expanded)
{
    __expanded = expanded;
}

} // namespace pui
} // namespace orv
