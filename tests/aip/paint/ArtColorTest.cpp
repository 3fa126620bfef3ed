/*
 * Checks ArtColor against the simulated host's paint services: type codes, the host records each
 * model yields, the HSB formulas both ways, grey treated as black ink, single-precision storage,
 * equality, named custom colours and the colours made for display. The fixture extends the plug-in
 * facade fixture with two helpers. rgbOf reads a colour's RGB through the same call the code under
 * test offers. lastConversion reads the host's log of colour conversions, which records the source
 * space, destination space and purpose of each conversion the colour asked the host for. Several
 * tests fail a host function through the fault injector to check the fallback answers.
 */
#include "aip/paint/ArtColor.h"

#include "platform/cocoa/Color.h"
#include "platform/cocoa/Object.h"
#include "platform/host/UnicodeText.h"
#include "platform/sdk/AIColorConversion.h"
#include "platform/sdk/AICustomColor.h"
#include "support/FacadeWithPluginFixture.h"

#include <cmath>

namespace orv
{
namespace aip
{
namespace test
{
namespace
{

// Hues are given in radians, so 2π/3 is 120° and 2π wraps to 0.
constexpr double kPi = 3.141592653589793;

class HostArtColorTest : public core::test::FacadeWithPluginTest
{
protected:
    struct RGB
    {
        double r, g, b;
    };
    // Reads a colour's RGB through the same out-parameter call that the code under test offers.
    static RGB rgbOf(const ArtColor& color)
    {
        RGB rgb;
        color.toAIThreeColor(rgb.r, rgb.g, rgb.b);
        return rgb;
    }
    // The latest conversion the host recorded; the check flags an empty log.
    const host::Paint::Conversion& lastConversion()
    {
        EXPECT_FALSE(host.paint().conversions.empty());
        return host.paint().conversions.back();
    }
};

TEST_F(HostArtColorTest, TypeCodesFollowTheRecordAndTheLabAndHSBFlags)
{
    EXPECT_EQ(ArtColor::none().colorType(), ArtColor::NoTypeCode);
    EXPECT_EQ(ArtColor(0.5).colorType(), ArtColor::GrayTypeCode);
    EXPECT_EQ(ArtColor::red().colorType(), ArtColor::RGBTypeCode);
    EXPECT_EQ(ArtColor::cyan().colorType(), ArtColor::CMYKTypeCode);
    EXPECT_EQ(ArtColor::FromLab(50, 1, 2).colorType(), ArtColor::LabTypeCode);
    EXPECT_EQ(ArtColor::FromHSB(1, 1, 1).colorType(), ArtColor::HSBTypeCode);
    // Zero-filled pattern and gradient records are classed by their kind alone.
    AIColor pattern = {};
    pattern.kind = kPattern;
    EXPECT_EQ(ArtColor(pattern).colorType(), ArtColor::PatternTypeCode);
    AIColor gradient = {};
    gradient.kind = kGradient;
    EXPECT_EQ(ArtColor(gradient).colorType(), ArtColor::GradientTypeCode);

    // Naming a Lab colour gives the named Lab type code, yet the record handed to the host is a
    // plain custom colour.
    ArtColor named = ArtColor::FromLab(40, 5, 5);
    ASSERT_TRUE(named.makeNamed("Sea", 0.2, 0));
    EXPECT_EQ(named.colorType(), ArtColor::NamedLabTypeCode);
    EXPECT_EQ(named.toAIColor().kind, kCustomColor) << "the Lab flag is cleared";
}

TEST_F(HostArtColorTest, LabAndHSBColoursHandTheHostRecordsItCanHold)
{
    // The host has no Lab record, so a Lab colour is handed over as CMYK; these Lab values give
    // magenta and yellow of about 1.
    AIColor lab = ArtColor::FromLab(53.2408, 80.0925, 67.2032).toAIColor();
    EXPECT_EQ(lab.kind, kFourColor);
    EXPECT_NEAR(lab.c.f.magenta, 1, 1e-4) << "sRGB red in CMYK";
    EXPECT_NEAR(lab.c.f.yellow, 1, 1e-4);

    // Hue 120°, saturation 1 and brightness 0.5 are handed over as the RGB record (0, 0.5, 0).
    AIColor hsb = ArtColor::FromHSB(2 * kPi / 3, 1, 0.5).toAIColor();
    EXPECT_EQ(hsb.kind, kThreeColor);
    EXPECT_NEAR(hsb.c.rgb.red, 0, 1e-12);
    EXPECT_NEAR(hsb.c.rgb.green, 0.5, 1e-12);
    EXPECT_NEAR(hsb.c.rgb.blue, 0, 1e-12);
}

// HSB to RGB by the formula, in single precision; RGB to HSB the other way.
TEST_F(HostArtColorTest, HSBFormulasBothWays)
{
    // With saturation 0 each channel equals the brightness, whatever the hue; 0.4 goes through a
    // float, hence the comparison with 0.4f.
    RGB grey = rgbOf(ArtColor::FromHSB(1.0, 0, 0.4));
    EXPECT_EQ(grey.r, static_cast<double>(0.4f));
    EXPECT_EQ(grey.g, static_cast<double>(0.4f));
    EXPECT_EQ(grey.b, static_cast<double>(0.4f));

    RGB full = rgbOf(ArtColor::FromHSB(2 * kPi, 1, 1));
    RGB zero = rgbOf(ArtColor::FromHSB(0, 1, 1));
    EXPECT_EQ(full.r, zero.r);
    EXPECT_EQ(full.g, zero.g);
    EXPECT_EQ(zero.r, 1);
    EXPECT_EQ(zero.g, 0);

    struct Case
    {
        double hueDegrees;
        RGB expected;
    };
    // At 60° steps the channels are exactly 0 or 1; -60° wraps to 300°; at 30° green climbs
    // halfway through the first 60° sector, to 0.5.
    for (const Case& c : {Case{60, {1, 1, 0}}, Case{180, {0, 1, 1}}, Case{300, {1, 0, 1}},
                          Case{-60, {1, 0, 1}}, Case{30, {1, 0.5, 0}}})
    {
        RGB out = rgbOf(ArtColor::FromHSB(c.hueDegrees * kPi / 180, 1, 1));
        EXPECT_NEAR(out.r, c.expected.r, 1e-6) << c.hueDegrees;
        EXPECT_NEAR(out.g, c.expected.g, 1e-6) << c.hueDegrees;
        EXPECT_NEAR(out.b, c.expected.b, 1e-6) << c.hueDegrees;
    }

    struct Back
    {
        ArtColor color;
        double hue, saturation, brightness;
    };
    // Back to HSB: hue and saturation are 0 for greys and for black; for (1, 0, 0.5) red is the
    // largest channel, so the hue is 60·(0 − 0.5) = −30°, which wraps to 330°.
    for (const Back& c :
         {Back{ArtColor::FromRGB(1, 0, 0), 0, 1, 1},
          Back{ArtColor::FromRGB(0.5, 0.5, 0.5), 0, 0, 0.5}, Back{ArtColor::black(), 0, 0, 0},
          Back{ArtColor::FromRGB(0, 0, 1), 4 * kPi / 3, 1, 1},
          Back{ArtColor::FromRGB(1, 0, 0.5), 330 * kPi / 180, 1, 1}})
    {
        double h, s, b;
        c.color.toAIHSBColor(h, s, b);
        EXPECT_NEAR(h, c.hue, 1e-6);
        EXPECT_NEAR(s, c.saturation, 1e-6);
        EXPECT_NEAR(b, c.brightness, 1e-6);
    }
    double h, s, b;
    // A colour made from HSB hands back its own doubles, and a hue beyond 2π comes back as given.
    ArtColor::FromHSB(7.5, 0.25, 0.125).toAIHSBColor(h, s, b);
    EXPECT_EQ(h, 7.5) << "an HSB colour answers its own values in double precision";
}

// Grey counts black; it goes to the host as the black of CMYK, marked for RGB and Lab.
TEST_F(HostArtColorTest, GreyLevelsCountBlackAndConvertThroughTheHost)
{
    // Grey 0.25 means 25% black ink, so its RGB is 0.75 in each channel, reached through a host
    // conversion from CMYK.
    ArtColor light(0.25);
    double gray;
    light.toAIGrayColor(gray);
    EXPECT_EQ(gray, 0.25);
    RGB rgb = rgbOf(light);
    EXPECT_EQ(rgb.r, 0.75);
    EXPECT_EQ(lastConversion().source, kAICMYKColorSpace);
    EXPECT_EQ(lastConversion().purpose, 1);
    double c, m, y, k;
    // For CMYK too the host is asked, with a purpose of 0 where the RGB route recorded 1.
    light.toAIFourColor(c, m, y, k);
    EXPECT_EQ(k, 0.25);
    EXPECT_EQ(lastConversion().destination, kAICMYKColorSpace) << "even CMYK asks the host";
    EXPECT_EQ(lastConversion().purpose, 0);

    ArtColor::FromRGB(1, 1, 1).toAIGrayColor(gray);
    EXPECT_NEAR(gray, 0, 1e-6) << "white is grey 0";
    // asGray gives 1 minus the luma 0.299·0.2 + 0.587·0.4 + 0.114·0.6 = 0.363, about 0.637, and
    // the result is typed as grey.
    ArtColor::FromRGB(0.2, 0.4, 0.6).asGray().toAIGrayColor(gray);
    EXPECT_NEAR(gray, 1 - (0.299 * 0.2 + 0.587 * 0.4 + 0.114 * 0.6), 1e-6);
    EXPECT_EQ(ArtColor::FromRGB(0.2, 0.4, 0.6).asGray().colorType(), ArtColor::GrayTypeCode);
}

TEST_F(HostArtColorTest, StoredComponentsPassThroughSinglePrecision)
{
    // Components are kept as floats, so 0.1 comes back as 0.1f and not as 0.1.
    RGB rgb = rgbOf(ArtColor::FromRGB(0.1, 0.2, 0.3));
    EXPECT_EQ(rgb.r, static_cast<double>(0.1f));
    EXPECT_NE(rgb.r, 0.1);
    // Reading a CMYK colour as CMYK must add no entry to the host's conversion log.
    const size_t before = host.paint().conversions.size();
    double c, m, y, k;
    ArtColor(0.1, 0.2, 0.3, 0.4).toAIFourColor(c, m, y, k);
    EXPECT_EQ(k, static_cast<double>(0.4f));
    EXPECT_EQ(host.paint().conversions.size(), before) << "a colour's own model needs no host";
}

// Colours without components, and conversions the host fails, answer black in every model.
TEST_F(HostArtColorTest, NothingToConvertAndFailedConversionsAnswerBlack)
{
    AIColor pattern = {};
    pattern.kind = kPattern;
    // A colour without components answers black in every model: grey 1, RGB 0, CMY 0 with K 1, and
    // Lab 0.
    for (const ArtColor& color : {ArtColor::none(), ArtColor(pattern)})
    {
        double gray, r, g, b, c, m, y, k, l, a, bb;
        color.toAIGrayColor(gray);
        color.toAIThreeColor(r, g, b);
        color.toAIFourColor(c, m, y, k);
        color.toAILabColor(l, a, bb);
        EXPECT_EQ(gray, 1);
        EXPECT_EQ(r + g + b, 0);
        EXPECT_EQ(c + m + y, 0);
        EXPECT_EQ(k, 1);
        EXPECT_EQ(l + a + bb, 0);
    }
    // From here on every host conversion fails, so red must fall back to black as well.
    host.faults().failFunction(kAIColorConversionSuite, "ConvertSampleColor",
                               host::FaultMode::Always);
    ArtColor red = ArtColor::red();
    double c, m, y, k, gray;
    red.toAIFourColor(c, m, y, k);
    EXPECT_EQ(c + m + y, 0);
    EXPECT_EQ(k, 1);
    red.toAIGrayColor(gray);
    EXPECT_EQ(gray, 1);
    // The 7s show the outputs are written even when the conversion fails.
    double l = 7, a = 7, b = 7;
    red.toAILabColor(l, a, b);
    EXPECT_EQ(l + a + b, 0) << "never what was in the variables before";
}

TEST_F(HostArtColorTest, EqualityByModelWithinTheToleranceAndName)
{
    EXPECT_EQ(ArtColor::none(), ArtColor::none());
    EXPECT_NE(ArtColor::FromLab(50, 1, 1), ArtColor::FromLab(50, 1, 2));
    EXPECT_NE(ArtColor::FromHSB(1, 1, 1), ArtColor::FromHSB(2, 1, 1));
    EXPECT_NE(ArtColor::FromLab(50, 0, 0), ArtColor::FromHSB(0, 0, 0.5));
    // Same model: a difference of 4e-7 counts as equal and one of 0.002 does not, so the tolerance
    // lies between the two.
    EXPECT_EQ(ArtColor::FromRGB(0.5, 0.5, 0.5), ArtColor::FromRGB(0.5, 0.5, 0.5000004));
    EXPECT_NE(ArtColor::FromRGB(0.5, 0.5, 0.5), ArtColor::FromRGB(0.5, 0.5, 0.502));
    // Equal numbers in different models still compare unequal.
    EXPECT_NE(ArtColor::FromRGB(0.5, 0.5, 0.5), ArtColor(0.5)) << "different models";

    ArtColor one = ArtColor::FromRGB(0.1, 0.2, 0.3);
    ArtColor two = ArtColor::FromRGB(0.1, 0.2, 0.3);
    // Same components under different names compare unequal; a copy keeps the name and compares
    // equal.
    ASSERT_TRUE(one.makeNamed("First", 0, 0));
    ASSERT_TRUE(two.makeNamed("Second", 0, 0));
    EXPECT_NE(one, two) << "named colours of other names";
    ArtColor copy = one;
    EXPECT_EQ(copy, one);
}

TEST_F(HostArtColorTest, MakingNamedColours)
{
    // A named grey is defined in RGB: grey 0.25 becomes a custom colour of 0.75 in each channel,
    // and tint and flags are kept.
    ArtColor grey(0.25);
    ASSERT_TRUE(grey.makeNamed("Quarter", 0.5, kCustomSpotColor));
    EXPECT_EQ(grey.colorType(), ArtColor::NamedRGBTypeCode);
    EXPECT_EQ(grey.name(), "Quarter");
    EXPECT_EQ(grey.namedTint(), 0.5);
    EXPECT_EQ(grey.namedFlags(), kCustomSpotColor);
    const host::CustomColorRecord& made = *host.paint().customColors().back();
    EXPECT_EQ(made.definition.kind, kCustomThreeColor);
    EXPECT_EQ(made.definition.c.rgb.red, 0.75);
    EXPECT_EQ(made.definition.c.rgb.blue, 0.75);
    RGB rgb = rgbOf(grey);
    EXPECT_EQ(rgb.g, 0.75) << "a named colour converts from its own definition";

    ArtColor lower = ArtColor::red();
    // The reserved names are matched with their case, so "black" is accepted where "Black" is
    // refused; the empty name is refused too.
    EXPECT_TRUE(lower.makeNamed("black", 0, 0));
    for (const char* reserved : {"All", "None", "Cyan", "Magenta", "Yellow", "Black", ""})
    {
        ArtColor refused = ArtColor::red();
        EXPECT_FALSE(refused.makeNamed(reserved, 0, 0)) << reserved;
        EXPECT_EQ(refused.colorType(), ArtColor::RGBTypeCode) << reserved;
    }
    // A colour with no components cannot be named, and a named colour cannot be named again.
    ArtColor none = ArtColor::none();
    EXPECT_FALSE(none.makeNamed("Nothing", 0, 0));
    EXPECT_FALSE(lower.makeNamed("Again", 0, 0)) << "a named colour is not named again";

    // An HSB colour is named as RGB, like the grey above.
    ArtColor hsb = ArtColor::FromHSB(0, 1, 1);
    ASSERT_TRUE(hsb.makeNamed("Hue", 0, 0));
    EXPECT_EQ(hsb.colorType(), ArtColor::NamedRGBTypeCode) << "the HSB flag is cleared";

    // An unnamed colour answers tint 0, flags 0 and an empty name.
    ArtColor plain = ArtColor::blue();
    EXPECT_EQ(plain.namedTint(), 0);
    EXPECT_EQ(plain.namedFlags(), 0);
    EXPECT_EQ(plain.name(), "");
}

// A custom colour the host refuses to make leaves the colour as it was.
TEST_F(HostArtColorTest, ARefusedNamedColourChangesNothing)
{
    // When the host refuses to make the custom colour, makeNamed fails and the type, the
    // components and the host record stay as they were.
    host.faults().failFunction(kAICustomColorSuite, "NewCustomColor");
    ArtColor color = ArtColor::FromRGB(0.2, 0.3, 0.4);
    EXPECT_FALSE(color.makeNamed("Refused", 1, 0));
    EXPECT_EQ(color.colorType(), ArtColor::RGBTypeCode);
    EXPECT_EQ(color, ArtColor::FromRGB(0.2, 0.3, 0.4));
    EXPECT_EQ(color.toAIColor().kind, kThreeColor);
}

TEST_F(HostArtColorTest, CocoaColoursForDisplay)
{
    // Gives the display colours made below a pool that lasts for the test's scope.
    cocoa::AutoreleasePool pool;
    struct Case
    {
        ArtColor color;
        double r, g, b;
    };
    AIColor gradient = {};
    gradient.kind = kGradient;
    // Grey 0.25 shows as 0.75; CMYK (0.5, 0, 0, 0.5) shows as (0.25, 0.5, 0.5), which matches
    // (1−c)(1−k); none and gradient show as opaque black.
    for (const Case& c : {Case{ArtColor(0.25), 0.75, 0.75, 0.75},
                          Case{ArtColor::FromRGB(0.5, 0.25, 1), 0.5, 0.25, 1},
                          Case{ArtColor(0.5, 0, 0, 0.5), 0.25, 0.5, 0.5},
                          Case{ArtColor::none(), 0, 0, 0}, Case{ArtColor(gradient), 0, 0, 0}})
    {
        cocoa::Color* shown = c.color.toNSColor();
        ASSERT_NE(shown, nullptr);
        EXPECT_NEAR(shown->redComponent(), c.r, 1e-6);
        EXPECT_NEAR(shown->greenComponent(), c.g, 1e-6);
        EXPECT_NEAR(shown->blueComponent(), c.b, 1e-6);
        EXPECT_EQ(shown->alphaComponent(), 1);
    }
}

} // namespace
} // namespace test
} // namespace aip
} // namespace orv
