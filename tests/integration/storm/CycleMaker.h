// Makes the steps of storm cycles from a seed: each cycle is one host session in which the
// plug-in lives once or twice (load, sometimes a suite refused before start-up, start-up,
// sometimes a second start-up, post-start-up, a run of the host's notifications (the
// application's start and quit among them), timer ticks, menu choices, document changes, saves,
// clicks in its panel and its dialogs, faults armed in the suites it calls, now and then another
// start-up, then sometimes a call that gives something back refused, pre-shut-down and shut-down
// in the usual or an unusual order, or neither, and the unload). The last cycle of a process
// sometimes ends the process instead, with the plug-in loaded. The same seed and cycle number
// always make the same steps.
#pragma once

#include "integration/storm/Op.h"

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace orv
{
namespace storm
{

class CycleMaker
{
public:
    // functions and suites: what faults may hit (the plug-in's own calls, and the suites it
    // acquires once and keeps). A call that gives something back is refused only just before a
    // shut-down, where the host keeps what it refused to take and the checks account for it.
    // acquired: every suite it acquires, any of which a cycle may refuse once at load, before
    // start-up (a first acquisition gives nothing back).
    CycleMaker(const std::vector<std::pair<std::string, std::string>>& functions,
               const std::vector<std::pair<std::string, int32_t>>& suites,
               const std::vector<std::pair<std::string, int32_t>>& acquired = {});

    // mayEndProcess: the cycle is the last its process runs, so it may end with an exit.
    std::vector<Op> cycle(uint64_t seed, uint64_t index, bool mayEndProcess = false) const;

private:
    Op __bodyStep(std::mt19937_64& random) const;
    Op __fault(std::mt19937_64& random) const;
    // A call that gives something back refused, once or from now on.
    Op __refusedGiveBack(std::mt19937_64& random) const;

    std::vector<std::pair<std::string, std::string>> __functions;
    std::vector<std::pair<std::string, std::string>> __givingBack;
    std::vector<std::pair<std::string, int32_t>> __suites;
    std::vector<std::pair<std::string, int32_t>> __acquired;
};

} // namespace storm
} // namespace orv
