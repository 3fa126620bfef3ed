/*
 * Gives each flat-row container a fresh record key, count zero and no data; destruction deletes
 * the data record it holds.
 */
#include "core/lists/IntListEntryContainer.h"

#include "core/lists/EntryRecordKey.h"
#include "core/lists/IntListEntryData.h"

namespace orv
{
namespace core
{

__IntListEntryContainer::__IntListEntryContainer()
    : uuid(__newEntryRecordKey()), count(0), data(nullptr)
{
}

__IntListEntryContainer::~__IntListEntryContainer()
{
    delete data;
    data = nullptr;
}

} // namespace core
} // namespace orv
