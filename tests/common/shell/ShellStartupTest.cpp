// The shell's start-up: the host-version check with its alerts, the three preferences files
// (missing, valid, damaged, with an override), the one-time consent question, the metrics
// file and the usage-data timer, and the lines it writes on the way.
#include "common/shell/ShellFixture.h"

#include "common/measure/Units.h"
#include "common/net/Metrics.h"
#include "common/net/Updates.h"
#include "core/prefs/BoolPref.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/StringPref.h"
#include "platform/cocoa/Button.h"
#include "platform/host/Timers.h"

#include <algorithm>

namespace orv
{
namespace common
{
namespace test
{
namespace
{

// The alert expected when the host's version is outside the accepted range.
const char* const unsupportedAlert =
    "This version of Orvane Kestrin was designed for Illustrator CC 2019, 2020, 2021, 2022, and "
    "2023 only. Please visit http://www.orvane.example for information on the required updates.";
// The alert expected when the host's version is in range but comes from another build.
const char* const wrongBuildAlert =
    "This version of Orvane Kestrin was designed for a different version of Illustrator. Please "
    "reinstall using the original Kestrin installer.";

// A file as it lies in the preferences folder before the start-up: none, or these bytes.
struct FileBefore
{
    bool present;
    std::string bytes;
};

const FileBefore none{false, ""};
// Builds a valid document with a save count of 3 and empty version members, adding the given
// members after a comma only when there are any; holding("\"A\": 1") gives {"Prefs": {"SaveCount":
// 3, "__vn": 0, "__vs": "", "A": 1}}.
FileBefore holding(const std::string& members)
{
    return FileBefore{true, "{\"Prefs\": {\"SaveCount\": 3, \"__vn\": 0, \"__vs\": \"\"" +
                                std::string(members.empty() ? "" : ", ") + members + "}}"};
}
// Cut off in the middle of a value, so the file does not parse, and its bytes can be checked later
// in the file kept aside.
const FileBefore damaged{true, "{\"Prefs\": {\"SendUsageData\": tr"};

// Each case sets the host version and the three files, then states the expected outcome.
struct StartupCase
{
    const char* name;
    int hostVersion;
    FileBefore maker;
    FileBefore plugin;
    FileBefore overrides;
    // Expected.
    bool succeeds;
    // An empty text means no alert is expected.
    const char* alert;
    bool asksConsent;
    // The consent the maker's file holds afterwards: -1 no file, 0 false, 1 true.
    int consentAfter;
    bool autoUpdateAfter;
};

std::ostream& operator<<(std::ostream& out, const StartupCase& c)
{
    return out << c.name;
}

// Version 23 is accepted; 22 and 28 are outside the range and 24 is another build, and all three
// stop before any file is touched. The person always declines when asked, so a consent of 0 after
// a question comes from that answer, while a damaged maker file gets 0 without a question.
const StartupCase startupCases[] = {
    {"HostBelowTheRange", 22, none, none, none, false, unsupportedAlert, false, -1, false},
    {"HostAboveTheRange", 28, none, none, none, false, unsupportedAlert, false, -1, false},
    {"HostOfAnotherBuild", 24, none, none, none, false, wrongBuildAlert, false, -1, false},
    {"FirstRun", 23, none, none, none, true, "", true, 0, true},
    {"LaterRun", 23, holding("\"SendUsageData\": true"), holding("\"AutoUpdate\": false"), none,
     true, "", false, 1, false},
    {"MakerFileWithoutConsent", 23, holding("\"Other\": 1"), none, none, true, "", true, 0, true},
    {"DamagedMakerFile", 23, damaged, holding(""), none, true, "", false, 0, true},
    {"DamagedPluginFile", 23, holding("\"SendUsageData\": true"), damaged, none, true, "", false, 1,
     true},
    {"Override", 23, holding("\"SendUsageData\": false"), holding("\"AutoUpdate\": true"),
     holding("\"AutoUpdate\": false"), true, "", false, 0, false},
    // A consent that is no bool is no answer: asked once more, and the answer kept.
    {"MistypedConsent", 23, holding("\"SendUsageData\": \"yes\""), none, none, true, "", true, 0,
     true},
    // The override is only ever read: a damaged one is not applied and stays as it is.
    {"DamagedOverride", 23, holding("\"SendUsageData\": true"), holding("\"AutoUpdate\": true"),
     damaged, true, "", false, 1, true},
};

class StartupTest : public ShellTest, public ::testing::WithParamInterface<StartupCase>
{
protected:
    // Writes the file only when the case marks it present, so the start-up can also meet a missing
    // file.
    void place(const std::string& path, const FileBefore& file)
    {
        if (file.present)
            writeFile(path, file.bytes);
    }
};

TEST_P(StartupTest, HostVersionAndPreferencesFiles)
{
    const StartupCase& c = GetParam();
    host.application().setVersion(c.hostVersion, 0, 0);
    place(makerFile(), c.maker);
    place(pluginFile(), c.plugin);
    place(overrideFile(), c.overrides);

    // The person chooses not to share, should they be asked.
    int asked = 0;
    // Two steps answer the next modal dialog: the first counts the question and clicks the decline
    // choice, and the second presses Return to confirm; asked stays 0 if no dialog opens.
    user.onNextModal({[&]
                      {
                          ++asked;
                          cocoa::Button* dontShare = cocoa::UserDriver::buttonTitled(
                              modalWindow(), "Do not share usage data");
                          ASSERT_NE(dontShare, nullptr);
                          user.click(dontShare);
                      },
                      [&] { user.keyPress(cocoa::UserDriver::Return); }});
    startShell();

    EXPECT_EQ(shell->startupSucceeded(), c.succeeds);
    std::vector<std::string> alerts;
    for (const auto& alert : host.application().alerts)
        alerts.push_back(alert.text);
    EXPECT_EQ(alerts, std::string(c.alert).empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{c.alert});
    EXPECT_EQ(asked, c.asksConsent ? 1 : 0);
    // Every modal session that was opened must also have ended, so the dialog is not left waiting.
    EXPECT_EQ(cocoa::Application::sharedApplication()->stalledModalSessions(), 0u);

    // A consentAfter of -1 means the maker's file must not exist; otherwise the file on disk and
    // the shell must agree on the consent.
    if (c.consentAfter < 0)
    {
        EXPECT_FALSE(std::filesystem::exists(makerFile()));
    }
    else
    {
        core::Preferences maker;
        ASSERT_TRUE(core::Preferences::load(makerFile(), maker));
        core::BoolPref consent;
        ASSERT_TRUE(maker.getBoolPref("SendUsageData", consent));
        EXPECT_EQ(consent.boolValue(), c.consentAfter == 1);
        EXPECT_EQ(shell->shouldSendUsageData(), c.consentAfter == 1);
    }
    // A failed version check leaves no preferences folder, no Metrics or Updates instance, and no
    // host timer.
    if (!c.succeeds)
    {
        // Nothing after the version check happened.
        EXPECT_FALSE(std::filesystem::exists(prefsFolder()));
        EXPECT_EQ(Metrics::instance(), nullptr);
        EXPECT_EQ(Updates::instance(), nullptr);
        EXPECT_EQ(host.timers().size(), 0u);
        return;
    }
    EXPECT_EQ(shell->shouldAutoUpdate(), c.autoUpdateAfter);
    // Every default is there, in memory and in the file.
    core::Preferences saved;
    ASSERT_TRUE(core::Preferences::load(pluginFile(), saved));
    const core::Preferences inMemory = shell->prefs();
    // The same default keys are checked in the saved file and in the shell's in-memory copy.
    for (const core::Preferences* document :
         std::initializer_list<const core::Preferences*>{&saved, &inMemory})
    {
        core::BoolPref flag;
        EXPECT_TRUE(document->getBoolPref("AutoUpdate", flag));
        EXPECT_TRUE(document->getBoolPref("AutoUpdateAllowCheckForUpdates", flag));
        core::NumberPref time;
        EXPECT_TRUE(document->getNumberPref("AutoUpdateLastTime23", time));
        core::StringPref period;
        EXPECT_TRUE(document->getStringPref("AutoUpdatePeriod", period));
    }
    // A present override file is only read: its bytes are unchanged and it is never moved aside,
    // even when it is damaged.
    if (c.overrides.present)
    {
        EXPECT_EQ(readFile(overrideFile()), c.overrides.bytes);
        EXPECT_FALSE(std::filesystem::exists(overrideFile() + ".corrupt"));
    }
    // A damaged file is kept aside byte for byte, never saved over.
    for (const auto& file :
         {std::make_pair(makerFile(), c.maker), std::make_pair(pluginFile(), c.plugin)})
    {
        // A damaged maker or plug-in file is copied unchanged to its ".corrupt" name before a new
        // file is written in its place.
        if (file.second.bytes == damaged.bytes)
        {
            EXPECT_EQ(readFile(file.first + ".corrupt"), damaged.bytes) << file.first;
        }
    }
    // A successful start-up creates both the Metrics and the Updates instance.
    EXPECT_NE(Metrics::instance(), nullptr);
    EXPECT_NE(Updates::instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ShellStartup, StartupTest, ::testing::ValuesIn(startupCases),
                         [](const ::testing::TestParamInfo<StartupCase>& info)
                         { return std::string(info.param.name); });

TEST_F(ShellTest, FirstRunWritesItsLinesInOrder)
{
    // Return confirms the dialog's first choice, which is sharing.
    user.onNextModal({[&] { user.keyPress(cocoa::UserDriver::Return); }});
    startShell();
    ASSERT_TRUE(shell->startupSucceeded());
    // This is the whole first-run sequence, from construction through the consent steps to the
    // metrics file, which is absent here and so reported as not loaded.
    EXPECT_EQ(shellLines(), (std::vector<std::string>{
                                "Beginning constructing orv::common::Plugin",
                                "Constructing orv::common::Globals",
                                "Setting plugin options",
                                "Setting plugin name",
                                "Ending constructing orv::common::Plugin",
                                "Beginning orv::common::Plugin startup",
                                "Registering orv::common localized strings",
                                "Checking binary for compatibility with host app",
                                "\"M\"",
                                "Loading Orvane-level prefs",
                                "Orvane-level prefs loaded",
                                "Loading plugin group prefs",
                                "Group prefs loaded",
                                "Loading plugin prefs",
                                "Plugin prefs loaded",
                                "Setting some plugin prefs defaults",
                                "Updating plugin prefs file",
                                "M?",
                                "M+",
                                "M...",
                                "Create \"U\" instance",
                                "Load metrics file",
                                "Metrics not loaded",
                                "Ending orv::common::Plugin startup",
                            }));
    // Left as chosen by default: share.
    EXPECT_TRUE(shell->shouldSendUsageData());
}

TEST_F(ShellTest, WrongHostVersionStopsAfterItsLine)
{
    // Version 25.3 is rejected, and the log ends right after the compatibility check.
    host.application().setVersion(25, 3, 0);
    startShell();
    const std::vector<std::string> lines = shellLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
              (std::vector<std::string>{"Checking binary for compatibility with host app",
                                        "Binary incompatible with this version of host app"}))
        << "the last lines";
}

// Inspects the consent dialog while it is open, then clicks OK, which keeps the first choice.
TEST_F(ShellTest, ConsentDialogLaysOutItsTwoChoices)
{
    cocoa::Window* shown = nullptr;
    std::string title;
    double width = 0, height = 0;
    user.onNextModal({[&]
                      {
                          shown = modalWindow();
                          title = shown->title();
                          width = shown->contentView()->frame().size.width;
                          height = shown->contentView()->frame().size.height;
                          cocoa::Button* share = cocoa::UserDriver::buttonTitled(
                              shown, "Share usage data anonymously");
                          cocoa::Button* dontShare =
                              cocoa::UserDriver::buttonTitled(shown, "Do not share usage data");
                          ASSERT_NE(share, nullptr);
                          ASSERT_NE(dontShare, nullptr);
                          // Sharing is selected when the dialog opens, so OK alone gives consent.
                          EXPECT_EQ(share->state(), 1) << "sharing is chosen at first";
                          EXPECT_EQ(dontShare->state(), 0);
                          // A radio button's view starts 3 points left of its frame, for
                          // its mark.
                          EXPECT_EQ(share->frame().origin.x, 16.0 - 3.0);
                          // The dialog has OK and no Cancel, so it cannot be closed without an
                          // answer.
                          EXPECT_EQ(cocoa::UserDriver::buttonTitled(shown, "Cancel"), nullptr);
                          EXPECT_NE(cocoa::UserDriver::buttonTitled(shown, "OK"), nullptr);
                      },
                      [&] { user.click(cocoa::UserDriver::buttonTitled(shown, "OK")); }});
    startShell();
    // The title, the content width of 500 and a height above 60 are read while the dialog is open,
    // since it is gone after startShell returns.
    EXPECT_EQ(title, "Orvane Plug-in Usage Data");
    EXPECT_EQ(width, 500.0);
    EXPECT_GT(height, 60.0);
    EXPECT_TRUE(shell->shouldSendUsageData());
}

// text is what the metrics file holds before the start-up, line is the log line expected, counters
// is the loaded content, and afterOneMore is the file after Toggles is raised by one.
struct MetricsCase
{
    const char* name;
    const char* text;
    const char* line;
    const char* counters;
    const char* afterOneMore;
};

std::ostream& operator<<(std::ostream& out, const MetricsCase& c)
{
    return out << c.name;
}

// Only a JSON object loads; an array, text that is not JSON or a bare number leave an empty
// dictionary, so Toggles is created at 0 and saved as 1, while the loaded 12 becomes 13.
const MetricsCase metricsCases[] = {
    {"Dictionary", "{\"Toggles\":12}", "Metrics loaded", "{\"Toggles\":12}", "{\"Toggles\":13}"},
    {"Array", "[1,2]", "Metrics not loaded", "{}", "{\"Toggles\":1}"},
    {"NoJson", "not json", "Metrics not loaded", "{}", "{\"Toggles\":1}"},
    {"Number", "7", "Metrics not loaded", "{}", "{\"Toggles\":1}"},
};

class MetricsFileTest : public ShellTest, public ::testing::WithParamInterface<MetricsCase>
{
};

TEST_P(MetricsFileTest, LoadedOnlyWhenItHoldsADictionary)
{
    const MetricsCase& c = GetParam();
    writeFile(makerFile(), prefsText("\"SendUsageData\": false"));
    writeFile(metricsFile(), c.text);
    startShell();
    const std::vector<std::string> lines = shellLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
    EXPECT_EQ(shell->metrics().stringify(), c.counters);
    // Counters made through the handle are the shell's, and reach the file as compact JSON.
    core::NumberPref toggles;
    // getOrCreateIntMember returns the existing member, or adds one with the given 0 when it is
    // missing.
    ASSERT_TRUE(shell->metrics().getOrCreateIntMember("Toggles", 0, toggles));
    toggles.setIntValue(toggles.intValue() + 1);
    // saveMetrics writes the shell's counters in compact form, with no spaces, as the expected
    // texts show.
    ASSERT_TRUE(shell->saveMetrics());
    EXPECT_EQ(readFile(metricsFile()), c.afterOneMore);
}

INSTANTIATE_TEST_SUITE_P(ShellStartup, MetricsFileTest, ::testing::ValuesIn(metricsCases),
                         [](const ::testing::TestParamInfo<MetricsCase>& info)
                         { return std::string(info.param.name); });

// The period is given in the host timer's own units; the waits show the hook first running at the
// thirtieth second and then twice more over the next sixty.
TEST_F(ShellTest, UsageDataTimerRunsTheHookEveryThirtySeconds)
{
    writeFile(makerFile(), prefsText("\"SendUsageData\": false"));
    startShell();
    host::TimerRecord* timer = host.timers().byName("Orvane_Kestrin_ORV_COMMON_METRICS_TIMER");
    ASSERT_NE(timer, nullptr);
    // Checks the period value registered with the host, which is separate from the firing times
    // checked below.
    EXPECT_EQ(timer->period, 1800u);
    wait(29);
    EXPECT_EQ(shell->usageDataChecks, 0);
    wait(1);
    EXPECT_EQ(shell->usageDataChecks, 1);
    wait(60);
    EXPECT_EQ(shell->usageDataChecks, 3);
}

TEST_F(ShellTest, UnitNamesFollowTheHostsLanguage)
{
    // The host's Japanese locale must switch the unit names to Japanese during the start-up.
    host.application().setLocale("ja_JP");
    writeFile(makerFile(), prefsText("\"SendUsageData\": false"));
    startShell();
    EXPECT_EQ(localeForUnits(), core::Locale_JPN_JP);
}

} // namespace
} // namespace test
} // namespace common
} // namespace orv
