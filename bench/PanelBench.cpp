// Rebuilding the layer-groups panel's list for a document of 1,000 groups of four layers each,
// as the panel does on every document and layer notification: every group read from the
// document, its members resolved through their art identifiers, their states counted and the
// rows handed to the list. Beside it run the same reads of the document alone, through
// Kestrin's layer groups and through the bare suite calls, so that the ratios printed at the
// end tell the document's part of a rebuild from the list's.
//
//   bench_panel [--benchmark_filter=...]     (build with -DORV_BENCH=ON, Release)

#include "aip/plugin/Globals.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Localizer.h"
#include "aip/plugin/Suite.h"
#include "bench/HostBench.h"
#include "core/document/Layer.h"
#include "core/plugin/Globals.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/IntPluginSubclass.h"
#include "core/plugin/Localizer.h"
#include "kest/LayerGroup.h"
#include "kest/LayerGroupStore.h"
#include "kest/Panel.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/RunLoop.h"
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
#include "platform/sdk/AIUnicodeString.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace orv;

const size_t kGroups = 1000;
const size_t kMembersPerGroup = 4;

// The simulated host with one plug-in, the panel built and shown, and a document whose
// layers are shared out among kGroups groups.
class Setting
{
public:
    Setting()
    {
        cocoa::RunLoop::mainRunLoop()->reset();
        cocoa::RunLoop::setVirtualTime(true);
        cocoa::Application::sharedApplication()->activate();
        host::PluginRecord* record =
            __host.driver().attach("Bench", orvbench::quietEntry, "/plugins/Bench.aip");
        __plugin.reset(new core::__IntPluginSubclass(record->ref(), "Bench"));
        host::Document* document = __host.driver().newDocument("Groups");
        const size_t layers = kGroups * kMembersPerGroup;
        for (size_t i = 1; i < layers; ++i)
            document->insertLayer(i);

        __panel = kest::Panel::create(nullptr);
        __panel->populate();
        __panel->show();
        for (size_t g = 0; g < kGroups; ++g)
        {
            kest::LayerGroup group;
            group.setName("Group " + std::to_string(g));
            for (size_t m = 0; m < kMembersPerGroup; ++m)
                group.pushLayer(core::Layer(document->layerAt(g * kMembersPerGroup + m)->handle()));
            __panel->pushLayerGroup(group);
        }
    }

    ~Setting()
    {
        kest::Panel::destroy();
        orvbench::releaseFramework(*__plugin);
        __plugin.reset();
        cocoa::RunLoop::mainRunLoop()->reset();
        cocoa::RunLoop::setVirtualTime(false);
    }

    kest::Panel* panel() const { return __panel; }

private:
    host::Host __host;
    std::unique_ptr<core::__IntPluginSubclass> __plugin;
    kest::Panel* __panel = nullptr;
};

// What a rebuild reads of the document, summed up so that the passes can be compared.
struct Reading
{
    size_t layers = 0;
    size_t visible = 0;
    size_t locked = 0;
    size_t printed = 0;
    size_t nameBytes = 0;

    bool operator==(const Reading& other) const
    {
        return layers == other.layers && visible == other.visible && locked == other.locked &&
               printed == other.printed && nameBytes == other.nameBytes;
    }
};

// The document's part of a rebuild through Kestrin: every group, every member resolved, its
// states and name read.
Reading productReads()
{
    Reading reading;
    const kest::LayerGroupStore store;
    const unsigned int groups = store.layerGroupCount();
    for (unsigned int i = 0; i < groups; ++i)
    {
        std::unique_ptr<kest::LayerGroup> group = store.layerGroupAtIndex(i);
        if (group == nullptr)
            continue;
        reading.nameBytes += group->name().size();
        const unsigned int members = group->layerCount();
        for (unsigned int j = 0; j < members; ++j)
        {
            std::unique_ptr<core::Layer> layer = group->layerAtIndex(j);
            if (layer == nullptr || !layer->valid())
                continue;
            ++reading.layers;
            reading.visible += layer->visible() ? 1 : 0;
            reading.locked += layer->locked() ? 1 : 0;
            reading.printed += layer->printed() ? 1 : 0;
            reading.nameBytes += layer->name().size();
        }
    }
    return reading;
}

