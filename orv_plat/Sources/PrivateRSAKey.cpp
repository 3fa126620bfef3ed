/*
 * Manages one owned OpenSSL key object for an RSA private key: the constructors read it from text
 * or duplicate another's, assignment swaps it through __adopt, the destructor frees it, and the
 * text form and comparison go through the shared coding helpers with the private selection.
 */
#include "orv_plat/Sources/PrivateRSAKey.h"

#include "orv_plat/Sources/RSAKeyCoding.h"

#include <openssl/evp.h>

namespace orv
{
namespace plat
{

PrivateRSAKey::PrivateRSAKey() : __key(nullptr) {}

PrivateRSAKey::PrivateRSAKey(const std::string& text) : __key(detail::rsaKeyFromText(text, true)) {}

PrivateRSAKey::PrivateRSAKey(const PrivateRSAKey& other)
    : __key(other.__key == nullptr ? nullptr : EVP_PKEY_dup(other.__key))
{
}

PrivateRSAKey::~PrivateRSAKey()
{
    EVP_PKEY_free(__key);
}

PrivateRSAKey& PrivateRSAKey::operator=(const PrivateRSAKey& other)
{
    // Self-assignment, a source without a key and a failed duplication all leave the held key as
    // it was; only a successful duplicate replaces it.
    if (this != &other && other.__key != nullptr)
    {
        EVP_PKEY* duplicate = EVP_PKEY_dup(other.__key);
        if (duplicate != nullptr)
            __adopt(duplicate);
    }
    return *this;
}

int PrivateRSAKey::length() const
{
    return __key == nullptr ? 0 : EVP_PKEY_get_size(__key) * 8;
}

std::string PrivateRSAKey::serialize() const
{
    return detail::rsaKeyToText(__key, true);
}

bool PrivateRSAKey::operator==(const PrivateRSAKey& other) const
{
    if (__key == nullptr || other.__key == nullptr)
        return __key == other.__key;
    return serialize() == other.serialize();
}

void PrivateRSAKey::__adopt(EVP_PKEY* key)
{
    EVP_PKEY_free(__key);
    __key = key;
}

} // namespace plat
} // namespace orv
