/*
 * Borrows and returns host memory blocks through the basic suite; without that suite it answers
 * null or does nothing.
 */
#include "platform/sdk/SPAlloc.h"

#include "platform/sdk/SPBasic.h"

namespace ai
{

// Answers null when the basic suite is missing or its AllocateBlock fails, so the caller never
// gets a partly set pointer.
void* SPAlloc::AllocateBlock(size_t size)
{
    void* block = nullptr;
    if (sSPBasic == nullptr || sSPBasic->AllocateBlock(size, &block) != kSPNoError)
        return nullptr;
    return block;
}

// Skips the call on a null block or a missing basic suite, so the block is then simply not given
// back.
void SPAlloc::DeleteBlock(void* block)
{
    if (block != nullptr && sSPBasic != nullptr)
        sSPBasic->FreeBlock(block);
}

} // namespace ai
