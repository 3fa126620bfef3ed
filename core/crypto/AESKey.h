// The public handle of an AES key (128, 192 or 256 bits), with Base64 of the key bytes as
// its text form. A default handle holds no key; every other constructor makes one, valid
// or not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace plat
{
class AESKey;
}

namespace core
{
namespace crypt
{
namespace aes
{

class InitVector;
class Key;

bool encrypt(const Key& key, const InitVector& iv, const std::string& plainText,
             std::string& cipherTextOut);
bool decrypt(const Key& key, const InitVector& iv, const std::string& cipherText,
             std::string& plainTextOut);

class Key
{
public:
    // No key: invalid, length 0, empty text form.
    Key();
    // A new random key of 128, 192 or 256 bits; any other size gives an invalid key.
    explicit Key(int bits);
    // The key whose text form this is; invalid unless it decodes to 16, 24 or 32 bytes.
    explicit Key(const std::string& text);
    // The given bytes when there are exactly bits / 8 of them; otherwise (an empty vector
    // included) a new random key of that size.
    Key(int bits, const std::vector<unsigned char>& bytes);
    Key(const Key& other);
    virtual ~Key();

    Key& operator=(const Key& other);

    bool valid() const;
    int32_t length() const;
    std::vector<unsigned char> bytes() const;
    std::string serialize() const;

    // Two handles without a key are equal; one with and one without are not; otherwise
    // the sizes and the bytes decide.
    bool operator==(const Key& other) const;
    bool operator!=(const Key& other) const;

private:
    friend bool encrypt(const Key& key, const InitVector& iv, const std::string& plainText,
                        std::string& cipherTextOut);
    friend bool decrypt(const Key& key, const InitVector& iv, const std::string& cipherText,
                        std::string& plainTextOut);

    plat::AESKey* __impl;
};

} // namespace aes
} // namespace crypt
} // namespace core
} // namespace orv
