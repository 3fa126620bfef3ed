// Texts on their way into Cocoa: whatever the bytes, the view gets well-formed UTF-8, and a cell
// of one line gets no line break.
#include "orv_pui/Sources/InterfaceText.h"

#include <gtest/gtest.h>

#include <string>

namespace orv
{
namespace pui
{
namespace
{

const std::string bad = "\xEF\xBF\xBD";

TEST(InterfaceText, EachIllFormedPieceBecomesOneReplacementCharacter)
{
    const struct
    {
        std::string in;
        std::string out;
    } cases[] = {
        {"", ""},
        {"Layer 1", "Layer 1"},
        {"\xE6\x96\x87\xE5\xAD\x97 \xF0\x9F\x8E\xA8", "\xE6\x96\x87\xE5\xAD\x97 \xF0\x9F\x8E\xA8"},
        // Latin-1 bytes, as an older program writes them.
        {"Caf\xE9", "Caf" + bad},
        {"\xFF\xFE", bad + bad},
        // A cut sequence is one piece; the byte that broke it starts anew.
        {"\xE3\x81", bad},
        {"\xE3\x81" "A", bad + "A"},
        {"\xF0\x9F\x8E", bad},
        // Stray continuation bytes, each its own piece.
        {"\x80\x80x", bad + bad + "x"},
        // Overlong forms, encoded surrogates and values above U+10FFFF.
        {"\xC0\xAF", bad + bad},
        {"\xE0\x80\xAF", bad + bad + bad},
        {"\xED\xA0\x80", bad + bad + bad},
        {"\xF4\x90\x80\x80", bad + bad + bad + bad},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(interfaceText(c.in), c.out) << c.in;
        // What comes out goes through again unchanged.
        EXPECT_EQ(interfaceText(c.out), c.out);
    }
}

TEST(InterfaceText, OneLineShowsEachLineBreakAsABlank)
{
    const struct
    {
        std::string in;
        std::string out;
    } cases[] = {
        {"Two\nlines", "Two lines"},
        {"Two\r\nlines\rhere", "Two lines here"},
        {"tab\there", "tab here"},
        {"next\xC2\x85" "line\xE2\x80\xA8" "and\xE2\x80\xA9" "more", "next line and more"},
        {"bad\xFF\n", "bad" + bad + " "},
        {"\xE3\x81\n", bad + " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(singleLineInterfaceText(c.in), c.out) << c.in;
}

} // namespace
} // namespace pui
} // namespace orv
