#include "core/controls/Utf8Selection.h"

#include <vector>

namespace orv
{
namespace core
{

namespace
{

// The byte offset where each character begins, and the text's length last.
std::vector<uint32_t> boundaries(const std::string& text)
{
    std::vector<uint32_t> out;
    for (uint32_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            out.push_back(i);
    out.push_back(uint32_t(text.size()));
    return out;
}

} // namespace

bool __utf8RangeOfCharacters(const std::string& text, uint32_t start, uint32_t length,
                             uint32_t& byteStart, uint32_t& byteLength)
{
    const std::vector<uint32_t> at = boundaries(text);
    const uint64_t end = uint64_t(start) + length;
    // at.size() - 1 characters, so positions 0 … at.size() - 1.
    if (start >= at.size() || end >= at.size())
        return false;
    byteStart = at[start];
    byteLength = at[size_t(end)] - at[start];
    return true;
}

__CharacterRange __charactersOfUtf8Range(const std::string& text, uint32_t byteStart,
                                         uint32_t byteLength, uint32_t& start, uint32_t& length)
{
    if (byteStart > text.size())
        return __CharacterRange::None;
    const std::vector<uint32_t> at = boundaries(text);
    // The character the start byte belongs to (a start past the end names the end).
    uint32_t first = 0;
    while (first + 1 < at.size() && at[first + 1] <= byteStart)
        ++first;
    start = first;
    const uint64_t byteEnd = uint64_t(byteStart) + byteLength;
    if (byteEnd > text.size())
    {
        length = 0;
        return __CharacterRange::Caret;
    }
    // The first boundary at or after the end.
    uint32_t last = first;
    while (at[last] < byteEnd)
        ++last;
    length = last - first;
    return __CharacterRange::Whole;
}

} // namespace core
} // namespace orv
