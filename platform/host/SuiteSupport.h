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

// enter() for a release of a dictionary-model record of the kind: a release the host is to
// refuse leaves the record with it, and the faults mark it, so that a check can tell it from
// what a plug-in kept. Only a live record is marked: a handle that names none (one already
// dead, one of another kind) keeps nothing. The refusal answers as any injected fault does.
inline Host* enterRelease(const char* suite, Dictionaries::Kind kind, const void* object,
                          SPErr& err)
{
    Host* host = enter(suite, "Release", err);
    if (host != nullptr || err == kSPNoHostError)
        return host;
    Host* refusing = Host::instance();
    if (refusing->dictionaries().isLive(kind, object))
        refusing->faults().noteKept(object);
    return nullptr;
}

} // namespace host
} // namespace orv
