// "AI Path Style Suite": the paint of paths (fill, stroke, dash, caps and joins) as one record,
// with a companion record of flags that says which members are known when a selection of
// several paths is reported. Plain C records whose layout the host relies on.
#pragma once

#include "platform/sdk/AIColor.h"

#include <cstddef>
#include <cstdint>

constexpr const char* const kAIPathStyleSuite = "AI Path Style Suite";
constexpr int32_t kAIPathStyleSuiteVersion = 1014;

enum : int32_t
{
    kAIButtCap = 0,
    kAIRoundCap = 1,
    kAIProjectingCap = 2
};

enum : int32_t
{
    kAIMiterJoin = 0,
    kAIRoundJoin = 1,
    kAIBevelJoin = 2
};

// A dash pattern: how many of the six lengths are in use, the offset, the lengths.
typedef struct
{
    int16_t length;
    float offset;
    float array[6];
} AIDashStyle;

typedef struct
{
    AIColor color;
    AIBoolean overprint;
} AIFillStyle;

typedef struct
{
    AIColor color;
    AIBoolean overprint;
    AIReal width;
    AIDashStyle dash;
    int32_t cap;
    int32_t join;
    AIReal miterLimit;
} AIStrokeStyle;

typedef struct
{
    AIBoolean fillPaint;
    AIBoolean strokePaint;
    AIFillStyle fill;
    AIStrokeStyle stroke;
    AIBoolean clip;
    AIBoolean lockClip;
    AIBoolean evenodd;
    AIReal resolution;
} AIPathStyle;

// Which parts of a colour are known: its kind and up to four components (in the order of the
// kind's members: the grey level; cyan to black; red to blue; a custom colour's handle and
// tint; a paint's pattern or gradient).
typedef struct
{
    AIBoolean kind;
    AIBoolean c1;
    AIBoolean c2;
    AIBoolean c3;
    AIBoolean c4;
} AIColorMap;

typedef struct
{
    AIBoolean length;
    AIBoolean offset;
    AIBoolean array[6];
} AIDashStyleMap;

typedef struct
{
    AIColorMap color;
    AIBoolean overprint;
} AIFillStyleMap;

typedef struct
{
    AIColorMap color;
    AIBoolean overprint;
    AIBoolean width;
    AIDashStyleMap dash;
    AIBoolean cap;
    AIBoolean join;
    AIBoolean miterLimit;
} AIStrokeStyleMap;

typedef struct
{
    AIBoolean fillPaint;
    AIBoolean strokePaint;
    AIFillStyleMap fill;
    AIStrokeStyleMap stroke;
    AIBoolean clip;
    AIBoolean lockClip;
    AIBoolean evenodd;
    AIBoolean resolution;
} AIPathStyleMap;

typedef struct AIPathStyleSuite
{
    // A path's style (kBadParameterErr for art that is not a path); hasAdvancedFill, when
    // given, is set false: this host knows no advanced fills.
    AIErr (*GetPathStyle)(AIArtHandle art, AIPathStyle* style, AIBoolean* hasAdvancedFill);
    AIErr (*SetPathStyle)(AIArtHandle art, const AIPathStyle* style);
    // The style of the selected paths of the frontmost document, with which members they
    // share (the map); without selected paths the document's default style, all known.
    // advancedStrokeParams is reserved (null); hasAdvancedFill as above.
    AIErr (*GetCurrentPathStyle)(AIPathStyle* style, AIPathStyleMap* map,
                                 void* advancedStrokeParams, AIBoolean* hasAdvancedFill);
    // Gives the selected paths the members the map marks known (all with a null map);
    // without selected paths the document's default style takes them.
    AIErr (*SetCurrentPathStyle)(const AIPathStyle* style, const AIPathStyleMap* map,
                                 void* advancedStrokeParams);
    // The style new paths and new text of the frontmost document start with.
    AIErr (*GetInitialPathStyle)(AIPathStyle* style);
    AIErr (*SetInitialPathStyle)(const AIPathStyle* style);
    AIErr (*GetInitialTextStyle)(AIPathStyle* style);
    AIErr (*SetInitialTextStyle)(const AIPathStyle* style);
} AIPathStyleSuite;

static_assert(offsetof(AIDashStyle, offset) == 4 && offsetof(AIDashStyle, array) == 8 &&
                  sizeof(AIDashStyle) == 32,
              "AIDashStyle is a 16-bit count, a float offset and six float lengths");
static_assert(offsetof(AIPathStyle, fill) == 8 && offsetof(AIStrokeStyle, dash) == 152,
              "AIPathStyle members in order");
