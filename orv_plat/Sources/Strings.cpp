/*
 * Converts text between std::string and the Cocoa string wrapper, trying UTF-8 first and the
 * default C-string encoding second, and reads and writes the 36-character UUID text. The two
 * readers in the anonymous namespace turn any library exception other than out-of-memory into
 * null, which lets stdStringToNSString fall back to the other encoding. UUID text is parsed by
 * Boost's string generator, and random UUIDs get their bytes from OpenSSL and share the same
 * formatter.
 */
#include "orv_plat/Sources/Strings.h"

#include "platform/cocoa/String.h"

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid.hpp>
#include <openssl/rand.h>

#include <new>
#include <stdexcept>

namespace orv
{
namespace plat
{

namespace
{

cocoa::String* readUTF8(const std::string& text)
{
    try
    {
        return cocoa::String::stringWithUTF8String(text.c_str());
    }
    catch (const std::bad_alloc&)
    {
        // Out-of-memory is passed on so that it is not taken for text in the wrong encoding.
        throw;
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
}

cocoa::String* readDefaultEncoding(const std::string& text)
{
    try
    {
        return cocoa::String::stringWithCString(text.c_str(),
                                                cocoa::String::defaultCStringEncoding());
    }
    catch (const std::bad_alloc&)
    {
        throw;
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
}

} // namespace

cocoa::String* stdStringToNSString(const std::string& text)
{
    cocoa::String* string = readUTF8(text);
    // Non-empty bytes that read as an empty string also count as a failed UTF-8 read. Empty text
    // gives an empty UTF-8 string and skips the fallback.
    if (string == nullptr || (string->length() == 0 && !text.empty()))
    {
        string = readDefaultEncoding(text);
        if (string == nullptr)
            string = cocoa::String::emptyString();
    }
    return string;
}

std::string nsStringToStdString(const cocoa::String* string)
{
    if (string == nullptr)
        return std::string();

    const char* bytes = nullptr;
    try
    {
        bytes = string->UTF8String();
    }
    catch (const std::bad_alloc&)
    {
        throw;
    }
    catch (const std::exception&)
    {
        bytes = nullptr;
    }
    // Runs both when UTF8String raises and when it returns null.
    if (bytes == nullptr)
    {
        try
        {
            bytes = string->cStringUsingEncoding(cocoa::String::defaultCStringEncoding());
        }
        catch (const std::bad_alloc&)
        {
            throw;
        }
        catch (const std::exception&)
        {
            bytes = nullptr;
        }
    }
    // std::string(bytes) stops at the first NUL.
    return bytes == nullptr ? std::string() : std::string(bytes);
}

std::string bytesToUUIDString(std::vector<unsigned char> bytes)
{
    if (bytes.size() != 16)
        return std::string();
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        // The dash comes before byte index 4, 6, 8 and 10, which gives the 8-4-4-4-12 grouping of
        // digits.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        // High nibble first: byte 0xA7 gives "a7".
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

std::vector<unsigned char> uuidStringToBytes(const std::string& text)
{
    boost::uuids::uuid uuid;
    try
    {
        // Malformed text makes the generator throw std::runtime_error.
        uuid = boost::uuids::string_generator()(text);
    }
    catch (const std::runtime_error&)
    {
        return std::vector<unsigned char>();
    }
    if (uuid.is_nil())
        return std::vector<unsigned char>();
    return std::vector<unsigned char>(uuid.begin(), uuid.end());
}

std::string randomUUID()
{
    std::vector<unsigned char> bytes(16, 0);
    // RAND_bytes returns 1 only on success.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        return std::string();
    return bytesToUUIDString(std::move(bytes));
}

} // namespace plat
} // namespace orv
