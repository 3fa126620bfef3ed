// "AI Document Suite": the frontmost document. The application offers it at two versions,
// 1016 and 1019 (the one a plug-in asks for depends on the application's version).
#pragma once

#include "platform/sdk/AIDictionaryTypes.h"
#include "platform/sdk/AITypes.h"

constexpr const char* const kAIDocumentSuite = "AI Document Suite";
constexpr int32_t kAIDocumentSuiteVersion = 1016;
constexpr int32_t kAIDocumentSuiteVersion1019 = 1019;

typedef struct AIDocumentSuite
{
    // The frontmost document; kNoDocumentErr and a null handle when none is open.
    AIErr (*GetDocument)(AIDocumentHandle* document);
    // The document's title (not a path); the text belongs to the document.
    AIErr (*GetDocumentTitle)(AIDocumentHandle document, const char** title);
    // The frontmost document's dictionary, with a new reference for the caller (release it
    // with the dictionary suite); kNoDocumentErr and a null reference when none is open. Every
    // call answers the same dictionary while the document is open.
    AIErr (*GetDictionary)(AIDictionaryRef* dictionary);
} AIDocumentSuite;

// Functions are only ever added at the end, so these positions hold for good.
static_assert(offsetof(AIDocumentSuite, GetDictionary) == 2 * sizeof(void*),
              "AIDocumentSuite positions");
