// The unpacking of a checked update archive, called directly as the installer's worker calls
// it, on the disk of $TMPDIR (else /tmp): each run unpacks into a fresh folder, and the
// folder's removal is not timed. Two archives:
// - flat: 10,000 entries of one byte each (a bundle's folders and program among them), 1.5 MB;
// - deep: 9,990 empty files in one folder 1,000 levels down, beside the bundle's folders and
//   program: names of 2 KB, an archive of 41 MB.
// Each is timed for the unpacking alone and for the unpacking followed by the one sync of the
// finished tree that the installer makes before the swap. The aims: flat within 2 s, deep
// within 5 s. The check that comes before is timed on the deep archive and on hostile ones: a
// hundred files 30,000 folders down, without the program (names of 60 KB, 12 MB), which the
// check refuses after comparing every file's name with every other's folders; aims: 2 s and
// 1 s (they took 4.5 s and 19 s while each folder of every name was looked up, 0.9 s and 0.13 s
// since). The same beyond ASCII, 15,000 folders of a Georgian capital down (names of 60 KB),
// where every name has a key of its own on each disk of macOS and each file is looked for in
// the order of both; and a hundred names of 16,000 pairs of combining marks that canonical
// order must swap (64 KB); aims: 1 s each (while utf8proc put marks in order, each of those
// names took 2.2 s). The check alone is timed on flat, whose names are ASCII, and on its twin of
// names beyond ASCII in the scripts a bundle is localised to (accented Latin, "ß", Greek with
// tonos, Georgian, Japanese, Korean, Persian with a ZERO WIDTH NON-JOINER), where every name
// goes through utf8proc and the tables of HFS+.
//
//   bench_update_unpack [--benchmark_filter=...]     (build with -DORV_BENCH=ON, Release)

#include "common/net/FolderRemover.h"
#include "common/net/UpdateArchive.h"
#include "common/net/UpdateUnpacker.h"
#include "support/ZipWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using namespace orv::common;
using orvtest::ZipEntry;

const std::string kBundle = "Kestrin.aip";

std::string flatArchive()
{
    std::vector<ZipEntry> entries = orvtest::bundleEntries(kBundle, "x");
    while (entries.size() < 10000)
        entries.push_back(orvtest::zipFile(
            "Kestrin.aip/Contents/Resources/r" + std::to_string(entries.size()), "r"));
    return orvtest::makeZip(entries);
}

std::string flatBeyondAsciiArchive()
{
    const char* const words[] = {
        "Caf\u00E9",                                        // accented Latin
        "Stra\u00DFe",                                      // sharp s
        "\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC", // Greek, with tonos
        "\u10E5\u10D0\u10E0\u10D7\u10E3\u10DA\u10D8",       // Georgian
        "\u65E5\u672C\u8A9E\u306E\u30D8\u30EB\u30D7",       // Japanese
        "\uD55C\uAD6D\uC5B4",                               // Korean
        "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645", // Persian, a ZWNJ in it
    };
    std::vector<ZipEntry> entries = orvtest::bundleEntries(kBundle, "x");
    for (std::size_t i = 0; entries.size() < 10000; ++i)
        entries.push_back(orvtest::zipFile("Kestrin.aip/Contents/Resources/" +
                                               std::string(words[i % std::size(words)]) +
                                               std::to_string(i),
                                           "r"));
    return orvtest::makeZip(entries);
}

std::string deepArchive()
{
    std::vector<ZipEntry> entries = orvtest::bundleEntries(kBundle, "x");
    std::string folder = "Kestrin.aip/Contents/Resources/";
    for (int level = 0; level < 1000; ++level)
        folder += "d/";
    for (int i = 0; i < 9990; ++i)
        entries.push_back(orvtest::zipFile(folder + "f" + std::to_string(i), ""));
    return orvtest::makeZip(entries);
}

// A hundred files below the folder, levels deep.
std::string hostileArchive(const std::string& folderName, int levels)
{
    std::vector<ZipEntry> entries;
    std::string folder = "Kestrin.aip/";
    for (int level = 0; level < levels; ++level)
        folder += folderName + "/";
    for (int i = 0; i < 100; ++i)
        entries.push_back(orvtest::zipFile(folder + std::to_string(i), ""));
    return orvtest::makeZip(entries);
}

