/*
 * Builds and copies AES keys from Base64 text, from a requested size, or from given bytes. Every
 * path ends in one of two states: a bit length of 128, 192 or 256 with bits / 8 bytes, or a bit
 * length of 0 with no bytes. The int constructors go through __generateBytes, which fills or
 * clears the bytes and reports success. Only after that success do they set the bit length, so a
 * failure keeps the 0 from the initialiser list.
 */
#include "orv_plat/Sources/AESKey.h"

#include "utils/Strings.h"

#include <openssl/rand.h>

namespace orv
{
namespace plat
{

namespace
{

bool isAESSize(int bits)
{
    return bits == 128 || bits == 192 || bits == 256;
}

} // namespace

AESKey::AESKey() : __bitLength(0) {}

AESKey::AESKey(const std::string& text) : __bitLength(0)
{
    if (text.empty())
        return;
    const std::string decoded = utils::base64Decode(text);
    // The size check works on the decoded bytes, not on the text: 24 decoded bytes give 192 bits
    // and are accepted, while 20 bytes give 160 bits and leave the key invalid.
    const int bits = static_cast<int>(decoded.size() * 8);
    if (decoded.empty() || !isAESSize(bits))
        return;
    __bytes.assign(decoded.begin(), decoded.end());
    __bitLength = bits;
}

AESKey::AESKey(int bits) : __bitLength(0)
{
    if (__generateBytes(bits))
        __bitLength = bits;
}

AESKey::AESKey(int bits, const std::vector<unsigned char>& bytes) : __bitLength(0)
{
    // An empty vector is passed on as nullptr. A non-empty vector of the wrong length fails the
    // size test inside __generateBytes. Either way the key gets random bytes.
    if (__generateBytes(bits, bytes.empty() ? nullptr : &bytes))
        __bitLength = bits;
}

AESKey::AESKey(const AESKey& other) : __bitLength(other.__bitLength), __bytes(other.__bytes) {}

AESKey::~AESKey() = default;

AESKey& AESKey::operator=(const AESKey& other)
{
    if (this == &other)
        return *this;
    // Copying a key that has bytes but a bit length of 0, or the other way round, is treated as
    // copying an invalid key.
    if (other.valid() && !other.__bytes.empty())
    {
        __bitLength = other.__bitLength;
        __bytes = other.__bytes;
    }
    else
    {
        __bitLength = 0;
        __bytes.clear();
    }
    return *this;
}

std::string AESKey::serialize() const
{
    if (__bytes.empty())
        return std::string();
    return utils::base64Encode(std::string(__bytes.begin(), __bytes.end()));
}

bool AESKey::operator==(const AESKey& other) const
{
    return __bitLength == other.__bitLength && __bytes == other.__bytes;
}

bool AESKey::__generateBytes(int bits, const std::vector<unsigned char>* bytes)
{
    __bytes.clear();
    if (!isAESSize(bits))
        return false;
    // For example, 192 / 8 gives 24 bytes. The earlier size check means the division is always
    // exact.
    const size_t count = static_cast<size_t>(bits / 8);
    if (bytes != nullptr && bytes->size() == count)
    {
        __bytes = *bytes;
        return true;
    }
    std::vector<unsigned char> random(count, 0);
    // RAND_bytes reports success with 1. On failure __bytes is still the empty vector from the
    // clear above, so the caller sees false and no bytes.
    if (RAND_bytes(random.data(), static_cast<int>(count)) != 1)
        return false;
    __bytes.swap(random);
    return true;
}

} // namespace plat
} // namespace orv
