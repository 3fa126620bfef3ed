#include "platform/host/Fonts.h"

#include <memory>

namespace orv
{
namespace host
{

Fonts::Fonts()
{
    install("HostSans-Regular", "Host Sans", "Regular");
    install("HostSans-Bold", "Host Sans", "Bold");
    install("HostSerif-Regular", "Host Serif", "Regular");
    install("HostSerif-Italic", "Host Serif", "Italic");
}

FontRecord* Fonts::install(const std::string& name, const std::string& family,
                           const std::string& style, bool substituted)
{
    FontRecord* font =
        __fonts.add(std::unique_ptr<FontRecord>(new FontRecord{name, family, style, substituted}));
    TypefaceRecord* typeface = nullptr;
    for (TypefaceRecord* candidate : __typefaces.snapshot())
        if (candidate->name == family)
            typeface = candidate;
    if (typeface == nullptr)
        typeface = __typefaces.add(std::unique_ptr<TypefaceRecord>(new TypefaceRecord{family, {}}));
    typeface->styles.push_back(font);
    return font;
}

FontRecord* Fonts::byName(const std::string& name) const
{
    for (FontRecord* font : __fonts.snapshot())
        if (font->name == name)
            return font;
    return nullptr;
}

TypefaceRecord* Fonts::typefaceOf(const FontRecord* font) const
{
    for (TypefaceRecord* typeface : __typefaces.snapshot())
        for (FontRecord* style : typeface->styles)
            if (style == font)
                return typeface;
    return nullptr;
}

} // namespace host
} // namespace orv
