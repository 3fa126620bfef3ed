// What the tests of the network clients share: the plug-in running in process on the simulated
// host, its bundle in a real plug-ins folder of a temporary tree (with HOME, and so the Trash,
// in the same tree), the maker's servers on the loopback interface reached under their real
// names, the shell services record with the shell's answers under the test's control, the
// shell's English texts, and a presenter that records what the person is shown and answers
// the offers as the test says.
#pragma once

#include "common/net/Metrics.h"
#include "common/net/UpdatePresenter.h"
#include "common/net/Updates.h"
#include "common/shell/ServicesRecord.h"
#include "common/strings/SharedStrings.h"
#include "core/plugin/Localizer.h"
#include "core/plugin/Plugin.h"
#include "core/prefs/Preferences.h"
#include "orv_plat/Sources/InternetGET.h"
#include "orv_plat/Sources/InternetPOST.h"
#include "orv_plat/Sources/URLRequest.h"
#include "orv_plat/Sources/cocoa/q9m33mtCocoaInternetRequest.h"
#include "platform/cocoa/RunLoop.h"
#include "support/DispatchHarness.h"
#include "support/MakerServers.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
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

using orvtest::MakerServers;
using Endpoint = MakerServers::Endpoint;
using Fault = MakerServers::Fault;

// What the person was shown.
struct Shown
{
    std::string kind; // "update", "upgrade" or "message"
    std::string text;
    std::string notesURL;
};

inline bool operator==(const Shown& a, const Shown& b)
{
    return a.kind == b.kind && a.text == b.text && a.notesURL == b.notesURL;
}

inline std::ostream& operator<<(std::ostream& out, const Shown& shown)
{
    return out << shown.kind << " \"" << shown.text << "\" " << shown.notesURL;
}

struct Screen
{
    int dialogsBuilt = 0;
    std::vector<Shown> shown;
    // The buttons the person chooses, in turn (0 once they run out).
    std::deque<int32_t> answers;
};

class RecordingPresenter : public UpdatePresenter
{
public:
    explicit RecordingPresenter(std::shared_ptr<Screen> screen) : __screen(std::move(screen)) {}
    void buildDialogs() override { ++__screen->dialogsBuilt; }
    int32_t showUpdateDialog(const std::string& text, const std::string& url) override
    {
        return __show("update", text, url);
    }
    int32_t showUpgradeDialog(const std::string& text, const std::string& url) override
    {
        return __show("upgrade", text, url);
    }
    void showMessage(const std::string& text) override
    {
        EXPECT_TRUE(cocoa::RunLoop::isMainThread()) << "a message shown off the main thread";
        __screen->shown.push_back({"message", text, ""});
    }

private:
    int32_t __show(const std::string& kind, const std::string& text, const std::string& url)
    {
        EXPECT_TRUE(cocoa::RunLoop::isMainThread()) << "a dialog shown off the main thread";
        __screen->shown.push_back({kind, text, url});
        if (__screen->answers.empty())
            return 0;
        const int32_t answer = __screen->answers.front();
        __screen->answers.pop_front();
        return answer;
    }
    std::shared_ptr<Screen> __screen;
};

// The shell's English texts that the update client shows.
inline const char* const serverMessage =
    "There was an error communicating with the Orvane Kestrin update server. Please try again "
    "later.";
inline const char* const noUpdatesMessage =
    "You are using the current version of Orvane Kestrin. There are no updates available at "
    "this time.";
inline const char* const badPermissionsMessage =
    "There was an error trying to install the Orvane Kestrin update. The plug-in does not have "
    "permission to modify the Illustrator Plug-ins folder.";
inline const char* const downloadNote = "(The update will download in the background. You will "
                                        "be notified when the download is finished.)";
inline const char* const successMessage =
    "The Orvane Kestrin update has been downloaded successfully. Please re-launch Illustrator to "
    "automatically install it.";
inline const char* const installFailedMessage =
    "The Orvane Kestrin update could not be downloaded or installed. The installed plug-in has "
    "not been changed. Please try again later.";

