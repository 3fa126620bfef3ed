/*
 * Implements the byte-string helpers: number formatting through a classic-locale stream, substring
 * counting and splitting, trimming, case change and ROT13, conversions between std::string,
 * zero-terminated and length-prefixed arrays, four-character codes, and Base64 over two constant
 * tables. The three letter mappings all run through mapSingleBytes, which copies multi-byte UTF-8
 * sequences untouched. stringSplit sizes its array from stringSubstrCount before filling it.
 */
#include "utils/Strings.h"

#include <algorithm>
#include <cstring>
#include <locale>
#include <sstream>

namespace orv
{
namespace utils
{

namespace
{

// Stream defaults in the classic locale, whatever the process's global locale is, so
// that numbers never gain grouping separators or a decimal comma.
template <class T> std::string toText(T value)
{
    std::ostringstream stream;
    // A new stream starts with the global locale, so it is imbued before anything is written.
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

// Length of the UTF-8 sequence that starts with this byte, for the helpers that must not
// touch multi-byte characters. Stray continuation bytes count as single bytes.
size_t sequenceLength(unsigned char lead)
{
    // Lead bytes 0xC0 and 0xC1 fall through to 1, as do continuation bytes 0x80 to 0xBF; the
    // mappings leave such bytes unchanged.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC2)
        return 2;
    return 1;
}

// Applies a byte mapping to every single-byte character and copies multi-byte sequences.
template <class Mapping> std::string mapSingleBytes(const std::string& text, Mapping mapping)
{
    std::string result;
    result.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        const size_t length = sequenceLength(static_cast<unsigned char>(text[i]));
        if (length == 1)
        {
            result += mapping(text[i]);
            ++i;
        }
        else
        {
            // A sequence cut short by the end of the text copies only what is there.
            const size_t available = std::min(length, text.size() - i);
            // A text ending in a lone 0xE2 has available 1, so that single byte is copied and
            // nothing past the end is read.
            result.append(text, i, available);
            i += available;
        }
    }
    return result;
}

bool isBase64Space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::string itoa(int value)
{
    return toText(value);
}

std::string ltoa(long long value)
{
    return toText(value);
}

std::string ftoa(float value)
{
    return toText(value);
}

std::string dtoa(double value)
{
    return toText(value);
}

std::string ldtoa(long double value)
{
    return toText(value);
}

unsigned int stringSubstrCount(const std::string& text, const std::string& sub)
{
    // An empty sub would match at every position, and a longer sub can match nowhere; both give 0
    // at once.
    if (sub.empty() || sub.size() > text.size())
        return 0;
    unsigned int count = 0;
    // Resuming one byte after each hit, not after the whole sub, is what counts overlaps: "aaaa"
    // at "aa" hits 0, 1 and 2.
    for (size_t at = text.find(sub); at != std::string::npos; at = text.find(sub, at + 1))
        ++count;
    return count;
}

bool stringSplit(const std::string& text, const std::string& delimiter, std::string*& pieces,
                 unsigned int& count)
{
    const unsigned int occurrences = stringSubstrCount(text, delimiter);
    if (occurrences == 0)
        return false;

    // The count includes overlapping occurrences, the filling consumes them without
    // overlap: slots that the filling does not reach stay empty.
    const unsigned int slots = occurrences + 1;
    std::string* result = new std::string[slots];
    unsigned int slot = 0;
    size_t start = 0;
    while (true)
    {
        const size_t found = text.find(delimiter, start);
        result[slot] =
            text.substr(start, found == std::string::npos ? std::string::npos : found - start);
        ++slot;
        // Stopping when slot reaches slots keeps the filling inside the array.
        if (found == std::string::npos || slot == slots)
            break;
        start = found + delimiter.size();
        // A delimiter that ends the text leaves start at the text's size; the loop stops there and
        // the next slot keeps its empty string.
        if (start >= text.size())
            break;
    }
    // After a trailing delimiter the next slot holds the empty piece: "a,b," at "," gives "a",
    // "b", "".
    if (slot < slots && text.size() >= delimiter.size() &&
        text.compare(text.size() - delimiter.size(), delimiter.size(), delimiter) == 0)
        result[slot].clear();

    pieces = result;
    count = slots;
    return true;
}

std::string stringTrim(const std::string& text)
{
    static const char* const blanks = " \t\v\r\n\f";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(blanks);
    // When some byte is not blank, find_last_not_of finds one too, at or after first, so the
    // length is at least 1.
    return text.substr(first, last - first + 1);
}

std::string stringUpper(const std::string& text)
{
    return mapSingleBytes(text, [](char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; });
}

std::string stringLower(const std::string& text)
{
    return mapSingleBytes(text, [](char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; });
}

std::string stringReplaceAll(const std::string& text, const std::string& from,
                             const std::string& to)
{
    // An empty from would match at every position; an empty text has nothing to replace.
    if (from.empty() || text.empty())
        return text;
    std::string result;
    size_t start = 0;
    // The search resumes after the replaced occurrence, so matches never overlap: "aaa" with "aa"
    // replaced by "b" gives "ba".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start))
    {
        result.append(text, start, at - start);
        result += to;
        start = at + from.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

char* stdStringToCString(const std::string& text)
{
    // The () zero-fills the array, and strncpy writes at most text.size() bytes, so the last byte
    // always stays the terminator.
    char* result = new char[text.size() + 1]();
    std::strncpy(result, text.c_str(), text.size());
    return result;
}

std::string cStringToStdString(const char* text)
{
    return text == nullptr ? std::string() : std::string(text);
}

bool unconstCString(const char* source, char*& copy)
{
    if (source == nullptr)
    {
        copy = nullptr;
        return false;
    }
    const size_t length = std::strlen(source);
    copy = new char[length + 1];
    // Copying length + 1 bytes carries the source's NUL along.
    std::memcpy(copy, source, length + 1);
    return true;
}

bool stdStringToPString(const std::string& text, unsigned char*& out)
{
    return cStringToPString(text.c_str(), out);
}

bool cStringToPString(const char* text, unsigned char*& out)
{
    out = nullptr;
    if (text == nullptr)
        return false;
    const size_t length = std::strlen(text);
    // The length must fit the single prefix byte, whose largest value is 255.
    if (length > 255)
        return false;
    out = new unsigned char[length + 2];
    out[0] = static_cast<unsigned char>(length);
    std::memcpy(out + 1, text, length);
    // The trailing NUL lets the bytes after the prefix also be read as a zero-terminated string.
    out[length + 1] = 0;
    return true;
}

bool pStringToStdString(const unsigned char* pString, std::string& out)
{
    if (pString == nullptr)
        return false;
    const char* bytes = reinterpret_cast<const char*>(pString + 1);
    // strnlen stops at the first NUL or after pString[0] bytes, whichever comes first, so the
    // prefix bounds the read.
    out.assign(bytes, ::strnlen(bytes, pString[0]));
    return true;
}

bool pStringToCString(const unsigned char* pString, char*& out)
{
    out = nullptr;
    if (pString == nullptr)
        return false;
    // Unlike pStringToStdString, all the length byte's count of bytes is copied, any NULs among
    // them included.
    const size_t length = pString[0];
    out = new char[length + 1];
    std::memcpy(out, pString + 1, length);
    out[length] = 0;
    return true;
}

std::string fourCharCodeToString(int code)
{
    // Every code up to 32767, negative ones included, is written in decimal; 1413830740
    // (0x54455854) takes the byte path and gives "TEXT".
    if (code <= 32767)
        return itoa(code);
    // Shifting the unsigned form keeps high bytes free of sign extension.
    const unsigned int bits = static_cast<unsigned int>(code);
    std::string result(4, '\0');
    result[0] = static_cast<char>((bits >> 24) & 0xFF);
    result[1] = static_cast<char>((bits >> 16) & 0xFF);
    result[2] = static_cast<char>((bits >> 8) & 0xFF);
    result[3] = static_cast<char>(bits & 0xFF);
    return result;
}

std::string rot13(const std::string& text)
{
    return mapSingleBytes(text,
                          [](char c)
                          {
                              // Adding 13 and taking the remainder mod 26 wraps within the
                              // alphabet: 'x' (23) gives 36 % 26 = 10, which is 'k'.
                              if (c >= 'a' && c <= 'z')
                                  return char('a' + (c - 'a' + 13) % 26);
                              if (c >= 'A' && c <= 'Z')
                                  return char('A' + (c - 'A' + 13) % 26);
                              return c;
                          });
}

// Index 0 to 63 picks the character for each six-bit value.
const char __base64EncodeTable[65] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Spelled out so that the table is constant data, usable before any constructor runs.
const unsigned char __base64DecodeTable[256] = {
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, //
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, //
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 62,  255, 255, 255, 63,  //
    52,  53,  54,  55,  56,  57,  58,  59,  60,  61,  255, 255, 255, 255, 255, 255, //
    255, 0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  //
    15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  255, 255, 255, 255, 255, //
    255, 26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  //
    41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  255, 255, 255, 255, 255, //
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, //
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, //
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, //
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, //
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, //
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, //
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, //
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, //
};

std::string base64Encode(const std::string& bytes)
{
    std::string result;
    // Four characters for every started group of three bytes: 5 bytes reserve (5 + 2) / 3 * 4 = 8.
    result.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3)
    {
        // Three bytes, read as unsigned so bytes above 0x7F add no sign bits, form one 24-bit
        // group that is cut into four six-bit indices from the top.
        const unsigned int group = (static_cast<unsigned char>(bytes[i]) << 16) |
                                   (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                                   static_cast<unsigned char>(bytes[i + 2]);
        result += __base64EncodeTable[(group >> 18) & 63];
        result += __base64EncodeTable[(group >> 12) & 63];
        result += __base64EncodeTable[(group >> 6) & 63];
        result += __base64EncodeTable[group & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0)
    {
        // One or two leftover bytes are padded with zero bits: one byte yields two characters and
        // "==", two bytes three characters and one "=".
        unsigned int group = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2)
            group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        result += __base64EncodeTable[(group >> 18) & 63];
        result += __base64EncodeTable[(group >> 12) & 63];
        result += rest == 2 ? __base64EncodeTable[(group >> 6) & 63] : '=';
        result += '=';
    }
    return result;
}

std::string base64Decode(const std::string& text)
{
    std::string result;
    result.reserve(text.size() / 4 * 3);
    unsigned int group = 0;
    int held = 0; // characters collected in the current group
    bool padding = false;
    for (const char c : text)
    {
        if (isBase64Space(c))
            continue;
        // An "=" is only noted here; any alphabet character after it makes the whole text
        // unreadable.
        if (c == '=')
        {
            padding = true;
            continue;
        }
        const unsigned char value = __base64DecodeTable[static_cast<unsigned char>(c)];
        // A character outside the alphabet, or one after "=", gives the empty string rather than a
        // partial decode.
        if (value == 255 || padding)
            return std::string();
        // Each character adds six bits at the bottom; four of them make the 24 bits of three
        // bytes.
        group = (group << 6) | value;
        if (++held == 4)
        {
            result += static_cast<char>((group >> 16) & 0xFF);
            result += static_cast<char>((group >> 8) & 0xFF);
            result += static_cast<char>(group & 0xFF);
            group = 0;
            held = 0;
        }
    }
    // A last group of k characters holds floor(6k / 8) whole bytes, whether or not its
    // "=" fill is there. A single character holds no whole byte: no encoder writes one, so
    // the text was cut or damaged.
    if (held == 1)
        return std::string();
    // Two characters hold 12 bits: shifting by 4 drops the fill bits and leaves one byte.
    if (held == 2)
        result += static_cast<char>((group >> 4) & 0xFF);
    else if (held == 3)
    {
        // Three characters hold 18 bits: shifts of 10 and 2 take two bytes and drop the two fill
        // bits.
        result += static_cast<char>((group >> 10) & 0xFF);
        result += static_cast<char>((group >> 2) & 0xFF);
    }
    return result;
}

} // namespace utils
} // namespace orv
