/*
 * Implements the notifier handle. Every handle points at a shared container holding a random
 * identifier, a reference count and, once a type and callback are given, a data record that owns
 * the impl (type, callback clone, active flag). The typed constructor puts the container into the
 * globals notifier registry under its identifier. Copies raise the count, and __release lowers it;
 * the last release erases the registry entry and deletes the container, which in turn deletes
 * data, impl and callback. Accessors go through __impl, which yields null for an empty handle, so
 * they answer neutral values.
 */
#include "core/dispatch/Notifier.h"

#include "core/plugin/Callback.h"
#include "core/plugin/Globals.h"
#include "orv_plat/Sources/Strings.h"

namespace orv
{
namespace core
{

// The impl takes ownership of the callback pointer it is given, and a new notifier starts active.
__NotifierImpl::__NotifierImpl(NotifierType type_, Callback* callback_)
    : type(type_), callback(callback_), active(true)
{
}

__NotifierImpl::~__NotifierImpl()
{
    delete callback;
}

__IntNotifierData::__IntNotifierData(__NotifierImpl* impl_) : impl(impl_) {}

__IntNotifierData::~__IntNotifierData()
{
    delete impl;
}

// The count starts at 1 for the creating handle; data stays null until the typed constructor fills
// it.
__IntNotifierContainer::__IntNotifierContainer()
    : identifier(orv::plat::randomUUID()), refCount(1), data(nullptr)
{
}

__IntNotifierContainer::~__IntNotifierContainer()
{
    delete data;
}

Notifier::Notifier() : __container(new __IntNotifierContainer()) {}

Notifier::Notifier(NotifierType type, const Callback& callback)
    : __container(new __IntNotifierContainer())
{
    Globals* globals = orv::core::globals();
    // Without the globals record the handle keeps a data-less container that never enters the
    // registry, which the destructor may still free.
    if (globals == nullptr)
        return;
    __container->data = new __IntNotifierData(new __NotifierImpl(type, callback.clone()));
    // The registry key is the container's UUID, which every copy shares.
    globals->notifierRegistry.insert(__container->identifier, __container);
}

Notifier::Notifier(const Notifier& other) : __container(other.__container)
{
    if (__container != nullptr)
        ++__container->refCount;
}

Notifier::~Notifier()
{
    // Without the globals record only a record that never entered the registry (made without
    // the plug-in) can be freed safely; one left from a shut-down plug-in stays.
    if (orv::core::globals() != nullptr || (__container != nullptr && __container->data == nullptr))
        __release();
    __container = nullptr;
}

void Notifier::__release()
{
    if (__container == nullptr)
        return;
    // The count is tested before it is lowered. With two handles (count 2), the first release
    // leaves 1; the second sees 1, drops to 0 and deletes.
    if (__container->refCount-- <= 1)
    {
        if (Globals* globals = orv::core::globals())
            globals->notifierRegistry.erase(__container->identifier);
        delete __container;
    }
    __container = nullptr;
}

Notifier& Notifier::operator=(const Notifier& other)
{
    if (this == &other || orv::core::globals() == nullptr || __container == nullptr ||
        other.__container == nullptr)
        return *this;
    __IntNotifierContainer* container = other.__container;
    // The new reference is taken before the old one is dropped. When both handles already share
    // the container, the count goes 2→3→2 and nothing is freed.
    ++container->refCount;
    __release();
    __container = container;
    return *this;
}

bool Notifier::operator==(const Notifier& other) const
{
    // Two container-less handles are equal, but one alone is not.
    if (__container == nullptr || other.__container == nullptr)
        return __container == nullptr && other.__container == nullptr;
    // Data-less containers compare equal even though their identifiers differ.
    if (__container->data == nullptr || other.__container->data == nullptr)
        return __container->data == nullptr && other.__container->data == nullptr;
    return __container->identifier == other.__container->identifier;
}

bool Notifier::operator!=(const Notifier& other) const
{
    return !(*this == other);
}

bool Notifier::isEmpty() const
{
    return __impl() == nullptr;
}

NotifierType Notifier::type() const
{
    // An empty handle answers the type whose value is 0.
    return __impl() != nullptr ? __impl()->type : static_cast<NotifierType>(0);
}

bool Notifier::active() const
{
    return __impl() != nullptr && __impl()->active;
}

void Notifier::setActive(bool active)
{
    if (active)
        this->activate();
    else
        this->deactivate();
}

void Notifier::activate() const
{
    if (__impl() != nullptr)
        __impl()->active = true;
}

void Notifier::deactivate() const
{
    if (__impl() != nullptr)
        __impl()->active = false;
}

Callback* Notifier::callback() const
{
    return __impl() != nullptr ? __impl()->callback : nullptr;
}

void Notifier::setCallback(const Callback& callback)
{
    __NotifierImpl* impl = __impl();
    if (impl == nullptr)
        return;
    // Cloning before deleting lets the notifier's own callback() be passed in, since the source is
    // still alive when it is copied.
    Callback* clone = callback.clone();
    delete impl->callback;
    impl->callback = clone;
}

__NotifierImpl* Notifier::__impl() const
{
    // Null both without a container and for a container that never received data.
    if (__container == nullptr || __container->data == nullptr)
        return nullptr;
    return __container->data->impl;
}

} // namespace core
} // namespace orv
