// Hiding and showing a layer group of 1,000 layers in a document of 10,000 layers: through
// Kestrin's layer groups, as the panel does on a click (the group taken from the document's
// group array, every member resolved through its art identifier and switched), and through the
// bare suite calls that do the same. Both run in one process over the simulated host; the ratio
// of their fastest times is printed, with the host calls each makes per layer.
//
//   bench_layer_groups [--benchmark_filter=...]     (build with -DORV_BENCH=ON, Release)
//
// With --passes=N the program runs N hide-and-show rounds through each path and no timed
// benchmark, for counting instructions where no hardware counter is at hand:
//
//   valgrind --tool=callgrind --toggle-collect='*measuredProductRounds*'
//            --toggle-collect='*measuredSuiteRounds*' bench_layer_groups --passes=20
//   callgrind_annotate --inclusive=yes callgrind.out.<pid> | grep Rounds
//
// Each round sets 2 × 1,000 layers; the two inclusive counts divided by 2,000 × N are the
// instructions per layer of each path.

#include "aip/plugin/Globals.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Localizer.h"
#include "aip/plugin/Suite.h"
#include "bench/Arguments.h"
#include "bench/HostBench.h"
#include "core/document/Layer.h"
#include "core/plugin/Globals.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/IntPluginSubclass.h"
#include "core/plugin/Localizer.h"
#include "kest/LayerGroup.h"
#include "kest/LayerGroupStore.h"
#include "platform/host/Document.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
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
const size_t kMembers = 1000;

// The simulated host with one plug-in and one document of kLayers layers, whose one layer
// group holds every tenth layer.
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

        kest::LayerGroup group;
        group.setName("Every tenth");
        for (size_t i = 0; i < kLayers; i += kLayers / kMembers)
            group.pushLayer(core::Layer(__document->layerAt(i)->handle()));
        kest::LayerGroupStore().pushLayerGroup(group);
    }

    ~Setting()
    {
        orvbench::releaseFramework(*__plugin);
        __plugin.reset();
    }

    // How many of the group's layers are visible: a check that both passes did the same work.
    size_t visibleMembers() const
    {
        size_t visible = 0;
        for (size_t i = 0; i < kLayers; i += kLayers / kMembers)
            visible += __document->layerAt(i)->options.visible ? 1 : 0;
        return visible;
    }

    size_t visibleLayers() const
    {
        size_t visible = 0;
        for (size_t i = 0; i < kLayers; ++i)
            visible += __document->layerAt(i)->options.visible ? 1 : 0;
        return visible;
    }

private:
    host::Host __host;
    std::unique_ptr<core::__IntPluginSubclass> __plugin;
    host::Document* __document = nullptr;
};

std::unique_ptr<Setting> gSetting;

// The host calls one hide-and-show round makes per layer set.
template <class Round> double hostCallsPerLayer(Round round)
{
    host::Faults& faults = host::Host::instance()->faults();
    faults.clearCalls();
    faults.countCalls(true);
    round();
    faults.countCalls(false);
    const double calls = static_cast<double>(faults.totalCalls()) / (2 * kMembers);
    faults.clearCalls();
    return calls;
}

// Through the product: the group at index 0 of the current document, all its layers set.
void productPass(bool visible)
{
    std::unique_ptr<kest::LayerGroup> group = kest::LayerGroupStore().layerGroupAtIndex(0);
    if (group != nullptr)
        group->setAllLayersVisible(visible);
}

// The same through the bare suite calls, with the references they hand out given back; the
// number of layers set.
size_t suitePass(const orvbench::HostSuites& s, bool visible)
{
    AIDictionaryRef document = nullptr;
    AIArrayRef groups = nullptr;
    AIDictionaryRef group = nullptr;
    AIArrayRef members = nullptr;
    size_t set = 0;
    if (s.documents->GetDictionary(&document) != kNoErr)
        return 0;
    if (s.dictionaries->GetArrayEntry(document, s.dictionaries->Key(kest::__docLayerGroupArrayKey),
                                      &groups) == kNoErr)
    {
        if (s.arrays->GetDictEntry(groups, 0, &group) == kNoErr)
        {
            if (s.dictionaries->GetArrayEntry(
                    group, s.dictionaries->Key(kest::__layerGroupLayersKey), &members) == kNoErr)
            {
                const int32_t count = s.arrays->Count(members);
                for (int32_t i = 0; i < count; ++i)
                {
                    AIUIDREFRef ref = nullptr;
                    // The conversion consumes the entry's reference.
                    if (s.entries->ToUIDREF(s.arrays->GetEntry(members, i), &ref) != kNoErr)
                        continue;
                    AIArtHandle art = nullptr;
                    const AIErr found = s.uids->GetReferencedArt(ref, &art);
                    s.refs->Release(ref);
                    AILayerHandle layer = nullptr;
                    if (found != kNoErr || s.arts->GetLayerOfArt(art, &layer) != kNoErr ||
                        s.layers->SetLayerVisible(layer, visible) != kNoErr)
                        continue;
                    ++set;
                }
                s.arrays->Release(members);
            }
            s.dictionaries->Release(group);
        }
        s.arrays->Release(groups);
    }
    s.dictionaries->Release(document);
    return set;
}

