/*
 * Gives each pooled tree-column container a fresh record key, count zero and no data; destruction
 * deletes the data record it holds.
 */
#include "core/lists/IntTreeColumnEntryContainer.h"

#include "core/lists/EntryRecordKey.h"
#include "core/lists/IntTreeColumnEntryData.h"

namespace orv
{
namespace core
{

__IntTreeColumnEntryContainer::__IntTreeColumnEntryContainer()
    : uuid(__newEntryRecordKey()), count(0), data(nullptr)
{
}

__IntTreeColumnEntryContainer::~__IntTreeColumnEntryContainer()
{
    delete data;
    data = nullptr;
}

} // namespace core
} // namespace orv
