/*
 * Manages one owned OpenSSL key object for an RSA public key: the constructors read it from text
 * or duplicate another's, assignment swaps it through __adopt, the destructor frees it, and the
 * text form and comparison go through the shared coding helpers with the public selection.
 */
#include "orv_plat/Sources/PublicRSAKey.h"

#include "orv_plat/Sources/RSAKeyCoding.h"

#include <openssl/evp.h>

namespace orv
{
namespace plat
{

PublicRSAKey::PublicRSAKey() : __key(nullptr) {}

PublicRSAKey::PublicRSAKey(const std::string& text) : __key(detail::rsaKeyFromText(text, false)) {}

PublicRSAKey::PublicRSAKey(const PublicRSAKey& other)
    : __key(other.__key == nullptr ? nullptr : EVP_PKEY_dup(other.__key))
{
}

PublicRSAKey::~PublicRSAKey()
{
    EVP_PKEY_free(__key);
}

PublicRSAKey& PublicRSAKey::operator=(const PublicRSAKey& other)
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

int PublicRSAKey::length() const
{
    return __key == nullptr ? 0 : EVP_PKEY_get_size(__key) * 8;
}

std::string PublicRSAKey::serialize() const
{
    return detail::rsaKeyToText(__key, false);
}

bool PublicRSAKey::operator==(const PublicRSAKey& other) const
{
    if (__key == nullptr || other.__key == nullptr)
        return __key == other.__key;
    return serialize() == other.serialize();
}

void PublicRSAKey::__adopt(EVP_PKEY* key)
{
    EVP_PKEY_free(__key);
    __key = key;
}

} // namespace plat
} // namespace orv
