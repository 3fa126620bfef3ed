/*
 * Stores and hands back the fields of one multi-column list row. Every getter returns a copy and
 * every setter replaces the whole field. Nothing checks that the per-column vectors are as long as
 * the values.
 */
#include "orv_pui/Sources/BaseColumnEntryData.h"

namespace orv
{
namespace pui
{

// PNG-id form: the SVG id list starts empty, so vectorIDs() stays empty until setVectorIDs is
// called.
BaseColumnEntryData::BaseColumnEntryData(const std::string& entryID,
                                         const std::vector<std::string>& values,
                                         const std::vector<ColumnImageIDs>& imageIDs,
                                         const std::vector<bool>& editable, bool enabled)
    : __entryID(entryID), __values(values), __editable(editable), __imageIDs(imageIDs),
      __enabled(enabled)
{
}

// SVG-id form: the PNG id list starts empty, so imageIDs() stays empty until setImageIDs is
// called.
BaseColumnEntryData::BaseColumnEntryData(const std::string& entryID,
                                         const std::vector<std::string>& values,
                                         const std::vector<ColumnVectorIDs>& vectorIDs,
                                         const std::vector<bool>& editable, bool enabled)
    : __entryID(entryID), __values(values), __editable(editable), __vectorIDs(vectorIDs),
      __enabled(enabled)
{
}

// Copies both id lists, so a copy keeps the kind the row was built with as well as any list set
// later.
BaseColumnEntryData::BaseColumnEntryData(const BaseColumnEntryData& other)
    : __entryID(other.__entryID), __values(other.__values), __editable(other.__editable),
      __imageIDs(other.__imageIDs), __vectorIDs(other.__vectorIDs), __enabled(other.__enabled)
{
}

BaseColumnEntryData::~BaseColumnEntryData() {}

std::string BaseColumnEntryData::entryID() const
{
    return __entryID;
}

void BaseColumnEntryData::setEntryID(const std::string& id)
{
    __entryID = id;
}

// Returned by value: changing the result leaves the row as it was; setValues is the way to change
// it.
std::vector<std::string> BaseColumnEntryData::values() const
{
    return __values;
}

void BaseColumnEntryData::setValues(const std::vector<std::string>& values)
{
    __values = values;
}

std::vector<bool> BaseColumnEntryData::editable() const
{
    return __editable;
}

// Stored as given, even when its length differs from the number of values.
void BaseColumnEntryData::setEditable(const std::vector<bool>& editable)
{
    __editable = editable;
}

std::vector<ColumnImageIDs> BaseColumnEntryData::imageIDs() const
{
    return __imageIDs;
}

void BaseColumnEntryData::setImageIDs(const std::vector<ColumnImageIDs>& ids)
{
    __imageIDs = ids;
}

std::vector<ColumnVectorIDs> BaseColumnEntryData::vectorIDs() const
{
    return __vectorIDs;
}

void BaseColumnEntryData::setVectorIDs(const std::vector<ColumnVectorIDs>& ids)
{
    __vectorIDs = ids;
}

bool BaseColumnEntryData::enabled() const
{
    return __enabled;
}

void BaseColumnEntryData::setEnabled(bool enabled)
{
    __enabled = enabled;
}

} // namespace pui
} // namespace orv
