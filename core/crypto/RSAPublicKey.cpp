/*
 * Implements the public key handle. It owns at most one platform key, null for a default handle
 * and its copies, clones it on copy and assignment, deletes it on destruction, and answers
 * invalid, 0 or empty without one.
 */
#include "core/crypto/RSAPublicKey.h"

#include "orv_plat/Sources/PublicRSAKey.h"

namespace orv
{
namespace core
{
namespace crypt
{
namespace rsa
{

PublicKey::PublicKey() : __impl(nullptr) {}

PublicKey::PublicKey(const std::string& text) : __impl(new plat::PublicRSAKey(text)) {}

PublicKey::PublicKey(const PublicKey& other)
    : __impl(other.__impl == nullptr ? nullptr : new plat::PublicRSAKey(*other.__impl))
{
}

PublicKey::~PublicKey()
{
    delete __impl;
}

// The copy is made first and the old key deleted after, so without this check a self-assignment
// would free its own source.
PublicKey& PublicKey::operator=(const PublicKey& other)
{
    if (this == &other)
        return *this;
    plat::PublicRSAKey* copy =
        other.__impl == nullptr ? nullptr : new plat::PublicRSAKey(*other.__impl);
    delete __impl;
    __impl = copy;
    return *this;
}

bool PublicKey::valid() const
{
    return __impl != nullptr && __impl->valid();
}

int PublicKey::length() const
{
    return __impl == nullptr ? 0 : __impl->length();
}

std::string PublicKey::serialize() const
{
    return __impl == nullptr ? std::string() : __impl->serialize();
}

bool PublicKey::operator==(const PublicKey& other) const
{
    if (__impl == nullptr || other.__impl == nullptr)
        return __impl == other.__impl;
    // Serializes both keys on each call and compares the strings.
    return __impl->serialize() == other.__impl->serialize();
}

bool PublicKey::operator!=(const PublicKey& other) const
{
    return !(*this == other);
}

} // namespace rsa
} // namespace crypt
} // namespace core
} // namespace orv
