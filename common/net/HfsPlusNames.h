// The key under which a disk of HFS+ takes two file names for one. The volume keeps a name in
// UTF-16, decomposed by a table of its own, and compares names unit by unit through a case table
// of its own, leaving out a few invisible code points. Both tables are Unicode 2.1's with the
// volume format's exceptions, and differ from today's Unicode: Georgian capitals (U+10A0 to
// U+10C5) fold to the letters U+10D0 to U+10F5, not to U+2D00 to U+2D25; the Greek tonos
// decomposes to U+030D, not U+0301; the Cyrillic "Ӕ" is the Latin "Æ"; nothing from U+2000 to
// U+2FFF, from U+F900 to U+FAFF or from U+2F800 to U+2FAFF is decomposed, and "ß" does not meet
// "ss". What the volume's table does not hold, a code point of four units (U+1F82 as alpha and
// three marks) or one that Unicode 2.1 did not decompose (U+0218, U+0400, U+0622), is decomposed
// in full as Unicode decomposes it. The table decomposes U+1FF4 to omicron, where Unicode has
// omega: a name that holds it has a key for each form. Two names are one on such a disk when
// their keys of one form are equal.
#pragma once

#include <string>

namespace orv
{
namespace common
{

class __HfsPlusNames
{
public:
    // The forms of the code points that the volume's table decomposes to another letter than
    // Unicode does: U+1FF4 to omicron as the table has it, or to omega as Unicode has it.
    enum Form
    {
        tableForm,
        unicodeForm
    };
    // The key of UTF-8 text, in UTF-8: without the code points that the volume leaves out, every
    // other decomposed as the volume decomposes it (a Hangul syllable into its jamo), in full,
    // combining marks in their canonical order, then folded through the volume's case table. "/"
    // stays as it is, so the key of a path is the keys of its components joined by "/", and the
    // key of a name made only of code points left out is empty. A byte that does not read as
    // UTF-8 is kept apart from every other (codePoints).
    static std::string key(const std::string& text, Form form = tableForm);
    // Whether the code points hold one whose forms differ, so that their key of unicodeForm
    // differs from that of tableForm.
    static bool hasOtherForm(const std::u32string& points);
    // Whether the volume leaves the code point out when it compares names: joiners, direction
    // marks and embeddings, the deprecated format controls, the byte-order mark. Not Unicode's
    // default-ignorable ones, among which are the soft hyphen and the variation selectors that
    // the disks of macOS keep in a name.
    static bool ignored(char32_t point);

    // What the key is made with, which the key of today's Unicode shares.
    //
    // The code points of UTF-8 text; a byte that does not read as UTF-8 as notUTF8 + the byte
    // (U+DC80 to U+DCFF), a code point that valid UTF-8 never holds.
    static std::u32string codePoints(const std::string& text);
    static constexpr char32_t notUTF8 = 0xdc00;
    // The code points in UTF-8 (a surrogate, as codePoints gives for a byte, in the three bytes
    // it would have).
    static std::string utf8(const std::u32string& points);
    // Puts every run of combining marks in canonical order, a stable sort by today's combining
    // classes that leaves each code point of class 0 where it is, as Unicode's decomposition
    // does; in time n log n on a run of any length, where utf8proc's own ordering takes n².
    static void putMarksInOrder(std::u32string& points);
};

} // namespace common
} // namespace orv
