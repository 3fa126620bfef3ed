/*
 * Implements the private key handle over at most one platform key, null for a default handle and
 * its copies. Copies clone it, the destructor deletes it, and queries answer invalid, 0 or empty
 * without it.
 */
#include "core/crypto/RSAPrivateKey.h"

#include "orv_plat/Sources/PrivateRSAKey.h"

namespace orv
{
namespace core
{
namespace crypt
{
namespace rsa
{

PrivateKey::PrivateKey() : __impl(nullptr) {}

PrivateKey::PrivateKey(const std::string& text) : __impl(new plat::PrivateRSAKey(text)) {}

PrivateKey::PrivateKey(const PrivateKey& other)
    : __impl(other.__impl == nullptr ? nullptr : new plat::PrivateRSAKey(*other.__impl))
{
}

PrivateKey::~PrivateKey()
{
    delete __impl;
}

// Copies before deleting the old key; the self check stops the delete from freeing the source.
PrivateKey& PrivateKey::operator=(const PrivateKey& other)
{
    if (this == &other)
        return *this;
    plat::PrivateRSAKey* copy =
        other.__impl == nullptr ? nullptr : new plat::PrivateRSAKey(*other.__impl);
    delete __impl;
    __impl = copy;
    return *this;
}

bool PrivateKey::valid() const
{
    return __impl != nullptr && __impl->valid();
}

int PrivateKey::length() const
{
    return __impl == nullptr ? 0 : __impl->length();
}

std::string PrivateKey::serialize() const
{
    return __impl == nullptr ? std::string() : __impl->serialize();
}

bool PrivateKey::operator==(const PrivateKey& other) const
{
    if (__impl == nullptr || other.__impl == nullptr)
        return __impl == other.__impl;
    // Compares the text forms rather than any key fields, so each comparison costs two
    // serializations.
    return __impl->serialize() == other.__impl->serialize();
}

bool PrivateKey::operator!=(const PrivateKey& other) const
{
    return !(*this == other);
}

} // namespace rsa
} // namespace crypt
} // namespace core
} // namespace orv
