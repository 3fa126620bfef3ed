/*
 * Wraps host timers in reference-counted handles that share one record: a use count, the host
 * timer handle and the owned host-side timer. Copies and assignment share the record. The release
 * that finds it held once erases it from the global timer registry and deletes it, which also
 * frees the timer. A record is registered only when the host hands back a timer handle. destroy
 * removes the timer while keeping the record, so all copies become empty together.
 */
#include "core/Timer.h"

#include "aip/BasePlugin.h"
#include "aip/Dispatcher.h"
#include "aip/Timer.h"
#include "core/Callback.h"
#include "core/Globals.h"

namespace orv
{
namespace core
{

__IntTimerData::__IntTimerData() : refCount(1), handle(nullptr), impl(nullptr) {}

__IntTimerData::~__IntTimerData()
{
    delete impl;
}

Timer::Timer() : __data(new __IntTimerData()) {}

Timer::Timer(const std::string& name, double delay, const Callback& callback)
    : __data(new __IntTimerData())
{
    Globals* globals = orv::core::globals();
    if (globals == nullptr)
        return;
    // The public callback is cloned for the host-side timer. When that timer gets no host handle
    // it is deleted and this handle stays empty.
    orv::aip::Timer* impl = new orv::aip::Timer(name, delay, callback.clone());
    if (impl->timerHandle() == nullptr)
    {
        delete impl;
        return;
    }
    __data->handle = impl->timerHandle();
    __data->impl = impl;
    globals->timerRegistry.insert(__data->handle, __data);
}

Timer::Timer(const Timer& other) : __data(other.__data)
{
    if (__data != nullptr)
        ++__data->refCount;
}

Timer::~Timer()
{
    // Without a global record nothing is released, since the registry that the release reaches
    // lives there.
    if (orv::core::globals() != nullptr)
        __release();
    __data = nullptr;
}

void Timer::__release()
{
    if (__data == nullptr)
        return;
    // This is a post-decrement, so a count of 1 means this was the last holder: the record leaves
    // the registry and is freed.
    if (__data->refCount-- <= 1)
    {
        if (__data->handle != nullptr)
            orv::core::globals()->timerRegistry.erase(__data->handle);
        delete __data;
    }
    __data = nullptr;
}

Timer& Timer::operator=(const Timer& other)
{
    if (this == &other || orv::core::globals() == nullptr || __data == nullptr ||
        other.__data == nullptr)
        return *this;
    __IntTimerData* data = other.__data;
    // Bumping the incoming record's count first means a record shared by both handles never
    // reaches zero during the swap.
    ++data->refCount;
    __release();
    __data = data;
    return *this;
}

bool Timer::operator==(const Timer& other) const
{
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    if (__data->impl == nullptr || other.__data->impl == nullptr)
        return __data->impl == nullptr && other.__data->impl == nullptr;
    return __data->handle == other.__data->handle;
}

bool Timer::operator!=(const Timer& other) const
{
    return !(*this == other);
}

void Timer::destroy()
{
    Globals* globals = orv::core::globals();
    if (globals == nullptr || __data == nullptr || __data->impl == nullptr)
        return;
    __data->impl->deactivate();
    // The host-side dispatcher must not keep a timer that is about to go.
    orv::aip::BasePlugin* base = orv::aip::BasePlugin::instance();
    // The dispatcher's entry for the name goes only if it still points at this timer.
    if (base != nullptr && base->dispatcher() != nullptr &&
        base->dispatcher()->timer(__data->impl->name()) == __data->impl)
        base->dispatcher()->unregisterTimer(__data->impl->name());
    globals->timerRegistry.erase(__data->handle);
    delete __data->impl;
    __data->impl = nullptr;
    __data->handle = nullptr;
}

AITimerHandle Timer::aiTimerHandle() const
{
    return __impl() != nullptr ? __impl()->timerHandle() : nullptr;
}

bool Timer::isEmpty() const
{
    return __impl() == nullptr;
}

std::string Timer::name() const
{
    return __impl() != nullptr ? __impl()->name() : std::string();
}

bool Timer::active() const
{
    return __impl() != nullptr && __impl()->active();
}

void Timer::setActive(bool active)
{
    if (active)
        this->activate();
    else
        this->deactivate();
}

void Timer::activate()
{
    if (__impl() != nullptr)
        __impl()->activate();
}

void Timer::deactivate()
{
    if (__impl() != nullptr)
        __impl()->deactivate();
}

double Timer::delay() const
{
    // An empty handle answers a delay of 0.0, and setDelay ignores it.
    return __impl() != nullptr ? __impl()->delay() : 0.0;
}

void Timer::setDelay(double seconds)
{
    if (__impl() != nullptr)
        __impl()->setDelay(seconds);
}

Callback* Timer::callback() const
{
    if (__impl() == nullptr)
        return nullptr;
    // The host-side timer holds the clone of a public callback handed over at creation.
    return dynamic_cast<Callback*>(__impl()->callback());
}

void Timer::setCallback(const Callback& callback)
{
    if (__impl() != nullptr)
        __impl()->setCallback(callback.clone());
}

orv::aip::Timer* Timer::__impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

} // namespace core
} // namespace orv
