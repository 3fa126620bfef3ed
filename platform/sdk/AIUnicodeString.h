// ai::UnicodeString: the SDK's Unicode string class, a value over one string object of the
// host's "AI Unicode String Suite". Each operation acquires the suite through sSPBasic for
// the length of the call (ScopedSuite.h), so the class works in any process that has a host.
//
// Failures give empty results rather than exceptions: without a host, or when the host
// refuses, a constructor makes the empty string, length() is 0, at() of an index past the end
// is 0 and the conversions are empty. The empty string needs no host.
#pragma once

#include "platform/sdk/AIUnicodeStringSuite.h"

#include <string>

namespace ai
{

class UnicodeString
{
public:
    typedef size_t size_type;
    static const size_type npos = static_cast<size_type>(-1);

    UnicodeString();
    // Bytes up to the terminating zero, in the given encoding.
    explicit UnicodeString(const char* text,
                           AICharacterEncoding encoding = kAIPlatformCharacterEncoding);
    UnicodeString(const char* text, size_type byteCount, AICharacterEncoding encoding);
    explicit UnicodeString(const std::string& text,
                           AICharacterEncoding encoding = kAIPlatformCharacterEncoding);
    // count UTF-16 units (npos: up to the terminating zero).
    UnicodeString(const ASUnicode* units, size_type count);
    explicit UnicodeString(const std::basic_string<ASUnicode>& units);
    // count repetitions of one code point.
    UnicodeString(size_type count, ASUTF32Char codePoint);

    UnicodeString(const UnicodeString& other);
    UnicodeString(UnicodeString&& other) noexcept;
    UnicodeString& operator=(const UnicodeString& other);
    UnicodeString& operator=(UnicodeString&& other) noexcept;
    ~UnicodeString();

    // Code points.
    size_type length() const;
    bool empty() const;
    // The code point at a code-point index; 0 past the end.
    ASUTF32Char at(size_type index) const;

    UnicodeString& append(const UnicodeString& other);
    UnicodeString& operator+=(const UnicodeString& other) { return append(other); }

    std::basic_string<ASUnicode> as_ASUnicode() const;
    std::string as_UTF8() const;
    std::string getInStdString(AICharacterEncoding encoding) const;

    // Order by code point; a string the host cannot compare counts as equal only to itself.
    int compare(const UnicodeString& other) const;
    bool operator==(const UnicodeString& other) const { return compare(other) == 0; }
    bool operator!=(const UnicodeString& other) const { return compare(other) != 0; }
    bool operator<(const UnicodeString& other) const { return compare(other) < 0; }

    // The host's string object (null for the empty string made without the host). For the
    // host's own suites, which read and fill strings passed to them.
    AIUnicodeStringRef impl() const { return __impl; }
    // Replaces the host object; the string takes ownership (host use only).
    void adopt(AIUnicodeStringRef impl);

private:
    AIUnicodeStringRef __impl;
};

} // namespace ai
