#include "orv_pui/Sources/UITheme.h"

#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

namespace orv
{
namespace pui
{

namespace
{

// Lightening in the light theme keeps the base colour from reading as a plain panel background.
const double lightThemeLift = 0.09;

bool themeDark()
{
    const aip::Illustrator* facade = aip::Illustrator::instance();
    return facade != nullptr && facade->uiThemeDark();
}

// The theme's colour at the index for the window kind; opaque black when the host has none.
aip::Color themeColor(AIUIThemeSelector selector, int32_t index)
{
    AIUIThemeColor color{1.0, 0.0, 0.0, 0.0};
    if (__orvplugin_sAIUserInterfaceTheme == nullptr)
        aip::Suite::Acquire(kAIUserInterfaceThemeSuite, kAIUserInterfaceThemeSuiteVersion,
                            __orvplugin_sAIUserInterfaceTheme);
    if (__orvplugin_sAIUserInterfaceTheme != nullptr)
        __orvplugin_sAIUserInterfaceTheme->GetUIThemeColor(selector, index, &color);
    return aip::Color(color);
}

aip::Color grey(double level)
{
    return aip::Color(level, level, level, 1.0);
}

} // namespace

void uiThemeAcquireSuite()
{
    if (__orvplugin_sAIUserInterfaceTheme == nullptr)
        aip::Suite::Acquire(kAIUserInterfaceThemeSuite, kAIUserInterfaceThemeSuiteVersion,
                            __orvplugin_sAIUserInterfaceTheme);
}

bool uiThemeGetBoxColors(AIUIThemeSelector selector, ColorThemeSet, ColorTheme_Box& colors)
{
    const bool dark = themeDark();
    aip::Color first = themeColor(selector, 0);
    const aip::Color second = themeColor(selector, 1);
    if (!dark)
        first.lighten(lightThemeLift);
    colors.color1 = first;
    colors.color2 = second;
    colors.color3 = dark ? grey(0.4) : grey(137.0 / 255.0);
    colors.color4 = dark ? grey(127.0 / 255.0) : grey(225.0 / 255.0);
    return dark;
}

bool uiThemeGetButtonColors(AIUIThemeSelector selector, ColorThemeSet set,
                            ColorTheme_Button& colors)
{
    const bool dark = themeDark();
    aip::Color base = themeColor(selector, 0);
    if (!dark)
        base.lighten(lightThemeLift);

    // Disabled and emphasised buttons stand out from the base: brighter on a dark theme,
    // darker on a light one.
    aip::Color shifted = base;
    double shift = 0.0;
    if (set == ColorThemeSet_Disabled)
        shift = 0.15;
    else if (set == ColorThemeSet_Emphasis)
        shift = 0.35;
    if (shift != 0.0)
    {
        if (dark)
            shifted.lighten(shift);
        else
            shifted.darken(shift);
    }

    colors.color1 = base;
    colors.color2 = dark ? grey(115.0 / 255.0) : grey(142.0 / 255.0);
    colors.color3 = shifted;
    colors.color4 = shifted;
    return dark;
}

bool uiThemeGetSliderColors(AIUIThemeSelector selector, ColorThemeSet set,
                            ColorTheme_Slider& colors)
{
    const bool dark = themeDark();
    // Asked as the other functions do, although the slider's colours are fixed.
    themeColor(selector, 0);
    if (set > ColorThemeSet_Emphasis)
        return dark;

    const aip::Color track = dark ? grey(0.45) : grey(0.56);
    aip::Color fill = dark ? grey(0.56) : grey(0.37);
    if (set == ColorThemeSet_MouseOver || set == ColorThemeSet_Emphasis)
        fill = dark ? aip::Color(50.0 / 255.0, 164.0 / 255.0, 241.0 / 255.0, 1.0)
                    : aip::Color(0.0, 107.0 / 255.0, 206.0 / 255.0, 1.0);
    colors.color1 = track;
    colors.color2 = track;
    colors.color3 = fill;
    colors.color4 = fill;
    colors.color5 = fill;
    return dark;
}

void uiThemeSetColorTone(double t, double offset, double g0, double g1, aip::Color& color)
{
    const double level = ((g1 - g0) * t + g0) / 255.0 + offset;
    color.r = level;
    color.g = level;
    color.b = level;
}

} // namespace pui
} // namespace orv
