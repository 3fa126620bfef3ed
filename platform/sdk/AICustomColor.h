// "AI Custom Color Suite": the host's custom (named) colours, each a definition (AIColor.h)
// under a name. A custom colour belongs to the host; handles stay valid while the host runs.
#pragma once

#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAICustomColorSuite = "AI Custom Color Suite";
constexpr int32_t kAICustomColorSuiteVersion = 1008;

typedef struct AICustomColorSuite
{
    AIReservedProc reserved0; // 0
    // A new custom colour with the definition and name; kBadParameterErr for an empty name,
    // a kind outside 0 to 2 or a null pointer.
    AIErr (*NewCustomColor)(AICustomColor* color, const ai::UnicodeString& name,
                            AICustomColorHandle* customColor);                             // 1
    AIReservedProc reserved2;                                                              // 2
    AIErr (*GetCustomColor)(AICustomColorHandle customColor, AICustomColor* color);        // 3
    AIReservedProc reserved4;                                                              // 4
    AIErr (*GetCustomColorName)(AICustomColorHandle customColor, ai::UnicodeString& name); // 5
} AICustomColorSuite;

static_assert(offsetof(AICustomColorSuite, NewCustomColor) == 1 * sizeof(void*) &&
                  offsetof(AICustomColorSuite, GetCustomColor) == 3 * sizeof(void*) &&
                  offsetof(AICustomColorSuite, GetCustomColorName) == 5 * sizeof(void*),
              "AICustomColorSuite positions");
