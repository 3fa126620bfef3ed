// The data of a TreeColumnEntry row: its platform row and the list of its public children (handles
// sharing each child's record), both owned. Every handle on the row sees the same children.
#pragma once

#include <memory>
#include <vector>

namespace orv
{
namespace pui
{
class TreeColumnEntryData;
}

namespace core
{

class TreeColumnEntry;

class __IntTreeColumnEntryData
{
public:
    __IntTreeColumnEntryData();
    // The platform row lets go of its children's platform rows (they belong to the children's
    // own records), the public children are released, and the platform row is deleted.
    virtual ~__IntTreeColumnEntryData();

    pui::TreeColumnEntryData* row;
    std::vector<std::shared_ptr<TreeColumnEntry>>* children;

private:
    __IntTreeColumnEntryData(const __IntTreeColumnEntryData&) = delete;
    __IntTreeColumnEntryData& operator=(const __IntTreeColumnEntryData&) = delete;
};

} // namespace core
} // namespace orv
