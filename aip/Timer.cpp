/*
 * Wraps one host timer that runs its callback, with its period held by the host in ticks.
 * Construction acquires the shared timer suite if needed and registers the timer under the name
 * from hostRegistrationName, with the delay converted by secondsToTicks; delay and setDelay
 * convert between seconds and ticks in both directions. Other queries and setters forward through
 * the handle, answering empty, false or 0 when the suite is missing or the host fails. The
 * callback is owned, cloned on copy and deleted after the timer is switched off in the destructor.
 */
#include "aip/Timer.h"

#include <cstdlib>
#include <vector>

#include "aip/BasePlugin.h"
#include "aip/HostNames.h"
#include "aip/Suite.h"
#include "aip/Suites.h"
#include "utils/Numeric.h"

namespace orv
{
namespace aip
{

namespace
{
void acquireTimerSuite()
{
    // Acquired once and shared by every timer; a failed acquisition leaves it null, which every
    // method tests.
    if (__orvplugin_sAITimer == nullptr)
        Suite::Acquire(kAITimerSuite, kAITimerSuiteVersion, __orvplugin_sAITimer);
}
} // namespace

uint32_t Timer::secondsToTicks(double seconds)
{
    // Rounded in 64 bits so that a count outside the host's unsigned 32-bit range is caught below
    // before narrowing.
    const int64_t ticks = orv::utils::round(seconds * kAITicksPerSecond);
    // The host counts periods unsigned; a negative delay becomes the shortest period.
    if (ticks < 0)
        return 0;
    // Too long a delay is clamped to the longest period the host can hold instead of wrapping
    // around.
    if (ticks > static_cast<int64_t>(UINT32_MAX))
        return UINT32_MAX;
    return static_cast<uint32_t>(ticks);
}

Timer::Timer(const std::string& name, double delay, orv::utils::Callback* callback)
    : __handle(nullptr), __callback(callback)
{
    acquireTimerSuite();
    BasePlugin* base = BasePlugin::instance();
    // Without the suite or the plug-in base no timer is registered and the handle stays null.
    if (__orvplugin_sAITimer == nullptr || base == nullptr)
        return;
    std::vector<char> hostName = hostRegistrationName(name);
    __orvplugin_sAITimer->AddTimer(base->pluginRef(), hostName.data(), secondsToTicks(delay),
                                   &__handle);
}

// The copy shares the host handle but clones the callback, so each object deletes only its own.
Timer::Timer(const Timer& other)
    : __handle(other.__handle),
      __callback(other.__callback != nullptr ? other.__callback->clone() : nullptr)
{
}

Timer& Timer::operator=(const Timer& other)
{
    if (this == &other)
        return *this;
    delete __callback;
    __handle = other.__handle;
    __callback = other.__callback != nullptr ? other.__callback->clone() : nullptr;
    return *this;
}

Timer::~Timer()
{
    deactivate();
    delete __callback;
}

AITimerHandle Timer::timerHandle() const
{
    return __handle;
}

void Timer::go()
{
    if (__callback != nullptr)
        __callback->execute();
}

std::string Timer::name() const
{
    const char* name = nullptr;
    if (__orvplugin_sAITimer == nullptr ||
        __orvplugin_sAITimer->GetTimerName(__handle, &name) != kNoErr || name == nullptr)
        return std::string();
    return std::string(name);
}

bool Timer::active() const
{
    AIBoolean active = false;
    if (__orvplugin_sAITimer == nullptr ||
        __orvplugin_sAITimer->GetTimerActive(__handle, &active) != kNoErr)
        return false;
    return active != 0;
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
    if (__orvplugin_sAITimer != nullptr)
        __orvplugin_sAITimer->SetTimerActive(__handle, true);
}

void Timer::deactivate()
{
    if (__orvplugin_sAITimer != nullptr)
        __orvplugin_sAITimer->SetTimerActive(__handle, false);
}

double Timer::delay() const
{
    uint32_t ticks = 0;
    if (__orvplugin_sAITimer == nullptr ||
        __orvplugin_sAITimer->GetTimerPeriod(__handle, &ticks) != kNoErr)
        return 0.0;
    // The inverse of secondsToTicks: since that rounds to whole ticks, a delay read back can
    // differ from the one set by up to half a tick, and a negative delay reads back as 0.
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
    // The old callback is deleted only when a different one replaces it, so setting the current
    // callback again keeps it alive.
    if (__callback != nullptr && __callback != callback)
        delete __callback;
    __callback = callback;
}

} // namespace aip
} // namespace orv
