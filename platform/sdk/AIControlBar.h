// "AI Control Bar Suite": bars of the host's control-bar area, whose content a plug-in fills
// with its own views. Like a panel, a bar hands the plug-in a platform view and calls two
// procedures: when it is shown or hidden, and after it was resized.
#pragma once

#include "platform/sdk/AITypes.h"

constexpr const char* const kAIControlBarSuite = "AI Control Bar Suite";
constexpr int32_t kAIControlBarSuiteVersion = 1002;

typedef struct _opaque_AIControlBar* AIControlBarRef;
typedef void* AIControlBarPlatformWindow;
typedef void* AIControlBarUserData;

typedef void (*AIControlBarVisibilityChangedNotifyProc)(AIControlBarRef bar, AIBoolean isVisible);
typedef void (*AIControlBarSizeChangedNotifyProc)(AIControlBarRef bar);

typedef struct AIControlBarSuite
{
    // 0: a new hidden bar of the size (points); the two numbers are the host's (the least and
    // the most width the bar may take).
    AIErr (*Create)(SPPluginRef plugin, const AISize& size, AIReal minimumWidth,
                    AIReal maximumWidth, AIControlBarUserData userData, AIControlBarRef& bar);
    AIErr (*Destroy)(AIControlBarRef bar);                                        // 1
    AIErr (*GetUserData)(AIControlBarRef bar, AIControlBarUserData& userData);    // 2
    AIReservedProc reserved3;                                                     // 3
    AIErr (*GetPlatformWindow)(AIControlBarRef bar, AIControlBarPlatformWindow& view); // 4
    AIErr (*Show)(AIControlBarRef bar, AIBoolean show);                           // 5
    AIErr (*IsShown)(AIControlBarRef bar, AIBoolean& isShown);                    // 6
    AIErr (*GetSize)(AIControlBarRef bar, AISize& size);                          // 7
    AIErr (*SetWidth)(AIControlBarRef bar, AIReal width);                         // 8
    AIReservedProc reserved9_12[4];                                               // 9-12
    AIErr (*Move)(AIControlBarRef bar, const AIPoint& position);                  // 13
    AIErr (*SetVisibilityChangedNotifyProc)(AIControlBarRef bar,
                                            AIControlBarVisibilityChangedNotifyProc proc); // 14
    AIErr (*SetSizeChangedNotifyProc)(AIControlBarRef bar,
                                      AIControlBarSizeChangedNotifyProc proc);            // 15
} AIControlBarSuite;

static_assert(offsetof(AIControlBarSuite, GetPlatformWindow) == 4 * sizeof(void*) &&
                  offsetof(AIControlBarSuite, SetWidth) == 8 * sizeof(void*) &&
                  offsetof(AIControlBarSuite, Move) == 13 * sizeof(void*) &&
                  offsetof(AIControlBarSuite, SetSizeChangedNotifyProc) == 15 * sizeof(void*),
              "the control-bar functions sit at their entries");
