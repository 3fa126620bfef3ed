// The storm: seeded random cycles of a plug-in's life in the simulated host (CycleMaker), each
// run by a child process of its own (this program again, running Runner), so that a crash, a
// sanitizer's report or a hang costs one cycle and not the storm. A child answers its cycle's
// figures and problems; in a build with AddressSanitizer it also looks for memory leaked during the
// cycle. A failing cycle is shrunk to the shortest sequence of its steps that still fails the same
// way, which is printed and written to a file for replay (orv-storm --replay).
#pragma once

#include "integration/storm/Op.h"
#include "integration/storm/Runner.h"

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace orv
{
namespace storm
{

class Storm
{
public:
    struct Options
    {
        std::string bundle;
        std::string document;
        uint64_t firstSeed = 1;
        uint64_t seeds = 1;
        uint64_t cycles = 100; // per seed
        uint64_t firstCycle = 0;
        uint64_t sessionCycles = 1; // cycles run one after the other in one host session
        unsigned jobs = 1;
        double stepSeconds = 10;   // a step that takes longer hangs (a cycle's end is a step)
        double cycleSeconds = 120; // and so does the survey or a cycle's last leak check
        bool shrink = true;
        std::string failureFolder; // where shrunk sequences go
        bool verbose = false;
        // A broken promise of an unload aborts the cycle's process, as the host has it, and
        // shows as a crash with the host's line; by default it is one of the cycle's problems.
        bool hostReaction = false;
        // One in faultShare of the calls of every suite function fails (0: none), drawn anew in
        // each cycle from its seed (CycleMaker).
        uint32_t faultShare = 0;
    };

    struct Totals
    {
        uint64_t cycles = 0;
        uint64_t failures = 0;
        Runner::Figures figures; // summed over the cycles
    };

    explicit Storm(const Options& options);

    // Runs every cycle of every seed; stops at the first failing cycle, which it shrinks and
    // prints. Answers the totals (failures 0 or 1).
    Totals run();

    // Runs the steps in this process, printing what the checks find; true when nothing was. An
    // exit step ends the process there.
    static bool replay(const Options& options, const std::vector<Op>& ops);

    // The child's part: runs the steps the folder holds and leaves its answer there, or surveys
    // the plug-in's calls. Answers the process's exit status.
    static int child(const Options& options, const std::string& folder, bool survey);

    // The figures of the person's dialogs, the unloads and the share of failing calls, as the
    // summary prints them.
    static std::string summary(const Runner::Figures& figures);

    // Whether memory this process allocated is leaked now, with the report on standard error;
    // always false in a build without AddressSanitizer, which cannot tell.
    static bool leakCheck();

private:
    // The outcome of one cycle in a child process.
    struct Child
    {
        bool failed = false;
        std::string kind;   // "problems", "crash", "hang", "leak"
        std::string report; // the problems, or the end of what the child wrote
        // The index of the step it had reached (of the step after which a leak was found).
        uint64_t reached = UINT64_MAX;
        Runner::Figures figures;
    };
    // Starts a child that runs the steps and answers in the folder; its pid, or -1.
    pid_t __start(const std::vector<Op>& ops, const std::string& folder) const;
    // What the child left in the folder (which goes), given how it ended.
    static Child __collect(const std::string& folder, int status);
    Child __runInChild(const std::vector<Op>& ops) const;
    std::vector<std::string> __childArguments(const std::string& mode,
                                              const std::string& folder) const;
    std::vector<Op> __shrink(const std::vector<Op>& ops, const Child& failure) const;
    bool __failsAlike(const std::vector<Op>& ops, const Child& failure) const;

    Options __options;
};

} // namespace storm
} // namespace orv
