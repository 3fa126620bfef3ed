// "AI MdMemory Suite": memory blocks the host hands out (the art lists of the matching-art
// suite among them). A handle points at the pointer to its block; the caller disposes of it.
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAIMdMemorySuite = "AI MdMemory Suite";
constexpr int32_t kAIMdMemorySuiteVersion = 1003;

typedef struct AIMdMemorySuite
{
    AIErr (*MdMemoryNewHandle)(size_t size, AIMdMemoryHandle* handle);
    // A handle the host did not hand out (or one already disposed of) is kBadParameterErr.
    AIErr (*MdMemoryDisposeHandle)(AIMdMemoryHandle handle);
    AIErr (*MdMemoryGetSize)(AIMdMemoryHandle handle, size_t* size);
} AIMdMemorySuite;
