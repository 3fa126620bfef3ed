/*
 * Tests the host's ai::UnicodeString: round trips between UTF-8 and UTF-16 units with their
 * code-point counts, surrogate pairs, replacement of ill-formed input, copies and moves, and
 * strings made while the suite cannot be acquired. Strings are made through the host's suite, and
 * the host's list of strings shows how many are still held, which must fall to zero once every
 * wrapper is gone.
 */
#include "HostTestSupport.h"

#include "platform/host/UnicodeText.h"

namespace orv
{
namespace host
{
namespace test
{
namespace
{

class HostUnicodeStringTest : public HostTest
{
};

// Reads at(i) for each i below length(), so it relies on both counting code points, with a
// surrogate pair read as one.
std::u32string codePoints(const ai::UnicodeString& string)
{
    std::u32string out;
    for (size_t i = 0; i < string.length(); ++i)
        out.push_back(string.at(i));
    return out;
}

TEST_F(HostUnicodeStringTest, RoundTripsBetweenUTF8AndUTF16)
{
    struct Case
    {
        const char* utf8;
        size_t codePoints;
        size_t units;
    };
    // Each case gives its code-point and UTF-16 unit counts; where the units exceed the code
    // points, each extra unit is the second half of a surrogate pair.
    for (const Case& c : {Case{"", 0, 0}, Case{"Layer 1", 7, 7},
                          Case{"Gr\xc3\xbc\xc3\x9f"
                               "e",
                               5, 5},
                          Case{"\xe3\x83\xac\xe3\x82\xa4\xe3\x83\xa4\xe3\x83\xbc", 4, 4},
                          Case{"\xf0\x9d\x84\x9e clef \xf0\x9f\x98\x80", 8, 10}})
    {
        ai::UnicodeString fromUTF8(c.utf8, kAIUTF8CharacterEncoding);
        EXPECT_EQ(fromUTF8.length(), c.codePoints) << c.utf8;
        const std::basic_string<ASUnicode> units = fromUTF8.as_ASUnicode();
        EXPECT_EQ(units.size(), c.units) << c.utf8;
        ai::UnicodeString fromUTF16(units.data(), units.size());
        EXPECT_EQ(fromUTF16.getInStdString(kAIUTF8CharacterEncoding), c.utf8);
        // Asking for the platform encoding gives the same bytes as UTF-8.
        EXPECT_EQ(fromUTF16.getInStdString(kAIPlatformCharacterEncoding), c.utf8)
            << "the platform encoding is UTF-8";
        // Strings built from UTF-8 and from UTF-16 units compare equal by content.
        EXPECT_EQ(fromUTF16, fromUTF8);
    }
}

TEST_F(HostUnicodeStringTest, OutsideTheBMPIsASurrogatePairAndOneCodePoint)
{
    ai::UnicodeString smile("\xf0\x9f\x98\x80", kAIUTF8CharacterEncoding);
    EXPECT_EQ(smile.as_ASUnicode(), std::basic_string<ASUnicode>({0xD83D, 0xDE00}));
    EXPECT_EQ(smile.length(), 1u);
    EXPECT_EQ(smile.at(0), 0x1F600u);
    // Reading past the end gives 0 rather than failing.
    EXPECT_EQ(smile.at(1), 0u) << "past the end";

    ai::UnicodeString built(3, 'x');
    // Append returns the string, so calls chain; 0x110000 lies above the largest code point
    // 0x10FFFF and becomes U+FFFD.
    built.append(ai::UnicodeString(1, 0x1F600)).append(ai::UnicodeString(1, 0x110000));
    EXPECT_EQ(codePoints(built), std::u32string(U"xxx\U0001F600\uFFFD"));
}

TEST_F(HostUnicodeStringTest, IllFormedInputBecomesReplacementCharacters)
{
    struct Case
    {
        std::string utf8;
        std::u32string expected;
    };
    // A sequence cut short at the end or by a plain character becomes one replacement; each of the
    // other cases expects one replacement per byte.
    for (const Case& c : {Case{"a\xc3", U"a\uFFFD"}, Case{"\xe0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},
                          Case{"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},
                          Case{"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
                          Case{"a\xf0\x9f\x98z", U"a\uFFFDz"}, Case{"\xc0\xaf", U"\uFFFD\uFFFD"},
                          Case{"\xff", U"\uFFFD"}})
    {
        ai::UnicodeString string(c.utf8, kAIUTF8CharacterEncoding);
        EXPECT_EQ(codePoints(string), c.expected) << c.utf8;
    }
    const ASUnicode lone[] = {0xD800, 'a', 0xDC00};
    // Each unpaired surrogate becomes one replacement, while the unit between them stays.
    EXPECT_EQ(codePoints(ai::UnicodeString(lone, 3)), std::u32string(U"\uFFFDa\uFFFD"));
}

TEST_F(HostUnicodeStringTest, CopiesAreIndependentAndHostStringsAreGivenBack)
{
    {
        ai::UnicodeString original("abc", kAIUTF8CharacterEncoding);
        ai::UnicodeString copy(original);
        copy.append(ai::UnicodeString("d", kAIUTF8CharacterEncoding));
        EXPECT_EQ(original.as_UTF8(), "abc");
        EXPECT_EQ(copy.as_UTF8(), "abcd");
        // The ordering puts "abc" before "abcd", a string before any longer one that starts with
        // it.
        EXPECT_LT(original, copy);
        original = copy;
        EXPECT_EQ(original, copy);
        ai::UnicodeString moved(std::move(copy));
        EXPECT_EQ(moved.as_UTF8(), "abcd");
        ai::UnicodeString empty;
        empty.append(moved);
        EXPECT_EQ(empty.as_UTF8(), "abcd");
        // While the wrappers live, the host holds strings for them; at the end of the scope every
        // one is given back.
        EXPECT_GT(host.unicodeStrings().size(), 0u);
    }
    EXPECT_EQ(host.unicodeStrings().size(), 0u);
    // No reference to the suite is outstanding, even with wrappers alive inside the scope.
    EXPECT_EQ(
        host.suites().counts(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion).outstanding(), 0)
        << "the wrapper holds its suite only during a call";
}

TEST_F(HostUnicodeStringTest, WithoutTheSuiteStringsAreEmpty)
{
    // With the suite always refused, making a string yields an empty one and the host holds none.
    host.faults().refuseAcquire(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                                FaultMode::Always);
    ai::UnicodeString string("abc", kAIUTF8CharacterEncoding);
    EXPECT_TRUE(string.empty());
    EXPECT_EQ(string.as_UTF8(), "");
    EXPECT_EQ(host.unicodeStrings().size(), 0u);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
