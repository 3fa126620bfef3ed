#include "orv_pui/Sources/BaseTreeColumnEntryData.h"

#include "orv_pui/Sources/TreeRows.h"

#include <iterator>
#include <utility>

namespace orv
{
namespace pui
{

namespace
{

template <class Stored, class Given> Stored copied(const Given& list)
{
    return Stored(list.begin(), list.end());
}

template <class Stored, class Given> Stored moved(Given&& list)
{
    return Stored(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
}

} // namespace

BaseTreeColumnEntryData::BaseTreeColumnEntryData(const std::string& entryID,
                                                 const std::vector<std::string>& values,
                                                 const std::vector<HierColumnImageIDs>& imageIDs,
                                                 const std::vector<bool>& editable, bool enabled,
                                                 bool expanded)
    : __entryID(entryID), __values(copied<decltype(__values)>(values)),
      __editable(copied<decltype(__editable)>(editable)),
      __imageIDs(copied<decltype(__imageIDs)>(imageIDs)),
      __enabled(enabled), __expanded(expanded), __parent(nullptr)
{
}

BaseTreeColumnEntryData::BaseTreeColumnEntryData(const std::string& entryID,
                                                 const std::vector<std::string>& values,
                                                 const std::vector<HierColumnVectorIDs>& vectorIDs,
                                                 const std::vector<bool>& editable, bool enabled,
                                                 bool expanded)
    : __entryID(entryID), __values(copied<decltype(__values)>(values)),
      __editable(copied<decltype(__editable)>(editable)),
      __vectorIDs(copied<decltype(__vectorIDs)>(vectorIDs)),
      __enabled(enabled), __expanded(expanded), __parent(nullptr)
{
}

BaseTreeColumnEntryData::BaseTreeColumnEntryData(std::string entryID,
                                                 std::vector<std::string>&& values,
                                                 std::vector<HierColumnImageIDs>&& imageIDs,
                                                 std::vector<HierColumnVectorIDs>&& vectorIDs,
                                                 std::vector<bool> editable, bool enabled,
                                                 bool expanded)
    : __entryID(std::move(entryID)), __values(moved<decltype(__values)>(std::move(values))),
      __editable(copied<decltype(__editable)>(editable)),
      __imageIDs(copied<decltype(__imageIDs)>(imageIDs)),
      __vectorIDs(copied<decltype(__vectorIDs)>(vectorIDs)), __enabled(enabled),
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
    return std::vector<std::string>(__values.begin(), __values.end());
}

void BaseTreeColumnEntryData::setValues(const std::vector<std::string>& values)
{
    __values.assign(values.begin(), values.end());
}

std::vector<bool> BaseTreeColumnEntryData::editable() const
{
    return std::vector<bool>(__editable.begin(), __editable.end());
}

void BaseTreeColumnEntryData::setEditable(const std::vector<bool>& editable)
{
    __editable.assign(editable.begin(), editable.end());
}

std::vector<HierColumnImageIDs> BaseTreeColumnEntryData::imageIDs() const
{
    return std::vector<HierColumnImageIDs>(__imageIDs.begin(), __imageIDs.end());
}

void BaseTreeColumnEntryData::setImageIDs(const std::vector<HierColumnImageIDs>& ids)
{
    __imageIDs.assign(ids.begin(), ids.end());
}

std::vector<HierColumnVectorIDs> BaseTreeColumnEntryData::vectorIDs() const
{
    return std::vector<HierColumnVectorIDs>(__vectorIDs.begin(), __vectorIDs.end());
}

void BaseTreeColumnEntryData::setVectorIDs(const std::vector<HierColumnVectorIDs>& ids)
{
    __vectorIDs.assign(ids.begin(), ids.end());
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
