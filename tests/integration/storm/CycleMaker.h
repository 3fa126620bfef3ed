// Makes the steps of storm cycles from a seed: each cycle is one host session in which the
// plug-in lives once or twice (load, sometimes a suite refused before start-up, start-up,
// sometimes a second start-up, post-start-up, a run of the host's notifications (the
// application's start and quit among them), timer ticks, menu choices, document changes, saves,
// clicks in its panel and its dialogs, faults armed in the suites it calls, now and then another
// start-up, then sometimes a call that gives something back refused (now and then two),
// pre-shut-down and shut-down in the usual or an unusual order, or neither, each sometimes
// followed by a hide, a show or a flyout choice at the panel, and the unload). Now and then the
// person meets the next dialog a click or a menu choice opens otherwise than by answering it at
// once: they stall while the host goes on, the session is aborted after the stall, or a fault cuts
// it short (in the usual faults, one is armed just before). With a share of failing calls, every
// cycle arms the share from its start, or once its first start-up or post-start-up is through, and
// again after each clearing of the faults. The last cycle of
// a process sometimes ends the process instead, with the plug-in loaded. The same seed and cycle
// number always make the same steps.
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
    // start-up (a first acquisition gives nothing back). whileWaiting: the functions it calls
    // while the host goes on as its dialog waits, which the faults meant to cut a dialog short
    // hit (any function when there are none).
    CycleMaker(const std::vector<std::pair<std::string, std::string>>& functions,
               const std::vector<std::pair<std::string, int32_t>>& suites,
               const std::vector<std::pair<std::string, int32_t>>& acquired = {},
               const std::vector<std::pair<std::string, std::string>>& whileWaiting = {});

    // One in oneIn of the calls of every suite function fails, besides the cycles' own faults
    // (0: none, the default).
    void setFaultShare(uint32_t oneIn) { __faultShare = oneIn; }

    // mayEndProcess: the cycle is the last its process runs, so it may end with an exit.
    std::vector<Op> cycle(uint64_t seed, uint64_t index, bool mayEndProcess = false) const;

    // Whether a fault may make the suite function fail at any moment of a plug-in's life: not
    // the basic suite, which hands out every other suite and takes it back (a validator refuses
    // suites at their acquisition instead), and no call through which the plug-in gives
    // something back (a release, destroy, removal, pop …). A host that refuses to take a thing
    // back keeps it, and the checks excuse one thing kept per refusal: refused now and then,
    // or in a share of every call, that would excuse as many leaks as it refused and leave a
    // context pushed on the host's stack for good. Those calls are refused only as the plug-in
    // ends, one at a time, where what each keeps is told apart (see the constructor).
    static bool mayFailAnyTime(const std::string& suite, const std::string& function);

private:
    Op __bodyStep(std::mt19937_64& random) const;
    // How the person meets the next dialog.
    Op __dialog(std::mt19937_64& random) const;
    Op __fault(std::mt19937_64& random) const;
    // A call that gives something back refused, once or from now on.
    Op __refusedGiveBack(std::mt19937_64& random) const;
    // The person or the host at the panel as the application quits: a hide, a show or a
    // choice from its flyout menu (the panel the host kept, if it refused to destroy it).
    Op __panelAsTheHostQuits(std::mt19937_64& random) const;

    std::vector<std::pair<std::string, std::string>> __functions;
    std::vector<std::pair<std::string, std::string>> __givingBack;
    std::vector<std::pair<std::string, std::string>> __whileWaiting;
    std::vector<std::pair<std::string, int32_t>> __suites;
    std::vector<std::pair<std::string, int32_t>> __acquired;
    uint32_t __faultShare = 0;
};

} // namespace storm
} // namespace orv
