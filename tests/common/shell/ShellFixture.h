// What the tests of the shell share: the framework plug-in running in process on the simulated
// host, a home of the test's own for the preferences files, the maker's servers on the
// loopback interface under their real names, and a shell object with the product's records
// made during the framework's start-up. The shell's "StartupLog" lines are kept for the test.
#pragma once

#include "common/shell/Globals.h"
#include "common/shell/Plugin.h"
#include "common/shell/ServicesRecord.h"
#include "core/plugin/Plugin.h"
#include "orv_plat/Sources/InternetGET.h"
#include "orv_plat/Sources/InternetPOST.h"
#include "orv_plat/Sources/URLRequest.h"
#include "orv_plat/Sources/cocoa/q9m33mtCocoaInternetRequest.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Thread.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/Window.h"
#include "platform/host/TemporaryHome.h"
#include "support/DispatchHarness.h"
#include "support/MakerServers.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace orv
{
namespace common
{
namespace test
{

// A plug-in of the maker with the product's records; it counts the timer's calls of its hook.
class TestShell : public Plugin
{
public:
    TestShell(core::Plugin* plugin, const AppVersionSpecs& versions, bool inGroup,
              const std::string& beta)
        : Plugin(
              plugin, versions, VersionNumber{1, 9, 0, beta},
              NameSpecs{"Orvane Kestrin", "Kestrin"}, "kestrin",
              "https://www.orvane.example/tarnwell/kestrin", "https://store.orvane.example/kestrin",
              PrefsSpecs{"Kestrin", "Preferences"}, MetricsSpecs{"Kestrin", "Metrics"},
              AboutBoxSpecs{core::ImageWithRolloverIDs(10000, 0, 10000, 0), core::Size(505, 186)},
              inGroup,
              GroupSpecs{PrefsSpecs{"Tarnwell", "Preferences"},
                         MetricsSpecs{"Tarnwell", "Metrics"}})
    {
    }
    void checkSendUsageData() const override { ++usageDataChecks; }
    mutable int usageDataChecks = 0;
};

using orvtest::readFile;

using orvtest::writeFile;

class ShellTest : public dispatchtest::DispatchHarness
{
protected:
    void SetUp() override
    {
        DispatchHarness::SetUp();
        // A plug-in's pre-shut-down in an earlier test stops every request's callbacks.
        plat::__stopAllCallbacksGET = false;
        plat::__stopAllCallbacksPOST = false;
        ASSERT_TRUE(servers.start());
        plat::__setInternetTestRouting(servers.routes(), servers.caFile());
        cocoa::Thread::resetSleepCount();
    }

    void TearDown() override
    {
        if (core::Plugin::instance() != nullptr)
            driver.quitApplication();
        EXPECT_TRUE(pump([] { return ::__q9m33mtCocoaInternetRequest::__runsInProgress() == 0; }));
        DispatchHarness::TearDown();
        servers.stop();
        plat::__setInternetTestRouting({}, "");
    }

    // Starts the application; during the framework's start-up the shell object is made and,
    // unless told otherwise, runs its start-up. It goes at the framework's shut-down, as the
    // product deletes it after the framework's shut-down sequence.
    void startShell(bool runStartup = true)
    {
        start(
            [this, runStartup]
            {
                core::Plugin* plugin = core::Plugin::instance();
                plugin->setLoggingStream("StartupLog", &startupLog);
                shell.reset(new TestShell(plugin, versions, inGroup, beta));
                if (runStartup)
                    shell->startup();
            },
            [this] { shell.reset(); });
    }

    // The shell's own lines of the start-up log, without their line feeds.
    std::vector<std::string> shellLines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(startupLog.str());
        for (std::string line; std::getline(in, line);)
            if (line.find("orv_core") == std::string::npos &&
                line.find("intermediate plugin") == std::string::npos &&
                line.find("UI plugin") == std::string::npos &&
                line.find("base plugin") == std::string::npos && line.find("Cleaning up") != 0 &&
                // The framework's note that the in-process plug-in has no bundle images.
                line.find("IDToFile.txt") == std::string::npos)
                lines.push_back(line);
        return lines;
    }

    bool pump(const std::function<bool()>& condition, double seconds = 10.0)
    {
        return cocoa::RunLoop::mainRunLoop()->runUntil(condition, seconds);
    }

    // The host's clock runs: its timers fire.
    void wait(double seconds) { driver.advance(static_cast<uint32_t>(seconds * 60 + 0.5)); }

    // Lets both the host's clock and the requests' threads go on until the condition holds:
    // the clients wait for the server key on the host's timers.
    bool settle(const std::function<bool()>& condition)
    {
        for (int turn = 0; turn < 100; ++turn)
        {
            if (pump(condition, 0.1))
                return true;
            wait(0.5);
        }
        return condition();
    }

    cocoa::Window* modalWindow() const
    {
        return cocoa::Application::sharedApplication()->modalWindow();
    }

    std::string prefsFolder() const { return home.preferencesFolder() + "/Orvane"; }
    std::string makerFile() const { return prefsFolder() + "/IllustratorPluginPrefs"; }
    std::string pluginFile() const { return prefsFolder() + "/Kestrin/Preferences"; }
    std::string overrideFile() const { return pluginFile() + ".override"; }
    std::string metricsFile() const { return prefsFolder() + "/Kestrin/Metrics"; }
    std::string groupFile() const { return prefsFolder() + "/Tarnwell/Preferences"; }

    // A preferences file as the shell writes them, holding the given members.
    static std::string prefsText(const std::string& members, int saveCount = 3)
    {
        return "{\"Prefs\": {\"SaveCount\": " + std::to_string(saveCount) +
               ", \"__vn\": 0, \"__vs\": \"\"" + (members.empty() ? "" : ", ") + members + "}}";
    }

    host::TemporaryHome home;
    orvtest::MakerServers servers{
        {"keys.orvane.example", "metrics.orvane.example", "updates.orvane.example"}};
    cocoa::UserDriver user;
    std::ostringstream startupLog;
    std::unique_ptr<TestShell> shell;
    Plugin::AppVersionSpecs versions{23, 27, 23};
    bool inGroup = true;
    std::string beta = "r105";
};

} // namespace test
} // namespace common
} // namespace orv