std::string hostileMarksArchive()
{
    std::vector<ZipEntry> entries;
    std::string marks;
    for (int pair = 0; pair < 16000; ++pair)
        marks += "\u0301\u0316"; // classes 230 and 220
    for (int i = 0; i < 100; ++i)
        entries.push_back(orvtest::zipFile("Kestrin.aip/" + std::to_string(i) + marks, ""));
    return orvtest::makeZip(entries);
}

void check(benchmark::State& state, const std::string& archive)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(__UpdateArchive::check(archive, kBundle));
    state.counters["archive_MB"] = static_cast<double>(archive.size()) / 1e6;
}

// The check of an archive that passes it: a refusal would time another road.
void checkPassing(benchmark::State& state, const std::string& archive)
{
    std::string problem;
    if (__UpdateArchive::check(archive, kBundle, nullptr, &problem) != __UpdateArchive::Valid)
    {
        state.SkipWithError(("the archive is refused: " + problem).c_str());
        return;
    }
    check(state, archive);
}

std::string scratchBase()
{
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp";
}

void unpack(benchmark::State& state, const std::string& archive, bool sync)
{
    std::vector<__UpdateArchive::Entry> entries;
    std::string problem;
    if (__UpdateArchive::check(archive, kBundle, &entries, &problem) != __UpdateArchive::Valid)
    {
        state.SkipWithError(("the archive is refused: " + problem).c_str());
        return;
    }
    std::string base = scratchBase() + "/orv-unpack-bench-XXXXXX";
    if (mkdtemp(&base[0]) == nullptr)
    {
        state.SkipWithError("no scratch folder");
        return;
    }
    const int parent = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (auto _ : state)
    {
        mkdirat(parent, "target", 0700);
        const int folder = openat(parent, "target", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const auto start = std::chrono::steady_clock::now();
        const __UpdateUnpacker::Result result =
            __UpdateUnpacker::unpack(archive, entries, folder, &problem);
        if (sync)
            syncfs(folder);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        close(folder);
        __FolderRemover::remove(parent, "target");
        if (result != __UpdateUnpacker::Unpacked)
        {
            state.SkipWithError(("the unpacking failed: " + problem).c_str());
            break;
        }
    }
    close(parent);
    rmdir(base.c_str());
    state.counters["entries"] = static_cast<double>(entries.size());
    state.counters["archive_MB"] = static_cast<double>(archive.size()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string flat = flatArchive();
    const std::string flatBeyondAscii = flatBeyondAsciiArchive();
    const std::string deep = deepArchive();
    const std::string hostile = hostileArchive("a", 30000);
    const std::string hostileGeorgian = hostileArchive("\u10A0", 15000);
    const std::string hostileMarks = hostileMarksArchive();
    benchmark::RegisterBenchmark("check/flat10000",
                                 [&flat](benchmark::State& state) { checkPassing(state, flat); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("check/flat10000-beyond-ascii",
                                 [&flatBeyondAscii](benchmark::State& state)
                                 { checkPassing(state, flatBeyondAscii); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("check/deep1000",
                                 [&deep](benchmark::State& state) { check(state, deep); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("check/hostile30000",
                                 [&hostile](benchmark::State& state) { check(state, hostile); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("check/hostile15000-georgian",
                                 [&hostileGeorgian](benchmark::State& state)
                                 { check(state, hostileGeorgian); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("check/hostile-marks", [&hostileMarks](benchmark::State& state)
                                 { check(state, hostileMarks); })
        ->Unit(benchmark::kMillisecond);
    for (const bool sync : {false, true})
    {
        const std::string how = sync ? "+sync" : "";
        benchmark::RegisterBenchmark(("unpack/flat10000" + how).c_str(),
                                     [&flat, sync](benchmark::State& state)
                                     { unpack(state, flat, sync); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(5);
        benchmark::RegisterBenchmark(("unpack/deep1000" + how).c_str(),
                                     [&deep, sync](benchmark::State& state)
                                     { unpack(state, deep, sync); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(5);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
