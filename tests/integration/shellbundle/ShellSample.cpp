// The product side of the shell's test plug-in (see ShellSample.h).
#include "ShellSample.h"

#include "common/shell/Plugin.h"
#include "core/dispatch/MenuItem.h"
#include "core/plugin/Callback.h"
#include "core/plugin/Plugin.h"
#include "orv_plat/Sources/URLRequest.h"
#include "platform/host/StartupLog.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The record file, reopened whenever the test names another one. Built on first use: the
// load-time initialiser runs before this unit's static initialisers.
class Recorder
{
public:
    static Recorder& instance()
    {
        static Recorder recorder;
        return recorder;
    }

    std::ostream* stream()
    {
        const char* path = std::getenv(kShellRecordVariable);
        if (path == nullptr)
            path = std::getenv(kStartupLogVariable);
        if (path == nullptr)
            return nullptr;
        if (path != __path || !__file.is_open())
        {
            __file.close();
            __file.clear();
            __file.open(path, std::ios::app);
            __path = path;
        }
        return __file.is_open() ? &__file : nullptr;
    }

    void record(const std::string& line)
    {
        if (std::ostream* out = stream())
        {
            *out << kShellProductPrefix << line << "\n";
            out->flush();
        }
    }

private:
    std::ofstream __file;
    std::string __path;
};

void record(const std::string& line)
{
    Recorder::instance().record(line);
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
    plugin->setLoggingStream("StartupLog", Recorder::instance().stream());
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
