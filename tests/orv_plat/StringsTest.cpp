/*
 * Tests the platform helpers that convert between std::string and cocoa::String, and between 16
 * raw bytes and UUID text. The string cases cover a UTF-8 round trip, the fallback for bytes that
 * are not UTF-8, and what null, empty, NUL-bearing and unwritable input gives. The UUID cases
 * cover which text forms are accepted and refused, that random identifiers are distinct lowercase
 * text, and that a failing random source yields an empty string. Each Cocoa string test runs
 * inside a cocoa::AutoreleasePool.
 */
#include "orv_plat/Sources/Strings.h"

#include "orv_plat/FailingRandom.h"
#include "platform/cocoa/String.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace orv::plat;

TEST(PlatCocoaStrings, Utf8RoundTrip)
{
    cocoa::AutoreleasePool pool;
    const std::string text = "Ebenen \xE2\x80\x93 \xE3\x83\xAC\xE3\x82\xA4\xE3\x83\xA4\xE3\x83\xBC "
                             "\xF0\x9F\x8E\xA8";
    cocoa::String* string = stdStringToNSString(text);
    ASSERT_NE(string, nullptr);
    // length() counts the characters of the converted string, so it is well below the byte size of
    // the UTF-8 text.
    EXPECT_EQ(string->length(), 16u);
    // Converting back must give the very same bytes, so nothing is lost on the way through the
    // Cocoa string.
    EXPECT_EQ(nsStringToStdString(string), text);
}

TEST(PlatCocoaStrings, BytesThatAreNotUtf8AreReadInTheDefaultEncoding)
{
    cocoa::AutoreleasePool pool;
    // Latin-1 style bytes: "caf" + 0xE9 is not UTF-8, so it is read as Mac OS Roman (é is
    // 0x8E there, 0xE9 is È).
    cocoa::String* string = stdStringToNSString("caf\xE9");
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(string->characters(), (std::u16string{u'c', u'a', u'f', 0x00C8}));
    // Writing back produces UTF-8, so the fallback character comes out as a two-byte UTF-8
    // sequence instead of the single original byte.
    EXPECT_EQ(nsStringToStdString(string), "caf\xC3\x88");
}

TEST(PlatCocoaStrings, EdgeCases)
{
    cocoa::AutoreleasePool pool;
    // A null string converts to the empty text rather than failing.
    EXPECT_EQ(nsStringToStdString(nullptr), "");

    cocoa::String* empty = stdStringToNSString("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->length(), 0u);

    // The conversion reads up to the first NUL, so a text starting with one is empty.
    cocoa::String* cut = stdStringToNSString(std::string("a\0b", 3));
    // Everything from the embedded NUL onward is dropped.
    EXPECT_EQ(nsStringToStdString(cut), "a");
    cocoa::String* leadingNul = stdStringToNSString(std::string("\0b", 2));
    ASSERT_NE(leadingNul, nullptr);
    EXPECT_EQ(leadingNul->length(), 0u);

    // Neither UTF-8 nor Mac OS Roman can write a lone surrogate.
    const cocoa::unichar lone[] = {u'x', 0xDC00};
    // A string that neither encoding can write converts to the empty text, the same result as
    // null.
    EXPECT_EQ(nsStringToStdString(cocoa::String::stringWithCharacters(lone, 2)), "");
}

TEST(PlatUUIDs, BytesToText)
{
    const std::vector<unsigned char> bytes = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f, 0x60, 0x71,
                                              0x82, 0x93, 0xa4, 0xb5, 0xc6, 0xd7, 0xe8, 0xf9};
    // Bytes are written in order as lowercase hex pairs, with hyphens after the 4th, 6th, 8th and
    // 10th byte.
    EXPECT_EQ(bytesToUUIDString(bytes), "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
    EXPECT_EQ(bytesToUUIDString(std::vector<unsigned char>(16, 0)),
              "00000000-0000-0000-0000-000000000000");
    // Any size other than exactly 16 bytes, including no bytes at all, gives the empty text.
    EXPECT_EQ(bytesToUUIDString(std::vector<unsigned char>(15, 1)), "");
    EXPECT_EQ(bytesToUUIDString(std::vector<unsigned char>(17, 1)), "");
    EXPECT_EQ(bytesToUUIDString({}), "");
}

TEST(PlatUUIDs, TextToBytes)
{
    const std::vector<unsigned char> expected = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f, 0x60, 0x71,
                                                 0x82, 0x93, 0xa4, 0xb5, 0xc6, 0xd7, 0xe8, 0xf9};
    const char* accepted[] = {
        "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9",
        "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9",
        "{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}",
        "0a1b2c3d4e5f60718293a4b5c6d7e8f9",
    };
    // Case does not matter, and the hyphens and a matched pair of braces may be present or absent;
    // every form gives the same 16 bytes.
    for (const char* text : accepted)
        EXPECT_EQ(uuidStringToBytes(text), expected) << text;

    // Each of these yields an empty vector. The list covers the all-zero text (which
    // bytesToUUIDString does write), non-hex text, empty text, one digit short, one digit extra, a
    // non-hex final digit and an unmatched brace.
    const char* refused[] = {
        "00000000-0000-0000-0000-000000000000",
        "xyz",
        "",
        "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f",
        "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9a",
        "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8fg",
        "{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9",
    };
    for (const char* text : refused)
        EXPECT_TRUE(uuidStringToBytes(text).empty()) << text;
}

TEST(PlatUUIDs, RandomUUIDsAreDistinctTexts)
{
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i)
    {
        const std::string uuid = randomUUID();
        ASSERT_EQ(uuid.size(), 36u);
        EXPECT_EQ(uuid.find_first_not_of("0123456789abcdef-"), std::string::npos) << uuid;
        // Every generated identifier must parse and print back unchanged.
        EXPECT_EQ(bytesToUUIDString(uuidStringToBytes(uuid)), uuid);
        seen.insert(uuid);
    }
    // All 64 must differ, since any repeat would leave the set smaller.
    EXPECT_EQ(seen.size(), 64u);
}

TEST(PlatUUIDs, FailingRandomSourceGivesNoIdentifier)
{
    FailingRandom failing;
    unsigned char probe[4];
    // RAND_bytes returns 1 on success, so this confirms the failing source is in effect before
    // randomUUID is checked.
    ASSERT_NE(RAND_bytes(probe, sizeof probe), 1);
    EXPECT_EQ(randomUUID(), "");
}
