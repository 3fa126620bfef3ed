// "AI Pattern Suite": the patterns of the frontmost document and its pattern editor.
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAIPatternSuite = "AI Pattern Suite";
constexpr int32_t kAIPatternSuiteVersion = 1010;

typedef struct AIPatternSuite
{
    AIErr (*CountPatterns)(int32_t* count);
    AIErr (*GetNthPattern)(int32_t n, AIPatternHandle* pattern);
    // Whether the pattern editor is open, and on which pattern.
    AIErr (*GetPatternEditMode)(AIBoolean* inEditMode, AIPatternHandle* pattern);
    AIErr (*EnterPatternEditMode)(AIPatternHandle pattern);
    // Closes the editor; apply keeps the edits (a null pattern: the one being edited).
    AIErr (*EndPatternEditMode)(AIPatternHandle pattern, AIBoolean apply);
} AIPatternSuite;
