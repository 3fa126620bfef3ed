/*
 * Registers a named periodic timer with the host through the timer suite and runs an owned
 * callback each time go() is called. Delays are converted between seconds and host ticks by
 * secondsToTicks and delay(). The constructor registers only when registeringPlugin yields a
 * plug-in; otherwise the handle stays null. Copies share the host handle but each clones its own
 * callback, so destroying any copy deactivates the host timer for all of them.
 */
#include "aip/dispatch/Timer.h"

#include <cstdlib>
#include <vector>

#include "aip/plugin/BasePlugin.h"
#include "aip/dispatch/HostRegistration.h"
#include "aip/plugin/Suites.h"
#include "utils/Numeric.h"

namespace orv
{
namespace aip
{

uint32_t Timer::secondsToTicks(double seconds)
{
    // With 60 ticks per second, 0.5 s rounds to 30 ticks.
    const int64_t ticks = orv::utils::round(seconds * kAITicksPerSecond);
    // The host counts periods unsigned; a negative delay becomes the shortest period.
    if (ticks < 0)
        return 0;
    // Delays beyond the unsigned range clamp to the longest period instead of wrapping.
    if (ticks > static_cast<int64_t>(UINT32_MAX))
        return UINT32_MAX;
    return static_cast<uint32_t>(ticks);
}

Timer::Timer(const std::string& name, double delay, orv::utils::Callback* callback)
    : __handle(nullptr), __callback(callback), __givenName(name)
{
    BasePlugin* base = registeringPlugin(__orvplugin_sAITimer, kAITimerSuite, kAITimerSuiteVersion);
    if (base == nullptr)
        return;
    // The buffer lives until the end of the constructor, so its data stays valid for the AddTimer
    // call.
    std::vector<char> hostName = hostRegistrationName(name);
    __orvplugin_sAITimer->AddTimer(base->pluginRef(), hostName.data(), secondsToTicks(delay),
                                   &__handle);
}

// The host timer is shared, while the callback is cloned so each object deletes only its own.
Timer::Timer(const Timer& other)
    : __handle(other.__handle), __callback(cloneCallback(other.__callback)),
      __givenName(other.__givenName)
{
}

Timer& Timer::operator=(const Timer& other)
{
    if (this == &other)
        return *this;
    // The old callback is deleted before the clone replaces it, because this object owned it.
    delete __callback;
    __handle = other.__handle;
    __callback = cloneCallback(other.__callback);
    __givenName = other.__givenName;
    return *this;
}

Timer::~Timer()
{
    // The timer is switched off before its callback is deleted.
    deactivate();
    delete __callback;
}

AITimerHandle Timer::timerHandle() const
{
    return __handle;
}

void Timer::go()
{
    // A timer made with a null callback still ticks but does nothing.
    if (__callback != nullptr)
        __callback->execute();
}

std::string Timer::name() const
{
    return hostText(__orvplugin_sAITimer, &AITimerSuite::GetTimerName, __handle);
}

bool Timer::active() const
{
    return hostActive(__orvplugin_sAITimer, &AITimerSuite::GetTimerActive, __handle);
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
    setHostActive(__orvplugin_sAITimer, &AITimerSuite::SetTimerActive, __handle, true);
}

void Timer::deactivate()
{
    setHostActive(__orvplugin_sAITimer, &AITimerSuite::SetTimerActive, __handle, false);
}

double Timer::delay() const
{
    uint32_t ticks = 0;
    // With no suite, or on a host error, the delay reads as 0.0.
    if (__orvplugin_sAITimer == nullptr ||
        __orvplugin_sAITimer->GetTimerPeriod(__handle, &ticks) != kNoErr)
        return 0.0;
    // 30 ticks read back as 0.5 s.
    return ticks / static_cast<double>(kAITicksPerSecond);
}

void Timer::setDelay(double seconds)
{
    if (__orvplugin_sAITimer != nullptr)
        __orvplugin_sAITimer->SetTimerPeriod(__handle, secondsToTicks(seconds));
}

orv::utils::Callback* Timer::callback() const
{
    return __callback;
}

void Timer::setCallback(orv::utils::Callback* callback)
{
    keepCallback(__callback, callback);
}

} // namespace aip
} // namespace orv
