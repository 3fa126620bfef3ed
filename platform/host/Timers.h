// Timers ("AI Timer Suite") and the host's virtual clock, which counts ticks of 1/60 s and
// moves only when the driver advances it.
//
// A timer counts from its anchor: the tick it was added, last fired, activated or given a
// new period. It is due on the tick at which period ticks have passed since its anchor; a
// period of 0 is due on every tick. Due timers fire in the order they were added.
#pragma once

#include "platform/host/HandleRegistry.h"
#include "platform/sdk/AITypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace host
{

struct TimerRecord
{
    SPPluginRef plugin;
    std::string name;
    uint32_t period;
    uint64_t anchor;
    bool active = true;
    int64_t fired = 0;
    AITimerHandle handle() const
    {
        return reinterpret_cast<AITimerHandle>(const_cast<TimerRecord*>(this));
    }
};

class Timers : public HandleRegistry<TimerRecord>
{
public:
    TimerRecord* add(SPPluginRef plugin, const std::string& name, uint32_t period);
    TimerRecord* find(const void* handle) const { return HandleRegistry::find(handle); }
    TimerRecord* byName(const std::string& name) const;

    void setActive(TimerRecord& timer, bool active);
    void setPeriod(TimerRecord& timer, uint32_t period);

    uint64_t now() const { return __now; }
    // Moves the clock one tick and answers the timers due on it (their anchors move to now).
    std::vector<TimerRecord*> tick();

private:
    uint64_t __now = 0;
};

} // namespace host
} // namespace orv
