// "AI Toolbox Suite": the application's built-in toolboxes, numbered from 0.
#pragma once

#include "platform/sdk/AITypes.h"

constexpr const char* const kAIToolboxSuite = "AI Toolbox Suite";
constexpr int32_t kAIToolboxSuiteVersion = 1007;

typedef struct AIToolboxSuite
{
    // kOutOfRangeErr for a toolbox the application does not have.
    AIErr (*IsToolboxVisible)(int32_t toolbox, AIBoolean* visible);
    AIErr (*SetToolboxVisible)(int32_t toolbox, AIBoolean visible);
    AIErr (*CountToolboxes)(int32_t* count);
} AIToolboxSuite;