// The same reads through the bare suite calls, with every reference they hand out given back.
Reading suiteReads(const orvbench::HostSuites& s)
{
    Reading reading;
    AIDictionaryRef document = nullptr;
    AIArrayRef groups = nullptr;
    if (s.documents->GetDictionary(&document) != kNoErr)
        return reading;
    const AIDictKey nameKey = s.dictionaries->Key(kest::__layerGroupNameKey);
    const AIDictKey layersKey = s.dictionaries->Key(kest::__layerGroupLayersKey);
    if (s.dictionaries->GetArrayEntry(document, s.dictionaries->Key(kest::__docLayerGroupArrayKey),
                                      &groups) == kNoErr)
    {
        const int32_t groupCount = s.arrays->Count(groups);
        for (int32_t i = 0; i < groupCount; ++i)
        {
            AIDictionaryRef group = nullptr;
            if (s.arrays->GetDictEntry(groups, i, &group) != kNoErr)
                continue;
            ai::UnicodeString name;
            if (s.dictionaries->GetUnicodeStringEntry(group, nameKey, name) == kNoErr)
                reading.nameBytes += name.as_UTF8().size();
            AIArrayRef members = nullptr;
            if (s.dictionaries->GetArrayEntry(group, layersKey, &members) == kNoErr)
            {
                const int32_t count = s.arrays->Count(members);
                for (int32_t j = 0; j < count; ++j)
                {
                    AIUIDREFRef ref = nullptr;
                    // The conversion consumes the entry's reference.
                    if (s.entries->ToUIDREF(s.arrays->GetEntry(members, j), &ref) != kNoErr)
                        continue;
                    AIArtHandle art = nullptr;
                    const AIErr found = s.uids->GetReferencedArt(ref, &art);
                    s.refs->Release(ref);
                    AILayerHandle layer = nullptr;
                    if (found != kNoErr || s.arts->GetLayerOfArt(art, &layer) != kNoErr)
                        continue;
                    AIBoolean visible = false, editable = false, printed = false;
                    s.layers->GetLayerVisible(layer, &visible);
                    s.layers->GetLayerEditable(layer, &editable);
                    s.layers->GetLayerPrinted(layer, &printed);
                    ai::UnicodeString title;
                    s.layers->GetLayerTitle(layer, title);
                    ++reading.layers;
                    reading.visible += visible ? 1 : 0;
                    reading.locked += editable ? 0 : 1;
                    reading.printed += printed ? 1 : 0;
                    reading.nameBytes += title.as_UTF8().size();
                }
                s.arrays->Release(members);
            }
            s.dictionaries->Release(group);
        }
        s.arrays->Release(groups);
    }
    s.dictionaries->Release(document);
    return reading;
}

std::unique_ptr<Setting> gSetting;

void BM_PanelRebuild(benchmark::State& state)
{
    for (auto _ : state)
        gSetting->panel()->updateLayerGroupList();
    if (gSetting->panel()->layerGroupCount() != kGroups)
        state.SkipWithError("the groups were not stored");
    state.counters["groups"] = static_cast<double>(kGroups);
}

void BM_KestrinReads(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(productReads());
    state.counters["groups"] = static_cast<double>(kGroups);
}

void BM_SuiteReads(benchmark::State& state)
{
    const orvbench::HostSuites suites;
    for (auto _ : state)
        benchmark::DoNotOptimize(suiteReads(suites));
    state.counters["groups"] = static_cast<double>(kGroups);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    gSetting.reset(new Setting());
    // Both ways of reading must find the same layers in the same states.
    const orvbench::HostSuites suites;
    const Reading product = productReads();
    const Reading bare = suites.complete() ? suiteReads(suites) : Reading();
    std::printf("document: %zu groups of %zu layers\n", kGroups, kMembersPerGroup);
    if (!(product == bare) || product.layers != kGroups * kMembersPerGroup)
    {
        std::printf("the reads disagree: %zu and %zu layers\n", product.layers, bare.layers);
        return 1;
    }

    for (auto bench : {std::make_pair("BM_PanelRebuild", BM_PanelRebuild),
                       std::make_pair("BM_KestrinReads", BM_KestrinReads),
                       std::make_pair("BM_SuiteReads", BM_SuiteReads)})
        benchmark::RegisterBenchmark(bench.first, bench.second)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3);
    orvbench::FastestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto rebuild = reporter.fastest.find("BM_PanelRebuild");
    auto reads = reporter.fastest.find("BM_KestrinReads");
    auto bareReads = reporter.fastest.find("BM_SuiteReads");
    if (rebuild != reporter.fastest.end() && reads != reporter.fastest.end() &&
        bareReads != reporter.fastest.end())
        std::printf("\nthe panel's rebuild for %zu groups, fastest of 3 (CPU time):\n"
                    "  whole rebuild                    %8.2f ms  %6.2f x the bare reads\n"
                    "  document reads through Kestrin   %8.2f ms  %6.2f x the bare reads\n"
                    "  document reads, bare suite calls %8.2f ms\n",
                    kGroups, rebuild->second, rebuild->second / bareReads->second, reads->second,
                    reads->second / bareReads->second, bareReads->second);
    benchmark::Shutdown();
    gSetting.reset();
    return 0;
}
