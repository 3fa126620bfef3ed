#include "platform/cocoa/Font.h"

#include <algorithm>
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

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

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

CGFloat Font::widthOfString(const std::string& text) const
{
    CGFloat widest = 0;
    for (const std::string& line : lines(text, 0))
        widest = std::max(widest, 0.6 * __size * CGFloat(codePoints(line)));
    return widest;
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

    const CGFloat advance = 0.6 * __size;
    const size_t perLine = std::max<size_t>(1, size_t(width / advance + 1e-9));
    std::vector<std::string> out;
    for (const std::string& paragraph : paragraphs)
    {
        // Split into code points, keeping their bytes.
        std::vector<std::string> points;
        for (unsigned char c : paragraph)
        {
            if ((c & 0xC0) != 0x80 || points.empty())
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
            size_t end = std::min(points.size(), start + perLine);
            if (end < points.size())
            {
                // Break after the last space that fits, when there is one.
                size_t breakAt = end;
                while (breakAt > start && points[breakAt] != " " && points[breakAt - 1] != " ")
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
        widest = std::max(widest, 0.6 * __size * CGFloat(codePoints(line)));
    return NSMakeSize(widest, lineHeight() * CGFloat(all.size()));
}

FontDescriptor::FontDescriptor(const std::string& name, CGFloat size, bool bold, bool italic)
    : __name(name), __size(size), __bold(bold), __italic(italic)
{
}

FontManager* FontManager::sharedFontManager()
{
    static FontManager* manager = new FontManager;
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

} // namespace cocoa
