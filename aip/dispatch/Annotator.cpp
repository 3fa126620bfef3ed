/*
 * Implements the plug-in side of one host annotator. The constructor gets the annotator suite
 * through registeringPlugin, registers a host annotator under the name from hostRegistrationName
 * and keeps the handle the host returns. The name, active-state and options calls all pass that
 * handle to the suite, either through the shared host helpers or directly. Copies share the handle
 * but each one holds its own clone of the callback, which go() runs when the dispatcher routes an
 * annotation pass to this object.
 */
#include "aip/dispatch/Annotator.h"

#include <vector>

#include "aip/plugin/BasePlugin.h"
#include "aip/dispatch/HostRegistration.h"
#include "aip/plugin/Suites.h"

namespace orv
{
namespace aip
{

Annotator::Annotator(const std::string& name, orv::utils::Callback* callback)
    : __handle(nullptr), __callback(callback), __givenName(name)
{
    BasePlugin* base =
        registeringPlugin(__orvplugin_sAIAnnotator, kAIAnnotatorSuite, kAIAnnotatorSuiteVersion);
    // Without a registering plug-in the handle stays null, so the dispatcher never enters this
    // object and no pass reaches it.
    if (base == nullptr)
        return;
    // The buffer lives until the constructor returns, so the pointer passed to AddAnnotator stays
    // valid for the whole call.
    std::vector<char> hostName = hostRegistrationName(name);
    __orvplugin_sAIAnnotator->AddAnnotator(base->pluginRef(), hostName.data(), &__handle);
}

// The clone gives each copy a callback of its own, so each destructor deletes only what its own
// object holds.
Annotator::Annotator(const Annotator& other)
    : __handle(other.__handle), __callback(cloneCallback(other.__callback)),
      __givenName(other.__givenName)
{
}

Annotator& Annotator::operator=(const Annotator& other)
{
    if (this == &other)
        return *this;
    // The self-assignment check above makes sure the callback deleted here is never the one about
    // to be cloned.
    delete __callback;
    __handle = other.__handle;
    __callback = cloneCallback(other.__callback);
    __givenName = other.__givenName;
    return *this;
}

Annotator::~Annotator()
{
    // The host annotator is switched off before the callback goes, and the host keeps the
    // registration.
    deactivate();
    delete __callback;
}

void Annotator::go()
{
    if (__callback != nullptr)
        __callback->execute();
}

AIAnnotatorHandle Annotator::annotatorHandle() const
{
    return __handle;
}

std::string Annotator::name() const
{
    return hostText(__orvplugin_sAIAnnotator, &AIAnnotatorSuite::GetAnnotatorName, __handle);
}

bool Annotator::active() const
{
    return hostActive(__orvplugin_sAIAnnotator, &AIAnnotatorSuite::GetAnnotatorActive, __handle);
}

void Annotator::setActive(bool active)
{
    if (active)
        this->activate();
    else
        this->deactivate();
}

void Annotator::activate()
{
    setHostActive(__orvplugin_sAIAnnotator, &AIAnnotatorSuite::SetAnnotatorActive, __handle, true);
}

void Annotator::deactivate()
{
    setHostActive(__orvplugin_sAIAnnotator, &AIAnnotatorSuite::SetAnnotatorActive, __handle, false);
}

int32_t Annotator::options() const
{
    int32_t options = 0;
    // Answers 0 both when the suite is missing and when the host reports an error.
    if (__orvplugin_sAIAnnotator == nullptr ||
        __orvplugin_sAIAnnotator->GetAnnotatorOptions(__handle, &options) != kNoErr)
        return 0;
    return options;
}

void Annotator::setOptions(int32_t options)
{
    if (__orvplugin_sAIAnnotator != nullptr)
        __orvplugin_sAIAnnotator->SetAnnotatorOptions(__handle, options);
}

orv::utils::Callback* Annotator::callback() const
{
    return __callback;
}

void Annotator::setCallback(orv::utils::Callback* callback)
{
    keepCallback(__callback, callback);
}

} // namespace aip
} // namespace orv
