#include "core/lists/IntTreeColumnEntryData.h"

#include "core/lists/TreeColumnEntry.h"
#include "orv_pui/Sources/TreeColumnEntryData.h"

namespace orv
{
namespace core
{

__IntTreeColumnEntryData::__IntTreeColumnEntryData()
    : row(nullptr), children(&__children)
{
}

__IntTreeColumnEntryData::~__IntTreeColumnEntryData()
{
    // Unlinked first, so that no platform list keeps a child that goes with the handles below.
    if (row != nullptr)
        row->__releaseChildren();
    // The handles go before the row, as they always have.
    __children.clear();
    children = nullptr;
    delete row;
    row = nullptr;
}

} // namespace core
} // namespace orv
