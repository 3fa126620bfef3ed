// "AI Transform Art Suite": moves, scales and turns art by a matrix.
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAITransformArtSuite = "AI Transform Art Suite";
constexpr int32_t kAITransformArtSuiteVersion = 1003;

// The flags this host reads: the matrix moves the art's geometry only with kTransformObjects;
// stroke widths are multiplied by the line scale only with kScaleLines.
enum : int32_t
{
    kTransformObjects = 0x1,
    kTransformFillGradients = 0x2,
    kTransformFillPatterns = 0x4,
    kTransformStrokePatterns = 0x8,
    kScaleLines = 0x10,
    kTransformLinkedMasks = 0x20,
    kTransformChildren = 0x40,
    kTransformSelectionOnly = 0x80,
    kTransformStrokeGradients = 0x400
};

typedef struct AITransformArtSuite
{
    AIErr (*TransformArt)(AIArtHandle art, const AIRealMatrix* matrix, AIReal lineScale,
                          int32_t flags);
} AITransformArtSuite;
