// "AI Art Style Suite": the art styles (named sets of fills, strokes and effects) of the
// documents, and the style of a piece of art. A document begins with one style, "Default
// Graphic Style", of type 1.
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAIArtStyleSuite = "AI Art Style Suite";
constexpr int32_t kAIArtStyleSuiteVersion = 1008;

typedef struct AIArtStyleSuite
{
    // The art's style; null for art without one.
    AIErr (*GetArtStyle)(AIArtHandle art, AIArtStyleHandle* style);
    // The art takes the style (it is then styled art).
    AIErr (*SetArtStyle)(AIArtHandle art, AIArtStyleHandle style);
    // What styled art looks like: its styled art, or the art itself when it has no style.
    AIErr (*GetStyledArt)(AIArtHandle art, AIArtHandle* styledArt);
    // Turns the styled art into plain art in its place: a new group holding a copy of the art;
    // the old handle is gone. kBadParameterErr for art without a style.
    AIErr (*FlattenStyledArt)(AIArtHandle art, AIArtHandle* flattened);
    AIBoolean (*ValidArtStyle)(AIArtStyleHandle style);
    // The name; anonymous styles have none (anonymous true, the name left empty).
    AIErr (*GetArtStyleName)(AIArtStyleHandle style, ai::UnicodeString& name,
                             AIBoolean* anonymous);
    AIErr (*SetArtStyleName)(AIArtStyleHandle style, const ai::UnicodeString& name);
    AIErr (*GetArtStyleType)(AIArtStyleHandle style, int16_t* type);
    // The attribute bits under the mask.
    AIErr (*GetArtStyleAttributes)(AIArtStyleHandle style, int32_t mask, int32_t* attributes);
    AIErr (*CountArtStyles)(AIDocumentHandle document, int32_t* count);
    AIErr (*GetNthArtStyle)(AIDocumentHandle document, int32_t n, AIArtStyleHandle* style);
} AIArtStyleSuite;
