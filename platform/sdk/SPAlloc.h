// The SDK's memory blocks: blocks borrowed from the host through the basic suite (sSPBasic), for
// data the plug-in hands to the host in a block of the host's own (icon lists of panels).
#pragma once

#include <cstddef>

namespace ai
{

class SPAlloc
{
public:
    // A new block of the size, or null without a basic suite or when the host refuses.
    static void* AllocateBlock(size_t size);
    // Gives the block back; null is ignored.
    static void DeleteBlock(void* block);
};

} // namespace ai
