// "AI Timer Suite": periodic timers, counted in ticks of 1/60 s, and the record of the
// message ("AI Timer", "AI Go") that fires one. A new timer is active.
#pragma once

#include "platform/sdk/AITypes.h"
#include "platform/sdk/SPMessageData.h"

constexpr const char* const kAITimerSuite = "AI Timer Suite";
constexpr int32_t kAITimerSuiteVersion = 1005;

constexpr const char* const kAITimerCaller = "AI Timer";
constexpr const char* const kAITimerGoSelector = "AI Go";

constexpr uint32_t kAITicksPerSecond = 60;

typedef struct AITimerMessage
{
    SPMessageData d;
    AITimerHandle timer;
} AITimerMessage;

static_assert(sizeof(AITimerMessage) == 40 && offsetof(AITimerMessage, timer) == 32,
              "AITimerMessage: timer handle at 32");

typedef struct AITimerSuite
{
    // The host copies the name.
    AIErr (*AddTimer)(SPPluginRef self, const char* name, uint32_t period, AITimerHandle* timer);
    AIErr (*GetTimerName)(AITimerHandle timer, const char** name);
    AIErr (*GetTimerActive)(AITimerHandle timer, AIBoolean* active);
    AIErr (*SetTimerActive)(AITimerHandle timer, AIBoolean active);
    AIErr (*GetTimerPeriod)(AITimerHandle timer, uint32_t* period);
    AIErr (*SetTimerPeriod)(AITimerHandle timer, uint32_t period);
    AIErr (*GetTimerPlugin)(AITimerHandle timer, SPPluginRef* plugin);
    AIErr (*CountTimers)(int32_t* count);
    AIErr (*GetNthTimer)(int32_t n, AITimerHandle* timer);
} AITimerSuite;
