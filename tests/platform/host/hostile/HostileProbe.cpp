// The library a test's thread opens and closes while the host unloads the hostile plug-in
// (HostileProbe.h).
#include "HostileProbe.h"

#include "platform/cocoa/Object.h"
#include "platform/cocoa/RunLoop.h"

#include <thread>

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

class ProbeObject : public cocoa::Object
{
public:
    ~ProbeObject() override;
};

ProbeObject::~ProbeObject() = default;

} // namespace

PROBE_EXPORT cocoa::Object* orvHostileProbeMakeObject()
{
    return new ProbeObject;
}

PROBE_EXPORT void orvHostileProbeScheduleFromThread(std::atomic<int>* ran)
{
    std::thread([ran] { cocoa::RunLoop::mainRunLoop()->performBlock([ran] { ++*ran; }); }).join();
}
