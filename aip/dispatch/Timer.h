// A periodic host timer owned by the plug-in: the registration with the host and the
// callback that runs each time the host-side dispatcher receives the timer's tick.
//
// Periods are counted by the host in ticks of 1/60 s; a delay in seconds is rounded to the
// nearest tick, halves away from zero. Destroying the object switches the host timer off (the
// host keeps the registration, inactive) and deletes the callback.
#pragma once

#include <string>

#include "platform/sdk/AITypes.h"
#include "utils/Callback.h"

namespace orv
{
namespace aip
{

class Timer
{
public:
    // Takes ownership of the callback (null allowed).
    Timer(const std::string& name, double delay, orv::utils::Callback* callback);
    Timer(const Timer& other);
    Timer& operator=(const Timer& other);
    virtual ~Timer();

    virtual AITimerHandle timerHandle() const;
    virtual void go();
    virtual std::string name() const;
    virtual bool active() const;
    virtual void setActive(bool active);
    virtual void activate();
    virtual void deactivate();
    virtual double delay() const;
    virtual void setDelay(double seconds);
    virtual orv::utils::Callback* callback() const;
    virtual void setCallback(orv::utils::Callback* callback);

    // round(seconds × 60) as the host's unsigned tick count; a negative delay gives 0 ticks.
    static uint32_t secondsToTicks(double seconds);

    // The name it was made with, kept by the object: the host-side dispatcher finds its
    // registrations by it, whatever the host answers when asked.
    const std::string& givenName() const { return __givenName; }

private:
    AITimerHandle __handle;
    orv::utils::Callback* __callback;
    std::string __givenName;
};

} // namespace aip
} // namespace orv
