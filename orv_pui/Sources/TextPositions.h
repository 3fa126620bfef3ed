// Positions in a text between the platform's units and characters: Cocoa counts UTF-16 code
// units, the text controls answer characters (code points), so a character beyond U+FFFF is
// one position for the caller and two for Cocoa.
#pragma once

#include <cstdint>
#include <string>

namespace orv
{
namespace pui
{

// The number of characters that begin before the UTF-16 offset (an offset inside a surrogate
// pair counts the pair).
uint32_t codePointsBeforeUnit(const std::u16string& text, unsigned long units);
// The UTF-16 offset of the character at the index (the text's length past its end).
unsigned long unitOfCodePoint(const std::u16string& text, uint32_t codePoints);

} // namespace pui
} // namespace orv
