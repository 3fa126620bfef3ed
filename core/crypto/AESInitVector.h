// The public handle of an AES initialisation vector: 16 bytes with Base64 as their text
// form. Every handle holds a vector; one made from unusable text holds no bytes, and
// encryption with it fails.
#pragma once

#include <string>
#include <vector>

namespace orv
{
namespace plat
{
class AESInitializationVector;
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

class InitVector
{
public:
    // 16 new random bytes (none, and so unusable, should the random source fail).
    InitVector();
    // The vector whose text form this is; no bytes unless it decodes to exactly 16 bytes.
    explicit InitVector(const std::string& text);
    InitVector(const InitVector& other);
    virtual ~InitVector();

    InitVector& operator=(const InitVector& other);

    std::vector<unsigned char> bytes() const;
    std::string serialize() const;

    // The bytes decide.
    bool operator==(const InitVector& other) const;
    bool operator!=(const InitVector& other) const;

private:
    friend bool encrypt(const Key& key, const InitVector& iv, const std::string& plainText,
                        std::string& cipherTextOut);
    friend bool decrypt(const Key& key, const InitVector& iv, const std::string& cipherText,
                        std::string& plainTextOut);

    plat::AESInitializationVector* __impl;
};

} // namespace aes
} // namespace crypt
} // namespace core
} // namespace orv
