/*
 * Implements the identifier handle as a counted reference on the host-side UID wrapper. Each
 * constructor gets its wrapper from HostUID::acquire, and the destructor releases it. Assignment
 * acquires the new wrapper before releasing the old one, and equality compares wrapper pointers.
 */
#include "core/document/UID.h"

#include "aip/document/Art.h"
#include "aip/document/UID.h"
#include "core/document/Art.h"

namespace orv
{
namespace core
{

using HostUID = orv::aip::UID;

UID::UID() : __data(nullptr) {}

UID::UID(const UID& other) : __data(HostUID::acquire(other.__data)) {}

UID::UID(AIUIDRef uid) : __data(HostUID::acquire(uid)) {}

UID::UID(const std::string& name) : __data(HostUID::acquire(name)) {}

UID::UID(const HostUID& uid) : __data(HostUID::acquire(uid.uidRef())) {}

UID::~UID()
{
    if (__data != nullptr)
        __data->release();
}

UID& UID::operator=(const UID& other)
{
    // When both sides already hold the same wrapper, the count is left as it is, so no acquire and
    // release pair is needed.
    if (this == &other || __data == other.__data)
        return *this;
    HostUID* old = __data;
    __data = HostUID::acquire(other.__data);
    if (old != nullptr)
        old->release();
    return *this;
}

bool UID::operator==(const UID& other) const
{
    // Pointer identity is the test, so two empty handles are equal, and an empty one never equals
    // a bound one.
    return __data == other.__data;
}

bool UID::operator!=(const UID& other) const
{
    return !(*this == other);
}

AIUIDRef UID::aiUIDRef() const
{
    return __data != nullptr ? __data->uidRef() : nullptr;
}

bool UID::isEmpty() const
{
    return __data == nullptr;
}

std::unique_ptr<Art> UID::art() const
{
    // An empty handle, or an identifier whose art is gone, yields null instead of an empty art
    // handle.
    orv::aip::Art* art = __data != nullptr ? __data->art() : nullptr;
    if (art == nullptr)
        return nullptr;
    return std::unique_ptr<Art>(new Art(__accessCtor(art)));
}

std::string UID::name() const
{
    return __data != nullptr ? __data->name() : std::string();
}

void UID::setName(const std::string& name)
{
    if (__data != nullptr)
        __data->setName(name);
}

orv::aip::UID* __accessImpl(const UID& uid)
{
    return uid.__data;
}

UID __accessCtor(const orv::aip::UID& uid)
{
    return UID(uid);
}

} // namespace core
} // namespace orv
