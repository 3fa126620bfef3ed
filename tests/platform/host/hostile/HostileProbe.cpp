// The library a test's thread opens and closes while the host unloads the hostile plug-in
// (HostileProbe.h).
#include "HostileProbe.h"

#include "platform/cocoa/AutoreleasePool.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Object.h"
#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/RunLoop.h"

#include <thread>

// C linkage and default visibility keep each function's plain name, so the test can look it up
// with dlsym.
#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace
{

// The class's destructor and virtual table are the library's code, so an object made here keeps
// pointing into the library after it closes.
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
    // join returns before the call does, so the thread has ended by then. Only the block on the
    // main run loop outlives the call, and ran must stay valid until that block runs.
    std::thread([ran] { cocoa::RunLoop::mainRunLoop()->performBlock([ran] { ++*ran; }); }).join();
}

PROBE_EXPORT void orvHostileProbeHandInFromThread(std::function<void()> block, double delay)
{
    // Capturing block by reference works only because join returns before the parameter ends; the
    // move into performBlock happens on the other thread.
    std::thread([&block, delay]
                { cocoa::RunLoop::mainRunLoop()->performBlock(std::move(block), delay); })
        .join();
}

PROBE_EXPORT void orvHostileProbeHandIn(std::function<void()> block, double delay)
{
    cocoa::RunLoop::mainRunLoop()->performBlock(std::move(block), delay);
}

PROBE_EXPORT void orvHostileProbeSetTarget(cocoa::Control* control, cocoa::Object* target)
{
    control->setTarget(target);
}

PROBE_EXPORT cocoa::HandInRefusal*
orvHostileProbeMakeRefusal(std::function<bool(const cocoa::Provenance&)> picked)
{
    return new cocoa::HandInRefusal(std::move(picked));
}

PROBE_EXPORT cocoa::AutoreleasePool* orvHostileProbePushPool()
{
    return new cocoa::AutoreleasePool;
}

PROBE_EXPORT cocoa::Object* orvHostileProbeStaticObject()
{
    // Made on the first call and destroyed when the library's static destructors run as it closes,
    // so the returned pointer is valid only while the library is open.
    static ProbeObject object;
    return &object;
}

PROBE_EXPORT cocoa::Control* orvHostileProbeStaticControl()
{
    // Like the object above, this control is made on first use and ended as the library closes,
    // with its storage in the library's memory.
    static cocoa::Button button(cocoa::NSMakeRect(0, 0, 40, 20));
    return &button;
}
