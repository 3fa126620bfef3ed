// "AI Mask Suite": the opacity mask of art. A mask is a counted object: GetMask hands out one
// reference (null when the art has none), Release gives it back. The mask's art is a group
// outside the layers, owned by the mask.
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAIMaskSuite = "AI Mask Suite";
constexpr int32_t kAIMaskSuiteVersion = 1005;

typedef struct _t_AIMaskOpaque* AIMaskRef;

typedef struct AIMaskSuite
{
    AIErr (*GetMask)(AIArtHandle object, AIMaskRef* mask);
    // The count left.
    int32_t (*AddRef)(AIMaskRef mask);
    int32_t (*Release)(AIMaskRef mask);
    // kBadParameterErr when the art has a mask already; DeleteMask when it has none.
    AIErr (*CreateMask)(AIArtHandle object);
    AIErr (*DeleteMask)(AIArtHandle object);
    // Whether the mask moves with its art, is turned off, is inverted, clips its art.
    AIBoolean (*GetLinked)(AIMaskRef mask);
    AIErr (*SetLinked)(AIMaskRef mask, AIBoolean linked);
    AIBoolean (*GetDisabled)(AIMaskRef mask);
    AIErr (*SetDisabled)(AIMaskRef mask, AIBoolean disabled);
    AIBoolean (*GetInverted)(AIMaskRef mask);
    AIErr (*SetInverted)(AIMaskRef mask, AIBoolean inverted);
    AIBoolean (*GetClipping)(AIMaskRef mask);
    AIErr (*SetClipping)(AIMaskRef mask, AIBoolean clipping);
    // Gives the target a copy of the source's mask, replacing its own.
    AIErr (*Copy)(AIArtHandle source, AIArtHandle destination);
    // The mask's art; null on a dead mask.
    AIArtHandle (*GetArt)(AIMaskRef mask);
} AIMaskSuite;
