#include "platform/cocoa/Font.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Layout.h"
#include "platform/cocoa/Provenance.h"

#include <algorithm>
#include <iterator>
#include <mutex>

namespace cocoa
{

namespace
{

const char* const systemFace = ".AppleSystemUIFont";
const char* const boldSystemFace = ".AppleSystemUIFontBold";

std::mutex fontsMutex;

std::vector<std::string>& installed()
{
    static std::vector<std::string>* names = new std::vector<std::string>{
        "LucidaGrande", "LucidaGrande-Bold", "HelveticaNeue", "HelveticaNeue-Bold"};
    return *names;
}

bool isInstalled(const std::string& name)
{
    if (name == systemFace || name == boldSystemFace)
        return true;
    std::lock_guard<std::mutex> lock(fontsMutex);
    const std::vector<std::string>& names = installed();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// East Asian wide and full-width code points, first and last of each range, in order.
constexpr std::pair<char32_t, char32_t> wideRanges[] = {
    {0x1100, 0x115F},   // Hangul Jamo leading consonants
    {0x2E80, 0x303E},   // CJK radicals, Kangxi radicals, CJK symbols and punctuation
    {0x3041, 0x33FF},   // kana, Bopomofo, Hangul compatibility Jamo, enclosed and CJK compat
    {0x3400, 0x4DBF},   // CJK extension A
    {0x4E00, 0x9FFF},   // CJK unified ideographs
    {0xA000, 0xA4CF},   // Yi
    {0xA960, 0xA97F},   // Hangul Jamo extended A
    {0xAC00, 0xD7A3},   // Hangul syllables
    {0xF900, 0xFAFF},   // CJK compatibility ideographs
    {0xFE10, 0xFE19},   // vertical forms
    {0xFE30, 0xFE6F},   // CJK compatibility forms, small form variants
    {0xFF00, 0xFF60},   // full-width ASCII forms (the half-width katakana after them are narrow)
    {0xFFE0, 0xFFE6},   // full-width signs
    {0x1B000, 0x1B2FF}, // kana supplement and extensions
    {0x1F200, 0x1F2FF}, // enclosed ideographic supplement
    // Emoji, which take two columns wherever they are shown (East Asian width W).
    {0x231A, 0x231B},
    {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},
    {0x25FD, 0x25FE},
    {0x2614, 0x2615},
    {0x2648, 0x2653},
    {0x267F, 0x267F},
    {0x2693, 0x2693},
    {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},
    {0x26BD, 0x26BE},
    {0x26C4, 0x26C5},
    {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},
    {0x26EA, 0x26EA},
    {0x26F2, 0x26F3},
    {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},
    {0x26FD, 0x26FD},
    {0x2705, 0x2705},
    {0x270A, 0x270B},
    {0x2728, 0x2728},
    {0x274C, 0x274C},
    {0x274E, 0x274E},
    {0x2753, 0x2755},
    {0x2757, 0x2757},
    {0x2795, 0x2797},
    {0x27B0, 0x27B0},
    {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},
    {0x2B50, 0x2B50},
    {0x2B55, 0x2B55},
    {0x1F004, 0x1F004},
    {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E},
    {0x1F191, 0x1F19A},
    {0x1F300, 0x1F64F}, // pictographs, emoticons
    {0x1F680, 0x1F6FF}, // transport and map symbols
    {0x1F7E0, 0x1F7EB},
    {0x1F90C, 0x1F9FF}, // supplemental symbols and pictographs
    {0x1FA70, 0x1FAFF}, // symbols and pictographs extended A
    {0x20000, 0x3FFFD}, // CJK extensions B and later, compatibility supplement
};

// Wide punctuation that never starts a line (closing marks, the long vowel mark) and that never
// ends one (opening brackets).
constexpr char32_t closingMarks[] = {0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011,
                                     0x30FC, 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1F};
constexpr char32_t openingMarks[] = {0x3008, 0x300A, 0x300C, 0x300E, 0x3010, 0xFF08};

template <size_t N> bool isOneOf(char32_t codePoint, const char32_t (&set)[N])
{
    return std::find(std::begin(set), std::end(set), codePoint) != std::end(set);
}

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

void AffineTransform::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, AffineTransform, __t);
}

AffineTransform::AffineTransform() : __t{1, 0, 0, 1, 0, 0} {}

AffineTransform* AffineTransform::transform()
{
    AffineTransform* t = new AffineTransform;
    t->autorelease();
    return t;
}

void AffineTransform::scaleBy(CGFloat factor)
{
    __t.m11 *= factor;
    __t.m12 *= factor;
    __t.m21 *= factor;
    __t.m22 *= factor;
}

void Font::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Font, __name, __size, __bold, __italic, __slant);
}

Font::Font(const std::string& name, CGFloat size, bool bold, bool italic, CGFloat slant)
    : __name(name), __size(size), __bold(bold), __italic(italic), __slant(slant)
{
}

