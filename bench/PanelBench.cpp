// Rebuilding the layer-groups panel's list, as the panel does when the document changes: every
// group read from the document, its members resolved through their art identifiers, their
// states counted and the rows handed to the list and its outline view. Documents of 100, 1,000
// and 10,000 groups of four layers each are rebuilt with every group collapsed, and of 30, 100
// and 1,000 groups with every group expanded; each line shows the time of a rebuild and the
// time per row of the list (a group and its members are five rows), so that a cost that grows
// faster than the rows shows as a rising column. The ratios at the end set the largest
// document's time per row beside the one of 100 groups.
//
// Beside them run, for 100, 1,000 and 10,000 groups, the reads of the document alone, through
// Kestrin's layer groups and through the bare suite calls, which tell the document's part of a
// rebuild from the list's, and how much of the rise in time per row the document's own reads
// show.
//
// And the notifications the panel hears, with 1,000 collapsed groups and the panel shown, each
// beside a full rebuild of the same run: a "document changed" after which nothing the panel
// shows has changed (a path moved), and one member layer hidden or shown, heard as "document
// changed" and as "layer options". Before they are timed, the rows each leaves are compared
// with those a rebuild makes. They are timed in interleaved rounds, each kind as the second of
// two in a row, so that a busy machine slows all alike: --rounds=N (50; 0 leaves them out).
//
//   bench_panel [--benchmark_filter=...]     (build with -DORV_BENCH=ON, Release)
//
// With --rebuilds=N --groups=G [--expanded] the program makes the document of G groups and
// rebuilds its list N times, untimed, in one function for callgrind to count alone, so that
// the instructions per row of two sizes can be set side by side:
//
//   valgrind --tool=callgrind --toggle-collect='*measuredRebuilds*'
//       bench_panel --rebuilds=3 --groups=10000
//
// With --notifications=N the program runs, over 1,000 collapsed groups, N rebuilds and N of
// each notification, each kind in a function of its own, for callgrind to count side by side
// (each function also runs twice before, in the check of the rows: divide its count by N + 2):
//
//   valgrind --tool=callgrind --toggle-collect='*measured*' bench_panel --notifications=5
//   callgrind_annotate --inclusive=yes callgrind.out.<pid> | grep measured

#include "bench/Arguments.h"
#include "bench/HostBench.h"
#include "core/dispatch/Dispatcher.h"
#include "core/dispatch/Notifier.h"
#include "core/document/AiArray.h"
#include "core/document/AiDictionary.h"
#include "core/document/AiEntry.h"
#include "core/document/CurrentDocument.h"
#include "core/document/Layer.h"
#include "core/lists/TreeColumnEntry.h"
#include "core/messages/NotifierType.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/IntPluginSubclass.h"
#include "kest/LayerGroup.h"
#include "kest/LayerGroupStore.h"
#include "kest/Panel.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/host/Document.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "tests/kest/PanelTestAccess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace orv;

const size_t kMembersPerGroup = 4;
const size_t kRowsPerGroup = kMembersPerGroup + 1;

