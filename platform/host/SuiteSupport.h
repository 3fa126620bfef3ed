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

} // namespace host
} // namespace orv
