// An update as a person meets it, with the shell's test plug-in installed in a plug-ins folder
// of its own and the maker's servers on the loopback interface: the person asks for a check,
// the update dialog offers a newer build, the person clicks "Download update", and the
// archive's bundle takes the installed one's place, while the host goes on answering the
// person; every way the download can go wrong leaves the installed bundle whole, and the
// person is told either way.
#include "integration/shellbundle/ShellSample.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Control.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/URL.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/WebView.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Bundle.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/Menus.h"
#include "platform/host/TemporaryHome.h"
#include "support/MakerServers.h"
#include "support/TestFiles.h"
#include "support/ZipWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/timerfd.h>
#include <unistd.h>

namespace orv
{
namespace integration
{
namespace
{

namespace fs = std::filesystem;
using orvtest::MakerServers;
using Endpoint = MakerServers::Endpoint;
using Fault = MakerServers::Fault;

const char* const downloadPath = "/files/ShellSample-2.0.0.zip";
const char* const offer =
    "{\"update\":{\"major\":2,\"minor\":0,\"rev\":0,\"path\":\"/files/ShellSample-2.0.0.zip\"}}";
const char* const offerText =
    "A Orvane Shell Sample update from 1.9.0 to 2.0.0 is available for download.\n\n(The update "
    "will download in the background. You will be notified when the download is finished.)";
const char* const successMessage =
    "The Orvane Shell Sample update has been downloaded successfully. Please re-launch "
    "Illustrator to automatically install it.";
const char* const failureMessage =
    "The Orvane Shell Sample update could not be downloaded or installed. The installed plug-in "
    "has not been changed. Please try again later.";

using orvtest::readFile;

cocoa::Window* modalWindow()
{
    return cocoa::Application::sharedApplication()->modalWindow();
}

// Every file below the folder with its bytes, by its path inside the folder.
std::map<std::string, std::string> contentsOf(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = readFile(entry.path().string());
    return files;
}

// A timer of the main run loop in real time (the loop's own clock is virtual in the tests): a
// kernel timer every 10 ms whose expirations the loop handles in its common modes. The longest
// gap between two handlings, less the time the main thread waited meanwhile for a processor
// that other threads and processes held (a loaded machine delays every timer so), is how long
// the main thread's own work kept it from answering.
class MainThreadTimer
{
public:
    MainThreadTimer() : __fd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
    {
        const itimerspec every{{0, 10000000}, {0, 10000000}};
        timerfd_settime(__fd, 0, &every, nullptr);
        cocoa::RunLoop::mainRunLoop()->addFileDescriptor(
            __fd, [this] { __fired(); }, {cocoa::RunLoopCommonModes});
    }
    ~MainThreadTimer()
    {
        cocoa::RunLoop::mainRunLoop()->removeFileDescriptor(__fd);
        close(__fd);
    }
    bool valid() const { return __fd >= 0; }
    // Gaps count from now on; main thread only.
    void restart()
    {
        __last = Clock::now();
        __lastWaited = waitedForProcessor();
        __longest = 0;
        __fires = 0;
    }
    double longestGap() const { return __longest; }
    int fires() const { return __fires; }

private:
    using Clock = std::chrono::steady_clock;

    // The seconds the calling thread has been ready to run while others ran (the scheduler's
    // own count); 0 where the system does not keep it.
    static double waitedForProcessor()
    {
        std::ifstream in("/proc/thread-self/schedstat");
        unsigned long long running = 0, waiting = 0;
        return in >> running >> waiting ? static_cast<double>(waiting) / 1e9 : 0.0;
    }

    void __fired()
    {
        uint64_t expirations = 0;
        if (read(__fd, &expirations, sizeof expirations) != sizeof expirations)
            return;
        const Clock::time_point now = Clock::now();
        const double waited = waitedForProcessor();
        const double gap =
            std::chrono::duration<double>(now - __last).count() - (waited - __lastWaited);
        __longest = std::max(__longest, gap);
        __last = now;
        __lastWaited = waited;
        ++__fires;
    }

    const int __fd;
    Clock::time_point __last = Clock::now();
    double __lastWaited = 0;
    double __longest = 0;
    int __fires = 0;
};

// Keeps an environment variable's value and gives it back.
class Environment
{
public:
    ~Environment()
    {
        for (const auto& kept : __kept)
        {
            if (kept.second.first)
                setenv(kept.first.c_str(), kept.second.second.c_str(), 1);
            else
                unsetenv(kept.first.c_str());
        }
    }
    void set(const std::string& name, const std::string& value)
    {
        const char* old = std::getenv(name.c_str());
        __kept.emplace_back(name, std::make_pair(old != nullptr, old != nullptr ? old : ""));
        if (value.empty())
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> __kept;
};

class UpdateScenarioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cocoa::RunLoop::setVirtualTime(true);
        pluginsFolder = home.path() + "/Plug-ins";
        bundlePath = pluginsFolder + "/ShellSample.aip";
        fs::create_directories(pluginsFolder);
        fs::copy(host::Bundle::buildFolder() + "/ShellSample.aip", bundlePath,
                 fs::copy_options::recursive);
        installed = contentsOf(bundlePath);
        ASSERT_FALSE(installed.empty());

