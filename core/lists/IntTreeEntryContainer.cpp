/*
 * Gives each tree-row container a fresh record key, count zero and no data; destruction deletes
 * the data record it holds.
 */
#include "core/lists/IntTreeEntryContainer.h"

#include "core/lists/EntryRecordKey.h"
#include "core/lists/IntTreeEntryData.h"

namespace orv
{
namespace core
{

__IntTreeEntryContainer::__IntTreeEntryContainer()
    : uuid(__newEntryRecordKey()), count(0), data(nullptr)
{
}

__IntTreeEntryContainer::~__IntTreeEntryContainer()
{
    delete data;
    data = nullptr;
}

} // namespace core
} // namespace orv
