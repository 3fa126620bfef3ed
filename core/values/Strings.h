// The framework's public text helpers over UTF-8 byte strings: counting, splitting,
// trimming, case change and replacement, and conversions between UTF-8, UTF-16 and UTF-32.
#pragma once

#include <string>
#include <vector>

namespace orv
{
namespace core
{
namespace strings
{

// Occurrences of sub in text, overlapping ones included; an empty sub counts 0.
unsigned int substrCount(const std::string& text, const std::string& sub);

// Without any occurrence of the delimiter: false, pieces untouched. Otherwise pieces holds
// the texts between the occurrences, from the left ("a,b,,c" gives a, b, "" and c).
bool split(const std::string& text, const std::string& delimiter, std::vector<std::string>& pieces);

// A copy without leading and trailing space, tab, vertical tab, CR, LF and form feed.
std::string trim(const std::string& text);

// Copies with the ASCII letters changed; multi-byte UTF-8 characters are kept.
std::string uppercase(const std::string& text);
std::string lowercase(const std::string& text);

// Every occurrence of from replaced, left to right, without searching the inserted text.
std::string replaceAll(const std::string& text, const std::string& from, const std::string& to);

// UTF-16 code units and UTF-32 code points.
typedef std::basic_string<unsigned short> UTF16String;
typedef std::basic_string<unsigned int> UTF32String;

// Conversions between the three Unicode encoding forms, done by the host's Unicode strings
// (without a host they give empty results). Well-formed input
// converts exactly; each ill-formed piece (a stray UTF-8 byte, a lone surrogate, a value above
// U+10FFFF) becomes U+FFFD.
UTF16String utf8ToUTF16(const std::string& text);
UTF32String utf8ToUTF32(const std::string& text);
std::string utf16ToUTF8(const UTF16String& text);
UTF32String utf16ToUTF32(const UTF16String& text);
std::string utf32ToUTF8(const UTF32String& text);
UTF16String utf32ToUTF16(const UTF32String& text);

} // namespace strings
} // namespace core
} // namespace orv
