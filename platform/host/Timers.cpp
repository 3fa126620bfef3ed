/*
 * Keeps timer records in a handle registry and runs a virtual clock that moves one tick per call
 * to tick. Each timer counts elapsed ticks from its anchor. add and setPeriod reset the anchor to
 * the current tick, and so does setActive when it switches a timer on. tick resets the anchor of
 * every timer it reports as due, so that timer fires again every period ticks.
 */
#include "platform/host/Timers.h"

#include <memory>

namespace orv
{
namespace host
{

TimerRecord* Timers::add(SPPluginRef plugin, const std::string& name, uint32_t period)
{
    std::unique_ptr<TimerRecord> record(new TimerRecord{plugin, name, period, __now});
    return HandleRegistry::add(std::move(record));
}

TimerRecord* Timers::byName(const std::string& name) const
{
    for (TimerRecord* record : snapshot())
        if (record->name == name)
            return record;
    return nullptr;
}

void Timers::setActive(TimerRecord& timer, bool active)
{
    if (active && !timer.active)
        timer.anchor = __now;
    timer.active = active;
}

void Timers::setPeriod(TimerRecord& timer, uint32_t period)
{
    timer.period = period;
    timer.anchor = __now;
}

std::vector<TimerRecord*> Timers::tick()
{
    ++__now;
    std::vector<TimerRecord*> due;
    // Example: a timer with period 3 added at tick 5 is due at ticks 8, 11 and so on. A period of
    // 0 is due on every tick, because the difference is never below 0.
    for (TimerRecord* timer : snapshot())
        if (timer->active && __now - timer->anchor >= timer->period)
        {
            timer->anchor = __now;
            due.push_back(timer);
        }
    return due;
}

} // namespace host
} // namespace orv
