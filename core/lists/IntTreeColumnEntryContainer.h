// The reference-counted record that all handles on a tree-column row (multi-column tree) share,
// under a key of its own (EntryRecordKey.h) in the framework's registry of its kind. A list
// makes one for every row on every rebuild: they come from a block pool.
#pragma once

#include "utils/Map.h"
#include "utils/Pooled.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

class __IntTreeColumnEntryData;

class __IntTreeColumnEntryContainer : public utils::Pooled<__IntTreeColumnEntryContainer>
{
public:
    // A new key, count 0, no data.
    __IntTreeColumnEntryContainer();
    // Deletes the data record.
    virtual ~__IntTreeColumnEntryContainer();

    std::string uuid;
    int32_t count;
    __IntTreeColumnEntryData* data;
    // The container's entry in its registry, while it is entered there: released rows leave
    // a registry of thousands without a search.
    bool registered = false;
    utils::Map<std::string, __IntTreeColumnEntryContainer*>::iterator registryEntry;

private:
    __IntTreeColumnEntryContainer(const __IntTreeColumnEntryContainer&) = delete;
    __IntTreeColumnEntryContainer& operator=(const __IntTreeColumnEntryContainer&) = delete;
};

} // namespace core
} // namespace orv
