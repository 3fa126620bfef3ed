// The shell after start-up: the consent as the maker's file keeps it, the update settings and
// the automatic check, the About box as a person uses it, and the pre-shut-down, shut-down and
// destruction that end every service of the shell.
#include "common/shell/ShellFixture.h"

#include "common/net/Metrics.h"
#include "common/net/Updates.h"
#include "core/dispatch/MenuItem.h"
#include "core/prefs/BoolPref.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/StringPref.h"
#include "core/ui/ModalDialog.h"
#include "platform/cocoa/Bitmap.h"
#include "platform/cocoa/Button.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/Renderer.h"
#include "platform/cocoa/TextField.h"
#include "platform/host/Menus.h"
#include "platform/host/Timers.h"

#include <algorithm>
#include <ctime>

namespace orv
{
namespace common
{
namespace test
{
namespace
{

// The host keeps the scheduled update check under this timer name; checkScheduled looks it up by
// name rather than by handle, so the exact text has to match what the shell registers.
const char* const checkTimerName = "Orvane_Kestrin_ORV_COMMON_UPD_CHK_TIMER";

// Adds to ShellTest a start-up whose usage-data consent is already in the maker's file, and ways
// to read the host's timers, the maker's file on disk and the controls of the open modal window.
class ShellLifeTest : public ShellTest
{
protected:
    // A start-up that asks nothing: the maker's file holds the consent.
    void startWithConsent(bool consent, const std::string& pluginMembers = "")
    {
        // With the consent already in the maker's file, start-up has nothing to ask, so no modal
        // consent dialog stops the test; prefsText stamps this file with save count 3.
        writeFile(makerFile(),
                  prefsText(std::string("\"SendUsageData\": ") + (consent ? "true" : "false")));
        // The plug-in's own file exists before start-up only when members are given; with none,
        // the shell starts without a file of its own.
        if (!pluginMembers.empty())
            writeFile(pluginFile(), prefsText(pluginMembers));
        startShell();
        ASSERT_TRUE(shell->startupSucceeded());
    }

    // True only when a timer of that name exists and is active, so a timer that was made and then
    // stopped counts as not scheduled.
    bool checkScheduled()
    {
        host::TimerRecord* timer = host.timers().byName(checkTimerName);
        return timer != nullptr && timer->active;
    }

    // Reads the maker's file from disk, not the shell's memory; a file that fails to load, a
    // missing key and a stored false all give false alike.
    bool consentInFile()
    {
        core::Preferences maker;
        core::BoolPref consent;
        return core::Preferences::load(makerFile(), maker) &&
               maker.getBoolPref("SendUsageData", consent) && consent.boolValue();
    }

