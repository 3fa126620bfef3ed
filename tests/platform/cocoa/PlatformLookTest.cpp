// What the stand-in draws where AppKit draws it: texts cut at their tail with "…", emoji as wide
// as Japanese, push buttons with a rounded bezel and the default one in the accent colour, and
// a window's title-bar menu button.
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Font.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/TextField.h"
#include "platform/cocoa/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using namespace cocoa;

const std::string ellipsis = "\u2026";

TEST(CocoaTruncation, ALineTooLongIsCutAtItsTailWithAnEllipsis)
{
    // 10 points: a column is 6 points wide.
    Font* font = Font::systemFontOfSize(10);
    const struct
    {
        std::string text;
        double width;
        std::string shown;
    } cases[] = {
        {"Layer", 30, "Layer"},          // fits exactly
        {"Layers", 30, "Laye" + ellipsis}, // four columns and the ellipsis
        {"Ink and paint", 48, "Ink and" + ellipsis},
        {"Ink and paint", 30, "Ink" + ellipsis}, // no blank before the ellipsis
        {"文字レイヤー", 42, "文字レ" + ellipsis},  // wide characters, two columns each
        {"abc", 3, ellipsis},
    };
    for (const auto& c : cases)
        EXPECT_EQ(font->truncatedTail(c.text, c.width), c.shown) << c.text << " in " << c.width;
}

TEST(CocoaTruncation, ACellShowsTheLinesItsHeightHoldsTheLastCutAtItsTail)
{
    Font* font = Font::systemFontOfSize(10);
    const double line = font->lineHeight();
    // Nine columns wide, the text wraps to "one two", "three", "four". One line high: the text
    // on one line, cut.
    EXPECT_EQ(font->visibleLines("one two three four", NSMakeSize(54, line)),
              (std::vector<std::string>{"one two" + ellipsis}));
    // Two lines high: the second takes the rest.
    EXPECT_EQ(font->visibleLines("one two three four", NSMakeSize(54, 2 * line)),
              (std::vector<std::string>{"one two", "three fo" + ellipsis}));
    // Enough room: the text as it wraps, nothing cut.
    EXPECT_EQ(font->visibleLines("one two three four", NSMakeSize(54, 3 * line)),
              (std::vector<std::string>{"one two", "three", "four"}));
    // A frame lower than a line still shows one.
    EXPECT_EQ(font->visibleLines("short", NSMakeSize(60, 5)), (std::vector<std::string>{"short"}));
}

TEST(CocoaTruncation, ALabelDrawsWhatItsCellShows)
{
    Window* window = new Window(NSMakeRect(0, 0, 200, 100), WindowStyleMaskTitled, 2, false);
    TextField* label = new TextField(NSMakeRect(10, 10, 64, 16));
    label->setEditable(false);
    label->setFont(Font::systemFontOfSize(10));
    label->setStringValue("A very long layer name");
    window->contentView()->addSubview(label);
    EXPECT_EQ(window->display().texts(), (std::vector<std::string>{"A very lo" + ellipsis}));
    label->release();
    window->release();
}

TEST(CocoaFonts, EmojiTakeTwoColumnsAsJapaneseDoes)
{
    EXPECT_EQ(Font::columns("\U0001F3A8"), 2u);
    EXPECT_EQ(Font::columns("\u2705"), 2u);
    EXPECT_EQ(Font::columns("Ink \U0001F58B"), 6u);
    EXPECT_EQ(Font::columns("\u2192"), 1u);
}

// The darkest red, and the bluest pixel's blue, inside a rectangle of the picture.
struct Ink
{
    int darkestRed = 255;
    int bluestBlue = 0;
    int bluestRed = 255;
};

Ink inkIn(const Bitmap& picture, int left, int top, int width, int height)
{
    Ink ink;
    for (int x = left; x < left + width; ++x)
        for (int y = top; y < top + height; ++y)
        {
            const Pixel p = picture.pixel(x, y);
            ink.darkestRed = std::min(ink.darkestRed, int(p.red));
            if (int(p.blue) - int(p.red) > ink.bluestBlue - ink.bluestRed)
            {
                ink.bluestBlue = p.blue;
                ink.bluestRed = p.red;
            }
        }
    return ink;
}

TEST(CocoaButtons, PushButtonsAreRoundedAndTheDefaultOneTakesTheAccentColour)
{
    RunLoop::setVirtualTime(true);
    Window* window = new Window(NSMakeRect(0, 0, 200, 60), WindowStyleMaskBorderless, 2, false);
    Button* cancel = new Button(NSMakeRect(10, 20, 80, 24));
    cancel->setTitle("Cancel");
    Button* ok = new Button(NSMakeRect(110, 20, 80, 24));
    ok->setTitle("OK");
    ok->setKeyEquivalent(ReturnCharacter);
    window->contentView()->addSubview(cancel);
    window->contentView()->addSubview(ok);

    auto* okCell = static_cast<ButtonCell*>(ok->cell());
    EXPECT_TRUE(okCell->isDefaultButton());
    EXPECT_FALSE(static_cast<ButtonCell*>(cancel->cell())->isDefaultButton());
    // The title sits inside the bezel.
    const NSRect title = okCell->titleRectForBounds(ok->bounds());
    EXPECT_EQ(title.origin.x, 6);
    EXPECT_EQ(title.size.width, 80 - 12);
    EXPECT_EQ(okCell->attributedTitle().color.red, 1);

    const DrawingRecord& drawn = window->display();
    bool accentFilled = false;
    for (const DrawOp* op : drawn.ofKind(DrawOp::FillPath))
        accentFilled = accentFilled || (op->color.blue == 1 && op->color.red == 0);
    EXPECT_TRUE(accentFilled);

    std::shared_ptr<Bitmap> picture = Renderer::renderWindow(window);
    ASSERT_TRUE(picture);
    // The corners of a rounded bezel stay the window's own colour; the middle of the default
    // button is blue, the other button's face white.
    const int top = 60 - 20 - 24;
    EXPECT_EQ(picture->pixel(110 + 1, top + 1).red, picture->pixel(100, 5).red);
    const Ink okInk = inkIn(*picture, 115, top + 4, 10, 16);
    EXPECT_GT(okInk.bluestBlue - okInk.bluestRed, 150);
    const Ink cancelInk = inkIn(*picture, 12, top + 4, 4, 16);
    EXPECT_LT(cancelInk.bluestBlue - cancelInk.bluestRed, 10);

    cancel->release();
    ok->release();
    window->release();
    RunLoop::setVirtualTime(false);
}

TEST(CocoaWindows, ATitleBarMenuButtonIsDrawnAtTheRightEnd)
{
    Window* window = new Window(NSMakeRect(0, 0, 200, 60), WindowStyleMaskTitled, 2, false);
    window->setTitle("Panel");
    std::shared_ptr<Bitmap> without = Renderer::renderWindow(window);
    window->setShowsTitlebarMenuButton(true);
    std::shared_ptr<Bitmap> with = Renderer::renderWindow(window);
    ASSERT_TRUE(without && with);
    EXPECT_GT(inkIn(*without, 200 - 20, 4, 14, 14).darkestRed, 180);
    EXPECT_LT(inkIn(*with, 200 - 20, 4, 14, 14).darkestRed, 100);
    window->release();
}

} // namespace
