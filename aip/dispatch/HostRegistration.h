// What the plug-in's host registrations (Notifier, Timer, Annotator) share: acquiring their
// suite on first use, the suite calls that read a name or the active flag and switch the flag,
// and keeping their own clone of the callback they run. Each suite getter or setter is passed
// as the member of the suite's function table.
#pragma once

#include <cstdint>
#include <string>

#include "aip/plugin/BasePlugin.h"
#include "aip/dispatch/HostNames.h"
#include "aip/plugin/Suite.h"
#include "platform/sdk/AITypes.h"
#include "utils/Callback.h"

namespace orv
{
namespace aip
{

// Acquires the suite on first use. The plug-in to register with, or null when the suite or the
// plug-in is not there.
template <class S>
BasePlugin* registeringPlugin(const S*& suite, const std::string& name, int32_t version)
{
    if (suite == nullptr)
        Suite::Acquire(name, version, suite);
    BasePlugin* base = BasePlugin::instance();
    return suite != nullptr ? base : nullptr;
}

// A text the host keeps for the handle (its name, a notifier's type); empty when the suite is
// not there or the host has none.
template <class S, class Getter, class Handle>
std::string hostText(const S* suite, Getter S::*getter, Handle handle)
{
    const char* text = nullptr;
    if (suite == nullptr || (suite->*getter)(handle, &text) != kNoErr || text == nullptr)
        return std::string();
    return std::string(text);
}

template <class S, class Getter, class Handle>
bool hostActive(const S* suite, Getter S::*getter, Handle handle)
{
    AIBoolean active = false;
    if (suite == nullptr || (suite->*getter)(handle, &active) != kNoErr)
        return false;
    return active != 0;
}

template <class S, class Setter, class Handle>
void setHostActive(const S* suite, Setter S::*setter, Handle handle, bool active)
{
    if (suite != nullptr)
        (suite->*setter)(handle, active);
}

// A keeper's own copy of another keeper's callback (null stays null).
inline orv::utils::Callback* cloneCallback(const orv::utils::Callback* callback)
{
    return callback != nullptr ? callback->clone() : nullptr;
}

// Takes ownership of the given callback and deletes the one kept before (unless it is the same).
inline void keepCallback(orv::utils::Callback*& kept, orv::utils::Callback* given)
{
    if (kept != nullptr && kept != given)
        delete kept;
    kept = given;
}

} // namespace aip
} // namespace orv
