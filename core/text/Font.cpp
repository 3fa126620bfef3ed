/*
 * Implements the public font handle as one count on an interned host-side font. Constructors and
 * assignment acquire a count, the destructor releases it, and equality compares the shared
 * pointers. The full name and the info record come from the host-side object. Family, style,
 * typeface and substitution come from the host font suite through the font key, and each gives an
 * empty answer when the handle or the suite is missing. Host codes become public values in steps
 * of ten, with 0 for a code outside its table.
 */
#include "core/text/Font.h"

#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suites.h"
#include "aip/text/Font.h"
#include "core/text/Typeface.h"
#include "platform/cocoa/Font.h"

#include <cmath>
#include <vector>

namespace orv
{
namespace core
{

namespace
{

// Capacity in UTF-16 units passed to the host; the buffer gets one more unit.
constexpr int32_t kNameUnits = 4095;

// A name function of the font suite (entries 49 and 50): the text, empty when the host fails.
typedef AIErr (*NameFunction)(AIFontKey, ASUnicode*, int32_t);

std::string hostName(AIFontKey key, NameFunction function)
{
    if (function == nullptr)
        return std::string();
    // The extra zeroed unit stays past the host's capacity, so the text is terminated even when
    // the host fills every unit it was given.
    std::vector<ASUnicode> buffer(kNameUnits + 1, 0);
    if (function(key, buffer.data(), kNameUnits) != kNoErr)
        return std::string();
    // npos reads up to that terminator; the text is then converted to UTF-8.
    return aip::uStringToStdString(ai::UnicodeString(buffer.data(), ai::UnicodeString::npos));
}

// Codes from 0 to last give 10 × code + 10; any other code 0.
int32_t stepsOfTen(int32_t code, int32_t last)
{
    // For example, code 2 with last 2 gives 30, code 3 with last 2 gives 0, and -1 gives 0.
    return code >= 0 && code <= last ? 10 * code + 10 : 0;
}

} // namespace

Font::Info::Info()
    : code1(static_cast<Code1Type>(0)), code2(static_cast<Code2Type>(0)),
      script(static_cast<ScriptType>(0)), flag1(false), flag2(false), flag3(false), flag4(false),
      code3(static_cast<Code3Type>(0)), flag5(false), flag6(false), flag7(false), flag8(false),
      flag9(false)
{
}

Font::Info::~Info() {}

Font::Info::ScriptType Font::__intScriptToPubScript(int32_t script)
{
    // A code's index in this table sets its public value: index 0 (host -2) gives 10 and index 4
    // (host 25) gives 50. A code not listed gives 0.
    static const int32_t hostCodes[] = {-2, 0, 1, 2, 25, 3, 4, 5, 6, 7, 29, 81, 85, 32, 33};
    for (size_t i = 0; i < sizeof(hostCodes) / sizeof(hostCodes[0]); ++i)
        if (hostCodes[i] == script)
            return static_cast<Info::ScriptType>(10 * static_cast<int32_t>(i) + 10);
    return static_cast<Info::ScriptType>(0);
}

Font::Font() : __impl(orv::aip::Font::acquireDefault()) {}

// Acquiring from the other's host-side object adds a count, so both handles share one object.
Font::Font(const Font& other) : __impl(orv::aip::Font::acquire(other.__impl)) {}

Font::Font(AIFontKey key) : __impl(orv::aip::Font::acquire(key)) {}

Font::Font(const orv::aip::Font& font) : __impl(orv::aip::Font::acquire(font.fontKey())) {}

Font::~Font()
{
    if (__impl != nullptr)
        __impl->release();
    __impl = nullptr;
}

Font& Font::operator=(const Font& other)
{
    // Returns early on self-assignment, because releasing first could drop the object that the
    // acquire below reads.
    if (this == &other)
        return *this;
    if (__impl != nullptr)
        __impl->release();
    __impl = orv::aip::Font::acquire(other.__impl);
    return *this;
}

bool Font::operator==(const Font& other) const
{
    // Fonts are interned per key, so comparing pointers compares fonts.
    return __impl == other.__impl;
}

bool Font::operator!=(const Font& other) const
{
    return !(*this == other);
}

AIFontKey Font::aiFontKey() const
{
    return __impl != nullptr ? __impl->fontKey() : nullptr;
}

Font::Info Font::info() const
{
    Info info;
    bool answered = false;
    // AIFontInfo{} zero-fills the record for an empty handle, and answered stays false.
    const AIFontInfo host = __impl != nullptr ? __impl->info(&answered) : AIFontInfo{};
    // An empty font, or a host that cannot tell, gives the record of zeros.
    if (!answered)
        return info;
    // Each code is checked against its own upper bound: a code2 of 2 gives 30, and a code2 of 3
    // gives 0.
    info.code1 = static_cast<Info::Code1Type>(stepsOfTen(host.code1, 1));
    info.code2 = static_cast<Info::Code2Type>(stepsOfTen(host.code2, 2));
    info.script = __intScriptToPubScript(host.script);
    info.flag1 = host.flag1 != 0;
    info.flag2 = host.flag2 != 0;
    info.flag3 = host.flag3 != 0;
    info.flag4 = host.flag4 != 0;
    info.code3 = static_cast<Info::Code3Type>(stepsOfTen(host.code3, 3));
    info.flag5 = host.flag5 != 0;
    info.flag6 = host.flag6 != 0;
    info.flag7 = host.flag7 != 0;
    info.flag8 = host.flag8 != 0;
    info.flag9 = host.flag9 != 0;
    return info;
}

bool Font::typefaceAndStyle(Typeface& typeface, int& style) const
{
    if (__impl == nullptr || __orvplugin_sAIFont == nullptr)
        return false;
    AITypefaceKey key = nullptr;
    int16_t hostStyle = 0;
    // A success that yields a null typeface key also counts as failure, so the outputs keep their
    // values.
    if (__orvplugin_sAIFont->TypefaceAndStyleFromFontKey(__impl->fontKey(), &key, &hostStyle) !=
            kNoErr ||
        key == nullptr)
        return false;
    typeface = Typeface(key);
    style = hostStyle;
    return true;
}

bool Font::substituted() const
{
    if (__impl == nullptr || __orvplugin_sAIFont == nullptr)
        return false;
    AIBoolean flag = 0;
    // A host error reads as not substituted.
    return __orvplugin_sAIFont->IsFontSubstituted(__impl->fontKey(), &flag) == kNoErr && flag != 0;
}

std::string Font::name() const
{
    return __impl != nullptr ? __impl->name() : std::string();
}

std::string Font::familyName() const
{
    if (__impl == nullptr || __orvplugin_sAIFont == nullptr)
        return std::string();
    return hostName(__impl->fontKey(), __orvplugin_sAIFont->GetFontFamilyNameUnicode);
}

std::string Font::styleName() const
{
    if (__impl == nullptr || __orvplugin_sAIFont == nullptr)
        return std::string();
    return hostName(__impl->fontKey(), __orvplugin_sAIFont->GetFontStyleNameUnicode);
}

cocoa::Font* Font::platformFont(double size) const
{
    // A negative size is taken as its magnitude; for example, -12 asks for 12 points.
    const double points = std::fabs(size);
    cocoa::Font* font = cocoa::Font::fontWithName(name(), points);
    // Only when no platform font has the full name is the family name tried.
    if (font == nullptr)
        font = cocoa::Font::fontWithName(familyName(), points);
    return font;
}

Font __accessCtor(const orv::aip::Font& font)
{
    return Font(font);
}

orv::aip::Font* __accessImpl(const Font& font)
{
    // No count is added, so the caller must not release the result.
    return font.__impl;
}

} // namespace core
} // namespace orv
