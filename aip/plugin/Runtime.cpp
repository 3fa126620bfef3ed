/*
 * Wraps a few host suites and the platform scheduler behind plain functions. The string and URL
 * functions acquire the suite they need on their first call with an empty suite pointer, instead
 * of relying on an acquisition made elsewhere.
 */
#include "aip/plugin/Runtime.h"

#include "aip/plugin/ScheduledCallbackHelper.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "orv_plat/Sources/Runtime.h"
#include "platform/sdk/AIFilePath.h"

namespace orv
{
namespace aip
{

namespace
{

void acquireUnicodeStringSuite()
{
    // Only a call that finds the pointer empty goes to the host; later calls find it set and go
    // straight on.
    if (__orvplugin_sAIUnicodeString == nullptr)
        Suite::Acquire(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                       __orvplugin_sAIUnicodeString);
}

} // namespace

ai::UnicodeString stdStringToUString(const std::string& text)
{
    acquireUnicodeStringSuite();
    return ai::UnicodeString(text.c_str(), kAIUTF8CharacterEncoding);
}

std::string uStringToStdString(const ai::UnicodeString& text)
{
    acquireUnicodeStringSuite();
    return text.getInStdString(kAIUTF8CharacterEncoding);
}

void scheduleCallbackContextualized(orv::utils::Callback* callback, double delay)
{
    if (callback == nullptr)
        return;
    // The helper records the current facade's serial now, so a run after that plug-in life has
    // ended is dropped.
    ScheduledCallbackHelper* helper = new ScheduledCallbackHelper(callback);
    // The binder does not own the helper: the helper deletes itself when it has run.
    orv::plat::scheduleCallback(new orv::utils::__Callback<ScheduledCallbackHelper>(
                                    helper, &ScheduledCallbackHelper::execute),
                                delay);
}

bool browserAvailable()
{
    if (__orvplugin_sAIURL == nullptr)
        Suite::Acquire(kAIURLSuite, kAIURLSuiteVersion, __orvplugin_sAIURL);
    // Checked again after acquiring, so an empty pointer answers false instead of being called
    // through.
    return __orvplugin_sAIURL != nullptr && __orvplugin_sAIURL->IsBrowserAvailable();
}

bool fileOnNetwork(const std::string& path)
{
    return ai::FilePath(stdStringToUString(path), true).IsOnNetwork();
}

} // namespace aip
} // namespace orv
