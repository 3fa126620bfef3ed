// A library that a thread of a test opens and closes again and again while the host loads and
// unloads a plug-in, or that a test opens where a closed bundle lay: nothing links it and no
// bundle opens it, so nothing of it is ever the plug-in's. Its functions are looked up by name
// (dlsym).
#pragma once

#include <atomic>
#include <functional>

namespace cocoa
{
class AutoreleasePool;
class Control;
class HandInRefusal;
class Object;
struct Provenance;
} // namespace cocoa

// Makes an object of the library's own class, owned by the caller.
using HostileProbeMakeObject = cocoa::Object* (*)();
constexpr const char* const kHostileProbeMakeObject = "orvHostileProbeMakeObject";

// From a thread of the library's own, which ends before the call returns, hands the main run
// loop a block of the library's code that adds one to the count once it runs.
using HostileProbeScheduleFromThread = void (*)(std::atomic<int>* ran);
constexpr const char* const kHostileProbeScheduleFromThread = "orvHostileProbeScheduleFromThread";

// From a thread of the library's own, which ends before the call returns, hands the main run
// loop the caller's block, due after the delay: what runs is the caller's code, only the handing
// is the library's, so the library may close while the block is still pending.
using HostileProbeHandInFromThread = void (*)(std::function<void()> block, double delay);
constexpr const char* const kHostileProbeHandInFromThread = "orvHostileProbeHandInFromThread";

// The same from the calling thread.
using HostileProbeHandIn = void (*)(std::function<void()> block, double delay);
constexpr const char* const kHostileProbeHandIn = "orvHostileProbeHandIn";

// From the library's code: sets the control's target.
using HostileProbeSetTarget = void (*)(cocoa::Control* control, cocoa::Object* target);
constexpr const char* const kHostileProbeSetTarget = "orvHostileProbeSetTarget";

// From the library's code: makes a refusal of hand-ins that decides by the caller's predicate,
// owned by the caller.
using HostileProbeMakeRefusal =
    cocoa::HandInRefusal* (*)(std::function<bool(const cocoa::Provenance&)> picked);
constexpr const char* const kHostileProbeMakeRefusal = "orvHostileProbeMakeRefusal";

// From the library's code: pushes an autorelease pool on the calling thread, owned by the caller.
using HostileProbePushPool = cocoa::AutoreleasePool* (*)();
constexpr const char* const kHostileProbePushPool = "orvHostileProbePushPool";

// An object and a control that lie in the library's own memory (statics, made on first use and
// ended as the library closes).
using HostileProbeStaticObject = cocoa::Object* (*)();
constexpr const char* const kHostileProbeStaticObject = "orvHostileProbeStaticObject";
using HostileProbeStaticControl = cocoa::Control* (*)();
constexpr const char* const kHostileProbeStaticControl = "orvHostileProbeStaticControl";

// The library's file, beside the bundles' folder of the build.
constexpr const char* const kHostileProbeFromBundleFolder =
    "/../tests/platform/host/hostile/liborv_hostile_probe.so";
