#include "integration/storm/Storm.h"

#include "integration/storm/CycleMaker.h"
#include "integration/storm/Runner.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace orv
{
namespace storm
{

namespace
{

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The end of a child's output, where a sanitizer's report or the last complaints are.
std::string tail(const std::string& text, size_t lines)
{
    size_t start = text.size();
    for (size_t n = 0; n <= lines; ++n)
    {
        if (start == 0)
            return text;
        const size_t newline = text.rfind('\n', start - 1);
        if (newline == std::string::npos)
            return text;
        start = newline;
    }
    return text.substr(start + 1);
}

// Whether a sanitizer reported an error in the output (one that does not end the process, as
// UndefinedBehaviorSanitizer's without halt_on_error, included).
bool sanitizerReport(const std::string& output)
{
    return output.find("runtime error:") != std::string::npos ||
           output.find("ERROR: AddressSanitizer") != std::string::npos ||
           output.find("ERROR: LeakSanitizer") != std::string::npos;
}

// The lines in which the host said that a plug-in broke the promise of its unload (what it logs
// as it aborts).
const char* const kBrokenPromise = " broke the promise of its unload: ";

std::vector<std::string> brokenPromises(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find(kBrokenPromise) != std::string::npos)
            lines.push_back(line);
    return lines;
}

// What a broken promise names, without what the holder held (which may be an address): "before
// the close, <holder class> <member>".
std::string promiseHolder(const std::string& line)
{
    const std::string::size_type at = line.find(kBrokenPromise);
    const std::string rest = line.substr(at + std::strlen(kBrokenPromise));
    return rest.substr(0, rest.find(": "));
}

// What a problem says, without the step after which it was found.
std::string what(const std::string& problem)
{
    const std::string::size_type at = problem.find("): ");
    if (problem.compare(0, 11, "after step ") == 0 && at != std::string::npos)
        return problem.substr(at + 3);
    if (problem.compare(0, 12, "at the end: ") == 0)
        return problem.substr(12);
    return problem;
}

// A child's answer: its figures, whether it found leaks, the home folder it leaves when it ends
// the process at an exit step, and its problems, each length-prefixed since a problem may span
// lines.
void writeOutcome(const std::string& path, const Runner::Outcome& outcome, bool leaked,
                  const std::string& exitHome = std::string())
{
    std::ofstream out(path, std::ios::binary);
    const Runner::Figures& f = outcome.figures;
    out << "figures " << f.steps << ' ' << f.messages << ' ' << f.faultsArmed << ' '
        << f.faultsTriggered << ' ' << f.saves << ' ' << f.dialogs << ' ' << f.dialogsStalled << ' '
        << f.dialogsCut << ' ' << f.unloadsClosed << ' ' << f.unloadsKeptOpen << ' ' << f.shareDraws
        << ' ' << f.shareFailures << ' ' << f.recordsChecked << ' ' << f.recordsOutliving << ' '
        << f.recordsExcused << '\n';
    out << "leaked " << (leaked ? 1 : 0) << '\n';
    if (!exitHome.empty())
        out << "exited " << exitHome.size() << '\n' << exitHome << '\n';
    for (const std::string& problem : outcome.problems)
        out << "problem " << problem.size() << '\n' << problem << '\n';
    out << "end\n";
}

#if defined(__SANITIZE_ADDRESS__)
// How many threads this process runs.
size_t threadCount()
{
    size_t count = 0;
    if (DIR* tasks = opendir("/proc/self/task"))
    {
        while (dirent* entry = readdir(tasks))
            if (entry->d_name[0] != '.')
                ++count;
        closedir(tasks);
    }
    return count;
}
#endif

} // namespace

// Threads that outlive the plug-in's own (a name lookup the HTTP library still finishes) end
// first: the leak check stops every thread and reads its thread-local storage, which a thread
// started while the bundle was loaded still lists after the bundle has gone.
bool Storm::leakCheck()
{
#if defined(__SANITIZE_ADDRESS__)
    for (int wait = 0; wait < 3000 && threadCount() > 1; ++wait)
        usleep(10000);
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

namespace
{

// Starts this program again in a child process, as a fresh process of its own (a forked copy
// would carry the parent's state into the cycle, and the leak check does not work in one), with
// its standard output and error going to a file of the folder. Answers the child's pid (-1 when
// it could not be made).
pid_t launch(const std::vector<std::string>& arguments, const std::string& output)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0)
    {
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    // The C library's fatal errors go to standard error too, not to the terminal.
    setenv("LIBC_FATAL_STDERR_", "1", 1);
    execv("/proc/self/exe", argv.data());
    _exit(127);
}

// What the child says when a step outlives its bound: written by the alarm's handler, which may
// only write what is ready.
char stepOverdue[512] = "";

void stepAlarm(int)
{
    const ssize_t written = write(STDERR_FILENO, stepOverdue, std::strlen(stepOverdue));
    (void)written;
    signal(SIGALRM, SIG_DFL);
    raise(SIGALRM);
}

std::string temporaryFolder()
{
    char folder[] = "/tmp/orv-storm-XXXXXX";
    return mkdtemp(folder) != nullptr ? std::string(folder) : std::string("/tmp");
}

} // namespace

Storm::Storm(const Options& options) : __options(options) {}

std::string Storm::summary(const Runner::Figures& f)
{
    std::ostringstream out;
    if (f.shareDraws > 0)
        out << "the share failed " << f.shareFailures << " of " << f.shareDraws << " calls; ";
    out << f.dialogs << " dialogs (" << f.dialogs - f.dialogsStalled - f.dialogsCut << " answered, "
        << f.dialogsStalled << " stalled, " << f.dialogsCut << " cut short by a fault); "
        << f.unloadsClosed + f.unloadsKeptOpen << " unloads (" << f.unloadsClosed << " closed, "
        << f.unloadsKeptOpen << " kept open); " << f.recordsChecked
        << " records that documents reached checked, " << f.recordsOutliving
        << " found outliving their documents, " << f.recordsExcused
        << " of them excused by a refused release";
    return out.str();
}

Storm::Child Storm::__collect(const std::string& folder, int status)
{
    const std::string text = readAll(folder + "/outcome");
    const std::string written = readAll(folder + "/output");
    const std::string reached = readAll(folder + "/reached");
    for (const char* file : {"/outcome", "/output", "/steps", "/reached"})
        std::remove((folder + file).c_str());
    rmdir(folder.c_str());

    Child child;
    if (!reached.empty())
        child.reached = std::strtoull(reached.c_str(), nullptr, 10);
    std::istringstream in(text);
    std::string word;
    bool whole = false;
    bool leaked = false;
    std::string exitHome;
    while (in >> word)
    {
        if (word == "figures")
        {
            Runner::Figures& f = child.figures;
            in >> f.steps >> f.messages >> f.faultsArmed >> f.faultsTriggered >> f.saves >>
                f.dialogs >> f.dialogsStalled >> f.dialogsCut >> f.unloadsClosed >>
                f.unloadsKeptOpen >> f.shareDraws >> f.shareFailures >> f.recordsChecked >>
                f.recordsOutliving >> f.recordsExcused;
        }
        else if (word == "leaked")
        {
            int flag = 0;
            in >> flag;
            leaked = flag != 0;
        }
        else if (word == "problem")
        {
            size_t length = 0;
            in >> length;
            in.get();
            std::string problem(length, '\0');
            in.read(&problem[0], static_cast<std::streamsize>(length));
            child.report += problem + "\n";
            child.failed = true;
            child.kind = "problems";
        }
        else if (word == "exited")
        {
            size_t length = 0;
            in >> length;
            in.get();
            exitHome.assign(length, '\0');
            in.read(&exitHome[0], static_cast<std::streamsize>(length));
        }
        else if (word == "end")
            whole = true;
    }
    const std::string ended =
        WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                            : "exited with " + std::to_string(WEXITSTATUS(status));
    if (!whole)
    {
        child.failed = true;
        child.kind = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? "hang" : "crash";
        child.report = tail(written, 60) + "(the cycle's process " + ended + ")\n";
        // The host's line as it aborted leads, wherever it is in the output.
        const std::vector<std::string> broken = brokenPromises(written);
        if (!broken.empty() && child.report.find(broken.front()) == std::string::npos)
            child.report = broken.front() + "\n...\n" + child.report;
        return child;
    }
    if (!child.failed && leaked)
    {
        child.failed = true;
        child.kind = "leak";
        child.report = tail(written, 80);
    }
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !sanitizerReport(written);
    if (!exitHome.empty())
    {
        // The process ended at an exit step with the plug-in loaded: it must end as any other
        // process does, and leave what the plug-in keeps of the user's whole.
        std::vector<std::string> found;
        if (!clean)
            found.push_back(tail(written, 60) + "(the process " + ended + " at its exit step)");
        for (const std::string& file :
             Runner::unreadablePreferences(exitHome + "/Library/Preferences"))
            found.push_back("after the exit: a preferences file is not whole: " + file);
        if (exitHome.compare(0, 5, "/tmp/") == 0)
        {
            std::error_code ignored;
            std::filesystem::remove_all(exitHome, ignored);
        }
        if (!found.empty() && !child.failed)
        {
            child.failed = true;
            child.kind = "exit";
            for (const std::string& problem : found)
                child.report += problem + "\n";
        }
    }
    else if (!clean && !child.failed)
    {
        // The answer was written, but the session's end or the process's own end went wrong.
        child.failed = true;
        child.kind = "crash";
        child.report = tail(written, 60) + "(the cycle's process " + ended + " after its answer)\n";
    }
    return child;
}

pid_t Storm::__start(const std::vector<Op>& ops, const std::string& folder) const
{
    std::ofstream steps(folder + "/steps", std::ios::binary);
    for (const Op& op : ops)
        steps << op.line() << '\n';
    steps.close();
    return launch(__childArguments("--cycle-child", folder), folder + "/output");
}

std::vector<std::string> Storm::__childArguments(const std::string& mode,
                                                 const std::string& folder) const
{
    std::vector<std::string> arguments = {
        "orv-storm",
        mode,
        folder,
        "--cycle-seconds",
        std::to_string(static_cast<long>(__options.cycleSeconds)),
        "--step-seconds",
        std::to_string(static_cast<long>(__options.stepSeconds)),
        "--document",
        __options.document};
    if (__options.hostReaction)
        arguments.push_back("--host-reaction");
    arguments.push_back(__options.bundle);
    return arguments;
}

int Storm::child(const Options& options, const std::string& folder, bool survey)
{
    alarm(static_cast<unsigned>(std::max(1.0, options.cycleSeconds)));
    Runner runner(options.bundle, options.document, options.hostReaction);
    if (survey)
    {
        const Runner::Calls calls = runner.survey();
        std::ofstream out(folder + "/survey", std::ios::binary);
        for (const auto& f : calls.functions)
            out << "function|" << f.first << '|' << f.second << '\n';
        for (const auto& f : calls.whileWaiting)
            out << "waiting|" << f.first << '|' << f.second << '\n';
        for (const auto& s : calls.suites)
            out << "suite|" << s.first << '|' << s.second << '\n';
        for (const auto& s : calls.acquired)
            out << "acquired|" << s.first << '|' << s.second << '\n';
        return 0;
    }
    std::vector<Op> ops;
    std::string error;
    if (!Op::parseAll(readAll(folder + "/steps"), ops, error))
        return 2;
    // Each step, and the session's end, has its own bound: a step that takes longer (a spinning
    // unload) ends the cycle as a hang, naming the step. The step reached is left in the folder
    // as each begins, up to the one after which a leak was found: no later step can have made
    // the failure, whatever it is.
    signal(SIGALRM, stepAlarm);
    std::string step;
    bool leaked = false;
    const unsigned bound = static_cast<unsigned>(std::max(1.0, options.stepSeconds));
    const std::string reached = folder + "/reached";
    runner.beforeStep =
        [&step, &leaked, &reached, bound, count = ops.size()](size_t index, const Op& op)
    {
        step = index < count ? "step " + std::to_string(index + 1) + " (" + op.line() + ")"
                             : std::string("the session's end");
        std::snprintf(stepOverdue, sizeof(stepOverdue), "orv-storm: %s took longer than %u s\n",
                      step.c_str(), bound);
        if (!leaked && index < count)
            std::ofstream(reached, std::ios::binary) << index << '\n';
        alarm(bound);
    };
    // At an exit step the answer is written first; the process's end is bounded as the step.
    runner.beforeExit = [&leaked, &folder, &runner](const Runner::Outcome& outcome)
    { writeOutcome(folder + "/outcome", outcome, leaked, runner.homeFolder()); };
    // Memory is looked at after each unload too, so that a leak is found in the life that made
    // it; the report names the step. The check has the cycle's bound, not the step's: reporting
    // the leaks of a bundle that is gone is slow (each of their frames is looked up among the
    // modules once more).
    const unsigned checkBound = static_cast<unsigned>(std::max(1.0, options.cycleSeconds));
    runner.afterUnload = [&leaked, &step, checkBound]()
    {
        if (leaked)
            return std::vector<std::string>();
        std::snprintf(stepOverdue, sizeof(stepOverdue),
                      "orv-storm: the leak check after %s took longer than %u s\n", step.c_str(),
                      checkBound);
        alarm(checkBound);
        if (leakCheck())
        {
            leaked = true;
            std::cerr << "orv-storm: memory leaked by the end of " << step << std::endl;
        }
        return std::vector<std::string>();
    };
    const Runner::Outcome outcome = runner.run(ops);
    alarm(static_cast<unsigned>(std::max(1.0, options.cycleSeconds)));
    writeOutcome(folder + "/outcome", outcome, leaked || leakCheck());
    return 0;
}

Storm::Child Storm::__runInChild(const std::vector<Op>& ops) const
{
    const std::string folder = temporaryFolder();
    const pid_t pid = __start(ops, folder);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
    {
        Child child;
        child.failed = true;
        child.kind = "crash";
        child.report = "the cycle's process could not be made";
        return child;
    }
    return __collect(folder, status);
}

bool Storm::__failsAlike(const std::vector<Op>& ops, const Child& failure) const
{
    const Child child = __runInChild(ops);
    if (!child.failed || child.kind != failure.kind)
        return false;
    if (child.kind == "crash")
    {
        // A crash at a broken promise fails alike when the same holder breaks it.
        const std::vector<std::string> was = brokenPromises(failure.report);
        if (was.empty())
            return true;
        for (const std::string& line : brokenPromises(child.report))
            if (promiseHolder(line) == promiseHolder(was.front()))
                return true;
        return false;
    }
    if (child.kind != "problems")
        return true;
    std::istringstream was(failure.report);
    std::istringstream now(child.report);
    std::vector<std::string> before;
    for (std::string line; std::getline(was, line);)
        before.push_back(what(line));
    for (std::string line; std::getline(now, line);)
        if (std::find(before.begin(), before.end(), what(line)) != before.end())
            return true;
    return false;
}

std::vector<Op> Storm::__shrink(const std::vector<Op>& ops, const Child& failure) const
{
    // Delta debugging: take out ever smaller runs of steps while the cycle still fails alike.
    std::vector<Op> current = ops;
    size_t parts = 2;
    int trials = 0;
    const int maxTrials = 600;
    while (current.size() >= 2 && trials < maxTrials)
    {
        const size_t chunk = (current.size() + parts - 1) / parts;
        bool reduced = false;
        for (size_t start = 0; start < current.size() && trials < maxTrials; start += chunk)
        {
            std::vector<Op> candidate(current.begin(), current.begin() + static_cast<long>(start));
            candidate.insert(candidate.end(),
                             current.begin() +
                                 static_cast<long>(std::min(start + chunk, current.size())),
                             current.end());
            ++trials;
            if (__failsAlike(candidate, failure))
            {
                current = candidate;
                parts = std::max<size_t>(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced)
        {
            if (parts >= current.size())
                break;
            parts = std::min(current.size(), parts * 2);
        }
    }
    if (__options.verbose)
        std::cout << "orv-storm: shrunk in " << trials << " trials" << std::endl;
    return current;
}

Storm::Totals Storm::run()
{
    Totals totals;

    // Which suite functions and suites the plug-in uses: the faults' targets.
    const std::string folder = temporaryFolder();
    const std::string surveyed = folder + "/survey";
    const pid_t pid = launch(__childArguments("--survey-child", folder), folder + "/output");
    int status = 0;
    if (pid > 0)
        waitpid(pid, &status, 0);
    std::vector<std::pair<std::string, std::string>> functions;
    std::vector<std::pair<std::string, std::string>> whileWaiting;
    std::vector<std::pair<std::string, int32_t>> suites;
    std::vector<std::pair<std::string, int32_t>> acquired;
    {
        std::istringstream in(readAll(surveyed));
        for (std::string line; std::getline(in, line);)
        {
            const std::string::size_type a = line.find('|');
            const std::string::size_type b = line.rfind('|');
            if (a == std::string::npos || b == a)
                continue;
            if (line.compare(0, a, "function") == 0)
                functions.emplace_back(line.substr(a + 1, b - a - 1), line.substr(b + 1));
            else if (line.compare(0, a, "waiting") == 0)
                whileWaiting.emplace_back(line.substr(a + 1, b - a - 1), line.substr(b + 1));
            else
                (line.compare(0, a, "suite") == 0 ? suites : acquired)
                    .emplace_back(line.substr(a + 1, b - a - 1), std::atoi(line.c_str() + b + 1));
        }
    }
    const std::string surveyOutput = readAll(folder + "/output");
    std::remove(surveyed.c_str());
    std::remove((folder + "/output").c_str());
    rmdir(folder.c_str());
    if (functions.empty())
    {
        std::cout << "orv-storm: the plug-in could not be surveyed (does it load?)\n"
                  << tail(surveyOutput, 30) << std::endl;
        totals.failures = 1;
        return totals;
    }
    CycleMaker maker(functions, suites, acquired, whileWaiting);
    maker.setFaultShare(__options.faultShare);
    if (__options.verbose)
        std::cout << "orv-storm: " << functions.size() << " suite functions ("
                  << whileWaiting.size() << " called while a dialog waits), " << suites.size()
                  << " suites kept and " << acquired.size() << " acquired to fault" << std::endl;

    // A session is as many cycles one after the other in one host and one process, as a validator
    // that loads the plug-in again and again: what a cycle leaves behind meets the next.
    const uint64_t perSession = std::max<uint64_t>(1, __options.sessionCycles);
    const auto sessionOps = [&maker, perSession](uint64_t seed, uint64_t first, uint64_t end)
    {
        std::vector<Op> ops;
        const uint64_t last = std::min(end, first + perSession) - 1;
        for (uint64_t index = first; index <= last; ++index)
        {
            // The faults a cycle armed end with it; what it did to the host stays.
            if (index != first)
            {
                Op clear;
                clear.kind = Op::ClearFaults;
                ops.push_back(clear);
            }
            const std::vector<Op> cycle = maker.cycle(seed, index, index == last);
            ops.insert(ops.end(), cycle.begin(), cycle.end());
        }
        return ops;
    };
    const auto named = [perSession](uint64_t first, uint64_t end)
    {
        const uint64_t last = std::min(end, first + perSession) - 1;
        return last == first ? "cycle " + std::to_string(first)
                             : "cycles " + std::to_string(first) + " to " + std::to_string(last);
    };

    for (uint64_t s = 0; s < __options.seeds; ++s)
    {
        const uint64_t seed = __options.firstSeed + s;
        // Up to jobs sessions at once; the figures are summed as they come back.
        std::map<pid_t, std::pair<uint64_t, std::string>> running;
        uint64_t next = __options.firstCycle;
        bool failed = false;
        uint64_t failedCycle = 0;
        Child failure;
        const uint64_t end = __options.firstCycle + __options.cycles;
        while ((next < end && !failed) || !running.empty())
        {
            while (!failed && next < end && running.size() < std::max(1u, __options.jobs))
            {
                const uint64_t index = next;
                next = std::min(end, next + perSession);
                const std::string childFolder = temporaryFolder();
                const pid_t child = __start(sessionOps(seed, index, end), childFolder);
                if (child < 0)
                {
                    failed = true;
                    failedCycle = index;
                    failure.failed = true;
                    failure.kind = "crash";
                    failure.report = "the cycle's process could not be made";
                    break;
                }
                running[child] = {index, childFolder};
            }
            int childStatus = 0;
            const pid_t done = waitpid(-1, &childStatus, 0);
            if (done < 0)
                break;
            auto it = running.find(done);
            if (it == running.end())
                continue;
            const uint64_t index = it->second.first;
            const std::string childFolder = it->second.second;
            running.erase(it);
            const Child child = __collect(childFolder, childStatus);
            const uint64_t before = totals.cycles;
            totals.cycles += std::min(end, index + perSession) - index;
            totals.figures += child.figures;
            if (child.failed && !failed)
            {
                failed = true;
                failedCycle = index;
                failure = child;
            }
            if (__options.verbose && totals.cycles / 100 != before / 100)
                std::cout << "orv-storm: " << totals.cycles << " cycles" << std::endl;
        }
        if (!failed)
            continue;

        totals.failures = 1;
        const std::vector<Op> ops = sessionOps(seed, failedCycle, end);
        std::cout << "orv-storm: seed " << seed << ", " << named(failedCycle, end) << " failed ("
                  << failure.kind << "):\n"
                  << failure.report << std::endl;
        std::vector<Op> shortest = ops;
        if (__options.shrink)
        {
            // The steps after the one the failure was found at go first (most of a long
            // session's), when it still fails alike without them.
            if (failure.reached + 1 < ops.size())
            {
                const std::vector<Op> head(ops.begin(),
                                           ops.begin() + static_cast<long>(failure.reached + 1));
                if (__failsAlike(head, failure))
                    shortest = head;
            }
            std::cout << "orv-storm: shrinking its " << shortest.size() << " steps ..."
                      << std::endl;
            shortest = __shrink(shortest, failure);
        }
        std::ostringstream steps;
        steps << "# orv-storm: seed " << seed << ", " << named(failedCycle, end) << ", "
              << failure.kind << "\n";
        for (const Op& op : shortest)
            steps << op.line() << '\n';
        const std::string file =
            (__options.failureFolder.empty() ? std::string("/tmp") : __options.failureFolder) +
            "/orv-storm-" + std::to_string(seed) + "-" + std::to_string(failedCycle) + ".steps";
        std::ofstream(file, std::ios::binary) << steps.str();
        std::cout << "orv-storm: the shortest sequence (" << shortest.size() << " steps):\n"
                  << steps.str() << "orv-storm: replay it with: orv-storm --replay " << file << " "
                  << __options.bundle << std::endl;
        return totals;
    }
    return totals;
}

bool Storm::replay(const Options& options, const std::vector<Op>& ops)
{
    Runner runner(options.bundle, options.document, options.hostReaction);
    // An exit step ends this process: what was found comes first, and the process's own end
    // (its status, a sanitizer's report) tells the rest.
    runner.beforeExit = [](const Runner::Outcome& outcome)
    {
        for (const std::string& problem : outcome.problems)
            std::cout << "orv-storm: " << problem << std::endl;
        std::cout << "orv-storm: the process ends at its exit step, with the plug-in loaded"
                  << std::endl;
    };
    const Runner::Outcome outcome = runner.run(ops);
    for (const std::string& problem : outcome.problems)
        std::cout << "orv-storm: " << problem << std::endl;
    const bool leaked = leakCheck();
    if (leaked)
        std::cout << "orv-storm: memory leaked (see the report above)" << std::endl;
    std::cout << "orv-storm: " << ops.size() << " steps, " << outcome.figures.messages
              << " messages, " << outcome.figures.faultsArmed << " faults armed, "
              << outcome.figures.faultsTriggered << " triggered; " << summary(outcome.figures)
              << ": " << (outcome.problems.empty() && !leaked ? "nothing found" : "failed")
              << std::endl;
    return outcome.problems.empty() && !leaked;
}

} // namespace storm
} // namespace orv
