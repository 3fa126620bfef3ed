// The product side of the shell's test plug-in (see ShellSample.h).
#include "ShellSample.h"

#include "common/shell/Plugin.h"
#include "core/dispatch/MenuItem.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Plugin.h"
#include "integration/BundleRecorder.h"
#include "orv_plat/Sources/URLRequest.h"
#include "platform/host/StartupLog.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The record file, built on first use: the load-time initialiser runs before this unit's
// static initialisers.
orv::integration::BundleRecorder& recorder()
{
    static orv::integration::BundleRecorder recorder(kShellProductPrefix, kShellRecordVariable,
                                                     kStartupLogVariable);
    return recorder;
}

void record(const std::string& line)
{
    recorder().record(line);
}

std::string bit(bool value)
{
    return value ? "1" : "0";
}

using orv::common::Plugin;

Plugin::AppVersionSpecs appVersions()
{
    return Plugin::AppVersionSpecs{23, 27, 23};
}

Plugin::AboutBoxSpecs aboutBox()
{
    return Plugin::AboutBoxSpecs{orv::core::ImageWithRolloverIDs(10000, 0, 10000, 0),
                                 orv::core::Size(505, 186)};
}

// The product: it runs the shell's sequences from its own and records what it saw.
class ShellSample : public Plugin
{
public:
    explicit ShellSample(orv::core::Plugin* plugin)
        : Plugin(plugin, appVersions(), VersionNumber{1, 9, 0, "r105"},
                 NameSpecs{kShellSampleFullName, kShellSampleShortName}, kShellSampleProductCode,
                 kShellSampleURL, kShellSampleURL,
                 PrefsSpecs{kShellSamplePrefsFolder, "Preferences"},
                 MetricsSpecs{kShellSamplePrefsFolder, "Metrics"}, aboutBox(), true,
                 GroupSpecs{PrefsSpecs{"Tarnwell", "Preferences"},
                            MetricsSpecs{"Tarnwell", "Metrics"}})
    {
    }

    void startup() override
    {
        Plugin::startup();
        record("startup succeeded=" + bit(startupSucceeded()));
    }
    void postStartup() override
    {
        Plugin::postStartup();
        if (postStartupSucceeded())
        {
            // As the product does: the automatic check may stamp its time in memory, and the
            // save writes it.
            autoUpdate();
            savePrefs();
            __checkForUpdatesItem = orv::core::MenuItem(
                orv::core::ApplicationUtilitiesMenuGroup, kShellCheckForUpdatesItem,
                orv::core::__Callback<ShellSample>(this, &ShellSample::__checkCB));
        }
        record("postStartup succeeded=" + bit(postStartupSucceeded()));
    }
    void preShutdown() override
    {
        __checkForUpdatesItem.destroy();
        Plugin::preShutdown();
        record("preShutdown succeeded=" + bit(preShutdownSucceeded()));
    }
    void shutdown() override
    {
        Plugin::shutdown();
        record("shutdown succeeded=" + bit(shutdownSucceeded()));
    }
    void checkSendUsageData() const override
    {
        record("checkSendUsageData send=" + bit(shouldSendUsageData()));
    }
    ~ShellSample() override { record("destroyed"); }

private:
    void __checkCB() { checkUpdates(); }

    orv::core::MenuItem __checkForUpdatesItem;
};

// The routes of the environment's list, or those to the closed port.
std::vector<std::string> serverRoutes()
{
    const char* given = std::getenv(kShellServerRoutesVariable);
    if (given == nullptr || *given == '\0')
        return {"keys.orvane.example:443:127.0.0.1:1", "metrics.orvane.example:443:127.0.0.1:1",
                "updates.orvane.example:443:127.0.0.1:1"};
    std::vector<std::string> routes;
    std::istringstream list(given);
    for (std::string route; std::getline(list, route, ',');)
        if (!route.empty())
            routes.push_back(route);
    return routes;
}

ShellSample* gSample = nullptr;

} // namespace

namespace orv
{
namespace core
{

void pluginLoaded() {}

bool pluginSetup(core::Plugin* plugin)
{
    plugin->setLoggingStream("StartupLog", recorder().stream());
    // The maker's servers are never reached from a test: their names lead to the test's own
    // servers or to nothing.
    const char* authority = std::getenv(kShellServerAuthorityVariable);
    plat::__setInternetTestRouting(serverRoutes(), authority != nullptr ? authority : "");
    if (const char* timeout = std::getenv(kShellRequestTimeoutVariable))
        plat::__setInternetRequestTimeout(std::atof(timeout));
    gSample = new ShellSample(plugin);
    plugin->setStartupCallback(__Callback<ShellSample>(gSample, &ShellSample::startup));
    plugin->setPostStartupCallback(__Callback<ShellSample>(gSample, &ShellSample::postStartup));
    plugin->setPreShutdownCallback(__Callback<ShellSample>(gSample, &ShellSample::preShutdown));
    plugin->setShutdownCallback(__Callback<ShellSample>(gSample, &ShellSample::shutdown));
    return true;
}

void pluginDestroy(core::Plugin*)
{
    delete gSample;
    gSample = nullptr;
}

} // namespace core
} // namespace orv
