/*
 * Checks the text helpers: number-to-text conversions, substring counting and splitting, trimming,
 * case change, replacement, C and length-prefixed strings, four-character codes, rot13 and base64.
 * Most tests run tables of inputs and expected outputs and attach the input to any failure
 * message. The tests also pin down ownership: arrays these helpers return are freed with delete[].
 * Failure cases check that outputs are either left alone or set to null.
 */
#include "utils/Strings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <memory>
#include <string>
#include <vector>

using namespace orv::utils;

namespace
{

// Runs stringSplit and collects the pieces, freeing the array as callers must.
std::vector<std::string> splitPieces(const std::string& text, const std::string& delimiter)
{
    // If stringSplit fails, pieces stays null and count 0, so the result is an empty vector and
    // the unique_ptr frees nothing.
    std::string* pieces = nullptr;
    unsigned int count = 0;
    EXPECT_TRUE(stringSplit(text, delimiter, pieces, count));
    std::unique_ptr<std::string[]> owned(pieces);
    // The vector copies the pieces before owned goes out of scope and frees the array.
    return std::vector<std::string>(pieces, pieces + count);
}

} // namespace

// Expected texts follow default stream formatting, with six significant digits. An exponent below
// -4 or at least 6 switches to exponent form, so 1234567 gives 1.23457e+06 and 1e-5 gives 1e-05.
// 123456.7 rounds to 123457, and 0.0001 stays fixed.
TEST(StringsNumbersToText, FollowTheStreamDefaults)
{
    EXPECT_EQ(itoa(-42), "-42");
    EXPECT_EQ(itoa(std::numeric_limits<int>::min()), "-2147483648");
    // This value lies beyond the integers a double holds exactly, so ltoa must not pass through
    // floating point.
    EXPECT_EQ(ltoa(9007199254740993LL), "9007199254740993");
    EXPECT_EQ(ltoa(std::numeric_limits<long long>::min()), "-9223372036854775808");

    const struct
    {
        double value;
        const char* text;
    } doubles[] = {
        {0.1, "0.1"},         {2.0, "2"},           {1234567.0, "1.23457e+06"}, {1e-5, "1e-05"},
        {100000.0, "100000"}, {123456.7, "123457"}, {0.0001, "0.0001"},         {-2.5, "-2.5"},
        {1e100, "1e+100"},    {HUGE_VAL, "inf"},    {-HUGE_VAL, "-inf"},
    };
    for (const auto& c : doubles)
        EXPECT_EQ(dtoa(c.value), c.text) << c.text;
    EXPECT_EQ(dtoa(std::nan("")), "nan");

    EXPECT_EQ(ftoa(0.1f), "0.1");
    // The float gets six significant digits like a double, giving 1.67772e+07.
    EXPECT_EQ(ftoa(16777217.0f), "1.67772e+07");
    EXPECT_EQ(ldtoa(0.1L), "0.1");
    EXPECT_EQ(ldtoa(1234567.0L), "1.23457e+06");
}

