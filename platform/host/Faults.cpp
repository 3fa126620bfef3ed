/*
 * Implements the fault injector declared in the header: armed faults are kept in maps keyed by
 * suite and version or by suite and function name, next to one seeded share and several counters.
 * Before an acquisition the host asks takeAcquireRefusal, and on each suite call it asks
 * takeFunctionFailure, which tries a named fault first and then the share. Both paths of a failing
 * function call go through __failed, which records the failure and tells the listener. clear drops
 * faults and the share but not the totals since start, and not the call counts.
 */
#include "platform/host/Faults.h"

namespace orv
{
namespace host
{

namespace
{

// A well-mixed 64-bit value of the input (SplitMix64's finaliser).
uint64_t mix(uint64_t value)
{
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// FNV-1a of a name: the same in every process, unlike std::hash.
uint64_t nameHash(const std::string& name, uint64_t hash = 0xcbf29ce484222325ULL)
{
    // Bytes are taken as unsigned char, so names with characters above 127 hash alike wherever
    // char is signed or unsigned.
    for (unsigned char c : name)
        hash = (hash ^ c) * 0x100000001b3ULL;
    return hash;
}

} // namespace

// operator[] creates the fault if absent; re-arming keeps its triggered count, and a refusal never
// sets error, which stays at its default.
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
    // An unarmed fault lets calls through without counting them down. Example: after 2 with Once
    // lets calls 1 and 2 through, fails call 3 and disarms, and lets call 4 through.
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

void Faults::failShare(uint32_t numerator, uint32_t denominator, uint64_t seed, Spared spared,
                       SPErr error)
{
    // Resetting first means an invalid share ends the previous one, and its per-function counts
    // start again from 0.
    __share = Share();
    if (numerator == 0 || denominator == 0)
        return;
    // The numerator is clamped, so 5 out of 3 becomes 3 out of 3 and every drawn call fails.
    __share.numerator = numerator < denominator ? numerator : denominator;
    __share.denominator = denominator;
    __share.seed = seed;
    __share.spared = std::move(spared);
    __share.error = error;
}

void Faults::clear()
{
    __acquires.clear();
    __functions.clear();
    __share = Share();
}

bool Faults::__drawShare(const std::pair<std::string, std::string>& function)
{
    auto met = __share.met.find(function);
    if (met == __share.met.end())
    {
        const bool spared = __share.spared && __share.spared(function.first, function.second);
        met = __share.met.emplace(function, spared ? -1 : 0).first;
    }
    if (met->second < 0)
        return false;
    // The index is the count before this call: the first drawn call of a function uses 0.
    const uint64_t call = static_cast<uint64_t>(met->second++);
    ++__shareDraws;
    const uint64_t named = nameHash(function.second, nameHash(function.first) ^ 0x2f);
    // A result below the numerator fails the call. With 1 out of 4, only a remainder of 0 out of 0
    // to 3 fails, about one call in four.
    if (mix(mix(__share.seed ^ named) + call) % __share.denominator >= __share.numerator)
        return false;
    ++__shareFailures;
    ++__triggered;
    return true;
}

void Faults::__failed(const std::pair<std::string, std::string>& function)
{
    // This count is never cleared, not even by clear.
    ++__failedSinceStart[function];
    if (__onFailure)
        __onFailure(function.first, function.second);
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
    // Counting comes before the early return, so calls are counted even when no fault is armed.
    if (__counting)
        ++__calls[{suite, function}];
    if (__functions.empty() && __share.numerator == 0)
        return 0;
    const std::pair<std::string, std::string> key(suite, function);
    auto it = __functions.find(key);
    // A named fault that exists but does not take the call (still sparing, or disarmed) falls
    // through to the share. A call it does take is never drawn, so that function's share count
    // does not advance.
    if (it != __functions.end() && __take(it->second))
    {
        __failed(key);
        return it->second.error;
    }
    if (__share.numerator == 0 || !__drawShare(key))
        return 0;
    __failed(key);
    return __share.error;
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
    // The map is ordered, so the pairs come sorted by suite and then by function.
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
