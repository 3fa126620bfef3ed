// Text conversions of the host (UTF-8, UTF-16 and code points), and direct access to the
// host objects behind ai::UnicodeString and ai::FilePath for suite functions that read or fill
// strings and paths passed to them.
//
// Ill-formed input becomes U+FFFD: each maximal ill-formed UTF-8 subsequence, each lone
// surrogate, and each code point that is a surrogate or lies above U+10FFFF.
#pragma once

#include "platform/sdk/AIFilePath.h"

#include <string>

namespace orv
{
namespace host
{

constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string decodeUTF8(const char* bytes, size_t count);
std::u32string decodeUTF16(const ASUnicode* units, size_t count);
std::string encodeUTF8(const std::u32string& text);
std::basic_string<ASUnicode> encodeUTF16(const std::u32string& text);
// A code point as stored: itself, or U+FFFD when it is not a Unicode scalar value.
char32_t scalarOrReplacement(char32_t codePoint);

// The UTF-8 text of a string passed to a suite; empty for the empty string.
std::string textOf(const ai::UnicodeString& string);
// Sets a string passed to a suite to a UTF-8 text.
void setText(ai::UnicodeString& string, const std::string& utf8);

std::string pathOf(const ai::FilePath& path);
void setPath(ai::FilePath& path, const std::string& text);

} // namespace host
} // namespace orv
