/*
 * Tests the CoreGraphics-style colour functions and the ColorSpace and Color classes that wrap
 * them. A device RGB space is created, and colours retain it and keep their own copy of the
 * components. A shared device RGB space sits beside caller-owned spaces, and device colours come
 * autoreleased. Each test checks retain counts after each step, and checks what null or wrongly
 * sized input gives back.
 */
#include "platform/cocoa/Color.h"

#include <gtest/gtest.h>

namespace
{

TEST(CocoaColorTest, CGColorHoldsItsSpaceAndComponents)
{
    // Every later count check assumes this space starts at 1, so its creates and releases must
    // stay paired.
    cocoa::CGColorSpace* space = cocoa::CGColorSpaceCreateDeviceRGB();
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(cocoa::CGColorSpaceGetNumberOfComponents(space), 3u);
    EXPECT_EQ(space->retainCount(), 1);

    const double components[4] = {0.25, 1.5, -0.5, 0.75}; // kept as given, never clamped
    cocoa::CGColor* color = cocoa::CGColorCreate(space, components);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(space->retainCount(), 2) << "the colour retains its space";
    EXPECT_EQ(cocoa::CGColorGetColorSpace(color), space);
    // The count is four although the space has three components, so it includes alpha.
    ASSERT_EQ(cocoa::CGColorGetNumberOfComponents(color), 4u);
    const double* read = cocoa::CGColorGetComponents(color);
    // Different pointers show the colour copied the caller's stack array instead of pointing into
    // it.
    ASSERT_NE(read, components) << "the colour keeps its own copy";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(read[i], components[i]) << i;

    cocoa::CGColorRelease(color);
    EXPECT_EQ(space->retainCount(), 1);
    cocoa::CGColorSpaceRelease(space);
}

// Each accessor and constructor gets null in turn; the releases of null must leave the real
// space's count at 1.
TEST(CocoaColorTest, NullArgumentsGiveNullResults)
{
    const double components[4] = {0, 0, 0, 1};
    EXPECT_EQ(cocoa::CGColorCreate(nullptr, components), nullptr);
    cocoa::CGColorSpace* space = cocoa::CGColorSpaceCreateDeviceRGB();
    EXPECT_EQ(cocoa::CGColorCreate(space, nullptr), nullptr);
    EXPECT_EQ(cocoa::CGColorGetNumberOfComponents(nullptr), 0u);
    EXPECT_EQ(cocoa::CGColorGetComponents(nullptr), nullptr);
    EXPECT_EQ(cocoa::CGColorGetColorSpace(nullptr), nullptr);
    EXPECT_EQ(cocoa::CGColorSpaceGetNumberOfComponents(nullptr), 0u);
    EXPECT_EQ(cocoa::ColorSpace::createWithCGColorSpace(nullptr), nullptr);
    EXPECT_EQ(cocoa::Color::colorWithColorSpace(nullptr, components, 4), nullptr);
    EXPECT_EQ(
        cocoa::Color::colorWithColorSpace(cocoa::ColorSpace::deviceRGBColorSpace(), nullptr, 4),
        nullptr);
    cocoa::CGColorRelease(nullptr);
    cocoa::CGColorSpaceRelease(nullptr);
    EXPECT_EQ(space->retainCount(), 1);
    cocoa::CGColorSpaceRelease(space);
}

TEST(CocoaColorTest, ColorSpaceOverACoreGraphicsSpace)
{
    // Two calls return the same object, so this shared space is never released by the test.
    cocoa::ColorSpace* shared = cocoa::ColorSpace::deviceRGBColorSpace();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(cocoa::ColorSpace::deviceRGBColorSpace(), shared);
    EXPECT_EQ(shared->numberOfColorComponents(), 3);
    ASSERT_NE(shared->cgColorSpace(), nullptr);

    cocoa::CGColorSpace* cgSpace = cocoa::CGColorSpaceCreateDeviceRGB();
    // The wrapper retains the space it is given, raising 1 to 2, and gives that reference back
    // when released.
    cocoa::ColorSpace* space = cocoa::ColorSpace::createWithCGColorSpace(cgSpace);
    ASSERT_NE(space, nullptr);
    EXPECT_EQ(space->retainCount(), 1) << "the caller owns a created space";
    EXPECT_EQ(space->cgColorSpace(), cgSpace);
    EXPECT_EQ(cgSpace->retainCount(), 2);
    space->release();
    EXPECT_EQ(cgSpace->retainCount(), 1);
    cocoa::CGColorSpaceRelease(cgSpace);
}

TEST(CocoaColorTest, DeviceColorsAreAutoreleasedAndKeepTheirComponents)
{
    // Declared outside the pool's scope so the colour can still be read once the pool is gone.
    cocoa::Color* color = nullptr;
    {
        cocoa::AutoreleasePool pool;
        color = cocoa::Color::colorWithDeviceRed(0.1, 1.25, -0.5, 0.5);
        ASSERT_NE(color, nullptr);
        // The extra retain keeps the colour alive past the pool, and the release at the end gives
        // it back.
        color->retain();
        EXPECT_EQ(color->retainCount(), 2);
    }
    EXPECT_EQ(color->retainCount(), 1) << "the pool gave up its reference";
    // Exact equality on doubles holds because the values are stored and read back, never computed.
    EXPECT_EQ(color->redComponent(), 0.1);
    EXPECT_EQ(color->greenComponent(), 1.25);
    EXPECT_EQ(color->blueComponent(), -0.5);
    EXPECT_EQ(color->alphaComponent(), 0.5);
    EXPECT_EQ(color->colorSpace(), cocoa::ColorSpace::deviceRGBColorSpace());
    ASSERT_EQ(color->numberOfComponents(), 4);
    double components[4] = {};
    // The components come back in red, green, blue, alpha order, four values for the array's four
    // slots.
    color->getComponents(components);
    EXPECT_EQ(components[0], 0.1);
    EXPECT_EQ(components[1], 1.25);
    EXPECT_EQ(components[2], -0.5);
    EXPECT_EQ(components[3], 0.5);
    color->release();
}

TEST(CocoaColorTest, ColorInASpaceNeedsItsComponentsPlusAlpha)
{
    cocoa::AutoreleasePool pool;
    cocoa::CGColorSpace* cgSpace = cocoa::CGColorSpaceCreateDeviceRGB();
    cocoa::ColorSpace* space = cocoa::ColorSpace::createWithCGColorSpace(cgSpace);
    const double components[4] = {0.2, 0.4, 0.6, 0.8};

    // A three-component space needs exactly 3 + 1 = 4 values, so both 3 and 5 give null.
    EXPECT_EQ(cocoa::Color::colorWithColorSpace(space, components, 3), nullptr);
    EXPECT_EQ(cocoa::Color::colorWithColorSpace(space, components, 5), nullptr);
    cocoa::Color* color = cocoa::Color::colorWithColorSpace(space, components, 4);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->colorSpace(), space);
    EXPECT_EQ(space->retainCount(), 2);
    EXPECT_EQ(color->redComponent(), 0.2);
    EXPECT_EQ(color->greenComponent(), 0.4);
    EXPECT_EQ(color->blueComponent(), 0.6);
    EXPECT_EQ(color->alphaComponent(), 0.8);

    // Only the pool held the colour, so draining it here lets the colour go and drops the space
    // from 2 to 1.
    pool.drain();
    EXPECT_EQ(space->retainCount(), 1) << "the drained colour released its space";
    space->release();
    cocoa::CGColorSpaceRelease(cgSpace);
}

} // namespace
