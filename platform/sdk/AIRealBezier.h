// "AI Real Bezier Suite": one cubic Bézier segment of artwork (the start point, its handle, the
// end's handle and the end point) evaluated, divided, measured and reshaped by the host.
// Parameters run from 0 to 1; the host clamps those outside.
#pragma once

#include "platform/sdk/AIGeometryTypes.h"
#include "platform/sdk/AITypes.h"

#include <cstddef>
#include <cstdint>

constexpr const char* const kAIRealBezierSuite = "AI Real Bezier Suite";
constexpr int32_t kAIRealBezierSuiteVersion = 1004;

typedef struct
{
    AIRealPoint p0;
    AIRealPoint p1;
    AIRealPoint p2;
    AIRealPoint p3;
} AIRealBezier;

// What reshaping a segment through a point moved: the start's handle, the end's handle, the
// start point itself (parameter 0), the end point itself (parameter 1).
enum : int16_t
{
    kAIBezierStartHandleMoved = 0x1,
    kAIBezierEndHandleMoved = 0x2,
    kAIBezierStartPointMoved = 0x4,
    kAIBezierEndPointMoved = 0x8
};

typedef struct AIRealBezierSuite
{
    void (*Evaluate)(const AIRealBezier* bezier, AIReal t, AIRealPoint* point);
    // The two halves at t: the part from the start first.
    void (*Divide)(const AIRealBezier* bezier, AIReal t, AIRealBezier* first, AIRealBezier* second);
    // The arc length, the curve flattened until its pieces deviate from their chords by less
    // than the flatness; 0 for a null segment.
    AIReal (*Length)(const AIRealBezier* bezier, AIReal flatness);
    // The parameter at which the arc length from the start is the length, the total length
    // given (as Length answers it); to within the flatness.
    void (*TAtLength)(const AIRealBezier* bezier, AIReal length, AIReal totalLength,
                      AIReal flatness, AIReal* t);
    // Reshapes the segment so that its point at t is the point: inside the segment both
    // handles move by the same amount, at t 0 or 1 the end point moves with its handle.
    // Answers what moved (the flags above).
    int16_t (*AdjustThroughPoint)(AIRealBezier* bezier, const AIRealPoint* point, AIReal t);
} AIRealBezierSuite;

static_assert(sizeof(AIRealBezier) == 64, "AIRealBezier is four real points");
