// orv-storm: a plug-in validator's storm over a bundle in the simulated host.
//
//   orv-storm [--seed S] [--seeds K] [--cycles N] [--from-cycle C] [--session L] [--jobs J]
//             [--fault-share N] [--host-reaction] [--document <file>] [--no-shrink]
//             [--failures <folder>] [--step-seconds T] [--cycle-seconds T] [--verbose]
//             <bundle.aip>
//   orv-storm --replay <steps file> [--host-reaction] [--document <file>] <bundle.aip>
//
// The first form runs N cycles (numbered from C, 0 by default) for each of the K seeds from S
// (1 and 1 by default), J at a time, and prints the figures; a failing cycle is shrunk to its
// shortest sequence of steps, which is printed and written to <folder> (/tmp by default) for
// replay. With --session, L cycles at a time run one after the other in one host session, as a
// validator that loads the plug-in again and again, so that what one cycle leaves meets the next.
// The second form runs such a sequence in this process and prints what the checks find. The
// drawing each session opens is the example poster unless another is given. With --fault-share,
// besides each cycle's own faults one in N of the calls of every suite function fails (calls
// that give something back and the basic suite's excepted: CycleMaker::mayFailAnyTime), drawn
// from the cycle's seed, so that a failing cycle replays and shrinks. With --host-reaction the
// host keeps its own reaction to a broken promise of an unload: it aborts, and the cycle fails
// as a crash with the host's line; by default the storm takes the line as the unload's problem.
// A step that takes longer than --step-seconds (10 by default) fails its cycle as a hang;
// --cycle-seconds (120) bounds the survey and a cycle's last leak check. The figures end the
// run: cycles, steps, messages, faults, saves, the dialogs the person answered, stalled in or
// saw cut short by a fault, and the unloads after which the bundle closed or was kept open.
// Exit status: 0 when nothing failed, 1 when a cycle failed, 2 for a wrong command line.
#include "integration/storm/Storm.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace
{

int usage()
{
    std::cerr
        << "usage: orv-storm [--seed S] [--seeds K] [--cycles N] [--from-cycle C] [--session L] "
           "[--jobs J] [--fault-share N] [--host-reaction] "
           "[--document <file>] [--no-shrink] [--failures <folder>] [--step-seconds T] "
           "[--cycle-seconds T] [--verbose] <bundle.aip>\n"
           "       orv-storm --replay <steps file> [--host-reaction] [--document <file>] "
           "<bundle.aip>\n"
           "  --fault-share N   one in N of the calls of every suite function fails (N >= 1)\n"
           "  --host-reaction   a broken promise of an unload aborts, as the host has it\n";
    return 2;
}

bool number(const char* text, uint64_t& value)
{
    char* end = nullptr;
    value = std::strtoull(text, &end, 10);
    return end != text && *end == '\0';
}

} // namespace

int main(int argc, char** argv)
{
    orv::storm::Storm::Options options;
    options.document = ORV_STORM_DOCUMENT;
    std::string replay;
    std::string childFolder;
    bool survey = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const bool more = i + 1 < argc;
        uint64_t value = 0;
        if (arg == "--seed" && more && number(argv[i + 1], value))
            options.firstSeed = value, ++i;
        else if (arg == "--seeds" && more && number(argv[i + 1], value) && value > 0)
            options.seeds = value, ++i;
        else if (arg == "--cycles" && more && number(argv[i + 1], value))
            options.cycles = value, ++i;
        else if (arg == "--from-cycle" && more && number(argv[i + 1], value))
            options.firstCycle = value, ++i;
        else if (arg == "--session" && more && number(argv[i + 1], value) && value > 0)
            options.sessionCycles = value, ++i;
        else if (arg == "--jobs" && more && number(argv[i + 1], value) && value > 0)
            options.jobs = static_cast<unsigned>(value), ++i;
        else if (arg == "--cycle-seconds" && more && number(argv[i + 1], value) && value > 0)
            options.cycleSeconds = static_cast<double>(value), ++i;
        else if (arg == "--step-seconds" && more && number(argv[i + 1], value) && value > 0)
            options.stepSeconds = static_cast<double>(value), ++i;
        else if (arg == "--fault-share" && more && number(argv[i + 1], value) && value > 0 &&
                 value <= UINT32_MAX)
            options.faultShare = static_cast<uint32_t>(value), ++i;
        else if (arg == "--host-reaction")
            options.hostReaction = true;
        else if (arg == "--document" && more)
            options.document = argv[++i];
        else if (arg == "--failures" && more)
            options.failureFolder = argv[++i];
        else if (arg == "--replay" && more)
            replay = argv[++i];
        // The storm's own children (see Storm::child).
        else if ((arg == "--cycle-child" || arg == "--survey-child") && more)
            survey = arg == "--survey-child", childFolder = argv[++i];
        else if (arg == "--no-shrink")
            options.shrink = false;
        else if (arg == "--verbose")
            options.verbose = true;
        else if (!arg.empty() && arg[0] != '-' && options.bundle.empty())
            options.bundle = arg;
        else
            return usage();
    }
    if (options.bundle.empty())
        return usage();

    if (!childFolder.empty())
        return orv::storm::Storm::child(options, childFolder, survey);

    if (!replay.empty())
    {
        std::ifstream in(replay, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<orv::storm::Op> ops;
        std::string error;
        if (!in || !orv::storm::Op::parseAll(text.str(), ops, error))
        {
            std::cerr << "orv-storm: " << replay << ": not a sequence of steps"
                      << (error.empty() ? std::string() : ": " + error) << "\n";
            return 2;
        }
        return orv::storm::Storm::replay(options, ops) ? 0 : 1;
    }

    orv::storm::Storm storm(options);
    const orv::storm::Storm::Totals totals = storm.run();
    const orv::storm::Runner::Figures& f = totals.figures;
    std::cout << "orv-storm: seeds " << options.firstSeed << " to "
              << options.firstSeed + options.seeds - 1 << ": " << totals.cycles << " cycles, "
              << totals.failures << " failed; " << f.steps << " steps, " << f.messages
              << " messages, " << f.faultsArmed << " faults armed (" << f.faultsTriggered
              << " triggered), " << f.saves << " saves; " << orv::storm::Storm::summary(f)
              << std::endl;
    return totals.failures == 0 ? 0 : 1;
}