Font* Font::__make(const std::string& name, CGFloat size, bool bold, bool italic, CGFloat slant)
{
    Font* font = new Font(name, size > 0 ? size : 12.0, bold, italic, slant);
    font->autorelease();
    return font;
}

Font* Font::fontWithName(const std::string& name, CGFloat size)
{
    if (!isInstalled(name))
        return nullptr;
    return __make(name, size, endsWith(name, "-Bold") || name == boldSystemFace, false, 0);
}

Font* Font::systemFontOfSize(CGFloat size)
{
    return __make(systemFace, size, false, false, 0);
}

Font* Font::boldSystemFontOfSize(CGFloat size)
{
    return __make(boldSystemFace, size, true, false, 0);
}

Font* Font::fontWithDescriptor(FontDescriptor* descriptor, AffineTransform* textTransform)
{
    if (descriptor == nullptr || !isInstalled(descriptor->fontName()))
        return nullptr;
    CGFloat size = descriptor->pointSize();
    CGFloat slant = 0;
    if (textTransform != nullptr)
    {
        const AffineTransformStruct t = textTransform->transformStruct();
        size = t.m22;
        slant = t.m22 != 0 ? t.m21 / t.m22 : 0;
    }
    return __make(descriptor->fontName(), size, descriptor->isBold(), descriptor->isItalic(),
                  slant);
}

std::vector<std::string> Font::installedFontNames()
{
    std::lock_guard<std::mutex> lock(fontsMutex);
    return installed();
}

void Font::setInstalledFontNames(const std::vector<std::string>& names)
{
    std::lock_guard<std::mutex> lock(fontsMutex);
    installed() = names;
}

FontDescriptor* Font::fontDescriptor() const
{
    FontDescriptor* descriptor = new FontDescriptor(__name, __size, __bold, __italic);
    descriptor->autorelease();
    return descriptor;
}

