/*
 * Wraps one host notifier registered for a host notification type, together with the callback it
 * runs. Construction acquires the shared notifier suite if needed and registers the notifier with
 * the plug-in reference, the name from hostRegistrationName and the type string unchanged, keeping
 * the host's handle. Queries and setters forward through that handle and answer empty or false
 * when the suite is missing or the host fails. The callback is owned, cloned on copy and deleted
 * with the object, and only a notifier that has a callback is switched off on destruction.
 */
#include "aip/Notifier.h"

#include <vector>

#include "aip/BasePlugin.h"
#include "aip/HostNames.h"
#include "aip/Suite.h"
#include "aip/Suites.h"

namespace orv
{
namespace aip
{

namespace
{
void acquireNotifierSuite()
{
    // Acquired once and shared by every notifier; a failed acquisition leaves it null, which every
    // method tests.
    if (__orvplugin_sAINotifier == nullptr)
        Suite::Acquire(kAINotifierSuite, kAINotifierSuiteVersion, __orvplugin_sAINotifier);
}
} // namespace

Notifier::Notifier(const std::string& name, const std::string& type,
                   orv::utils::Callback* callback)
    : __handle(nullptr), __callback(callback)
{
    acquireNotifierSuite();
    BasePlugin* base = BasePlugin::instance();
    // Without the suite or the plug-in base the notifier is not registered and its handle stays
    // null, though the callback is still owned.
    if (__orvplugin_sAINotifier == nullptr || base == nullptr)
        return;
    std::vector<char> hostName = hostRegistrationName(name);
    // The type is the host's own name and goes as it is.
    __orvplugin_sAINotifier->AddNotifier(base->pluginRef(), hostName.data(), type.c_str(),
                                         &__handle);
}

// The copy shares the host handle but owns a clone of the callback, so each object deletes only
// its own.
Notifier::Notifier(const Notifier& other)
    : __handle(other.__handle),
      __callback(other.__callback != nullptr ? other.__callback->clone() : nullptr)
{
}

Notifier& Notifier::operator=(const Notifier& other)
{
    if (this == &other)
        return *this;
    // The self-assignment test above keeps this delete from destroying the callback that is cloned
    // next.
    delete __callback;
    __handle = other.__handle;
    __callback = other.__callback != nullptr ? other.__callback->clone() : nullptr;
    return *this;
}

Notifier::~Notifier()
{
    // The framework's own subscriptions (no callback) keep feeding the host-side dispatcher
    // after their object is gone; only a notifier that runs something is switched off.
    if (__callback != nullptr)
    {
        deactivate();
        delete __callback;
    }
}

AINotifierHandle Notifier::notifierHandle() const
{
    return __handle;
}

void Notifier::go()
{
    if (__callback != nullptr)
        __callback->execute();
}

std::string Notifier::name() const
{
    const char* name = nullptr;
    if (__orvplugin_sAINotifier == nullptr ||
        __orvplugin_sAINotifier->GetNotifierName(__handle, &name) != kNoErr || name == nullptr)
        return std::string();
    return std::string(name);
}

// The host's type string is copied; a failed call or a null string gives an empty string.
std::string Notifier::type() const
{
    const char* type = nullptr;
    if (__orvplugin_sAINotifier == nullptr ||
        __orvplugin_sAINotifier->GetNotifierType(__handle, &type) != kNoErr || type == nullptr)
        return std::string();
    return std::string(type);
}

bool Notifier::active() const
{
    AIBoolean active = false;
    if (__orvplugin_sAINotifier == nullptr ||
        __orvplugin_sAINotifier->GetNotifierActive(__handle, &active) != kNoErr)
        return false;
    return active != 0;
}

void Notifier::setActive(bool active)
{
    if (active)
        this->activate();
    else
        this->deactivate();
}

void Notifier::activate()
{
    if (__orvplugin_sAINotifier != nullptr)
        __orvplugin_sAINotifier->SetNotifierActive(__handle, true);
}

void Notifier::deactivate()
{
    if (__orvplugin_sAINotifier != nullptr)
        __orvplugin_sAINotifier->SetNotifierActive(__handle, false);
}

orv::utils::Callback* Notifier::callback() const
{
    return __callback;
}

void Notifier::setCallback(orv::utils::Callback* callback)
{
    // The old callback is deleted only when a different one replaces it, so passing the current
    // callback again keeps it alive; the object takes ownership of the new one.
    if (__callback != nullptr && __callback != callback)
        delete __callback;
    __callback = callback;
}

} // namespace aip
} // namespace orv
