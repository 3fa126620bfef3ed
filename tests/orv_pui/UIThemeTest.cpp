// Theme-derived colours of boxes, buttons and sliders against the simulated host's theme, and
// the grey-tone helper.
#include "support/HostFacadeFixture.h"

#include "orv_pui/Sources/UITheme.h"
#include "platform/host/Faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace orv
{
namespace pui
{
namespace
{

using aip::Color;

// Suite name under which the host's fault switches address the theme-colour query, so failures can
// be injected and counted.
const char* const themeSuite = "AI User Interface Theme Suite";

// Distinct base colours per window kind; the panel's green is near 1 so that lightening caps it,
// and its alpha is not 1 so that a replaced alpha shows.
const AIUIThemeColor panelBase{0.5, 0.5, 0.95, 0.1};
// Brace order is alpha, red, green, blue, as the expected values below show: panel base is alpha
// 0.5, red 0.5, green 0.95, blue 0.1.
const AIUIThemeColor panelSecond{1.0, 0.3, 0.2, 0.1};
const AIUIThemeColor dialogBase{1.0, 0.25, 0.25, 0.6};
const AIUIThemeColor dialogSecond{1.0, 0.7, 0.8, 0.9};

// An opaque grey with all three channels at level, used for the fixed tones the functions write.
Color grey(double level)
{
    return Color(level, level, level, 1.0);
}

// The colour the functions start from in the light theme: each channel c becomes
// min(c + 0.09c, 1).
Color lifted(const AIUIThemeColor& c)
{
    // Worked example: 0.25 becomes 0.25 + 0.0225 = 0.2725, while 0.95 gives 1.0355 and is capped
    // at 1; alpha is copied as is.
    auto up = [](double v) { return std::min(v + v * 0.09, 1.0); };
    return Color(up(c.red), up(c.green), up(c.blue), c.alpha);
}

// Raises each colour channel by the fraction x and caps it at 1, e.g. 0.5 with x = 0.15 gives
// 0.575; alpha is kept.
Color shiftedUp(const Color& c, double x)
{
    auto up = [x](double v) { return std::min(v + v * x, 1.0); };
    return Color(up(c.r), up(c.g), up(c.b), c.a);
}

// Lowers each colour channel by the fraction x and floors it at 0, e.g. 0.2725 with x = 0.35 gives
// 0.177125; alpha is kept.
Color shiftedDown(const Color& c, double x)
{
    auto down = [x](double v) { return std::max(v - v * x, 0.0); };
    return Color(down(c.r), down(c.g), down(c.b), c.a);
}

// Compares exactly, so each expected colour must come from the same arithmetic, in the same order,
// as the code under test; the trace names the failing member.
void expectColor(const Color& expected, const Color& actual, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(expected.r, actual.r);
    EXPECT_EQ(expected.g, actual.g);
    EXPECT_EQ(expected.b, actual.b);
    EXPECT_EQ(expected.a, actual.a);
}

// A colour none of the functions produces, to see which members were left alone.
const Color untouched(0.123, 0.456, 0.789, 0.321);

// Seeds the simulated host with the same colours for both themes, so a test changes only the dark
// flag.
class UIThemeTest : public aip::test::HostFacadeTest
{
protected:
    void SetUp() override
    {
        // The base set-up must run first so that host exists before colours are set on it.
        HostFacadeTest::SetUp();
        for (bool dark : {false, true})
        {
            // Arguments are theme, selector, index and colour: selector 1 carries the panel
            // colours and selector 0 the dialog ones, at indices 0 and 1.
            host.application().setThemeColor(dark, 1, 0, panelBase);
            host.application().setThemeColor(dark, 1, 1, panelSecond);
            host.application().setThemeColor(dark, 0, 0, dialogBase);
            host.application().setThemeColor(dark, 0, 1, dialogSecond);
        }
    }

    // The functions under test read this flag, and their boolean result echoes it.
    void setDark(bool dark) { host.application().darkTheme = dark; }
};

TEST_F(UIThemeTest, BoxColorsFollowThemeAndSelectorAndIgnoreSet)
{
    struct Case
    {
        bool dark;
        AIUIThemeSelector selector;
        AIUIThemeColor base;
        AIUIThemeColor second;
    };
    const Case cases[] = {
        {true, 1, panelBase, panelSecond},
        {true, 0, dialogBase, dialogSecond},
        {false, 1, panelBase, panelSecond},
        {false, 0, dialogBase, dialogSecond},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "dark " << c.dark << " selector " << c.selector);
        setDark(c.dark);
        // Every set from 0 to 5 must give the same box, showing that the set argument is ignored.
        for (int32_t set = 0; set <= 5; ++set)
        {
            SCOPED_TRACE(testing::Message() << "set " << set);
            // Prefilled with a colour no function produces, so any member left unwritten fails its
            // check.
            ColorTheme_Box box{untouched, untouched, untouched, untouched};
            EXPECT_EQ(c.dark,
                      uiThemeGetBoxColors(c.selector, static_cast<ColorThemeSet>(set), box));
            // Only color1 depends on the theme: raw in dark, lifted by 9 % in light.
            expectColor(c.dark ? Color(c.base) : lifted(c.base), box.color1, "color1");
            expectColor(Color(c.second), box.color2, "color2");
            // The last two members are fixed greys per theme, e.g. 137/255 and 225/255 in light.
            expectColor(c.dark ? grey(0.4) : grey(137.0 / 255.0), box.color3, "color3");
            expectColor(c.dark ? grey(127.0 / 255.0) : grey(225.0 / 255.0), box.color4, "color4");
        }
    }
}

TEST_F(UIThemeTest, ButtonColorsShiftOnlyDisabledAndEmphasisSets)
{
    struct Case
    {
        int32_t set;
        double shift;
    };
    // Set 1 (disabled) shifts by 15 % and set 4 (emphasis) by 35 %; every other set, including the
    // negative -1, shifts nothing.
    const Case cases[] = {{0, 0.0}, {1, 0.15}, {2, 0.0}, {3, 0.0}, {4, 0.35}, {5, 0.0}, {-1, 0.0}};
    for (bool dark : {true, false})
    {
        setDark(dark);
        const Color base = dark ? Color(panelBase) : lifted(panelBase);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << "dark " << dark << " set " << c.set);
            ColorTheme_Button button{untouched, untouched, untouched, untouched};
            EXPECT_EQ(dark, uiThemeGetButtonColors(1, static_cast<ColorThemeSet>(c.set), button));
            // A shift lightens in the dark theme and darkens in the light one, always starting
            // from the already lifted light base.
            const Color shifted = c.shift == 0.0 ? base
                                  : dark         ? shiftedUp(base, c.shift)
                                                 : shiftedDown(base, c.shift);
            expectColor(base, button.color1, "color1");
            expectColor(dark ? grey(115.0 / 255.0) : grey(142.0 / 255.0), button.color2, "color2");
            expectColor(shifted, button.color3, "color3");
            expectColor(shifted, button.color4, "color4");
        }
    }
}

