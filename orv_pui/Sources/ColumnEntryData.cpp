/*
 * Copies a row together with its user data pointers but not the objects they point to, and clone()
 * hands the new row to its caller.
 */
#include "orv_pui/Sources/ColumnEntryData.h"

namespace orv
{
namespace pui
{

ColumnEntryData::ColumnEntryData(const ColumnEntryData& other)
    : BaseColumnEntryData(other), __userData(other.__userData)
{
}

BaseColumnEntryData* ColumnEntryData::clone() const
{
    return new ColumnEntryData(*this);
}

const std::vector<void*>& ColumnEntryData::userData() const
{
    return __userData;
}

void ColumnEntryData::setUserData(const std::vector<void*>& data)
{
    __userData = data;
}

} // namespace pui
} // namespace orv
