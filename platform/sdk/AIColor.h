// The paint records of the host's plug-in interface: the colour of a fill or stroke (a grey
// level, a CMYK or RGB colour, a custom colour with a tint, a pattern or gradient paint, or
// no paint), the definition of a custom (named) colour, and the records of the pattern and
// gradient paints. Plain C records whose layout the host relies on; the static assertions
// below pin it.
//
// Units: a grey level counts black (0 white, 1 black); CMYK and RGB components run from 0 to
// 1; Lab is L from 0 to 100 and a, b from -128 to 128. Angles of the paint records are
// degrees; a pattern's scale is in percent.
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIGeometryTypes.h"
#include "platform/sdk/AITypes.h"

#include <cstddef>
#include <cstdint>

// The kind of paint an AIColor holds.
typedef int32_t AIColorTag;
enum : AIColorTag
{
    kGrayColor = 0,
    kFourColor = 1,
    kPattern = 2,
    kCustomColor = 3,
    kGradient = 4,
    kThreeColor = 5,
    kNoneColor = 6
};

typedef struct _t_AICustomColorOpaque* AICustomColorHandle;

typedef struct
{
    AIReal gray;
} AIGrayColorStyle;

typedef struct
{
    AIReal cyan;
    AIReal magenta;
    AIReal yellow;
    AIReal black;
} AIFourColorStyle;

typedef struct
{
    AIReal red;
    AIReal green;
    AIReal blue;
} AIThreeColorStyle;

typedef struct
{
    AIReal l;
    AIReal a;
    AIReal b;
} AILabColorStyle;

// A custom colour at a tint (0 the full colour).
typedef struct
{
    AICustomColorHandle color;
    AIReal tint;
} AICustomColorStyle;

// A pattern paint: the pattern, its shift, scale (percent, horizontal and vertical), rotation,
// reflection and shear (angles in degrees), and the transform applied on top.
typedef struct
{
    AIPatternHandle pattern;
    AIReal shiftDist;
    AIReal shiftAngle;
    AIRealPoint scale;
    AIReal rotate;
    AIBoolean reflect;
    AIReal reflectAngle;
    AIReal shearAngle;
    AIReal shearAxis;
    AIRealMatrix transform;
} AIPatternStyle;

// A gradient paint: the gradient, its origin, angle (degrees) and length, the matrix applied
// on top, and the highlight's angle and length (radial gradients).
typedef struct
{
    AIGradientHandle gradient;
    AIRealPoint gradientOrigin;
    AIReal gradientAngle;
    AIReal gradientLength;
    AIRealMatrix matrix;
    AIReal hiliteAngle;
    AIReal hiliteLength;
} AIGradientStyle;

typedef union
{
    AIGrayColorStyle g;
    AIFourColorStyle f;
    AIThreeColorStyle rgb;
    AICustomColorStyle c;
    AIPatternStyle p;
    AIGradientStyle b;
} AIColorUnion;

// The paint of a fill or stroke: the kind, then the members of that kind.
typedef struct
{
    AIColorTag kind;
    AIColorUnion c;
} AIColor;

// The model a custom colour is defined in.
typedef int32_t AICustomColorTag;
enum : AICustomColorTag
{
    kCustomFourColor = 0,
    kCustomThreeColor = 1,
    kCustomLabColor = 2
};

// Flags of a custom colour (a 16-bit word).
typedef int16_t AICustomColorFlags;
enum : AICustomColorFlags
{
    kCustomSpotColor = 0x1,
    kCustomRegistrationColor = 0x2
};

typedef union
{
    AIFourColorStyle f;
    AIThreeColorStyle rgb;
    AILabColorStyle lab;
} AICustomColorUnion;

// The definition of a custom colour: its model, its components in that model, its flags.
typedef struct
{
    AICustomColorTag kind;
    AICustomColorUnion c;
    AICustomColorFlags flag;
} AICustomColor;

static_assert(sizeof(AIColorTag) == 4 && offsetof(AIColor, kind) == 0 && offsetof(AIColor, c) == 8,
              "AIColor is a 32-bit kind, then its members");
static_assert(offsetof(AIFourColorStyle, black) == 24 && offsetof(AIThreeColorStyle, blue) == 16,
              "colour components are doubles in order");
static_assert(offsetof(AICustomColorStyle, tint) == 8,
              "a custom colour is its handle, then the tint");
static_assert(offsetof(AIPatternStyle, scale) == 24 && offsetof(AIPatternStyle, reflect) == 48 &&
                  offsetof(AIPatternStyle, transform) == 80,
              "AIPatternStyle members in order");
static_assert(offsetof(AIGradientStyle, gradientOrigin) == 8 &&
                  offsetof(AIGradientStyle, matrix) == 40 &&
                  offsetof(AIGradientStyle, hiliteLength) == 96,
              "AIGradientStyle members in order");
static_assert(offsetof(AICustomColor, c) == 8 && offsetof(AICustomColor, flag) == 40 &&
                  sizeof(AICustomColorFlags) == 2,
              "AICustomColor is a 32-bit kind, the components, then a 16-bit flag word");
