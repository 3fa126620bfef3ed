// "AI Data Filter Suite": byte streams. This host offers memory streams: bytes written are
// appended, reads take them from the front in order.
#pragma once

#include "platform/sdk/AITypes.h"

constexpr const char* const kAIDataFilterSuite = "AI Data Filter Suite";
constexpr int32_t kAIDataFilterSuiteVersion = 1008;

typedef struct AIDataFilterSuite
{
    AIErr (*NewMemoryDataFilter)(AIDataFilter** filter);
    AIErr (*WriteDataFilter)(AIDataFilter* filter, const void* bytes, size_t count);
    // Reads up to *count bytes; *count receives how many were read (0 at the end).
    AIErr (*ReadDataFilter)(AIDataFilter* filter, void* buffer, size_t* count);
    AIErr (*DisposeDataFilter)(AIDataFilter* filter);
} AIDataFilterSuite;
