// "SP Blocks Suite": the host's memory blocks, the same blocks the basic suite hands out.
#pragma once

#include "platform/sdk/SPTypes.h"

constexpr const char* const kSPBlocksSuite = "SP Blocks Suite";
constexpr int32_t kSPBlocksSuiteVersion = 2;

typedef struct SPBlocksSuite
{
    SPErr (*AllocateBlock)(size_t size, void** block);
    SPErr (*FreeBlock)(void* block);
    SPErr (*ReallocateBlock)(void* block, size_t newSize, void** newBlock);
    SPErr (*GetBlockSize)(void* block, size_t* size);
} SPBlocksSuite;
