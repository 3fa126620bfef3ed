#include "core/lists/EntryRecordKey.h"

#include <atomic>
#include <cstdint>

namespace orv
{
namespace core
{

std::string __newEntryRecordKey()
{
    static std::atomic<uint64_t> made{0};
    return "row-" + std::to_string(++made);
}

} // namespace core
} // namespace orv
