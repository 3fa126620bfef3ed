/*
 * Copies of a multi-column tree row share the source's user data pointers; only the vector holding
 * them is copied, never the data they point to.
 */
#include "orv_pui/Sources/TreeColumnEntryData.h"

namespace orv
{
namespace pui
{

TreeColumnEntryData::TreeColumnEntryData(const TreeColumnEntryData& other)
    : BaseTreeColumnEntryData(other), __userData(other.__userData)
{
}

BaseTreeColumnEntryData* TreeColumnEntryData::clone() const
{
    return new TreeColumnEntryData(*this);
}

const std::vector<void*>& TreeColumnEntryData::userData() const
{
    return __userData;
}

void TreeColumnEntryData::setUserData(const std::vector<void*>& data)
{
    __userData = data;
}

} // namespace pui
} // namespace orv
