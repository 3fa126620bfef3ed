// "AI Paint Style Suite": how strokes sit on their paths, and the host's colour picker.
#pragma once

#include "platform/sdk/AIColor.h"

constexpr const char* const kAIPaintStyleSuite = "AI Paint Style Suite";
constexpr int32_t kAIPaintStyleSuiteVersion = 1010;

// Where a stroke lies relative to its path.
typedef int32_t AIStrokeAlignmentType;
enum : AIStrokeAlignmentType
{
    kAIStrokeAlignmentCenter = 0,
    kAIStrokeAlignmentInside = 1,
    kAIStrokeAlignmentOutside = 2
};

typedef struct AIPaintStyleSuite
{
    // The alignment of a path's stroke; kBadParameterErr for other art or a code outside 0 to 2.
    AIErr (*GetStrokeAlignment)(AIArtHandle art, AIStrokeAlignmentType* alignment); // 0
    AIErr (*SetStrokeAlignment)(AIArtHandle art, AIStrokeAlignmentType alignment);  // 1
    AIReservedProc reserved[17];                                                    // 2-18
    // Shows the colour picker on the colour; true when the user accepted a colour, which is
    // then left in the record (left alone otherwise).
    AIBoolean (*DisplayColorPicker)(AIColor* color); // 19
} AIPaintStyleSuite;

static_assert(offsetof(AIPaintStyleSuite, DisplayColorPicker) == 19 * sizeof(void*),
              "the colour picker is entry 19 of the table");
