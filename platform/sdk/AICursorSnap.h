// "AI Cursor Snap Suite": snapping a tool's cursor to art, grids and guides.
#pragma once

#include "platform/sdk/AIEvent.h"

constexpr const char* const kAICursorSnapSuite = "AI Cursor Snap Suite";
constexpr int32_t kAICursorSnapSuiteVersion = 1016;

typedef struct AICursorSnapSuite
{
    // 0: whether snapping is switched on for the view.
    AIBoolean (*UseSnap)(AIDocumentViewHandle view);
    AIReservedProc reserved1_3[3]; // 1-3
    // 4: the snapped position of a tracked point. control names what to snap to (a text of
    // letters and options); the answer goes into *result.
    AIErr (*Track)(AIDocumentViewHandle view, AIRealPoint point, const AIEvent* event,
                   const char* control, AIRealPoint* result);
} AICursorSnapSuite;

static_assert(offsetof(AICursorSnapSuite, UseSnap) == 0 &&
                  offsetof(AICursorSnapSuite, Track) == 4 * sizeof(void*),
              "UseSnap is the first entry and Track the fifth");
