// Fault injection: a test makes the host refuse the acquisition of a suite, or makes one
// named function of a suite fail, once (the next call) or always (until cleared), either at
// once or after letting a number of calls through. A failing function does nothing and answers
// the chosen error (a function that answers a boolean answers false, one that answers a number
// 0).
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

    std::map<std::pair<std::string, int32_t>, Fault> __acquires;
    std::map<std::pair<std::string, std::string>, Fault> __functions;
    std::map<std::pair<std::string, std::string>, int64_t> __failedSinceStart;
    FailureListener __onFailure;
    std::set<const void*> __kept;
    bool __counting = false;
    int64_t __triggered = 0;
    std::map<std::pair<std::string, std::string>, int64_t> __calls;
};

} // namespace host
} // namespace orv
