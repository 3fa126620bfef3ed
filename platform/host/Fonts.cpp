/*
 * Keeps the host's fonts and typefaces in two handle registries and mirrors every installed font
 * name into the cocoa::Font installed-name table. The constructor saves that table before
 * installing the four built-in fonts. The destructor restores the saved table, which drops the
 * names added while the host lived. install files each font under the typeface named by its
 * family, creating the typeface when none has that name. A failure armed by failNextName stays
 * pending until takeNameFailure uses it up.
 */
#include "platform/host/Fonts.h"

#include "platform/cocoa/Font.h"

#include <memory>

namespace orv
{
namespace host
{

// The saved table is read in the initializer, before any install changes it.
Fonts::Fonts() : __previousFaces(cocoa::Font::installedFontNames())
{
    install("HostSans-Regular", "Host Sans", "Regular");
    install("HostSans-Bold", "Host Sans", "Bold");
    install("HostSerif-Regular", "Host Serif", "Regular");
    install("HostSerif-Italic", "Host Serif", "Italic");
}

Fonts::~Fonts()
{
    cocoa::Font::setInstalledFontNames(__previousFaces);
}

void Fonts::failNextName(int32_t unitsWritten, AIErr error)
{
    __nameFailureArmed = true;
    __nameFailureUnits = unitsWritten;
    __nameFailureError = error;
}

// Disarms as it reports, so one failNextName affects exactly one name call.
bool Fonts::takeNameFailure(int32_t& unitsWritten, AIErr& error)
{
    if (!__nameFailureArmed)
        return false;
    __nameFailureArmed = false;
    unitsWritten = __nameFailureUnits;
    error = __nameFailureError;
    return true;
}

FontRecord* Fonts::install(const std::string& name, const std::string& family,
                           const std::string& style, bool substituted)
{
    FontRecord* font =
        __fonts.add(std::unique_ptr<FontRecord>(new FontRecord{name, family, style, substituted}));
    TypefaceRecord* typeface = nullptr;
    // Only one typeface can carry a given name, because a new one is added only when none matched.
    for (TypefaceRecord* candidate : __typefaces.snapshot())
        if (candidate->name == family)
            typeface = candidate;
    if (typeface == nullptr)
        typeface = __typefaces.add(std::unique_ptr<TypefaceRecord>(new TypefaceRecord{family, {}}));
    typeface->styles.push_back(font);
    // Reads the current table and appends to it, so the entries already there are kept.
    std::vector<std::string> faces = cocoa::Font::installedFontNames();
    faces.push_back(name);
    cocoa::Font::setInstalledFontNames(faces);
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
