// What every text-engine suite function does first: find the host, log the call and honour an
// injected failure; and the counting functions (entries 0 and 1) that every engine suite has.
#pragma once

#include "platform/host/Host.h"
#include "platform/sdk/ATETypes.h"

namespace orv
{
namespace host
{

// The host, or null when there is none or the call is to fail; err then holds the answer.
inline Host* textEnter(TextKind kind, const char* function, ATE::ATEErr& err)
{
    Host* host = Host::instance();
    if (host == nullptr)
    {
        err = ATE::kBadParameter;
        return nullptr;
    }
    host->text().logCall(kind, function);
    err = host->injected(textSuiteName(kind), function);
    return err == ATE::kNoError ? host : nullptr;
}

template <TextKind Kind, class Ref> ATE::ATEErr textAddRef(Ref ref)
{
    ATE::ATEErr err;
    Host* host = textEnter(Kind, "AddRef", err);
    if (host == nullptr)
        return err;
    TextObject* object = host->text().find(ref, Kind);
    if (object == nullptr)
        return ATE::kBadParameter;
    host->text().addRef(object);
    return ATE::kNoError;
}

template <TextKind Kind, class Ref> ATE::ATEErr textRelease(Ref ref)
{
    ATE::ATEErr err;
    Host* host = textEnter(Kind, "Release", err);
    if (host == nullptr)
        return err;
    TextObject* object = static_cast<TextObject*>(static_cast<void*>(ref));
    if (host->text().find(ref, Kind) == nullptr)
    {
        // Counted as an over-release, never followed.
        host->text().release(nullptr);
        return ATE::kBadParameter;
    }
    host->text().release(object);
    return ATE::kNoError;
}

} // namespace host
} // namespace orv
