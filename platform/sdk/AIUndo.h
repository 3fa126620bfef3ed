// "AI Undo Suite": the application's undo history as seen from a plug-in's message.
#pragma once

#include "platform/sdk/AITypes.h"

constexpr const char* const kAIUndoSuite = "AI Undo Suite";
constexpr int32_t kAIUndoSuiteVersion = 1009;

// How the changes of the current message enter the history: 0 a standard entry, 1 silent,
// 2 appended to the previous entry.
typedef int32_t AIUndoContextKind;

typedef struct AIUndoSuite
{
    // Undoes the changes made since the current message began.
    AIErr (*UndoChanges)(void);
    AIErr (*SetUndoContextKind)(AIUndoContextKind kind);
    AIErr (*GetUndoContextKind)(AIUndoContextKind* kind);
} AIUndoSuite;
