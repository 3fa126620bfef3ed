/*
 * Gives plug-in code reference-counted handles on host annotators. Each handle points at one
 * shared record holding a use count, the host handle and the owned host-side annotator. Copies and
 * assignment share that record, and the last release erases it from the global annotator registry
 * and frees it. destroy tears the annotator down but keeps the record, so every copy turns empty
 * at once. The remaining members forward to the host-side annotator and answer empty values
 * without one.
 */
#include "core/Annotator.h"

#include "aip/BasePlugin.h"
#include "aip/Dispatcher.h"
#include "aip/Annotator.h"
#include "core/Callback.h"
#include "core/Globals.h"

namespace orv
{
namespace core
{

// A new record starts with one holder and no annotator, which is the state of an empty handle.
__IntAnnotatorData::__IntAnnotatorData() : refCount(1), handle(nullptr), impl(nullptr) {}

__IntAnnotatorData::~__IntAnnotatorData()
{
    delete impl;
}

Annotator::Annotator() : __data(new __IntAnnotatorData()) {}

Annotator::Annotator(const std::string& name, const Callback& callback)
    : __data(new __IntAnnotatorData())
{
    Globals* globals = orv::core::globals();
    if (globals == nullptr)
        return;
    // The public callback is cloned for the host-side annotator. If that annotator comes back
    // without a host handle it is deleted, and this handle stays empty, as it does when there is
    // no global record.
    orv::aip::Annotator* impl = new orv::aip::Annotator(name, callback.clone());
    if (impl->annotatorHandle() == nullptr)
    {
        delete impl;
        return;
    }
    __data->handle = impl->annotatorHandle();
    __data->impl = impl;
    globals->annotatorRegistry.insert(__data->handle, __data);
}

Annotator::Annotator(const Annotator& other) : __data(other.__data)
{
    if (__data != nullptr)
        ++__data->refCount;
}

Annotator::~Annotator()
{
    if (orv::core::globals() != nullptr)
        __release();
    __data = nullptr;
}

void Annotator::__release()
{
    if (__data == nullptr)
        return;
    // The count is read before it drops, so the holder that sees 1 is the last. With two copies,
    // the first release takes the count from 2 to 1, and the second finds 1 and frees the record.
    if (__data->refCount-- <= 1)
    {
        if (__data->handle != nullptr)
            orv::core::globals()->annotatorRegistry.erase(__data->handle);
        delete __data;
    }
    __data = nullptr;
}

Annotator& Annotator::operator=(const Annotator& other)
{
    if (this == &other || orv::core::globals() == nullptr || __data == nullptr ||
        other.__data == nullptr)
        return *this;
    // Taking a hold on the new record before releasing the old keeps a record shared by both sides
    // above zero throughout. Assignment is skipped entirely when there are no globals or when
    // either side has no record.
    __IntAnnotatorData* data = other.__data;
    ++data->refCount;
    __release();
    __data = data;
    return *this;
}

bool Annotator::operator==(const Annotator& other) const
{
    // Handles without a record equal only each other, and empty handles (no annotator) likewise.
    // Live handles compare by host handle.
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    if (__data->impl == nullptr || other.__data->impl == nullptr)
        return __data->impl == nullptr && other.__data->impl == nullptr;
    return __data->handle == other.__data->handle;
}

bool Annotator::operator!=(const Annotator& other) const
{
    return !(*this == other);
}

void Annotator::destroy()
{
    Globals* globals = orv::core::globals();
    if (globals == nullptr || __data == nullptr || __data->impl == nullptr)
        return;
    __data->impl->deactivate();
    // The host-side dispatcher must not keep an annotator that is about to go.
    orv::aip::BasePlugin* base = orv::aip::BasePlugin::instance();
    // The dispatcher's entry for the name is removed only when it is this very annotator, so
    // another annotator registered under that name stays.
    if (base != nullptr && base->dispatcher() != nullptr &&
        base->dispatcher()->annotator(__data->impl->name()) == __data->impl)
        base->dispatcher()->unregisterAnnotator(__data->impl->name());
    globals->annotatorRegistry.erase(__data->handle);
    delete __data->impl;
    __data->impl = nullptr;
    __data->handle = nullptr;
}

AIAnnotatorHandle Annotator::aiAnnotatorHandle() const
{
    return __impl() != nullptr ? __impl()->annotatorHandle() : nullptr;
}

bool Annotator::isEmpty() const
{
    return __impl() == nullptr;
}

std::string Annotator::name() const
{
    return __impl() != nullptr ? __impl()->name() : std::string();
}

bool Annotator::active() const
{
    return __impl() != nullptr && __impl()->active();
}

void Annotator::setActive(bool active)
{
    if (active)
        this->activate();
    else
        this->deactivate();
}

void Annotator::activate()
{
    if (__impl() != nullptr)
        __impl()->activate();
}

void Annotator::deactivate()
{
    if (__impl() != nullptr)
        __impl()->deactivate();
}

Annotator::Options Annotator::options() const
{
    // Only the low three bits are kept, both on reading and on writing, so a host value of 0x0F
    // reads as 7.
    return static_cast<Options>(__impl() != nullptr ? (__impl()->options() & 7) : 0);
}

void Annotator::setOptions(Options options)
{
    if (__impl() != nullptr)
        __impl()->setOptions(static_cast<int32_t>(options) & 7);
}

Callback* Annotator::callback() const
{
    if (__impl() == nullptr)
        return nullptr;
    // The host-side annotator holds the clone of a public callback handed over at creation.
    return dynamic_cast<Callback*>(__impl()->callback());
}

void Annotator::setCallback(const Callback& callback)
{
    if (__impl() != nullptr)
        __impl()->setCallback(callback.clone());
}

orv::aip::Annotator* Annotator::__impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

} // namespace core
} // namespace orv