TEST(StringsNumbersToText, IgnoreTheGlobalLocale)
{
    // A global locale with digit grouping must not leak into the texts.
    struct Grouping : std::numpunct<char>
    {
        char do_thousands_sep() const override { return ','; }
        char do_decimal_point() const override { return ','; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The results are captured first and the previous global locale restored before anything is
    // checked.
    const std::locale previous = std::locale::global(std::locale(std::locale(), new Grouping));
    const std::string integer = ltoa(1234567);
    const std::string real = dtoa(1.5);
    std::locale::global(previous);
    EXPECT_EQ(integer, "1234567");
    EXPECT_EQ(real, "1.5");
}

TEST(StringsSubstrings, CountIncludesOverlaps)
{
    // Matches may overlap: "aa" is found at 0, 1 and 2 in "aaaa". An empty needle or one longer
    // than the text counts nothing.
    EXPECT_EQ(stringSubstrCount("aaaa", "aa"), 3u);
    EXPECT_EQ(stringSubstrCount("a,b,,c", ","), 3u);
    EXPECT_EQ(stringSubstrCount("abc", ""), 0u);
    EXPECT_EQ(stringSubstrCount("ab", "abc"), 0u);
    EXPECT_EQ(stringSubstrCount("", "a"), 0u);
}

// The number of pieces is the overlapping match count plus one. The pieces are filled from
// non-overlapping matches, left to right. For "aaa" with "aa" there are two matches, hence three
// slots: "" before the match at 0, then the rest "a", and the third slot stays empty.
TEST(StringsSubstrings, SplitFillsPiecesFromTheLeft)
{
    const struct
    {
        const char* text;
        const char* delimiter;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a,b", ",", {"a", "b"}},
        {"a,", ",", {"a", ""}},
        {",a", ",", {"", "a"}},
        {"a,,b", ",", {"a", "", "b"}},
        {"a,b,,c", ",", {"a", "b", "", "c"}},
        {",", ",", {"", ""}},
        {"aaa", "aa", {"", "a", ""}},
        // The count includes overlaps, the filling does not: the last slot stays empty.
        {"aaaa", "aa", {"", "", "", ""}},
        {"one::two::", "::", {"one", "two", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitPieces(c.text, c.delimiter), c.pieces) << c.text << " at " << c.delimiter;
}

TEST(StringsSubstrings, SplitWithoutDelimiterLeavesOutputsAlone)
{
    // The sentinel pointer and count 7 show that a failed split allocates nothing and writes
    // neither output.
    std::string sentinel[1] = {"kept"};
    std::string* pieces = sentinel;
    unsigned int count = 7;
    // Failure covers a delimiter that doesn't occur, an empty delimiter and empty text.
    EXPECT_FALSE(stringSplit("abc", ",", pieces, count));
    EXPECT_EQ(pieces, sentinel);
    EXPECT_EQ(count, 7u);
    EXPECT_FALSE(stringSplit("abc", "", pieces, count));
    EXPECT_FALSE(stringSplit("", ",", pieces, count));
    EXPECT_EQ(pieces, sentinel);
}

TEST(StringsText, TrimRemovesOnlyOuterBlanks)
{
    // Only the six ASCII blanks at the ends go; blanks between words stay.
    EXPECT_EQ(stringTrim(" \t\v\r\n\fa b\t c\f\v \r\n"), "a b\t c");
    EXPECT_EQ(stringTrim(" \t  \t"), "");
    EXPECT_EQ(stringTrim(""), "");
    EXPECT_EQ(stringTrim("x"), "x");
    // Non-breaking space (U+00A0) is not a blank here.
    EXPECT_EQ(stringTrim("\xC2\xA0x "), "\xC2\xA0x");
}

TEST(StringsText, CaseChangeKeepsMultiByteCharacters)
{
    // Only ASCII letters change case. Multi-byte sequences are copied whole, so their bytes are
    // never read as letters.
    EXPECT_EQ(stringUpper("caf\xC3\xA9 b\xC3\xA4r!"), "CAF\xC3\xA9 B\xC3\xA4R!");
    EXPECT_EQ(stringLower("CAF\xC3\x89 Z"), "caf\xC3\x89 z");
    // 3- and 4-byte sequences are copied whole.
    EXPECT_EQ(stringUpper("a\xE2\x82\xAC"
                          "b\xF0\x9F\x98\x80"
                          "c"),
              "A\xE2\x82\xAC"
              "B\xF0\x9F\x98\x80"
              "C");
    // A lead byte whose sequence is cut by the end copies only what is there.
    EXPECT_EQ(stringUpper("ab\xE2\x82"), "AB\xE2\x82");
    // Stray continuation bytes and invalid leads below 0xC2 stay unchanged.
    EXPECT_EQ(stringLower("\x80\xC1Q"), "\x80\xC1q");
}

TEST(StringsText, ReplaceAllNeverSearchesInsertedText)
{
    // The search resumes after each inserted replacement, so "a" to "aa" ends instead of looping.
    // Matches are taken left to right without overlap, so "aaaa" gives "bb".
    EXPECT_EQ(stringReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(stringReplaceAll("a b  c", " ", ""), "abc");
    EXPECT_EQ(stringReplaceAll("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(stringReplaceAll("x\r\ny\r\n", "\r\n", "\r"), "x\ry\r");
    // An empty search text leaves the input unchanged.
    EXPECT_EQ(stringReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(stringReplaceAll("", "a", "x"), "");
    EXPECT_EQ(stringReplaceAll("abc", "abcd", "x"), "abc");
}

TEST(StringsCString, ConversionsStopAtTheFirstNul)
{
    const std::string withNul("ab\0cd", 5);
    // The copy holds the five-byte length plus a terminator. Everything after the first NUL reads
    // as zero.
    std::unique_ptr<char[]> c(stdStringToCString(withNul));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(c[i], "ab\0\0\0\0"[i]) << i;

    EXPECT_EQ(cStringToStdString("hello"), "hello");
    EXPECT_EQ(cStringToStdString(nullptr), "");

    // Preset to a non-null value so the test sees the failed call write null.
    char* copy = reinterpret_cast<char*>(1);
    EXPECT_FALSE(unconstCString(nullptr, copy));
    EXPECT_EQ(copy, nullptr);
    ASSERT_TRUE(unconstCString("text", copy));
    std::unique_ptr<char[]> owned(copy);
    EXPECT_STREQ(copy, "text");
}

TEST(StringsPString, LayoutAndLimits)
{
    unsigned char* p = nullptr;
    // Layout: a length byte, the characters, then a trailing NUL, so 255 characters fill indexes 1
    // to 255 and index 256 is 0.
    ASSERT_TRUE(stdStringToPString(std::string(255, 'x'), p));
    std::unique_ptr<unsigned char[]> owned(p);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 'x');
    EXPECT_EQ(p[255], 'x');
    EXPECT_EQ(p[256], 0);

    unsigned char dummy = 0;
    p = &dummy;
    // 256 characters exceed the length byte; the call fails and sets the output to null.
    EXPECT_FALSE(stdStringToPString(std::string(256, 'x'), p));
    EXPECT_EQ(p, nullptr);
    // Only the text before a NUL counts toward the limit.
    ASSERT_TRUE(stdStringToPString(std::string("ab\0", 3) + std::string(300, 'y'), p));
    owned.reset(p);
    EXPECT_EQ(p[0], 2);

    p = &dummy;
    EXPECT_FALSE(cStringToPString(nullptr, p));
    EXPECT_EQ(p, nullptr);
    EXPECT_FALSE(cStringToPString(std::string(256, 'z').c_str(), p));
    ASSERT_TRUE(cStringToPString("", p));
    owned.reset(p);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 0);
}

TEST(StringsPString, ReadBack)
{
    const unsigned char pascal[] = {5, 'h', 'e', 0, 'l', 'o', '!'};
    std::string out = "untouched";
    EXPECT_FALSE(pStringToStdString(nullptr, out));
    EXPECT_EQ(out, "untouched");
    // The length byte says 5, but reading stops at the NUL at index 3, so only "he" comes back.
    // The byte past the length is never read.
    ASSERT_TRUE(pStringToStdString(pascal, out));
    EXPECT_EQ(out, "he");

    const unsigned char full[] = {3, 'a', 'b', 'c', '!'};
    ASSERT_TRUE(pStringToStdString(full, out));
    EXPECT_EQ(out, "abc");

    char* c = reinterpret_cast<char*>(1);
    EXPECT_FALSE(pStringToCString(nullptr, c));
    EXPECT_EQ(c, nullptr);
    // Unlike the std::string form, the C string copies all five counted bytes, NUL included, and
    // appends a terminator.
    ASSERT_TRUE(pStringToCString(pascal, c));
    std::unique_ptr<char[]> owned(c);
    EXPECT_EQ(std::string(c, 6), std::string("he\0lo\0", 6));
}

TEST(StringsFourCharCodes, TextOrDecimal)
{
    // Values above 32767 come out as their four bytes, most significant first: 32768 gives three
    // zero bytes around 0x80. Values up to 32767, zero and negatives come out in decimal.
    EXPECT_EQ(fourCharCodeToString(0x54455854), "TEXT");
    EXPECT_EQ(fourCharCodeToString(32767), "32767");
    EXPECT_EQ(fourCharCodeToString(32768), std::string("\0\0\x80\0", 4));
    EXPECT_EQ(fourCharCodeToString(0), "0");
    EXPECT_EQ(fourCharCodeToString(-5), "-5");
    EXPECT_EQ(fourCharCodeToString(std::numeric_limits<int>::min()), "-2147483648");
}

TEST(StringsRot13, RotatesLettersOnly)
{
    EXPECT_EQ(rot13("Hello, World!"), "Uryyb, Jbeyq!");
    // The characters just outside both letter ranges stay put, as do digits.
    EXPECT_EQ(rot13("AZaz09[`{@"), "NMnm09[`{@");
    const std::string text = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 xyz";
    EXPECT_EQ(rot13(text), "pns\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 klm");
    // Applying rot13 twice gives back the input, multi-byte bytes included.
    EXPECT_EQ(rot13(rot13(text)), text);
}

TEST(StringsBase64, Rfc4648Vectors)
{
    const struct
    {
        const char* bytes;
        const char* text;
    } vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& v : vectors)
    {
        // Each vector is checked both ways; output is padded with '=' to a multiple of four.
        EXPECT_EQ(base64Encode(v.bytes), v.text) << v.bytes;
        EXPECT_EQ(base64Decode(v.text), v.bytes) << v.text;
    }
}

TEST(StringsBase64, AllByteValuesRoundTrip)
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    // Suffixes of 0, 37, ... 222 bytes, so the highest byte values are always present and the
    // remainders modulo three vary.
    for (size_t length = 0; length <= bytes.size(); length += 37)
    {
        const std::string part = bytes.substr(bytes.size() - length);
        const std::string text = base64Encode(part);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(base64Decode(text), part);
    }
    // These bytes map onto the last two alphabet characters, which checks the end of the table.
    EXPECT_EQ(base64Encode(std::string("\xFB\xFF", 2)), "+/8=");
}

TEST(StringsBase64, DecodingSkipsSpaceAndReadsUnpaddedGroups)
{
    const struct
    {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"YWI=\n", "ab"},
        {" Zm9v\r\nYmFy\t", "foobar"},
        {"Zm9v YmE =", "fooba"},
        // Without the fill a last group decodes to the bytes it holds, nothing more.
        {"YWI", "ab"},
        {"YQ", "a"},
        {"Zm9vYg", "foob"},
        {"YQ=", "a"},
        {"YQ== \n", "a"},
        {"", ""},
        {" \n", ""},
    };
    // Whitespace anywhere is skipped, and the final group may lack some or all of its padding.
    for (const auto& c : cases)
        EXPECT_EQ(base64Decode(c.text), c.bytes) << c.text;
}

TEST(StringsBase64, DecodingRefusesForeignCharactersAndCutGroups)
{
    const char* refused[] = {
        "Zm9v!YmFy", "Zm9v-_", "Zm9v\xC3\xA9", "YQ==YQ==", "YQ=a", "=YQ",
        // A last group of one character holds no whole byte: the text was cut.
        "Y", "Zm9vY", "Zm9vY===", "Zm9v Y\n",
    };
    for (const char* text : refused)
        EXPECT_EQ(base64Decode(text), "") << text;
    // An embedded NUL is a foreign character too, so decoding must not stop at it.
    EXPECT_EQ(base64Decode(std::string("Zm9\0v", 5)), "");
}

TEST(StringsBase64, TablesAreInverse)
{
    EXPECT_EQ(std::string(__base64EncodeTable),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    int alphabet = 0;
    for (int byte = 0; byte < 256; ++byte)
    {
        // The decode table maps each alphabet byte to its index and every other byte to 255;
        // exactly 64 entries must round-trip through the encode table.
        const unsigned char value = __base64DecodeTable[byte];
        if (value == 255)
            continue;
        ++alphabet;
        ASSERT_LT(value, 64);
        EXPECT_EQ(static_cast<unsigned char>(__base64EncodeTable[value]), byte);
    }
    EXPECT_EQ(alphabet, 64);
}
