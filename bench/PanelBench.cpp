// Rebuilding the layer-groups panel's list for a document of 1,000 groups of four layers each,
// as the panel does on every document and layer notification: every group read from the
// document, its members resolved through their art identifiers, their states counted and the
// rows handed to the list. The time of one rebuild is printed.
//
//   bench_panel [--benchmark_filter=...]     (build with -DORV_BENCH=ON, Release)

#include "aip/plugin/Globals.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Localizer.h"
#include "aip/plugin/Suite.h"
#include "core/document/Layer.h"
#include "core/plugin/Globals.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/IntPluginSubclass.h"
#include "core/plugin/Localizer.h"
#include "kest/LayerGroup.h"
#include "kest/Panel.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/host/Document.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{

using namespace orv;

const size_t kGroups = 1000;
const size_t kMembersPerGroup = 4;

SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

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
            __host.driver().attach("Bench", quietEntry, "/plugins/Bench.aip");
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
        if (core::Globals* record = core::globals())
        {
            delete record->localizer;
            delete record->illustrator;
        }
        if (aip::Globals* hostGlobals = __plugin->globals())
        {
            delete hostGlobals->localizer;
            hostGlobals->localizer = nullptr;
            delete hostGlobals->illustrator;
            hostGlobals->illustrator = nullptr;
        }
        aip::Suite::releaseAll();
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

void BM_PanelRebuild(benchmark::State& state)
{
    Setting setting;
    for (auto _ : state)
        setting.panel()->updateLayerGroupList();
    if (setting.panel()->layerGroupCount() != kGroups)
        state.SkipWithError("the groups were not stored");
    state.counters["groups"] = static_cast<double>(kGroups);
}
BENCHMARK(BM_PanelRebuild)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
