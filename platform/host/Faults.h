// Fault injection: a test makes the host refuse the acquisition of a suite, or makes one
// named function of a suite fail, once (the next call) or always (until cleared), either at
// once or after letting a number of calls through, or makes a seeded share of every call fail.
// A failing function does nothing and answers the chosen error (a function that answers a
// boolean answers false, one that answers a number 0).
#pragma once

#include "platform/sdk/SPTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orv
{
namespace host
{

enum class FaultMode
{
    Once,
    Always
};

class Faults
{
public:
    // after: how many acquisitions (calls) still succeed before the fault takes effect.
    void refuseAcquire(const std::string& suite, int32_t version, FaultMode mode = FaultMode::Once,
                       int64_t after = 0);
    // function is the member name of the suite's table ("AddMenuItem").
    void failFunction(const std::string& suite, const std::string& function,
                      FaultMode mode = FaultMode::Once,
                      SPErr error = SPFourCharCode('F', 'a', 'l', 't'), int64_t after = 0);
    // From now on (until cleared) a share of the calls of every suite function fails: each
    // call fails with the chance numerator / denominator, drawn from the seed, the suite's and
    // the function's names and how many calls of that function the share met before, so that
    // the same calls fail in every run that makes them in the same order, and a run that makes
    // fewer calls of one function (a shortened sequence) leaves the draws of the others alone.
    // spared names the calls the share never takes (null: none); it is asked once per
    // function. A fault armed for the function by name comes first: a call it takes is not
    // drawn for. A share of 0 (or a denominator of 0) ends the share.
    using Spared = std::function<bool(const std::string& suite, const std::string& function)>;
    void failShare(uint32_t numerator, uint32_t denominator, uint64_t seed, Spared spared = nullptr,
                   SPErr error = SPFourCharCode('F', 'a', 'l', 't'));
    bool sharing() const { return __share.numerator != 0; }
    // Of every share armed since the host began: the calls drawn for, and those made to fail.
    int64_t shareDraws() const { return __shareDraws; }
    int64_t shareFailures() const { return __shareFailures; }
    // Removes every fault, the share too.
    void clear();

    // Whether this acquisition is to be refused; a one-time refusal is used up.
    bool takeAcquireRefusal(const std::string& suite, int32_t version);
    // The error this call is to answer (0: none); a one-time failure is used up.
    SPErr takeFunctionFailure(const char* suite, const char* function);

    // How many calls the injected faults have made fail so far.
    int64_t refusals(const std::string& suite, int32_t version) const;
    int64_t failures(const std::string& suite, const std::string& function) const;
    // Of every fault armed since the host began, cleared ones included: what a refusal left
    // with the host stays after its fault is cleared.
    int64_t triggered() const { return __triggered; }
    int64_t failuresSinceStart(const std::string& suite, const std::string& function) const;
    // Told of each call an injected fault makes fail, as it fails (before the failed call
    // answers), so that a check can note what the host held at that moment; null: nobody.
    using FailureListener =
        std::function<void(const std::string& suite, const std::string& function)>;
    void onFailure(FailureListener listener) { __onFailure = std::move(listener); }
    // The live records whose release a fault refused: each stays with the host, its fault
    // cleared or not, and is marked for as long as it lives. Only a live record is marked (a
    // refused release of a dead one keeps nothing), and the dictionary model forgets its mark
    // when it dies, whatever kills it, because a new record may come at the same address later.
    void noteKept(const void* object) { __kept.insert(object); }
    void forgetKept(const void* object) { __kept.erase(object); }
    bool kept(const void* object) const { return __kept.count(object) != 0; }

    // Call counting, off until asked for (it costs a lookup per call): every call of a suite
    // function that the host runs or fails is counted by suite and function name, so that a
    // test can tell whether a host call was made at all.
    void countCalls(bool on) { __counting = on; }
    int64_t calls(const std::string& suite, const std::string& function) const;
    // Every (suite, function) counted so far.
    std::vector<std::pair<std::string, std::string>> calledFunctions() const;
    // Every call counted, of every suite.
    int64_t totalCalls() const;
    void clearCalls() { __calls.clear(); }

private:
    struct Fault
    {
        FaultMode mode = FaultMode::Once;
        SPErr error = 0;
        bool armed = false;
        int64_t spared = 0; // calls still let through before the fault takes effect
        int64_t triggered = 0;
    };

    // Whether the armed fault takes this call; a one-time fault is used up.
    bool __take(Fault& fault);
    // Whether the share takes this call of the function.
    bool __drawShare(const std::pair<std::string, std::string>& function);
    // Counts a failure an injected fault made and tells the listener.
    void __failed(const std::pair<std::string, std::string>& function);

    struct Share
    {
        uint32_t numerator = 0;
        uint32_t denominator = 0;
        uint64_t seed = 0;
        Spared spared;
        SPErr error = 0;
        // For each function met: how many of its calls were drawn for, or -1 when spared.
        std::map<std::pair<std::string, std::string>, int64_t> met;
    };

    std::map<std::pair<std::string, int32_t>, Fault> __acquires;
    std::map<std::pair<std::string, std::string>, Fault> __functions;
    Share __share;
    std::map<std::pair<std::string, std::string>, int64_t> __failedSinceStart;
    FailureListener __onFailure;
    std::set<const void*> __kept;
    bool __counting = false;
    int64_t __triggered = 0;
    int64_t __shareDraws = 0;
    int64_t __shareFailures = 0;
    std::map<std::pair<std::string, std::string>, int64_t> __calls;
};

} // namespace host
} // namespace orv
