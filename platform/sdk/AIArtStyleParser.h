// "AI Art Style Parser Suite": a parsed view of an art style: its paint fields (fills and
// strokes, each with its paint, its own live effect, effects and blend), the effects applied
// before and after them, the blend of the whole, and the focus fill and stroke. A parser is a
// host object the plug-in makes and disposes of; the elements it hands out stand for parts of
// the style it parsed and are valid while it lives.
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIDictionaryTypes.h"
#include "platform/sdk/AILiveEffect.h"
#include "platform/sdk/AIPathStyle.h"

#include <cstddef>

constexpr const char* const kAIArtStyleParserSuite = "AI Art Style Parser Suite";
constexpr int32_t kAIArtStyleParserSuiteVersion = 1009;

typedef struct _t_AIStyleParser* AIStyleParser;
typedef struct _t_AIParserPaintField* AIParserPaintField;
typedef struct _t_AIParserLiveEffect* AIParserLiveEffect;
typedef struct _t_AIParserBlendField* AIParserBlendField;

// The extra paint data of a fill or stroke field: a point, two numbers, a point, two numbers,
// in the host's coordinates (vertical axis up).
typedef struct AIArtStylePaintData
{
    AIRealPoint point1;
    AIReal value1;
    AIReal value2;
    AIRealPoint point2;
    AIReal value3;
    AIReal value4;
} AIArtStylePaintData;

static_assert(sizeof(AIArtStylePaintData) == 8 * sizeof(AIReal),
              "the paint data record is eight numbers");

typedef struct AIArtStyleParserSuite
{
    AIErr (*NewParser)(AIStyleParser* parser);                         // 0
    AIErr (*DisposeParser)(AIStyleParser parser);                      // 1
    AIErr (*ParseStyle)(AIStyleParser parser, AIArtStyleHandle style); // 2
    // The style the parser parsed; null before.
    AIErr (*GetParsedStyle)(AIStyleParser parser, AIArtStyleHandle* style); // 3
    // Whether the style parsed is one the parser can hand out in parts.
    AIBoolean (*IsStyleParseable)(AIStyleParser parser); // 4
    int32_t (*CountPreEffects)(AIStyleParser parser);                                  // 5
    int32_t (*CountPostEffects)(AIStyleParser parser);                                 // 6
    int32_t (*CountPaintFields)(AIStyleParser parser);                                 // 7
    int32_t (*CountEffectsOfPaintField)(AIParserPaintField field);                    // 8
    AIErr (*GetNthPreEffect)(AIStyleParser parser, int32_t n, AIParserLiveEffect* effect); // 9
    AIErr (*GetNthPostEffect)(AIStyleParser parser, int32_t n,
                              AIParserLiveEffect* effect); // 10
    AIErr (*GetNthPaintField)(AIStyleParser parser, int32_t n,
                              AIParserPaintField* field); // 11
    AIErr (*GetNthEffectOfPaintField)(AIParserPaintField field, int32_t n,
                                      AIParserLiveEffect* effect);                     // 12
    AIErr (*GetStyleBlendField)(AIStyleParser parser, AIParserBlendField* blend);    // 13
    AIErr (*GetFocusFill)(AIStyleParser parser, AIParserPaintField* field);          // 14
    AIErr (*GetFocusStroke)(AIStyleParser parser, AIParserPaintField* field);        // 15
    AIBoolean (*IsStyleVisible)(AIStyleParser parser);                               // 16
    AIBoolean (*ContainsPaint)(AIStyleParser parser);                                // 17
    AIBoolean (*ContainsEffects)(AIStyleParser parser);                              // 18
    AIBoolean (*ContainsTransparency)(AIStyleParser parser);                         // 19
    AIBoolean (*IsFill)(AIParserPaintField field);                                   // 20
    AIBoolean (*IsStroke)(AIParserPaintField field);                                 // 21
    AIErr (*GetFill)(AIParserPaintField field, AIFillStyle* fill,
                     AIArtStylePaintData* paintData); // 22
    AIErr (*SetFill)(AIParserPaintField field, const AIFillStyle* fill,
                     const AIArtStylePaintData* paintData); // 23
    AIErr (*GetStroke)(AIParserPaintField field, AIStrokeStyle* stroke,
                       AIArtStylePaintData* paintData); // 24
    AIErr (*SetStroke)(AIParserPaintField field, const AIStrokeStyle* stroke,
                       const AIArtStylePaintData* paintData);                           // 25
    int32_t (*GetColorPosition)(AIParserPaintField field);                              // 26
    AIErr (*SetColorPosition)(AIParserPaintField field, int32_t position);              // 27
    AIErr (*GetEvenOdd)(AIParserPaintField field, AIBoolean* evenOdd);                   // 28
    AIErr (*SetEvenOdd)(AIParserPaintField field, AIBoolean evenOdd);                    // 29
    AIErr (*GetPaintFieldVisible)(AIParserPaintField field, AIBoolean* visible);         // 30
    AIErr (*SetPaintFieldVisible)(AIArtStyleHandle style, AIParserPaintField field,
                                  AIBoolean visible); // 31
    // The field's own effect and its parameters, which the parsed style keeps (no reference
    // for the caller).
    AIErr (*GetPaintLiveEffectInfo)(AIParserPaintField field, AILiveEffectHandle* effect,
                                    AILiveEffectParameters* parameters); // 32
    AIErr (*SetPaintLiveEffectInfo)(AIParserPaintField field, AILiveEffectHandle effect,
                                    AILiveEffectParameters parameters);                 // 33
    AIErr (*GetEffectVisible)(AIParserLiveEffect effect, AIBoolean* visible);            // 34
    AIErr (*SetEffectVisible)(AIArtStyleHandle style, AIParserLiveEffect effect,
                              AIBoolean visible);                                         // 35
    AIErr (*GetLiveEffectHandle)(AIParserLiveEffect effect, AILiveEffectHandle* handle); // 36
    AIErr (*SetLiveEffectHandle)(AIParserLiveEffect effect, AILiveEffectHandle handle);  // 37
    // No reference for the caller, as above.
    AIErr (*GetLiveEffectParams)(AIParserLiveEffect effect,
                                 AILiveEffectParameters* parameters); // 38
    AIErr (*SetLiveEffectParams)(AIParserLiveEffect effect,
                                 AILiveEffectParameters parameters);                    // 39
    AIBoolean (*IsDefaultBlend)(AIParserBlendField blend);                              // 40
    // Back to the default blend; full also makes it visible again.
    AIErr (*SetDefaultBlend)(AIParserBlendField blend, AIBoolean full);                  // 41
    AIBoolean (*IsDefaultPaintBlend)(AIParserPaintField field);                         // 42
    AIErr (*SetDefaultPaintBlend)(AIParserPaintField field);                            // 43
    AIErr (*GetBlendVisible)(AIParserBlendField blend, AIBoolean* visible);              // 44
    AIErr (*SetBlendVisible)(AIArtStyleHandle style, AIParserBlendField blend,
                             AIBoolean visible);                                          // 45
    AIErr (*GetPaintBlendVisible)(AIParserPaintField field, AIBoolean* visible);         // 46
    AIErr (*SetPaintBlendVisible)(AIArtStyleHandle style, AIParserPaintField field,
                                  AIBoolean visible); // 47
} AIArtStyleParserSuite;

static_assert(offsetof(AIArtStyleParserSuite, IsStyleParseable) == 4 * sizeof(void*),
              "the parser's check lies at its fixed position");
