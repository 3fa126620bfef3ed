// Quitting the host after a session with Kestrin: what `orv-host --open Poster.json
// Kestrin.aip` does, in process. Each run starts the application with the product in a fresh
// home, opens the example poster, lets the host's clock run until the usage session has
// started (when the person consented), then quits and unloads. The maker's key, usage-metrics
// and updates servers are the loopback stand-ins of the tests, reached under their real names
// through the platform's test routing, and answer at once; the product is the one of the
// bundle, linked into this program with its own entry hooks, so that the routing reaches it.
//
// Two cases run in turn, so that the machine's load weighs on both alike: usage data
// consented (the session's end request goes at quit, and the shell waits while it is in
// flight) and declined (no session, nothing to wait for). Each run prints the whole run, the
// part of it spent letting the session start (the host's one-second timer), and the quit
// apart: from the quit's first message to the end of the shut-down. The medians of the runs
// of each case end the output, beside the aim (a whole run without the session's wait, and
// the quit, within 0.3 s).
//
//   bench_quit [--runs=N] [--trace]     (build with -DORV_BENCH=ON, Release; N defaults to 5)
//
// With --trace each run's quit is followed by the plug-in's start-up log lines of the quit,
// each with its moment from the quit's start.

#include "bench/Arguments.h"
#include "common/net/Metrics.h"
#include "core/plugin/Plugin.h"
#include "orv_plat/Sources/InternetGET.h"
#include "orv_plat/Sources/InternetPOST.h"
#include "orv_plat/Sources/URLRequest.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Thread.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/PluginRecord.h"
#include "platform/host/TemporaryHome.h"
#include "support/MakerServers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

extern "C" int32_t PluginMain(const char* caller, const char* selector, void* message);

namespace
{

using namespace orv;
using Endpoint = orvtest::MakerServers::Endpoint;
using Clock = std::chrono::steady_clock;

const char* const kBundlePath = ORV_BENCH_KESTRIN_BUNDLE;
const char* const kPosterPath = ORV_BENCH_POSTER;
// How long a run lets the host's clock go for the session to start before it gives up.
const double kSessionPatience = 10.0;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The lines the plug-in writes to its start-up log, each with the moment it was finished.
class TimedLines : public std::streambuf
{
public:
    explicit TimedLines(Clock::time_point origin) : __origin(origin) {}

    std::vector<std::pair<double, std::string>> lines;

protected:
    int overflow(int c) override
    {
        if (c == traits_type::eof())
            return c;
        if (c == '\n')
        {
            lines.emplace_back(secondsSince(__origin), __pending);
            __pending.clear();
        }
        else
            __pending += static_cast<char>(c);
        return c;
    }

private:
    Clock::time_point __origin;
    std::string __pending;
};

struct Figures
{
    double run = 0.0;
    double sessionWait = 0.0;
    double quit = 0.0;
    // Of the quit: the application-shutdown notification (the pre-shut-down, where the shell
    // waits for the session's end request) and the steps of that wait.
    double preShutdown = 0.0;
    int waitSteps = 0;
    // The quit's start-up log lines, with their moments from the quit's start.
    std::vector<std::pair<double, std::string>> quitLog;
    // What went wrong, empty when the run did what it should.
    std::string fault;
};

// The maker's preferences file as a person's earlier answer to the usage-data question left it.
void storeConsent(const host::TemporaryHome& home, bool consented)
{
    const std::filesystem::path folder = std::filesystem::path(home.preferencesFolder()) / "Orvane";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "IllustratorPluginPrefs")
        << "{\"Prefs\": {\"SaveCount\": 1, \"__vn\": 0, \"__vs\": \"\", \"SendUsageData\": "
        << (consented ? "true" : "false") << "}}";
}

// Every modal dialog is answered with Escape, as orv-host answers it, and aborted should Escape
// not close it; none is expected.
class DialogAnswerer
{
public:
    explicit DialogAnswerer(size_t sessions) : __sessions(sessions)
    {
        for (size_t i = 0; i < sessions; ++i)
            __user.onNextModal({[this] { __user.keyPress(cocoa::UserDriver::Escape); },
                                [] { cocoa::Application::sharedApplication()->abortModal(); }});
    }

    size_t shown() const { return __sessions - __user.scriptsWaiting(); }

private:
    cocoa::UserDriver __user;
    size_t __sessions;
};

