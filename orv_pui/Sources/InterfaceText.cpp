/*
 * Makes UTF-8 byte strings fit for Cocoa. interfaceText scans the text one sequence at a time,
 * copying each well-formed sequence and putting one replacement for each maximal ill-formed run.
 * singleLineInterfaceText runs on that result and turns each line break and tab into a space.
 */
#include "orv_pui/Sources/InterfaceText.h"

namespace orv
{
namespace pui
{

namespace
{

const char* const replacement = "\xEF\xBF\xBD";

// The length of the well-formed sequence at `at`, or 0 with `bad` set to the length of the
// maximal ill-formed subsequence there (at least 1), following Unicode's table of well-formed
// UTF-8 byte sequences.
size_t wellFormedLength(const std::string& text, size_t at, size_t& bad)
{
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // Stays 1 for a lone continuation byte, C0, C1 or F5 to FF as lead, which each become one
    // replacement.
    bad = 1;
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        // Only the second byte's range narrows. E0 requires A0 to BF and ED 80 to 9F; F0 requires
        // 90 to BF and F4 80 to 8F.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    else
        return 0;
    for (size_t i = 1; i < length; ++i)
    {
        // A sequence cut off by the end of the text is ill-formed; bad counts the bytes that
        // matched.
        if (at + i >= text.size())
            return 0;
        const unsigned char next = byte(at + i);
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        if (next < min || next > max)
            return 0;
        // For example, E2 82 41: E2 82 match, so bad is 2, and 41 fails. One replacement covers
        // two bytes, and 41 is copied as itself.
        bad = i + 1;
    }
    return length;
}

} // namespace

std::string interfaceText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size())
    {
        size_t bad = 1;
        const size_t length = wellFormedLength(text, at, bad);
        if (length > 0)
        {
            out.append(text, at, length);
            at += length;
        }
        else
        {
            // The bytes that began a sequence go together; the byte that broke it starts anew.
            out += replacement;
            at += bad;
        }
    }
    return out;
}

std::string singleLineInterfaceText(const std::string& text)
{
    const std::string valid = interfaceText(text);
    std::string out;
    out.reserve(valid.size());
    for (size_t at = 0; at < valid.size(); ++at)
    {
        const char c = valid[at];
        // CR LF is one break and gives one space; a lone CR also gives one.
        if (c == '\r')
        {
            out += ' ';
            if (at + 1 < valid.size() && valid[at + 1] == '\n')
                ++at;
        }
        else if (c == '\n' || c == '\t' || c == '\v' || c == '\f')
            out += ' ';
        else if (valid.compare(at, 2, "\xC2\x85") == 0)
        {
            // The whole multi-byte break is skipped, so its continuation bytes are not copied. The
            // input is well-formed, so a match can start only at a sequence start.
            out += ' ';
            ++at;
        }
        else if (valid.compare(at, 3, "\xE2\x80\xA8") == 0 || valid.compare(at, 3, "\xE2\x80\xA9") == 0)
        {
            out += ' ';
            at += 2;
        }
        else
            out += c;
    }
    return out;
}

} // namespace pui
} // namespace orv
