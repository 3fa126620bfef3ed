// The plug-in code of both bundles that link the private library: plain plug-in code that
// answers the messages of PrivateLibrary.h.
#include "PrivateLibrary.h"

#include "platform/cocoa/Object.h"
#include "platform/cocoa/Provenance.h"

#include <cstring>

namespace
{

void (*closingCall)(const void* owner) = nullptr;

// Made by the bundle's load-time code, gone with its termination code.
struct MadeAtLoad
{
    cocoa::Object* object = new cocoa::Object;
    ~MadeAtLoad()
    {
        if (closingCall != nullptr)
            closingCall(cocoa::currentOwner());
        object->release();
    }
} madeAtLoad;

} // namespace

extern "C" __attribute__((visibility("default"))) SPErr
PluginMain(const char* caller, const char* selector, void* message)
{
    if (std::strcmp(caller, kPrivateTestCaller) != 0)
        return kSPNoError;
    if (std::strcmp(selector, kPrivateHandInSelector) == 0)
    {
        const PrivateHandInMessage* handIn = static_cast<PrivateHandInMessage*>(message);
        orvPrivateHandIn(handIn->delay, handIn->fromOwnThread, handIn->ran, handIn->tag);
        return kSPNoError;
    }
    if (std::strcmp(selector, kPrivateOwnersSelector) == 0)
    {
        PrivateOwnersMessage* owners = static_cast<PrivateOwnersMessage*>(message);
        owners->madeAtLoad = madeAtLoad.object->madeBy();
        owners->delivering = cocoa::currentOwner();
        closingCall = owners->closing;
        return kSPNoError;
    }
    return kSPUnimplementedError;
}
