// The data of a TreeColumnEntry row: its platform row and the list of its public children (handles
// sharing each child's record), both owned. Every handle on the row sees the same children.
// A list makes one for every row on every rebuild: they come from a block pool.
#pragma once

#include "utils/Pooled.h"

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

class __IntTreeColumnEntryData : public utils::Pooled<__IntTreeColumnEntryData>
{
public:
    __IntTreeColumnEntryData();
    // The platform row lets go of its children's platform rows (they belong to the children's
    // own records), the public children are released, and the platform row is deleted.
    virtual ~__IntTreeColumnEntryData();

    pui::TreeColumnEntryData* row;
    std::vector<std::shared_ptr<TreeColumnEntry>>* children;

private:
    // What children points to: kept in the record, so that a row (most of them leaves) makes
    // no list of its own on the heap.
    std::vector<std::shared_ptr<TreeColumnEntry>> __children;

    __IntTreeColumnEntryData(const __IntTreeColumnEntryData&) = delete;
    __IntTreeColumnEntryData& operator=(const __IntTreeColumnEntryData&) = delete;
};

} // namespace core
} // namespace orv
