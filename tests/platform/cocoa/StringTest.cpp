/*
 * Exercises cocoa::String conversions between UTF-8, Mac OS Roman C strings and the UTF-16 code
 * units it stores, along with its reference counting under autorelease pools. The factories return
 * nullptr for bytes or characters they refuse and throw std::invalid_argument for a null pointer.
 * Conversion back out returns nullptr when a character cannot be written in the asked encoding.
 */
#include "platform/cocoa/String.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using cocoa::String;

TEST(CocoaString, Utf8RoundTripsThroughUtf16)
{
    cocoa::AutoreleasePool pool;
    // 1-, 2-, 3- and 4-byte characters; the last becomes a surrogate pair.
    const char* text = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    String* string = String::stringWithUTF8String(text);
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(string->characters(), (std::u16string{u'A', 0x00E9, 0x20AC, 0xD83D, 0xDE00}));
    // Length counts UTF-16 code units, not characters: the four characters give 1 + 1 + 1 + 2 = 5
    // because the last takes a surrogate pair.
    EXPECT_EQ(string->length(), 5u);
    EXPECT_EQ(string->characterAtIndex(3), 0xD83D);
    // An index equal to the length is out of range, and characterAtIndex throws rather than
    // returning a value.
    EXPECT_THROW(string->characterAtIndex(5), std::out_of_range);
    EXPECT_STREQ(string->UTF8String(), text);
    // The buffer belongs to the string and stays put.
    EXPECT_EQ(string->UTF8String(), string->UTF8String());
}

TEST(CocoaString, Utf8IsReadStrictly)
{
    cocoa::AutoreleasePool pool;
    // Each entry must make the factory refuse the whole input with nullptr, not return a partial
    // or patched string.
    const char* refused[] = {
        "\x80",             // stray continuation byte
        "\xC0\xAF",         // overlong
        "\xC1\xBF",         // overlong
        "\xE0\x80\xAF",     // overlong
        "\xF0\x80\x80\xAF", // overlong
        "\xED\xA0\x80",     // encoded surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xF5\x80\x80\x80", // invalid lead
        "ab\xC3",           // cut by the end
        "\xE2\x82"
        "A", // cut by another character
        "\xFF",
    };
    for (const char* bytes : refused)
        EXPECT_EQ(String::stringWithUTF8String(bytes), nullptr) << bytes;

    // The expected units on the next line show the upper limits still accepted: a pair ending at
    // 0xDBFF 0xDFFF and the single unit 0xFFFF.
    String* edge = String::stringWithUTF8String("\xF4\x8F\xBF\xBF\xEF\xBF\xBF");
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->characters(), (std::u16string{0xDBFF, 0xDFFF, 0xFFFF}));
    // A null pointer throws, which differs from the nullptr returned for refused bytes.
    EXPECT_THROW(String::stringWithUTF8String(nullptr), std::invalid_argument);
}

TEST(CocoaString, DefaultCStringEncodingIsMacRoman)
{
    cocoa::AutoreleasePool pool;
    EXPECT_EQ(String::defaultCStringEncoding(), cocoa::MacOSRomanStringEncoding);
    // Every byte value reads; samples from the upper half.
    String* string =
        String::stringWithCString("a\x80\x8E\xA5\xC9\xDB\xF0\xFF", cocoa::MacOSRomanStringEncoding);
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(string->characters(),
              (std::u16string{u'a', 0x00C4, 0x00E9, 0x2022, 0x2026, 0x20AC, 0xF8FF, 0x02C7}));
    EXPECT_STREQ(string->cStringUsingEncoding(cocoa::MacOSRomanStringEncoding),
                 "a\x80\x8E\xA5\xC9\xDB\xF0\xFF");
    EXPECT_STREQ(string->UTF8String(),
                 "a\xC3\x84\xC3\xA9\xE2\x80\xA2\xE2\x80\xA6\xE2\x82\xAC\xEF\xA3\xBF\xCB\x87");

    // A character outside Mac OS Roman cannot be written in it.
    String* cyrillic = String::stringWithUTF8String("\xD0\x96");
    ASSERT_NE(cyrillic, nullptr);
    // Reading succeeded, but writing a character that has no Mac OS Roman byte gives nullptr while
    // UTF-8 output still works.
    EXPECT_EQ(cyrillic->cStringUsingEncoding(cocoa::MacOSRomanStringEncoding), nullptr);
    EXPECT_STREQ(cyrillic->UTF8String(), "\xD0\x96");
    EXPECT_THROW(String::stringWithCString(nullptr, cocoa::MacOSRomanStringEncoding),
                 std::invalid_argument);
}

TEST(CocoaString, EveryMacRomanByteRoundTrips)
{
    cocoa::AutoreleasePool pool;
    std::string bytes;
    // Starts at 1 because a zero byte would end the C string early.
    for (int i = 1; i < 256; ++i)
        bytes += static_cast<char>(i);
    String* string = String::stringWithCString(bytes.c_str(), cocoa::MacOSRomanStringEncoding);
    ASSERT_NE(string, nullptr);
    // Each byte maps to exactly one UTF-16 unit, so 255 bytes give length 255.
    EXPECT_EQ(string->length(), 255u);
    EXPECT_EQ(std::string(string->cStringUsingEncoding(cocoa::MacOSRomanStringEncoding)), bytes);
}

TEST(CocoaString, LoneSurrogateCannotBeWrittenInUtf8)
{
    cocoa::AutoreleasePool pool;
    const cocoa::unichar lone[] = {u'a', 0xD800, u'b'};
    // stringWithCharacters keeps an unpaired high surrogate as it is, so the length is still 3.
    String* string = String::stringWithCharacters(lone, 3);
    EXPECT_EQ(string->length(), 3u);
    EXPECT_EQ(string->UTF8String(), nullptr);

    const cocoa::unichar trailing[] = {0xDC00};
    EXPECT_EQ(String::stringWithCharacters(trailing, 1)->UTF8String(), nullptr);
}

TEST(CocoaString, FactoriesAutoreleaseAndTheConstantStays)
{
    String* string = nullptr;
    {
        cocoa::AutoreleasePool pool;
        string = String::stringWithUTF8String("kept");
        string->retain();
        // One reference comes from the factory and is autoreleased, and one comes from the
        // explicit retain, giving 2.
        EXPECT_EQ(string->retainCount(), 2);
    }
    // Leaving the scope drained the pool and dropped the autoreleased reference, so only the
    // retain remains.
    EXPECT_EQ(string->retainCount(), 1);
    EXPECT_TRUE(string->isEqualToString(String::stringWithCharacters(u"kept", 4)));
    EXPECT_FALSE(string->isEqualToString(nullptr));
    string->release();
    cocoa::AutoreleasePool::drainImplicitPool();

    String* empty = String::emptyString();
    EXPECT_EQ(empty, String::emptyString());
    EXPECT_EQ(empty->length(), 0u);
    EXPECT_STREQ(empty->UTF8String(), "");
    // The retain and release pair leaves the shared constant's count at 1, so it is never freed.
    cocoa::retained(empty)->release();
    EXPECT_EQ(empty->retainCount(), 1);
}
