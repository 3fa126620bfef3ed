// Selections of the text controls between the callers' UTF-8 byte offsets and the characters
// (code points) the platform selects, mapped index by index: every character takes its own
// bytes, whatever it is (also a unit separator, or a character beyond U+FFFF).
//
// A byte offset inside a character's bytes is moved to that character's boundary: a start back
// to where the character begins, an end on to where it ends, so that a range selects every
// character it touches.
#pragma once

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{

// The bytes of the characters start … start + length of the text; false (nothing written) when
// either end lies beyond the text.
bool __utf8RangeOfCharacters(const std::string& text, uint32_t start, uint32_t length,
                             uint32_t& byteStart, uint32_t& byteLength);

// How a UTF-8 range maps onto the characters of the text.
enum class __CharacterRange
{
    // start lies beyond the text: nothing to select.
    None,
    // the end lies beyond the text: a caret at start.
    Caret,
    Whole
};

__CharacterRange __charactersOfUtf8Range(const std::string& text, uint32_t byteStart,
                                         uint32_t byteLength, uint32_t& start, uint32_t& length);

} // namespace core
} // namespace orv
