// "SP Access Suite": holds on plug-ins. While a plug-in has an access hold, the host keeps
// it loaded.
#pragma once

#include "platform/sdk/SPTypes.h"

constexpr const char* const kSPAccessSuite = "SP Access Suite";
constexpr int32_t kSPAccessSuiteVersion = 3;

typedef struct SPAccessSuite
{
    SPErr (*AcquirePlugin)(SPPluginRef plugin, SPAccessRef* access);
    SPErr (*ReleasePlugin)(SPAccessRef access);
    SPErr (*GetAccessPlugin)(SPAccessRef access, SPPluginRef* plugin);
    SPErr (*GetPluginAccessCount)(SPPluginRef plugin, int32_t* count);
} SPAccessSuite;
