// "AI URL Suite": the user's web browser.
#pragma once

#include "platform/sdk/AITypes.h"

constexpr const char* const kAIURLSuite = "AI URL Suite";
constexpr int32_t kAIURLSuiteVersion = 1003;

typedef struct AIURLSuite
{
    // The answers come directly: whether the browser took the address, whether there is one.
    AIBoolean (*OpenURL)(const char* url);
    AIBoolean (*IsBrowserAvailable)(void);
} AIURLSuite;
