// "AI UUID Suite": every piece of art carries a UUID from its creation; it is saved with the
// document and leads back to the art while the art lives.
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAIUUIDSuite = "AI UUID Suite";
constexpr int32_t kAIUUIDSuiteVersion = 1001;

typedef struct AIUUIDSuite
{
    AIErr (*GetArtUUID)(AIArtHandle art, ai::uuid* uuid);
    // The art of the frontmost document that carries the UUID; kNotFoundErr and null when none.
    AIErr (*GetArtFromUUID)(const ai::uuid& uuid, AIArtHandle* art);
} AIUUIDSuite;
