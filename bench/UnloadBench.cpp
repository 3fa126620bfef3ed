// One unload of Kestrin's bundle after a session with its panel shown: what `Driver::unload`
// costs, letting go of what the bundle left, closing it and checking that nothing holds what
// closed. Each run starts the application with the bundle in a fresh home (usage data declined,
// so that no request goes out), opens the example poster, shows the layer-groups panel, lets
// the host's clock run a second, quits, and unloads; only the unload is timed. The median of
// the runs ends the output.
//
//   bench_unload [--runs=N]     (build with -DORV_BENCH=ON, Release; N defaults to 20)
//
// Under callgrind, the unload alone is counted with
//   valgrind --tool=callgrind --toggle-collect='orv::host::Driver::unload*' bench_unload --runs=5

#include "bench/Arguments.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/Panels.h"
#include "platform/host/PluginRecord.h"
#include "platform/host/TemporaryHome.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using namespace orv;
using Clock = std::chrono::steady_clock;

const char* const kBundlePath = ORV_BENCH_KESTRIN_BUNDLE;
const char* const kPosterPath = ORV_BENCH_POSTER;

void declineUsageData(const host::TemporaryHome& home)
{
    const std::filesystem::path folder =
        std::filesystem::path(home.preferencesFolder()) / "Orvane";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "IllustratorPluginPrefs")
        << "{\"Prefs\": {\"SaveCount\": 1, \"__vn\": 0, \"__vs\": \"\", \"SendUsageData\": false}}";
}

// Seconds the unload took, or a negative number when the run went wrong (said on stderr).
double oneRun()
{
    host::TemporaryHome home;
    declineUsageData(home);
    host::Host host;
    host::Driver& driver = host.driver();
    std::string error;
    host::PluginRecord* plugin = driver.load(kBundlePath, &error);
    if (plugin == nullptr)
    {
        std::fprintf(stderr, "cannot load %s: %s\n", kBundlePath, error.c_str());
        return -1;
    }
    const std::string bundle = plugin->bundlePath();
    host.application().setFolder(1, bundle.substr(0, bundle.find_last_of('/') + 1));
    // Any dialog is answered with Escape, and aborted should Escape not close it.
    cocoa::UserDriver person;
    for (int i = 0; i < 8; ++i)
        person.onNextModal({[&person] { person.keyPress(cocoa::UserDriver::Escape); },
                            [] { cocoa::Application::sharedApplication()->abortModal(); }});
    driver.startApplication();
    if (driver.openDocument(kPosterPath, &error) == nullptr)
    {
        std::fprintf(stderr, "cannot open the poster: %s\n", error.c_str());
        return -1;
    }
    for (host::PanelRecord* panel : host.panels().panels())
        if (panel->plugin == plugin->ref())
            driver.showPanel(panel->handle(), true);
    driver.advance(60);
    driver.quitApplication();
    const Clock::time_point start = Clock::now();
    driver.unload(plugin);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const size_t runs = std::max<size_t>(1, orvbench::takeCountArgument(argc, argv, "runs", 20));
    if (argc != 1)
    {
        std::fprintf(stderr, "usage: bench_unload [--runs=N]\n");
        return 2;
    }
    std::vector<double> seconds;
    for (size_t run = 0; run < runs; ++run)
    {
        const double took = oneRun();
        if (took < 0)
            return 1;
        seconds.push_back(took);
        std::printf("run %zu: unload %.3f ms\n", run + 1, took * 1000);
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("median unload: %.3f ms over %zu runs\n", seconds[seconds.size() / 2] * 1000, runs);
    return 0;
}
