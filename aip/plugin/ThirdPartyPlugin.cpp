/*
 * Wraps another plug-in's host reference for queries and messages. The constructor lazily acquires
 * the framework suites it uses and takes an access reference, which the destructor gives back.
 * Every query checks the plug-in and its suite pointer for null and falls back to a neutral answer
 * on any failure: empty, false, 0, or true for broken. Messaging is a sequence the caller drives
 * on one record: prepMessageData, then message, then cleanMessageData. The file-name query is
 * built on the file-path query.
 */
#include "aip/plugin/ThirdPartyPlugin.h"

#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "platform/sdk/AIFilePath.h"

namespace orv
{
namespace aip
{

// Suites acquired here stay counted after this object dies, because the destructor releases only
// the access reference. They are given back by Suite::releaseAll.
ThirdPartyPlugin::ThirdPartyPlugin(SPPluginRef plugin) : __plugin(plugin), __access(nullptr)
{
    if (__orvplugin_sSPAccess == nullptr)
        Suite::Acquire(kSPAccessSuite, kSPAccessSuiteVersion, __orvplugin_sSPAccess);
    if (__orvplugin_sSPInterface == nullptr)
        Suite::Acquire(kSPInterfaceSuite, kSPInterfaceSuiteVersion, __orvplugin_sSPInterface);
    if (__orvplugin_sSPPlugins == nullptr)
        Suite::Acquire(kSPPluginsSuite, kSPPluginsSuiteVersion, __orvplugin_sSPPlugins);
    if (__orvplugin_sAIUnicodeString == nullptr)
        Suite::Acquire(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                       __orvplugin_sAIUnicodeString);
    if (__orvplugin_sAIFilePath == nullptr)
        Suite::Acquire(kAIFilePathSuite, kAIFilePathSuiteVersion, __orvplugin_sAIFilePath);
    // A failed AcquirePlugin may still have written to __access, so it is reset to null; the
    // destructor then releases nothing it did not get. When the access suite is missing, __access
    // keeps its null from the initializer.
    if (__plugin != nullptr && __orvplugin_sSPAccess != nullptr &&
        __orvplugin_sSPAccess->AcquirePlugin(__plugin, &__access) != kSPNoError)
        __access = nullptr;
}

ThirdPartyPlugin::~ThirdPartyPlugin()
{
    if (__access != nullptr && __orvplugin_sSPAccess != nullptr)
        __orvplugin_sSPAccess->ReleasePlugin(__access);
}

SPPluginRef ThirdPartyPlugin::pluginRef() const
{
    return __plugin;
}

std::string ThirdPartyPlugin::pluginFilePath() const
{
    SPPlatformFileReference file = {nullptr};
    if (__plugin == nullptr || __orvplugin_sSPPlugins == nullptr ||
        __orvplugin_sSPPlugins->GetPluginFileReference(__plugin, &file) != kSPNoError)
        return std::string();
    // The host file reference is turned into a full path through ai::FilePath, then converted to
    // UTF-8.
    return uStringToStdString(ai::FilePath(file).GetFullPath(false));
}

std::string ThirdPartyPlugin::pluginFileName() const
{
    if (__plugin == nullptr)
        return std::string();
    // The path is rebuilt from pluginFilePath rather than from the file reference. Any failure
    // there gives an empty path here, and that empty path is parsed like any other.
    const ai::FilePath path(stdStringToUString(pluginFilePath()), true);
    return uStringToStdString(path.GetFileName(false));
}

bool ThirdPartyPlugin::pluginFileOnNetwork() const
{
    SPPlatformFileReference file = {nullptr};
    if (__plugin == nullptr || __orvplugin_sSPPlugins == nullptr ||
        __orvplugin_sSPPlugins->GetPluginFileReference(__plugin, &file) != kSPNoError)
        return false;
    return ai::FilePath(file).IsOnNetwork();
}

std::string ThirdPartyPlugin::pluginName() const
{
    const char* name = nullptr;
    if (__plugin == nullptr || __orvplugin_sSPPlugins == nullptr ||
        __orvplugin_sSPPlugins->GetPluginName(__plugin, &name) != kSPNoError || name == nullptr)
        return std::string();
    return std::string(name);
}

uint32_t ThirdPartyPlugin::options() const
{
    AIPluginOptions options = 0;
    if (__plugin == nullptr || __orvplugin_sAIPlugin == nullptr ||
        __orvplugin_sAIPlugin->GetPluginOptions(__plugin, &options) != kSPNoError)
        return 0;
    return static_cast<uint32_t>(options);
}

bool ThirdPartyPlugin::started() const
{
    // Starts at 0 so that a query the host refuses reads as not started.
    int32_t started = 0;
    if (__plugin == nullptr || __orvplugin_sSPPlugins == nullptr ||
        __orvplugin_sSPPlugins->GetPluginStarted(__plugin, &started) != kSPNoError)
        return false;
    return started != 0;
}

bool ThirdPartyPlugin::broken() const
{
    // Starts at 1 so that a failed query reads as broken, the same answer as the early return.
    int32_t broken = 1;
    if (__plugin == nullptr || __orvplugin_sSPPlugins == nullptr ||
        __orvplugin_sSPPlugins->GetPluginBroken(__plugin, &broken) != kSPNoError)
        return true;
    return broken != 0;
}

bool ThirdPartyPlugin::prepMessageData(SPMessageData& data)
{
    // Without a plug-in there is nothing to set up, so the step succeeds. A missing interface
    // suite, by contrast, counts as failure.
    if (__plugin == nullptr)
        return true;
    return __orvplugin_sSPInterface != nullptr &&
           __orvplugin_sSPInterface->SetupMessageData(__plugin, &data) == kSPNoError;
}

int32_t ThirdPartyPlugin::message(const std::string& caller, const std::string& selector,
                                  SPMessageData* data, int& result)
{
    if (__plugin == nullptr)
        return noPluginError;
    // Checked before the suite pointer, so an empty caller or selector gives badParameterError
    // even when the interface suite is missing.
    if (caller.empty() || selector.empty())
        return badParameterError;
    if (__orvplugin_sSPInterface == nullptr)
        return noPluginError;
    SPErr answer = 0;
    const SPErr err = __orvplugin_sSPInterface->SendMessage(__plugin, caller.c_str(),
                                                            selector.c_str(), data, &answer);
    // result is written only when the host was actually called; every early return leaves the
    // caller's value untouched. err is the host's answer about delivering the message, while
    // result holds the plug-in's own answer.
    result = answer;
    return err;
}

bool ThirdPartyPlugin::cleanMessageData(SPMessageData& data)
{
    // Mirrors prepMessageData: true without a plug-in, false when the interface suite is missing.
    if (__plugin == nullptr)
        return true;
    return __orvplugin_sSPInterface != nullptr &&
           __orvplugin_sSPInterface->EmptyMessageData(__plugin, &data) == kSPNoError;
}

} // namespace aip
} // namespace orv