TEST_F(UIThemeTest, LightEmphasisButtonIsLiftedThenDarkened)
{
    setDark(false);
    ColorTheme_Button button;
    // Light theme with the dialog selector: the result is false and the emphasis shift applies on
    // top of the lift.
    EXPECT_FALSE(uiThemeGetButtonColors(0, ColorThemeSet_Emphasis, button));
    // Dialog base 0.25/0.25/0.6: lifted to 0.2725/0.2725/0.654, then 35 % off.
    EXPECT_NEAR(0.2725 * 0.65, button.color4.r, 1e-12);
    // Blue 0.6 lifts to 0.654, then 35 % off gives 0.4251; a tolerance is used because the product
    // need not match bit for bit.
    EXPECT_NEAR(0.654 * 0.65, button.color4.b, 1e-12);
    EXPECT_NEAR(0.2725, button.color1.r, 1e-12);

    ColorTheme_Button plain;
    // Enabled is set 2, which has no shift, so color3 and color4 equal color1.
    uiThemeGetButtonColors(0, ColorThemeSet_Enabled, plain);
    expectColor(plain.color1, plain.color3, "set 2 color3");
    expectColor(plain.color1, plain.color4, "set 2 color4");
}

TEST_F(UIThemeTest, DarkDisabledButtonLightensAndCapsAtOne)
{
    setDark(true);
    ColorTheme_Button button;
    EXPECT_TRUE(uiThemeGetButtonColors(1, ColorThemeSet_Disabled, button));
    // Red 0.5 × 1.15 = 0.575; blue 0.1 × 1.15 = 0.115.
    EXPECT_NEAR(0.575, button.color3.r, 1e-12);
    EXPECT_EQ(1.0, button.color3.g); // 0.95 * 1.15 caps at 1
    EXPECT_NEAR(0.115, button.color3.b, 1e-12);
    EXPECT_EQ(0.5, button.color3.a); // the host's alpha is kept
}

TEST_F(UIThemeTest, SliderColorsPerThemeAndSet)
{
    // Fixed accent colours, one per theme, that sets 3 and 4 use for the fill.
    const Color darkAccent(50.0 / 255.0, 164.0 / 255.0, 241.0 / 255.0, 1.0);
    const Color lightAccent(0.0, 107.0 / 255.0, 206.0 / 255.0, 1.0);
    for (bool dark : {true, false})
    {
        setDark(dark);
        const Color track = dark ? grey(0.45) : grey(0.56);
        const Color fill = dark ? grey(0.56) : grey(0.37);
        const Color accent = dark ? darkAccent : lightAccent;
        for (int32_t set = 0; set <= 4; ++set)
        {
            SCOPED_TRACE(testing::Message() << "dark " << dark << " set " << set);
            ColorTheme_Slider slider{untouched, untouched, untouched, untouched, untouched};
            EXPECT_EQ(dark, uiThemeGetSliderColors(1, static_cast<ColorThemeSet>(set), slider));
            // Sets 3 and 4 replace the grey fill with the accent; all three fill members share it.
            const Color& expectedFill = set >= 3 ? accent : fill;
            expectColor(track, slider.color1, "color1");
            expectColor(track, slider.color2, "color2");
            expectColor(expectedFill, slider.color3, "color3");
            expectColor(expectedFill, slider.color4, "color4");
            expectColor(expectedFill, slider.color5, "color5");
        }
    }
}

