/*
 * Wraps one host notification subscription. The constructor acquires the notifier suite on first
 * use and asks the host for a subscription, leaving the handle null when the suite or plug-in is
 * absent. Name, type and active state are read from and set on the host through that handle. The
 * callback is owned here and is run by go(). Copies share the host handle, but each holds its own
 * clone of the callback.
 */
#include "aip/dispatch/Notifier.h"

#include <vector>

#include "aip/plugin/BasePlugin.h"
#include "aip/dispatch/HostRegistration.h"
#include "aip/plugin/Suites.h"

namespace orv
{
namespace aip
{

Notifier::Notifier(const std::string& name, const std::string& type, orv::utils::Callback* callback)
    : __handle(nullptr), __callback(callback), __givenName(name), __givenType(type)
{
    BasePlugin* base =
        registeringPlugin(__orvplugin_sAINotifier, kAINotifierSuite, kAINotifierSuiteVersion);
    // Without the suite or plug-in no subscription is made and the handle stays null.
    if (base == nullptr)
        return;
    std::vector<char> hostName = hostRegistrationName(name);
    // The type is the host's own name and goes as it is.
    __orvplugin_sAINotifier->AddNotifier(base->pluginRef(), hostName.data(), type.c_str(),
                                         &__handle);
}

// The copy refers to the same host subscription; only the callback is cloned, so each object
// deletes its own.
Notifier::Notifier(const Notifier& other)
    : __handle(other.__handle), __callback(cloneCallback(other.__callback)),
      __givenName(other.__givenName), __givenType(other.__givenType)
{
}

Notifier& Notifier::operator=(const Notifier& other)
{
    // Without this check the callback would be deleted before being cloned from itself.
    if (this == &other)
        return *this;
    delete __callback;
    __handle = other.__handle;
    __callback = cloneCallback(other.__callback);
    __givenName = other.__givenName;
    __givenType = other.__givenType;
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
    // Asks the host rather than returning the given name; empty when the host returns an error or
    // no text.
    return hostText(__orvplugin_sAINotifier, &AINotifierSuite::GetNotifierName, __handle);
}

std::string Notifier::type() const
{
    return hostText(__orvplugin_sAINotifier, &AINotifierSuite::GetNotifierType, __handle);
}

bool Notifier::active() const
{
    return hostActive(__orvplugin_sAINotifier, &AINotifierSuite::GetNotifierActive, __handle);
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
    setHostActive(__orvplugin_sAINotifier, &AINotifierSuite::SetNotifierActive, __handle, true);
}

void Notifier::deactivate()
{
    setHostActive(__orvplugin_sAINotifier, &AINotifierSuite::SetNotifierActive, __handle, false);
}

orv::utils::Callback* Notifier::callback() const
{
    return __callback;
}

void Notifier::setCallback(orv::utils::Callback* callback)
{
    keepCallback(__callback, callback);
}

} // namespace aip
} // namespace orv