// The simulated host with one plug-in, the panel built and shown, and a document whose layers
// are shared out among the groups.
class Setting
{
public:
    Setting(size_t groups, bool expanded) : __groups(groups), __expanded(expanded)
    {
        cocoa::RunLoop::mainRunLoop()->reset();
        cocoa::RunLoop::setVirtualTime(true);
        cocoa::Application::sharedApplication()->activate();
        host::PluginRecord* record =
            __host.driver().attach("Bench", orvbench::quietEntry, "/plugins/Bench.aip");
        __plugin.reset(new core::__IntPluginSubclass(record->ref(), "Bench"));
        host::Document* document = __host.driver().newDocument("Groups");
        __document = document;
        const size_t layers = groups * kMembersPerGroup;
        for (size_t i = 1; i < layers; ++i)
            document->insertLayer(i);

        __panel = kest::Panel::create(&__dispatcher);
        __panel->populate();
        __panel->show();
        // The records go straight into the group array: storing them one by one through the
        // panel would compare each with every one stored before.
        std::unique_ptr<core::ai::Dictionary> dictionary =
            core::Illustrator::instance()->currentDocument()->dictionary();
        core::ai::Array array;
        dictionary->setArrayEntry(kest::__docLayerGroupArrayKey, core::ai::Array());
        dictionary->getArrayEntry(kest::__docLayerGroupArrayKey, array);
        for (size_t g = 0; g < groups; ++g)
        {
            kest::LayerGroup group;
            group.setName("Group " + std::to_string(g));
            for (size_t m = 0; m < kMembersPerGroup; ++m)
                group.pushLayer(core::Layer(document->layerAt(g * kMembersPerGroup + m)->handle()));
            array.appendEntry(core::ai::Entry::FromDict(group.dictionary()));
        }
        __panel->updateLayerGroupList();
        // Expanded groups stay expanded through every rebuild.
        if (expanded)
            for (const auto& row : *kest::PanelTestAccess(__panel).list().entries())
                row->setExpanded(true);
        __panel->updateLayerGroupList();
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
    host::Document* document() const { return __document; }

    // Delivers a notification of the type as the host does, to every subscription.
    void notify(core::NotifierType type)
    {
        for (const auto& notifier : __dispatcher.registeredNotifiersOfType(type))
            notifier->callback()->execute();
    }
    size_t groups() const { return __groups; }
    bool expanded() const { return __expanded; }

    // The rows the outline view shows: every group, and the members of the expanded ones.
    long shownRows() const { return kest::PanelTestAccess(__panel).listOutline()->numberOfRows(); }
    // Whether the outline view shows what it should: every group, and every member too when
    // the groups are expanded.
    bool showsAsAsked() const
    {
        const size_t expected = __expanded ? __groups * kRowsPerGroup : __groups;
        return shownRows() == static_cast<long>(expected);
    }

private:
    host::Host __host;
    std::unique_ptr<core::__IntPluginSubclass> __plugin;
    core::Dispatcher __dispatcher;
    host::Document* __document = nullptr;
    kest::Panel* __panel = nullptr;
    size_t __groups;
    bool __expanded;
};

std::unique_ptr<Setting> gSetting;

// The setting of the document asked for, made when the first benchmark of its size runs.
Setting& settingFor(size_t groups, bool expanded)
{
    if (gSetting == nullptr || gSetting->groups() != groups || gSetting->expanded() != expanded)
    {
        gSetting.reset();
        gSetting.reset(new Setting(groups, expanded));
    }
    return *gSetting;
}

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

std::string rebuildName(size_t groups, bool expanded)
{
    return std::string(expanded ? "rebuild/expanded/" : "rebuild/collapsed/") +
           std::to_string(groups);
}

void rebuild(benchmark::State& state, size_t groups, bool expanded)
{
    Setting& setting = settingFor(groups, expanded);
    for (auto _ : state)
        setting.panel()->updateLayerGroupList();
    if (setting.panel()->layerGroupCount() != groups || !setting.showsAsAsked())
        state.SkipWithError("the list does not show the groups as asked");
    state.counters["rows"] = static_cast<double>(groups * kRowsPerGroup);
}

std::string readsName(const char* way, size_t groups)
{
    return std::string("reads/") + way + "/" + std::to_string(groups);
}

void kestrinReads(benchmark::State& state, size_t groups)
{
    settingFor(groups, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(productReads());
}

void suiteReadsBench(benchmark::State& state, size_t groups)
{
    settingFor(groups, false);
    const orvbench::HostSuites suites;
    for (auto _ : state)
        benchmark::DoNotOptimize(suiteReads(suites));
}

__attribute__((noinline)) void measuredRebuilds(Setting& setting, size_t rebuilds)
{
    for (size_t i = 0; i < rebuilds; ++i)
        setting.panel()->updateLayerGroupList();
}

// What every row of the list shows, and its data: IDs, texts and images by column, user data,
// expansion; children under their group.
std::string rowsText(const std::vector<std::shared_ptr<core::TreeColumnEntry>>& rows)
{
    std::string text;
    const auto row = [&text](const core::TreeColumnEntry& entry, const char* indent)
    {
        text += indent + entry.entryID() + (entry.expanded() ? " +" : "");
        for (const core::EntryValue& value : entry.values())
            text +=
                " [" + value.stringValue() + " " + std::to_string(value.imageIDs().ids[0]) + "]";
        for (void* data : entry.userData())
            text += " " + std::to_string(reinterpret_cast<uintptr_t>(data));
        text += "\n";
    };
    for (const auto& group : rows)
    {
        row(*group, "");
        for (uint32_t i = 0; i < group->childCount(); ++i)
            row(*group->childAtIndex(i), "  ");
    }
    return text;
}

std::string shownRows(Setting& setting)
{
    const auto* rows = kest::PanelTestAccess(setting.panel()).list().entries();
    return rows != nullptr ? rowsText(*rows) : std::string();
}

// The layer a notification of a change of visibility is about: the first group's first member.
core::Layer toggled(Setting& setting)
{
    return core::Layer(setting.document()->layerAt(0)->handle());
}

void toggleVisibility(Setting& setting)
{
    core::Layer layer = toggled(setting);
    layer.setVisible(!layer.visible());
}

__attribute__((noinline)) void measuredUnchanged(Setting& setting, size_t notifications)
{
    for (size_t i = 0; i < notifications; ++i)
        setting.notify(core::DocumentChangedNotifierType);
}

__attribute__((noinline)) void measuredVisibilityAsDocument(Setting& setting, size_t notifications)
{
    for (size_t i = 0; i < notifications; ++i)
    {
        toggleVisibility(setting);
        setting.notify(core::DocumentChangedNotifierType);
    }
}

__attribute__((noinline)) void measuredVisibilityAsLayer(Setting& setting, size_t notifications)
{
    for (size_t i = 0; i < notifications; ++i)
    {
        toggleVisibility(setting);
        setting.notify(core::LayerOptionsNotifierType);
    }
}

const size_t kNotifiedGroups = 1000;

const struct
{
    const char* name;
    void (*run)(Setting&, size_t);
} kNotifications[] = {
    {"notify/rebuild", measuredRebuilds},
    {"notify/unchanged/document", measuredUnchanged},
    {"notify/visibility/document", measuredVisibilityAsDocument},
    {"notify/visibility/layer", measuredVisibilityAsLayer},
};

double threadSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each round runs each kind twice, one kind after the other, and times the second run in the
// processor time of this thread: a notification is timed as one of a stream of its kind (a
// path dragged sends one on every move), and whatever else the machine does meets every kind
// alike. Per kind: the median time (seconds) and the median, over the rounds, of its time over
// the rebuild's of the same round.
void interleaved(Setting& setting, size_t rounds, std::vector<double>& times,
                 std::vector<double>& ratios)
{
    const size_t kinds = sizeof(kNotifications) / sizeof(kNotifications[0]);
    std::vector<std::vector<double>> took(kinds), over(kinds);
    for (size_t round = 0; round < rounds; ++round)
    {
        std::vector<double> spent(kinds);
        for (size_t k = 0; k < kinds; ++k)
        {
            kNotifications[k].run(setting, 1);
            const double start = threadSeconds();
            kNotifications[k].run(setting, 1);
            spent[k] = threadSeconds() - start;
            took[k].push_back(spent[k]);
        }
        for (size_t k = 0; k < kinds; ++k)
            over[k].push_back(spent[k] / spent[0]);
    }
    times.clear();
    ratios.clear();
    for (size_t k = 0; k < kinds; ++k)
    {
        times.push_back(median(took[k]));
        ratios.push_back(median(over[k]));
    }
}

// After each notification the rows show what a rebuild makes of the document; each pass ends
// where it began.
bool notificationsLeaveTheRowsOfARebuild(Setting& setting)
{
    bool same = true;
    for (const auto& kind : kNotifications)
        for (int pass = 0; pass < 2; ++pass)
        {
            kind.run(setting, 1);
            const std::string notified = shownRows(setting);
            setting.panel()->updateLayerGroupList();
            same = same && notified == shownRows(setting) && !notified.empty();
        }
    return same && setting.showsAsAsked();
}

} // namespace

int main(int argc, char** argv)
{
    const size_t rebuilds = orvbench::takeCountArgument(argc, argv, "rebuilds");
    const size_t notifications = orvbench::takeCountArgument(argc, argv, "notifications");
    const size_t rounds = orvbench::takeCountArgument(argc, argv, "rounds", 50);
    const size_t profiledGroups = orvbench::takeCountArgument(argc, argv, "groups");
    const bool profiledExpanded = orvbench::takeFlagArgument(argc, argv, "expanded");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    if (rebuilds > 0)
    {
        const size_t groups = profiledGroups > 0 ? profiledGroups : 1000;
        Setting& setting = settingFor(groups, profiledExpanded);
        measuredRebuilds(setting, rebuilds);
        std::printf("%zu rebuilds of %zu groups (%zu rows), %s; %ld rows shown\n", rebuilds, groups,
                    groups * kRowsPerGroup, profiledExpanded ? "expanded" : "collapsed",
                    setting.shownRows());
        const bool shownAsAsked = setting.showsAsAsked();
        gSetting.reset();
        return shownAsAsked ? 0 : 1;
    }

    if (notifications > 0)
    {
        Setting& setting = settingFor(kNotifiedGroups, false);
        if (!notificationsLeaveTheRowsOfARebuild(setting))
        {
            std::printf("a notification left other rows than a rebuild makes\n");
            return 1;
        }
        for (const auto& kind : kNotifications)
            kind.run(setting, notifications);
        std::printf("%zu of each over %zu groups: rebuilds, \"document changed\" with nothing "
                    "changed, a visibility as \"document changed\" and as \"layer options\"\n",
                    notifications, kNotifiedGroups);
        gSetting.reset();
        return 0;
    }

    // Both ways of reading must find the same layers in the same states.
    {
        settingFor(1000, false);
        const orvbench::HostSuites suites;
        const Reading product = productReads();
        const Reading bare = suites.complete() ? suiteReads(suites) : Reading();
        if (!(product == bare) || product.layers != 1000 * kMembersPerGroup)
        {
            std::printf("the reads disagree: %zu and %zu layers\n", product.layers, bare.layers);
            return 1;
        }
    }

    const struct
    {
        size_t groups;
        bool expanded;
    } sizes[] = {{100, false}, {1000, false}, {10000, false},
                 {30, true},   {100, true},   {1000, true}};
    for (const auto& size : sizes)
    {
        const size_t groups = size.groups;
        const bool expanded = size.expanded;
        benchmark::RegisterBenchmark(rebuildName(groups, expanded).c_str(),
                                     [groups, expanded](benchmark::State& state)
                                     { rebuild(state, groups, expanded); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3);
    }
    const size_t readSizes[] = {100, 1000, 10000};
    for (const size_t groups : readSizes)
    {
        benchmark::RegisterBenchmark(readsName("kestrin", groups).c_str(),
                                     [groups](benchmark::State& state)
                                     { kestrinReads(state, groups); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3);
        benchmark::RegisterBenchmark(readsName("suites", groups).c_str(),
                                     [groups](benchmark::State& state)
                                     { suiteReadsBench(state, groups); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(3);
    }
    orvbench::FastestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nthe panel's rebuild, fastest of 3 (CPU time; a group and its %zu members are "
                "%zu rows):\n",
                kMembersPerGroup, kRowsPerGroup);
    std::printf("  %-10s %8s %8s %12s %14s\n", "groups", "state", "rows", "rebuild ms",
                "us per row");
    std::map<std::string, double> perRow;
    for (const auto& size : sizes)
    {
        const auto found = reporter.fastest.find(rebuildName(size.groups, size.expanded));
        if (found == reporter.fastest.end())
            continue;
        const size_t rows = size.groups * kRowsPerGroup;
        const double us = found->second * 1000.0 / static_cast<double>(rows);
        perRow[rebuildName(size.groups, size.expanded)] = us;
        std::printf("  %-10zu %8s %8zu %12.2f %14.3f\n", size.groups,
                    size.expanded ? "expanded" : "collapsed", rows, found->second, us);
    }
    const auto ratio = [&perRow](size_t large, size_t small, bool expanded) -> double
    {
        const auto a = perRow.find(rebuildName(large, expanded));
        const auto b = perRow.find(rebuildName(small, expanded));
        return a != perRow.end() && b != perRow.end() ? a->second / b->second : 0.0;
    };
    std::printf("  time per row, 10,000 collapsed groups / 100: %6.2f (aim: 2 or less)\n",
                ratio(10000, 100, false));
    std::printf("  time per row, 1,000 expanded groups / 100:   %6.2f (aim: 2 or less)\n",
                ratio(1000, 100, true));
    std::printf("  time per row, 1,000 expanded groups / 30:    %6.2f\n", ratio(1000, 30, true));

    // The document's part alone grows too: a large document no longer fits in the caches.
    const auto perLayer = [&reporter](const char* way, size_t groups) -> double
    {
        const auto found = reporter.fastest.find(readsName(way, groups));
        return found != reporter.fastest.end()
                   ? found->second * 1000.0 / static_cast<double>(groups * kMembersPerGroup)
                   : 0.0;
    };
    std::printf("\nthe document's reads alone, us per member layer:\n"
                "  %-24s %10s %10s %10s\n",
                "groups", "100", "10,000", "ratio");
    for (const char* way : {"kestrin", "suites"})
    {
        const double small = perLayer(way, 100);
        const double large = perLayer(way, 10000);
        std::printf("  %-24s %10.3f %10.3f %10.2f\n",
                    std::string(way) == "kestrin" ? "through Kestrin" : "bare suite calls", small,
                    large, small > 0 ? large / small : 0.0);
    }

    const auto rebuild1000 = reporter.fastest.find(rebuildName(1000, false));
    const auto reads = reporter.fastest.find(readsName("kestrin", 1000));
    const auto bareReads = reporter.fastest.find(readsName("suites", 1000));
    if (rebuild1000 != reporter.fastest.end() && reads != reporter.fastest.end() &&
        bareReads != reporter.fastest.end())
        std::printf("\n1,000 collapsed groups beside the document's reads:\n"
                    "  whole rebuild                    %8.2f ms  %6.2f x the bare reads\n"
                    "  document reads through Kestrin   %8.2f ms  %6.2f x the bare reads\n"
                    "  document reads, bare suite calls %8.2f ms\n",
                    rebuild1000->second, rebuild1000->second / bareReads->second, reads->second,
                    reads->second / bareReads->second, bareReads->second);

    if (rounds > 0)
    {
        // Every notification must leave the rows a rebuild makes.
        Setting& setting = settingFor(kNotifiedGroups, false);
        if (!notificationsLeaveTheRowsOfARebuild(setting))
        {
            std::printf("a notification left other rows than a rebuild makes\n");
            return 1;
        }
        std::vector<double> times, ratios;
        interleaved(setting, rounds, times, ratios);
        std::printf("\n%zu collapsed groups, the panel shown; medians of %zu rounds of one of each "
                    "(processor time):\n"
                    "  %-45s %8.2f ms\n",
                    kNotifiedGroups, rounds, "full rebuild", times[0] * 1000);
        const char* const aims[] = {nullptr, "0.33", "0.5", "0.5"};
        const char* const what[] = {nullptr, "\"document changed\", nothing shown changed",
                                    "a member's visibility, \"document changed\"",
                                    "a member's visibility, \"layer options\""};
        for (size_t k = 1; k < times.size(); ++k)
            std::printf("  %-45s %8.2f ms  %5.2f x the rebuild (aim: %s or less)\n", what[k],
                        times[k] * 1000, ratios[k], aims[k]);
    }
    benchmark::Shutdown();
    gSetting.reset();
    return 0;
}
