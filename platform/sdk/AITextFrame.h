// "AI Text Frame Suite": text frames. This host makes empty point text; what text frames hold
// comes with the text engine.
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAITextFrameSuite = "AI Text Frame Suite";
constexpr int32_t kAITextFrameSuiteVersion = 1004;

// 0 horizontal, 1 vertical.
typedef int32_t AITextOrientation;

typedef struct AITextFrameSuite
{
    // New point text anchored at the point (its bounds are that point), placed like new art.
    AIErr (*NewPointText)(AIPaintOrder order, AIArtHandle prep, AITextOrientation orientation,
                          AIRealPoint anchor, AIArtHandle* frame);
} AITextFrameSuite;