using orvtest::readFile;

using orvtest::writeFile;

class NetworkTest : public orv::dispatchtest::DispatchHarness
{
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/orv-net-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        root = folder;
        pluginsFolder = root + "/Plug-ins/";
        pluginPath = pluginsFolder + "Kestrin.aip";
        writeFile(programPath(), "old build");
        __keepEnvironment("HOME", root + "/home");
        __keepEnvironment("XDG_DATA_HOME", "");

        DispatchHarness::SetUp();
        // A plug-in's pre-shut-down in an earlier test stops every request's callbacks.
        orv::plat::__stopAllCallbacksGET = false;
        orv::plat::__stopAllCallbacksPOST = false;
        ASSERT_TRUE(servers.start());
        orv::plat::__setInternetTestRouting(servers.routes(), servers.caFile());
        start([] {});
        ASSERT_NE(core::Plugin::instance(), nullptr);
        core::Plugin::instance()->setName("Orvane Kestrin");

        freshRecord();
        __registerShellTexts();
        ASSERT_TRUE(core::Preferences::load(root + "/home/Preferences", prefs));
    }

    void TearDown() override
    {
        delete record;
        __setServicesRecord(nullptr);
        EXPECT_TRUE(pump([] { return __q9m33mtCocoaInternetRequest::__runsInProgress() == 0; }));
        DispatchHarness::TearDown();
        servers.stop();
        orv::plat::__setInternetTestRouting({}, "");
        orv::plat::__setInternetRequestTimeout(0);
        orv::plat::__setInternetDeadlineCap(0);
        for (const auto& kept : __environment)
        {
            if (kept.second.first)
                setenv(kept.first.c_str(), kept.second.second.c_str(), 1);
            else
                unsetenv(kept.first.c_str());
        }
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    // A new services record in place of the current one, as in a new process.
    void freshRecord()
    {
        delete record;
        record = new ServicesRecord();
        record->shouldSendUsageData = [this] { return consent; };
        record->savePrefs = [this]
        {
            ++prefsSaved;
            return true;
        };
        record->shortName = [] { return std::string("Kestrin"); };
        __setServicesRecord(record);
    }

    // Runs the main loop (requests' callbacks) until the condition holds; false after the real
    // seconds.
    bool pump(const std::function<bool()>& condition, double seconds = 10.0)
    {
        return cocoa::RunLoop::mainRunLoop()->runUntil(condition, seconds);
    }

    // Lets the host's clock run: its timers fire.
    void wait(double seconds) { driver.advance(static_cast<uint32_t>(seconds * 60 + 0.5)); }

    bool keyFetched()
    {
        return pump([this] { return record->keyFinished; });
    }

    Updates* updatesClient()
    {
        Updates* updates = Updates::create("kestrin", prefs);
        if (updates != nullptr)
            updates->__setPresenter(
                std::unique_ptr<UpdatePresenter>(new RecordingPresenter(screen)));
        return updates;
    }

    std::string programPath() const { return pluginPath + "/Contents/MacOS/Kestrin"; }

    std::string root;
    std::string pluginsFolder;
    MakerServers servers{
        {"keys.orvane.example", "metrics.orvane.example", "updates.orvane.example"}};
    ServicesRecord* record = nullptr;
    bool consent = true;
    int prefsSaved = 0;
    core::Preferences prefs;
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();

private:
    void __keepEnvironment(const std::string& name, const std::string& value)
    {
        const char* old = std::getenv(name.c_str());
        __environment.emplace_back(name, std::make_pair(old != nullptr, old != nullptr ? old : ""));
        if (value.empty())
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }

    void __registerShellTexts()
    {
        ASSERT_NE(core::Localizer::instance(), nullptr);
        registerSharedStrings();
    }

    std::vector<std::pair<std::string, std::pair<bool, std::string>>> __environment;
};

} // namespace test
} // namespace common
} // namespace orv
