// Colour records of the host's plug-in interface: the 16-bit RGB colour of layers, grids
// and annotation drawing, the scale selector that goes with it, and the interface-theme
// colour of panels and dialogs. Plain C records whose layout the host relies on.
#pragma once

#include <cstddef>
#include <cstdint>

// Three unsigned 16-bit channels, red, green and blue, on the scale an AIRGBColorRange
// selects.
struct AIRGBColor
{
    uint16_t red;
    uint16_t green;
    uint16_t blue;
};

// The scale of an AIRGBColor's channels: kAIRGBColorRange16Bit means 0 to 65535, any other
// value 0 to 255.
enum AIRGBColorRange : int32_t
{
    kAIRGBColorRange8Bit = 10,
    kAIRGBColorRange16Bit = 20
};

// An interface-theme colour: four reals from 0 to 1, alpha first.
struct AIUIThemeColor
{
    double alpha;
    double red;
    double green;
    double blue;
};

static_assert(sizeof(AIRGBColor) == 6, "AIRGBColor is three 16-bit channels");
static_assert(offsetof(AIRGBColor, red) == 0 && offsetof(AIRGBColor, green) == 2 &&
                  offsetof(AIRGBColor, blue) == 4,
              "AIRGBColor channels are red, green, blue");
static_assert(sizeof(AIRGBColorRange) == 4, "AIRGBColorRange is a 32-bit code");
static_assert(sizeof(AIUIThemeColor) == 32, "AIUIThemeColor is four doubles");
static_assert(offsetof(AIUIThemeColor, alpha) == 0 && offsetof(AIUIThemeColor, red) == 8 &&
                  offsetof(AIUIThemeColor, green) == 16 && offsetof(AIUIThemeColor, blue) == 24,
              "AIUIThemeColor components are alpha, red, green, blue");
