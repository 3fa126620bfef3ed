// "AI Context Suite": application contexts. A plug-in that calls the application outside a
// host message (from a scheduled callback, a panel, a network reply) pushes a context first
// and pops it afterwards; contexts nest last-in first-out.
#pragma once

#include "platform/sdk/AITypes.h"

constexpr const char* const kAIContextSuite = "AI Context Suite";
constexpr int32_t kAIContextSuiteVersion = 1009;

typedef struct AIContextSuite
{
    AIErr (*PushAppContext)(SPPluginRef plugin, AIAppContextHandle* context); // 0
    // Only the innermost context can be popped.
    AIErr (*PopAppContext)(AIAppContextHandle context); // 1
    // Takes the context in place out of effect until it is resumed for the document.
    AIErr (*SuspendAppContext)(AIAppContextHandle* context);                          // 2
    AIErr (*ResumeAppContext)(AIAppContextHandle context, AIDocumentHandle document); // 3
    // Brings the document windows up to date with every change made so far.
    AIErr (*SyncAndDrawDocument)(void); // 4
    AIReservedProc reserved5_11[7];     // 5-11
    // 12: whether a context is in place: a host message is being handled or a context is
    // pushed.
    AIBoolean (*HasAppContext)(void);
} AIContextSuite;

static_assert(offsetof(AIContextSuite, HasAppContext) == 12 * sizeof(void*),
              "HasAppContext is entry 12");
