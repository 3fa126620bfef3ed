// The public handle of an RSA private key, with the Base64 of the PKCS#1 DER structure
// RSAPrivateKey as its text form. A default handle holds no key; one made from text holds a
// platform key, which is invalid when the text was unusable.
#pragma once

#include <string>

namespace orv
{
namespace plat
{
class PrivateRSAKey;
}

namespace core
{
namespace crypt
{
namespace rsa
{

class PrivateKey;
class PublicKey;

bool generateKeyPair(int bits, PrivateKey& privateKeyOut, PublicKey& publicKeyOut);
bool decryptWithPrivateKey(const PrivateKey& privateKey, const std::string& cipherText,
                           std::string& plainTextOut);
bool encryptWithPrivateKey(const PrivateKey& privateKey, const std::string& plainText,
                           std::string& cipherTextOut);

class PrivateKey
{
public:
    // No key.
    PrivateKey();
    // The key whose text form this is; unusable text gives an invalid key.
    explicit PrivateKey(const std::string& text);
    PrivateKey(const PrivateKey& other);
    virtual ~PrivateKey();

    PrivateKey& operator=(const PrivateKey& other);

    bool valid() const;
    // The modulus size in bits (2048 for a 2048-bit key); 0 without a key.
    int length() const;
    std::string serialize() const;

    // Two handles without a platform key are equal; one with and one without are not;
    // otherwise the text forms decide (so two keys made from unusable text are equal).
    bool operator==(const PrivateKey& other) const;
    bool operator!=(const PrivateKey& other) const;

private:
    friend bool generateKeyPair(int bits, PrivateKey& privateKeyOut, PublicKey& publicKeyOut);
    friend bool decryptWithPrivateKey(const PrivateKey& privateKey, const std::string& cipherText,
                                      std::string& plainTextOut);
    friend bool encryptWithPrivateKey(const PrivateKey& privateKey, const std::string& plainText,
                                      std::string& cipherTextOut);

    plat::PrivateRSAKey* __impl;
};

} // namespace rsa
} // namespace crypt
} // namespace core
} // namespace orv
