// The reference-counted record that all handles on a tree row (single-column tree) share, under a
// key of its own (EntryRecordKey.h) in the framework's registry of its kind.
#pragma once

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

private:
    __IntTreeEntryContainer(const __IntTreeEntryContainer&) = delete;
    __IntTreeEntryContainer& operator=(const __IntTreeEntryContainer&) = delete;
};

} // namespace core
} // namespace orv
