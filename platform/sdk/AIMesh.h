// "AI Mesh Suite": art holding a grid of colour points. A cartesian mesh (kind 0) has i
// columns and j rows of patches; a polar mesh (kind 1) has none.
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAIMeshSuite = "AI Mesh Suite";
constexpr int32_t kAIMeshSuiteVersion = 1006;

typedef int32_t AIMeshKind;
constexpr AIMeshKind kAICartesianMesh = 0;
constexpr AIMeshKind kAIPolarMesh = 1;

typedef struct AIMeshSuite
{
    // Makes the mesh cartesian with i by j patches (both at least 1).
    AIErr (*InitCartesian)(AIArtHandle mesh, int32_t i, int32_t j);
    AIErr (*GetKind)(AIArtHandle mesh, AIMeshKind* kind);
    // A cartesian mesh's patch counts.
    AIErr (*GetSize)(AIArtHandle mesh, int32_t* i, int32_t* j);
} AIMeshSuite;
