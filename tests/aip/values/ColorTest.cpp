/*
 * Checks the host-side RGBA colour: construction from components and from host 8-bit, 16-bit and
 * theme records, conversion back with rounding and clamping, lightening and darkening, and the
 * named presets. It also round-trips the colour through Cocoa and Core Graphics colour objects.
 * Those tests run inside an autorelease pool and release every CGColor they are handed; one shows
 * that assigning from a CGColor leaves its colour space's retain count as it found it. A subclass
 * overriding toNSColor shows that toCGColor builds its result from that virtual call.
 */
#include "aip/values/Color.h"

#include "platform/cocoa/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using orv::aip::Color;

namespace
{

// Compares all four channels exactly; what labels each failing check.
void expectColor(const Color& color, double r, double g, double b, double a, const char* what = "")
{
    EXPECT_EQ(color.r, r) << what;
    EXPECT_EQ(color.g, g) << what;
    EXPECT_EQ(color.b, b) << what;
    EXPECT_EQ(color.a, a) << what;
}

TEST(AipColorTest, ConstructionFromComponentsAndHostRecords)
{
    // A default colour is opaque black, and components are stored as given, even outside 0..1.
    expectColor(Color(), 0, 0, 0, 1, "default");
    expectColor(Color(0.1, 0.2, 0.3, 0.4), 0.1, 0.2, 0.3, 0.4, "components");
    expectColor(Color(1.5, -0.5, 2, 3), 1.5, -0.5, 2, 3, "stored unclamped");

    // 16-bit channels are divided by 65535 and 8-bit ones by 255, with alpha set to 1.
    expectColor(Color(AIRGBColor{65535, 32768, 0}, kAIRGBColorRange16Bit), 1, 32768 / 65535.0, 0, 1,
                "16-bit record");
    expectColor(Color(AIRGBColor{255, 128, 0}, kAIRGBColorRange8Bit), 1, 128 / 255.0, 0, 1,
                "8-bit record");
    expectColor(Color(AIRGBColor{51, 0, 0}, AIRGBColorRange(0)), 0.2, 0, 0, 1,
                "any other range is the 8-bit scale");

    AIUIThemeColor theme{0.25, 0.5, 0.75, 1.0}; // alpha first
    // The theme record's first field becomes alpha and the other three become red, green and blue.
    expectColor(Color(theme), 0.5, 0.75, 1.0, 0.25, "theme record");
    Color assigned(0.9, 0.9, 0.9, 0.9);
    assigned = theme;
    expectColor(assigned, 0.5, 0.75, 1.0, 0.25, "theme assignment");
    // toAIUIThemeColor puts the channels back in the theme record's field order.
    AIUIThemeColor back = Color(0.1, 0.2, 0.3, 0.4).toAIUIThemeColor();
    EXPECT_EQ(back.alpha, 0.4);
    EXPECT_EQ(back.red, 0.1);
    EXPECT_EQ(back.green, 0.2);
    EXPECT_EQ(back.blue, 0.3);

    Color copy(Color::orange());
    copy = Color(0.3, 0.2, 0.1, 0.5);
    expectColor(copy, 0.3, 0.2, 0.1, 0.5, "assignment");
}

TEST(AipColorTest, ToHostRGBRoundsAndClamps)
{
    struct Case
    {
        double r, g, b;
        AIRGBColorRange range;
        uint16_t red, green, blue;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Channels scale by 65535 or 255 and round to nearest: 0.2, 0.4, 0.6 at 8 bits give 51, 102,
    // 153. A NaN channel becomes 0.
    const Case cases[] = {
        {1, 0.5, 0, kAIRGBColorRange16Bit, 65535, 32768, 0}, // 32767.5 rounds up
        {1, 0.5, 0, kAIRGBColorRange8Bit, 255, 128, 0},      // 127.5 rounds up
        {0.2, 0.4, 0.6, kAIRGBColorRange8Bit, 51, 102, 153},
        // Out of range: clamped into 0..1 first, never wrapped around in 16 bits.
        {1.5, -0.25, 2.0, kAIRGBColorRange16Bit, 65535, 0, 65535},
        {1.0000001, -1e-9, 300, kAIRGBColorRange8Bit, 255, 0, 255},
        {nan, 0.5, 1, kAIRGBColorRange8Bit, 0, 128, 255},
    };
    for (const Case& c : cases)
    {
        AIRGBColor rgb = Color(c.r, c.g, c.b, 1).toAIRGBColor(c.range);
        EXPECT_EQ(rgb.red, c.red) << c.r;
        EXPECT_EQ(rgb.green, c.green) << c.g;
        EXPECT_EQ(rgb.blue, c.blue) << c.b;
    }

    // Every channel value survives the way through the colour and back.
    for (int v = 0; v <= 255; ++v)
    {
        // Each 8-bit value is divided by 255 and scaled back, and must round to itself.
        uint16_t c = static_cast<uint16_t>(v);
        AIRGBColor rgb =
            Color(AIRGBColor{c, c, c}, kAIRGBColorRange8Bit).toAIRGBColor(kAIRGBColorRange8Bit);
        ASSERT_EQ(rgb.red, c);
    }
    // Steps of 97 sample the 16-bit range up to 65475; blue stays at 65535 so the top value is
    // checked in every pass.
    for (int v = 0; v <= 65535; v += 97)
    {
        uint16_t c = static_cast<uint16_t>(v);
        AIRGBColor rgb = Color(AIRGBColor{c, 0, 65535}, kAIRGBColorRange16Bit)
                             .toAIRGBColor(kAIRGBColorRange16Bit);
        ASSERT_EQ(rgb.red, c);
        ASSERT_EQ(rgb.blue, 65535);
    }
}

TEST(AipColorTest, LightenAndDarken)
{
    struct Case
    {
        Color start;
        bool lighten;
        double factor;
        Color expected;
    };
    // Lighten multiplies r, g and b by 1 + factor and caps at 1: 0.8 * 1.5 = 1.2 becomes 1, and
    // 0.4 gives 0.6. Darken multiplies by 1 - factor and floors at 0: factor 2 gives 0.8 * -1,
    // floored to 0. Alpha is left as it was.
    const Case cases[] = {
        {Color(0.8, 0.4, 0, 0.3), true, 0.5, Color(1, 0.6, 0, 0.3)},
        {Color(0.8, 0.4, 0, 1), false, 0.25, Color(0.6, 0.3, 0, 1)},
        {Color(0.8, 0.4, 0.2, 0.7), false, 2, Color(0, 0, 0, 0.7)}, // black, alpha kept
        {Color(0.8, 0.4, 0.2, 0.7), false, 1, Color(0, 0, 0, 0.7)},
        {Color(0, 0, 0, 1), true, 10, Color(0, 0, 0, 1)}, // black stays black
        // A negative factor reverses the direction and caps only on the named side.
        {Color(0.8, 0.4, 0.2, 1), true, -0.5, Color(0.4, 0.2, 0.1, 1)},
        {Color(0.8, 0.4, 0.2, 1), false, -1, Color(1.6, 0.8, 0.4, 1)},
        {Color(0.8, 0.4, 0.2, 1), true, -2, Color(-0.8, -0.4, -0.2, 1)},
    };
    for (const Case& c : cases)
    {
        Color color = c.start;
        if (c.lighten)
            color.lighten(c.factor);
        else
            color.darken(c.factor);
        // RGB uses EXPECT_DOUBLE_EQ because values such as 0.4 * 1.5 are products; alpha is
        // compared exactly since it is not computed.
        EXPECT_DOUBLE_EQ(color.r, c.expected.r) << c.factor;
        EXPECT_DOUBLE_EQ(color.g, c.expected.g) << c.factor;
        EXPECT_DOUBLE_EQ(color.b, c.expected.b) << c.factor;
        EXPECT_EQ(color.a, c.expected.a) << c.factor;
    }
}

TEST(AipColorTest, Presets)
{
    struct Case
    {
        Color (*preset)();
        double r, g, b;
        const char* name;
    };
    const Case cases[] = {
        {Color::red, 1, 0, 0, "red"},           {Color::orange, 1, 0.6470588235294118, 0, "orange"},
        {Color::yellow, 1, 1, 0, "yellow"},     {Color::green, 0, 1, 0, "green"},
        {Color::cyan, 0, 1, 1, "cyan"},         {Color::blue, 0, 0, 1, "blue"},
        {Color::purple, 0.5, 0, 0.5, "purple"}, {Color::magenta, 1, 0, 1, "magenta"},
        {Color::white, 1, 1, 1, "white"},       {Color::lightGray, 0.75, 0.75, 0.75, "lightGray"},
        {Color::gray, 0.5, 0.5, 0.5, "gray"},   {Color::darkGray, 0.25, 0.25, 0.25, "darkGray"},
        {Color::black, 0, 0, 0, "black"},
    };
    for (const Case& c : cases)
        expectColor(c.preset(), c.r, c.g, c.b, 1, c.name);
}

TEST(AipColorTest, CocoaColorConversions)
{
    // The pool collects the autoreleased Cocoa objects made during the test.
    cocoa::AutoreleasePool pool;
    // The Cocoa colour is made in the device RGB space with the four channels carried over
    // unchanged.
    cocoa::Color* ns = Color(0.1, 0.2, 0.3, 0.4).toNSColor();
    ASSERT_NE(ns, nullptr);
    EXPECT_EQ(ns->colorSpace(), cocoa::ColorSpace::deviceRGBColorSpace());
    EXPECT_EQ(ns->redComponent(), 0.1);
    EXPECT_EQ(ns->greenComponent(), 0.2);
    EXPECT_EQ(ns->blueComponent(), 0.3);
    EXPECT_EQ(ns->alphaComponent(), 0.4);

    expectColor(Color(cocoa::Color::colorWithDeviceRed(0.5, 0.6, 0.7, 0.8)), 0.5, 0.6, 0.7, 0.8,
                "from Cocoa");
    // A null Cocoa colour gives the default opaque black.
    expectColor(Color(static_cast<cocoa::Color*>(nullptr)), 0, 0, 0, 1, "from null Cocoa colour");
    Color assigned(0.9, 0.9, 0.9, 0.9);
    assigned = cocoa::Color::colorWithDeviceRed(1, 0, 0.5, 0.25);
    expectColor(assigned, 1, 0, 0.5, 0.25, "Cocoa assignment");
}

TEST(AipColorTest, CoreGraphicsColorRoundTrip)
{
    cocoa::AutoreleasePool pool;
    const Color cases[] = {Color(0.1, 0.2, 0.3, 0.4), Color(1.5, -0.25, 0.5, 0.75),
                           Color::orange()};
    for (const Color& original : cases)
    {
        // The out-of-range case shows that components pass through unclamped.
        cocoa::CGColor* cg = original.toCGColor();
        ASSERT_NE(cg, nullptr);
        EXPECT_EQ(cg->retainCount(), 1) << "the caller owns the new colour";
        ASSERT_EQ(cocoa::CGColorGetNumberOfComponents(cg), 4u);
        const double* components = cocoa::CGColorGetComponents(cg);
        EXPECT_EQ(components[0], original.r);
        EXPECT_EQ(components[1], original.g);
        EXPECT_EQ(components[2], original.b);
        EXPECT_EQ(components[3], original.a);
        // Building a Color from the CGColor returns all four channels unchanged.
        expectColor(Color(cg), original.r, original.g, original.b, original.a, "back from CG");
        cocoa::CGColorRelease(cg);
    }

    // The conversion gives back what it borrowed from the colour's space.
    cocoa::CGColorSpace* space = cocoa::CGColorSpaceCreateDeviceRGB();
    const double components[4] = {0.6, 0.5, 0.4, 0.3};
    cocoa::CGColor* cg = cocoa::CGColorCreate(space, components);
    // The count is read after the colour is created, since the colour itself holds the space; the
    // assignment must leave this count unchanged.
    long before = space->retainCount();
    Color assigned;
    assigned = cg;
    expectColor(assigned, 0.6, 0.5, 0.4, 0.3, "CG assignment");
    // Draining first lets any autoreleased reference to the space go before the count is compared.
    pool.drain();
    EXPECT_EQ(space->retainCount(), before);
    cocoa::CGColorRelease(cg);
    cocoa::CGColorSpaceRelease(space);

    // A null CGColor gives the default opaque black.
    expectColor(Color(static_cast<cocoa::CGColor*>(nullptr)), 0, 0, 0, 1, "from null CG colour");
}

// A host-side colour that draws with a colour of its own choosing.
class FixedCocoaColor : public Color
{
public:
    // Keeps the pointer it is given, and toNSColor returns it as is.
    explicit FixedCocoaColor(cocoa::Color* color) : __color(color) {}
    cocoa::Color* toNSColor() const override { return __color; }

private:
    cocoa::Color* __color;
};

TEST(AipColorTest, CoreGraphicsColorComesFromTheVirtualCocoaConversion)
{
    cocoa::AutoreleasePool pool;
    FixedCocoaColor derived(cocoa::Color::colorWithDeviceRed(0.7, 0.6, 0.5, 0.4));
    // toCGColor takes its channels from whatever toNSColor returns, so the overridden 0.7 red and
    // 0.4 alpha appear.
    cocoa::CGColor* cg = derived.toCGColor();
    ASSERT_NE(cg, nullptr);
    EXPECT_EQ(cocoa::CGColorGetComponents(cg)[0], 0.7);
    EXPECT_EQ(cocoa::CGColorGetComponents(cg)[3], 0.4);
    cocoa::CGColorRelease(cg);

    // When toNSColor gives null, toCGColor returns null.
    FixedCocoaColor none(nullptr);
    EXPECT_EQ(none.toCGColor(), nullptr);
}

} // namespace
