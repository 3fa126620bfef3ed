// The update check against the loopback updates server: what is offered for each kind of
// reply, what the person's answers do, and what is shown when the check goes wrong.
#include "common/net/Updates.h"

#include "common/net/UpdatesTestSupport.h"
#include "core/prefs/StringPref.h"
#include "platform/host/Timers.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace orv
{
namespace common
{
namespace
{

using namespace test;
using Json = nlohmann::json;

// An empty subclass, so these tests share UpdatesTestBase's fixture under their own name.
class UpdatesTest : public UpdatesTestBase
{
};

// The path member added to every version object that reply builds.
const std::string file = "\"path\":\"/files/Kestrin.zip\"";

// With both parts, for example, it returns {"update":{...,"path":...},"upgrade":{...,"path":...}},
// with a comma only between members; an empty argument leaves out its member, and two empty
// arguments give "{}".
std::string reply(const std::string& update, const std::string& upgrade)
{
    std::string members;
    if (!update.empty())
        members += "\"update\":{" + update + "," + file + "}";
    if (!upgrade.empty())
        members +=
            std::string(members.empty() ? "" : ",") + "\"upgrade\":{" + upgrade + "," + file + "}";
    return "{" + members + "}";
}

// Returns member text without braces: version(2, 0, 1) gives "major":2,"minor":0,"rev":1.
std::string version(int major, int minor, int revision)
{
    return "\"major\":" + std::to_string(major) + ",\"minor\":" + std::to_string(minor) +
           ",\"rev\":" + std::to_string(revision);
}

TEST_F(UpdatesTest, OffersWhatIsNewerAsTheReplyNamesIt)
{
    // manual is what check(reply, true) shows and automatic what check(reply, false) shows; a
    // reply of 1.9.0 counts as nothing newer, so that is the installed version here.
    const struct
    {
        const char* what;
        std::string reply;
        std::string skipped; // "AutoUpdateSkipVersion", when set
        std::vector<Shown> manual;
        std::vector<Shown> automatic;
    } cases[] = {
        {"an update",
         reply(version(2, 0, 0), ""),
         "",
         {updateOffer("2.0.0")},
         {updateOffer("2.0.0")}},
        {"an upgrade alone, in the update dialog",
         reply("", version(2, 0, 1)),
         "",
         {updateOffer("2.0.1")},
         {updateOffer("2.0.1")}},
        {"both: the upgrade dialog",
         reply(version(1, 9, 1), version(2, 0, 1)),
         "",
         {upgradeOffer("2.0.1")},
         {upgradeOffer("2.0.1")}},
        {"a skipped upgrade alone: nothing", reply("", version(2, 0, 1)), "2.0.1", {}, {}},
        {"a skipped upgrade beside an update: the update",
         reply(version(1, 9, 1), version(2, 0, 1)),
         "2.0.1",
         {updateOffer("1.9.1")},
         {updateOffer("1.9.1")}},
        {"another skipped version does not hide the upgrade",
         reply("", version(2, 0, 1)),
         "2.0.0",
         {updateOffer("2.0.1")},
         {updateOffer("2.0.1")}},
        {"the installed version", reply(version(1, 9, 0), ""), "", {message(noUpdatesMessage)}, {}},
        {"an older upgrade beside a newer update",
         reply(version(1, 9, 1), version(1, 8, 5)),
         "",
         {updateOffer("1.9.1")},
         {updateOffer("1.9.1")}},
        {"an older build only",
         reply(version(1, 8, 9), version(0, 9, 9)),
         "",
         {message(noUpdatesMessage)},
         {}},
        {"other members only", "{\"news\":{\"major\":9}}", "", {message(noUpdatesMessage)}, {}},
        {"an update that is no object",
         "{\"update\":\"2.0.0\"}",
         "",
         {message(noUpdatesMessage)},
         {}},
        {"parts as numbers and text",
         reply("\"major\":2,\"minor\":\"1\",\"rev\":0", ""),
         "",
         {updateOffer("2.1.0")},
         {updateOffer("2.1.0")}},
        {"a part of another kind: always the server message",
         reply(version(2, 0, 0), "\"major\":2,\"minor\":1,\"rev\":true"),
         "",
         {message(serverMessage)},
         {message(serverMessage)}},
        {"a missing part",
         reply("\"major\":2,\"minor\":1", ""),
         "",
         {message(serverMessage)},
         {message(serverMessage)}},
        {"a part that is no number",
         reply("\"major\":\"2b\",\"minor\":1,\"rev\":0", ""),
         "",
         {message(serverMessage)},
         {message(serverMessage)}},
        {"a negative part",
         reply("\"major\":2,\"minor\":-1,\"rev\":0", ""),
         "",
         {message(serverMessage)},
         {message(serverMessage)}},
        {"a path that names another host",
         "{\"update\":{" + version(2, 0, 0) + ",\"path\":\"@evil.example/x.zip\"}}",
         "",
         {message(serverMessage)},
         {message(serverMessage)}},
        {"a path with an @",
         "{\"update\":{" + version(2, 0, 0) + ",\"path\":\"/x@evil.example/y\"}}",
         "",
         {message(serverMessage)},
         {message(serverMessage)}},
        {"a path of another host",
         "{\"update\":{" + version(2, 0, 0) + ",\"path\":\"//evil.example/x\"}}",
         "",
         {message(serverMessage)},
         {message(serverMessage)}},
        {"a path with a backslash",
         "{\"update\":{" + version(2, 0, 0) + ",\"path\":\"/a\\\\b\"}}",
         "",
         {message(serverMessage)},
         {message(serverMessage)}},
        {"a path with a line feed",
         "{\"update\":{" + version(2, 0, 0) + ",\"path\":\"/a\\nb\"}}",
         "",
         {message(serverMessage)},
         {message(serverMessage)}},
        {"no path",
         "{\"update\":{" + version(2, 0, 0) + "}}",
         "",
         {message(serverMessage)},
         {message(serverMessage)}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        core::StringPref skipped;
        // The preference is created if missing, then set in every case, so one case's skipped
        // version never carries into the next; "" skips nothing.
        ASSERT_TRUE(prefs.getOrCreateStringPref("AutoUpdateSkipVersion", "", skipped));
        skipped.setStringValue(c.skipped);
        // Every case is checked twice against the same reply, once as asked for and once as
        // automatic.
        EXPECT_EQ(check(c.reply, true), c.manual);
        EXPECT_EQ(check(c.reply, false), c.automatic);
    }
    // Declined every time: nothing was downloaded.
    EXPECT_EQ(servers.count(Endpoint::Download), 0u);
}

TEST_F(UpdatesTest, CheckCarriesTheVersionsSealedAnewEachTime)
{
    // The check is not sent at once: it arms a named timer, which has fired and is no longer
    // active a second later.
    ASSERT_TRUE(updates->checkForUpdates("https://store", 1, 9, 0, false));
    const orv::host::TimerRecord* timer =
        host.timers().byName("Orvane_Kestrin_ORV_COMMON_UPD_CHK_TIMER");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->active);
    wait(1.0);
    EXPECT_FALSE(timer->active);
    ASSERT_TRUE(pump(
        [this]
        {
            // Waiting for no request in progress ensures the first exchange is finished before the
            // next check begins.
            return servers.count(Endpoint::Check) == 1 &&
                   __q9m33mtCocoaInternetRequest::__runsInProgress() == 0;
        }));
    // The helper's check is the second request and the 1.9.3 call is the third, so three checks
    // are expected in all.
    check("{}", false);
    ASSERT_TRUE(updates->checkForUpdates("https://store", 1, 9, 3, false));
    wait(1.0);
    ASSERT_TRUE(pump([this] { return servers.count(Endpoint::Check) == 3; }));

    const auto checks = servers.exchanges(Endpoint::Check);
    std::set<std::string> keys;
    for (const auto& exchange : checks)
    {
        EXPECT_EQ(exchange.host, "updates.orvane.example");
        EXPECT_EQ(exchange.path, "/");
        ASSERT_TRUE(exchange.opened);
        // Three different keys across three checks show that each request is sealed with a key of
        // its own.
        keys.insert(Json::parse(exchange.envelopeJson)["key"].get<std::string>());
    }
    EXPECT_EQ(keys.size(), 3u);
    // The payload carries every version part as text, including the installed 1.9.0.
    EXPECT_EQ(Json::parse(checks[0].payload),
              Json({{"illustrator",
                     {{"bitness", "64"},
                      {"opsys", "OSX-11.0"},
                      {"platform", "M"},
                      {"version", {{"major", "23"}, {"minor", "0"}, {"rev", "0"}}}}},
                    {"product",
                     {{"name", "kestrin"},
                      {"version", {{"major", "1"}, {"minor", "9"}, {"rev", "0"}}}}}}));
    // The third check is the 1.9.3 call, so its revision is "3".
    EXPECT_EQ(Json::parse(checks[2].payload)["product"]["version"]["rev"], "3");
    // The dialogs are built once, on the first check that could show them.
    EXPECT_EQ(screen->dialogsBuilt, 1);
}

TEST_F(UpdatesTest, UpgradeAnswersSkipOrRemindLater)
{
    const std::string both = reply(version(1, 9, 1), version(2, 0, 1));
    // "Remind me later": nothing stored or fetched, and the same upgrade comes again.
    EXPECT_EQ(check(both, false, {0}), std::vector<Shown>{upgradeOffer("2.0.1")});
    core::StringPref skipped;
    EXPECT_FALSE(prefs.getStringPref("AutoUpdateSkipVersion", skipped));
    EXPECT_EQ(prefsSaved, 0);
    // Answer 2 stores the skipped version, so only the next check's reply is affected.
    EXPECT_EQ(check(both, false, {2}), std::vector<Shown>{upgradeOffer("2.0.1")});

    // "Skip this version": kept, and saved at once.
    ASSERT_TRUE(prefs.getStringPref("AutoUpdateSkipVersion", skipped));
    EXPECT_EQ(skipped.stringValue(), "2.0.1");
    EXPECT_EQ(prefsSaved, 1);
    // The skipped upgrade alone now shows nothing, and next to an update only the update is
    // offered.
    EXPECT_EQ(check(reply("", version(2, 0, 1)), false), std::vector<Shown>{});
    EXPECT_EQ(check(both, false), std::vector<Shown>{updateOffer("1.9.1")});
    // A later upgrade is offered again.
    EXPECT_EQ(check(reply("", version(2, 0, 2)), false), std::vector<Shown>{updateOffer("2.0.2")});
    EXPECT_EQ(servers.count(Endpoint::Download), 0u);
}

TEST_F(UpdatesTest, CheckThatGoesWrongIsReportedOnlyWhenAskedFor)
{
    // A one-second timeout keeps the Stall fault from holding the test up.
    orv::plat::__setInternetRequestTimeout(1.0);
    const std::string good = reply(version(2, 0, 0), "");
    const Fault faults[] = {Fault::Undecryptable, Fault::NotJson,   Fault::NotBase64,
                            Fault::EmptyBody,     Fault::Status500, Fault::Stall};
    for (const Fault fault : faults)
    {
        SCOPED_TRACE(static_cast<int>(fault));
        servers.setFault(Endpoint::Check, fault);
        // Each fault shows the server message when the check was asked for and nothing when it was
        // automatic.
        EXPECT_EQ(check(good, true), std::vector<Shown>{message(serverMessage)});
        EXPECT_EQ(check(good, false), std::vector<Shown>{});
    }
    servers.setFault(Endpoint::Check, Fault::None);
    // With the fault cleared, the same reply offers the update, so a failed check leaves nothing
    // that blocks the next one.
    EXPECT_EQ(check(good, false), std::vector<Shown>{updateOffer("2.0.0")});
}

TEST_F(UpdatesTest, CheckThatDripsEndsAtItsDeadlineAndTheNextOneRuns)
{
    // A minute in the product; a test need not wait that long.
    orv::plat::__setInternetDeadlineCap(1.5);
    // Drip keeps the request open with a slow trickle of data, so only the deadline cap can end
    // it.
    servers.setFault(Endpoint::Check, Fault::Drip);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(updates->checkForUpdates("https://store", 1, 9, 0, false));
    wait(1.0);
    ASSERT_TRUE(pump([&] { return servers.count(Endpoint::Check) == 1; }));
    // The person asks while the automatic check hangs: nothing new is sent, and they hear how
    // the hanging check ends.
    ASSERT_TRUE(updates->checkForUpdates("https://store", 1, 9, 0, true));
    wait(1.0);
    EXPECT_TRUE(pump([] { return __q9m33mtCocoaInternetRequest::__runsInProgress() == 0; }));
    // The five-second bound holds only if the 1.5-second cap ends the hanging request.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
              5.0);
    EXPECT_EQ(screen->shown, std::vector<Shown>{message(serverMessage)});
    // The manual request sent no second check; it was answered by the hanging one.
    EXPECT_EQ(servers.count(Endpoint::Check), 1u);

    servers.setFault(Endpoint::Check, Fault::None);
    EXPECT_EQ(check(reply(version(2, 0, 0), ""), true), std::vector<Shown>{updateOffer("2.0.0")});
}

TEST_F(UpdatesTest, PluginThatCannotBeReplacedIsReportedOnlyWhenAskedFor)
{
    const std::string good = reply(version(2, 0, 0), "");
    // Root passes permission checks, so the unwritable-folder case is tried only when not running
    // as root.
    if (geteuid() != 0)
    {
        // Write permission for others only is no permission for the owner.
        ASSERT_EQ(chmod(pluginsFolder.c_str(), 0002), 0);
        EXPECT_EQ(check(good, true), std::vector<Shown>{message(badPermissionsMessage)});
        EXPECT_EQ(check(good, false), std::vector<Shown>{});
        // The folder's mode is restored so that the rename below and the cleanup can work.
        chmod(pluginsFolder.c_str(), 0755);
    }
    // With the plugin no longer at its expected path, the same bad-permissions message is shown.
    std::filesystem::rename(pluginPath, pluginsFolder + "Elsewhere.aip");
    EXPECT_EQ(check(good, true), std::vector<Shown>{message(badPermissionsMessage)});
    EXPECT_EQ(check(good, false), std::vector<Shown>{});
}

TEST_F(UpdatesTest, NothingIsShownWhenTheKeyIsNeverVerified)
{
    Updates::destroy();
    freshRecord();
    // The key endpoint fails, so the fetch completes without a key that can be verified.
    servers.setFault(Endpoint::Key, Fault::Status500);
    updates = updatesClient();
    updates->getPublicKey();
    ASSERT_TRUE(keyFetched());
    ASSERT_TRUE(updates->checkForUpdates("https://store", 1, 9, 0, true));
    wait(2.0);
    // The timer still fires, but no check is sent, nothing is shown and no dialog is built.
    EXPECT_FALSE(host.timers().byName("Orvane_Kestrin_ORV_COMMON_UPD_CHK_TIMER")->active);
    pump([] { return false; }, 0.2);
    EXPECT_EQ(servers.count(Endpoint::Check), 0u);
    EXPECT_TRUE(screen->shown.empty());
    EXPECT_EQ(screen->dialogsBuilt, 0);
}

TEST_F(UpdatesTest, ClientIsReadyOnlyWithACodeAndBoundPreferences)
{
    Updates::destroy();
    freshRecord();
    // Default Preferences give an instance, but one that refuses to check.
    Updates* unbound = Updates::create("kestrin", core::Preferences());
    ASSERT_NE(unbound, nullptr);
    EXPECT_FALSE(unbound->checkForUpdates("https://store", 1, 9, 0, true));
    // A second create returns the existing instance and ignores its new arguments until destroy.
    EXPECT_EQ(Updates::create("other", prefs), unbound);
    Updates::destroy();
    freshRecord();
    // Bound preferences with a product code the services record lacks still refuse to check.
    EXPECT_FALSE(
        Updates::create("no code", prefs)->checkForUpdates("https://store", 1, 9, 0, true));
    Updates::destroy();
    __setServicesRecord(nullptr);
    // Without a services record, create gives nothing and no instance is kept; the record is
    // restored afterwards for the fixture's cleanup.
    EXPECT_EQ(Updates::create("kestrin", prefs), nullptr);
    EXPECT_EQ(Updates::instance(), nullptr);
    __setServicesRecord(record);
}

} // namespace
} // namespace common
} // namespace orv
