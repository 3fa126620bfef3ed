/*
 * Implements the timer handle over a counted __IntTimerData record. Sharing, counting, comparing,
 * naming, activation and callbacks are delegated to CountedRecord, instantiated with the globals
 * timer registry and the dispatcher's takeTimer. Only the host timer handle, the delay and
 * emptiness are read straight from the host timer object. The creating constructor builds the host
 * timer with a callback clone and hands it, with its timer handle, to TimerRecord::adopt.
 */
#include "core/dispatch/Timer.h"

#include "aip/dispatch/Timer.h"
#include "core/plugin/CountedRecord.h"

namespace orv
{
namespace core
{

namespace
{
using TimerRecord =
    CountedRecord<__IntTimerData, &Globals::timerRegistry, &orv::aip::Dispatcher::takeTimer>;
}

// The count starts at 1 for the creating handle; handle and impl stay null for an empty handle.
__IntTimerData::__IntTimerData() : refCount(1), handle(nullptr), impl(nullptr) {}

__IntTimerData::~__IntTimerData()
{
    // The record owns the host timer object and deletes it with itself.
    delete impl;
}

Timer::Timer() : __data(new __IntTimerData()) {}

Timer::Timer(const std::string& name, double delay, const Callback& callback)
    : __data(new __IntTimerData())
{
    // Without the globals record no host timer is made and the handle stays empty.
    if (orv::core::globals() == nullptr)
        return;
    orv::aip::Timer* impl = new orv::aip::Timer(name, delay, callback.clone());
    TimerRecord::adopt(__data, impl, impl->timerHandle());
}

Timer::Timer(const Timer& other) : __data(other.__data)
{
    TimerRecord::retain(__data);
}

Timer::~Timer()
{
    // Without globals, only an unregistered record is released; a registered one is left in place.
    if (orv::core::globals() != nullptr || TimerRecord::unregistered(__data))
        __release();
    __data = nullptr;
}

void Timer::__release()
{
    TimerRecord::release(__data);
}

Timer& Timer::operator=(const Timer& other)
{
    TimerRecord::assign(__data, other.__data);
    return *this;
}

bool Timer::operator==(const Timer& other) const
{
    return TimerRecord::equal(__data, other.__data);
}

bool Timer::operator!=(const Timer& other) const
{
    return !(*this == other);
}

void Timer::destroy()
{
    TimerRecord::destroy(__data);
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
    return TimerRecord::name(__data);
}

bool Timer::active() const
{
    return TimerRecord::active(__data);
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
    TimerRecord::activate(__data);
}

void Timer::deactivate()
{
    TimerRecord::deactivate(__data);
}

double Timer::delay() const
{
    // An empty handle reports a delay of 0.0 seconds.
    return __impl() != nullptr ? __impl()->delay() : 0.0;
}

void Timer::setDelay(double seconds)
{
    // Ignored on an empty handle.
    if (__impl() != nullptr)
        __impl()->setDelay(seconds);
}

Callback* Timer::callback() const
{
    return TimerRecord::callback(__data);
}

void Timer::setCallback(const Callback& callback)
{
    TimerRecord::setCallback(__data, callback);
}

orv::aip::Timer* Timer::__impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

} // namespace core
} // namespace orv
