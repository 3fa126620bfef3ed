// "AI Text Frame Suite": text frames, the art that shows text, and the text engine's frame of
// each (ATESuites.h).
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/ATETypes.h"

constexpr const char* const kAITextFrameSuite = "AI Text Frame Suite";
constexpr int32_t kAITextFrameSuiteVersion = 1004;

// 0 horizontal, 1 vertical.
typedef int32_t AITextOrientation;

typedef struct AITextFrameSuite
{
    // New point text anchored at the point (its bounds are that point), placed like new art.
    AIErr (*NewPointText)(AIPaintOrder order, AIArtHandle prep, AITextOrientation orientation,
                          AIRealPoint anchor, AIArtHandle* frame); // 0
    AIReservedProc reserved1_14[14];                               // 1-14
    // 15: the engine's frame of text-frame art, a new reference for the caller; 16: the art of
    // an engine frame. Art of another kind, or a frame whose art is gone, is kBadParameterErr
    // (and a null result).
    AIErr (*GetATETextFrame)(AIArtHandle art, ATE::TextFrameRef* frame);
    AIErr (*GetAITextFrame)(ATE::TextFrameRef frame, AIArtHandle* art);
} AITextFrameSuite;

static_assert(offsetof(AITextFrameSuite, GetATETextFrame) == 15 * sizeof(void*) &&
                  offsetof(AITextFrameSuite, GetAITextFrame) == 16 * sizeof(void*),
              "text frame suite entries lie at their fixed positions");
