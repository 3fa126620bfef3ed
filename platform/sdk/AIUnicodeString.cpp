/*
 * Wraps a host Unicode string object behind ai::UnicodeString, reaching the host through the
 * Unicode string suite on every call. Each method opens the suite for that call and forwards to
 * it. A missing suite or a failed call becomes an empty result: a null handle, length 0, code
 * point 0 or empty text. A null handle stands for the empty string. Copying asks the host for a
 * new object, moving hands the handle over, and adopt gives back the held object before taking
 * another.
 */
#include "platform/sdk/AIUnicodeString.h"

#include "platform/sdk/ScopedSuite.h"

#include <utility>

namespace ai
{

namespace
{

// Fixes the suite name and version, so each method opens the suite with one declaration.
struct UnicodeSuite : ScopedSuite<AIUnicodeStringSuite>
{
    UnicodeSuite() : ScopedSuite(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion) {}
};

// Null text gives a null handle without opening the suite; any failure answers null rather than
// whatever Initialize left in impl.
AIUnicodeStringRef fromBytes(const char* text, size_t byteCount, AICharacterEncoding encoding)
{
    AIUnicodeStringRef impl = nullptr;
    if (text == nullptr)
        return impl;
    UnicodeSuite suite;
    if (!suite || suite->Initialize(&impl, text, byteCount, encoding) != kNoErr)
        return nullptr;
    return impl;
}

} // namespace

UnicodeString::UnicodeString() : __impl(nullptr) {}

// No byte count is known here, so kAIUnicodeStringToTerminator is passed in its place.
UnicodeString::UnicodeString(const char* text, AICharacterEncoding encoding)
    : __impl(fromBytes(text, kAIUnicodeStringToTerminator, encoding))
{
}

UnicodeString::UnicodeString(const char* text, size_type byteCount, AICharacterEncoding encoding)
    : __impl(fromBytes(text, byteCount, encoding))
{
}

UnicodeString::UnicodeString(const std::string& text, AICharacterEncoding encoding)
    : __impl(fromBytes(text.data(), text.size(), encoding))
{
}

// Null units give the empty string without a host call; a failed InitializeUTF16 resets the handle
// to null.
UnicodeString::UnicodeString(const ASUnicode* units, size_type count) : __impl(nullptr)
{
    if (units == nullptr)
        return;
    UnicodeSuite suite;
    if (!suite || suite->InitializeUTF16(&__impl, units, count) != kNoErr)
        __impl = nullptr;
}

UnicodeString::UnicodeString(const std::basic_string<ASUnicode>& units)
    : UnicodeString(units.data(), units.size())
{
}

UnicodeString::UnicodeString(size_type count, ASUTF32Char codePoint) : __impl(nullptr)
{
    UnicodeSuite suite;
    if (!suite || suite->InitializeRepeated(&__impl, count, codePoint) != kNoErr)
        __impl = nullptr;
}

// A null source copies to null without opening the suite.
UnicodeString::UnicodeString(const UnicodeString& other) : __impl(nullptr)
{
    if (other.__impl == nullptr)
        return;
    UnicodeSuite suite;
    if (!suite || suite->Copy(&__impl, other.__impl) != kNoErr)
        __impl = nullptr;
}

UnicodeString::UnicodeString(UnicodeString&& other) noexcept : __impl(other.__impl)
{
    other.__impl = nullptr;
}

// The copy is built first and swapped in; the temporary's destructor then gives back the previous
// object through adopt. If the copy fails, this string ends up empty.
UnicodeString& UnicodeString::operator=(const UnicodeString& other)
{
    if (this != &other)
    {
        UnicodeString copy(other);
        std::swap(__impl, copy.__impl);
    }
    return *this;
}

// The moved-from string takes this object and gives it back when it is destroyed.
UnicodeString& UnicodeString::operator=(UnicodeString&& other) noexcept
{
    std::swap(__impl, other.__impl);
    return *this;
}

UnicodeString::~UnicodeString()
{
    adopt(nullptr);
}

// The held object is destroyed only when it differs from the new handle, so adopting the handle
// already held keeps it alive.
void UnicodeString::adopt(AIUnicodeStringRef impl)
{
    if (__impl != nullptr && __impl != impl)
    {
        // Without a host the object cannot be given back; it stays with the host that made it.
        UnicodeSuite suite;
        if (suite)
            suite->Destroy(__impl);
    }
    __impl = impl;
}

// A null handle and a failed query both count as 0, so empty() is true for either.
UnicodeString::size_type UnicodeString::length() const
{
    if (__impl == nullptr)
        return 0;
    UnicodeSuite suite;
    size_t length = 0;
    if (!suite || suite->Length(__impl, &length) != kNoErr)
        return 0;
    return length;
}

bool UnicodeString::empty() const
{
    return length() == 0;
}

// An index the host refuses also answers 0.
ASUTF32Char UnicodeString::at(size_type index) const
{
    if (__impl == nullptr)
        return 0;
    UnicodeSuite suite;
    ASUTF32Char codePoint = 0;
    if (!suite || suite->CharAt(__impl, index, &codePoint) != kNoErr)
        return 0;
    return codePoint;
}

// An empty string has no object to append to, so it takes a copy of the other's object instead; an
// Append error is ignored.
UnicodeString& UnicodeString::append(const UnicodeString& other)
{
    if (other.__impl == nullptr)
        return *this;
    UnicodeSuite suite;
    if (!suite)
        return *this;
    if (__impl == nullptr)
    {
        AIUnicodeStringRef copy = nullptr;
        if (suite->Copy(&copy, other.__impl) == kNoErr)
            __impl = copy;
    }
    else
    {
        suite->Append(__impl, other.__impl);
    }
    return *this;
}

std::basic_string<ASUnicode> UnicodeString::as_ASUnicode() const
{
    if (__impl == nullptr)
        return std::basic_string<ASUnicode>();
    UnicodeSuite suite;
    const ASUnicode* units = nullptr;
    size_t count = 0;
    // A null buffer is treated like a failure, since constructing from it would be invalid.
    if (!suite || suite->GetUTF16(__impl, &units, &count) != kNoErr || units == nullptr)
        return std::basic_string<ASUnicode>();
    return std::basic_string<ASUnicode>(units, count);
}

std::string UnicodeString::as_UTF8() const
{
    return getInStdString(kAIUTF8CharacterEncoding);
}

std::string UnicodeString::getInStdString(AICharacterEncoding encoding) const
{
    if (__impl == nullptr)
        return std::string();
    UnicodeSuite suite;
    const char* bytes = nullptr;
    size_t count = 0;
    if (!suite || suite->GetBytes(__impl, encoding, &bytes, &count) != kNoErr || bytes == nullptr)
        return std::string();
    return std::string(bytes, count);
}

// Identical handles, both null included, compare equal without the host. If the suite fails,
// handle addresses decide the order instead of the text. The host's order is reduced to -1, 0 or
// 1.
int UnicodeString::compare(const UnicodeString& other) const
{
    if (__impl == other.__impl)
        return 0;
    UnicodeSuite suite;
    int32_t order = 0;
    if (!suite || suite->Compare(__impl, other.__impl, &order) != kNoErr)
        return __impl < other.__impl ? -1 : 1;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace ai
