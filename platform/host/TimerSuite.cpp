// "AI Timer Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAITimerSuite;

// Gives back the looked-up record, with `host` and `err` set through the references. `err` comes
// from `enter`, or is `kBadParameterErr` for an unknown handle. Callers use `host` only when a
// record comes back.
TimerRecord* timerOf(Host*& host, const char* function, AITimerHandle timer, SPErr& err)
{
    host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    TimerRecord* record = host->timers().find(timer);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

AIErr AddTimer(SPPluginRef self, const char* name, uint32_t period, AITimerHandle* timer)
{
    SPErr err;
    Host* host = enter(kSuite, "AddTimer", err);
    if (host == nullptr)
        return err;
    // The plugin must be one the host knows, and `*timer` is written only when the timer was
    // added.
    if (host->plugins().find(self) == nullptr || name == nullptr || timer == nullptr)
        return kBadParameterErr;
    *timer = host->timers().add(self, name, period)->handle();
    return kNoErr;
}

AIErr GetTimerName(AITimerHandle timer, const char** name)
{
    SPErr err;
    Host* host;
    TimerRecord* record = timerOf(host, "GetTimerName", timer, err);
    // An unknown timer reports `timerOf`'s error first; a null out-parameter then gives
    // `kBadParameterErr`.
    if (record == nullptr || name == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *name = record->name.c_str();
    return kNoErr;
}

AIErr GetTimerActive(AITimerHandle timer, AIBoolean* active)
{
    SPErr err;
    Host* host;
    TimerRecord* record = timerOf(host, "GetTimerActive", timer, err);
    if (record == nullptr || active == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *active = record->active ? 1 : 0;
    return kNoErr;
}

AIErr SetTimerActive(AITimerHandle timer, AIBoolean active)
{
    SPErr err;
    Host* host;
    TimerRecord* record = timerOf(host, "SetTimerActive", timer, err);
    if (record == nullptr)
        return err;
    // Nonzero counts as active, so any `AIBoolean` value other than 0 switches the timer on.
    host->timers().setActive(*record, active != 0);
    return kNoErr;
}

AIErr GetTimerPeriod(AITimerHandle timer, uint32_t* period)
{
    SPErr err;
    Host* host;
    TimerRecord* record = timerOf(host, "GetTimerPeriod", timer, err);
    if (record == nullptr || period == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *period = record->period;
    return kNoErr;
}

AIErr SetTimerPeriod(AITimerHandle timer, uint32_t period)
{
    SPErr err;
    Host* host;
    TimerRecord* record = timerOf(host, "SetTimerPeriod", timer, err);
    if (record == nullptr)
        return err;
    host->timers().setPeriod(*record, period);
    return kNoErr;
}

AIErr GetTimerPlugin(AITimerHandle timer, SPPluginRef* plugin)
{
    SPErr err;
    Host* host;
    TimerRecord* record = timerOf(host, "GetTimerPlugin", timer, err);
    if (record == nullptr || plugin == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *plugin = record->plugin;
    return kNoErr;
}

AIErr CountTimers(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountTimers", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    *count = static_cast<int32_t>(host->timers().size());
    return kNoErr;
}

AIErr GetNthTimer(int32_t n, AITimerHandle* timer)
{
    SPErr err;
    Host* host = enter(kSuite, "GetNthTimer", err);
    if (host == nullptr)
        return err;
    // A negative `n` is turned away before the cast, where it would otherwise become a huge index.
    // A bad index and a null out-parameter both return `kBadParameterErr`.
    TimerRecord* record = n < 0 ? nullptr : host->timers().at(static_cast<size_t>(n));
    if (record == nullptr || timer == nullptr)
        return kBadParameterErr;
    *timer = record->handle();
    return kNoErr;
}

} // namespace

// Aggregate initialization is positional, so this order must match the order of the function
// pointers in the suite struct.
const AITimerSuite gTimerSuite = {AddTimer,       GetTimerName,   GetTimerActive,
                                  SetTimerActive, GetTimerPeriod, SetTimerPeriod,
                                  GetTimerPlugin, CountTimers,    GetNthTimer};

} // namespace host
} // namespace orv
