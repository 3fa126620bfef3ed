// "AI Plugin Suite": the application's per-plug-in settings.
#pragma once

#include "platform/sdk/AITypes.h"

constexpr const char* const kAIPluginSuite = "AI Plugin Suite";
constexpr int32_t kAIPluginSuiteVersion = 1005;

// Option bits of a plug-in; the host stores them and reports them back unchanged.
typedef int32_t AIPluginOptions;

typedef struct AIPluginSuite
{
    AIErr (*GetPluginOptions)(SPPluginRef plugin, AIPluginOptions* options);
    AIErr (*SetPluginOptions)(SPPluginRef plugin, AIPluginOptions options);
} AIPluginSuite;
