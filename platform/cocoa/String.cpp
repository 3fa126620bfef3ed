/*
 * Turns NUL-terminated byte buffers into UTF-16 units and back, in strict UTF-8 or in Mac OS Roman
 * through a 128-entry table for bytes 0x80 and up. The factories decode into a local buffer,
 * answer null on ill-formed input, and otherwise wrap the units in a new autoreleased String.
 * cStringUsingEncoding encodes once per encoding under __cacheMutex and keeps the result, success
 * or failure, in __cStrings. The pointers it returns point into that map, so later calls return
 * the same buffer. __layout takes the same mutex, so it never sees the map while an entry is being
 * added.
 */
#include "platform/cocoa/String.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Layout.h"
#include "platform/cocoa/Provenance.h"

#include <stdexcept>

namespace cocoa
{

namespace
{

// The upper half of Mac OS Roman; the lower half is ASCII.
const unichar macRomanHigh[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, // 0x80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8, // 0x88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, // 0x90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, // 0x98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, // 0xA0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, // 0xA8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, // 0xB0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, // 0xB8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, // 0xC0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, // 0xC8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, // 0xD0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, // 0xD8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, // 0xE0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, // 0xE8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, // 0xF0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7, // 0xF8
};

bool isContinuation(unsigned char byte)
{
    // The two top bits 10 mark a continuation byte: 0xA9 & 0xC0 is 0x80, while 0xC3 & 0xC0 is
    // 0xC0.
    return (byte & 0xC0) == 0x80;
}

void appendCodePoint(std::u16string& units, char32_t codePoint)
{
    if (codePoint < 0x10000)
        units += static_cast<unichar>(codePoint);
    else
    {
        // Above the BMP the value becomes a surrogate pair: U+1F600 minus 0x10000 is 0xF600;
        // 0xF600 >> 10 is 0x3D, giving 0xD83D, and 0xF600 & 0x3FF is 0x200, giving 0xDE00.
        codePoint -= 0x10000;
        units += static_cast<unichar>(0xD800 + (codePoint >> 10));
        units += static_cast<unichar>(0xDC00 + (codePoint & 0x3FF));
    }
}

// Strict UTF-8 (RFC 3629); false for any ill-formed sequence.
bool decodeUTF8(const unsigned char* bytes, std::u16string& units)
{
    while (*bytes != 0)
    {
        const unsigned char lead = *bytes;
        char32_t codePoint;
        int trailing;
        char32_t minimum;
        if (lead < 0x80)
        {
            units += static_cast<unichar>(lead);
            ++bytes;
            continue;
        }
        else if (lead >= 0xC2 && lead <= 0xDF)
        {
            // Leads 0xC0 and 0xC1 never reach here, since they could only spell overlong forms of
            // values below 0x80; leads above 0xF4 fail below, since they start values over
            // U+10FFFF.
            codePoint = lead & 0x1F;
            trailing = 1;
            minimum = 0x80;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            codePoint = lead & 0x0F;
            trailing = 2;
            minimum = 0x800;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            codePoint = lead & 0x07;
            trailing = 3;
            minimum = 0x10000;
        }
        else
            return false;

        // The lead is consumed before the loop reads exactly `trailing` continuation bytes.
        ++bytes;
        for (int i = 0; i < trailing; ++i, ++bytes)
        {
            // The terminating NUL is not a continuation byte, so a cut sequence stops here.
            if (!isContinuation(*bytes))
                return false;
            // Each continuation adds six bits: E2 82 AC gives 0x2, then (0x2 << 6) | 0x02 = 0x82,
            // then (0x82 << 6) | 0x2C = 0x20AC.
            codePoint = (codePoint << 6) | (*bytes & 0x3F);
        }
        // The minimum rejects overlong forms (E0 80 80 yields 0, below 0x800); F4 90 80 80 yields
        // 0x110000 and fails the range test.
        if (codePoint < minimum || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        appendCodePoint(units, codePoint);
    }
    // Only a clean stop at the NUL succeeds; an empty buffer gives no units and true.
    return true;
}

// False when the units hold a lone surrogate.
bool encodeUTF8(const std::u16string& units, std::string& bytes)
{
    for (size_t i = 0; i < units.size(); ++i)
    {
        char32_t codePoint = units[i];
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF)
        {
            // A high surrogate is valid only with a low surrogate right after it; a low one met
            // alone fails in the branch below.
            if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return false;
            // The reverse of appendCodePoint: 0xD83D, 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200
            // = 0x1F600.
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        else if (codePoint >= 0xDC00 && codePoint <= 0xDFFF)
            return false;

        // The byte count follows the value's range: 1 byte below 0x80, 2 below 0x800, 3 below
        // 0x10000, else 4.
        if (codePoint < 0x80)
            bytes += static_cast<char>(codePoint);
        else if (codePoint < 0x800)
        {
            bytes += static_cast<char>(0xC0 | (codePoint >> 6));
            bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
        else if (codePoint < 0x10000)
        {
            bytes += static_cast<char>(0xE0 | (codePoint >> 12));
            bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
        else
        {
            bytes += static_cast<char>(0xF0 | (codePoint >> 18));
            bytes += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }
    return true;
}

void decodeMacRoman(const unsigned char* bytes, std::u16string& units)
{
    // Every byte value has a mapping, so this decoder has no failure case.
    for (; *bytes != 0; ++bytes)
        units += *bytes < 0x80 ? static_cast<unichar>(*bytes) : macRomanHigh[*bytes - 0x80];
}

bool encodeMacRoman(const std::u16string& units, std::string& bytes)
{
    for (const unichar unit : units)
    {
        if (unit < 0x80)
        {
            bytes += static_cast<char>(unit);
            continue;
        }
        // Linear search of the table; the byte written is 0x80 plus the index of the first match.
        int found = -1;
        for (int i = 0; i < 128 && found < 0; ++i)
            if (macRomanHigh[i] == unit)
                found = i;
        // Bytes already appended stay in the output, but cStringUsingEncoding hands out nothing
        // for an entry marked invalid.
        if (found < 0)
            return false;
        bytes += static_cast<char>(0x80 + found);
    }
    return true;
}

} // namespace

void String::__layout(Layout& layout) const
{
    Object::__layout(layout);
    // Any thread may be adding an encoding's bytes meanwhile.
    std::lock_guard<std::mutex> lock(__cacheMutex);
    ORV_LAYOUT(layout, String, __units, __cacheMutex, __cStrings);
}

void String::__CString::__layout(Layout& layout) const
{
    ORV_LAYOUT(layout, __CString, valid, bytes);
}

String::String(std::u16string units) : __units(std::move(units)) {}

String* String::stringWithUTF8String(const char* bytes)
{
    // A null pointer is a caller error and throws; ill-formed bytes are a data error and answer
    // null.
    if (bytes == nullptr)
        throw std::invalid_argument("stringWithUTF8String: NULL cString");
    std::u16string units;
    if (!decodeUTF8(reinterpret_cast<const unsigned char*>(bytes), units))
        return nullptr;
    return static_cast<String*>((new String(std::move(units)))->autorelease());
}

String* String::stringWithCString(const char* bytes, StringEncoding encoding)
{
    if (bytes == nullptr)
        throw std::invalid_argument("stringWithCString:encoding: NULL cString");
    std::u16string units;
    switch (encoding)
    {
    case UTF8StringEncoding:
        if (!decodeUTF8(reinterpret_cast<const unsigned char*>(bytes), units))
            return nullptr;
        break;
    case MacOSRomanStringEncoding:
        // Not checked, since Mac OS Roman reading cannot fail.
        decodeMacRoman(reinterpret_cast<const unsigned char*>(bytes), units);
        break;
    default:
        // Any encoding value outside the two known ones answers null rather than throwing.
        return nullptr;
    }
    return static_cast<String*>((new String(std::move(units)))->autorelease());
}

String* String::stringWithCharacters(const unichar* characters, size_t length)
{
    if (characters == nullptr && length > 0)
        throw std::invalid_argument("stringWithCharacters:length: NULL characters");
    std::u16string units;
    // The assign is skipped for zero length, so a null pointer with length 0 gives an empty
    // string.
    if (length > 0)
        units.assign(characters, length);
    return static_cast<String*>((new String(std::move(units)))->autorelease());
}

StringEncoding String::defaultCStringEncoding()
{
    return MacOSRomanStringEncoding;
}

String* String::emptyString()
{
    // Deliberately never released: the constant outlives every caller. The frameworks' own,
    // whoever asks first.
    static String* const empty = []
    {
        // A null owner scope makes the shared constant the frameworks' own, whichever caller's
        // code asks first.
        OwnerScope frameworks(nullptr);
        String* made = new String(std::u16string());
        Census::__shared(made);
        return made;
    }();
    return empty;
}

unichar String::characterAtIndex(size_t index) const
{
    if (index >= __units.size())
        throw std::out_of_range("characterAtIndex: index beyond bounds");
    return __units[index];
}

bool String::isEqualToString(const String* other) const
{
    // Equality compares code units one by one, with no Unicode normalization, and is false for a
    // null other.
    return other != nullptr && other->__units == __units;
}

const char* String::UTF8String() const
{
    return cStringUsingEncoding(UTF8StringEncoding);
}

const char* String::cStringUsingEncoding(StringEncoding encoding) const
{
    std::lock_guard<std::mutex> lock(__cacheMutex);
    // Failures are cached too, so a string that cannot be encoded is tried only once per encoding.
    auto found = __cStrings.find(encoding);
    if (found == __cStrings.end())
    {
        __CString converted;
        switch (encoding)
        {
        case UTF8StringEncoding:
            converted.valid = encodeUTF8(__units, converted.bytes);
            break;
        case MacOSRomanStringEncoding:
            converted.valid = encodeMacRoman(__units, converted.bytes);
            break;
        default:
            converted.valid = false;
            break;
        }
        // std::map insertion moves no existing node, so pointers handed out earlier stay valid,
        // and entries are only ever added here.
        found = __cStrings.emplace(encoding, std::move(converted)).first;
    }
    // The pointer outlives the lock because its entry stays put for the string's life.
    return found->second.valid ? found->second.bytes.c_str() : nullptr;
}

std::string String::description() const
{
    const char* text = UTF8String();
    // A lone surrogate makes UTF8String null, so the description is then empty.
    return text != nullptr ? text : std::string();
}

} // namespace cocoa
