// "AI Symbol Suite": the symbol definitions of documents, symbol instances and the symbol
// editor. A symbol is defined by a copy of the art it was made from, kept by the host as a
// group outside the layers (no parent, no layer), which goes with the symbol.
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIGeometryTypes.h"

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
    // A new symbol of the art's document defined by a copy of the art, named "New Symbol <n>";
    // registrationPoint is a pin point 1 to 9 (kept), the two flags are accepted and ignored.
    AIErr (*NewSymbolPattern)(AIPatternHandle* symbol, AIArtHandle definitionArt,
                              int16_t registrationPoint, AIBoolean transformDefinitionArt,
                              AIBoolean unlisted);
    // The symbol goes with its definition; kBadParameterErr while an instance uses it.
    AIErr (*DeleteSymbolPattern)(AIPatternHandle symbol);
    AIBoolean (*ValidateSymbolPattern)(AIPatternHandle symbol);
    AIErr (*GetSymbolPatternArt)(AIPatternHandle symbol, AIArtHandle* definitionArt);
    // The symbol takes a copy of the art in place of its definition; the flag is accepted and
    // ignored.
    AIErr (*SetSymbolPatternArt)(AIPatternHandle symbol, AIArtHandle definitionArt,
                                 AIBoolean transformDefinitionArt);
    // A new instance (art of kind 13) of the size of the definition, centred on the location,
    // placed by the paint order relative to the prep art (see AIArt.h).
    AIErr (*NewInstanceAtLocation)(AIPatternHandle symbol, AIRealPoint location, int16_t paintOrder,
                                   AIArtHandle prep, AIArtHandle* newArt);
    // Whether the symbol editor is open on the symbol.
    AIBoolean (*SymbolIsBeingEdited)(AIPatternHandle symbol);
} AISymbolSuite;
