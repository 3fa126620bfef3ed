// "AI Blend Style Suite": how a piece of art blends with what lies below it: a blend mode
// (0 normal to 15), an opacity from 0 to 1 and a knockout state (0 off, 1 on, 2 inherited).
// The getters answer the value directly (0, 1.0 and 0 for a handle that names no art).
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAIBlendStyleSuite = "AI Blend Style Suite";
constexpr int32_t kAIBlendStyleSuiteVersion = 1005;

typedef struct AIBlendStyleSuite
{
    int32_t (*GetBlendingMode)(AIArtHandle art);
    // A mode outside 0 to 15 is kBadParameterErr.
    AIErr (*SetBlendingMode)(AIArtHandle art, int32_t mode);
    AIReal (*GetOpacity)(AIArtHandle art);
    // An opacity outside 0 to 1 is kBadParameterErr.
    AIErr (*SetOpacity)(AIArtHandle art, AIReal opacity);
    int32_t (*GetKnockout)(AIArtHandle art);
    // The knockout in effect: an inherited one is that of the nearest parent that has its own.
    int32_t (*GetInheritedKnockout)(AIArtHandle art);
    // A state outside 0 to 2 is kBadParameterErr.
    AIErr (*SetKnockout)(AIArtHandle art, int32_t knockout);
} AIBlendStyleSuite;
