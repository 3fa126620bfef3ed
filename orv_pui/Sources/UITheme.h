// Colours derived from the host's interface theme for the widgets the framework draws itself
// (boxes, buttons, sliders), and a grey-tone helper. Each colour function asks the host whether
// its theme is dark, takes the theme's base colour for the given window kind and fills the
// record in place; the set picks the variant of a widget's state.
#pragma once

#include "aip/values/Color.h"
#include "platform/sdk/AIUserInterfaceTheme.h"

#include <cstdint>

namespace orv
{
namespace pui
{

// The state a widget is drawn in. Only the disabled and emphasised sets change button colours,
// and only the mouse-over and emphasised sets change slider colours. Other values may be
// passed; a slider leaves its colours alone for any value above the emphasised set.
enum ColorThemeSet : int32_t
{
    ColorThemeSet_Plain = 0,
    ColorThemeSet_Disabled = 1,
    ColorThemeSet_Enabled = 2,
    ColorThemeSet_MouseOver = 3,
    ColorThemeSet_Emphasis = 4
};

struct ColorTheme_Box
{
    aip::Color color1;
    aip::Color color2;
    aip::Color color3;
    aip::Color color4;
};

// The stepper control paints its face with color4 and its lines and frame with color2.
struct ColorTheme_Button
{
    aip::Color color1;
    aip::Color color2;
    aip::Color color3;
    aip::Color color4;
};

struct ColorTheme_Slider
{
    aip::Color color1;
    aip::Color color2;
    aip::Color color3;
    aip::Color color4;
    aip::Color color5;
};

// Each answers whether the host's interface theme is dark. The selector is passed to the host
// as it is (0 dialogs, 1 panels). Without the host's theme suite the base colours are opaque
// black and the theme counts as light.
bool uiThemeGetBoxColors(AIUIThemeSelector selector, ColorThemeSet set, ColorTheme_Box& colors);
bool uiThemeGetButtonColors(AIUIThemeSelector selector, ColorThemeSet set,
                            ColorTheme_Button& colors);
bool uiThemeGetSliderColors(AIUIThemeSelector selector, ColorThemeSet set,
                            ColorTheme_Slider& colors);

// Acquires the host's interface-theme suite when it is not held yet: every control that draws
// in the theme's colours asks for it when it is made, so that the theme is known (light or
// dark) whichever controls a window holds.
void uiThemeAcquireSuite();

// Sets red, green and blue to ((g1 - g0) * t + g0) / 255 + offset, where g0 and g1 are grey
// levels from 0 to 255 and t blends between them; alpha is kept.
void uiThemeSetColorTone(double t, double offset, double g0, double g1, aip::Color& color);

} // namespace pui
} // namespace orv
