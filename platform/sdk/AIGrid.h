// "AI Grid Suite" (1005, and 1006 for the hosts that ask for it): the document grid. The
// settings are the application's; whether the grid shows and snaps belongs to each view
// ("AI Document View Suite" ShowGrid changes both).
#pragma once

#include "platform/sdk/AIColorTypes.h"
#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAIGridSuite = "AI Grid Suite";
constexpr int32_t kAIGridSuiteVersion = 1005;
constexpr int32_t kAIGridSuiteVersion1006 = 1006;

typedef struct _t_AIGridSpacing
{
    float spacing;
    int32_t ticks;
} AIGridSpacing;

typedef struct _t_AIGridSettings
{
    AIBoolean behindArt;
    // 0 lines, 1 dots.
    int32_t style;
    AIGridSpacing spacing;
    AIRGBColor dark;
    AIRGBColor light;
} AIGridSettings;

typedef struct AIGridSuite
{
    AIErr (*GetGridSettings)(AIGridSettings* settings);
    // A spacing of 0 or less, fewer than 1 subdivision or a style other than 0 and 1 is
    // kBadParameterErr.
    AIErr (*SetGridSettings)(const AIGridSettings* settings);
    AIErr (*IsGridVisible)(AIDocumentViewHandle view, AIBoolean* visible);
    AIErr (*IsSnapOn)(AIDocumentViewHandle view, AIBoolean* snap);
} AIGridSuite;