size_t Font::codePoints(const std::string& text)
{
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

unsigned Font::columnsOfCodePoint(char32_t codePoint)
{
    if (codePoint < wideRanges[0].first)
        return 1;
    for (const auto& range : wideRanges)
        if (codePoint >= range.first && codePoint <= range.second)
            return 2;
    return 1;
}

char32_t Font::nextCodePoint(const std::string& text, size_t& at)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t end = at + 1;
    while (end < text.size() && isContinuation(static_cast<unsigned char>(text[end])))
        ++end;
    const size_t length = end - at;
    const size_t expected = lead < 0x80    ? 1
                            : lead >= 0xF0 ? 4
                            : lead >= 0xE0 ? 3
                            : lead >= 0xC0 ? 2
                                           : 0;
    char32_t value = 0xFFFD;
    if (expected == length)
    {
        value = expected == 1 ? lead : lead & (0x7F >> expected);
        for (size_t i = at + 1; i < end; ++i)
            value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    at = end;
    return value;
}

size_t Font::columns(const std::string& text)
{
    size_t count = 0;
    size_t at = 0;
    // Bytes before the first lead byte belong to no code point.
    while (at < text.size() && isContinuation(static_cast<unsigned char>(text[at])))
        ++at;
    while (at < text.size())
        count += columnsOfCodePoint(nextCodePoint(text, at));
    return count;
}

CGFloat Font::widthOfString(const std::string& text) const
{
    CGFloat widest = 0;
    for (const std::string& line : lines(text, 0))
        widest = std::max(widest, columnWidth() * CGFloat(columns(line)));
    return widest;
}

// A line may break at a space, and on either side of a wide character, as Japanese text runs
// without spaces; but not before a closing mark nor after an opening one.
bool Font::breaksBetween(const std::string& before, const std::string& after)
{
    if (before == " " || after == " ")
        return true;
    size_t at = 0;
    const char32_t first = nextCodePoint(before, at);
    at = 0;
    const char32_t second = nextCodePoint(after, at);
    if (columnsOfCodePoint(first) < 2 && columnsOfCodePoint(second) < 2)
        return false;
    return !isOneOf(second, closingMarks) && !isOneOf(first, openingMarks);
}

std::string Font::truncatedTail(const std::string& line, CGFloat width) const
{
    // A hair of tolerance, so that a width measured for the text holds it.
    const CGFloat room = width + 1e-9;
    if (widthOfString(line) <= room)
        return line;
    static const std::string ellipsis = "\u2026";
    const CGFloat ellipsisWidth = widthOfString(ellipsis);
    std::string kept;
    CGFloat used = 0;
    size_t at = 0;
    while (at < line.size())
    {
        const size_t start = at;
        const CGFloat next = columnWidth() * CGFloat(columnsOfCodePoint(nextCodePoint(line, at)));
        if (used + next + ellipsisWidth > room)
            break;
        kept.append(line, start, at - start);
        used += next;
    }
    // No blank before the mark: "Layer …" reads as a word left out.
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
    return kept + ellipsis;
}

std::vector<std::string> Font::visibleLines(const std::string& text, NSSize size) const
{
    std::vector<std::string> all = lines(text, size.width);
    const size_t fit = std::max<size_t>(1, size_t((size.height + 1e-9) / lineHeight()));
    if (all.size() <= fit)
    {
        for (std::string& line : all)
            line = truncatedTail(line, size.width);
        return all;
    }
    // The last visible line takes the rest of the text, which is then cut at its tail. Words
    // rejoin with the blank the wrap took; Japanese text, which breaks between characters, with
    // none.
    std::vector<std::string> shown(all.begin(), all.begin() + long(fit - 1));
    std::string rest = all[fit - 1];
    for (size_t i = fit; i < all.size(); ++i)
    {
        const bool narrowJoin = !rest.empty() && !all[i].empty() &&
                                static_cast<unsigned char>(rest.back()) < 0x80 &&
                                static_cast<unsigned char>(all[i].front()) < 0x80;
        rest += (narrowJoin ? " " : "") + all[i];
    }
    shown.push_back(truncatedTail(rest, size.width));
    return shown;
}

std::vector<std::string> Font::lines(const std::string& text, CGFloat width) const
{
    // Paragraphs first.
    std::vector<std::string> paragraphs(1);
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r' || text[i] == '\n')
        {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            paragraphs.emplace_back();
        }
        else
            paragraphs.back() += text[i];
    }
    if (width <= 0)
        return paragraphs;

    const size_t perLine = std::max<size_t>(1, size_t(width / columnWidth() + 1e-9));
    std::vector<std::string> out;
    for (const std::string& paragraph : paragraphs)
    {
        // Split into code points, keeping their bytes.
        std::vector<std::string> points;
        for (unsigned char c : paragraph)
        {
            if (!isContinuation(c) || points.empty())
                points.emplace_back();
            points.back() += char(c);
        }
        if (points.empty())
        {
            out.emplace_back();
            continue;
        }
        size_t start = 0;
        while (start < points.size())
        {
            // As many code points as fit in the line's columns, and at least one.
            size_t end = start + 1;
            size_t used = columns(points[start]);
            while (end < points.size() && used + columns(points[end]) <= perLine)
                used += columns(points[end++]);
            if (end < points.size())
            {
                // Break at the last opportunity that fits, when there is one.
                size_t breakAt = end;
                while (breakAt > start && !breaksBetween(points[breakAt - 1], points[breakAt]))
                    --breakAt;
                if (breakAt > start)
                    end = breakAt;
            }
            std::string line;
            for (size_t i = start; i < end; ++i)
                line += points[i];
            // The spaces at a break belong to neither line.
            while (!line.empty() && line.back() == ' ' && end < points.size())
                line.pop_back();
            out.push_back(line);
            start = end;
            while (start < points.size() && points[start] == " " && start != 0)
                ++start;
        }
    }
    return out;
}

NSSize Font::sizeOfText(const std::string& text, CGFloat width) const
{
    const std::vector<std::string> all = lines(text, width);
    CGFloat widest = 0;
    for (const std::string& line : all)
        widest = std::max(widest, columnWidth() * CGFloat(columns(line)));
    return NSMakeSize(widest, lineHeight() * CGFloat(all.size()));
}

void FontDescriptor::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, FontDescriptor, __name, __size, __bold, __italic);
}

FontDescriptor::FontDescriptor(const std::string& name, CGFloat size, bool bold, bool italic)
    : __name(name), __size(size), __bold(bold), __italic(italic)
{
}

void FontManager::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, FontManager);
}

FontManager* FontManager::sharedFontManager()
{
    static FontManager* manager = []
    {
        // The frameworks' own, whoever asks first.
        OwnerScope frameworks(nullptr);
        FontManager* made = new FontManager;
        Census::__shared(made);
        return made;
    }();
    return manager;
}

Font* FontManager::convertFontToHaveTrait(Font* font, unsigned long trait)
{
    if (font == nullptr)
        return nullptr;
    std::string name = font->fontName();
    bool bold = font->isBold();
    bool italic = font->isItalic();
    if (trait & Font::BoldFontMask)
    {
        bold = true;
        if (name == systemFace)
            name = boldSystemFace;
        else if (!endsWith(name, "-Bold") && isInstalled(name + "-Bold"))
            name += "-Bold";
    }
    if (trait & Font::ItalicFontMask)
        italic = true;
    return Font::__make(name, font->pointSize(), bold, italic, font->slant());
}

AffineTransform::~AffineTransform() = default;

Font::~Font() = default;

FontDescriptor::~FontDescriptor() = default;

FontManager::~FontManager() = default;

} // namespace cocoa
