// The reference-counted record that all handles on one flat row (list rows, popup rows)
// share, under a key of its own (EntryRecordKey.h) in the framework's list-entry registry.
#pragma once

#include "utils/Map.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

class __IntListEntryData;

class __IntListEntryContainer
{
public:
    // A new key, count 0, no data.
    __IntListEntryContainer();
    // Deletes the data and with it the platform row.
    virtual ~__IntListEntryContainer();

    std::string uuid;
    int32_t count;
    __IntListEntryData* data;
    // The container's entry in its registry, while it is entered there: released rows leave
    // a registry of thousands without a search.
    bool registered = false;
    utils::Map<std::string, __IntListEntryContainer*>::iterator registryEntry;

private:
    __IntListEntryContainer(const __IntListEntryContainer&) = delete;
    __IntListEntryContainer& operator=(const __IntListEntryContainer&) = delete;
};

} // namespace core
} // namespace orv
