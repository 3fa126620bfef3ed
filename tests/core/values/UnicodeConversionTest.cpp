// The conversions between UTF-8, UTF-16 and UTF-32 through the host's Unicode strings, and the
// network question of the public file functions.
#include "support/FacadeWithPluginFixture.h"

#include "aip/plugin/Suites.h"
#include "core/values/Files.h"
#include "core/values/Strings.h"

#include <string>

namespace orv
{
namespace core
{
namespace
{

using strings::UTF16String;
using strings::UTF32String;
using test::FacadeWithPluginTest;

class UnicodeConversionTest : public FacadeWithPluginTest
{
};

// Well-formed text in the three forms.
struct Form
{
    const char* what;
    std::string utf8;
    UTF16String utf16;
    UTF32String utf32;
};

TEST_F(UnicodeConversionTest, WellFormedTextConvertsExactlyEveryWay)
{
    // Each row is checked in all six directions, so every pair of forms must round-trip. In the
    // surrogate-pair row, 0x1F600 - 0x10000 = 0xF600. Its top ten bits, 0x3D, give 0xD800 + 0x3D =
    // 0xD83D, and its low ten bits, 0x200, give 0xDC00 + 0x200 = 0xDE00.
    const Form forms[] = {
        {"empty", "", {}, {}},
        {"ASCII", "Ab1", {0x41, 0x62, 0x31}, {0x41, 0x62, 0x31}},
        {"two-byte", "é", {0xE9}, {0xE9}},
        {"three-byte", "日本", {0x65E5, 0x672C}, {0x65E5, 0x672C}},
        {"surrogate pair", "😀", {0xD83D, 0xDE00}, {0x1F600}},
        {"highest code point", "\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}, {0x10FFFF}},
        {"mixed", "a😀é", {0x61, 0xD83D, 0xDE00, 0xE9}, {0x61, 0x1F600, 0xE9}},
    };
    for (const Form& f : forms)
    {
        EXPECT_EQ(strings::utf8ToUTF16(f.utf8), f.utf16) << f.what;
        EXPECT_EQ(strings::utf8ToUTF32(f.utf8), f.utf32) << f.what;
        EXPECT_EQ(strings::utf16ToUTF8(f.utf16), f.utf8) << f.what;
        EXPECT_EQ(strings::utf16ToUTF32(f.utf16), f.utf32) << f.what;
        EXPECT_EQ(strings::utf32ToUTF8(f.utf32), f.utf8) << f.what;
        EXPECT_EQ(strings::utf32ToUTF16(f.utf32), f.utf16) << f.what;
    }
}

TEST_F(UnicodeConversionTest, IllFormedPiecesBecomeReplacementCharacters)
{
    const unsigned int fffd = 0xFFFD;
    // UTF-8: a stray continuation byte, a cut-off sequence, an overlong form.
    EXPECT_EQ(strings::utf8ToUTF32("a\x80z"), (UTF32String{'a', fffd, 'z'}));
    // A sequence cut off at its end gives a single replacement, not one per byte.
    EXPECT_EQ(strings::utf8ToUTF32("\xE6\x97"), (UTF32String{fffd}));
    // The overlong pair gives two replacements, one for each byte, unlike the truncated sequence
    // above.
    EXPECT_EQ(strings::utf8ToUTF16("\xC0\xAF"), (UTF16String{0xFFFD, 0xFFFD}));
    // UTF-16: lone surrogates, in either order.
    EXPECT_EQ(strings::utf16ToUTF32(UTF16String{0xD83D, 'x'}), (UTF32String{fffd, 'x'}));
    // A low surrogate before a high one does not pair, so each becomes its own three-byte
    // replacement.
    EXPECT_EQ(strings::utf16ToUTF8(UTF16String{0xDE00, 0xD83D}), "\xEF\xBF\xBD\xEF\xBF\xBD");
    // UTF-32: surrogate code points and values beyond U+10FFFF.
    EXPECT_EQ(strings::utf32ToUTF16(UTF32String{0xD800, 0x110000, 'q'}),
              (UTF16String{0xFFFD, 0xFFFD, 'q'}));
    // Even the largest 32-bit value becomes one replacement character.
    EXPECT_EQ(strings::utf32ToUTF8(UTF32String{0xFFFFFFFFu}), "\xEF\xBF\xBD");
}

TEST_F(UnicodeConversionTest, SuiteIsHeldUntilTheSuitesAreReleased)
{
    // The suite pointer starts cleared, a conversion fetches it on demand, and releaseAll clears
    // it again. This fixes the pattern of lazy acquire and release-on-demand.
    aip::Suite::releaseAll();
    ASSERT_EQ(__orvplugin_sAIUnicodeString, nullptr);
    EXPECT_EQ(strings::utf8ToUTF16("x"), UTF16String{'x'});
    EXPECT_NE(__orvplugin_sAIUnicodeString, nullptr);
    aip::Suite::releaseAll();
    EXPECT_EQ(__orvplugin_sAIUnicodeString, nullptr);
}

TEST_F(UnicodeConversionTest, OnNetworkAsksTheHost)
{
    // The fixture's host treats /net/share as network and /tmp as local. Adding a root to the
    // host's networkRoots makes paths under it count as network too.
    EXPECT_TRUE(files::onNetwork("/net/share/Kestrin.aip"));
    EXPECT_FALSE(files::onNetwork("/tmp/Kestrin.aip"));
    host.application().networkRoots.push_back("/Volumes/Team/");
    EXPECT_TRUE(files::onNetwork("/Volumes/Team/file.ai"));
}

} // namespace
} // namespace core
} // namespace orv
