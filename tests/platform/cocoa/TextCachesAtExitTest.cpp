// The renderer's text caches go at exit only once nothing uses them any more. Another thread
// may still hold fonts when the process ends (pango sorts the fonts of a text on a thread of
// its own, and a program's worker may draw): taking the caches down under it aborted the
// process after its tests had passed.
#include "platform/cocoa/Font.h"
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/Renderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace
{

bool drawsText(const std::string& text)
{
    cocoa::DrawingRecord record;
    record.size = cocoa::NSMakeSize(120, 30);
    cocoa::GraphicsContext context(&record);
    context.drawText(text, cocoa::NSMakeRect(0, 0, 120, 30), cocoa::Font::systemFontOfSize(13),
                     cocoa::RGBA{0, 0, 0, 1}, 0, false);
    std::shared_ptr<cocoa::Bitmap> picture = cocoa::Renderer::render(record);
    return picture && picture->width() == 120;
}

TEST(CocoaTextCaches, AProcessEndsCleanlyWhileAnotherThreadStillHoldsFonts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // The worker's fonts live until it ends, a while after the process began to exit.
            std::thread(
                []
                {
                    drawsText("Still drawing");
                    std::this_thread::sleep_for(std::chrono::milliseconds(400));
                })
                .detach();
            const bool drawn = drawsText("Done");
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::exit(drawn ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
