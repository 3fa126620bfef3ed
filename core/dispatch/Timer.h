// The public handle of a named host timer that runs a callback periodically. Creating the
// handle makes the host timer; its callback runs once the handle is registered with the
// dispatcher (Dispatcher::registerTimer). All handles on one host timer share one counted
// record, found again through the timer registry of the globals record; the last handle frees
// the record, and destroy() switches the host timer off and forgets it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sdk/AITypes.h"

namespace orv
{
namespace aip
{
class Timer;
}

namespace core
{

class Callback;

class __IntTimerData
{
public:
    __IntTimerData();
    virtual ~__IntTimerData();

    int32_t refCount;
    AITimerHandle handle;
    orv::aip::Timer* impl;
};

class Timer
{
public:
    Timer();
    // delay in seconds; the host counts whole sixtieths of a second.
    Timer(const std::string& name, double delay, const Callback& callback);
    Timer(const Timer& other);
    virtual ~Timer();

    virtual Timer& operator=(const Timer& other);
    virtual bool operator==(const Timer& other) const;
    virtual bool operator!=(const Timer& other) const;
    virtual void destroy();
    virtual AITimerHandle aiTimerHandle() const;
    virtual bool isEmpty() const;
    virtual std::string name() const;
    virtual bool active() const;
    virtual void setActive(bool active);
    virtual void activate();
    virtual void deactivate();
    virtual double delay() const;
    virtual void setDelay(double seconds);
    virtual Callback* callback() const;
    virtual void setCallback(const Callback& callback);

private:
    friend orv::aip::Timer* __accessImpl(const Timer& timer);

    orv::aip::Timer* __impl() const;
    void __release();

    __IntTimerData* __data;
};

} // namespace core
} // namespace orv
