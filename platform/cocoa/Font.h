// Fonts of the headless stand-in: named faces of a given size, with bold and italic traits and
// a text transform (a slant), and metrics that are the same on every machine, so that sizes
// computed from text come out exactly as a test expects.
//
// Metrics (all in points, for a font of size s):
// - every code point takes one column of 0.6 s (tabs and spaces included), except East Asian
//   wide and full-width characters (CJK ideographs, kana, Hangul, full-width forms, CJK
//   punctuation), which take two columns, 1.2 s; a text is as wide as its widest line;
// - a line is 1.2 s high: ascender 0.9 s, descender 0.3 s below the baseline;
// - wrapping breaks a paragraph at the last opportunity that keeps the line within the width
//   (after a space, or on either side of a wide character, but not before a closing mark such
//   as "。" nor after an opening one such as "「"), or, for a word longer than the width,
//   between code points; "\n", "\r" and "\r\n" end paragraphs.
// The renderer draws every font in one fixed-pitch face, DejaVu Sans Mono, whose glyphs are
// 0.6 s wide, and each wide character in a cell of two columns, so pictures line up with
// these metrics.
#pragma once

#include "platform/cocoa/Geometry.h"
#include "platform/cocoa/Object.h"

#include <string>
#include <vector>

namespace cocoa
{

// AppKit's affine transform record.
struct AffineTransformStruct
{
    CGFloat m11;
    CGFloat m12;
    CGFloat m21;
    CGFloat m22;
    CGFloat tX;
    CGFloat tY;
};
// Numbers only (Layout.h).
constexpr bool __plainData(const AffineTransformStruct*) { return true; }

class AffineTransform : public Object
{
public:
    ~AffineTransform() override;
    // The identity (autoreleased).
    static AffineTransform* transform();
    AffineTransformStruct transformStruct() const { return __t; }
    void setTransformStruct(const AffineTransformStruct& t) { __t = t; }
    void scaleBy(CGFloat factor);

private:
    AffineTransform();
    AffineTransformStruct __t;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class FontDescriptor;

class Font : public Object
{
public:
    ~Font() override;
    // Trait masks of the font manager.
    enum : unsigned long
    {
        ItalicFontMask = 1,
        BoldFontMask = 2
    };

    // The installed face of that name at the size (autoreleased); null when the machine has no
    // such face. A size of 0 or less gives 12.
    static Font* fontWithName(const std::string& name, CGFloat size);
    static Font* systemFontOfSize(CGFloat size);
    static Font* boldSystemFontOfSize(CGFloat size);
    // The descriptor's face; with a transform, the size is the transform's vertical scale
    // (m22) and the slant its m21 / m22.
    static Font* fontWithDescriptor(FontDescriptor* descriptor, AffineTransform* textTransform);

    // The machine's faces. By default: "LucidaGrande", "LucidaGrande-Bold", "HelveticaNeue",
    // "HelveticaNeue-Bold", and the system faces ".AppleSystemUIFont" and
    // ".AppleSystemUIFontBold", which always exist.
    static std::vector<std::string> installedFontNames();
    static void setInstalledFontNames(const std::vector<std::string>& names);

    const std::string& fontName() const { return __name; }
    CGFloat pointSize() const { return __size; }
    bool isBold() const { return __bold; }
    bool isItalic() const { return __italic; }
    // The horizontal shear of the glyphs (0 for an upright font).
    CGFloat slant() const { return __slant; }
    // A new descriptor of this font (autoreleased).
    FontDescriptor* fontDescriptor() const;

    CGFloat widthOfString(const std::string& text) const;
    CGFloat ascender() const { return 0.9 * __size; }
    CGFloat descender() const { return -0.3 * __size; }
    CGFloat lineHeight() const { return 1.2 * __size; }
    // The lines of the text wrapped at the width (no wrapping for a width of 0 or less).
    std::vector<std::string> lines(const std::string& text, CGFloat width) const;
    // The size the text takes wrapped at the width.
    NSSize sizeOfText(const std::string& text, CGFloat width) const;
    // The line as AppKit's tail truncation shows it in the width: whole when it fits, else the
    // most code points from its start that fit with "…" after them (just "…" when none does).
    std::string truncatedTail(const std::string& line, CGFloat width) const;
    // The lines a cell of this size shows: the text wrapped at the width, as many lines as the
    // height holds (at least one), the last of them cut at its tail with "…" when text is left
    // over (AppKit's truncation of the last visible line).
    std::vector<std::string> visibleLines(const std::string& text, NSSize size) const;

    // Number of code points of UTF-8 text.
    static size_t codePoints(const std::string& text);
    // Columns of UTF-8 text: two for each wide character, one for any other code point.
    static size_t columns(const std::string& text);
    // 2 for an East Asian wide or full-width character, 1 for any other code point.
    static unsigned columnsOfCodePoint(char32_t codePoint);
    // The code point whose bytes start at `at`, moving `at` past them (and past any stray
    // continuation bytes that follow, which belong to no code point of their own, as
    // codePoints counts). A malformed sequence reads as U+FFFD.
    static char32_t nextCodePoint(const std::string& text, size_t& at);
    // The width of one column: 0.6 × the size.
    static CGFloat columnWidthForSize(CGFloat size) { return 0.6 * size; }
    CGFloat columnWidth() const { return columnWidthForSize(__size); }

private:
    friend class FontManager;
    // Whether a line may break between these two code points (UTF-8 each).
    static bool breaksBetween(const std::string& before, const std::string& after);
    Font(const std::string& name, CGFloat size, bool bold, bool italic, CGFloat slant);
    static Font* __make(const std::string& name, CGFloat size, bool bold, bool italic,
                        CGFloat slant);

    std::string __name;
    CGFloat __size;
    bool __bold;
    bool __italic;
    CGFloat __slant;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class FontDescriptor : public Object
{
public:
    ~FontDescriptor() override;
    const std::string& fontName() const { return __name; }
    CGFloat pointSize() const { return __size; }
    bool isBold() const { return __bold; }
    bool isItalic() const { return __italic; }

private:
    friend class Font;
    FontDescriptor(const std::string& name, CGFloat size, bool bold, bool italic);
    std::string __name;
    CGFloat __size;
    bool __bold;
    bool __italic;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

class FontManager : public Object
{
public:
    ~FontManager() override;
    static FontManager* sharedFontManager();
    // The font with the trait added (autoreleased): bold takes the face "<name>-Bold" when the
    // machine has it; italic only marks the font (the machine has no italic faces; slants come
    // from text transforms). Other traits change nothing.
    Font* convertFontToHaveTrait(Font* font, unsigned long trait);

    // Its size: it adds no member (Layout.h).
    void __layout(Layout& layout) const override;

private:
    FontManager() = default;
};

} // namespace cocoa