        ASSERT_TRUE(servers.start());
        std::string routes;
        for (const std::string& route : servers.routes())
            routes += (routes.empty() ? "" : ",") + route;
        environment.set(kShellServerRoutesVariable, routes);
        environment.set(kShellServerAuthorityVariable, servers.caFile());
        environment.set(kShellRequestTimeoutVariable, "1");
        environment.set(kShellRecordVariable, "");
        // The Trash is the one below HOME.
        environment.set("XDG_DATA_HOME", "");

        // The first run's consent question, answered with the share choice as it stands.
        user.onNextModal({[&] { user.keyPress(cocoa::UserDriver::Return); }});
        host.reset(new host::Host());
        host->application().setVersion(23, 0, 0);
        std::string error;
        plugin = host->driver().load(bundlePath, &error);
        ASSERT_NE(plugin, nullptr) << error;
        host->driver().startApplication();
        checkItem = host->menus().itemByText(kShellCheckForUpdatesItem);
        ASSERT_NE(checkItem, nullptr);
    }

    void TearDown() override
    {
        if (host)
        {
            host->driver().quitApplication();
            host->driver().unload(plugin);
            host.reset();
        }
        servers.stop();
        EXPECT_EQ(user.scriptsWaiting(), 0u) << "a dialog the test expected was not shown";
        cocoa::RunLoop::setVirtualTime(false);
    }

    // The person chooses the menu item; the host's clock and the main loop run until the
    // check's reply has been handled and, when the offer is accepted, the person has been
    // told how the download ended. Answers whether that happened in time.
    bool checkForUpdates(size_t alertsBefore, bool expectAlert)
    {
        const size_t checksBefore = servers.count(Endpoint::Check);
        if (host->driver().chooseMenuItem(checkItem->handle()) != kSPNoError)
            return false;
        cocoa::RunLoop* loop = cocoa::RunLoop::mainRunLoop();
        // The check waits, a second at a time, for the server's key.
        for (int second = 0; second < 31 && servers.count(Endpoint::Check) == checksBefore;
             ++second)
        {
            host->driver().advance(60);
            loop->runUntil([&] { return servers.count(Endpoint::Check) > checksBefore; }, 0.5);
        }
        if (servers.count(Endpoint::Check) == checksBefore)
            return false;
        return loop->runUntil(
            [&]
            {
                return expectAlert ? host->application().alerts.size() > alertsBefore
                                   : user.scriptsWaiting() == 0 && modalWindow() == nullptr;
            },
            20.0);
    }

    // The person reads the offer and clicks the button, and then what follows runs; what the
    // dialog showed is kept.
    void answerOffer(const std::string& button, std::function<void()> then = nullptr)
    {
        user.onNextModal(
            {[&]
             {
                 cocoa::Window* window = modalWindow();
                 ASSERT_NE(window, nullptr);
                 shownTitle = window->title();
                 shownText =
                     cocoa::UserDriver::findView(
                         window,
                         [](cocoa::View* view)
                         {
                             auto* control = dynamic_cast<cocoa::Control*>(view);
                             return control != nullptr && control->stringValue() == offerText;
                         }) != nullptr;
                 auto* notes = cocoa::UserDriver::findViewOfClass<cocoa::WebView>(window);
                 shownNotes = notes != nullptr && notes->url() != nullptr
                                  ? notes->url()->absoluteString()
                                  : std::string();
             },
             [&, button, then]
             {
                 user.click(cocoa::UserDriver::buttonTitled(modalWindow(), button));
                 if (then)
                     then();
             }});
    }

    std::set<std::string> pluginsFolderNames() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(pluginsFolder))
            names.insert(entry.path().filename().string());
        return names;
    }

    std::string trashed() const
    {
        return home.path() + "/.local/share/Trash/files/ShellSample.aip";
    }

    host::TemporaryHome home;
    Environment environment;
    cocoa::UserDriver user;
    MakerServers servers{
        {"keys.orvane.example", "metrics.orvane.example", "updates.orvane.example"}};
    std::string pluginsFolder;
    std::string bundlePath;
    std::map<std::string, std::string> installed;
    std::unique_ptr<host::Host> host;
    host::PluginRecord* plugin = nullptr;
    host::MenuItemRecord* checkItem = nullptr;
    std::string shownTitle;
    bool shownText = false;
    std::string shownNotes;
};

