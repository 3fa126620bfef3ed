#include "core/lists/IntTreeColumnEntryData.h"

#include "core/lists/TreeColumnEntry.h"
#include "orv_pui/Sources/TreeColumnEntryData.h"

namespace orv
{
namespace core
{

__IntTreeColumnEntryData::__IntTreeColumnEntryData()
    : row(nullptr), children(new std::vector<std::shared_ptr<TreeColumnEntry>>())
{
}

__IntTreeColumnEntryData::~__IntTreeColumnEntryData()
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
