// "AI Unicode String Suite": strings are code-point sequences; UTF-16 and byte forms are made
// on request and kept until the text changes.
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

#include <cstring>

namespace orv
{
namespace host
{

namespace
{

// Every entry point first calls enter; when it gives no host, the error enter reported is returned
// and nothing else happens.
const char* const kSuite = kAIUnicodeStringSuite;

bool knownEncoding(AICharacterEncoding encoding)
{
    return encoding == kAIPlatformCharacterEncoding || encoding == kAIUTF8CharacterEncoding;
}

// The string a reference names; the empty string for null. False for an unknown reference.
bool textOfRef(Host* host, AIUnicodeStringRef string, const std::u32string*& text)
{
    // Shared static so a null reference can hand out a pointer like any other; a pointer into a
    // live string stays good only until that string changes or is destroyed.
    static const std::u32string empty;
    if (string == nullptr)
    {
        text = &empty;
        return true;
    }
    _t_AIUnicodeStringImpl* impl = host->unicodeStrings().find(string);
    if (impl == nullptr)
        return false;
    text = &impl->text;
    return true;
}

AIErr make(Host* host, AIUnicodeStringRef* string, std::u32string text)
{
    // Refused before a registry object is made, so a null out-parameter creates nothing.
    if (string == nullptr)
        return kBadParameterErr;
    _t_AIUnicodeStringImpl* impl = host->unicodeStrings().create();
    impl->text = std::move(text);
    *string = impl;
    return kNoErr;
}

AIErr Initialize(AIUnicodeStringRef* string, const char* bytes, size_t byteCount,
                 AICharacterEncoding encoding)
{
    SPErr err;
    Host* host = enter(kSuite, "Initialize", err);
    if (host == nullptr)
        return err;
    if (bytes == nullptr || !knownEncoding(encoding))
        return kBadParameterErr;
    // kAIUnicodeStringToTerminator means the text ends at its first NUL byte.
    if (byteCount == kAIUnicodeStringToTerminator)
        byteCount = std::strlen(bytes);
    return make(host, string, decodeUTF8(bytes, byteCount));
}

AIErr InitializeUTF16(AIUnicodeStringRef* string, const ASUnicode* units, size_t count)
{
    SPErr err;
    Host* host = enter(kSuite, "InitializeUTF16", err);
    if (host == nullptr)
        return err;
    if (units == nullptr)
        return kBadParameterErr;
    // Counts units up to the first 0 unit; the terminator itself is not decoded.
    if (count == kAIUnicodeStringToTerminator)
        for (count = 0; units[count] != 0; ++count)
        {
        }
    return make(host, string, decodeUTF16(units, count));
}

AIErr InitializeRepeated(AIUnicodeStringRef* string, size_t count, ASUTF32Char codePoint)
{
    SPErr err;
    Host* host = enter(kSuite, "InitializeRepeated", err);
    if (host == nullptr)
        return err;
    // A code point that is not a scalar value is repeated as U+FFFD; a count of 0 makes the empty
    // string.
    return make(host, string, std::u32string(count, scalarOrReplacement(codePoint)));
}

AIErr Copy(AIUnicodeStringRef* string, AIUnicodeStringRef source)
{
    SPErr err;
    Host* host = enter(kSuite, "Copy", err);
    if (host == nullptr)
        return err;
    const std::u32string* text = nullptr;
    if (!textOfRef(host, source, text))
        return kBadParameterErr;
    // The copy owns its own text; a null source gives an empty new string.
    return make(host, string, *text);
}

AIErr Destroy(AIUnicodeStringRef string)
{
    SPErr err;
    Host* host = enter(kSuite, "Destroy", err);
    if (host == nullptr)
        return err;
    // A reference the registry does not know is refused rather than ignored.
    return host->unicodeStrings().destroy(string) ? kNoErr : kBadParameterErr;
}

AIErr Length(AIUnicodeStringRef string, size_t* length)
{
    SPErr err;
    Host* host = enter(kSuite, "Length", err);
    if (host == nullptr)
        return err;
    const std::u32string* text = nullptr;
    // Counts code points, not UTF-16 units: U+1F600 has length 1 here but GetUTF16 gives 2 units
    // for it.
    if (!textOfRef(host, string, text) || length == nullptr)
        return kBadParameterErr;
    *length = text->size();
    return kNoErr;
}

AIErr CharAt(AIUnicodeStringRef string, size_t index, ASUTF32Char* codePoint)
{
    SPErr err;
    Host* host = enter(kSuite, "CharAt", err);
    if (host == nullptr)
        return err;
    const std::u32string* text = nullptr;
    if (!textOfRef(host, string, text) || codePoint == nullptr)
        return kBadParameterErr;
    // index is in code points, as Length counts them.
    if (index >= text->size())
        return kOutOfRangeErr;
    *codePoint = (*text)[index];
    return kNoErr;
}

AIErr Append(AIUnicodeStringRef string, AIUnicodeStringRef other)
{
    SPErr err;
    Host* host = enter(kSuite, "Append", err);
    if (host == nullptr)
        return err;
    _t_AIUnicodeStringImpl* impl = host->unicodeStrings().find(string);
    const std::u32string* text = nullptr;
    if (impl == nullptr || !textOfRef(host, other, text))
        return kBadParameterErr;
    // Copied first because other may be string itself, whose text the append changes.
    const std::u32string tail = *text;
    impl->text += tail;
    // The cached UTF-16 and byte forms no longer match the text, so they are dropped; pointers
    // handed out for them earlier are no longer valid.
    impl->utf16.clear();
    impl->bytes.clear();
    return kNoErr;
}

AIErr GetUTF16(AIUnicodeStringRef string, const ASUnicode** units, size_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "GetUTF16", err);
    if (host == nullptr)
        return err;
    _t_AIUnicodeStringImpl* impl = host->unicodeStrings().find(string);
    if (impl == nullptr || units == nullptr || count == nullptr)
        return kBadParameterErr;
    // Re-encoded on every call into the string's own buffer; the pointer returned stays valid only
    // until that buffer is rewritten or cleared (the next GetUTF16, an Append), and count excludes
    // the terminating 0.
    impl->utf16 = encodeUTF16(impl->text);
    *units = impl->utf16.c_str();
    *count = impl->utf16.size();
    return kNoErr;
}

AIErr GetBytes(AIUnicodeStringRef string, AICharacterEncoding encoding, const char** bytes,
               size_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "GetBytes", err);
    if (host == nullptr)
        return err;
    _t_AIUnicodeStringImpl* impl = host->unicodeStrings().find(string);
    if (impl == nullptr || bytes == nullptr || count == nullptr || !knownEncoding(encoding))
        return kBadParameterErr;
    // Same caching as GetUTF16, in the bytes buffer; count excludes the terminating NUL that c_str
    // adds.
    impl->bytes = encodeUTF8(impl->text);
    *bytes = impl->bytes.c_str();
    *count = impl->bytes.size();
    return kNoErr;
}

AIErr Compare(AIUnicodeStringRef a, AIUnicodeStringRef b, int32_t* order)
{
    SPErr err;
    Host* host = enter(kSuite, "Compare", err);
    if (host == nullptr)
        return err;
    const std::u32string* left = nullptr;
    const std::u32string* right = nullptr;
    if (!textOfRef(host, a, left) || !textOfRef(host, b, right) || order == nullptr)
        return kBadParameterErr;
    // Orders by code-point value, not by locale: "B" (U+0042) sorts before "a" (U+0061); a null
    // reference compares equal to an empty string.
    const int c = left->compare(*right);
    *order = c < 0 ? -1 : (c > 0 ? 1 : 0);
    return kNoErr;
}

} // namespace

// Positional initialization: entries must follow the suite's member order.
const AIUnicodeStringSuite gUnicodeStringSuite = {
    Initialize, InitializeUTF16, InitializeRepeated, Copy,     Destroy, Length,
    CharAt,     Append,          GetUTF16,           GetBytes, Compare};

} // namespace host
} // namespace orv
