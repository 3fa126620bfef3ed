// The data of a TreeEntry row: its platform row and the list of its public children (handles
// sharing each child's record), both owned. Every handle on the row sees the same children.
#pragma once

#include <memory>
#include <vector>

namespace orv
{
namespace pui
{
template <class T> class TreeEntryData;
}

namespace core
{

class TreeEntry;

class __IntTreeEntryData
{
public:
    __IntTreeEntryData();
    // The platform row lets go of its children's platform rows (they belong to the children's
    // own records), the public children are released, and the platform row is deleted.
    virtual ~__IntTreeEntryData();

    pui::TreeEntryData<void*>* row;
    std::vector<std::shared_ptr<TreeEntry>>* children;

private:
    __IntTreeEntryData(const __IntTreeEntryData&) = delete;
    __IntTreeEntryData& operator=(const __IntTreeEntryData&) = delete;
};

} // namespace core
} // namespace orv
