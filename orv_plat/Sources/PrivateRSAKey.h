// An RSA private key: one owned OpenSSL key object, or none. Its text form is the Base64 of
// the PKCS#1 DER structure RSAPrivateKey.
#pragma once

#include <openssl/types.h>

#include <string>

namespace orv
{
namespace plat
{

class PublicRSAKey;
class PrivateRSAKey;

class PrivateRSAKey
{
public:
    // No key.
    PrivateRSAKey();
    // The key whose text form this is; no key for unusable text.
    explicit PrivateRSAKey(const std::string& text);
    // Holds a duplicate of the other's key object.
    PrivateRSAKey(const PrivateRSAKey& other);
    virtual ~PrivateRSAKey();

    // Replaces the held key by a duplicate of the source's; a source without a key changes
    // nothing.
    PrivateRSAKey& operator=(const PrivateRSAKey& other);

    bool valid() const { return __key != nullptr; }
    // The modulus size in bytes times 8 (2048 for a 2048-bit key); 0 without a key.
    int length() const;
    // The held key object, still owned by this key; null without one.
    EVP_PKEY* key() const { return __key; }

    // The text form; empty without a key.
    std::string serialize() const;

    // Equal when both hold no key, or both hold one and their text forms are equal.
    bool operator==(const PrivateRSAKey& other) const;
    bool operator!=(const PrivateRSAKey& other) const { return !(*this == other); }

private:
    friend bool generateRSAKeyPair(int bits, PrivateRSAKey& privateKey, PublicRSAKey& publicKey);

    // Takes over the key object, freeing the one held before.
    void __adopt(EVP_PKEY* key);

    EVP_PKEY* __key;
};

} // namespace plat
} // namespace orv
