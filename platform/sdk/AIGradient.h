// "AI Gradient Suite": the gradients of the documents: named colour ramps made of stops, of
// type 0 (linear) or 1 (radial). A stop has a mid-point and a ramp point (percentages of the
// ramp, 0 to 100), a colour and an opacity (0 to 1).
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIColor.h"
#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAIGradientSuite = "AI Gradient Suite";
constexpr int32_t kAIGradientSuiteVersion = 1009;

enum : int16_t
{
    kLinearGradient = 0,
    kRadialGradient = 1
};

typedef struct
{
    AIReal midPoint;
    AIReal rampPoint;
    AIColor color;
    AIReal opacity;
} AIGradientStop;

typedef struct AIGradientSuite
{
    AIErr (*CountGradients)(int32_t* count);                        // 0
    AIErr (*GetNthGradient)(int32_t n, AIGradientHandle* gradient); // 1
    // A new gradient of the frontmost document: linear, white to black.
    AIErr (*NewGradient)(AIGradientHandle* gradient);
    // The gradient goes; its handle names nothing afterwards.
    AIErr (*DeleteGradient)(AIGradientHandle gradient);
    // Whether the handle names a live gradient of an open document.
    AIBoolean (*ValidateGradient)(AIGradientHandle gradient);
    AIErr (*GetGradientType)(AIGradientHandle gradient, int16_t* type);
    // Types other than 0 and 1 are kBadParameterErr.
    AIErr (*SetGradientType)(AIGradientHandle gradient, int16_t type);
    AIErr (*GetGradientName)(AIGradientHandle gradient, ai::UnicodeString& name);
    AIErr (*SetGradientName)(AIGradientHandle gradient, const ai::UnicodeString& name);
    AIErr (*GetGradientStopCount)(AIGradientHandle gradient, int16_t* count);
    // Stops by index 0 to count - 1 (kOutOfRangeErr otherwise). Inserting at an index 0 to
    // count makes a new stop there, halfway between its neighbours, with the colour of the
    // ramp at that place, and reports it; deleting reports the stop removed. A gradient keeps
    // at least two stops (deleting one of two is kBadParameterErr).
    AIErr (*GetNthGradientStop)(AIGradientHandle gradient, int16_t n, AIGradientStop* stop);
    AIErr (*SetNthGradientStop)(AIGradientHandle gradient, int16_t n, AIGradientStop* stop);
    AIErr (*InsertGradientStop)(AIGradientHandle gradient, int16_t n, AIGradientStop* stop);
    AIErr (*DeleteGradientStop)(AIGradientHandle gradient, int16_t n, AIGradientStop* stop);
    // The colour of the ramp at the percentage (0 to 100, clamped): between two stops of one
    // grey, CMYK or RGB kind the components go linearly from the one to the other; otherwise
    // the colour of the stop at or before the place (the first stop before it).
    AIErr (*GetGradientColorAt)(AIGradientHandle gradient, AIReal percent, AIColor* color);
} AIGradientSuite;
