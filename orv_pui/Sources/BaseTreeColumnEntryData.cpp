#include "orv_pui/Sources/BaseTreeColumnEntryData.h"

#include "orv_pui/Sources/TreeRows.h"

#include <utility>

namespace orv
{
namespace pui
{

BaseTreeColumnEntryData::BaseTreeColumnEntryData(const std::string& entryID,
                                                 const std::vector<std::string>& values,
                                                 const std::vector<HierColumnImageIDs>& imageIDs,
                                                 const std::vector<bool>& editable, bool enabled,
                                                 bool expanded)
    : __entryID(entryID), __values(values), __editable(editable), __imageIDs(imageIDs),
      __enabled(enabled), __expanded(expanded), __parent(nullptr)
{
}

BaseTreeColumnEntryData::BaseTreeColumnEntryData(const std::string& entryID,
                                                 const std::vector<std::string>& values,
                                                 const std::vector<HierColumnVectorIDs>& vectorIDs,
                                                 const std::vector<bool>& editable, bool enabled,
                                                 bool expanded)
    : __entryID(entryID), __values(values), __editable(editable), __vectorIDs(vectorIDs),
      __enabled(enabled), __expanded(expanded), __parent(nullptr)
{
}

BaseTreeColumnEntryData::BaseTreeColumnEntryData(std::string entryID,
                                                 std::vector<std::string>&& values,
                                                 std::vector<HierColumnImageIDs>&& imageIDs,
                                                 std::vector<HierColumnVectorIDs>&& vectorIDs,
                                                 std::vector<bool> editable, bool enabled,
                                                 bool expanded)
    : __entryID(std::move(entryID)), __values(std::move(values)), __editable(std::move(editable)),
      __imageIDs(std::move(imageIDs)), __vectorIDs(std::move(vectorIDs)), __enabled(enabled),
      __expanded(expanded), __parent(nullptr)
{
}

BaseTreeColumnEntryData::BaseTreeColumnEntryData(const BaseTreeColumnEntryData& other)
    : __entryID(other.__entryID), __values(other.__values), __editable(other.__editable),
      __imageIDs(other.__imageIDs), __vectorIDs(other.__vectorIDs), __enabled(other.__enabled),
      __expanded(other.__expanded), __parent(nullptr)
{
}

BaseTreeColumnEntryData::~BaseTreeColumnEntryData()
{
    destroyTreeRow(this, __parent);
}

void BaseTreeColumnEntryData::__releaseChildren()
{
    releaseTreeChildren(this);
}

BaseTreeColumnEntryData* BaseTreeColumnEntryData::parent() const
{
    return __parent;
}

std::string BaseTreeColumnEntryData::entryID() const
{
    return __entryID;
}

void BaseTreeColumnEntryData::setEntryID(const std::string& id)
{
    __entryID = id;
}

std::vector<std::string> BaseTreeColumnEntryData::values() const
{
    return __values;
}

void BaseTreeColumnEntryData::setValues(const std::vector<std::string>& values)
{
    __values = values;
}

std::vector<bool> BaseTreeColumnEntryData::editable() const
{
    return __editable;
}

void BaseTreeColumnEntryData::setEditable(const std::vector<bool>& editable)
{
    __editable = editable;
}

std::vector<HierColumnImageIDs> BaseTreeColumnEntryData::imageIDs() const
{
    return __imageIDs;
}

void BaseTreeColumnEntryData::setImageIDs(const std::vector<HierColumnImageIDs>& ids)
{
    __imageIDs = ids;
}

std::vector<HierColumnVectorIDs> BaseTreeColumnEntryData::vectorIDs() const
{
    return __vectorIDs;
}

void BaseTreeColumnEntryData::setVectorIDs(const std::vector<HierColumnVectorIDs>& ids)
{
    __vectorIDs = ids;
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
