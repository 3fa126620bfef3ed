// "AI User Interface Theme Suite": the colours of the application's interface theme.
#pragma once

#include "platform/sdk/AIColorTypes.h"
#include "platform/sdk/AITypes.h"

constexpr const char* const kAIUserInterfaceThemeSuite = "AI User Interface Theme Suite";
constexpr int32_t kAIUserInterfaceThemeSuiteVersion = 1002;

// Which kind of window a colour is for: 1 panels (and their controls), 0 dialogs.
typedef uint32_t AIUIThemeSelector;

typedef struct AIUserInterfaceThemeSuite
{
    // 0: the theme's colour for a window kind and a colour selector. A selector the theme does
    // not know answers kOutOfRangeErr and leaves the record untouched.
    AIErr (*GetUIThemeColor)(AIUIThemeSelector window, int32_t colorSelector,
                             AIUIThemeColor* color);
    AIBoolean (*IsUIThemeDark)(void);
} AIUserInterfaceThemeSuite;

static_assert(offsetof(AIUserInterfaceThemeSuite, GetUIThemeColor) == 0,
              "the colour query is the first entry");
