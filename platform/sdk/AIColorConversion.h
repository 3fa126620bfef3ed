// "AI Color Conversion Suite": converts one sample colour from one colour space into another.
// Samples are single-precision components: a mono sample is the light level (0 black, 1
// white), RGB and CMYK components run from 0 to 1, Lab is L from 0 to 100 and a, b from -128
// to 128.
#pragma once

#include "platform/sdk/AITypes.h"

#include <cstddef>
#include <cstdint>

constexpr const char* const kAIColorConversionSuite = "AI Color Conversion Suite";
constexpr int32_t kAIColorConversionSuiteVersion = 1010;

// The colour spaces of a sample, by their codes.
typedef int32_t AIColorConversionSpaceValue;
enum : AIColorConversionSpaceValue
{
    kAIMonoColorSpace = 1,
    kAIRGBColorSpace = 2,
    kAICMYKColorSpace = 4,
    kAILabColorSpace = 7
};

typedef float AISampleComponent;

// How a conversion is made; the host keeps the purpose it is given with each conversion.
typedef struct
{
    int32_t purpose;
} AIColorConvertOptions;

typedef struct AIColorConversionSuite
{
    AIReservedProc reserved0; // 0
    AIReservedProc reserved1; // 1
    AIReservedProc reserved2; // 2
    // Writes the destination components (1, 3 or 4 by the space) and whether the colour lies
    // in the destination's gamut. kBadParameterErr for an unknown space or a null pointer.
    AIErr (*ConvertSampleColor)(AIColorConversionSpaceValue srcSpace,
                                const AISampleComponent* srcColor,
                                AIColorConversionSpaceValue dstSpace, AISampleComponent* dstColor,
                                const AIColorConvertOptions& options, AIBoolean* inGamut); // 3
} AIColorConversionSuite;

static_assert(offsetof(AIColorConversionSuite, ConvertSampleColor) == 3 * sizeof(void*),
              "the sample conversion is the third function counting from 0");
