// Text at the platform's edges: UTF-8 byte strings to and from Cocoa strings, and the
// text form of UUIDs (8-4-4-4-12 hexadecimal).
#pragma once

#include <string>
#include <vector>

namespace cocoa
{
class String;
}

namespace orv
{
namespace plat
{

// An autoreleased Cocoa string of the UTF-8 bytes (up to the first NUL). Bytes that are not
// UTF-8 are read in the default C-string encoding instead; should that fail too, the
// result is the constant empty string. Never null.
cocoa::String* stdStringToNSString(const std::string& text);

// The UTF-8 bytes of the string, or of its default C-string encoding when UTF-8 raises;
// empty for null and for a string that neither encoding can write.
std::string nsStringToStdString(const cocoa::String* string);

// Exactly 16 bytes as 36 characters of lower-case hexadecimal with dashes after the 4th,
// 6th, 8th and 10th byte; any other length gives the empty string.
std::string bytesToUUIDString(std::vector<unsigned char> bytes);

// The 16 bytes of a UUID text: 32 hexadecimal digits of either case, with or without the
// four dashes, optionally in braces. Unreadable text and the nil UUID give an empty vector.
std::vector<unsigned char> uuidStringToBytes(const std::string& text);

// A UUID text of 16 bytes from the cryptographic random source (no version or variant bits
// set); the empty string when the random source fails, never a predictable identifier.
std::string randomUUID();

} // namespace plat
} // namespace orv
