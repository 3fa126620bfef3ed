/*
 * Column-row data starts without a platform row and deletes the platform row it holds when
 * destroyed.
 */
#include "core/lists/IntColumnEntryData.h"

#include "orv_pui/Sources/ColumnEntryData.h"

namespace orv
{
namespace core
{

__IntColumnEntryData::__IntColumnEntryData() : row(nullptr) {}

__IntColumnEntryData::~__IntColumnEntryData()
{
    delete row;
    row = nullptr;
}

} // namespace core
} // namespace orv