TEST_F(UpdateScenarioTest, TheAcceptedUpdateTakesTheInstalledBundlesPlace)
{
    servers.setUpdateReply(offer);
    servers.setDownload(downloadPath,
                        orvtest::makeZip(orvtest::bundleEntries("ShellSample.aip", "new build")));
    answerOffer("Download update");
    ASSERT_TRUE(checkForUpdates(0, true));

    EXPECT_EQ(shownTitle, "Orvane Shell Sample Update Available");
    EXPECT_TRUE(shownText) << "the offer's text, its tokens replaced";
    EXPECT_EQ(shownNotes, "https://updates.orvane.example/versions.php?product=shellsample&old="
                          "1.9.0&new=2.0.0");
    ASSERT_EQ(host->application().alerts.size(), 1u);
    EXPECT_EQ(host->application().alerts[0].text, successMessage);

    const auto downloads = servers.exchanges(Endpoint::Download);
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].target, downloadPath);
    // The new bundle is in place, the old one in the Trash, nothing else in the folder.
    EXPECT_EQ(readFile(bundlePath + "/Contents/MacOS/ShellSample"), "new build");
    EXPECT_EQ(contentsOf(trashed()), installed);
    EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{"ShellSample.aip"});
}

// While a large update is checked and unpacked, the host goes on answering the person: a
// timer of its main run loop fires on time all along (no gap of 100 ms of the main thread's
// own), and the update is
// installed all the same. 10,000 files, because writing them takes well over 100 ms on any
// disk: an install on the main thread would show here on a quick machine too.
TEST_F(UpdateScenarioTest, TheHostKeepsAnsweringWhileAnUpdateInstalls)
{
    std::vector<orvtest::ZipEntry> entries = orvtest::bundleEntries("ShellSample.aip", "new build");
    while (entries.size() < 10000)
        entries.push_back(orvtest::zipFile(
            "ShellSample.aip/Contents/Resources/r" + std::to_string(entries.size()), "r"));
    servers.setUpdateReply(offer);
    servers.setDownload(downloadPath, orvtest::makeZip(entries));
    MainThreadTimer timer;
    ASSERT_TRUE(timer.valid());
    answerOffer("Download update", [&] { timer.restart(); });
    ASSERT_TRUE(checkForUpdates(0, true));

    EXPECT_LT(timer.longestGap(), 0.1) << "over " << timer.fires() << " fires";
    ASSERT_EQ(host->application().alerts.size(), 1u);
    EXPECT_EQ(host->application().alerts[0].text, successMessage);
    EXPECT_EQ(readFile(bundlePath + "/Contents/MacOS/ShellSample"), "new build");
    EXPECT_EQ(readFile(bundlePath + "/Contents/Resources/r9999"), "r");
    EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{"ShellSample.aip"});
}

TEST_F(UpdateScenarioTest, ADownloadThatGoesWrongLeavesTheInstalledBundleWhole)
{
    const std::string good =
        orvtest::makeZip(orvtest::bundleEntries("ShellSample.aip", "new build"));
    std::vector<orvtest::ZipEntry> escaping =
        orvtest::bundleEntries("ShellSample.aip", "new build");
    escaping.push_back(orvtest::zipFile("../../evil", "escaped"));
    const struct
    {
        const char* what;
        std::string archive;
        Fault fault;
    } cases[] = {
        {"a server error (500) with a good archive", good, Fault::Status500},
        {"a stalled reply", good, Fault::Stall},
        {"a bad archive", "<html>Bad Gateway</html>", Fault::None},
        {"an archive escaping its folder", orvtest::makeZip(escaping), Fault::None},
    };
    servers.setUpdateReply(offer);
    size_t alerts = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        servers.setDownload(downloadPath, c.archive);
        servers.setFault(Endpoint::Download, c.fault);
        const size_t downloads = servers.count(Endpoint::Download);
        answerOffer("Download update");
        ASSERT_TRUE(checkForUpdates(alerts, true));
        EXPECT_EQ(servers.count(Endpoint::Download), downloads + 1);
        ASSERT_EQ(host->application().alerts.size(), alerts + 1);
        EXPECT_EQ(host->application().alerts.back().text, failureMessage);
        alerts = host->application().alerts.size();

        EXPECT_EQ(contentsOf(bundlePath), installed);
        EXPECT_EQ(pluginsFolderNames(), std::set<std::string>{"ShellSample.aip"});
        EXPECT_FALSE(fs::exists(trashed()));
        EXPECT_FALSE(fs::exists(home.path() + "/evil"));
        EXPECT_FALSE(fs::exists(fs::weakly_canonical(pluginsFolder + "/../../evil")));
    }
    // Declined, nothing is fetched and nothing said.
    servers.setFault(Endpoint::Download, Fault::None);
    const size_t downloads = servers.count(Endpoint::Download);
    answerOffer("Cancel");
    ASSERT_TRUE(checkForUpdates(alerts, false));
    EXPECT_EQ(servers.count(Endpoint::Download), downloads);
    EXPECT_EQ(host->application().alerts.size(), alerts);
    EXPECT_EQ(contentsOf(bundlePath), installed);
}

} // namespace
} // namespace integration
} // namespace orv
