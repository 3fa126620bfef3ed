// "AI Group Suite": whether a group clips its contents to its clipping masks (its children
// carrying the user attribute kAIArtAttrIsClipMask).
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAIGroupSuite = "AI Group Suite";
constexpr int32_t kAIGroupSuiteVersion = 1005;

typedef struct AIGroupSuite
{
    // kBadParameterErr for art that is not a group.
    AIErr (*GetGroupClipped)(AIArtHandle group, AIBoolean* clipped);
    AIErr (*SetGroupClipped)(AIArtHandle group, AIBoolean clipped);
} AIGroupSuite;
