// "AI Annotator Drawer Suite": drawing over a document view during an annotation pass. The
// drawer comes with the ("AI Annotation", "AI Draw") message and is valid only while the
// annotator handles it. Coordinates are those of the view, in whole units; colours are 16-bit
// RGB with a separate opacity from 0 to 1.
#pragma once

#include "platform/sdk/AIColorTypes.h"
#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAIAnnotatorDrawerSuite = "AI Annotator Drawer Suite";
constexpr int32_t kAIAnnotatorDrawerSuiteVersion = 1006;

// Horizontal placement of a text in its rectangle.
enum AIAnnotatorTextAlignment : int32_t
{
    kAIAnnotatorTextAlignLeft = 0,
    kAIAnnotatorTextAlignCenter = 1,
    kAIAnnotatorTextAlignRight = 2
};

typedef struct AIAnnotatorDrawerSuite
{
    AIErr (*SetColor)(AIAnnotatorDrawer* drawer, const AIRGBColor* color);                // 0
    AIErr (*GetColor)(AIAnnotatorDrawer* drawer, AIRGBColor* color);                      // 1
    AIErr (*SetOpacity)(AIAnnotatorDrawer* drawer, AIReal opacity);                       // 2
    AIErr (*GetOpacity)(AIAnnotatorDrawer* drawer, AIReal* opacity);                      // 3
    AIErr (*SetLineWidth)(AIAnnotatorDrawer* drawer, AIReal width);                       // 4
    AIErr (*GetLineWidth)(AIAnnotatorDrawer* drawer, AIReal* width);                      // 5
    AIErr (*DrawLine)(AIAnnotatorDrawer* drawer, const AIPoint* from, const AIPoint* to); // 6
    AIErr (*DrawRect)(AIAnnotatorDrawer* drawer, const AIRect* rect, AIBoolean fill);     // 7
    AIErr (*DrawPolygon)(AIAnnotatorDrawer* drawer, const AIPoint* points, uint32_t count,
                         AIBoolean fill);                                                // 8
    AIErr (*DrawEllipse)(AIAnnotatorDrawer* drawer, const AIRect* rect, AIBoolean fill); // 9
    // 10: PNG data, drawn with its top-left corner at the point.
    AIErr (*DrawPNGImage)(AIAnnotatorDrawer* drawer, const unsigned char* data, uint32_t size,
                          const AIPoint* topLeft);
    // 11: the text in the rectangle, placed by the alignment; verticalAlignment and clip are
    // kept as given.
    AIErr (*DrawTextAligned)(AIAnnotatorDrawer* drawer, const ai::UnicodeString& text,
                             AIAnnotatorTextAlignment alignment, int32_t verticalAlignment,
                             const AIRect* rect, AIBoolean clip);
    // 12: the rectangle the text takes in the current font and size, with its top-left
    // corner at (0, 0).
    AIErr (*GetTextBounds)(AIAnnotatorDrawer* drawer, const ai::UnicodeString& text,
                           const AIPoint* at, AIBoolean singleLine, AIBoolean includeDescent,
                           AIRect* bounds);
    AIErr (*SetFontByFontKey)(AIAnnotatorDrawer* drawer, AIFontKey font); // 13
    AIErr (*GetFontKey)(AIAnnotatorDrawer* drawer, AIFontKey* font);      // 14
    AIErr (*SetFontSize)(AIAnnotatorDrawer* drawer, AIReal size);         // 15
    AIErr (*GetFontSize)(AIAnnotatorDrawer* drawer, AIReal* size);        // 16
} AIAnnotatorDrawerSuite;
