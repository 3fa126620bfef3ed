// "AI ATE Text Util Suite": the current font of the frontmost document, which new text takes.
#pragma once

#include "platform/sdk/AITypes.h"

constexpr const char* const kAIATETextUtilSuite = "AI ATE Text Util Suite";
constexpr int32_t kAIATETextUtilSuiteVersion = 1004;

typedef struct AIATETextUtilSuite
{
    // kNoDocumentErr without a document; a key the application does not know is kBadParameterErr.
    AIErr (*GetCurrentFont)(AIFontKey* font);
    AIErr (*SetCurrentFont)(AIFontKey font);
} AIATETextUtilSuite;
