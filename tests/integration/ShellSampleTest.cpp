// The shell's test plug-in in the simulated host, as the product will run: its start-up with
// the host-version check, the consent question asked once across two runs of the host, the
// About box shown and dismissed by the scripted user (with its picture), the shut-down that
// leaves the host's counts balanced, and the host's four languages.
#include "integration/shellbundle/ShellSample.h"

#include "integration/BundleRun.h"
#include "platform/cocoa/Application.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/UserDriver.h"
#include "platform/cocoa/Window.h"
#include "platform/host/Bundle.h"
#include "platform/host/ContextStack.h"
#include "platform/host/Driver.h"
#include "platform/host/Host.h"
#include "platform/host/Menus.h"
#include "platform/host/TemporaryHome.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace orv
{
namespace integration
{
namespace
{

using orvtest::readFile;

// One run of the host application with the sample loaded, recording into recordPath: it
// starts, the test acts, it quits and closes the bundle.
class HostRun : public BundleRun
{
public:
    // Defaults are a supported host (version 23) in English; tests pass 22 for an unsupported host
    // and 24 for a wrong build.
    HostRun(const std::string& recordPath, int hostVersion = 23,
            const std::string& locale = "en_US")
        : BundleRun(recordingInto(recordPath), hostVersion, locale)
    {
    }

private:
    // The sample reads where to record when it loads.
    static std::string recordingInto(const std::string& recordPath)
    {
        // Runs inside the base-class initializer, so the variable is set before BundleRun loads
        // the sample.
        setenv(kShellRecordVariable, recordPath.c_str(), 1);
        // The bundle file the run loads.
        return "ShellSample.aip";
    }
};

// Each test has virtual time, an empty record file, a temporary home and a user driver that acts
// on modals queued in advance.
class ShellSampleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With virtual time on, `advance` fires timers at once instead of waiting.
        cocoa::RunLoop::setVirtualTime(true);
        char path[] = "/tmp/orv-shell-record-XXXXXX";
        // mkstemp creates the file; only its path is kept, so the descriptor is closed and the
        // sample writes the file itself.
        const int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        close(fd);
        recordPath = path;
    }

    void TearDown() override
    {
        // Undoes what SetUp and the runs left: the variable, the record file and virtual time.
        unsetenv(kShellRecordVariable);
        std::remove(recordPath.c_str());
        cocoa::RunLoop::setVirtualTime(false);
    }

    // Reads the file again on every call, so it sees lines written since the last call.
    std::vector<std::string> recordLines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(readFile(recordPath));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // Matches whole lines only; a line that merely contains the text does not count.
    bool recorded(const std::string& line) const
    {
        const std::vector<std::string> lines = recordLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    cocoa::Window* modalWindow() const
    {
        return cocoa::Application::sharedApplication()->modalWindow();
    }

    // The preferences file under the temporary home where the consent answer is kept between runs.
    std::string makerFile() const
    {
        return home.preferencesFolder() + "/Orvane/IllustratorPluginPrefs";
    }

    host::TemporaryHome home;
    // Queued steps act on the next modal window when it opens.
    cocoa::UserDriver user;
    std::string recordPath;
};

TEST_F(ShellSampleTest, ConsentIsAskedOnceAcrossTwoRuns)
{
    int asked = 0;
    // The steps run in turn on the consent modal: the click picks the don't-share choice and
    // Return confirms it; `asked` counts how often the question came up.
    const auto answerDontShare = [&]
    {
        user.onNextModal({[&]
                          {
                              ++asked;
                              user.click(cocoa::UserDriver::buttonTitled(
                                  modalWindow(), "Do not share usage data"));
                          },
                          [&] { user.keyPress(cocoa::UserDriver::Return); }});
    };
    // Queued before start-up, because the consent question is asked while the host starts.
    answerDontShare();
    {
        // The run ends at the block's end, so the host quits and the answer is written to the
        // preferences file before it is read.
        HostRun first(recordPath);
        first.driver().startApplication();
        EXPECT_TRUE(recorded("sample: startup succeeded=1"));
        EXPECT_TRUE(recorded("M+"));
    }
    EXPECT_EQ(asked, 1);
    EXPECT_NE(readFile(makerFile()).find("\"SendUsageData\":false"), std::string::npos)
        << readFile(makerFile());

    // Emptying the record means the second run's checks see only its own lines.
    std::remove(recordPath.c_str());
    // The same answer is queued again; if the second run asked, `asked` would become 2.
    answerDontShare();
    {
        HostRun second(recordPath);
        second.driver().startApplication();
        // The timer's hook reads the consent kept from the first run.
        second.driver().advance(30 * 60);
        EXPECT_TRUE(recorded("sample: checkSendUsageData send=0"));
    }
    EXPECT_EQ(asked, 1) << "the second run asks nothing";
    EXPECT_FALSE(recorded("M+"));
    // Every modal session that was opened has ended.
    EXPECT_EQ(cocoa::Application::sharedApplication()->stalledModalSessions(), 0u);
}

TEST_F(ShellSampleTest, AboutBoxShownAndDismissedWithItsPicture)
{
    HostRun run(recordPath);
    // The first modal is the start-up consent question, answered with Return.
    user.onNextModal({[&] { user.keyPress(cocoa::UserDriver::Return); }});
    run.driver().startApplication();
    host::MenuItemRecord* about = run.host->menus().itemByText("About Orvane Shell Sample...");
    ASSERT_NE(about, nullptr);

    const std::string picture = orvtest::picturePath("about-shell-sample.png", home.path());
    std::string title, version;
    // The first step reads the open box and paints it while it is still up; the second closes it
    // with OK.
    user.onNextModal({[&]
                      {
                          cocoa::Window* box = modalWindow();
                          ASSERT_NE(box, nullptr);
                          title = box->title();
                          // rfind at position 0 is a prefix test: it finds the control whose text
                          // starts with "1.9".
                          cocoa::View* line = cocoa::UserDriver::findView(
                              box,
                              [](cocoa::View* view)
                              {
                                  auto* control = dynamic_cast<cocoa::Control*>(view);
                                  return control != nullptr &&
                                         control->stringValue().rfind("1.9", 0) == 0;
                              });
                          ASSERT_NE(line, nullptr);
                          version = static_cast<cocoa::Control*>(line)->stringValue();
                          EXPECT_TRUE(cocoa::Renderer::writeWindowPNG(box, picture));
                      },
                      [&] { user.click(cocoa::UserDriver::buttonTitled(modalWindow(), "OK")); }});
    // The choice returns only after the scripted OK has ended the modal session, as the next check
    // shows.
    EXPECT_EQ(run.driver().chooseMenuItem(about->handle()), kSPNoError);
    EXPECT_EQ(modalWindow(), nullptr);
    EXPECT_EQ(title, "About Orvane Shell Sample");
    EXPECT_EQ(version, "1.9.0");

    std::shared_ptr<cocoa::Bitmap> png = cocoa::Bitmap::readPNG(picture);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 505);
    // Only a lower bound on the height is checked.
    EXPECT_GT(png->height(), 22 + 186 + 18);
}

TEST_F(ShellSampleTest, ShutdownEndsEveryServiceAndTimerAndBalancesTheHost)
{
    HostRun run(recordPath);
    // The first run's consent question, answered with the share choice as it stands.
    user.onNextModal({[&] { user.keyPress(cocoa::UserDriver::Return); }});
    run.driver().startApplication();
    ASSERT_TRUE(recorded("sample: postStartup succeeded=1"));
    // Advancing the virtual clock fires the usage-data timer; with the share choice kept, it
    // reports send=1.
    run.driver().advance(30 * 60);
    ASSERT_TRUE(recorded("sample: checkSendUsageData send=1"));

    // Quitting runs the whole shut-down sequence into the record.
    run.driver().quitApplication();
    const std::vector<std::string> lines = recordLines();
    // Gives the index of the first matching line, or lines.size() when the line is missing, so a
    // missing line sorts after every present one.
    const auto at = [&](const std::string& line)
    { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
    EXPECT_LT(at("\"M\" end"), at("sample: preShutdown succeeded=1"));
    EXPECT_LT(at("Cleaning up \"about\" dialog"), at("\"M\" die"));
    EXPECT_LT(at("\"U\" die"), at("sample: shutdown succeeded=1"));
    // The product deletes its object after the framework's shut-down; the shell's part of it
    // goes last.
    EXPECT_LT(at("sample: shutdown succeeded=1"), at("sample: destroyed"));
    EXPECT_LT(at("sample: destroyed"), at("Destructing orv::common::Plugin"));
    // Proves the last line is present at all, since a missing line would index at lines.size().
    EXPECT_LT(at("Destructing orv::common::Plugin"), static_cast<long>(lines.size()));
    // The About item is removed from the host's menus.
    EXPECT_EQ(run.host->menus().itemByText("About Orvane Shell Sample..."), nullptr);

    // A timer of the shell that would fire now is gone with the plug-in's dispatcher.
    const size_t before = recordLines().size();
    // Advancing the clock again adds no line to the record.
    run.driver().advance(60 * 60);
    EXPECT_EQ(recordLines().size(), before);

    host::Host& host = *run.host;
    // No suite the plug-in acquired is left unreleased, the context stack is balanced, and no
    // access to the plug-in is still open.
    EXPECT_TRUE(host.suites().unreleased(run.plugin->id()).empty());
    EXPECT_TRUE(host.contexts().balanced());
    EXPECT_EQ(host.plugins().accessCount(run.plugin), 0);
}

TEST_F(ShellSampleTest, UnsupportedHostShowsItsAlertAndTheSequencesBailOut)
{
    // Host version 22 is below the supported range.
    HostRun run(recordPath, 22);
    run.driver().startApplication();
    // Exactly one alert, and no consent question is queued or needed.
    ASSERT_EQ(run.host->application().alerts.size(), 1u);
    EXPECT_EQ(run.host->application().alerts[0].text,
              "This version of Orvane Shell Sample was designed for Illustrator CC 2019, 2020, "
              "2021, 2022, and 2023 only. Please visit http://www.orvane.example for information "
              "on the required updates.");
    run.quit();
    // Start-up reports failure, and each later stage of the framework bails out in turn.
    EXPECT_TRUE(recorded("sample: startup succeeded=0"));
    EXPECT_TRUE(recorded("orv::common::Plugin startup failed, bailing"));
    EXPECT_TRUE(recorded("orv::common::Plugin post-startup failed, bailing"));
    EXPECT_TRUE(recorded("orv::common::Plugin pre-shutdown failed, bailing"));
    // The product's preferences folder is never created, because the consent step never ran.
    EXPECT_FALSE(std::filesystem::exists(home.preferencesFolder() + "/Orvane"));
}

// The wrong-build alert, the consent dialog's texts, the About item and the About box's OK in
// the host's language. The Chinese tables keep the dialog and the About box in English but
// translate the alert, naming the plug-in by its short name; only the simplified one
// translates "OK".
struct LanguageCase
{
    const char* locale;
    // Full alert text expected when the host reports version 24.
    const char* wrongBuild;
    const char* consentTitle;
    const char* share;
    const char* aboutItem;
    // Title of the About box's button in this language.
    const char* okay;
};

const LanguageCase languages[] = {
    {"en_US",
     "This version of Orvane Shell Sample was designed for a different version of Illustrator. "
     "Please reinstall using the original Shell Sample installer.",
     "Orvane Plug-in Usage Data", "Share usage data anonymously", "About Orvane Shell Sample...",
     "OK"},
    {"ja_JP",
     "このバージョンのOrvane Shell Sampleは、別のバージョンのIllustrator用に設計されています。"
     "オリジナルのShell Sampleインストーラーを使用して再インストールしてください。",
     "Orvane プラグイン使用状況データ", "使用状況データを匿名で共有する",
     "Orvane Shell Sampleについて...", "OK"},
    {"zh_TW",
     "此版本的Shell Sample是為其他版本的Illustrator所設計。請使用原始的Shell "
     "Sample安裝程式重新安裝。",
     "Orvane Plug-in Usage Data", "Share usage data anonymously", "About Orvane Shell Sample...",
     "OK"},
    {"zh_CN",
     "此版本的Shell Sample是为其他版本的Illustrator所设计。请使用原始的Shell "
     "Sample安装程序重新安装。",
     "Orvane Plug-in Usage Data", "Share usage data anonymously", "About Orvane Shell Sample...",
     "确定"},
};

TEST_F(ShellSampleTest, TextsInTheHostsLanguage)
{
    // Each locale gets a wrong-build run and then a first run that asks consent and opens the
    // About box.
    for (const LanguageCase& c : languages)
    {
        SCOPED_TRACE(c.locale);
        {
            // Version 24 gives the wrong-build alert, not the unsupported-host one.
            HostRun wrongBuild(recordPath, 24, c.locale);
            wrongBuild.driver().startApplication();
            ASSERT_EQ(wrongBuild.host->application().alerts.size(), 1u);
            EXPECT_EQ(wrongBuild.host->application().alerts[0].text, c.wrongBuild);
        }
        std::string title;
        bool shareShown = false;
        bool okShown = false;
        // Two modals queued in order: the consent dialog at start-up, then the About box.
        user.onNextModal({[&]
                          {
                              title = modalWindow()->title();
                              shareShown = cocoa::UserDriver::buttonTitled(modalWindow(),
                                                                           c.share) != nullptr;
                              // Return keeps the default share choice.
                              user.keyPress(cocoa::UserDriver::Return);
                          }});
        user.onNextModal({[&]
                          {
                              cocoa::Button* ok =
                                  cocoa::UserDriver::buttonTitled(modalWindow(), c.okay);
                              okShown = ok != nullptr;
                              user.click(ok);
                          }});
        {
            HostRun firstRun(recordPath, 23, c.locale);
            firstRun.driver().startApplication();
            host::MenuItemRecord* about = firstRun.host->menus().itemByText(c.aboutItem);
            ASSERT_NE(about, nullptr);
            // The run ends at the block's end, so both queued modals have been used before the
            // checks below.
            firstRun.driver().chooseMenuItem(about->handle());
        }
        EXPECT_EQ(title, c.consentTitle);
        EXPECT_TRUE(shareShown);
        EXPECT_TRUE(okShown);
        EXPECT_EQ(cocoa::Application::sharedApplication()->modalWindow(), nullptr);
        // Removing the preferences means the next locale's first run asks for consent again.
        std::filesystem::remove_all(home.preferencesFolder() + "/Orvane");
    }
}

TEST_F(ShellSampleTest, CommandLineHostPaintsTheConsentDialogAndTheAboutBox)
{
    // When ORV_PICTURES is set, the pictures go there and are kept; otherwise they go to the
    // temporary folder, which is removed at the end.
    const char* keep = std::getenv("ORV_PICTURES");
    char folder[] = "/tmp/orv-shell-pictures-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string pictures = keep != nullptr ? std::string(keep) : std::string(folder);
    // The host is told to answer with Return and to choose the About item; stderr is merged into
    // the output the test reads.
    const std::string command = host::Bundle::buildFolder() + "/../bin/orv-host --quiet --home " +
                                home.path() + "/cli --pictures " + pictures +
                                " --answer return --menu \"About Orvane Shell Sample...\" " +
                                host::Bundle::buildFolder() + "/ShellSample.aip 2>&1";
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char chunk[4096];
    // Reads until fread returns 0, when the child has closed its output.
    for (size_t got; (got = std::fread(chunk, 1, sizeof(chunk), pipe)) > 0;)
        output.append(chunk, got);
    // pclose gives the child's wait status, which is decoded with WIFEXITED and WEXITSTATUS.
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    // Pictures are numbered in the order the dialogs opened, consent first, and spaces and hyphens
    // in the title become underscores.
    const std::string consent = pictures + "/dialog-1-Orvane_Plug_in_Usage_Data.png";
    const std::string about = pictures + "/dialog-2-About_Orvane_Shell_Sample.png";
    EXPECT_NE(output.find("picture: " + consent), std::string::npos) << output;
    EXPECT_NE(output.find("picture: " + about), std::string::npos) << output;
    std::shared_ptr<cocoa::Bitmap> png = cocoa::Bitmap::readPNG(about);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 505);
    png = cocoa::Bitmap::readPNG(consent);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 500);
    // The run kept its files under the home it was given.
    EXPECT_TRUE(std::filesystem::exists(home.path() +
                                        "/cli/Library/Preferences/Orvane/IllustratorPluginPrefs"));
    // The temporary folder is removed only when no keep folder was given.
    if (keep == nullptr)
        std::filesystem::remove_all(folder);
}