// Kept out of line so that a profiler can collect exactly these rounds.
__attribute__((noinline)) void measuredProductRounds(size_t rounds)
{
    for (size_t i = 0; i < rounds; ++i)
    {
        productPass(false);
        productPass(true);
    }
}

__attribute__((noinline)) size_t measuredSuiteRounds(const orvbench::HostSuites& suites,
                                                     size_t rounds)
{
    size_t set = 0;
    for (size_t i = 0; i < rounds; ++i)
        set += suitePass(suites, false) + suitePass(suites, true);
    return set;
}

void throughProduct(benchmark::State& state)
{
    for (auto _ : state)
    {
        productPass(false);
        productPass(true);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 2 * kMembers));
}

void throughSuites(benchmark::State& state)
{
    const orvbench::HostSuites suites;
    for (auto _ : state)
        if (suitePass(suites, false) != kMembers || suitePass(suites, true) != kMembers)
        {
            state.SkipWithError("a layer was not set");
            return;
        }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 2 * kMembers));
}

} // namespace

int main(int argc, char** argv)
{
    const size_t passes = orvbench::takeCountArgument(argc, argv, "passes");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    gSetting.reset(new Setting());
    const orvbench::HostSuites suites;
    // Both passes must hide exactly the group's layers, and show them again.
    productPass(false);
    const size_t hiddenByProduct = kMembers - gSetting->visibleMembers();
    const size_t othersAfterProduct = gSetting->visibleLayers();
    productPass(true);
    const size_t hiddenBySuites = suites.complete() ? suitePass(suites, false) : 0;
    const size_t othersAfterSuites = gSetting->visibleLayers();
    const size_t shownBySuites = suites.complete() ? suitePass(suites, true) : 0;
    std::printf("document: %zu layers, one group of %zu\n", kLayers, kMembers);
    if (hiddenByProduct != kMembers || othersAfterProduct != kLayers - kMembers ||
        hiddenBySuites != kMembers || othersAfterSuites != kLayers - kMembers ||
        shownBySuites != kMembers || gSetting->visibleLayers() != kLayers)
    {
        std::printf("the passes disagree: %zu and %zu hidden, %zu and %zu visible after\n",
                    hiddenByProduct, hiddenBySuites, othersAfterProduct, othersAfterSuites);
        return 1;
    }

    const double productCalls = hostCallsPerLayer(
        []
        {
            productPass(false);
            productPass(true);
        });
    const double suiteCalls = hostCallsPerLayer(
        [&suites]
        {
            suitePass(suites, false);
            suitePass(suites, true);
        });
    std::printf("host calls per layer set: Kestrin %.2f, bare suite calls %.2f\n", productCalls,
                suiteCalls);

    if (passes > 0)
    {
        measuredProductRounds(passes);
        const size_t set = measuredSuiteRounds(suites, passes);
        std::printf("%zu rounds through each path; %zu layers set by the bare calls\n", passes,
                    set);
        gSetting.reset();
        return set == 2 * kMembers * passes ? 0 : 1;
    }

    benchmark::RegisterBenchmark("group/kestrin", throughProduct)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5);
    benchmark::RegisterBenchmark("group/suites", throughSuites)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5);
    orvbench::FastestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto product = reporter.fastest.find("group/kestrin");
    auto bare = reporter.fastest.find("group/suites");
    if (product != reporter.fastest.end() && bare != reporter.fastest.end())
        std::printf("\nhide and show a group of %zu layers, fastest of 5 (CPU time):\n"
                    "  Kestrin          %8.1f us  %6.1f ns a layer  %5.2f host calls a layer\n"
                    "  bare suite calls %8.1f us  %6.1f ns a layer  %5.2f host calls a layer\n"
                    "  ratio            %8.2f (aim: 2.5 or less)\n",
                    kMembers, product->second, product->second * 1000.0 / (2 * kMembers),
                    productCalls, bare->second, bare->second * 1000.0 / (2 * kMembers), suiteCalls,
                    product->second / bare->second);
    benchmark::Shutdown();
    gSetting.reset();
    return 0;
}
