/*
 * Exposes the text helpers by passing each byte-string call straight to the utils functions. It
 * converts between Unicode forms by passing through the host's ai::UnicodeString. Before each
 * conversion the Unicode string suite is acquired if it is not held yet. The host string is then
 * filled from the input and read back as UTF-8, as UTF-16 units or per index as code points.
 */
#include "core/values/Strings.h"

#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "platform/sdk/AIUnicodeString.h"
#include "utils/Strings.h"

#include <memory>

namespace orv
{
namespace core
{
namespace strings
{

unsigned int substrCount(const std::string& text, const std::string& sub)
{
    return utils::stringSubstrCount(text, sub);
}

// stringSplit hands over an array and its count only on success; on failure pieces is left as it
// was.
bool split(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces)
{
    std::string* array = nullptr;
    unsigned int count = 0;
    if (!utils::stringSplit(text, delimiter, array, count))
        return false;
    // Owning the array here releases it with delete[] after the copy, even if assign throws.
    const std::unique_ptr<std::string[]> owned(array);
    pieces.assign(owned.get(), owned.get() + count);
    return true;
}

std::string trim(const std::string& text)
{
    return utils::stringTrim(text);
}

std::string uppercase(const std::string& text)
{
    return utils::stringUpper(text);
}

std::string lowercase(const std::string& text)
{
    return utils::stringLower(text);
}

std::string replaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    return utils::stringReplaceAll(text, from, to);
}

namespace
{

// The conversions hold the Unicode string suite from their first use until the plug-in gives
// all its suites back.
void holdUnicodeStringSuite()
{
    // Acquired only while the global pointer is null, so repeated conversions do not acquire it
    // again.
    if (__orvplugin_sAIUnicodeString == nullptr)
        aip::Suite::Acquire(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                            __orvplugin_sAIUnicodeString);
}

UTF32String codePoints(const ::ai::UnicodeString& string)
{
    UTF32String result;
    const ::ai::UnicodeString::size_type length = string.length();
    // One element is reserved and appended per index that the host string reports.
    result.reserve(length);
    for (::ai::UnicodeString::size_type index = 0; index < length; ++index)
        result.push_back(string.at(index));
    return result;
}

::ai::UnicodeString fromCodePoints(const UTF32String& text)
{
    ::ai::UnicodeString string;
    // Each code point becomes a one-character host string that is appended in turn.
    for (unsigned int codePoint : text)
        string.append(::ai::UnicodeString(1, codePoint));
    return string;
}

UTF16String codeUnits(const ::ai::UnicodeString& string)
{
    // The host's UTF-16 units are copied element by element into the unsigned short string.
    const std::basic_string<ASUnicode> units = string.as_ASUnicode();
    return UTF16String(units.begin(), units.end());
}

::ai::UnicodeString fromCodeUnits(const UTF16String& text)
{
    // The unsigned short units are handed to the host as ASUnicode, with their count.
    return ::ai::UnicodeString(reinterpret_cast<const ASUnicode*>(text.data()), text.size());
}

} // namespace

UTF16String utf8ToUTF16(const std::string& text)
{
    // Done first in every conversion, because the host strings work through that suite.
    holdUnicodeStringSuite();
    return codeUnits(::ai::UnicodeString(text, kAIUTF8CharacterEncoding));
}

UTF32String utf8ToUTF32(const std::string& text)
{
    holdUnicodeStringSuite();
    return codePoints(::ai::UnicodeString(text, kAIUTF8CharacterEncoding));
}

std::string utf16ToUTF8(const UTF16String& text)
{
    holdUnicodeStringSuite();
    return fromCodeUnits(text).getInStdString(kAIUTF8CharacterEncoding);
}

UTF32String utf16ToUTF32(const UTF16String& text)
{
    holdUnicodeStringSuite();
    return codePoints(fromCodeUnits(text));
}

std::string utf32ToUTF8(const UTF32String& text)
{
    holdUnicodeStringSuite();
    return fromCodePoints(text).getInStdString(kAIUTF8CharacterEncoding);
}

UTF16String utf32ToUTF16(const UTF32String& text)
{
    holdUnicodeStringSuite();
    return codeUnits(fromCodePoints(text));
}

} // namespace strings
} // namespace core
} // namespace orv
