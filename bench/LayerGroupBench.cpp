// Hiding and showing a layer group of 1,000 layers in a document of 10,000 layers: through
// Kestrin's layer groups, as the panel does on a click (the group taken from the document's
// group array, every member resolved through its art identifier and switched), and through the
// bare suite calls that do the same. Both run in one process over the simulated host; the ratio
// of their fastest times is printed, with the host calls each makes per layer.
//
// Beside it, filling a group one layer at a time, as the layer-group dialog does with the
// layers a person ticked: the time of one push onto a group of 1,000 and of 10,000 members
// (each a batch of 100 pushes onto a new group first filled to that size by the same object,
// untimed), beside the bare calls a push cannot do without (the layer's art identifier, a
// reference entry to it, appended). One push must cost about the same at either size.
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
// instructions per layer of each path. With --fill=N the program fills a group to N members
// and pushes one batch of 100 more in measuredPushes, alone:
//
//   valgrind --tool=callgrind --toggle-collect='*measuredPushes*' bench_layer_groups --fill=10000
//
// whose inclusive count divided by 100 is the instructions of one push at that size.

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

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace
{

using namespace orv;

const size_t kLayers = 10000;
const size_t kMembers = 1000;
// The pushes timed at once onto a group of a given size, and the layers below the first
// kLayers that let a group of 10,000 take them.
const size_t kBatch = 100;
const size_t kFillSizes[] = {1000, 10000};

// The simulated host with one plug-in and one document of kLayers + kBatch layers, whose one
// layer group holds every tenth of the first kLayers.
class Setting
{
public:
    Setting()
    {
        host::PluginRecord* record =
            __host.driver().attach("Bench", orvbench::quietEntry, "/plugins/Bench.aip");
        __plugin.reset(new core::__IntPluginSubclass(record->ref(), "Bench"));
        __document = __host.driver().newDocument("Layers");
        for (size_t i = 1; i < kLayers + kBatch; ++i)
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

    AILayerHandle layerHandle(size_t index) const { return __document->layerAt(index)->handle(); }
    core::Layer layer(size_t index) const { return core::Layer(layerHandle(index)); }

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

// A new group filled with the first size layers by the group itself, as a person's ticks are.
bool fill(kest::LayerGroup& group, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        if (!group.pushLayer(gSetting->layer(i)))
            return false;
    return group.layerCount() == size;
}

// The next kBatch layers pushed onto a group of size members; how many were taken.
__attribute__((noinline)) size_t measuredPushes(kest::LayerGroup& group, size_t size)
{
    size_t taken = 0;
    for (size_t i = size; i < size + kBatch; ++i)
        taken += group.pushLayer(gSetting->layer(i)) ? 1 : 0;
    return taken;
}

void pushOnto(benchmark::State& state, size_t size)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        std::unique_ptr<kest::LayerGroup> group(new kest::LayerGroup());
        const bool filled = fill(*group, size);
        state.ResumeTiming();
        const size_t taken = measuredPushes(*group, size);
        state.PauseTiming();
        // A repeated layer is refused at any size.
        const bool refused = !group->pushLayer(gSetting->layer(size / 2));
        group.reset();
        state.ResumeTiming();
        if (!filled || taken != kBatch || !refused)
        {
            state.SkipWithError("a layer was refused, or a member taken twice");
            return;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBatch));
}

// What a push cannot do without, through the bare suite calls: the layer's group art, its
// identifier (made once), a reference entry to it appended to a member list.
void bareAppends(const orvbench::HostSuites& s, AIArrayRef members, size_t from)
{
    for (size_t i = from; i < from + kBatch; ++i)
    {
        AIArtHandle art = nullptr;
        AIUIDRef uid = nullptr;
        AIUIDREFRef ref = nullptr;
        if (s.arts->GetFirstArtOfLayer(gSetting->layerHandle(i), &art) != kNoErr ||
            s.uids->GetArtUID(art, true, &uid) != kNoErr)
            continue;
        if (s.identifiers->NewUIDREF(uid, &ref) == kNoErr)
        {
            // The append consumes the entry's reference.
            s.arrays->AppendEntry(members, s.entries->FromUIDREF(ref));
            s.refs->Release(ref);
        }
        s.identifiers->Release(uid);
    }
}

void pushBare(benchmark::State& state)
{
    const orvbench::HostSuites suites;
    for (auto _ : state)
    {
        state.PauseTiming();
        AIArrayRef members = nullptr;
        suites.arrays->CreateArray(&members);
        state.ResumeTiming();
        bareAppends(suites, members, 0);
        state.PauseTiming();
        const bool complete = suites.arrays->Count(members) == static_cast<int32_t>(kBatch);
        suites.arrays->Release(members);
        state.ResumeTiming();
        if (!complete)
        {
            state.SkipWithError("an entry was not appended");
            return;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kBatch));
}

std::string pushName(size_t size)
{
    return "push/kestrin/" + std::to_string(size);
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
    const size_t filled = orvbench::takeCountArgument(argc, argv, "fill");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    gSetting.reset(new Setting());
    if (filled > 0)
    {
        const size_t size = std::min(filled, kLayers);
        kest::LayerGroup group;
        const bool full = fill(group, size);
        const size_t taken = measuredPushes(group, size);
        std::printf("%zu pushes onto a group of %zu members; %zu taken\n", kBatch, size, taken);
        gSetting.reset();
        return full && taken == kBatch ? 0 : 1;
    }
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
    // Each iteration first fills a group untimed: a fixed count keeps the run short.
    for (const size_t size : kFillSizes)
        benchmark::RegisterBenchmark(pushName(size).c_str(),
                                     [size](benchmark::State& state) { pushOnto(state, size); })
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(20)
            ->Repetitions(5);
    benchmark::RegisterBenchmark("push/suites", pushBare)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(200)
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

    // A batch's time is that of kBatch pushes.
    const auto perPush = [&reporter](const std::string& name) -> double
    {
        const auto found = reporter.fastest.find(name);
        return found != reporter.fastest.end() ? found->second * 1000.0 / kBatch : 0.0;
    };
    const double small = perPush(pushName(kFillSizes[0]));
    const double large = perPush(pushName(kFillSizes[1]));
    const double bareCalls = perPush("push/suites");
    if (small > 0 && large > 0 && bareCalls > 0)
        std::printf("\none push onto a group, fastest of 5 (CPU time):\n"
                    "  1,000 members    %8.0f ns  %6.2f x the bare calls\n"
                    "  10,000 members   %8.0f ns  %6.2f x the bare calls\n"
                    "  bare calls       %8.0f ns\n"
                    "  10,000 / 1,000   %8.2f (aim: 2 or less)\n",
                    small, small / bareCalls, large, large / bareCalls, bareCalls, large / small);
    benchmark::Shutdown();
    gSetting.reset();
    return 0;
}
