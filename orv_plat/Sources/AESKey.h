// A key for AES in CBC mode: 128, 192 or 256 bits, or invalid (bit length 0, no bytes).
// Its text form is the Base64 of the key bytes, so keys travel as plain strings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace plat
{

class AESKey
{
public:
    // An invalid key.
    AESKey();
    // The key whose text form this is; an invalid key unless it decodes to 16, 24 or 32
    // bytes.
    explicit AESKey(const std::string& text);
    // A new random key of 128, 192 or 256 bits; any other size, or a failing random
    // source, gives an invalid key.
    explicit AESKey(int bits);
    // The given bytes when there are exactly bits / 8 of them; otherwise (an empty vector
    // included) a new random key of that size.
    AESKey(int bits, const std::vector<unsigned char>& bytes);
    AESKey(const AESKey& other);
    virtual ~AESKey();

    // Takes the source's size and bytes when it is a usable key; an unusable source
    // makes this key invalid too.
    AESKey& operator=(const AESKey& other);

    bool valid() const { return __bitLength != 0; }
    int32_t length() const { return __bitLength; }
    const std::vector<unsigned char>& bytes() const { return __bytes; }

    // Base64 of the bytes; empty without bytes.
    std::string serialize() const;

    bool operator==(const AESKey& other) const;
    bool operator!=(const AESKey& other) const { return !(*this == other); }

private:
    // Fills the bytes for a size of 128, 192 or 256 bits: the given bytes when they number
    // exactly bits / 8, else random ones. False, with no bytes, for any other size or a
    // failing random source. The bit length is left to the caller.
    bool __generateBytes(int bits, const std::vector<unsigned char>* bytes = nullptr);

    int32_t __bitLength;
    std::vector<unsigned char> __bytes;
};

} // namespace plat
} // namespace orv
