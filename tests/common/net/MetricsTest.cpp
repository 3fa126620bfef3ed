// The usage-metrics client against the loopback metrics server: a session opened only with
// consent and once the key is verified, its events and batches as the server reads them, its
// end, and the start's failures.
#include "common/net/Metrics.h"

#include "common/net/MetricsEvent.h"
#include "common/net/NetworkFixture.h"
#include "core/plugin/Illustrator.h"
#include "core/plugin/Runtime.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/StringPref.h"
#include "core/values/Strings.h"
#include "platform/host/Timers.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace orv
{
namespace common
{
namespace
{

using namespace test;
using core::DictionaryPref;
using Json = nlohmann::json;

// The name under which the session start's timer is found in the host's timers; tests check
// whether it exists and whether it is still active.
const char* const timerName = "Orvane_Kestrin_ORV_COMMON_MET_SESS_TIMER";

class MetricsTest : public NetworkTest
{
protected:
    // A client whose key fetch has ended.
    Metrics* client()
    {
        // create hands back the one client of the services record, so later calls in the same test
        // get this same object.
        Metrics* metrics = Metrics::create("kestrin");
        EXPECT_NE(metrics, nullptr);
        if (metrics != nullptr)
        {
            // The key fetch must end before a session can start; keyFetched pumps the main loop
            // until the record's keyFinished is set.
            metrics->getPublicKey();
            EXPECT_TRUE(keyFetched());
        }
        return metrics;
    }

    // A client with an open session.
    Metrics* session()
    {
        Metrics* metrics = client();
        EXPECT_TRUE(metrics->startSession(1, 9, 0));
        // One second of host clock is 60 ticks, which lets the start timer fire; the pump then
        // runs the start request's callbacks.
        wait(1.0);
        EXPECT_TRUE(pump([metrics] { return metrics->startSessionCompleted(); }));
        EXPECT_TRUE(metrics->sessionStarted());
        return metrics;
    }

    // Waits until the server has seen more than index exchanges at the endpoint and returns the
    // opened payload of the one at index. A null Json comes back when the envelope was not opened,
    // and unparsable text gives a discarded value rather than an exception, so either case fails
    // the comparison instead of throwing.
    Json payloadOf(Endpoint endpoint, size_t index = 0)
    {
        EXPECT_TRUE(pump([&] { return servers.count(endpoint) > index; }));
        const auto exchanges = servers.exchanges(endpoint);
        if (exchanges.size() <= index || !exchanges[index].opened)
            return Json();
        return Json::parse(exchanges[index].payload, nullptr, false);
    }
};

TEST_F(MetricsTest, OneClientPerRecord)
{
    Metrics* metrics = Metrics::create("kestrin");
    ASSERT_NE(metrics, nullptr);
    // A second create, even with another code, returns the existing client and leaves the record's
    // code as "kestrin".
    EXPECT_EQ(Metrics::create("other"), metrics);
    EXPECT_EQ(Metrics::instance(), metrics);
    EXPECT_EQ(record->productCode, "kestrin");
    Metrics::destroy();
    EXPECT_EQ(Metrics::instance(), nullptr);
    __setServicesRecord(nullptr);
    EXPECT_EQ(Metrics::create("kestrin"), nullptr);
    // The record goes back so TearDown deletes and clears it as usual.
    __setServicesRecord(record);
}

TEST_F(MetricsTest, SessionWithEventsAndItsEnd)
{
    Metrics* metrics = client();
    // Before any session an event is refused.
    EXPECT_FALSE(metrics->logEvent("early", DictionaryPref(nullptr, "")));
    ASSERT_TRUE(metrics->startSession(1, 9, 0));
    // A second start while the first is pending is refused.
    EXPECT_FALSE(metrics->startSession(1, 9, 0));
    ASSERT_NE(host.timers().byName(timerName), nullptr);
    wait(1.0);
    ASSERT_TRUE(pump([metrics] { return metrics->startSessionCompleted(); }));
    EXPECT_TRUE(metrics->sessionStarted());
    // The timer stops once the start has completed.
    EXPECT_FALSE(host.timers().byName(timerName)->active);

    // The start as the server read it: every value a string.
    const auto starts = servers.exchanges(Endpoint::Start);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].host, "metrics.orvane.example");
    EXPECT_EQ(starts[0].method, "GET");
    ASSERT_TRUE(starts[0].opened);
    const Json expected = {
        {"illustrator",
         {{"bitness", "64"},
          {"locale", core::Illustrator::instance()->localeString()},
          {"opsys", "OSX-11.0"},
          {"platform", "M"},
          {"version", {{"major", "23"}, {"minor", "0"}, {"rev", "0"}}}}},
        {"product",
         {{"name", "kestrin"}, {"version", {{"major", "1"}, {"minor", "9"}, {"rev", "0"}}}}},
        {"uuid", core::strings::uppercase(core::machineUUID())}};
    // The product version is the 1, 9, 0 passed to startSession, and the uuid is the machine UUID
    // in upper case.
    EXPECT_EQ(Json::parse(starts[0].payload), expected);
    EXPECT_FALSE(core::machineUUID().empty());

    // An event: its data travels as JSON text inside the JSON document.
    DictionaryPref counts(nullptr, "");
    counts.addMember(core::NumberPref(104LL, "VisToggle"));
    counts.addMember(core::StringPref("a \"quoted\" word", "Note"));
    ASSERT_TRUE(metrics->logEvent("ORV_QWTM_KS_PANEL_ACTIONS_COUNT", counts));
    const Json event = payloadOf(Endpoint::Event);
    EXPECT_EQ(event["session"], "session-1");
    EXPECT_EQ(event["event"]["name"], "ORV_QWTM_KS_PANEL_ACTIONS_COUNT");
    ASSERT_TRUE(event["event"]["data"].is_string());
    EXPECT_EQ(Json::parse(event["event"]["data"].get<std::string>()),
              Json({{"Note", "a \"quoted\" word"}, {"VisToggle", 104}}));
    const auto posted = servers.exchanges(Endpoint::Event);
    EXPECT_EQ(posted[0].method, "POST");
    EXPECT_EQ(posted[0].contentType, "application/x-www-form-urlencoded; charset=utf-8");
    // The body is a form field named data.
    EXPECT_EQ(posted[0].body.compare(0, 5, "data="), 0);

    // Refused: no name, unbound data. An empty dictionary is sent.
    EXPECT_FALSE(metrics->logEvent("", counts));
    EXPECT_FALSE(metrics->logEvent("name", DictionaryPref()));
    EXPECT_TRUE(metrics->logEvent("empty", DictionaryPref(nullptr, "")));
    // Index 1 because the refused calls sent nothing: the first event exchange is the counts event
    // and the second is "empty".
    EXPECT_EQ(payloadOf(Endpoint::Event, 1)["event"]["data"], "{}");

    // A batch: names in order, equal names in the order given, the unnamed and unbound left out.
    core::StringPref one("1", ""), two("2", ""), three("3", "");
    DictionaryPref unbound;
    std::multimap<std::string, core::PrefData*> batch;
    batch.insert({"b", &two});
    batch.insert({"a", &one});
    batch.insert({"b", &three});
    batch.insert({"", &one});
    batch.insert({"c", nullptr});
    batch.insert({"d", &unbound});
    // The multimap orders by key, so "" comes first, then a, then b with two before three. The
    // entries "", c (null) and d (unbound) are dropped, which leaves three events.
    ASSERT_TRUE(metrics->logEventBatch(batch));
    EXPECT_EQ(payloadOf(Endpoint::EventBatch), Json({{"events",
                                                      {{{"data", "\"1\""}, {"name", "a"}},
                                                       {{"data", "\"2\""}, {"name", "b"}},
                                                       {{"data", "\"3\""}, {"name", "b"}}}},
                                                     {"session", "session-1"}}));
    std::multimap<std::string, core::PrefData*> nameless{{"", &one}};
    // A batch whose entries are all dropped is still sent, with an empty events array, while an
    // empty batch is refused.
    ASSERT_TRUE(metrics->logEventBatch(nameless));
    EXPECT_EQ(payloadOf(Endpoint::EventBatch, 1),
              Json({{"events", Json::array()}, {"session", "session-1"}}));
    EXPECT_FALSE(metrics->logEventBatch({}));

    // Each request is sealed with a key of its own.
    std::set<std::string> envelopes;
    for (const auto& exchange : servers.exchanges())
        if (exchange.opened)
            envelopes.insert(Json::parse(exchange.envelopeJson)["key"].get<std::string>());
    // Five opened requests: the start, two events and two batches. Five distinct keys mean no key
    // was reused.
    EXPECT_EQ(envelopes.size(), 5u);

    // The event holders free themselves a tenth of a second after their requests end.
    EXPECT_GT(__MetricsEvent::__aliveCount(), 0u);
    ASSERT_TRUE(pump([this] { return servers.count(Endpoint::EventBatch) == 2; }));
    // Waits for every request run to finish so that the holders' release delay can start.
    pump([] { return __q9m33mtCocoaInternetRequest::__runsInProgress() == 0; });
    // 0.2 seconds is 12 ticks, which is past the tenth of a second the holders wait.
    wait(0.2);
    EXPECT_EQ(__MetricsEvent::__aliveCount(), 0u);

    ASSERT_TRUE(metrics->endSession());
    // The session ends only once; the Quit payload carries nothing but the session.
    EXPECT_FALSE(metrics->endSession());
    EXPECT_EQ(payloadOf(Endpoint::Quit), Json({{"session", "session-1"}}));
    EXPECT_EQ(servers.exchanges(Endpoint::Quit)[0].method, "GET");
    // Events after the end still carry the session.
    EXPECT_TRUE(metrics->logEvent("late", counts));
}

TEST_F(MetricsTest, NoSessionWithoutConsent)
{
    consent = false;
    Metrics* metrics = client();
    // Without consent the start is refused before any timer is made.
    EXPECT_FALSE(metrics->startSession(1, 9, 0));
    EXPECT_EQ(host.timers().byName(timerName), nullptr);

    // Consent withdrawn while the start waits: nothing is sent.
    consent = true;
    ASSERT_TRUE(metrics->startSession(1, 9, 0));
    consent = false;
    wait(1.0);
    // Consent is asked again when the timer fires. The start completes but no session opens.
    EXPECT_TRUE(metrics->startSessionCompleted());
    EXPECT_FALSE(metrics->sessionStarted());
    // Runs the loop for 0.2 real seconds, so that any start request that had been sent would reach
    // the server.
    pump([] { return false; }, 0.2);
    EXPECT_EQ(servers.count(Endpoint::Start), 0u);
}

TEST_F(MetricsTest, StartWaitsThirtyTicksForTheKeyAndNoMore)
{
    servers.setFault(Endpoint::Key, Fault::Stall);
    Metrics* metrics = Metrics::create("kestrin");
    ASSERT_TRUE(metrics->getPublicKey());
    ASSERT_TRUE(metrics->startSession(1, 9, 0));
    // 1800 ticks with the key stalled; the record counts 30 ticks of waiting and the timer is
    // still armed.
    wait(30.0);
    EXPECT_EQ(record->metricsStartTicks, 30);
    EXPECT_TRUE(host.timers().byName(timerName)->active);
    wait(1.0);
    // One more second and the timer gives up without completing the start or sending anything.
    EXPECT_FALSE(host.timers().byName(timerName)->active);
    EXPECT_FALSE(metrics->startSessionCompleted());
    EXPECT_FALSE(metrics->sessionStarted());
    EXPECT_EQ(servers.count(Endpoint::Start), 0u);
}

TEST_F(MetricsTest, StartThatGoesWrongEndsWithoutASession)
{
    // Requests time out after one second, so the Stall fault ends quickly; TearDown sets this back
    // to 0.
    orv::plat::__setInternetRequestTimeout(1.0);
    const Fault faults[] = {
        Fault::SessionAsNumber, Fault::Undecryptable, Fault::NotJson, Fault::NotBase64,
        Fault::EmptyBody,       Fault::Status500,     Fault::Stall};
    for (const Fault fault : faults)
    {
        SCOPED_TRACE(static_cast<int>(fault));
        Metrics::destroy();
        // A new client and record for each fault, so that no earlier session or key carries over.
        freshRecord();
        servers.setFault(Endpoint::Start, fault);
        Metrics* metrics = client();
        ASSERT_TRUE(metrics->startSession(1, 9, 0));
        wait(1.0);
        ASSERT_TRUE(pump([metrics] { return metrics->startSessionCompleted(); }));
        EXPECT_FALSE(metrics->sessionStarted());
        // After a failed start, events and the end are both refused.
        EXPECT_FALSE(metrics->logEvent("event", DictionaryPref(nullptr, "")));
        EXPECT_FALSE(metrics->endSession());
    }
}

} // namespace
} // namespace common
} // namespace orv
