/*
 * Hands out memory and records each block in a map from pointer to requested size. free,
 * reallocate and size refuse pointers the map does not hold, and the destructor frees any block
 * still recorded.
 */
#include "platform/host/Blocks.h"

#include <cstdlib>

namespace orv
{
namespace host
{

Blocks::~Blocks()
{
    for (auto& block : __blocks)
        std::free(block.first);
}

SPErr Blocks::allocate(size_t size, void** block)
{
    if (block == nullptr)
        return kSPBadParameterError;
    // A zero-byte request still gets a distinct one-byte block, but the map records its size as 0.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr)
        return kSPOutOfMemoryError;
    __blocks[memory] = size;
    *block = memory;
    return kSPNoError;
}

SPErr Blocks::free(void* block)
{
    auto it = __blocks.find(block);
    if (it == __blocks.end())
        return kSPBadParameterError;
    std::free(block);
    __blocks.erase(it);
    return kSPNoError;
}

SPErr Blocks::reallocate(void* block, size_t newSize, void** newBlock)
{
    if (newBlock == nullptr)
        return kSPBadParameterError;
    // A null block behaves as a fresh allocation of newSize.
    if (block == nullptr)
        return allocate(newSize, newBlock);
    auto it = __blocks.find(block);
    if (it == __blocks.end())
        return kSPBadParameterError;
    void* memory = std::realloc(block, newSize == 0 ? 1 : newSize);
    // If realloc fails, the old block stays valid and stays in the map.
    if (memory == nullptr)
        return kSPOutOfMemoryError;
    // The old entry is erased before the new one is written because memory may equal block.
    __blocks.erase(it);
    __blocks[memory] = newSize;
    *newBlock = memory;
    return kSPNoError;
}

SPErr Blocks::size(void* block, size_t* size) const
{
    auto it = __blocks.find(block);
    if (it == __blocks.end() || size == nullptr)
        return kSPBadParameterError;
    *size = it->second;
    return kSPNoError;
}

} // namespace host
} // namespace orv
