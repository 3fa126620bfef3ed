// "SP Interface Suite": sending a message to another plug-in through the host.
#pragma once

#include "platform/sdk/SPMessageData.h"

constexpr const char* const kSPInterfaceSuite = "SP Interface Suite";
constexpr int32_t kSPInterfaceSuiteVersion = 2;

typedef struct SPInterfaceSuite
{
    // Delivers (caller, selector, message) to the plug-in's entry point; *result receives
    // what the entry point answered. The message's header is filled by the host.
    SPErr (*SendMessage)(SPPluginRef plugin, const char* caller, const char* selector,
                         void* message, SPErr* result);
    // Fills a message header for the plug-in; EmptyMessageData clears it again.
    SPErr (*SetupMessageData)(SPPluginRef plugin, SPMessageData* data);
    SPErr (*EmptyMessageData)(SPPluginRef plugin, SPMessageData* data);
} SPInterfaceSuite;
