// "AI Runtime Suite": who and what the application is.
#pragma once

#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAIRuntimeSuite = "AI Runtime Suite";
constexpr int32_t kAIRuntimeSuiteVersion = 1012;

typedef struct AIRuntimeSuite
{
    AIErr (*GetAppName)(ai::UnicodeString& name);
    AIErr (*GetRegisteredUserName)(ai::UnicodeString& name);
    AIErr (*GetRegisteredUserOrganization)(ai::UnicodeString& organization);
    // The version queries answer their number directly.
    int32_t (*GetAppMajorVersion)(void);
    int32_t (*GetAppMinorVersion)(void);
    int32_t (*GetAppRevisionVersion)(void);
    // *isDebugBuild (may be null) tells whether the application is a debugging build.
    int32_t (*GetAppBuildVersion)(AIBoolean* isDebugBuild);
} AIRuntimeSuite;
