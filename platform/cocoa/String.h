// The stand-in for Foundation's immutable string: a reference-counted sequence of UTF-16
// code units, made from and turned back into C strings in UTF-8 or in the default C-string
// encoding (Mac OS Roman, as on an English system).
//
// Rules:
// - The factories return autoreleased objects, or null (nil) when the bytes are not valid
//   in the encoding; a null byte pointer raises std::invalid_argument, as Foundation raises
//   its invalid-argument exception.
// - UTF-8 is read strictly: overlong forms, encoded surrogates, code points above U+10FFFF,
//   stray continuation bytes and cut sequences make the text invalid. No byte-order mark is
//   added or removed.
// - Mac OS Roman maps all 256 byte values, so reading in it never fails; writing in it
//   fails (null) for a character outside its repertoire.
// - UTF8String() and cStringUsingEncoding() return a zero-terminated buffer owned by the
//   string and valid while the string lives; null when the text cannot be written in the
//   encoding (a lone surrogate cannot be written in UTF-8). A NUL character ends the C string.
// - emptyString() is the one constant empty string; it is never freed.
#pragma once

#include "platform/cocoa/Object.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace cocoa
{

using unichar = char16_t;

// Values as Foundation numbers them.
enum StringEncoding : unsigned long
{
    UTF8StringEncoding = 4,
    MacOSRomanStringEncoding = 30,
};

class String : public Object
{
public:
    static String* stringWithUTF8String(const char* bytes);
    static String* stringWithCString(const char* bytes, StringEncoding encoding);
    static String* stringWithCharacters(const unichar* characters, size_t length);

    static StringEncoding defaultCStringEncoding();
    static String* emptyString();

    size_t length() const { return __units.size(); }
    // Raises std::out_of_range beyond the end, as Foundation raises its range exception.
    unichar characterAtIndex(size_t index) const;
    const std::u16string& characters() const { return __units; }
    bool isEqualToString(const String* other) const;

    const char* UTF8String() const;
    // The text itself.
    std::string description() const override;
    const char* cStringUsingEncoding(StringEncoding encoding) const;

private:
    explicit String(std::u16string units);

    struct __CString
    {
        bool valid = false;
        std::string bytes;

        // Every member above, by type (Layout.h).
        void __layout(Layout& layout) const;
    };

    std::u16string __units;
    // Each encoding's bytes are made once and then kept, so that returned pointers stay
    // valid while the string lives.
    mutable std::mutex __cacheMutex;
    mutable std::map<StringEncoding, __CString> __cStrings;

public:
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
