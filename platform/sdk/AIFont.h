// "AI Font Suite": the installed fonts and their typefaces (families). A font key names one
// font, a typeface key one family; keys stay valid while the application runs. Typefaces are
// listed in the order their first font is installed, styles in font order.
#pragma once

#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAIFontSuite = "AI Font Suite";
constexpr int32_t kAIFontSuiteVersion = 1006;

// The script number that asks FindScriptDefaultFont for the application's default font.
constexpr int32_t kAIDefaultFontScript = -2;

typedef struct AIFontSuite
{
    AIErr (*CountFonts)(int32_t* count);                                                     // 0
    AIErr (*IndexFontList)(int32_t index, AIFontKey* font);                                  // 1
    AIErr (*CountTypefaces)(int32_t* count);                                                 // 2
    AIErr (*IndexTypefaceList)(int32_t index, AITypefaceKey* typeface);                      // 3
    AIErr (*CountTypefaceStyles)(AITypefaceKey typeface, int32_t* count);                    // 4
    AIErr (*IndexTypefaceStyleList)(AITypefaceKey typeface, int32_t index, AIFontKey* font); // 5
    AIErr (*TypefaceAndStyleFromFontKey)(AIFontKey font, AITypefaceKey* typeface,
                                         int16_t* style); // 6
    AIReservedProc reserved7_16[10];                      // 7-16
    // 17: the default font of a script; every script has the application's default font.
    AIErr (*FindScriptDefaultFont)(int32_t script, AIFontKey* font);
    AIReservedProc reserved18_27[10];                                   // 18-27
    AIErr (*IsFontSubstituted)(AIFontKey font, AIBoolean* substituted); // 28
    AIReservedProc reserved29_47[19];                                   // 29-47
    // 48-50: the zero-terminated name in at most maxUnits UTF-16 units (a longer name is cut).
    AIErr (*GetFullFontNameUnicode)(AIFontKey font, ASUnicode* buffer, int32_t maxUnits);
    AIErr (*GetFontFamilyNameUnicode)(AIFontKey font, ASUnicode* buffer, int32_t maxUnits);
    AIErr (*GetFontStyleNameUnicode)(AIFontKey font, ASUnicode* buffer, int32_t maxUnits);
    AIReservedProc reserved51_62[12];                                          // 51-62
    AIErr (*GetTypefaceName)(AITypefaceKey typeface, ai::UnicodeString& name); // 63
} AIFontSuite;

static_assert(offsetof(AIFontSuite, CountTypefaces) == 2 * sizeof(void*) &&
                  offsetof(AIFontSuite, IndexTypefaceList) == 3 * sizeof(void*) &&
                  offsetof(AIFontSuite, CountTypefaceStyles) == 4 * sizeof(void*) &&
                  offsetof(AIFontSuite, IndexTypefaceStyleList) == 5 * sizeof(void*) &&
                  offsetof(AIFontSuite, TypefaceAndStyleFromFontKey) == 6 * sizeof(void*) &&
                  offsetof(AIFontSuite, FindScriptDefaultFont) == 17 * sizeof(void*) &&
                  offsetof(AIFontSuite, IsFontSubstituted) == 28 * sizeof(void*) &&
                  offsetof(AIFontSuite, GetFullFontNameUnicode) == 48 * sizeof(void*) &&
                  offsetof(AIFontSuite, GetFontFamilyNameUnicode) == 49 * sizeof(void*) &&
                  offsetof(AIFontSuite, GetFontStyleNameUnicode) == 50 * sizeof(void*) &&
                  offsetof(AIFontSuite, GetTypefaceName) == 63 * sizeof(void*),
              "font suite entries lie at their fixed positions");
