/*
 * Wraps one annotator registered with the host, together with the callback it runs. The
 * constructor acquires the process-wide annotator suite if needed and registers the annotator
 * under the name from hostRegistrationName, keeping the handle the host writes back. Every query
 * and setter then forwards to that suite through the handle, and answers empty, false or 0 when
 * the suite is missing or the host reports an error. The object owns its callback: go runs it,
 * copies clone it, and the destructor switches the annotator off before deleting it.
 */
#include "aip/Annotator.h"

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
void acquireAnnotatorSuite()
{
    // Acquired once and shared by every annotator; if acquisition fails the pointer stays null,
    // and each method checks it before use.
    if (__orvplugin_sAIAnnotator == nullptr)
        Suite::Acquire(kAIAnnotatorSuite, kAIAnnotatorSuiteVersion, __orvplugin_sAIAnnotator);
}
} // namespace

Annotator::Annotator(const std::string& name, orv::utils::Callback* callback)
    : __handle(nullptr), __callback(callback)
{
    acquireAnnotatorSuite();
    BasePlugin* base = BasePlugin::instance();
    // Without the suite or the plug-in base nothing is registered; the handle stays null while the
    // callback is still owned.
    if (__orvplugin_sAIAnnotator == nullptr || base == nullptr)
        return;
    std::vector<char> hostName = hostRegistrationName(name);
    __orvplugin_sAIAnnotator->AddAnnotator(base->pluginRef(), hostName.data(), &__handle);
}

// The copy shares the host handle but clones the callback, so each object deletes only its own
// callback.
Annotator::Annotator(const Annotator& other)
    : __handle(other.__handle),
      __callback(other.__callback != nullptr ? other.__callback->clone() : nullptr)
{
}

Annotator& Annotator::operator=(const Annotator& other)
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

Annotator::~Annotator()
{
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
    const char* name = nullptr;
    if (__orvplugin_sAIAnnotator == nullptr ||
        __orvplugin_sAIAnnotator->GetAnnotatorName(__handle, &name) != kNoErr || name == nullptr)
        return std::string();
    return std::string(name);
}

bool Annotator::active() const
{
    AIBoolean active = false;
    if (__orvplugin_sAIAnnotator == nullptr ||
        __orvplugin_sAIAnnotator->GetAnnotatorActive(__handle, &active) != kNoErr)
        return false;
    return active != 0;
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
    if (__orvplugin_sAIAnnotator != nullptr)
        __orvplugin_sAIAnnotator->SetAnnotatorActive(__handle, true);
}

void Annotator::deactivate()
{
    if (__orvplugin_sAIAnnotator != nullptr)
        __orvplugin_sAIAnnotator->SetAnnotatorActive(__handle, false);
}

int32_t Annotator::options() const
{
    int32_t options = 0;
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
    // The old callback is deleted only when a different one replaces it, so passing the current
    // callback again keeps it alive; the object owns whatever it is given, and null clears it.
    if (__callback != nullptr && __callback != callback)
        delete __callback;
    __callback = callback;
}

} // namespace aip
} // namespace orv
