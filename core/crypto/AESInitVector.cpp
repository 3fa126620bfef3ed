/*
 * Implements the vector handle as the sole owner of one platform vector. Copies and assignment
 * clone it, the destructor deletes it, and reads give empty results when no platform object is
 * held.
 */
#include "core/crypto/AESInitVector.h"

#include "orv_plat/Sources/AESInitializationVector.h"

namespace orv
{
namespace core
{
namespace crypt
{
namespace aes
{

InitVector::InitVector() : __impl(new plat::AESInitializationVector()) {}

InitVector::InitVector(const std::string& text) : __impl(new plat::AESInitializationVector(text)) {}

InitVector::InitVector(const InitVector& other)
    : __impl(other.__impl == nullptr ? nullptr : new plat::AESInitializationVector(*other.__impl))
{
}

InitVector::~InitVector()
{
    delete __impl;
}

// Builds the replacement before deleting the old vector, and the self check keeps a handle from
// deleting what it is about to copy.
InitVector& InitVector::operator=(const InitVector& other)
{
    if (this == &other)
        return *this;
    plat::AESInitializationVector* copy =
        other.__impl == nullptr ? nullptr : new plat::AESInitializationVector(*other.__impl);
    delete __impl;
    __impl = copy;
    return *this;
}

std::vector<unsigned char> InitVector::bytes() const
{
    return __impl == nullptr ? std::vector<unsigned char>() : __impl->bytes();
}

std::string InitVector::serialize() const
{
    return __impl == nullptr ? std::string() : __impl->serialize();
}

// Handles are equal when their byte vectors match, so two handles with no bytes compare equal.
bool InitVector::operator==(const InitVector& other) const
{
    return bytes() == other.bytes();
}

bool InitVector::operator!=(const InitVector& other) const
{
    return !(*this == other);
}

} // namespace aes
} // namespace crypt
} // namespace core
} // namespace orv
