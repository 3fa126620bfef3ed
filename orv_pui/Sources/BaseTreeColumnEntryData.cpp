/*
 * Implements the multi-column tree row. The constructors pack the entry ID, the texts, the PNG
 * ids, the SVG ids and the editable flags into one TreeRowContent, and each accessor reads or
 * writes through that content, returning its result by value. Enabled, expanded and the parent
 * link are plain fields. Destruction and the release of children are passed to destroyTreeRow and
 * releaseTreeChildren, the same helpers the single-column row calls, so both row kinds follow one
 * set of tree-linking rules.
 */
#include "orv_pui/Sources/BaseTreeColumnEntryData.h"

#include "orv_pui/Sources/TreeRows.h"

namespace orv
{
namespace pui
{

// PNG-id form: an empty SVG-id list goes to the content. The parent stays null until a tree widget
// links the row with __setParent.
BaseTreeColumnEntryData::BaseTreeColumnEntryData(const std::string& entryID,
                                                 const std::vector<std::string>& values,
                                                 const std::vector<HierColumnImageIDs>& imageIDs,
                                                 const std::vector<bool>& editable, bool enabled,
                                                 bool expanded)
    : __content(entryID, values, imageIDs, {}, editable), __enabled(enabled), __expanded(expanded),
      __parent(nullptr)
{
}

// SVG-id form: an empty PNG-id list goes to the content in the PNG slot.
BaseTreeColumnEntryData::BaseTreeColumnEntryData(const std::string& entryID,
                                                 const std::vector<std::string>& values,
                                                 const std::vector<HierColumnVectorIDs>& vectorIDs,
                                                 const std::vector<bool>& editable, bool enabled,
                                                 bool expanded)
    : __content(entryID, values, {}, vectorIDs, editable), __enabled(enabled), __expanded(expanded),
      __parent(nullptr)
{
}

BaseTreeColumnEntryData::BaseTreeColumnEntryData(const std::string& entryID,
                                                 const std::vector<std::string>& values,
                                                 const std::vector<HierColumnImageIDs>& imageIDs,
                                                 const std::vector<HierColumnVectorIDs>& vectorIDs,
                                                 const std::vector<bool>& editable, bool enabled,
                                                 bool expanded)
    : __content(entryID, values, imageIDs, vectorIDs, editable), __enabled(enabled),
      __expanded(expanded), __parent(nullptr)
{
}

// The children list is left out of the initialiser list, so it is default-constructed, and the
// parent is null. A clone is therefore unlinked and owns no rows until a tree widget links it
// again.
BaseTreeColumnEntryData::BaseTreeColumnEntryData(const BaseTreeColumnEntryData& other)
    : __content(other.__content), __enabled(other.__enabled), __expanded(other.__expanded),
      __parent(nullptr)
{
}

BaseTreeColumnEntryData::~BaseTreeColumnEntryData()
{
    // The row and its parent link go to the same helper that BaseTreeEntryData's destructor uses.
    // Keep __parent accurate through __setParent, because this call is the only place the
    // destructor uses it.
    destroyTreeRow(this, __parent);
}

void BaseTreeColumnEntryData::__releaseChildren()
{
    // Only the list is emptied. Code that calls this must already hold the child rows elsewhere,
    // or they are no longer reachable from this row.
    releaseTreeChildren(this);
}

BaseTreeColumnEntryData* BaseTreeColumnEntryData::parent() const
{
    return __parent;
}

std::string BaseTreeColumnEntryData::entryID() const
{
    // The content hands out a view of its pooled block. Building a std::string gives the caller an
    // owned copy, which stays valid after a later setEntryID. Comparisons that need no copy can
    // use __entryIDText.
    return std::string(__content.entryID());
}

void BaseTreeColumnEntryData::setEntryID(const std::string& id)
{
    __content.setEntryID(id);
}

std::vector<std::string> BaseTreeColumnEntryData::values() const
{
    return __content.texts();
}

void BaseTreeColumnEntryData::setValues(const std::vector<std::string>& values)
{
    // The texts are replaced as one list. The content does not check this list's length against
    // the editable or id lists.
    __content.setTexts(values);
}

std::vector<bool> BaseTreeColumnEntryData::editable() const
{
    return __content.editable();
}

void BaseTreeColumnEntryData::setEditable(const std::vector<bool>& editable)
{
    __content.setEditable(editable);
}

std::vector<HierColumnImageIDs> BaseTreeColumnEntryData::imageIDs() const
{
    return __content.imageIDs();
}

void BaseTreeColumnEntryData::setImageIDs(const std::vector<HierColumnImageIDs>& ids)
{
    __content.setImageIDs(ids);
}

std::vector<HierColumnVectorIDs> BaseTreeColumnEntryData::vectorIDs() const
{
    return __content.vectorIDs();
}

void BaseTreeColumnEntryData::setVectorIDs(const std::vector<HierColumnVectorIDs>& ids)
{
    __content.setVectorIDs(ids);
}

bool BaseTreeColumnEntryData::enabled() const
{
    return __enabled;
}

void BaseTreeColumnEntryData::setEnabled(bool enabled)
{
    __enabled = enabled;
}

bool BaseTreeColumnEntryData::expanded() const
{
    return __expanded;
}

void BaseTreeColumnEntryData::setExpanded(bool expanded)
{
    __expanded = expanded;
}

} // namespace pui
} // namespace orv
