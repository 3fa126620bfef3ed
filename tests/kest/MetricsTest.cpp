// Kestrin's usage counters: the record over the product's member of the metrics file, and the
// batches sent to the loopback metrics server once a counter has reached 100.
#include "kest/Metrics.h"
#include "kest/MetricsSender.h"

#include "common/net/NetworkFixture.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/StringPref.h"
#include "support/FacadeWithPluginFixture.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace orv
{
namespace kest
{
namespace
{

using core::DictionaryPref;
using core::NumberPref;
using core::StringPref;
using Json = nlohmann::json;
using common::test::Endpoint;
using common::test::Fault;

// The fixture adds nothing to FacadeWithPluginTest; it only names the record's tests.
class UsageCountersTest : public core::test::FacadeWithPluginTest
{
};

TEST_F(UsageCountersTest, ANewRecordHoldsTheVersionAndFiveCountersAtZero)
{
    Metrics record;
    EXPECT_EQ(record.dataType(), 10430);
    // A new record has an empty key. The stringified form below also holds MetVers, which no
    // counter accessor reads.
    EXPECT_EQ(record.key(), "");
    EXPECT_EQ(Json::parse(record.stringify()), Json({{"MetVers", "1.0.0"},
                                                     {"LayerGroupCreated", 0},
                                                     {"LayerGroupEdited", 0},
                                                     {"VisToggle", 0},
                                                     {"LockToggle", 0},
                                                     {"PrintToggle", 0}}));

    record.setLayerGroupCreated(3);
    record.setLayerGroupEdited(4);
    record.setVisToggle(5);
    record.setLockToggle(6);
    record.setPrintToggle(7);
    EXPECT_EQ(record.layerGroupCreated(), 3);
    EXPECT_EQ(record.layerGroupEdited(), 4);
    EXPECT_EQ(record.visToggle(), 5);
    EXPECT_EQ(record.lockToggle(), 6);
    EXPECT_EQ(record.printToggle(), 7);

    std::unique_ptr<Metrics> copy(record.clone());
    copy->setVisToggle(50);
    EXPECT_EQ(record.visToggle(), 50) << "copies share the counters";
    // The clone keeps the data type of the record it came from.
    EXPECT_EQ(copy->dataType(), 10430);
}

TEST_F(UsageCountersTest, AStoredObjectGetsItsMissingCountersAndKeepsTheRest)
{
    // The product's member of a metrics file: one counter as text, one beyond 32 bits.
    DictionaryPref stored(nullptr, "Kestrin");
    ASSERT_TRUE(stored.addMember(NumberPref(12LL, "VisToggle")));
    ASSERT_TRUE(stored.addMember(StringPref("7", "LockToggle")));
    ASSERT_TRUE(stored.addMember(NumberPref(5000000000LL, "PrintToggle")));

    // Wrapping the stored object adds the two missing counters as zero and leaves the present
    // members as they are, whatever their kind.
    Metrics record(stored);
    EXPECT_EQ(Json::parse(stored.stringify()), Json({{"LayerGroupCreated", 0},
                                                     {"LayerGroupEdited", 0},
                                                     {"VisToggle", 12},
                                                     {"LockToggle", "7"},
                                                     {"PrintToggle", 5000000000LL}}))
        << "no version is added";
    EXPECT_EQ(record.visToggle(), 12);
    // 5000000000 does not fit 32 bits, so the getter gives 2147483647, the largest 32-bit signed
    // value. The stored number stays untouched.
    EXPECT_EQ(record.printToggle(), 2147483647) << "read as the nearest 32-bit count";
    // A text counter reads as zero.
    EXPECT_EQ(record.lockToggle(), 0);
    record.setLockToggle(8);
    StringPref text;
    ASSERT_TRUE(stored.getStringMember("LockToggle", text));
    EXPECT_EQ(text.stringValue(), "7") << "a counter of another kind is never written";

    record.setLayerGroupCreated(2);
    // nonZeroCounts takes the stored values as they are. PrintToggle keeps its full 5000000000,
    // and the text LockToggle and the zero counters are left out.
    EXPECT_EQ(Json::parse(record.nonZeroCounts().stringify()),
              Json({{"LayerGroupCreated", 2}, {"VisToggle", 12}, {"PrintToggle", 5000000000LL}}));
    EXPECT_EQ(record.nonZeroCounts().key(), "");

    // Reset zeroes only the numeric counters; the text member stays.
    record.resetAllCounts();
    EXPECT_EQ(Json::parse(stored.stringify()), Json({{"LayerGroupCreated", 0},
                                                     {"LayerGroupEdited", 0},
                                                     {"VisToggle", 0},
                                                     {"LockToggle", "7"},
                                                     {"PrintToggle", 0}}));
    EXPECT_EQ(Json::parse(Metrics().nonZeroCounts().stringify()), Json::object())
        << "the version is never counted";
}

// The fixture runs the loopback servers. pump runs the event loop until its predicate holds, and
// its result tells whether it did.
class UsageSendTest : public common::test::NetworkTest
{
protected:
    // The metrics client with a session open.
    void openSession()
    {
        common::Metrics* client = common::Metrics::create("kestrin");
        ASSERT_NE(client, nullptr);
        // The session needs the public key, so the key fetch is checked before the session is
        // started.
        client->getPublicKey();
        ASSERT_TRUE(keyFetched());
        ASSERT_TRUE(client->startSession(1, 9, 0));
        wait(1.0);
        ASSERT_TRUE(pump([client] { return client->startSessionCompleted(); }));
        ASSERT_TRUE(client->sessionStarted());
    }

    // The counts of the n-th event as the server read them.
    Json sentCounts(size_t index)
    {
        // The wait lasts until the server has recorded more events than the index.
        EXPECT_TRUE(pump([&] { return servers.count(Endpoint::Event) > index; }));
        const auto events = servers.exchanges(Endpoint::Event);
        // A missing or unopened event yields a null value, so the caller's comparison fails
        // instead of indexing past the end.
        if (events.size() <= index || !events[index].opened)
            return Json();
        // With exceptions off, a bad payload parses to a discarded value rather than throwing.
        const Json payload = Json::parse(events[index].payload, nullptr, false);
        EXPECT_EQ(payload["event"]["name"], "ORV_QWTM_KS_PANEL_ACTIONS_COUNT");
        // The event's data is a JSON object carried inside a string, so it is parsed a second
        // time.
        return Json::parse(payload["event"]["data"].get<std::string>(), nullptr, false);
    }

    bool answered(const MetricsSender& sender)
    {
        // Done once the sender has its answer and no longer reports an event in flight.
        return pump([&sender] { return !sender.sending(); });
    }

    // saves counts calls of the callback given to the sender, which runs after the server accepts
    // an event.
    int saves = 0;
};

TEST_F(UsageSendTest, CountsGoOutOnceOneReachesAHundredAndLeaveOnlyWhenAccepted)
{
    Metrics counts;
    MetricsSender sender([this] { ++saves; });
    counts.setVisToggle(100);
    counts.setLayerGroupCreated(3);
    // Even with a counter at 100, nothing goes out before a session exists.
    EXPECT_FALSE(sender.check(&counts)) << "no session yet";
    openSession();

    // 99 is below the threshold.
    counts.setVisToggle(99);
    EXPECT_FALSE(sender.check(&counts));
    EXPECT_FALSE(sender.check(nullptr));
    counts.setVisToggle(100);
    ASSERT_TRUE(sender.check(&counts));
    // While an event is in flight, further checks send nothing.
    EXPECT_FALSE(sender.check(&counts)) << "one event at a time";
    counts.setLockToggle(2);
    // Only nonzero counts at send time go out. The LockToggle raised afterwards is absent.
    EXPECT_EQ(sentCounts(0), Json({{"LayerGroupCreated", 3}, {"VisToggle", 100}}));
    ASSERT_TRUE(answered(sender));
    // On acceptance the sent counters go to zero, while LockToggle, raised after the send, keeps
    // its 2.
    EXPECT_EQ(counts.visToggle(), 0);
    EXPECT_EQ(counts.layerGroupCreated(), 0);
    EXPECT_EQ(counts.lockToggle(), 2) << "counted while the event travelled";
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(sender.check(&counts));
}

TEST_F(UsageSendTest, ARefusedEventKeepsItsCountsForTheNextTick)
{
    Metrics counts;
    MetricsSender sender([this] { ++saves; });
    counts.setPrintToggle(250);
    openSession();

    // The server answers with status 500, so the event is refused.
    servers.setFault(Endpoint::Event, Fault::Status500);
    ASSERT_TRUE(sender.check(&counts));
    ASSERT_TRUE(answered(sender));
    // A refused event clears nothing and triggers no save.
    EXPECT_EQ(counts.printToggle(), 250);
    EXPECT_EQ(saves, 0);

    servers.setFault(Endpoint::Event, Fault::None);
    ASSERT_TRUE(sender.check(&counts));
    // The refused send was event 0, so the retry is event 1.
    EXPECT_EQ(sentCounts(1), Json({{"PrintToggle", 250}}));
    ASSERT_TRUE(answered(sender));
    EXPECT_EQ(counts.printToggle(), 0);
    EXPECT_EQ(saves, 1);
}

TEST_F(UsageSendTest, AnAnswerAfterTheSenderHasGoneChangesNothing)
{
    Metrics counts;
    counts.setVisToggle(120);
    openSession();
    std::unique_ptr<MetricsSender> sender(new MetricsSender([this] { ++saves; }));
    ASSERT_TRUE(sender->check(&counts));
    // The sender is destroyed while its event is still in flight.
    sender.reset();
    EXPECT_EQ(sentCounts(0), Json({{"VisToggle", 120}}));
    // The predicate is never true, so the loop runs for the full half second and lets the answer
    // arrive.
    pump([] { return false; }, 0.5);
    // With no sender left, the counts stay as they were and the callback never runs.
    EXPECT_EQ(counts.visToggle(), 120);
    EXPECT_EQ(saves, 0);
}

} // namespace
} // namespace kest
} // namespace orv
