// The reference-counted record that all handles on a tree row (single-column tree) share, under a
// key of its own (EntryRecordKey.h) in the framework's registry of its kind.
#pragma once

#include "utils/Map.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

class __IntTreeEntryData;

class __IntTreeEntryContainer
{
public:
    // A new key, count 0, no data.
    __IntTreeEntryContainer();
    // Deletes the data record.
    virtual ~__IntTreeEntryContainer();

    std::string uuid;
    int32_t count;
    __IntTreeEntryData* data;
    // The container's entry in its registry, while it is entered there: released rows leave
    // a registry of thousands without a search.
    bool registered = false;
    utils::Map<std::string, __IntTreeEntryContainer*>::iterator registryEntry;

private:
    __IntTreeEntryContainer(const __IntTreeEntryContainer&) = delete;
    __IntTreeEntryContainer& operator=(const __IntTreeEntryContainer&) = delete;
};

} // namespace core
} // namespace orv
