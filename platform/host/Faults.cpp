#include "platform/host/Faults.h"

namespace orv
{
namespace host
{

void Faults::refuseAcquire(const std::string& suite, int32_t version, FaultMode mode, int64_t after)
{
    Fault& fault = __acquires[{suite, version}];
    fault.mode = mode;
    fault.armed = true;
    fault.spared = after;
}

void Faults::failFunction(const std::string& suite, const std::string& function, FaultMode mode,
                          SPErr error, int64_t after)
{
    Fault& fault = __functions[{suite, function}];
    fault.mode = mode;
    fault.error = error;
    fault.armed = true;
    fault.spared = after;
}

bool Faults::__take(Fault& fault)
{
    if (!fault.armed)
        return false;
    if (fault.spared > 0)
    {
        --fault.spared;
        return false;
    }
    ++fault.triggered;
    ++__triggered;
    if (fault.mode == FaultMode::Once)
        fault.armed = false;
    return true;
}

void Faults::clear()
{
    __acquires.clear();
    __functions.clear();
}

bool Faults::takeAcquireRefusal(const std::string& suite, int32_t version)
{
    if (__acquires.empty())
        return false;
    auto it = __acquires.find({suite, version});
    return it != __acquires.end() && __take(it->second);
}

SPErr Faults::takeFunctionFailure(const char* suite, const char* function)
{
    if (__counting)
        ++__calls[{suite, function}];
    if (__functions.empty())
        return 0;
    auto it = __functions.find({suite, function});
    if (it == __functions.end() || !__take(it->second))
        return 0;
    ++__failedSinceStart[it->first];
    if (__onFailure)
        __onFailure(it->first.first, it->first.second);
    return it->second.error;
}

int64_t Faults::refusals(const std::string& suite, int32_t version) const
{
    auto it = __acquires.find({suite, version});
    return it == __acquires.end() ? 0 : it->second.triggered;
}

int64_t Faults::failures(const std::string& suite, const std::string& function) const
{
    auto it = __functions.find({suite, function});
    return it == __functions.end() ? 0 : it->second.triggered;
}

int64_t Faults::failuresSinceStart(const std::string& suite, const std::string& function) const
{
    auto it = __failedSinceStart.find({suite, function});
    return it == __failedSinceStart.end() ? 0 : it->second;
}

std::vector<std::pair<std::string, std::string>> Faults::calledFunctions() const
{
    std::vector<std::pair<std::string, std::string>> called;
    for (const auto& counted : __calls)
        called.push_back(counted.first);
    return called;
}

int64_t Faults::calls(const std::string& suite, const std::string& function) const
{
    auto it = __calls.find({suite, function});
    return it == __calls.end() ? 0 : it->second;
}

int64_t Faults::totalCalls() const
{
    int64_t total = 0;
    for (const auto& counted : __calls)
        total += counted.second;
    return total;
}

} // namespace host
} // namespace orv
