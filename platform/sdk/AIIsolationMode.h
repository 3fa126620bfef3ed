// "AI Isolation Mode": editing one group on its own. Groups and compound paths that are not a
// layer's group can be isolated; one art of the frontmost document is isolated at a time.
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAIIsolationModeSuite = "AI Isolation Mode";
constexpr int32_t kAIIsolationModeSuiteVersion = 1006;

typedef struct AIIsolationModeSuite
{
    AIBoolean (*CanIsolateArt)(AIArtHandle art);
    // Whether the art is the isolated art.
    AIBoolean (*IsIsolatedArt)(AIArtHandle art);
    AIBoolean (*IsInIsolationMode)(void);
    // kBadParameterErr for art that cannot be isolated.
    AIErr (*EnterIsolationMode)(AIArtHandle art, AIBoolean invisibleFlag);
    AIErr (*ExitIsolationMode)(void);
    // The isolated art and, when parent is not null, its parent; null outside isolation mode.
    AIErr (*GetIsolatedArtAndParents)(AIArtHandle* isolated, AIArtHandle* parent);
} AIIsolationModeSuite;
