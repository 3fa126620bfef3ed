// "AIATE Paint Suite": between the text engine's paints and the application's records. Entries
// 0 and 1 turn an engine paint into a colour record and back; they are typed with the
// application's colour record. Entry 2 makes an engine array of reals from a dash record.
#pragma once

#include "platform/sdk/AIColor.h"
#include "platform/sdk/AITypes.h"
#include "platform/sdk/ATETypes.h"

#include <cstddef>

constexpr const char* const kAIATEPaintSuite = "AIATE Paint Suite";
constexpr int32_t kAIATEPaintSuiteVersion = 1003;

// A dash pattern as the text engine takes it: the count of components used (at most 6), the
// offset and six components, in single precision.
typedef struct AIATEDashRecord
{
    int16_t count;
    int16_t padding;
    float offset;
    float components[6];
} AIATEDashRecord;

static_assert(sizeof(AIATEDashRecord) == 32 && offsetof(AIATEDashRecord, count) == 0 &&
                  offsetof(AIATEDashRecord, offset) == 4 &&
                  offsetof(AIATEDashRecord, components) == 8,
              "the dash record keeps its byte layout");

typedef struct AIATEPaintSuite
{
    // The colour record an engine paint stands for.
    AIErr (*GetAIColor)(ATE::ApplicationPaintRef paint, AIColor* color); // 0
    // A new engine paint (a reference for the caller) of the colour record.
    AIErr (*GetApplicationPaint)(const AIColor* color, ATE::ApplicationPaintRef* paint); // 1
    // A new engine array (a reference for the caller) of the record's first count components.
    AIErr (*CreateArrayReal)(const AIATEDashRecord* dash, ATE::ArrayRealRef* array); // 2
} AIATEPaintSuite;

static_assert(offsetof(AIATEPaintSuite, GetAIColor) == 0 &&
                  offsetof(AIATEPaintSuite, GetApplicationPaint) == sizeof(void*) &&
                  offsetof(AIATEPaintSuite, CreateArrayReal) == 2 * sizeof(void*),
              "paint suite entries lie at their fixed positions");
