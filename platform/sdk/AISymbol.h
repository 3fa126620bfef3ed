// "AI Symbol Suite": the symbol definitions of documents, symbol instances and the symbol
// editor.
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAISymbolSuite = "AI Symbol Suite";
constexpr int32_t kAISymbolSuiteVersion = 1008;

typedef struct AISymbolSuite
{
    // The symbols of the frontmost document (includeUnlisted is accepted and ignored).
    AIErr (*CountSymbolPatterns)(int32_t* count, AIBoolean includeUnlisted);
    AIErr (*GetNthSymbolPattern)(int32_t n, AIPatternHandle* symbol, AIBoolean includeUnlisted);
    // The same for any open document.
    AIErr (*CountSymbolPatternsFromDocument)(int32_t* count, AIDocumentHandle document);
    AIErr (*GetNthSymbolPatternFromDocument)(int32_t n, AIPatternHandle* symbol,
                                             AIDocumentHandle document);
    // A symbol instance's symbol; kBadParameterErr for other art.
    AIErr (*GetSymbolPatternOfSymbolArt)(AIArtHandle art, AIPatternHandle* symbol);
    AIErr (*SetSymbolPatternOfSymbolArt)(AIArtHandle art, AIPatternHandle symbol);
    AIBoolean (*InSymbolEditingMode)(void);
    AIErr (*EnterSymbolEditMode)(AIPatternHandle symbol, AIArtHandle instance);
    AIErr (*EndSymbolEditMode)(AIPatternHandle symbol, AIBoolean apply);
    AIErr (*ExitSymbolEditMode)(void);
} AISymbolSuite;
