/*
 * Flat-row data starts without a platform row and deletes the platform row it holds when
 * destroyed.
 */
#include "core/lists/IntListEntryData.h"

#include "orv_pui/Sources/EntryData.h"

namespace orv
{
namespace core
{

__IntListEntryData::__IntListEntryData() : row(nullptr) {}

__IntListEntryData::~__IntListEntryData()
{
    delete row;
    row = nullptr;
}

} // namespace core
} // namespace orv
