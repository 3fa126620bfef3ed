// Pictures of the stand-in: a window rendered to PNG at its backing scale, images decoded from
// PNG and drawn, SVG documents rasterised, the web view's page, and keys of the HID manager
// stand-in delivered on the thread of the manager's run loop.
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Collections.h"
#include "platform/cocoa/Color.h"
#include "platform/cocoa/HIDManager.h"
#include "platform/cocoa/Image.h"
#include "platform/cocoa/ImageView.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Screen.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"
#include "support/OpenKeyboards.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <unistd.h>

namespace
{

using namespace cocoa;

// Fills its whole bounds with one colour, so a single pixel shows whether and where it was drawn.
class Swatch : public View
{
public:
    Swatch(NSRect frame, RGBA color) : View(frame), color(color) {}
    void drawRect(NSRect) override
    {
        GraphicsContext::currentContext()->setFillColor(color);
        NSRectFill(bounds());
    }
    RGBA color;
};

// A 10 by 10 document whose rectangle covers only its left half (x 0 to 5).
const char* const squareSVG =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
    "<rect x=\"0\" y=\"0\" width=\"5\" height=\"10\" fill=\"#ff0000\"/></svg>";

TEST(CocoaPictures, AWindowBecomesAPictureAtItsBackingScale)
{
    // One screen at backing scale 2, so the window renders at two pixels a point.
    Screen::setScreens({NSMakeRect(0, 0, 1920, 1080)}, {2.0});
    Window* window = new Window(NSMakeRect(0, 0, 120, 60), WindowStyleMaskTitled, 2, false);
    window->setTitle("Picture");
    window->setBackgroundColor(Color::colorWithDeviceRed(0, 0, 1, 1));
    Swatch* swatch = new Swatch(NSMakeRect(0, 0, 30, 20), RGBA{0, 1, 0, 1});
    window->contentView()->addSubview(swatch);
    Button* button = new Button(NSMakeRect(40, 20, 70, 21));
    button->setTitle("OK");
    window->contentView()->addSubview(button);

    // The process id keeps runs in parallel from sharing one file.
    const std::string path = "/tmp/orv-cocoa-picture-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(Renderer::writeWindowPNG(window, path));
    std::shared_ptr<Bitmap> picture = Bitmap::readPNG(path);
    // The file is removed before the assertion, so a failure does not leave it behind.
    std::remove(path.c_str());
    ASSERT_TRUE(picture);
    // 120 × (60 + 22) points at 2 pixels a point.
    EXPECT_EQ(picture->width(), 240);
    EXPECT_EQ(picture->height(), 164);
    // Pixel (230, 60) is 115 points across, right of the button (40 to 110), so only the blue
    // background is there.
    EXPECT_EQ(picture->pixel(230, 60), (Pixel{0, 0, 255, 255})) << "the background";
    // The swatch sits at the content's bottom left, below the 44-pixel title bar.
    EXPECT_EQ(picture->pixel(10, 160), (Pixel{0, 255, 0, 255}));
    // The last display's texts hold only the button title.
    EXPECT_EQ(window->lastDisplay().texts(), std::vector<std::string>{"OK"});

    button->release();
    swatch->release();
    window->release();
    Screen::resetScreens();
    AutoreleasePool::drainImplicitPool();
}

// Characters of a fallback face stay within the space laid out for their text: a Japanese
// title, centred in its button, is inked inside its measured width.
TEST(CocoaPictures, WideCharactersAreDrawnWithinTheirMeasuredWidth)
{
    // At scale 1 a pixel is a point, so the measured span 57.6 to 182.4 maps straight onto pixel
    // columns.
    Screen::setScreens({NSMakeRect(0, 0, 1920, 1080)}, {1.0});
    Window* window = new Window(NSMakeRect(0, 0, 240, 40), WindowStyleMaskTitled, 2, false);
    window->setBackgroundColor(Color::colorWithDeviceRed(1, 1, 1, 1));
    Button* button = new Button(NSMakeRect(0, 10, 240, 21));
    // Without a bezel, only glyphs can leave dark ink in the row.
    button->setBordered(false);
    // Eight wide characters of two columns of 0.6 x 13 points: 124.8 points, centred from
    // 57.6 to 182.4.
    button->setTitle("匿名の使用状況デ");
    window->contentView()->addSubview(button);

    const std::string path = "/tmp/orv-cocoa-wide-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(Renderer::writeWindowPNG(window, path));
    std::shared_ptr<Bitmap> picture = Bitmap::readPNG(path);
    std::remove(path.c_str());
    ASSERT_TRUE(picture);
    // Looks below the 22-pixel title bar for any pixel whose channel sum is under 384, which on
    // the white background means ink.
    const auto inked = [&](int fromX, int toX)
    {
        for (int y = 22; y < picture->height(); ++y)
            for (int x = fromX; x < toX; ++x)
            {
                const Pixel p = picture->pixel(x, y);
                if (p.red + p.green + p.blue < 384)
                    return true;
            }
        return false;
    };
    // 58 to 182 lies inside 57.6 to 182.4, and 56 to 57 and 182 to 183 are left unchecked at
    // either edge so that a partly covered edge column does not decide the result.
    EXPECT_TRUE(inked(58, 182)) << "the text is there";
    EXPECT_FALSE(inked(0, 56)) << "nothing left of its measured width";
    EXPECT_FALSE(inked(184, 240)) << "nothing right of its measured width";

    button->release();
    window->release();
    Screen::resetScreens();
    AutoreleasePool::drainImplicitPool();
}

TEST(CocoaPictures, ImagesFromPNGAndSVGAreDrawnWhereTheyAreAsked)
{
    // One opaque red pixel and one half-transparent blue one, so the decode check shows that alpha
    // survives the PNG round trip.
    auto bitmap = std::make_shared<Bitmap>(2, 2);
    bitmap->setPixel(0, 0, Pixel{255, 0, 0, 255});
    bitmap->setPixel(1, 1, Pixel{0, 0, 255, 128});
    const std::vector<uint8_t> png = bitmap->encodePNG();
    Image* image = Image::createWithData(png.data(), png.size());
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(NSEqualSizes(image->size(), NSMakeSize(2, 2)));
    EXPECT_EQ(image->bitmap()->pixel(1, 1), (Pixel{0, 0, 255, 128}));
    // Bytes that are not a PNG give null, not an image.
    EXPECT_EQ(Image::createWithData("not a png", 9), nullptr);

    // Drawn at 20 × 20 points, each pixel covers 10 × 10.
    image->setSize(NSMakeSize(20, 20));
    Window* window = new Window(NSMakeRect(0, 0, 40, 40), WindowStyleMaskBorderless, 2, false);
    ImageView* view = new ImageView(NSMakeRect(10, 10, 20, 20));
    // With no scaling, the image is drawn at its own size of 20 by 20.
    view->setImageScaling(ImageScaleNone);
    view->setImage(image);
    window->contentView()->addSubview(view);
    std::shared_ptr<Bitmap> picture = Renderer::renderWindow(window);
    // Pixel (12, 12) falls in the block drawn for the red pixel at the view's corner; (5, 5) lies
    // outside the view, on the background.
    EXPECT_EQ(picture->pixel(12, 12), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture->pixel(5, 5), (Pixel{255, 255, 255, 255}));
    // Disabled, it shows the image at half strength over what lies beneath.
    view->setEnabled(false);
    // Half-strength red over white: red stays 255, while green and blue become 0.5 × 0 + 0.5 × 255
    // = 127.5, about 128.
    const Pixel dimmed = Renderer::renderWindow(window)->pixel(12, 12);
    EXPECT_EQ(dimmed.red, 255);
    EXPECT_NEAR(dimmed.green, 128, 1);
    EXPECT_NEAR(dimmed.blue, 128, 1);
    image->release();
    view->release();
    window->release();

    // The square document keeps its aspect in a wide area: 4 × 4 pixels in the middle, the
    // left half red.
    std::shared_ptr<Bitmap> svg = Renderer::rasterizeSVG(squareSVG, 8, 4, RGBA{0, 0, 0, 1});
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->width(), 8);
    // The 4 by 4 square spans x 2 to 6 with red from 2 to 4, so (3, 1) is red. (0, 0) lies outside
    // it and (5, 1) in its uncovered right half, and both show the black background passed in.
    EXPECT_EQ(svg->pixel(3, 1), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(svg->pixel(0, 0), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(svg->pixel(5, 1), (Pixel{0, 0, 0, 255}));
    // A document that is not SVG gives an empty pointer.
    EXPECT_FALSE(Renderer::rasterizeSVG("<html/>", 8, 4, RGBA{}));
}

// A picture handed to an image or a representation is kept as the frameworks' own: a copy of
// one whose shared owner another's code made (its code may be closed while the picture is
// held), the same picture when the frameworks made it.
TEST(CocoaPictures, APictureHandedInIsKeptAsTheFrameworksOwn)
{
    // Pairs a label with a way of handing a bitmap to a holder and reading back the bitmap it
    // keeps.
    struct Holder
    {
        const char* name;
        std::function<std::shared_ptr<const Bitmap>(std::shared_ptr<Bitmap>)> keep;
    };
    const Holder holders[] = {
        {"image",
         [](std::shared_ptr<Bitmap> bitmap)
         {
             // Autoreleased, so the image still lives when its bitmap is read; the drain at the
             // end of the test releases it.
             Image* image = Image::createWithBitmap(bitmap, NSMakeSize(2, 2));
             image->autorelease();
             return image->bitmap();
         }},
        {"representation",
         [](std::shared_ptr<Bitmap> bitmap)
         {
             BitmapImageRep* rep = new BitmapImageRep(1, 1, NSMakeSize(1, 1));
             rep->setBitmap(bitmap);
             rep->autorelease();
             return std::shared_ptr<const Bitmap>(rep->bitmap());
         }},
    };
    for (const Holder& holder : holders)
    {
        SCOPED_TRACE(holder.name);
        bool gone = false;
        // The deleter sets gone, so the test can tell whether the holder still shares ownership of
        // the user's bitmap.
        std::shared_ptr<Bitmap> users(new Bitmap(2, 2),
                                      [&gone](Bitmap* bitmap)
                                      {
                                          gone = true;
                                          delete bitmap;
                                      });
        users->setPixel(1, 0, Pixel{0, 255, 0, 255});
        std::shared_ptr<const Bitmap> kept = holder.keep(users);
        // Dropping the test's last reference runs the deleter only if the holder kept a copy
        // rather than the same owner.
        users.reset();
        EXPECT_TRUE(gone) << "the user's owner was kept";
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->pixel(1, 0), (Pixel{0, 255, 0, 255}));

        std::shared_ptr<Bitmap> own = Bitmap::make(2, 2);
        // A bitmap from Bitmap::make is kept as is, so the pointers are equal.
        EXPECT_EQ(holder.keep(own).get(), own.get()) << "their own picture is not copied";
    }
    AutoreleasePool::drainImplicitPool();
}

TEST(CocoaPictures, TheWebViewDrawsAPageOfOneSVGOnTheNextPass)
{
    // Reset so that work queued by earlier tests does not run in this test's pass.
    RunLoop::mainRunLoop()->reset();
    WebView* web = new WebView(NSMakeRect(0, 0, 30, 30));
    web->loadHTMLString("<html><body style=\"background-color:rgb(0,255,0);\"><div style=\"width:"
                        "10px; height:10px;\">" +
                            std::string(squareSVG) + "</div></body></html>",
                        "");
    // The load stays pending until the run loop runs.
    EXPECT_TRUE(web->isLoading());
    // A single pass of the run loop with no wait completes the load.
    RunLoop::mainRunLoop()->runInMode(DefaultRunLoopMode, 0, true);
    EXPECT_FALSE(web->isLoading());

    // The div's top left half is red, the rest of the page green.
    BitmapImageRep* rep = web->bitmapImageRepForCachingDisplayInRect(NSMakeRect(0, 20, 10, 10));
    web->cacheDisplayInRect(NSMakeRect(0, 20, 10, 10), rep);
    EXPECT_EQ(rep->bitmap()->pixel(1, 1), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(rep->bitmap()->pixel(8, 1), (Pixel{0, 255, 0, 255}));
    rep->release();

    // While loads stall, a pass leaves the load pending; stalling is switched off again so that
    // later loads complete.
    WebView::setLoadsStall(true);
    web->loadHTMLString("<html/>", "");
    RunLoop::mainRunLoop()->runInMode(DefaultRunLoopMode, 0, true);
    EXPECT_TRUE(web->isLoading());
    WebView::setLoadsStall(false);
    web->release();
}

TEST(CocoaKeyboards, InjectedKeysReachTheManagersThreadInOrder)
{
    // ready is atomic because the main thread polls it. The other fields are written on the reader
    // thread and read only after join, which orders those reads.
    struct Listener
    {
        static void callback(void* context, int, void*, IOHIDValueRef value)
        {
            auto* self = static_cast<Listener*>(context);
            self->onThread = std::this_thread::get_id() == self->thread;
            // Packs usage × 10 + value: key 4 down gives 41, key 4 up gives 40, key 40 down gives
            // 401.
            self->seen.push_back(int(IOHIDElementGetUsage(IOHIDValueGetElement(value))) * 10 +
                                 int(IOHIDValueGetIntegerValue(value)));
            // The third value stops the run loop, so runInMode returns before its limit of 10.
            if (self->seen.size() == 3)
                RunLoop::currentRunLoop()->stop();
        }
        std::thread::id thread;
        std::atomic<bool> ready{false};
        bool onThread = false;
        std::vector<int> seen;
    } listener;

    std::thread reader(
        [&listener]
        {
            listener.thread = std::this_thread::get_id();
            IOHIDManagerRef manager =
                orv::test::openKeyboards(RunLoop::currentRunLoop(), &Listener::callback, &listener);
            listener.ready = true;
            RunLoop::currentRunLoop()->runInMode(DefaultRunLoopMode, 10, false);
            IOHIDManagerClose(manager, 0);
            manager->release();
        });
    // Keys are injected only once the manager is open; the test expects the three injected keys to
    // be seen by this listener in order.
    EXPECT_TRUE(orvtest::waitUntil([&] { return bool(listener.ready); }));
    EXPECT_EQ(HIDManager::openManagers(), 1);
    HIDManager::injectKey(4, 1);
    HIDManager::injectKey(4, 0);
    HIDManager::injectKey(40, 1);
    reader.join();
    EXPECT_TRUE(listener.onThread);
    EXPECT_EQ(listener.seen, (std::vector<int>{41, 40, 401}));
    // Closing and releasing the manager leaves no live one.
    EXPECT_EQ(HIDManager::liveManagers(), 0);

    // Makes the next create fail, so the null return of IOHIDManagerCreate can be checked.
    HIDManager::failNextCreate();
    EXPECT_EQ(IOHIDManagerCreate(nullptr, 0), nullptr);
}

TEST(CocoaKeyboards, AForgottenCallbackHearsNothingMore)
{
    struct Counter
    {
        static void callback(void* context, int, void*, IOHIDValueRef)
        {
            // Counts each value delivered to the callback.
            ++*static_cast<int*>(context);
        }
    };
    int heard = 0;
    IOHIDManagerRef manager =
        orv::test::openKeyboards(RunLoop::mainRunLoop(), &Counter::callback, &heard);
    HIDManager::injectKey(4, 1);
    // One pass delivers the queued value.
    RunLoop::mainRunLoop()->runInMode(DefaultRunLoopMode, 0, false);
    EXPECT_EQ(heard, 1);

    // Injected before the callback is forgotten, so this value is already on its way.
    HIDManager::injectKey(4, 0);
    // Returns how many callbacks were forgotten; exactly one matches Counter::callback.
    EXPECT_EQ(HIDManager::forgetCallbacksWhere([](IOHIDValueCallback callback, const Provenance&)
                                               { return callback == &Counter::callback; }),
              1u);
    HIDManager::injectKey(4, 1);
    RunLoop::mainRunLoop()->runInMode(DefaultRunLoopMode, 0, false);
    EXPECT_EQ(heard, 1) << "neither the value on its way nor a later one";

    IOHIDManagerClose(manager, 0);
    manager->release();
}

} // namespace
