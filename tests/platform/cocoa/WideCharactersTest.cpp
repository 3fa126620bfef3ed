// East Asian wide characters: measured at two columns, wrapped by columns (and between
// characters, as Japanese text has no spaces), and drawn within the width they were measured
// at, so that labels sized from the measurement are not clipped.
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Font.h"
#include "platform/cocoa/Graphics.h"
#include "platform/cocoa/Object.h"
#include "platform/cocoa/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace cocoa;

TEST(CocoaWideCharacters, WideCharactersTakeTwoColumns)
{
    // At 10 points a column is 6 points wide.
    struct Case
    {
        const char* text;
        double width;
    } const cases[] = {
        {"abc", 18},
        {"設定", 24},             // ideographs
        {"OK ボタン", 54},        // 3 narrow + 3 katakana
        {"ひらがな", 48},         // hiragana
        {"「保存」。", 60},       // CJK punctuation
        {"ＡＢ！", 36},           // full-width forms
        {"ｱｲｳ", 18},              // half-width katakana stay narrow
        {"한글", 24},             // Hangul syllables
        {"äö漢", 24},             // accented Latin is narrow
        {"\xF0\xA0\xAE\xB7", 12}, // U+20BB7, beyond the basic plane
        {"\xE2\x84\x83", 6},      // U+2103 is not wide
        {"設定\nabcde", 30},      // the widest line counts
    };
    Font* font = Font::fontWithName("LucidaGrande", 10);
    ASSERT_NE(font, nullptr);
    for (const Case& c : cases)
    {
        EXPECT_DOUBLE_EQ(font->widthOfString(c.text), c.width) << c.text;
        EXPECT_DOUBLE_EQ(font->sizeOfText(c.text, 0).width, c.width) << c.text;
    }
    AutoreleasePool::drainImplicitPool();
}

TEST(CocoaWideCharacters, WrappingCountsColumns)
{
    Font* font = Font::fontWithName("LucidaGrande", 10);
    ASSERT_NE(font, nullptr);
    // 36 points hold six columns: three wide characters.
    EXPECT_EQ(font->lines("これは長い文です", 36),
              (std::vector<std::string>{"これは", "長い文", "です"}));
    // A line breaks on either side of a wide character, not only at the last space.
    EXPECT_EQ(font->lines("Kestrin 2.0.1へのアップ", 96),
              (std::vector<std::string>{"Kestrin 2.0.1へ", "のアップ"}));
    EXPECT_EQ(font->lines("OK 設定を保存", 36),
              (std::vector<std::string>{"OK 設", "定を保", "存"}));
    // A closing mark never starts a line, an opening one never ends it.
    EXPECT_EQ(font->lines("これは。長い", 36), (std::vector<std::string>{"これ", "は。長", "い"}));
    EXPECT_EQ(font->lines("これ「長い」", 36), (std::vector<std::string>{"これ", "「長", "い」"}));
    // A width narrower than one wide character still takes one per line.
    EXPECT_EQ(font->lines("設定", 6), (std::vector<std::string>{"設", "定"}));
    EXPECT_TRUE(NSEqualSizes(font->sizeOfText("これは長い文です", 36), NSMakeSize(36, 36)));
    AutoreleasePool::drainImplicitPool();
}

// The columns of the picture (in pixels) that hold ink.
struct InkSpan
{
    int left = -1;
    int right = -1;
};

InkSpan inkOf(const Bitmap& picture)
{
    InkSpan span;
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixel(x, y).alpha > 64)
            {
                if (span.left < 0)
                    span.left = x;
                span.right = x;
                break;
            }
    return span;
}

TEST(CocoaWideCharacters, TextIsDrawnWithinItsMeasuredWidth)
{
    // Each text is drawn at the left of a picture twice as wide as its measurement; its ink
    // must end inside the measured width, in the text's last column, not short of it.
    const char* const texts[] = {"設定を保存", "ab設定cd", "ＯＫ！", "更新をダウンロード中…",
                                 "Kestrin の設定"};
    for (bool bold : {false, true})
        for (const char* text : texts)
        {
            Font* font = bold ? Font::boldSystemFontOfSize(20) : Font::systemFontOfSize(20);
            const double measured = font->widthOfString(text);
            DrawingRecord record;
            record.size = NSMakeSize(2 * measured, font->lineHeight());
            record.backingScale = 2;
            GraphicsContext context(&record);
            context.drawText(text, NSMakeRect(0, 0, record.size.width, font->lineHeight()), font,
                             RGBA{0, 0, 0, 1}, 0, false);
            std::shared_ptr<Bitmap> picture = Renderer::render(record);
            ASSERT_TRUE(picture);
            const InkSpan ink = inkOf(*picture);
            const double scale = record.backingScale;
            EXPECT_GE(ink.left, 0) << text << ": something is drawn";
            EXPECT_LT(ink.right, measured * scale) << text << ": ink beyond the measured width";
            EXPECT_GT(ink.right, (measured - font->columnWidth()) * scale)
                << text << ": ink ends short of the last column";
        }
    AutoreleasePool::drainImplicitPool();
}

TEST(CocoaWideCharacters, EachWideCharacterSitsInItsOwnCells)
{
    // "ab設定cd" at 20 points: columns of 12 points; 設 takes columns 2–3, 定 4–5. Every cell
    // pair holds ink, and the gap a centred ideograph leaves at the edges of its cell is clear.
    Font* font = Font::systemFontOfSize(20);
    DrawingRecord record;
    record.size = NSMakeSize(100, font->lineHeight());
    GraphicsContext context(&record);
    context.drawText("ab設定cd", NSMakeRect(0, 0, 100, font->lineHeight()), font, RGBA{0, 0, 0, 1},
                     0, false);
    std::shared_ptr<Bitmap> picture = Renderer::render(record);
    ASSERT_TRUE(picture);
    auto inkBetween = [&](double from, double to)
    {
        for (int x = int(from); x < int(to); ++x)
            for (int y = 0; y < picture->height(); ++y)
                if (picture->pixel(x, y).alpha > 64)
                    return true;
        return false;
    };
    const double column = font->columnWidth();
    EXPECT_TRUE(inkBetween(2 * column, 4 * column)) << "設";
    EXPECT_TRUE(inkBetween(4 * column, 6 * column)) << "定";
    EXPECT_TRUE(inkBetween(6 * column, 8 * column)) << "cd";
    // A one-em glyph centred in 1.2 em leaves 0.1 em clear on each side of its cell pair.
    EXPECT_FALSE(inkBetween(4 * column - 1, 4 * column + 1)) << "between 設 and 定";
    EXPECT_FALSE(inkBetween(8 * column, 100)) << "after cd";
    AutoreleasePool::drainImplicitPool();
}

} // namespace
