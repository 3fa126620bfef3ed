// What every text-engine suite function does first: find the host, log the call and honour an
// injected failure; how it hands results out; and the counting functions (entries 0 and 1)
// that every engine suite has.
#pragma once

#include "platform/host/Host.h"
#include "platform/host/TextEngine.h"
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

// Hands an object out through the out-parameter with a reference for the caller; a null
// object, or a null the test scripted for the call, answers a null reference (an object that
// then nobody holds goes at once).
template <class Ref>
ATE::ATEErr textAnswer(Host* host, TextKind kind, const char* function, TextObject* object,
                       Ref* out)
{
    if (out == nullptr)
    {
        if (object != nullptr)
            host->text().settle(object);
        return ATE::kBadParameter;
    }
    if (object == nullptr || host->text().takeNull(kind, function))
    {
        if (object != nullptr)
            host->text().settle(object);
        *out = nullptr;
        return ATE::kNoError;
    }
    host->text().addRef(object);
    *out = reinterpret_cast<Ref>(object);
    return ATE::kNoError;
}

// Writes a value through the out-parameter, or the value a test scripted for the call.
template <class T>
ATE::ATEErr textValue(Host* host, TextKind kind, const char* function, T value, T* out)
{
    if (out == nullptr)
        return ATE::kBadParameter;
    int64_t scripted = 0;
    if (host->text().takeValue(kind, function, scripted))
        value = static_cast<T>(scripted);
    *out = value;
    return ATE::kNoError;
}

// The start of a suite function working on one object: `self` is the live object of the kind
// its first argument names, else the function answers kBadParameter. The _AS form names the
// kind and the function itself (in templates).
#define ORV_TEXT_CALL_AS(kind, function, Type, ref)                                                \
    ATE::ATEErr err;                                                                               \
    Host* host = textEnter(kind, function, err);                                                   \
    if (host == nullptr)                                                                           \
        return err;                                                                                \
    TextEngine& engine = host->text();                                                             \
    (void)engine;                                                                                  \
    Type* self = engine.find<Type>(ref, kind);                                                     \
    if (self == nullptr)                                                                           \
        return ATE::kBadParameter;
#define ORV_TEXT_CALL(Kind, Type, ref) ORV_TEXT_CALL_AS(TextKind::Kind, __func__, Type, ref)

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
    // A reference that names no live object of the kind is counted, never followed.
    TextObject* object = host->text().find(ref, Kind);
    if (!host->text().release(object))
        return ATE::kBadParameter;
    return ATE::kNoError;
}

} // namespace host
} // namespace orv
