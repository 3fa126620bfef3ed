// Small byte-string helpers used by every layer: numbers to text, counting and splitting,
// trimming, case change, replacement, zero-terminated and length-prefixed strings,
// four-character codes, ROT13 and Base64.
//
// Strings are UTF-8 bytes. The helpers work on bytes; multi-byte UTF-8 sequences pass
// through unchanged wherever a helper looks at letters (case change, ROT13). Arrays returned
// through a pointer are allocated with new[] and belong to the caller (delete[]).
#pragma once

#include <string>

namespace orv
{
namespace utils
{

// Numbers in the C locale with the stream defaults: integers in decimal; floating values
// like printf's %g with six significant digits ("0.1", "2", "1.23457e+06", "1e-05", "inf").
std::string itoa(int value);
std::string ltoa(long long value);
std::string ftoa(float value);
std::string dtoa(double value);
std::string ldtoa(long double value);

// Occurrences of sub in text, overlapping ones included ("aa" occurs 3 times in "aaaa").
// An empty sub counts 0.
unsigned int stringSubstrCount(const std::string& text, const std::string& sub);

// Splits text at delimiter. Without any occurrence: false, pieces and count untouched.
// Otherwise count is stringSubstrCount + 1 and pieces a new array of that many strings,
// filled from the left with the texts between non-overlapping occurrences; slots left
// over stay empty ("aaa" at "aa" gives "", "a", ""). The caller deletes the array.
bool stringSplit(const std::string& text, const std::string& delimiter, std::string*& pieces,
                 unsigned int& count);

// A copy without leading and trailing space, tab, vertical tab, CR, LF and form feed.
std::string stringTrim(const std::string& text);

// Copies with the ASCII letters changed; every other byte, and every multi-byte UTF-8
// sequence, is copied unchanged.
std::string stringUpper(const std::string& text);
std::string stringLower(const std::string& text);

// Replaces every occurrence of from, left to right and without overlap; the inserted text
// is never searched again. An empty from gives the text unchanged.
std::string stringReplaceAll(const std::string& text, const std::string& from,
                             const std::string& to);

// A new array with the bytes of text up to its first NUL, zero-filled to length + 1.
char* stdStringToCString(const std::string& text);

// The bytes of a zero-terminated string; null gives the empty string.
std::string cStringToStdString(const char* text);

// copy becomes a new array holding source and its NUL; a null source gives null and false.
bool unconstCString(const char* source, char*& copy);

// Length-prefixed strings: one length byte, the bytes, then a NUL. The length is that of
// the text up to its first NUL; over 255 bytes the conversion fails (out stays null).
bool stdStringToPString(const std::string& text, unsigned char*& out);
bool cStringToPString(const char* text, unsigned char*& out);

// out receives the bytes after the length byte, up to the first NUL among them.
bool pStringToStdString(const unsigned char* pString, std::string& out);

// out becomes a new array with all p[0] bytes and a final NUL.
bool pStringToCString(const unsigned char* pString, char*& out);

// Above 32767 the four bytes of the code, most significant first ("TEXT"); otherwise the
// code in decimal.
std::string fourCharCodeToString(int code);

// Moves every ASCII letter 13 places within its case; applying it twice restores the text.
std::string rot13(const std::string& text);

// The Base64 alphabet, and its inverse: 0 to 63 for the alphabet's characters, 255 for
// every other byte value.
extern const char __base64EncodeTable[65];
extern const unsigned char __base64DecodeTable[256];

// Standard Base64 with "=" fill and no line breaks.
std::string base64Encode(const std::string& bytes);

// Decodes standard Base64. White space anywhere is skipped; a last group without its "="
// fill decodes to the whole bytes it holds. Any other character outside the alphabet,
// anything but "=" and white space after the first "=", or a last group of a single
// character (which holds no whole byte) makes the text unreadable: the result is then
// empty.
std::string base64Decode(const std::string& text);

} // namespace utils
} // namespace orv
