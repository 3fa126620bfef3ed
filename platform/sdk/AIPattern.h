// "AI Pattern Suite": the patterns of the documents and the pattern editor. A pattern is a tile
// of source art: the host keeps a copy of the art given, as a group outside the layers (no
// parent, no layer), which goes with the pattern. Brush patterns and symbols are pattern
// resources too: every call on one pattern answers for them as well (NewPattern and the
// pattern lists make and list plain patterns only).
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIGeometryTypes.h"
#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAIPatternSuite = "AI Pattern Suite";
constexpr int32_t kAIPatternSuiteVersion = 1010;

typedef struct AIPatternSuite
{
    AIErr (*CountPatterns)(int32_t* count);
    AIErr (*GetNthPattern)(int32_t n, AIPatternHandle* pattern);
    // Whether the pattern editor is open, and on which pattern.
    AIErr (*GetPatternEditMode)(AIBoolean* inEditMode, AIPatternHandle* pattern);
    AIErr (*EnterPatternEditMode)(AIPatternHandle pattern);
    // Closes the editor; apply keeps the edits (a null pattern: the one being edited).
    AIErr (*EndPatternEditMode)(AIPatternHandle pattern, AIBoolean apply);
    // A new pattern of the frontmost document, without art, named "New Pattern <n>".
    AIErr (*NewPattern)(AIPatternHandle* pattern);
    // The pattern goes with its art; its handle names nothing afterwards.
    AIErr (*DeletePattern)(AIPatternHandle pattern);
    // Whether the handle names a live pattern of an open document.
    AIBoolean (*ValidatePattern)(AIPatternHandle pattern);
    // The pattern's art (null when it has none).
    AIErr (*GetPatternArt)(AIPatternHandle pattern, AIArtHandle* art);
    // The pattern takes a copy of the art (of its own document) in place of its art.
    AIErr (*SetPatternArt)(AIPatternHandle pattern, AIArtHandle art);
    AIErr (*GetPatternName)(AIPatternHandle pattern, ai::UnicodeString& name);
    AIErr (*SetPatternName)(AIPatternHandle pattern, const ai::UnicodeString& name);
    // The bounds of the pattern's art (a zero rectangle without art).
    AIErr (*GetPatternTileBounds)(AIPatternHandle pattern, AIRealRect* bounds);
    // Whether the editor is open on the pattern *pattern; editArt, when given, receives null.
    AIBoolean (*PatternIsBeingEdited)(AIPatternHandle* pattern, AIArtHandle* editArt);
} AIPatternSuite;
