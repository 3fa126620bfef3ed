// The memory blocks the host lends through the basic suite and "SP Blocks Suite". The host
// knows every block it handed out, refuses to free or resize one it does not know, and can
// tell how many are still out.
#pragma once

#include "platform/sdk/SPTypes.h"

#include <cstddef>
#include <map>

namespace orv
{
namespace host
{

class Blocks
{
public:
    Blocks() = default;
    Blocks(const Blocks&) = delete;
    Blocks& operator=(const Blocks&) = delete;
    ~Blocks();

    // A block of size 0 is a valid block of its own.
    SPErr allocate(size_t size, void** block);
    SPErr free(void* block);
    // A null block is allocated; on failure the old block stays as it was.
    SPErr reallocate(void* block, size_t newSize, void** newBlock);
    SPErr size(void* block, size_t* size) const;

    size_t outstanding() const { return __blocks.size(); }

private:
    std::map<void*, size_t> __blocks;
};

} // namespace host
} // namespace orv
