// The installed fonts ("AI Font Suite") and their typefaces. A typeface is the family of its
// fonts; typefaces are listed in the order their first font was installed. Four fonts in two
// families are installed from the start; the default font is the first one installed.
//
// Every installed font is also a face of the machine's headless font table
// (cocoa::Font::installedFontNames), under its full name, while the host lives.
#pragma once

#include "platform/host/HandleRegistry.h"
#include "platform/sdk/AIFont.h"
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
    // What entry 13 answers; all zero unless a test sets it.
    AIFontInfo info = {};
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
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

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

    // Makes the next call of a name function (entries 48 to 50) write only the first units of
    // the name, without a terminating zero, and answer the error.
    void failNextName(int32_t unitsWritten, AIErr error);
    // For the suite: whether this name call is to fail so, and how many units it writes.
    bool takeNameFailure(int32_t& unitsWritten, AIErr& error);

private:
    HandleRegistry<FontRecord> __fonts;
    std::vector<std::string> __previousFaces;
    bool __nameFailureArmed = false;
    int32_t __nameFailureUnits = 0;
    AIErr __nameFailureError = 0;
    HandleRegistry<TypefaceRecord> __typefaces;
};

} // namespace host
} // namespace orv