TEST_F(UIThemeTest, SliderSetAboveFourLeavesRecordButAnswersTheme)
{
    for (bool dark : {true, false})
    {
        setDark(dark);
        // Set 5 lies just past the handled range and 100 far past it; the record stays as
        // prefilled, but the result still follows the theme.
        for (int32_t set : {5, 100})
        {
            SCOPED_TRACE(testing::Message() << "dark " << dark << " set " << set);
            ColorTheme_Slider slider{untouched, untouched, untouched, untouched, untouched};
            EXPECT_EQ(dark, uiThemeGetSliderColors(1, static_cast<ColorThemeSet>(set), slider));
            expectColor(untouched, slider.color1, "color1");
            expectColor(untouched, slider.color3, "color3");
            expectColor(untouched, slider.color5, "color5");
        }
    }
}

TEST_F(UIThemeTest, UnansweredQueriesGiveOpaqueBlack)
{
    setDark(true);
    // A window kind the theme has no colours for: the host leaves the record as preset.
    ColorTheme_Box box{untouched, untouched, untouched, untouched};
    // The record was prefilled with another colour, so the opaque black comes from the function
    // itself when the host writes nothing.
    EXPECT_TRUE(uiThemeGetBoxColors(7, ColorThemeSet_Plain, box));
    expectColor(Color(0.0, 0.0, 0.0, 1.0), box.color1, "unknown kind color1");
    expectColor(Color(0.0, 0.0, 0.0, 1.0), box.color2, "unknown kind color2");

    // A failing query writes nothing either.
    host.faults().failFunction(themeSuite, "GetUIThemeColor", host::FaultMode::Always);
    ColorTheme_Button button{untouched, untouched, untouched, untouched};
    // A failed query still returns the theme flag.
    EXPECT_TRUE(uiThemeGetButtonColors(1, ColorThemeSet_Plain, button));
    expectColor(Color(0.0, 0.0, 0.0, 1.0), button.color1, "failed query");
    // The counted failure proves the query reached the host rather than being skipped.
    EXPECT_GE(host.faults().failures(themeSuite, "GetUIThemeColor"), 1);
}

TEST_F(UIThemeTest, BoxQueriesBothIndicesOfTheSelector)
{
    setDark(true);
    // Once fails only the next call, so the index-0 query fails and the index-1 query succeeds.
    host.faults().failFunction(themeSuite, "GetUIThemeColor", host::FaultMode::Once);
    ColorTheme_Box box;
    uiThemeGetBoxColors(1, ColorThemeSet_Plain, box);
    // The first query (index 0) failed; the second still reached the host.
    expectColor(Color(0.0, 0.0, 0.0, 1.0), box.color1, "index 0");
    expectColor(Color(panelSecond), box.color2, "index 1");
}

TEST_F(UIThemeTest, WithoutFacadeThemeCountsAsLight)
{
    // With the facade taken down, the result is false even though the host says dark.
    takeBaseDown();
    host.application().darkTheme = true;
    ColorTheme_Button button;
    EXPECT_FALSE(uiThemeGetButtonColors(1, ColorThemeSet_Plain, button));
}

TEST(UIThemeToneTest, ToneBlendsGreyLevelsAndKeepsAlpha)
{
    struct Case
    {
        double t, offset, g0, g1, expected;
    };
    // The expected values fit (g0 + (g1 − g0)·t)/255 + offset, e.g. 100 + (20 − 100)·0.25 = 80,
    // then 80/255 + 0.1.
    const Case cases[] = {
        {0.0, 0.0, 51.0, 204.0, 51.0 / 255.0}, {1.0, 0.0, 51.0, 204.0, 204.0 / 255.0},
        {0.5, 0.0, 0.0, 255.0, 127.5 / 255.0}, {0.25, 0.1, 100.0, 20.0, 80.0 / 255.0 + 0.1},
        {2.0, -0.5, 0.0, 255.0, 1.5}, // nothing is clamped
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " offset " << c.offset);
        // The start colour is not grey and has alpha 0.4, so the test shows that red, green and
        // blue are overwritten and alpha survives.
        Color color(0.9, 0.1, 0.3, 0.4);
        uiThemeSetColorTone(c.t, c.offset, c.g0, c.g1, color);
        EXPECT_DOUBLE_EQ(c.expected, color.r);
        EXPECT_EQ(color.r, color.g);
        EXPECT_EQ(color.r, color.b);
        EXPECT_EQ(0.4, color.a);
    }
}

} // namespace
} // namespace pui
} // namespace orv
