// The reference-counted record that all handles on a column row (multi-column list) share, under a
// key of its own (EntryRecordKey.h) in the framework's registry of its kind.
#pragma once

#include "utils/Map.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

class __IntColumnEntryData;

class __IntColumnEntryContainer
{
public:
    // A new key, count 0, no data.
    __IntColumnEntryContainer();
    // Deletes the data record.
    virtual ~__IntColumnEntryContainer();

    std::string uuid;
    int32_t count;
    __IntColumnEntryData* data;
    // The container's entry in its registry, while it is entered there: released rows leave
    // a registry of thousands without a search.
    bool registered = false;
    utils::Map<std::string, __IntColumnEntryContainer*>::iterator registryEntry;

private:
    __IntColumnEntryContainer(const __IntColumnEntryContainer&) = delete;
    __IntColumnEntryContainer& operator=(const __IntColumnEntryContainer&) = delete;
};

} // namespace core
} // namespace orv