    // The view of the modal window whose text is the given one.
    cocoa::View* viewShowing(const std::string& text)
    {
        // The match is on a control's whole string value, so looking for "1.9.0" does not find a
        // field showing "1.9.0r105"; views that are not controls are skipped by the cast.
        return cocoa::UserDriver::findView(modalWindow(),
                                           [&](cocoa::View* view)
                                           {
                                               auto* control = dynamic_cast<cocoa::Control*>(view);
                                               return control != nullptr &&
                                                      control->stringValue() == text;
                                           });
    }
};

// Each getter call reads the maker's file again, so a change another plug-in writes is seen at
// once.
TEST_F(ShellLifeTest, ConsentIsReadAfreshFromTheMakersFile)
{
    startWithConsent(true);
    EXPECT_TRUE(shell->shouldSendUsageData());
    // Another plug-in of the maker changes the answer.
    writeFile(makerFile(), prefsText("\"SendUsageData\": false", 9));
    EXPECT_FALSE(shell->shouldSendUsageData());
    shell->setShouldSendUsageData(true);
    EXPECT_TRUE(consentInFile());
    core::Preferences maker;
    ASSERT_TRUE(core::Preferences::load(makerFile(), maker));
    // The file held save count 9 when the setter saved, and the saved count is 10: the setter
    // saved on top of what was on disk, not on top of the 3 read at start-up.
    EXPECT_EQ(maker.saveCount(), 10);

    // A consent the file does not hold is never made by the setter.
    const std::string without = prefsText("\"Other\": 1", 4);
    writeFile(makerFile(), without);
    EXPECT_FALSE(shell->shouldSendUsageData());
    shell->setShouldSendUsageData(true);
    EXPECT_EQ(readFile(makerFile()), without);
}

// The shell is made but its start-up is skipped; every getter gives its empty answer, and no
// setter or autoUpdate writes a file or schedules a check.
TEST_F(ShellLifeTest, BeforeStartupNothingIsKnownOrChanged)
{
    startShell(false);
    EXPECT_FALSE(shell->shouldSendUsageData());
    EXPECT_FALSE(shell->shouldAutoUpdate());
    EXPECT_FALSE(shell->allowAutoUpdateUI());
    EXPECT_EQ(shell->autoUpdatePeriod(), UpdatePeriodUnknown);
    shell->setShouldSendUsageData(true);
    shell->setShouldAutoUpdate(true);
    shell->setAllowAutoUpdateUI(true);
    shell->setAutoUpdatePeriod(UpdatePeriodDaily);
    shell->autoUpdate();
    EXPECT_FALSE(checkScheduled());
    // The same path makerFile() gives, spelled out here.
    EXPECT_FALSE(std::filesystem::exists(prefsFolder() + "/IllustratorPluginPrefs"));
    EXPECT_FALSE(std::filesystem::exists(pluginFile()));
}

TEST_F(ShellLifeTest, UpdateSettingsChangeOnlyKeysTheFileHolds)
{
    // With no plug-in members written, these three values are what the shell starts with.
    startWithConsent(false);
    EXPECT_TRUE(shell->shouldAutoUpdate());
    EXPECT_TRUE(shell->allowAutoUpdateUI());
    EXPECT_EQ(shell->autoUpdatePeriod(), UpdatePeriodAtLaunch);

    shell->setShouldAutoUpdate(false);
    shell->setAllowAutoUpdateUI(false);
    shell->setAutoUpdatePeriod(UpdatePeriodWeekly);
    // Loaded from disk, so each setter has saved at once; the period is stored as its text key,
    // here "UpdateWeekly".
    core::Preferences saved;
    ASSERT_TRUE(core::Preferences::load(pluginFile(), saved));
    core::BoolPref flag;
    ASSERT_TRUE(saved.getBoolPref("AutoUpdate", flag));
    EXPECT_FALSE(flag.boolValue());
    ASSERT_TRUE(saved.getBoolPref("AutoUpdateAllowCheckForUpdates", flag));
    EXPECT_FALSE(flag.boolValue());
    core::StringPref period;
    ASSERT_TRUE(saved.getStringPref("AutoUpdatePeriod", period));
    EXPECT_EQ(period.stringValue(), "UpdateWeekly");
    EXPECT_EQ(shell->autoUpdatePeriod(), UpdatePeriodWeekly);

    // A period without an entry key changes nothing.
    const std::string before = readFile(pluginFile());
    // 15 is cast to a period that has no text key; it and UpdatePeriodUnknown are both refused,
    // leaving the file and the getter at weekly.
    shell->setAutoUpdatePeriod(static_cast<UpdatePeriod>(15));
    shell->setAutoUpdatePeriod(UpdatePeriodUnknown);
    EXPECT_EQ(readFile(pluginFile()), before);
    EXPECT_EQ(shell->autoUpdatePeriod(), UpdatePeriodWeekly);

    // A stored text that names no period stops automatic checks.
    ASSERT_TRUE(shell->prefs().getStringPref("AutoUpdatePeriod", period));
    // Only the in-memory pref changes; the text differs from "UpdateDaily" only in case, and the
    // getter still finds no period, so the lookup is case-sensitive.
    period.setStringValue("updatedaily");
    EXPECT_EQ(shell->autoUpdatePeriod(), UpdatePeriodUnknown);
}

// One row of the automatic-check table: the stored period text, where the last-check stamp lies,
// the automatic-check flag, and whether a check should be scheduled.
struct AutoUpdateCase
{
    const char* name;
    const char* period;
    // The last check, seconds from now (a large negative value: long ago).
    int64_t lastFromNow;
    bool autoUpdate;
    bool checks;
};

// Lets gtest print a case by its name in failure messages instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const AutoUpdateCase& c)
{
    return out << c.name;
}

// Not a time to add to now: the test turns it into a stamp of 0.
const int64_t longAgo = -2000000000;
// The last check stamped with the largest time a file can hold.
const int64_t endOfTime = INT64_MAX;
// Worked rows: weekly three days after gives no check, but daily at one day and ten seconds after
// does; monthly does not check at 29 days and does at 31; at-launch checks with a stamp equal to
// now, yet not with one 100 seconds ahead.
const AutoUpdateCase autoUpdateCases[] = {
    {"AtLaunchEvenJustAfterACheck", "UpdateAtLaunch", 0, true, true},
    {"WeeklyNeverCheckedBefore", "UpdateWeekly", longAgo, true, true},
    {"WeeklyThreeDaysAfter", "UpdateWeekly", -3 * 86400, true, false},
    {"DailyADayAfter", "UpdateDaily", -86400 - 10, true, true},
    {"MonthlyTwentyNineDaysAfter", "UpdateMonthly", -29 * 86400, true, false},
    {"MonthlyThirtyOneDaysAfter", "UpdateMonthly", -31 * 86400, true, true},
    {"PeriodWithoutAKey", "Sometimes", longAgo, true, false},
    {"StampInTheFuture", "UpdateAtLaunch", 100, true, false},
    {"StampAtTheEndOfTime", "UpdateWeekly", endOfTime, true, false},
    {"AutomaticChecksOff", "UpdateAtLaunch", longAgo, false, false},
};

class AutoUpdateTest : public ShellLifeTest, public ::testing::WithParamInterface<AutoUpdateCase>
{
};

TEST_P(AutoUpdateTest, ChecksWhenItsPeriodHasPassedAndStampsTheTimeInMemory)
{
    const AutoUpdateCase& c = GetParam();
    // Taken before start-up, so any stamp autoUpdate writes is at least this value.
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    // The two markers are mapped instead of added: longAgo becomes 0, and endOfTime is kept as it
    // is, because now plus INT64_MAX would overflow a signed 64-bit value.
    const int64_t last = c.lastFromNow == longAgo     ? 0
                         : c.lastFromNow == endOfTime ? endOfTime
                                                      : now + c.lastFromNow;
    startWithConsent(false, std::string("\"AutoUpdate\": ") + (c.autoUpdate ? "true" : "false") +
                                ", \"AutoUpdatePeriod\": \"" + c.period +
                                "\", \"AutoUpdateLastTime23\": " + std::to_string(last));
    // Read before autoUpdate so the end of the test can show the new stamp stays in memory only.
    const std::string fileBefore = readFile(pluginFile());
    shell->autoUpdate();
    // A check shows as the named timer being active, not as a request, because the check itself
    // runs later on the host's timer.
    EXPECT_EQ(checkScheduled(), c.checks);
    core::NumberPref stamp;
    ASSERT_TRUE(shell->prefs().getNumberPref("AutoUpdateLastTime23", stamp));
    // The stamp lies in whole seconds between the now taken before start-up and the clock read
    // here, so it can only have been written during this test.
    if (c.checks)
    {
        EXPECT_GE(stamp.intValue(), now);
        EXPECT_LE(stamp.intValue(), static_cast<int64_t>(std::time(nullptr)));
    }
    else
    {
        // Without a check the stamp is left as given, including 0 and INT64_MAX.
        EXPECT_EQ(stamp.intValue(), last);
    }
    EXPECT_EQ(readFile(pluginFile()), fileBefore) << "the next savePrefs writes the stamp";
}

// Names the tests after each row, such as
// ShellUpdates/AutoUpdateTest.ChecksWhenItsPeriodHasPassedAndStampsTheTimeInMemory/DailyADayAfter;
// gtest accepts only letters, digits and underscores in such names, which every row's name keeps
// to.
INSTANTIATE_TEST_SUITE_P(ShellUpdates, AutoUpdateTest, ::testing::ValuesIn(autoUpdateCases),
                         [](const ::testing::TestParamInfo<AutoUpdateCase>& info)
                         { return std::string(info.param.name); });

// Even with the at-launch period this start-up gives, removing the in-memory stamp is enough to
// keep autoUpdate from scheduling any check.
TEST_F(ShellLifeTest, AutomaticCheckNeedsItsStampForThisHostVersion)
{
    startWithConsent(false);
    core::NumberPref stamp;
    ASSERT_TRUE(shell->prefs().getNumberPref("AutoUpdateLastTime23", stamp));
    ASSERT_TRUE(shell->prefs().removePref(stamp));
    shell->autoUpdate();
    EXPECT_FALSE(checkScheduled());
}

// The counts reach 1 and then 2: a manual check and then the automatic one each make exactly one
// request to the updates server.
TEST_F(ShellLifeTest, ChecksReachTheUpdatesServer)
{
    startWithConsent(false);
    shell->checkUpdates();
    EXPECT_TRUE(
        settle([this] { return servers.count(orvtest::MakerServers::Endpoint::Check) == 1; }));
    shell->autoUpdate();
    EXPECT_TRUE(
        settle([this] { return servers.count(orvtest::MakerServers::Endpoint::Check) == 2; }));
}

// Each call returns whether the host opened the address; once the host has no browser the call
// returns false.
TEST_F(ShellLifeTest, WebsiteAndStoreOpenInTheBrowser)
{
    startWithConsent(false);
    EXPECT_TRUE(shell->goToCompanyURL());
    EXPECT_TRUE(shell->goToStoreURL());
    EXPECT_EQ(host.application().openedURLs,
              (std::vector<std::string>{"https://www.orvane.example/tarnwell/kestrin",
                                        "https://store.orvane.example/kestrin"}));
    host.application().browserAvailable = false;
    EXPECT_FALSE(shell->goToCompanyURL());
}

// The log is cleared here so that shellLines holds only what post-startup wrote.
TEST_F(ShellLifeTest, PostStartupAddsTheAboutItemAndStartsTheSessionWithConsent)
{
    startWithConsent(true);
    startupLog.str("");
    shell->postStartup();
    EXPECT_TRUE(shell->postStartupSucceeded());
    EXPECT_EQ(shellLines(), (std::vector<std::string>{"Beginning orv::common::Plugin post-startup",
                                                      "Populating \"about\" dialog", "\"M\" go",
                                                      "Ending orv::common::Plugin post-startup"}));
    // The host's menu record and the plug-in's own about item must name the same handle, and the
    // item sits in the host's group named "About".
    host::MenuItemRecord* item = host.menus().itemByText("About Orvane Kestrin...");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->group->name, "About");
    core::Plugin* plugin = core::Plugin::instance();
    ASSERT_NE(plugin->aboutMenuItem(), nullptr);
    EXPECT_EQ(plugin->aboutMenuItem()->aiMenuItemHandle(), item->handle());
    ASSERT_NE(plugin->aboutBox(), nullptr);
    EXPECT_EQ(plugin->aboutBox()->title(), "About Orvane Kestrin");
    EXPECT_TRUE(
        settle([this] { return servers.count(orvtest::MakerServers::Endpoint::Start) == 1; }));
}

TEST_F(ShellLifeTest, AboutBoxShowsTheVersionAndItsButtonsWork)
{
    startWithConsent(false);
    shell->postStartup();
    host::MenuItemRecord* item = host.menus().itemByText("About Orvane Kestrin...");
    ASSERT_NE(item, nullptr);

    // Filled inside the first modal step because the box no longer exists once chooseMenuItem
    // returns.
    struct Seen
    {
        std::string title, version;
        double width = 0, height = 0;
        cocoa::NSRect versionFrame{}, ok{}, website{}, acknowledgements{};
        bool okIsDefault = false;
    } seen;
    const std::string picture = home.path() + "/about.png";
    // The steps run in turn while the same box stays open: Website and Acknowledgements leave it
    // showing, and only OK closes it.
    user.onNextModal(
        {[&]
         {
             cocoa::Window* box = modalWindow();
             seen.title = box->title();
             seen.width = box->contentView()->frame().size.width;
             seen.height = box->contentView()->frame().size.height;
             cocoa::View* version = viewShowing("1.9.0");
             ASSERT_NE(version, nullptr);
             seen.versionFrame = version->frame();
             // A push button's view reaches 2 points beyond its frame at either side, for its
             // bezel: the frames below are the buttons' own.
             const auto buttonFrame = [box](const char* title)
             {
                 // Example: a view at x 407, 84 wide gives a button frame at x 409, 80 wide.
                 cocoa::NSRect frame = cocoa::UserDriver::buttonTitled(box, title)->frame();
                 frame.origin.x += 2.0;
                 frame.size.width -= 4.0;
                 return frame;
             };
             seen.ok = buttonFrame("OK");
             seen.website = buttonFrame("Website");
             seen.acknowledgements = buttonFrame("Acknowledgements");
             EXPECT_TRUE(cocoa::Renderer::writeWindowPNG(box, picture));
         },
         [&] { user.click(cocoa::UserDriver::buttonTitled(modalWindow(), "Website")); },
         [&] { user.click(cocoa::UserDriver::buttonTitled(modalWindow(), "Acknowledgements")); },
         [&] { user.click(cocoa::UserDriver::buttonTitled(modalWindow(), "OK")); }});
    // Returns only after the last step's OK has ended the modal session.
    EXPECT_EQ(driver.chooseMenuItem(item->handle()), kSPNoError);
    EXPECT_EQ(modalWindow(), nullptr) << "OK dismissed the box";
    EXPECT_EQ(cocoa::Application::sharedApplication()->stalledModalSessions(), 0u);

    EXPECT_EQ(seen.title, "About Orvane Kestrin");
    // With the 505-wide content, the version text runs from 16 to 489 (16 + 473), and OK ends at
    // 489 too (409 + 80), so the text and the button row share a 16-point margin on both sides.
    EXPECT_EQ(seen.width, 505.0);
    EXPECT_EQ(seen.versionFrame.origin.x, 16.0);
    EXPECT_EQ(seen.versionFrame.origin.y, 192.0);
    EXPECT_EQ(seen.versionFrame.size.width, 473.0);
    EXPECT_EQ(seen.ok.origin.x, 409.0);
    EXPECT_EQ(seen.ok.size.width, 80.0);
    EXPECT_EQ(seen.website.origin.x + seen.website.size.width + 8.0, seen.ok.origin.x);
    EXPECT_EQ(seen.acknowledgements.origin.x + seen.acknowledgements.size.width + 8.0,
              seen.website.origin.x);
    // In the content view y grows downward: OK sits 16 points below the version text's bottom, and
    // the content ends 10 points below OK.
    EXPECT_EQ(seen.ok.origin.y, seen.versionFrame.origin.y + seen.versionFrame.size.height + 16.0);
    EXPECT_EQ(seen.height, seen.ok.origin.y + seen.ok.size.height + 10.0);

    EXPECT_EQ(host.application().openedURLs,
              std::vector<std::string>{"https://www.orvane.example/tarnwell/kestrin"});
    ASSERT_EQ(host.application().alerts.size(), 1u);
    EXPECT_EQ(host.application().alerts[0].text.rfind(
                  "Orvane would like to acknowledge the following:", 0),
              0u);

    std::shared_ptr<cocoa::Bitmap> png = cocoa::Bitmap::readPNG(picture);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 505);
    // The picture is of the whole window, 22 pixels taller than its content view and as wide as
    // it.
    EXPECT_EQ(png->height(), static_cast<int>(22 + seen.height));
}

// Three modal steps are queued, one for each menu choice below, and each step clicks OK so the
// next choice can open a new box.
TEST_F(ShellLifeTest, OptionHeldShowsTheBuildTag)
{
    startWithConsent(false);
    shell->postStartup();
    std::vector<std::string> versions;
    const auto look = [&]
    {
        // "?" is recorded when neither text is showing, so a missing version field fails the
        // comparison at the end.
        versions.push_back(viewShowing("1.9.0r105") != nullptr ? "1.9.0r105"
                           : viewShowing("1.9.0") != nullptr   ? "1.9.0"
                                                               : "?");
        user.click(cocoa::UserDriver::buttonTitled(modalWindow(), "OK"));
    };
    user.onNextModal({look});
    user.onNextModal({look});
    user.onNextModal({look});
    host::MenuItemRecord* item = host.menus().itemByText("About Orvane Kestrin...");
    cocoa::Event::setCurrentModifierFlags(cocoa::EventModifierFlagOption);
    driver.chooseMenuItem(item->handle());
    // Reset before the next choice so each opening of the box sees only the modifier flags meant
    // for it.
    cocoa::Event::setCurrentModifierFlags(0);
    driver.chooseMenuItem(item->handle());
    cocoa::Event::setCurrentModifierFlags(cocoa::EventModifierFlagOption |
                                          cocoa::EventModifierFlagShift);
    driver.chooseMenuItem(item->handle());
    cocoa::Event::setCurrentModifierFlags(0);
    EXPECT_EQ(versions, (std::vector<std::string>{"1.9.0r105", "1.9.0", "1.9.0r105"}));
    EXPECT_EQ(cocoa::Application::sharedApplication()->stalledModalSessions(), 0u);
}

TEST_F(ShellLifeTest, ShutdownEndsTheSessionWaitsWhileItsEndIsInFlightAndDestroysTheClients)
{
    startWithConsent(true);
    shell->postStartup();
    ASSERT_TRUE(
        settle([this] { return servers.count(orvtest::MakerServers::Endpoint::Start) == 1; }));
    // Both files are read only after the session has started, so the later comparison covers just
    // the three shut-down stages.
    ASSERT_TRUE(settle([] { return Metrics::instance()->sessionStarted(); }));
    const std::string maker = readFile(makerFile()), plugin = readFile(pluginFile());

    startupLog.str("");
    shell->preShutdown();
    EXPECT_TRUE(shell->preShutdownSucceeded());
    // The end request has just left when the wait begins; the wait lasts a second at most.
    EXPECT_GT(cocoa::Thread::sleepCount(), 0);
    EXPECT_LE(cocoa::Thread::sleptSeconds(), 1.0 + 1e-9);
    EXPECT_TRUE(
        settle([this] { return servers.count(orvtest::MakerServers::Endpoint::Quit) == 1; }));
    shell->shutdown();
    EXPECT_TRUE(shell->shutdownSucceeded());
    // Shut-down destroys both clients: their instance() now gives null.
    EXPECT_EQ(Metrics::instance(), nullptr);
    EXPECT_EQ(Updates::instance(), nullptr);
    EXPECT_EQ(shellLines(),
              (std::vector<std::string>{"Beginning orv::common::Plugin pre-shutdown", "\"M\" end",
                                        "Ending orv::common::Plugin pre-shutdown",
                                        "Beginning orv::common::Plugin shutdown", "\"M\" die",
                                        "\"U\" die", "Ending orv::common::Plugin shutdown"}));
    shell.reset();
    // Nothing was saved on the way out.
    EXPECT_EQ(readFile(makerFile()), maker);
    EXPECT_EQ(readFile(pluginFile()), plugin);
    EXPECT_FALSE(std::filesystem::exists(metricsFile()));
}

TEST_F(ShellLifeTest, QuittingWaitsForTheSessionsEndAtMostASecondAndNotAtAllWithoutOne)
{
    // A server that never answers: the wait gives up after a second.
    startWithConsent(true);
    shell->postStartup();
    ASSERT_TRUE(settle([] { return Metrics::instance()->sessionStarted(); }));
    // The server takes the quit request but never answers, so the end stays in flight and the wait
    // runs its full second.
    servers.setFault(orvtest::MakerServers::Endpoint::Quit, orvtest::MakerServers::Fault::Stall);
    shell->preShutdown();
    EXPECT_TRUE(shell->preShutdownSucceeded());
    // Sleeps are counted on the virtual clock, so a second of waiting sums to 1.0 within rounding.
    EXPECT_NEAR(cocoa::Thread::sleptSeconds(), 1.0, 1e-9);
    EXPECT_TRUE(Metrics::instance()->endSessionInFlight());
}

TEST_F(ShellLifeTest, QuittingWaitsOnlyUntilTheSessionsEndIsAnswered)
{
    startWithConsent(true);
    shell->postStartup();
    ASSERT_TRUE(settle([] { return Metrics::instance()->sessionStarted(); }));
    // On the real clock, a server that answers at once ends the wait before the second is up.
    cocoa::RunLoop::setVirtualTime(false);
    shell->preShutdown();
    cocoa::RunLoop::setVirtualTime(true);
    EXPECT_TRUE(shell->preShutdownSucceeded());
    EXPECT_EQ(servers.count(orvtest::MakerServers::Endpoint::Quit), 1u);
    EXPECT_FALSE(Metrics::instance()->endSessionInFlight());
    EXPECT_LT(cocoa::Thread::sleptSeconds(), 1.0 - 1e-9);
}

TEST_F(ShellLifeTest, WithUsageDataDeclinedQuittingWaitsForNothing)
{
    startWithConsent(false);
    shell->postStartup();
    shell->preShutdown();
    EXPECT_TRUE(shell->preShutdownSucceeded());
    // Without consent no session was started, so there is no end to wait for: no sleep and no quit
    // request.
    EXPECT_EQ(cocoa::Thread::sleepCount(), 0);
    EXPECT_EQ(servers.count(orvtest::MakerServers::Endpoint::Quit), 0u);
}

TEST_F(ShellLifeTest, AfterAFailedStartupEverySequenceOnlyBailsOut)
{
    // A host version the shell does not accept makes its start-up fail.
    host.application().setVersion(24, 0, 0);
    startShell();
    ASSERT_FALSE(shell->startupSucceeded());
    startupLog.str("");
    shell->postStartup();
    shell->preShutdown();
    shell->shutdown();
    // Each stage logs its beginning and then bails on the stage before it, so a failure passes on
    // down the whole chain.
    EXPECT_EQ(shellLines(),
              (std::vector<std::string>{"Beginning orv::common::Plugin post-startup",
                                        "orv::common::Plugin startup failed, bailing",
                                        "Beginning orv::common::Plugin pre-shutdown",
                                        "orv::common::Plugin post-startup failed, bailing",
                                        "Beginning orv::common::Plugin shutdown",
                                        "orv::common::Plugin pre-shutdown failed, bailing"}));
    EXPECT_FALSE(shell->postStartupSucceeded());
    EXPECT_FALSE(shell->preShutdownSucceeded());
    EXPECT_FALSE(shell->shutdownSucceeded());
    EXPECT_EQ(host.menus().itemByText("About Orvane Kestrin..."), nullptr);
    EXPECT_EQ(core::Plugin::instance()->aboutBox(), nullptr);
    EXPECT_EQ(cocoa::Thread::sleepCount(), 0);
    EXPECT_EQ(servers.count(orvtest::MakerServers::Endpoint::Start), 0u);
}

} // namespace
} // namespace test
} // namespace common
} // namespace orv
