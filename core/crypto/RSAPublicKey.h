// The public handle of an RSA public key, with the Base64 of the PKCS#1 DER structure
// RSAPublicKey as its text form. A default handle holds no key; one made from text holds a
// platform key, which is invalid when the text was unusable.
#pragma once

#include <string>

namespace orv
{
namespace plat
{
class PublicRSAKey;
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
bool encryptWithPublicKey(const PublicKey& publicKey, const std::string& plainText,
                          std::string& cipherTextOut);
bool decryptWithPublicKey(const PublicKey& publicKey, const std::string& cipherText,
                          std::string& plainTextOut);

class PublicKey
{
public:
    // No key.
    PublicKey();
    // The key whose text form this is; unusable text gives an invalid key.
    explicit PublicKey(const std::string& text);
    PublicKey(const PublicKey& other);
    virtual ~PublicKey();

    PublicKey& operator=(const PublicKey& other);

    bool valid() const;
    // The modulus size in bits (2048 for a 2048-bit key); 0 without a key.
    int length() const;
    std::string serialize() const;

    // Two handles without a platform key are equal; one with and one without are not;
    // otherwise the text forms decide (so two keys made from unusable text are equal).
    bool operator==(const PublicKey& other) const;
    bool operator!=(const PublicKey& other) const;

private:
    friend bool generateKeyPair(int bits, PrivateKey& privateKeyOut, PublicKey& publicKeyOut);
    friend bool encryptWithPublicKey(const PublicKey& publicKey, const std::string& plainText,
                                     std::string& cipherTextOut);
    friend bool decryptWithPublicKey(const PublicKey& publicKey, const std::string& cipherText,
                                     std::string& plainTextOut);

    plat::PublicRSAKey* __impl;
};

} // namespace rsa
} // namespace crypt
} // namespace core
} // namespace orv
