// "AI Font Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIFontSuite;

// fontOf and typefaceOf set host from enter, which lets callers reach other host parts after a
// successful lookup.
FontRecord* fontOf(Host*& host, const char* function, AIFontKey font, SPErr& err)
{
    host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    FontRecord* record = host->fonts().find(font);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

TypefaceRecord* typefaceOf(Host*& host, const char* function, AITypefaceKey typeface, SPErr& err)
{
    host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    TypefaceRecord* record = host->fonts().findTypeface(typeface);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

// Copies as much of the text as fits with a terminating zero; a scripted name failure writes
// only the first units, without the zero, and answers its error.
AIErr copyName(Host& host, const std::string& utf8, ASUnicode* buffer, int32_t maxUnits)
{
    // This check comes before takeNameFailure, so a bad buffer or size doesn't use up an armed
    // failure.
    if (buffer == nullptr || maxUnits < 1)
        return kBadParameterErr;
    // The name is converted from UTF-8 to UTF-16, so maxUnits counts UTF-16 units, not characters.
    const std::basic_string<ASUnicode> units = encodeUTF16(decodeUTF8(utf8.data(), utf8.size()));
    int32_t partial = 0;
    AIErr failure = kNoErr;
    // An armed failure is used up by this one call. The count written is capped by partial (a
    // negative partial counts as 0), by the name length and by maxUnits. For example, partial 4, a
    // 10-unit name and maxUnits 3 write 3 units.
    if (host.fonts().takeNameFailure(partial, failure))
    {
        const size_t count = std::min({units.size(), static_cast<size_t>(std::max(partial, 0)),
                                       static_cast<size_t>(maxUnits)});
        units.copy(buffer, count);
        return failure;
    }
    // One unit is kept for the zero. maxUnits 5 with a 10-unit name writes 4 units and then 0, and
    // maxUnits 1 writes only the zero.
    const size_t count = std::min(units.size(), static_cast<size_t>(maxUnits) - 1);
    units.copy(buffer, count);
    buffer[count] = 0;
    return kNoErr;
}

AIErr CountFonts(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountFonts", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(host->fonts().size());
    return kNoErr;
}

AIErr IndexFontList(int32_t index, AIFontKey* font)
{
    SPErr err;
    Host* host = enter(kSuite, "IndexFontList", err);
    if (host == nullptr)
        return err;
    // Negative indexes are refused before the cast to size_t, which would otherwise turn -1 into a
    // huge index.
    FontRecord* record = index < 0 ? nullptr : host->fonts().at(static_cast<size_t>(index));
    if (record == nullptr || font == nullptr)
        return kBadParameterErr;
    *font = record->key();
    return kNoErr;
}

AIErr CountTypefaces(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountTypefaces", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(host->fonts().typefaceCount());
    return kNoErr;
}

AIErr IndexTypefaceList(int32_t index, AITypefaceKey* typeface)
{
    SPErr err;
    Host* host = enter(kSuite, "IndexTypefaceList", err);
    if (host == nullptr)
        return err;
    TypefaceRecord* record =
        index < 0 ? nullptr : host->fonts().typefaceAt(static_cast<size_t>(index));
    if (record == nullptr || typeface == nullptr)
        return kBadParameterErr;
    *typeface = record->key();
    return kNoErr;
}

AIErr CountTypefaceStyles(AITypefaceKey typeface, int32_t* count)
{
    SPErr err;
    Host* host;
    TypefaceRecord* record = typefaceOf(host, "CountTypefaceStyles", typeface, err);
    if (record == nullptr || count == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *count = static_cast<int32_t>(record->styles.size());
    return kNoErr;
}

AIErr IndexTypefaceStyleList(AITypefaceKey typeface, int32_t index, AIFontKey* font)
{
    SPErr err;
    Host* host;
    TypefaceRecord* record = typefaceOf(host, "IndexTypefaceStyleList", typeface, err);
    if (record == nullptr)
        return err;
    // index is a position in the typeface's styles, which follow the install order of its fonts.
    if (index < 0 || static_cast<size_t>(index) >= record->styles.size() || font == nullptr)
        return kBadParameterErr;
    *font = record->styles[static_cast<size_t>(index)]->key();
    return kNoErr;
}

AIErr TypefaceAndStyleFromFontKey(AIFontKey font, AITypefaceKey* typeface, int16_t* style)
{
    SPErr err;
    Host* host;
    FontRecord* record = fontOf(host, "TypefaceAndStyleFromFontKey", font, err);
    if (record == nullptr || typeface == nullptr || style == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    TypefaceRecord* family = host->fonts().typefaceOf(record);
    // The style number is the font's position in its family's styles, so "HostSans-Bold",
    // installed second in "Host Sans", gives 1. A font found in no family answers kNotFoundErr.
    for (size_t i = 0; family != nullptr && i < family->styles.size(); ++i)
        if (family->styles[i] == record)
        {
            *typeface = family->key();
            *style = static_cast<int16_t>(i);
            return kNoErr;
        }
    return kNotFoundErr;
}

AIErr GetFontInfo(AIFontKey font, AIFontInfo* info)
{
    SPErr err;
    Host* host;
    FontRecord* record = fontOf(host, "GetFontInfo", font, err);
    if (record == nullptr || info == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *info = record->info;
    return kNoErr;
}

AIErr FontFromFontKey(AIFontKey font, ATE::FontRef* engineFont)
{
    SPErr err;
    Host* host;
    FontRecord* record = fontOf(host, "FontFromFontKey", font, err);
    if (record == nullptr || engineFont == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    // Adds one reference to the text engine's font object before handing it out as a FontRef.
    TextFontObject* object = host->text().fontOf(record);
    host->text().addRef(object);
    *engineFont = reinterpret_cast<ATE::FontRef>(object);
    return kNoErr;
}

AIErr FontKeyFromFont(ATE::FontRef engineFont, AIFontKey* font)
{
    SPErr err;
    Host* host = enter(kSuite, "FontKeyFromFont", err);
    if (host == nullptr)
        return err;
    // The text host maps the engine font back to its record, and an unknown FontRef gives
    // kBadParameterErr.
    FontRecord* record = host->text().recordOf(engineFont);
    if (record == nullptr || font == nullptr)
        return kBadParameterErr;
    *font = record->key();
    return kNoErr;
}

AIErr FindScriptDefaultFont(int32_t, AIFontKey* font)
{
    SPErr err;
    Host* host = enter(kSuite, "FindScriptDefaultFont", err);
    if (host == nullptr)
        return err;
    if (font == nullptr)
        return kBadParameterErr;
    // The script argument is ignored: every script gets defaultFont, the first font installed, and
    // kNotFoundErr is answered only when that lookup gives null.
    FontRecord* record = host->fonts().defaultFont();
    if (record == nullptr)
        return kNotFoundErr;
    *font = record->key();
    return kNoErr;
}

AIErr IsFontSubstituted(AIFontKey font, AIBoolean* substituted)
{
    SPErr err;
    Host* host;
    FontRecord* record = fontOf(host, "IsFontSubstituted", font, err);
    if (record == nullptr || substituted == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *substituted = record->substituted ? 1 : 0;
    return kNoErr;
}

// The three name entries differ only in which field of the record they pass to copyName.
AIErr GetFullFontNameUnicode(AIFontKey font, ASUnicode* buffer, int32_t maxUnits)
{
    SPErr err;
    Host* host;
    FontRecord* record = fontOf(host, "GetFullFontNameUnicode", font, err);
    return record == nullptr ? err : copyName(*host, record->name, buffer, maxUnits);
}

AIErr GetFontFamilyNameUnicode(AIFontKey font, ASUnicode* buffer, int32_t maxUnits)
{
    SPErr err;
    Host* host;
    FontRecord* record = fontOf(host, "GetFontFamilyNameUnicode", font, err);
    return record == nullptr ? err : copyName(*host, record->family, buffer, maxUnits);
}

AIErr GetFontStyleNameUnicode(AIFontKey font, ASUnicode* buffer, int32_t maxUnits)
{
    SPErr err;
    Host* host;
    FontRecord* record = fontOf(host, "GetFontStyleNameUnicode", font, err);
    return record == nullptr ? err : copyName(*host, record->style, buffer, maxUnits);
}

AIErr GetTypefaceName(AITypefaceKey typeface, ai::UnicodeString& name)
{
    SPErr err;
    Host* host;
    TypefaceRecord* record = typefaceOf(host, "GetTypefaceName", typeface, err);
    if (record == nullptr)
        return err;
    setText(name, record->name);
    return kNoErr;
}

AIFontSuite makeTable()
{
    // Members are assigned by name, so the order doesn't matter, and any entry not set here stays
    // null from the zero initialization.
    AIFontSuite table = {};
    table.CountFonts = CountFonts;
    table.IndexFontList = IndexFontList;
    table.CountTypefaces = CountTypefaces;
    table.IndexTypefaceList = IndexTypefaceList;
    table.CountTypefaceStyles = CountTypefaceStyles;
    table.IndexTypefaceStyleList = IndexTypefaceStyleList;
    table.TypefaceAndStyleFromFontKey = TypefaceAndStyleFromFontKey;
    table.GetFontInfo = GetFontInfo;
    table.FindScriptDefaultFont = FindScriptDefaultFont;
    table.FontFromFontKey = FontFromFontKey;
    table.FontKeyFromFont = FontKeyFromFont;
    table.IsFontSubstituted = IsFontSubstituted;
    table.GetFullFontNameUnicode = GetFullFontNameUnicode;
    table.GetFontFamilyNameUnicode = GetFontFamilyNameUnicode;
    table.GetFontStyleNameUnicode = GetFontStyleNameUnicode;
    table.GetTypefaceName = GetTypefaceName;
    return table;
}

} // namespace

// Built once during static initialization by makeTable.
const AIFontSuite gFontSuite = makeTable();

} // namespace host
} // namespace orv
