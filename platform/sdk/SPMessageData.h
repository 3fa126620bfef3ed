// The head of every host message record, the plug-in's entry point, and the callers and
// selectors of the plug-in interface's own messages.
#pragma once

#include "platform/sdk/SPBasic.h"

// The check word of a message record the host filled: the characters S, P, C, k.
constexpr int32_t kSPValidSPMessageData = 0x5350436B;

typedef struct SPMessageData
{
    int32_t SPCheck;
    SPPluginRef self;    // the receiving plug-in
    void* globals;       // the plug-in's own word; the host hands back what it last left here
    SPBasicSuite* basic; // the basic suite
} SPMessageData;

static_assert(sizeof(SPMessageData) == 32 && offsetof(SPMessageData, SPCheck) == 0 &&
                  offsetof(SPMessageData, self) == 8 && offsetof(SPMessageData, globals) == 16 &&
                  offsetof(SPMessageData, basic) == 24,
              "SPMessageData is the check word, padding, then three 8-byte members");

// The entry point every plug-in exports as "PluginMain" with C linkage. The message record
// begins with SPMessageData.
typedef SPErr (*SPPluginMainProc)(const char* caller, const char* selector, void* message);
constexpr const char* const kSPPluginMainName = "PluginMain";

constexpr const char* const kSPInterfaceCaller = "SP Interface";
constexpr const char* const kSPInterfaceStartupSelector = "Startup";
constexpr const char* const kSPInterfaceShutdownSelector = "Shutdown";
constexpr const char* const kSPInterfaceAboutSelector = "About";

constexpr const char* const kSPAccessCaller = "SP Access";
constexpr const char* const kSPAccessReloadSelector = "Reload";
constexpr const char* const kSPAccessUnloadSelector = "Unload";
