// "AI PathConstruction Suite": reshaping paths as a whole. The host takes the working memory
// it needs through the memory record the caller hands in.
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIGeometryTypes.h"

#include <cstddef>
#include <cstdint>

constexpr const char* const kAIPathConstructionSuite = "AI PathConstruction Suite";
constexpr int32_t kAIPathConstructionSuiteVersion = 1005;

// The caller's allocator: a block of the size (null on failure), and freeing it.
typedef struct
{
    void* (*AllocateBlock)(size_t size);
    void (*DisposeBlock)(void* block);
} AIPathConstructionMemoryObject;

typedef struct AIPathConstructionSuite
{
    // Removes the anchors of straight stretches that lie within the tolerance of the chord
    // between their neighbours (the end points of an open path stay). kBadParameterErr for
    // art that is not a path or a null memory record; kOutOfMemoryErr when the caller's
    // allocator gives no block.
    AIErr (*SimplifyPath)(AIArtHandle path, const AIPathConstructionMemoryObject* memory,
                          AIReal tolerance);
} AIPathConstructionSuite;
