// "AI Font Suite": the installed fonts and their typefaces (families). A font key names one
// font, a typeface key one family; keys stay valid while the application runs. Typefaces are
// listed in the order their first font is installed, styles in font order.
#pragma once

#include "platform/sdk/AIUnicodeString.h"
#include "platform/sdk/ATETypes.h"

constexpr const char* const kAIFontSuite = "AI Font Suite";
constexpr int32_t kAIFontSuiteVersion = 1006;

// The script number that asks FindScriptDefaultFont for the application's default font.
constexpr int32_t kAIDefaultFontScript = -2;

// What the application knows of a font (entry 13): three codes, the writing script and nine
// flags. Bytes 0 to 7, 22 and those between the fields are not part of the record's meaning.
typedef struct AIFontInfo
{
    int32_t reserved0;
    int32_t reserved4;
    int32_t code1;  // 8: 0 or 1
    int32_t code2;  // 12: 0 to 2
    int32_t script; // 16: the writing script (-2 and 0 to 85)
    AIBoolean flag1;
    AIBoolean flag2;
    AIBoolean reserved22;
    AIBoolean flag3;
    AIBoolean flag4;
    AIBoolean reserved25[3];
    int32_t code3; // 28: 0 to 3
    AIBoolean flag5;
    AIBoolean flag6;
    AIBoolean flag7;
    AIBoolean flag8;
    AIBoolean flag9;
    AIBoolean reserved37[3];
} AIFontInfo;

static_assert(sizeof(AIFontInfo) == 40 && offsetof(AIFontInfo, code1) == 8 &&
                  offsetof(AIFontInfo, code2) == 12 && offsetof(AIFontInfo, script) == 16 &&
                  offsetof(AIFontInfo, flag1) == 20 && offsetof(AIFontInfo, flag2) == 21 &&
                  offsetof(AIFontInfo, flag3) == 23 && offsetof(AIFontInfo, flag4) == 24 &&
                  offsetof(AIFontInfo, code3) == 28 && offsetof(AIFontInfo, flag5) == 32 &&
                  offsetof(AIFontInfo, flag9) == 36,
              "the font-information record keeps its byte offsets");

typedef struct AIFontSuite
{
    AIErr (*CountFonts)(int32_t* count);                                                     // 0
    AIErr (*IndexFontList)(int32_t index, AIFontKey* font);                                  // 1
    AIErr (*CountTypefaces)(int32_t* count);                                                 // 2
    AIErr (*IndexTypefaceList)(int32_t index, AITypefaceKey* typeface);                      // 3
    AIErr (*CountTypefaceStyles)(AITypefaceKey typeface, int32_t* count);                    // 4
    AIErr (*IndexTypefaceStyleList)(AITypefaceKey typeface, int32_t index, AIFontKey* font); // 5
    AIErr (*TypefaceAndStyleFromFontKey)(AIFontKey font, AITypefaceKey* typeface,
                                         int16_t* style);   // 6
    AIReservedProc reserved7_12[6];                         // 7-12
    AIErr (*GetFontInfo)(AIFontKey font, AIFontInfo* info); // 13
    AIReservedProc reserved14_16[3];                        // 14-16
    // 17: the default font of a script; every script has the application's default font.
    AIErr (*FindScriptDefaultFont)(int32_t script, AIFontKey* font);
    AIReservedProc reserved18_25[8]; // 18-25
    // 26: the text engine's font of a key, a new reference for the caller (released through
    // "ATE Font Suite"); 27: the key of a text-engine font.
    AIErr (*FontFromFontKey)(AIFontKey font, ATE::FontRef* engineFont);
    AIErr (*FontKeyFromFont)(ATE::FontRef engineFont, AIFontKey* font);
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
                  offsetof(AIFontSuite, GetFontInfo) == 13 * sizeof(void*) &&
                  offsetof(AIFontSuite, FindScriptDefaultFont) == 17 * sizeof(void*) &&
                  offsetof(AIFontSuite, FontFromFontKey) == 26 * sizeof(void*) &&
                  offsetof(AIFontSuite, FontKeyFromFont) == 27 * sizeof(void*) &&
                  offsetof(AIFontSuite, IsFontSubstituted) == 28 * sizeof(void*) &&
                  offsetof(AIFontSuite, GetFullFontNameUnicode) == 48 * sizeof(void*) &&
                  offsetof(AIFontSuite, GetFontFamilyNameUnicode) == 49 * sizeof(void*) &&
                  offsetof(AIFontSuite, GetFontStyleNameUnicode) == 50 * sizeof(void*) &&
                  offsetof(AIFontSuite, GetTypefaceName) == 63 * sizeof(void*),
              "font suite entries lie at their fixed positions");
