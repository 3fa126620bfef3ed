/*
 * Implements the key handle over at most one platform key, which is null for a default handle.
 * Copies clone it, the destructor deletes it, and each query answers invalid, 0 or empty while no
 * key is held.
 */
#include "core/crypto/AESKey.h"

#include "orv_plat/Sources/AESKey.h"

namespace orv
{
namespace core
{
namespace crypt
{
namespace aes
{

Key::Key() : __impl(nullptr) {}

Key::Key(int bits) : __impl(new plat::AESKey(bits)) {}

Key::Key(const std::string& text) : __impl(new plat::AESKey(text)) {}

Key::Key(int bits, const std::vector<unsigned char>& bytes) : __impl(new plat::AESKey(bits, bytes))
{
}

Key::Key(const Key& other)
    : __impl(other.__impl == nullptr ? nullptr : new plat::AESKey(*other.__impl))
{
}

Key::~Key()
{
    delete __impl;
}

// Makes the copy before deleting the old key, and returns early on self-assignment, where the
// delete would free the source.
Key& Key::operator=(const Key& other)
{
    if (this == &other)
        return *this;
    plat::AESKey* copy = other.__impl == nullptr ? nullptr : new plat::AESKey(*other.__impl);
    delete __impl;
    __impl = copy;
    return *this;
}

bool Key::valid() const
{
    return __impl != nullptr && __impl->valid();
}

int32_t Key::length() const
{
    return __impl == nullptr ? 0 : __impl->length();
}

std::vector<unsigned char> Key::bytes() const
{
    return __impl == nullptr ? std::vector<unsigned char>() : __impl->bytes();
}

std::string Key::serialize() const
{
    return __impl == nullptr ? std::string() : __impl->serialize();
}

bool Key::operator==(const Key& other) const
{
    // Without a platform key on either side, equality reduces to both being null; e.g. a default
    // handle equals another default handle but not a Key(128).
    if (__impl == nullptr || other.__impl == nullptr)
        return __impl == other.__impl;
    return __impl->length() == other.__impl->length() && __impl->bytes() == other.__impl->bytes();
}

bool Key::operator!=(const Key& other) const
{
    return !(*this == other);
}

} // namespace aes
} // namespace crypt
} // namespace core
} // namespace orv
