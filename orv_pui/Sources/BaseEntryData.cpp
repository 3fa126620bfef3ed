/*
 * Plain storage behind BaseEntryData: getters return copies, setters overwrite, and nothing is
 * validated.
 */
#include "orv_pui/Sources/BaseEntryData.h"

namespace orv
{
namespace pui
{

// The image and vector ids are not parameters; they start at the struct defaults of all zeros and
// are set afterwards.
BaseEntryData::BaseEntryData(const std::string& entryID, const std::string& value, bool editable,
                             bool enabled)
    : __entryID(entryID), __value(value), __editable(editable), __enabled(enabled)
{
}

// Copies every field, the ids included, unlike the value constructor.
BaseEntryData::BaseEntryData(const BaseEntryData& other)
    : __entryID(other.__entryID), __value(other.__value), __editable(other.__editable),
      __imageIDs(other.__imageIDs), __vectorIDs(other.__vectorIDs), __enabled(other.__enabled)
{
}

BaseEntryData::~BaseEntryData() {}

std::string BaseEntryData::entryID() const
{
    return __entryID;
}

void BaseEntryData::setEntryID(const std::string& id)
{
    __entryID = id;
}

std::string BaseEntryData::value() const
{
    return __value;
}

void BaseEntryData::setValue(const std::string& value)
{
    __value = value;
}

bool BaseEntryData::editable() const
{
    return __editable;
}

void BaseEntryData::setEditable(bool editable)
{
    __editable = editable;
}

// The whole struct by value, all ten PNG ids at once.
EntryImageIDs BaseEntryData::imageIDs() const
{
    return __imageIDs;
}

void BaseEntryData::setImageIDs(const EntryImageIDs& ids)
{
    __imageIDs = ids;
}

EntryVectorIDs BaseEntryData::vectorIDs() const
{
    return __vectorIDs;
}

void BaseEntryData::setVectorIDs(const EntryVectorIDs& ids)
{
    __vectorIDs = ids;
}

bool BaseEntryData::enabled() const
{
    return __enabled;
}

void BaseEntryData::setEnabled(bool enabled)
{
    __enabled = enabled;
}

} // namespace pui
} // namespace orv
