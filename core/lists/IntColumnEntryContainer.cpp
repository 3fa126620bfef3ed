/*
 * Gives each column-row container a fresh record key with no handles and no data; destruction
 * deletes the data record it holds.
 */
#include "core/lists/IntColumnEntryContainer.h"

#include "core/lists/EntryRecordKey.h"
#include "core/lists/IntColumnEntryData.h"

namespace orv
{
namespace core
{

__IntColumnEntryContainer::__IntColumnEntryContainer()
    : uuid(__newEntryRecordKey()), count(0), data(nullptr)
{
}

__IntColumnEntryContainer::~__IntColumnEntryContainer()
{
    delete data;
    data = nullptr;
}

} // namespace core
} // namespace orv
