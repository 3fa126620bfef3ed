// A plug-in's common round through a large document: it keeps the identifiers of the layers it
// watches in the document's dictionary, and on each pass resolves every identifier to its
// layer and switches the layer's visibility. The same pass runs through orv::core and through
// the bare host suite calls, in one process over the simulated host, and the ratio of their
// times is printed.
//
//   bench_document [--benchmark_filter=...]     (build with -DORV_BENCH=ON, Release)

#include "aip/plugin/Globals.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Localizer.h"
#include "aip/plugin/Suite.h"
#include "bench/HostBench.h"
#include "core/document/AiArray.h"
#include "core/document/AiDictionary.h"
#include "core/document/AiEntry.h"
#include "core/document/Art.h"
#include "core/document/CurrentDocument.h"
#include "core/document/Layer.h"
#include "core/plugin/Globals.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/IntPluginSubclass.h"
#include "core/plugin/Localizer.h"
#include "platform/host/Art.h"
#include "platform/host/Document.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/SuiteTables.h"
#include "platform/sdk/AIArray.h"
#include "platform/sdk/AIArt.h"
#include "platform/sdk/AIDictionary.h"
#include "platform/sdk/AIDocument.h"
#include "platform/sdk/AIEntry.h"
#include "platform/sdk/AILayer.h"
#include "platform/sdk/AIUID.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace
{

using namespace orv;

const size_t kLayers = 10000;
const size_t kWatched = 1000;
const char* const kKey = "watched";

// The simulated host with one plug-in and one document of kLayers layers; every tenth layer's
// art identifier is in the document dictionary's "watched" array.
class Setting
{
public:
    Setting()
    {
        host::PluginRecord* record =
            __host.driver().attach("Bench", orvbench::quietEntry, "/plugins/Bench.aip");
        __plugin.reset(new core::__IntPluginSubclass(record->ref(), "Bench"));
        __document = __host.driver().newDocument("Layers");
        for (size_t i = 1; i < kLayers; ++i)
            __document->insertLayer(i);

        core::CurrentDocument* current = core::Illustrator::instance()->currentDocument();
        core::ai::Array watched;
        const size_t step = kLayers / kWatched;
        for (size_t i = 0; i < kLayers; i += step)
        {
            core::Layer layer(__document->layerAt(i)->handle());
            std::unique_ptr<core::Art> group = layer.group();
            watched.appendEntry(core::ai::Entry::FromArt(*group));
        }
        current->dictionary()->setArrayEntry(kKey, watched);
    }

    ~Setting()
    {
        orvbench::releaseFramework(*__plugin);
        __plugin.reset();
    }

    // How many watched layers are visible: a check that both passes did the same work.
    size_t visibleWatched() const
    {
        size_t visible = 0;
        for (size_t i = 0; i < kLayers; i += kLayers / kWatched)
            visible += __document->layerAt(i)->options.visible ? 1 : 0;
        return visible;
    }

private:
    host::Host __host;
    std::unique_ptr<core::__IntPluginSubclass> __plugin;
    host::Document* __document = nullptr;
};

std::unique_ptr<Setting> gSetting;

// One pass through orv::core; the number of layers switched.
size_t frameworkPass()
{
    core::CurrentDocument* current = core::Illustrator::instance()->currentDocument();
    core::ai::Array watched;
    if (current == nullptr || !current->dictionary()->getArrayEntry(kKey, watched))
        return 0;
    size_t switched = 0;
    const uint32_t count = watched.count();
    for (uint32_t i = 0; i < count; ++i)
    {
        core::Art art;
        if (!watched.getArtEntry(i, art))
            continue;
        std::unique_ptr<core::Layer> layer = art.layer();
        if (layer == nullptr)
            continue;
        layer->setVisible(!layer->visible());
        ++switched;
    }
    return switched;
}

// The same pass through the bare suite calls, with the references they hand out given back.
size_t suitePass(const orvbench::HostSuites& s)
{
    AIDictionaryRef dictionary = nullptr;
    AIArrayRef watched = nullptr;
    if (s.documents->GetDictionary(&dictionary) != kNoErr)
        return 0;
    if (s.dictionaries->GetArrayEntry(dictionary, s.dictionaries->Key(kKey), &watched) != kNoErr)
    {
        s.dictionaries->Release(dictionary);
        return 0;
    }
    size_t switched = 0;
    const int32_t count = s.arrays->Count(watched);
    for (int32_t i = 0; i < count; ++i)
    {
        AIEntryRef entry = s.arrays->GetEntry(watched, i);
        AIUIDREFRef ref = nullptr;
        // The conversion consumes the entry's reference.
        const AIErr converted = s.entries->ToUIDREF(entry, &ref);
        if (converted != kNoErr)
            continue;
        AIArtHandle art = nullptr;
        const AIErr found = s.uids->GetReferencedArt(ref, &art);
        s.refs->Release(ref);
        AILayerHandle layer = nullptr;
        AIBoolean visible = false;
        if (found != kNoErr || s.arts->GetLayerOfArt(art, &layer) != kNoErr ||
            s.layers->GetLayerVisible(layer, &visible) != kNoErr)
            continue;
        s.layers->SetLayerVisible(layer, !visible);
        ++switched;
    }
    s.arrays->Release(watched);
    s.dictionaries->Release(dictionary);
    return switched;
}

void throughFramework(benchmark::State& state)
{
    for (auto _ : state)
        if (frameworkPass() != kWatched)
        {
            state.SkipWithError("a layer was not switched");
            return;
        }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kWatched));
}

void throughSuites(benchmark::State& state)
{
    const orvbench::HostSuites suites;
    for (auto _ : state)
        if (suitePass(suites) != kWatched)
        {
            state.SkipWithError("a layer was not switched");
            return;
        }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kWatched));
}

// The console report, and the time of every run kept by name for the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    gSetting.reset(new Setting());
    const orvbench::HostSuites suites;
    // Both passes must switch every watched layer, and only those.
    const size_t before = gSetting->visibleWatched();
    const size_t byFramework = frameworkPass();
    const size_t afterFramework = gSetting->visibleWatched();
    const size_t bySuites = suites.complete() ? suitePass(suites) : 0;
    const size_t afterSuites = gSetting->visibleWatched();
    std::printf("document: %zu layers, %zu watched identifiers\n", kLayers, kWatched);
    if (byFramework != kWatched || bySuites != kWatched || before != kWatched ||
        afterFramework != 0 || afterSuites != kWatched)
    {
        std::printf("the passes disagree: %zu and %zu layers switched, %zu, %zu, %zu visible\n",
                    byFramework, bySuites, before, afterFramework, afterSuites);
        return 1;
    }

    benchmark::RegisterBenchmark("layers/orv", throughFramework)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("layers/suites", throughSuites)->Unit(benchmark::kMicrosecond);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto orv = reporter.times.find("layers/orv");
    auto bare = reporter.times.find("layers/suites");
    if (orv != reporter.times.end() && bare != reporter.times.end())
        std::printf("\nresolve %zu identifiers and switch their layers: orv %.1f us, bare suite "
                    "calls %.1f us, ratio %.2f\n",
                    kWatched, orv->second, bare->second, orv->second / bare->second);
    benchmark::Shutdown();
    gSetting.reset();
    return 0;
}
