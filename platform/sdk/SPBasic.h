// The basic suite: the one suite that arrives with every host message. Through it a plug-in
// acquires and releases every other suite by name and version, and borrows memory blocks
// from the host.
//
// sSPBasic is the plug-in's pointer to it. The plug-in's entry point stores the basic suite of
// every incoming message there before anything else runs; the SDK's wrapper classes
// (ai::UnicodeString, ai::FilePath, …) reach their suites through it. A host program that uses
// the wrappers itself sets it to its own basic suite.
#pragma once

#include "platform/sdk/SPTypes.h"

constexpr const char* const kSPBasicSuite = "SP Basic Suite";
constexpr int32_t kSPBasicSuiteVersion = 4;

typedef struct SPBasicSuite
{
    // 0: fills *suite with the function table of (name, version); one release per acquire.
    SPErr (*AcquireSuite)(const char* name, int32_t version, const void** suite);
    // 1
    SPErr (*ReleaseSuite)(const char* name, int32_t version);
    // 2: whether two host names are the same text.
    SPBoolean (*IsEqual)(const char* token1, const char* token2);
    // 3: a new block of size bytes.
    SPErr (*AllocateBlock)(size_t size, void** block);
    // 4: gives a block back.
    SPErr (*FreeBlock)(void* block);
    // 5: resizes a block (a null block is allocated); the old block stays valid on failure.
    SPErr (*ReallocateBlock)(void* block, size_t newSize, void** newBlock);
    // 6
    SPErr (*Undefined)(void);
} SPBasicSuite;

static_assert(offsetof(SPBasicSuite, AcquireSuite) == 0 * sizeof(void*) &&
                  offsetof(SPBasicSuite, ReleaseSuite) == 1 * sizeof(void*) &&
                  offsetof(SPBasicSuite, AllocateBlock) == 3 * sizeof(void*) &&
                  offsetof(SPBasicSuite, FreeBlock) == 4 * sizeof(void*) &&
                  offsetof(SPBasicSuite, ReallocateBlock) == 5 * sizeof(void*),
              "the block functions are entries 3, 4 and 5 of the basic suite");

extern SPBasicSuite* sSPBasic;
