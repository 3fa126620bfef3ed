// "AI Gradient Suite": the gradients of the frontmost document.
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAIGradientSuite = "AI Gradient Suite";
constexpr int32_t kAIGradientSuiteVersion = 1009;

typedef struct AIGradientSuite
{
    AIErr (*CountGradients)(int32_t* count);
    AIErr (*GetNthGradient)(int32_t n, AIGradientHandle* gradient);
} AIGradientSuite;
