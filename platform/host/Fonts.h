// The installed fonts ("AI Font Suite") and their typefaces. A typeface is the family of its
// fonts; typefaces are listed in the order their first font was installed. Four fonts in two
// families are installed from the start; the default font is the first one installed.
#pragma once

#include "platform/host/HandleRegistry.h"
#include "platform/sdk/AITypes.h"

#include <string>
#include <vector>

namespace orv
{
namespace host
{

struct FontRecord
{
    std::string name; // the full font name
    std::string family;
    std::string style;
    bool substituted = false;
    AIFontKey key() const { return reinterpret_cast<AIFontKey>(const_cast<FontRecord*>(this)); }
};

struct TypefaceRecord
{
    std::string name;
    std::vector<FontRecord*> styles;
    AITypefaceKey key() const
    {
        return reinterpret_cast<AITypefaceKey>(const_cast<TypefaceRecord*>(this));
    }
};

class Fonts
{
public:
    Fonts();

    FontRecord* install(const std::string& name, const std::string& family,
                        const std::string& style, bool substituted = false);

    size_t size() const { return __fonts.size(); }
    FontRecord* at(size_t index) const { return __fonts.at(index); }
    FontRecord* find(const void* key) const { return __fonts.find(key); }
    FontRecord* byName(const std::string& name) const;
    FontRecord* defaultFont() const { return __fonts.at(0); }

    size_t typefaceCount() const { return __typefaces.size(); }
    TypefaceRecord* typefaceAt(size_t index) const { return __typefaces.at(index); }
    TypefaceRecord* findTypeface(const void* key) const { return __typefaces.find(key); }
    TypefaceRecord* typefaceOf(const FontRecord* font) const;

private:
    HandleRegistry<FontRecord> __fonts;
    HandleRegistry<TypefaceRecord> __typefaces;
};

} // namespace host
} // namespace orv