Figures oneRun(orvtest::MakerServers& servers, bool consented)
{
    Figures figures;
    host::TemporaryHome home;
    storeConsent(home, consented);
    const size_t starts = servers.count(Endpoint::Start);
    const size_t quits = servers.count(Endpoint::Quit);
    // A plug-in's shut-down in the run before stopped every request's callbacks.
    plat::__stopAllCallbacksGET = false;
    plat::__stopAllCallbacksPOST = false;

    const Clock::time_point begin = Clock::now();
    {
        host::Host host;
        host::Driver& driver = host.driver();
        host::PluginRecord* plugin = driver.attach("Kestrin", PluginMain, kBundlePath);
        // The bundle's own folder stands in for the application's plug-ins folder.
        const std::string bundle = plugin->bundlePath();
        host.application().setFolder(1, bundle.substr(0, bundle.find_last_of('/') + 1));
        DialogAnswerer answerer(8);

        driver.startApplication();
        std::string error;
        if (driver.openDocument(kPosterPath, &error) == nullptr)
            figures.fault = "cannot open the poster: " + error;

        if (consented)
        {
            const Clock::time_point waiting = Clock::now();
            const auto started = []
            {
                common::Metrics* metrics = common::Metrics::instance();
                return metrics != nullptr && metrics->sessionStarted();
            };
            while (!started() && secondsSince(waiting) < kSessionPatience)
                driver.advance(6);
            figures.sessionWait = secondsSince(waiting);
            if (!started())
                figures.fault = "the usage session did not start";
        }

        const Clock::time_point quitting = Clock::now();
        TimedLines lines(quitting);
        std::ostream log(&lines);
        if (core::Plugin::instance() != nullptr)
            core::Plugin::instance()->setLoggingStream("StartupLog", &log);
        cocoa::Thread::resetSleepCount();
        driver.onMessage = [&](const host::SentMessage& sent)
        {
            if (sent.depth == 0 && sent.detail == "AI Application Shutdown Notifier")
                figures.preShutdown = secondsSince(quitting);
        };
        driver.quitApplication();
        figures.quit = secondsSince(quitting);
        figures.waitSteps = cocoa::Thread::sleepCount();
        driver.onMessage = nullptr;
        figures.quitLog = lines.lines;
        driver.unload(plugin);
        if (answerer.shown() != 0)
            figures.fault = std::to_string(answerer.shown()) + " dialog(s) shown";
    }
    figures.run = secondsSince(begin);

    const size_t started = servers.count(Endpoint::Start) - starts;
    const size_t ended = servers.count(Endpoint::Quit) - quits;
    if (figures.fault.empty() && (started != (consented ? 1u : 0u) || ended != started))
        figures.fault =
            "sessions started " + std::to_string(started) + ", ended " + std::to_string(ended);
    return figures;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "--runs=N" (5 without it, at least 1) and "--trace"; false for any other argument.
bool readArguments(int argc, char** argv, size_t& runs, bool& trace)
{
    runs = std::max<size_t>(1, orvbench::takeCountArgument(argc, argv, "runs", 5));
    trace = orvbench::takeFlagArgument(argc, argv, "trace");
    return argc == 1;
}

struct Case
{
    const char* name;
    bool consented;
    std::vector<Figures> runs;

    std::vector<double> column(double Figures::*figure) const
    {
        std::vector<double> values;
        for (const Figures& run : runs)
            values.push_back(run.*figure);
        return values;
    }
    std::vector<double> withoutSessionWait() const
    {
        std::vector<double> values;
        for (const Figures& run : runs)
            values.push_back(run.run - run.sessionWait);
        return values;
    }
};

} // namespace

int main(int argc, char** argv)
{
    size_t runs = 5;
    bool trace = false;
    if (!readArguments(argc, argv, runs, trace))
    {
        std::fprintf(stderr, "usage: bench_quit [--runs=N] [--trace]\n");
        return 2;
    }
    orvtest::MakerServers servers(
        {"keys.orvane.example", "metrics.orvane.example", "updates.orvane.example"});
    if (!servers.start())
    {
        std::fprintf(stderr, "bench_quit: the maker's servers did not start\n");
        return 1;
    }
    plat::__setInternetTestRouting(servers.routes(), servers.caFile());

    std::vector<Case> cases = {{"consented", true, {}}, {"declined", false, {}}};
    std::printf("Kestrin on %s, the maker's servers on the loopback interface\n", kPosterPath);
    std::printf("%-10s %4s %10s %14s %10s %14s %10s\n", "usage data", "run", "whole run",
                "session wait", "quit", "pre-shut-down", "waits");
    int faults = 0;
    for (size_t i = 0; i < runs; ++i)
        for (Case& c : cases)
        {
            const Figures figures = oneRun(servers, c.consented);
            c.runs.push_back(figures);
            std::printf("%-10s %4zu %8.1f ms %11.1f ms %7.1f ms %11.1f ms %10d%s%s\n", c.name,
                        i + 1, figures.run * 1e3, figures.sessionWait * 1e3, figures.quit * 1e3,
                        figures.preShutdown * 1e3, figures.waitSteps,
                        figures.fault.empty() ? "" : "  FAULT: ", figures.fault.c_str());
            faults += figures.fault.empty() ? 0 : 1;
            if (trace)
                for (const auto& line : figures.quitLog)
                    std::printf("    %8.2f ms  %s\n", line.first * 1e3, line.second.c_str());
        }

    std::printf("\nmedians of %zu runs (wall time):\n", runs);
    std::printf("%-10s %10s %14s %22s %10s %14s\n", "usage data", "whole run", "session wait",
                "run without the wait", "quit", "pre-shut-down");
    for (const Case& c : cases)
        std::printf("%-10s %7.1f ms %11.1f ms %19.1f ms %7.1f ms %11.1f ms\n", c.name,
                    median(c.column(&Figures::run)) * 1e3,
                    median(c.column(&Figures::sessionWait)) * 1e3,
                    median(c.withoutSessionWait()) * 1e3, median(c.column(&Figures::quit)) * 1e3,
                    median(c.column(&Figures::preShutdown)) * 1e3);
    std::printf("quit, consented beside declined: %.2f (aim: both the run without the wait and "
                "the quit within 300 ms)\n",
                median(cases[0].column(&Figures::quit)) / median(cases[1].column(&Figures::quit)));

    plat::__setInternetTestRouting({}, "");
    servers.stop();
    return faults == 0 ? 0 : 1;
}