TEST_F(ShellSampleTest, CommandLineHostShowsTheWrongBuildAlert)
{
    // This run ends while glib's font worker, started by the alert's text, may still be setting
    // itself up; the leak checker's stop-the-world tracer crashes on such a thread (a fault of
    // the checker, not a leak), so the leak check is off for this one short child run. The
    // other command-line run keeps it.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Appends to any existing options; when none are set, the value becomes ":detect_leaks=0".
    const std::string checker =
        "ASAN_OPTIONS='" + std::string(asan != nullptr ? asan : "") + ":detect_leaks=0' ";
    // Version 24.1 in zh_TW gives the wrong-build alert in traditional Chinese.
    const std::string command = checker + host::Bundle::buildFolder() +
                                "/../bin/orv-host --quiet --home " + home.path() +
                                " --host-version 24.1 --locale zh_TW " +
                                host::Bundle::buildFolder() + "/ShellSample.aip 2>&1";
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char chunk[4096];
    for (size_t got; (got = std::fread(chunk, 1, sizeof(chunk), pipe)) > 0;)
        output.append(chunk, got);
    // A raw status of 0 means the child exited normally with code 0.
    EXPECT_EQ(pclose(pipe), 0) << output;
    // The command-line host prints the alert with its kind as a prefix.
    EXPECT_NE(output.find("alert (error): 此版本的Shell Sample是為其他版本的Illustrator所設計。"),
              std::string::npos)
        << output;
}

} // namespace
} // namespace integration
} // namespace orv
