// What every suite function of the host does first: find the host and honour an injected
// failure of the function.
#pragma once

#include "platform/host/Host.h"

namespace orv
{
namespace host
{

// The host, or null when there is none or the call is to fail; err then holds the answer.
inline Host* enter(const char* suite, const char* function, SPErr& err)
{
    Host* host = Host::instance();
    if (host == nullptr)
    {
        err = kSPNoHostError;
        return nullptr;
    }
    err = host->injected(suite, function);
    return err == kSPNoError ? host : nullptr;
}

// enter() for a release of the object: a release the host is to refuse leaves the object with
// it, and the faults remember which, so that a check can tell it from what a plug-in kept.
inline Host* enterRelease(const char* suite, const void* object, SPErr& err)
{
    Host* host = enter(suite, "Release", err);
    if (host == nullptr && err != kSPNoHostError && object != nullptr)
        Host::instance()->faults().noteKept(object);
    return host;
}

} // namespace host
} // namespace orv
