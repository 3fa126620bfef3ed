// Images of widgets: the PNG chosen for the theme and the display scale, and SVG pictures drawn
// at the size asked for, kept in the cache per size without a cached picture ever changing.
#include "orv_pui/Sources/ImageWidget.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/WebView.h"
#include "support/UiFixture.h"

namespace orv
{
namespace pui
{
namespace
{

class ImagesTest : public test::UiTest
{
protected:
    // The alert icon of the bundle: 200/201/202 light, 210/211/212 dark (30, 45 and 60 pixels).
    ImageWidget alertIcon()
    {
        ImageWidget::ImageIDs ids;
        const int16_t light[3] = {200, 201, 202}, dark[3] = {210, 211, 212};
        for (int i = 0; i < 3; ++i)
        {
            ids.ids[i] = light[i];
            ids.ids[5 + i] = dark[i];
        }
        return ImageWidget(ids);
    }
};

TEST_F(ImagesTest, ThePNGFollowsTheThemeAndTheScale)
{
    ImageWidget icon = alertIcon();
    struct Case
    {
        bool dark;
        double scale;
        long pixels;
        double factor;
        uint8_t red;
    };
    // The intermediate picture (45 pixels) is never chosen; above 1.01 the scale-2 one is.
    const Case cases[] = {{false, 1.0, 30, 1, 240}, {false, 1.5, 60, 2, 240}, {false, 2.0, 60, 2, 240},
                          {false, 4.0, 60, 2, 240}, {true, 1.0, 30, 1, 250},  {true, 2.0, 60, 2, 250}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.scale) + (c.dark ? " dark" : " light"));
        double factor = 0;
        cocoa::Image* image = c.dark ? icon.getDarkNSImage(c.scale, factor, nullptr)
                                     : icon.getLightNSImage(c.scale, factor, nullptr);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->pixelsWide(), c.pixels);
        EXPECT_EQ(factor, c.factor);
        // Drawn at 30 points whatever the resolution.
        EXPECT_EQ(image->size().width, 30);
        EXPECT_EQ(image->bitmap()->pixel(int(c.pixels / 2), int(c.pixels / 10) + 1).red, c.red);
        image->release();
    }
    ImageWidget none;
    double factor = 7;
    EXPECT_EQ(none.getLightNSImage(2.0, factor, nullptr), nullptr);
}

TEST_F(ImagesTest, SVGPicturesAreDrawnAtTheSizeAskedAndCachedPerSize)
{
    cocoa::Color* white = cocoa::retained(cocoa::Color::colorWithDeviceRed(1, 1, 1, 1));
    cocoa::Image* small = ImageWidget::getNSImageFromSVG(2501, aip::Size(20, 20), 1.0, white);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->pixelsWide(), 20);
    cocoa::Image* large = ImageWidget::getNSImageFromSVG(2501, aip::Size(20, 20), 2.0, white);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->pixelsWide(), 40);
    EXPECT_EQ(large->size().width, 20);
    cocoa::Image* wide = ImageWidget::getNSImageFromSVG(2501, aip::Size(30, 30), 1.0, white);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->pixelsWide(), 30);

    // Asking again at the first size gives that picture, unchanged by the others.
    cocoa::Image* again = ImageWidget::getNSImageFromSVG(2501, aip::Size(20, 20), 1.0, white);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->bitmap(), small->bitmap());
    EXPECT_EQ(again->pixelsWide(), 20);
    EXPECT_EQ(again->size().width, 20);
    Globals::ColorImageMap cached;
    ASSERT_TRUE(ui()->imageCache.find(2501, cached));
    EXPECT_EQ(cached.size(), 3u);
    // The background shows in the corner; the frame's ink is dark.
    EXPECT_EQ(small->bitmap()->pixel(0, 0), (cocoa::Pixel{255, 255, 255, 255}));
    EXPECT_LT(small->bitmap()->pixel(2, 10).red, 160);
    for (cocoa::Image* image : {small, large, wide, again})
        image->release();
    white->release();
}

TEST_F(ImagesTest, ARenderThatNeverFinishesGivesNoPicture)
{
    cocoa::WebView::setLoadsStall(true);
    cocoa::Image* image = ImageWidget::getNSImageFromSVG(2501, aip::Size(20, 20), 1.0, nullptr);
    cocoa::WebView::setLoadsStall(false);
    EXPECT_EQ(image, nullptr);
    Globals::ColorImageMap cached;
    EXPECT_FALSE(ui()->imageCache.find(2501, cached) && !cached.empty());
}

} // namespace
} // namespace pui
} // namespace orv
