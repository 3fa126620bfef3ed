// The public entry handle: kinds, conversions and the values built to store, over the
// simulated host with the fixture's reference audit after every test.
#include "support/DocumentDataFixture.h"

#include "core/document/Art.h"
#include "core/document/UID.h"
#include "platform/host/Faults.h"
#include "platform/sdk/AIEntry.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace orv
{
namespace core
{
namespace test
{
namespace
{

using ai::Array;
using ai::Dictionary;
using ai::Entry;
using ai::EntryType;

using PublicEntry = DocumentDataTest;

TEST_F(PublicEntry, HostKindsMapToPublicKinds)
{
    const struct
    {
        AIEntryType host;
        EntryType expected;
    } kinds[] = {{kAIIntegerEntryType, ai::IntEntryType},
                 {kAIBooleanEntryType, ai::BoolEntryType},
                 {kAIRealEntryType, ai::FloatEntryType},
                 {kAIStringEntryType, ai::StringEntryType},
                 {kAIUnicodeStringEntryType, ai::StringEntryType},
                 {kAIDictionaryEntryType, ai::DictEntryType},
                 {kAIArrayEntryType, ai::ArrayEntryType},
                 {kAIBinaryEntryType, ai::BinaryEntryType},
                 {kAIObjectReferenceEntryType, ai::ObjectRefEntryType},
                 {kAIUIDEntryType, ai::UIDEntryType},
                 {kAIUIDReferenceEntryType, ai::UIDEntryType},
                 {8, ai::UnknownEntryType},
                 {25, ai::UnknownEntryType}};
    Dictionary dict = documentDictionary();
    for (const auto& k : kinds)
    {
        const std::string key = "kind" + std::to_string(k.host);
        storeRaw(key, store().newEntry(k.host));
        Entry entry;
        ASSERT_TRUE(dict.getEntry(key, entry));
        EXPECT_EQ(entry.entryType(), k.expected) << "host kind " << k.host;
    }
    for (AIEntryType outside : {0, -1, 27, 1000})
        EXPECT_EQ(ai::__intEntryTypeToPubEntryType(outside), ai::UnknownEntryType) << outside;
    EXPECT_EQ(Entry().entryType(), ai::UnknownEntryType);
}

TEST_F(PublicEntry, ConversionsLeaveTheOutValueForAnotherKind)
{
    Entry real = Entry::FromFloat(0.75);
    Entry integer = Entry::FromInt(-1);
    int64_t n = 5;
    double d = 9.0;
    bool flag = true;
    std::string text = "kept";
    Dictionary dictOut;
    Array arrayOut;
    const Dictionary dictBefore = dictOut;
    EXPECT_FALSE(real.asInt(n));
    EXPECT_FALSE(integer.asFloat(d));
    EXPECT_FALSE(integer.asBool(flag));
    EXPECT_FALSE(integer.asString(text));
    EXPECT_FALSE(integer.asDict(dictOut));
    EXPECT_FALSE(Entry().asInt(n));
    EXPECT_EQ(n, 5);
    EXPECT_EQ(d, 9.0);
    EXPECT_TRUE(flag);
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(dictOut == dictBefore);
    EXPECT_TRUE(real.asFloat(d));
    EXPECT_EQ(d, 0.75);
    EXPECT_TRUE(integer.asInt(n));
    EXPECT_EQ(n, -1);
}

TEST_F(PublicEntry, ValuesBuiltToStore)
{
    const double largest = 3.4028234663852886e38;
    const struct
    {
        double given;
        double stored;
    } reals[] = {{std::nan(""), 0.0},
                 {std::numeric_limits<double>::infinity(), largest},
                 {-std::numeric_limits<double>::infinity(), -largest},
                 {1.0e-3, 1.0e-3}};
    for (const auto& r : reals)
    {
        double out = 1.0;
        ASSERT_TRUE(Entry::FromFloat(r.given).asFloat(out)) << r.given;
        EXPECT_EQ(out, r.stored) << r.given;
    }
    // Wider than the host's 32 bits: refused rather than cut to its low bits (3).
    EXPECT_TRUE(Entry::FromInt((int64_t(1) << 40) + 3).isEmpty());
    bool flag = false;
    EXPECT_TRUE(Entry::FromBool(true).asBool(flag));
    EXPECT_TRUE(flag);
    std::string text;
    EXPECT_TRUE(Entry::FromString("\xE2\x82\xAC 5").asString(text));
    EXPECT_EQ(text, "\xE2\x82\xAC 5");

    EXPECT_TRUE(Entry::FromDict(Dictionary(AIDictionaryRef(nullptr))).isEmpty());
    EXPECT_TRUE(Entry::FromArray(Array(AIArrayRef(nullptr))).isEmpty());
    Dictionary inner;
    Entry holding = Entry::FromDict(inner);
    Dictionary back;
    ASSERT_TRUE(holding.asDict(back));
    EXPECT_TRUE(back == inner);
    Array list;
    Array listBack;
    ASSERT_TRUE(Entry::FromArray(list).asArray(listBack));
    EXPECT_TRUE(listBack == list);
}

TEST_F(PublicEntry, EntriesOfOneHostReferenceCompareEqual)
{
    Dictionary dict = documentDictionary();
    ASSERT_TRUE(dict.setIntEntry("n", 3));
    Entry first;
    Entry second;
    ASSERT_TRUE(dict.getEntry("n", first));
    ASSERT_TRUE(dict.getEntry("n", second));
    EXPECT_TRUE(first == second);
    EXPECT_EQ(Entry(first.aiEntryRef()), first);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_TRUE(Entry() == Entry(AIEntryRef(nullptr)));
    EXPECT_TRUE(Entry() != first);
    Entry copy = Entry::FromInt(3);
    EXPECT_TRUE(copy != first);
    copy = first;
    EXPECT_TRUE(copy == first);
}

// Every conversion takes a reference of the entry whatever it answers, but a host call that fails
// without doing anything takes nothing: the reference added for it must come back, or the entry
// outlives whatever held it (the fixture's audit finds it alive once the document is closed).
class RefusedConversions : public DocumentDataTest
{
protected:
    Art newArt()
    {
        host::ArtRecord* record = document->makeArt(kAIArtTypePath);
        document->place(record, kPlaceInsideOnBottom, document->currentLayer()->group);
        return Art(record->handle());
    }

    // Makes the host fail the conversion once; refused answers whether that took a call.
    void refuseOnce(const char* conversion)
    {
        host.faults().failFunction(kAIEntrySuite, conversion, host::FaultMode::Once);
        failuresBefore = host.faults().failures(kAIEntrySuite, conversion);
    }
    bool refused(const char* conversion)
    {
        return host.faults().failures(kAIEntrySuite, conversion) == failuresBefore + 1;
    }

    int64_t failuresBefore = 0;
};

TEST_F(RefusedConversions, AConversionTheHostFailsGivesItsReferenceBack)
{
    storeRaw("bytes", store().newText(kAIStringEntryType, "b"));
    Entry bytes;
    ASSERT_TRUE(documentDictionary().getEntry("bytes", bytes));
    const Art art = newArt();
    using Convert = std::function<bool(const Entry&)>;
    const struct
    {
        const char* conversion;
        Entry entry;
        Convert convert;
    } cases[] = {
        {"ToBoolean", Entry::FromBool(true), [](const Entry& e) { bool v = false; return e.asBool(v) && v; }},
        {"ToInteger", Entry::FromInt(3), [](const Entry& e) { int64_t v = 0; return e.asInt(v) && v == 3; }},
        {"ToReal", Entry::FromFloat(0.5), [](const Entry& e) { double v = 0; return e.asFloat(v) && v == 0.5; }},
        {"ToUnicodeString", Entry::FromString("u"), [](const Entry& e) { std::string v; return e.asString(v) && v == "u"; }},
        {"ToString", bytes, [](const Entry& e) { std::string v; return e.asString(v) && v == "b"; }},
        {"ToDict", Entry::FromDict(Dictionary()), [](const Entry& e) { Dictionary v; return e.asDict(v); }},
        {"ToArray", Entry::FromArray(Array()), [](const Entry& e) { Array v; return e.asArray(v); }},
        {"ToUIDREF", Entry::FromArt(art), [](const Entry& e) { UID v; return e.asUID(v); }},
        {"ToUIDREF", Entry::FromArt(art), [&art](const Entry& e) { Art v; return e.asArt(v) && v == art; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.conversion);
        const AIEntryRef ref = c.entry.aiEntryRef();
        ASSERT_NE(ref, nullptr);
        const int32_t held = store().references(ref);
        refuseOnce(c.conversion);
        c.convert(c.entry);
        EXPECT_TRUE(refused(c.conversion));
        EXPECT_EQ(store().references(ref), held);
        // Let through, it spends the reference added for it and no other.
        EXPECT_TRUE(c.convert(c.entry));
        EXPECT_EQ(store().references(ref), held);
    }
}

// The art of a stored identifier is read straight from the reference the array hands out.
TEST_F(RefusedConversions, AnArtEntryReadWhileTheHostFailsTheConversionStaysHeldOnlyByItsArray)
{
    Array list;
    ASSERT_TRUE(list.appendEntry(Entry::FromArt(newArt())));
    Entry stored;
    ASSERT_TRUE(list.getEntry(0, stored));
    const int32_t held = store().references(stored.aiEntryRef());
    refuseOnce("ToUIDREF");
    Art art;
    EXPECT_FALSE(list.getArtEntry(0, art));
    EXPECT_TRUE(refused("ToUIDREF"));
    EXPECT_EQ(store().references(stored.aiEntryRef()), held);
    EXPECT_TRUE(list.getArtEntry(0, art));
    EXPECT_EQ(store().references(stored.aiEntryRef()), held);

    // With the question of the kind refused as well, the reference is kept rather than risked:
    // a leak (given back here by hand), never a release too many.
    refuseOnce("ToUIDREF");
    host.faults().failFunction(kAIEntrySuite, "GetType", host::FaultMode::Once);
    EXPECT_FALSE(list.getArtEntry(0, art));
    EXPECT_EQ(host.faults().failures(kAIEntrySuite, "GetType"), 1);
    EXPECT_EQ(store().references(stored.aiEntryRef()), held + 1);
    store().release(Kind::Entry, stored.aiEntryRef());

    // An entry of another kind the host refuses itself, spending the reference: nothing more
    // may be given back (the fixture's audit counts every release too many).
    ASSERT_TRUE(list.appendEntry(Entry::FromInt(7)));
    Entry number;
    ASSERT_TRUE(list.getEntry(1, number));
    const int32_t numberHeld = store().references(number.aiEntryRef());
    EXPECT_FALSE(list.getArtEntry(1, art));
    EXPECT_EQ(store().references(number.aiEntryRef()), numberHeld);
}

// An entry that holds a container or an identifier looks at it once more as it goes; refused,
// that look must still leave the entry dead once its last holder let go.
TEST_F(RefusedConversions, TheLastLookOfAnEntryAsItGoesLeavesNothingWhenRefused)
{
    const Art art = newArt();
    const struct
    {
        const char* conversion;
        std::function<Entry()> make;
    } cases[] = {{"ToDict", [] { return Entry::FromDict(Dictionary()); }},
                 {"ToArray", [] { return Entry::FromArray(Array()); }},
                 {"ToUIDREF", [&art] { return Entry::FromArt(art); }}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.conversion);
        AIEntryRef ref = nullptr;
        {
            Entry entry = c.make();
            ref = entry.aiEntryRef();
            ASSERT_EQ(store().references(ref), 1);
            refuseOnce(c.conversion);
        }
        EXPECT_TRUE(refused(c.conversion));
        EXPECT_EQ(store().references(ref), 0) << "the entry outlived its last holder";
    }
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
