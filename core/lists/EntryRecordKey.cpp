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
    static const char digits[] = "0123456789abcdef";
    uint64_t count = ++made;
    // Eleven digits count 2^44 rows; a count past them keeps its every digit (a longer key,
    // still unique).
    char key[4 + 16] = {'r', 'o', 'w', '-'};
    size_t width = 11;
    while (width < 16 && (count >> (4 * width)) != 0)
        ++width;
    for (size_t i = 4 + width; i > 4; --i, count >>= 4)
        key[i - 1] = digits[count & 0xf];
    return std::string(key, 4 + width);
}

} // namespace core
} // namespace orv
