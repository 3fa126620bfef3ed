/*
 * Converts text between UTF-8 bytes, UTF-16 units and code-point strings, and reads or fills the
 * host objects that ai::UnicodeString and ai::FilePath refer to. The decoders turn ill-formed
 * input into U+FFFD without stopping, and the encoders pass each stored code point through
 * scalarOrReplacement, so their output is well formed even for values never checked. The accessors
 * look objects up in the running Host's registries; setText and setPath create one when the
 * wrapper has none, and setText drops the cached UTF-16 and byte forms so the string suite
 * re-encodes the new text.
 */
#include "platform/host/UnicodeText.h"

#include "platform/host/Host.h"

namespace orv
{
namespace host
{

namespace
{

bool inRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

} // namespace

char32_t scalarOrReplacement(char32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return kReplacementCharacter;
    return codePoint;
}

std::u32string decodeUTF8(const char* bytes, size_t count)
{
    // No text has more code points than bytes: one allocation holds it.
    std::u32string out;
    out.reserve(count);
    const unsigned char* s = reinterpret_cast<const unsigned char*>(bytes);
    size_t i = 0;
    while (i < count)
    {
        const unsigned char b0 = s[i];
        if (b0 < 0x80)
        {
            out.push_back(b0);
            ++i;
            continue;
        }
        // low and high bound only the second byte; they shut out overlong forms (E0, F0),
        // surrogates (ED) and values above U+10FFFF (F4), while C0, C1 and F5 to FF never start a
        // sequence.
        size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        char32_t codePoint = 0;
        if (inRange(b0, 0xC2, 0xDF))
        {
            length = 2;
            // Example: C3 A9 starts at 0x03, then (0x03 << 6) | 0x29 = 0xE9.
            codePoint = b0 & 0x1F;
        }
        else if (inRange(b0, 0xE0, 0xEF))
        {
            length = 3;
            codePoint = b0 & 0x0F;
            if (b0 == 0xE0)
                low = 0xA0;
            else if (b0 == 0xED)
                high = 0x9F;
        }
        else if (inRange(b0, 0xF0, 0xF4))
        {
            length = 4;
            codePoint = b0 & 0x07;
            if (b0 == 0xF0)
                low = 0x90;
            else if (b0 == 0xF4)
                high = 0x8F;
        }
        else
        {
            // A stray continuation byte or an invalid lead byte becomes one U+FFFD and only that
            // byte is consumed.
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        // Consume the longest valid prefix; a broken sequence gives one replacement for it.
        size_t used = 1;
        bool complete = true;
        for (size_t k = 1; k < length; ++k)
        {
            // Text ending inside a sequence also gives one U+FFFD for the bytes that were there.
            if (i + k >= count)
            {
                complete = false;
                break;
            }
            const unsigned char b = s[i + k];
            const unsigned char lo = k == 1 ? low : 0x80;
            const unsigned char hi = k == 1 ? high : 0xBF;
            if (!inRange(b, lo, hi))
            {
                complete = false;
                break;
            }
            codePoint = (codePoint << 6) | (b & 0x3F);
            ++used;
        }
        // Example: E2 82 41 stops at 41, so E2 82 becomes one U+FFFD, used is 2, and 41 is decoded
        // next as A.
        out.push_back(complete ? codePoint : kReplacementCharacter);
        i += used;
    }
    return out;
}

std::u32string decodeUTF16(const ASUnicode* units, size_t count)
{
    std::u32string out;
    // Output never has more code points than input units.
    out.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        const char32_t unit = units[i];
        // A high surrogate counts as a pair only when a low one follows; otherwise each lone
        // surrogate becomes U+FFFD through scalarOrReplacement.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF)
        {
            // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            out.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        }
        else
        {
            out.push_back(scalarOrReplacement(unit));
        }
    }
    return out;
}

std::string encodeUTF8(const std::u32string& text)
{
    std::string out;
    // A lower bound: each code point takes 1 to 4 bytes.
    out.reserve(text.size());
    for (char32_t c : text)
    {
        c = scalarOrReplacement(c);
        if (c < 0x80)
            out.push_back(static_cast<char>(c));
        else if (c < 0x800)
        {
            // Example: 0xE9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        else if (c < 0x10000)
        {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        else
        {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::basic_string<ASUnicode> encodeUTF16(const std::u32string& text)
{
    std::basic_string<ASUnicode> out;
    for (char32_t c : text)
    {
        c = scalarOrReplacement(c);
        if (c < 0x10000)
            out.push_back(static_cast<ASUnicode>(c));
        else
        {
            // Example: 0x1F600 - 0x10000 = 0xF600; its top 10 bits 0x3D give D83D and its low 10
            // bits 0x200 give DE00.
            c -= 0x10000;
            out.push_back(static_cast<ASUnicode>(0xD800 + (c >> 10)));
            out.push_back(static_cast<ASUnicode>(0xDC00 + (c & 0x3FF)));
        }
    }
    return out;
}

std::string textOf(const ai::UnicodeString& string)
{
    Host* host = Host::instance();
    // Without a running host, or for a string the registry does not know, the text is empty.
    if (host == nullptr)
        return std::string();
    _t_AIUnicodeStringImpl* impl = host->unicodeStrings().find(string.impl());
    return impl == nullptr ? std::string() : encodeUTF8(impl->text);
}

void setText(ai::UnicodeString& string, const std::string& utf8)
{
    Host* host = Host::instance();
    if (host == nullptr)
        return;
    _t_AIUnicodeStringImpl* impl = host->unicodeStrings().find(string.impl());
    if (impl == nullptr)
    {
        impl = host->unicodeStrings().create();
        // A string with no known object gets a new one before the text is set.
        string.adopt(impl);
    }
    impl->text = decodeUTF8(utf8.data(), utf8.size());
    impl->utf16.clear();
    impl->bytes.clear();
}

std::string pathOf(const ai::FilePath& path)
{
    Host* host = Host::instance();
    if (host == nullptr)
        return std::string();
    // The stored path is returned byte for byte, with no conversion.
    _t_AIFilePathImpl* impl = host->filePaths().find(path.impl());
    return impl == nullptr ? std::string() : impl->path;
}

void setPath(ai::FilePath& path, const std::string& text)
{
    Host* host = Host::instance();
    if (host == nullptr)
        return;
    _t_AIFilePathImpl* impl = host->filePaths().find(path.impl());
    if (impl == nullptr)
    {
        impl = host->filePaths().create();
        path.adopt(impl);
    }
    impl->path = text;
}

} // namespace host
} // namespace orv
