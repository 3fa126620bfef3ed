/*
 * Maps between UTF-16 offsets and code-point indices by walking the text from its start, a valid
 * surrogate pair counting as one code point.
 */
#include "orv_pui/Sources/TextPositions.h"

namespace orv
{
namespace pui
{

namespace
{

// True only for a high surrogate followed by a low one; a lone surrogate counts as one unit.
bool leadsPair(const std::u16string& text, unsigned long at)
{
    return text[at] >= 0xD800 && text[at] < 0xDC00 && at + 1 < text.size() &&
           text[at + 1] >= 0xDC00 && text[at + 1] < 0xE000;
}

} // namespace

uint32_t codePointsBeforeUnit(const std::u16string& text, unsigned long units)
{
    uint32_t count = 0;
    for (unsigned long at = 0; at < units && at < text.size(); ++count)
        at += leadsPair(text, at) ? 2 : 1;
    return count;
}

unsigned long unitOfCodePoint(const std::u16string& text, uint32_t codePoints)
{
    unsigned long at = 0;
    for (uint32_t i = 0; i < codePoints && at < text.size(); ++i)
        at += leadsPair(text, at) ? 2 : 1;
    return at;
}

} // namespace pui
} // namespace orv
