// A library that a thread of a test opens and closes again and again while the host loads and
// unloads the hostile plug-in: nothing links it and no bundle opens it, so nothing of it is ever
// the plug-in's. Its functions are looked up by name (dlsym).
#pragma once

#include <atomic>

namespace cocoa
{
class Object;
} // namespace cocoa

// Makes an object of the library's own class, owned by the caller.
using HostileProbeMakeObject = cocoa::Object* (*)();
constexpr const char* const kHostileProbeMakeObject = "orvHostileProbeMakeObject";

// From a thread of the library's own, which ends before the call returns, hands the main run
// loop a block of the library's code that adds one to the count once it runs.
using HostileProbeScheduleFromThread = void (*)(std::atomic<int>* ran);
constexpr const char* const kHostileProbeScheduleFromThread = "orvHostileProbeScheduleFromThread";

// The library's file, beside the bundles' folder of the build.
constexpr const char* const kHostileProbeFromBundleFolder =
    "/../tests/platform/host/hostile/liborv_hostile_probe.so";
