// What the benchmarks over the simulated host share: a plug-in entry that answers every
// message, the suite tables their bare passes call, the framework's records given back as the
// framework does at unload, and a reporter that keeps each benchmark's fastest run.
#pragma once

#include "aip/plugin/Globals.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Localizer.h"
#include "aip/plugin/Suite.h"
#include "core/plugin/Globals.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/IntPluginSubclass.h"
#include "core/plugin/Localizer.h"
#include "platform/host/Host.h"
#include "platform/sdk/AIArray.h"
#include "platform/sdk/AIArt.h"
#include "platform/sdk/AIDictionary.h"
#include "platform/sdk/AIDocument.h"
#include "platform/sdk/AIEntry.h"
#include "platform/sdk/AILayer.h"
#include "platform/sdk/AIUID.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace orvbench
{

// The benchmark plug-in's entry: it answers every message and does nothing.
inline SPErr quietEntry(const char*, const char*, void*)
{
    return 0;
}

// The host's suite tables that the bare passes call.
struct HostSuites
{
    HostSuites()
        : documents(suite<AIDocumentSuite>(kAIDocumentSuite, kAIDocumentSuiteVersion)),
          dictionaries(suite<AIDictionarySuite>(kAIDictionarySuite, kAIDictionarySuiteVersion)),
          entries(suite<AIEntrySuite>(kAIEntrySuite, kAIEntrySuiteVersion)),
          arrays(suite<AIArraySuite>(kAIArraySuite, kAIArraySuiteVersion)),
          identifiers(suite<AIUIDSuite>(kAIUIDSuite, kAIUIDSuiteVersion)),
          refs(suite<AIUIDREFSuite>(kAIUIDREFSuite, kAIUIDREFSuiteVersion)),
          uids(suite<AIUIDUtilsSuite>(kAIUIDUtilsSuite, kAIUIDUtilsSuiteVersion)),
          arts(suite<AIArtSuite>(kAIArtSuite, kAIArtSuiteVersion)),
          layers(suite<AILayerSuite>(kAILayerSuite, kAILayerSuiteVersion))
    {
    }

    template <class Suite> static const Suite* suite(const char* name, int32_t version)
    {
        return static_cast<const Suite*>(
            orv::host::Host::instance()->suites().table(name, version));
    }

    bool complete() const
    {
        return documents && dictionaries && entries && arrays && identifiers && refs && uids &&
               arts && layers;
    }

    const AIDocumentSuite* documents;
    const AIDictionarySuite* dictionaries;
    const AIEntrySuite* entries;
    const AIArraySuite* arrays;
    const AIUIDSuite* identifiers;
    const AIUIDREFSuite* refs;
    const AIUIDUtilsSuite* uids;
    const AIArtSuite* arts;
    const AILayerSuite* layers;
};

// Gives back what the framework made for the benchmark plug-in (its localizers and host
// facades, the suites it acquired), as the framework does when its plug-in unloads.
inline void releaseFramework(orv::core::__IntPluginSubclass& plugin)
{
    if (orv::core::Globals* record = orv::core::globals())
    {
        delete record->localizer;
        delete record->illustrator;
    }
    if (orv::aip::Globals* hostGlobals = plugin.globals())
    {
        delete hostGlobals->localizer;
        hostGlobals->localizer = nullptr;
        delete hostGlobals->illustrator;
        hostGlobals->illustrator = nullptr;
    }
    orv::aip::Suite::releaseAll();
}

// Keeps the fastest CPU time of each benchmark over its repetitions (the one least disturbed
// by whatever else the machine runs) and prints the aggregates of repeated runs.
class FastestRunReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> shown;
        for (const Run& run : runs)
        {
            if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1)
                shown.push_back(run);
            if (run.error_occurred || run.run_type == Run::RT_Aggregate)
                continue;
            const std::string name = run.run_name.function_name;
            const double time = run.GetAdjustedCPUTime();
            auto known = fastest.find(name);
            if (known == fastest.end() || time < known->second)
                fastest[name] = time;
        }
        if (!shown.empty())
            ConsoleReporter::ReportRuns(shown);
    }

    std::map<std::string, double> fastest;
};

} // namespace orvbench
