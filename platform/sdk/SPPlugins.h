// "SP Plug-ins Suite": the host's list of plug-ins and what it knows of each.
#pragma once

#include "platform/sdk/SPTypes.h"

constexpr const char* const kSPPluginsSuite = "SP Plug-ins Suite";
constexpr int32_t kSPPluginsSuiteVersion = 5;

typedef struct SPPluginsSuite
{
    // A null list means the host's list of every plug-in.
    SPErr (*NewPluginListIterator)(SPPluginListRef list, SPPluginListIteratorRef* iterator);
    // At the end: no error and a null plug-in.
    SPErr (*NextPlugin)(SPPluginListIteratorRef iterator, SPPluginRef* plugin);
    SPErr (*DeletePluginListIterator)(SPPluginListIteratorRef iterator);
    SPErr (*CountPlugins)(SPPluginListRef list, int32_t* count);
    // The text belongs to the host and stays valid until the name changes.
    SPErr (*GetPluginName)(SPPluginRef plugin, const char** name);
    SPErr (*SetPluginName)(SPPluginRef plugin, const char* name);
    SPErr (*GetPluginFileReference)(SPPluginRef plugin, SPPlatformFileReference* file);
    SPErr (*GetPluginStarted)(SPPluginRef plugin, int32_t* started);
    SPErr (*GetPluginBroken)(SPPluginRef plugin, int32_t* broken);
    SPErr (*SetPluginBroken)(SPPluginRef plugin, int32_t broken);
} SPPluginsSuite;
