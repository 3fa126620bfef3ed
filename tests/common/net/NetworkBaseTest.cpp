// The network base: the product code, the one key fetch of a process with the key server's
// proof, the encrypted envelope as the maker's servers open it, and the version data.
#include "common/net/PrivNetworkBase.h"

#include "common/net/NetworkFixture.h"
#include "core/crypto/Crypt.h"
#include "core/prefs/DictionaryPref.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/StringPref.h"
#include "core/values/Strings.h"
#include "platform/cocoa/Application.h"
#include "support/PeakMemory.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

namespace orv
{
namespace common
{
namespace
{

using namespace test;
using core::DictionaryPref;
using core::StringPref;
using core::crypt::aes::InitVector;
using core::crypt::aes::Key;
using Json = nlohmann::json;

class NetworkBaseTest : public NetworkTest
{
};

TEST_F(NetworkBaseTest, ProductCodeIsStoredOnlyWhenWellFormedAndNeverReplaced)
{
    // In these cases letters, digits, "-" and "_" are stored, while an empty code, a space, "/", a
    // newline, a non-ASCII byte or "." is refused.
    const struct
    {
        std::string code;
        bool stored;
    } cases[] = {{"kestrin", true},    {"Kes-trin_2", true}, {"", false},
                 {"kes trin", false},  {"kes/trin", false},  {"kestrin\n", false},
                 {"k\xc3\xa9", false}, {"a.b", false}};
    for (const auto& c : cases)
    {
        // A fresh record each time, because a code once stored is never replaced.
        freshRecord();
        PrivNetworkBase client(c.code);
        EXPECT_EQ(record->productCode, c.stored ? c.code : "") << c.code;
    }

    freshRecord();
    PrivNetworkBase refused("bad code");
    PrivNetworkBase first("kestrin");
    PrivNetworkBase second("other");
    // A refused code stores nothing, so the first well-formed one is kept and the second is
    // ignored.
    EXPECT_EQ(record->productCode, "kestrin");
}

TEST_F(NetworkBaseTest, KeyIsFetchedOnceAndAcceptedWithTheServersProof)
{
    PrivNetworkBase client("kestrin");
    const std::time_t before = std::time(nullptr);
    // Asked three times before the reply: one request, and a fetch under way each time.
    EXPECT_TRUE(client.getPublicKey());
    EXPECT_TRUE(client.getPublicKey());
    // Each call while the fetch is pending returns true, and only one request is made.
    EXPECT_TRUE(client.getPublicKey());
    ASSERT_TRUE(keyFetched());
    EXPECT_TRUE(record->keyVerified);
    EXPECT_EQ(record->serverKey.serialize(), servers.publicKeyText());
    // Once the key is verified, asking again still returns true and sends nothing.
    EXPECT_TRUE(client.getPublicKey());

    const auto requests = servers.exchanges(Endpoint::Key);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].host, "keys.orvane.example");
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/kestrin");
    ASSERT_EQ(requests[0].query.size(), 1u);
    // Seconds, ".", a random whole number: digits only, never a "-".
    const std::string time = requests[0].query.at("time");
    const size_t dot = time.find('.');
    ASSERT_NE(dot, std::string::npos) << time;
    const std::string seconds = time.substr(0, dot);
    const std::string number = time.substr(dot + 1);
    ASSERT_FALSE(seconds.empty());
    ASSERT_FALSE(number.empty());
    // A "-" from a negative random number would show up here as a non-digit.
    EXPECT_EQ((seconds + number).find_first_not_of("0123456789"), std::string::npos) << time;
    EXPECT_GE(std::stoll(seconds), before);
    EXPECT_LE(std::stoll(seconds), std::time(nullptr));
    // The random part fits a signed 32-bit integer.
    EXPECT_LE(std::stoll(number), 2147483647LL);
}

TEST_F(NetworkBaseTest, KeyWithoutAValidProofIsRefusedAndNotFetchedAgain)
{
    // A one-second timeout lets the Stall fault end quickly.
    orv::plat::__setInternetRequestTimeout(1.0);
    // A 576-bit key comes with a check made right: only its length betrays it.
    const Fault faults[] = {Fault::Status500,  Fault::EmptyBody,    Fault::NotBase64,
                            Fault::NotJson,    Fault::TimeAsNumber, Fault::CheckWithSeparator,
                            Fault::InvalidKey, Fault::ShortKey,     Fault::Stall};
    for (const Fault fault : faults)
    {
        SCOPED_TRACE(static_cast<int>(fault));
        // Each fault needs a new record, because a failed fetch blocks any further fetch for that
        // record.
        freshRecord();
        servers.setFault(Endpoint::Key, fault);
        const size_t sent = servers.count(Endpoint::Key);
        PrivNetworkBase client("kestrin");
        // The first call reports that a fetch has started even though it will fail.
        EXPECT_TRUE(client.getPublicKey());
        ASSERT_TRUE(keyFetched());
        EXPECT_FALSE(record->keyVerified);
        EXPECT_FALSE(record->serverKey.valid());
        // A failed fetch is never tried again in the process.
        EXPECT_FALSE(client.getPublicKey());
        // Pumps for 0.2 seconds so that a second request, if one were sent, would be counted.
        pump([] { return false; }, 0.2);
        EXPECT_EQ(servers.count(Endpoint::Key), sent + 1);

        // Nothing can be sealed without the key.
        DictionaryPref payload(nullptr, "");
        std::string envelope = "untouched";
        // With no verified key, encryptData fails and leaves the output string as it was.
        EXPECT_FALSE(client.encryptData(payload, Key(128), InitVector(), false, envelope));
        EXPECT_EQ(envelope, "untouched");
    }
}

TEST_F(NetworkBaseTest, OversizedKeyReplyIsRefusedQuicklyInLittleMemory)
{
    // The server sends 27 MB, never whole in its own memory; the reply may have 8 KiB.
    servers.setFault(Endpoint::Key, Fault::Huge);
    PrivNetworkBase client("kestrin");
    ASSERT_TRUE(orvtest::PeakMemory::reset());
    const long before = orvtest::PeakMemory::residentKiB();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(client.getPublicKey());
    ASSERT_TRUE(keyFetched());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(record->keyVerified);
    EXPECT_LT(seconds, 2.0);
    // Peak resident memory may grow by less than 4 MiB (4 × 1024 KiB) while the server sends 27
    // MB.
    EXPECT_LT(orvtest::PeakMemory::peakKiB() - before, 4 * 1024);
}

TEST_F(NetworkBaseTest, KeyIsNotFetchedWithoutAProductCodeOrARecord)
{
    PrivNetworkBase unnamed("not a code");
    // "not a code" contains spaces, so no code was stored and no fetch starts.
    EXPECT_FALSE(unnamed.getPublicKey());
    __setServicesRecord(nullptr);
    EXPECT_FALSE(unnamed.getPublicKey());
    __setServicesRecord(record);
    pump([] { return false; }, 0.2);
    EXPECT_EQ(servers.count(Endpoint::Key), 0u);
}

TEST_F(NetworkBaseTest, EnvelopeOpensOnTheServerToTheExactPayload)
{
    PrivNetworkBase client("kestrin");
    client.getPublicKey();
    ASSERT_TRUE(keyFetched());
    ASSERT_TRUE(record->keyVerified);

    // Holds a quote, a backslash, a newline, a tab, a control byte and multi-byte UTF-8 text, each
    // of which JSON must escape or carry through unchanged.
    const std::string awkward =
        "quote \" backslash \\ line\nfeed tab\t \x01 caf\xc3\xa9 \xe6\x97\xa5";
    DictionaryPref payload(nullptr, "");
    ASSERT_TRUE(payload.addMember(StringPref(awkward, "text")));
    ASSERT_TRUE(payload.addMember(core::NumberPref(12LL, "count")));
    const Key key(128);
    const InitVector iv;

    std::string envelope;
    ASSERT_TRUE(client.encryptData(payload, key, iv, false, envelope));
    std::string envelopeJson, opened, keyBytes, ivBytes;
    // The server gives back the envelope's JSON, the opened plaintext, and the key and IV bytes it
    // recovered.
    ASSERT_TRUE(servers.openEnvelope(envelope, envelopeJson, opened, keyBytes, ivBytes));
    // The opened text matches the dictionary's own stringify byte for byte.
    EXPECT_EQ(opened, payload.stringify());
    const Json parsed = Json::parse(opened);
    EXPECT_EQ(parsed["text"], awkward);
    EXPECT_EQ(parsed["count"], 12);
    EXPECT_EQ(std::vector<unsigned char>(keyBytes.begin(), keyBytes.end()), key.bytes());
    EXPECT_EQ(std::vector<unsigned char>(ivBytes.begin(), ivBytes.end()), iv.bytes());
    // Compact, members in the order "data", "iv", "key", each Base64 text.
    const Json members = Json::parse(envelopeJson);
    ASSERT_EQ(members.size(), 3u);
    // The text rebuilt in the order data, iv, key with no spaces must equal the envelope, which
    // proves it is compact and in that order.
    EXPECT_EQ(envelopeJson, "{\"data\":\"" + members["data"].get<std::string>() + "\",\"iv\":\"" +
                                members["iv"].get<std::string>() + "\",\"key\":\"" +
                                members["key"].get<std::string>() + "\"}");
    for (const auto& member : members)
        EXPECT_EQ(member.get<std::string>().find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);

    // For a URL the three Base64 characters that a query would change are escaped.
    std::string forURL;
    // With the URL flag set, "+", "/" and "=" become %2B, %2F and %3D. Undoing those escapes gives
    // an envelope that opens to the same payload.
    ASSERT_TRUE(client.encryptData(payload, key, iv, true, forURL));
    EXPECT_EQ(forURL.find_first_of("+/="), std::string::npos);
    std::string unescaped = core::strings::replaceAll(forURL, "%2B", "+");
    unescaped = core::strings::replaceAll(unescaped, "%2F", "/");
    unescaped = core::strings::replaceAll(unescaped, "%3D", "=");
    ASSERT_TRUE(servers.openEnvelope(unescaped, envelopeJson, opened, keyBytes, ivBytes));
    EXPECT_EQ(opened, payload.stringify());

    // An empty dictionary is bound and is sealed.
    ASSERT_TRUE(client.encryptData(DictionaryPref(nullptr, ""), key, iv, false, envelope));
    ASSERT_TRUE(servers.openEnvelope(envelope, envelopeJson, opened, keyBytes, ivBytes));
    EXPECT_EQ(opened, "{}");

    // Refusals leave the output alone.
    std::string untouched = "untouched";
    EXPECT_FALSE(client.encryptData(DictionaryPref(), key, iv, false, untouched));
    // A Key(100) is refused where Key(128) is accepted.
    EXPECT_FALSE(client.encryptData(payload, Key(100), iv, false, untouched));
    __setServicesRecord(nullptr);
    EXPECT_FALSE(client.encryptData(payload, key, iv, false, untouched));
    __setServicesRecord(record);
    // None of the three refusals wrote to the output.
    EXPECT_EQ(untouched, "untouched");
}

TEST_F(NetworkBaseTest, VersionDataIsAllTextAndAddsOnlyWhatIsAsked)
{
    PrivNetworkBase client("kestrin");
    DictionaryPref data(nullptr, "");
    ASSERT_TRUE(data.addMember(StringPref("x", "keep")));
    // With neither part asked for, the call succeeds and leaves the existing members alone.
    EXPECT_TRUE(client._initBasicVersionData(data, false, false, nullptr));
    EXPECT_EQ(data.stringify(), "{\"keep\":\"x\"}");

    const int32_t version[3] = {1, 9, 0};
    EXPECT_TRUE(client._initBasicVersionData(data, true, true, version));
    // Every number is written as a string, and the members come out in key order with "keep"
    // between the two that were added.
    EXPECT_EQ(data.stringify(),
              "{\"illustrator\":{\"bitness\":\"64\",\"opsys\":\"OSX-11.0\",\"platform\":\"M\","
              "\"version\":{\"major\":\"23\",\"minor\":\"0\",\"rev\":\"0\"}},\"keep\":\"x\","
              "\"product\":{\"name\":\"kestrin\",\"version\":{\"major\":\"1\",\"minor\":\"9\","
              "\"rev\":\"0\"}}}");

    // The system's release by the AppKit version; an older one than the table knows is the
    // table's first.
    const double appKit = cocoa::Application::appKitVersionNumber();
    const std::pair<double, const char*> releases[] = {{1404, "OSX-10.11"}, {1504, "OSX-10.12"},
                                                       {1561, "OSX-10.13"}, {1671, "OSX-10.14"},
                                                       {1894, "OSX-10.15"}, {2022, "OSX-11.0"}};
    for (const auto& release : releases)
    {
        cocoa::Application::setAppKitVersionNumber(release.first);
        DictionaryPref host(nullptr, "");
        ASSERT_TRUE(client._initBasicVersionData(host, true, false, nullptr));
        // Each AppKit number in the table maps to its release name.
        EXPECT_EQ(Json::parse(host.stringify())["illustrator"]["opsys"], release.second);
    }
    cocoa::Application::setAppKitVersionNumber(appKit);

    DictionaryPref product(nullptr, "");
    // Asking for the product part without a version array fails.
    EXPECT_FALSE(client._initBasicVersionData(product, false, true, nullptr));
    __setServicesRecord(nullptr);
    // Without a record the call fails even when nothing is asked for.
    EXPECT_FALSE(client._initBasicVersionData(product, false, false, nullptr));
    __setServicesRecord(record);
}

} // namespace
} // namespace common
} // namespace orv
