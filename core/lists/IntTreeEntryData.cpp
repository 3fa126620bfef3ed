#include "core/lists/IntTreeEntryData.h"

#include "core/lists/TreeEntry.h"
#include "orv_pui/Sources/TreeEntryData.h"

namespace orv
{
namespace core
{

__IntTreeEntryData::__IntTreeEntryData()
    : row(nullptr), children(new std::vector<std::shared_ptr<TreeEntry>>())
{
}

__IntTreeEntryData::~__IntTreeEntryData()
{
    // Unlinked first, so that no platform list keeps a child that goes with the handles below.
    if (row != nullptr)
        row->__releaseChildren();
    delete children;
    children = nullptr;
    delete row;
    row = nullptr;
}

} // namespace core
} // namespace orv
