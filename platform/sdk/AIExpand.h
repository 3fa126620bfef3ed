// "AI Expand Suite": turns art into plainer art. The art is replaced in its place by a new
// group that holds what the art expands to; the group takes over the art's unique identifier
// and name, and the old art handle is gone.
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAIExpandSuite = "AI Expand Suite";
constexpr int32_t kAIExpandSuiteVersion = 1004;

// The kinds of expansion asked for, as bits. This host reads only the text bit: text frames
// with it become groups of glyph outlines; all other art expands to a group holding a copy of
// it.
typedef int32_t AIExpandFlagValue;
constexpr AIExpandFlagValue kExpandText = 2;

typedef struct AIExpandSuite
{
    AIErr (*Expand)(AIArtHandle art, AIExpandFlagValue flags, int32_t steps);
} AIExpandSuite;
