/*
 * Tests the host's dictionary, iterator, array and entry suites by calling them as a plug-in
 * would, while reading the host's store directly for what the suites do not show: reference
 * counts, live objects per kind and counted over-releases. The tests pin down the ownership rules.
 * A Set call or a conversion consumes the entry it is given, a Get call hands out a new reference,
 * and a container's death gives back what it holds. Dead handles are refused, answering -1 or
 * kBadParameterErr, and their releases are counted; identifier reference records alone are shown
 * serving again, and only after a quarantine. Documents, key order, iterators, deep copies and
 * injected faults are covered the same way.
 */
#include "HostTestSupport.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <set>

namespace orv
{
namespace host
{
namespace test
{
namespace
{

using Kind = Dictionaries::Kind;

class HostDictionariesTest : public HostTest
{
protected:
    const AIDictionarySuite& dict = gDictionarySuite;
    const AIDictionaryIteratorSuite& iter = gDictionaryIteratorSuite;
    const AIArraySuite& arrays = gArraySuite;
    const AIEntrySuite& entries = gEntrySuite;
    // The host's record keeper, read directly for counts the suites do not expose: live objects
    // per kind, over-releases per kind and references of a handle.
    Dictionaries& store = host.dictionaries();

    AIDictionaryRef newDictionary()
    {
        AIDictionaryRef out = nullptr;
        EXPECT_EQ(dict.CreateDictionary(&out), kNoErr);
        return out;
    }
    AIArrayRef newArray()
    {
        AIArrayRef out = nullptr;
        EXPECT_EQ(arrays.CreateArray(&out), kNoErr);
        return out;
    }
    // Keys come only from Key, which returns the same pointer for the same text; a key made any
    // other way is refused.
    AIDictKey key(const char* text) { return dict.Key(text); }

    // The keys an iterator shows walking forward from the start.
    std::vector<std::string> walk(AIDictionaryRef d)
    {
        std::vector<std::string> out;
        AIDictionaryIterator it = nullptr;
        EXPECT_EQ(dict.Begin(d, &it), kNoErr);
        // GetKey names the entry under the iterator; Begin took a reference on d, which the
        // Release below gives back.
        for (; !iter.AtEnd(it); iter.Next(it))
            out.push_back(dict.GetKeyString(iter.GetKey(it)));
        EXPECT_EQ(iter.Release(it), kNoErr);
        return out;
    }

    // References of any handle the store knows, of whatever kind; a dead record answers 0.
    int32_t refs(const void* handle) { return store.references(handle); }
};

TEST_F(HostDictionariesTest, SuitesAreRegisteredUnderTheirVersions)
{
    // Each suite must be registered under exactly this version and be the same table the fixture
    // calls through.
    EXPECT_EQ(&suite<AIDictionarySuite>(kAIDictionarySuite, 1009), &gDictionarySuite);
    EXPECT_EQ(&suite<AIDictionaryIteratorSuite>(kAIDictionaryIteratorSuite, 1004),
              &gDictionaryIteratorSuite);
    EXPECT_EQ(&suite<AIArraySuite>(kAIArraySuite, 1006), &gArraySuite);
    EXPECT_EQ(&suite<AIEntrySuite>(kAIEntrySuite, 1007), &gEntrySuite);
}

TEST_F(HostDictionariesTest, ReferenceCountsDecideLifetimeAndDeadHandlesAreRefused)
{
    // Counted from a baseline, so only this test's dictionary shows.
    const size_t before = store.live(Kind::Dictionary);
    AIDictionaryRef d = newDictionary();
    EXPECT_EQ(store.live(Kind::Dictionary), before + 1);
    // A new dictionary starts with one reference, so AddRef answers 2 and the next Release answers
    // 1.
    EXPECT_EQ(dict.AddRef(d), 2);
    EXPECT_EQ(dict.Release(d), 1);
    EXPECT_EQ(dict.SetIntegerEntry(d, key("a"), 1), kNoErr);
    // The last reference freed the dictionary and, with it, its one entry.
    EXPECT_EQ(dict.Release(d), 0);
    EXPECT_EQ(store.live(Kind::Dictionary), before);
    EXPECT_EQ(store.live(Kind::Entry), 0u) << "a dying dictionary gives its entries back";

    // The dead handle is never followed and never names a new object.
    EXPECT_EQ(dict.Release(d), -1);
    EXPECT_EQ(dict.AddRef(d), -1);
    EXPECT_EQ(store.overReleases(Kind::Dictionary), 1);
    EXPECT_EQ(dict.SetIntegerEntry(d, key("a"), 1), kBadParameterErr);
    EXPECT_FALSE(dict.IsKnown(d, key("a")));
    AIDictionaryRef other = newDictionary();
    EXPECT_NE(other, d);
    EXPECT_EQ(dict.Release(other), 0);

    // A handle of another kind is not a dictionary; nor is a made-up key.
    AIArrayRef a = newArray();
    // An array handle given to the dictionary suite is refused and counted against dictionaries,
    // which brings their count to 2 at the end; the foreign key and the empty text add nothing.
    EXPECT_EQ(dict.Release(reinterpret_cast<AIDictionaryRef>(a)), -1);
    EXPECT_EQ(arrays.Release(a), 0);
    AIDictionaryRef live = newDictionary();
    // It has the same text as an interned key, yet only pointers that Key handed out are keys.
    _t_AIDictKeyOpaque foreign{"a"};
    EXPECT_EQ(dict.SetIntegerEntry(live, &foreign, 1), kBadParameterErr);
    EXPECT_EQ(dict.Key(""), nullptr);
    EXPECT_EQ(dict.Key("k"), dict.Key("k")) << "keys are interned";
    EXPECT_EQ(dict.Release(live), 0);
    EXPECT_EQ(store.overReleases(Kind::Dictionary), 2);
}

TEST_F(HostDictionariesTest, TypedValuesReadBackOnlyAsTheirKind)
{
    AIDictionaryRef d = newDictionary();
    ASSERT_EQ(dict.SetBooleanEntry(d, key("b"), true), kNoErr);
    ASSERT_EQ(dict.SetIntegerEntry(d, key("i"), -7), kNoErr);
    ASSERT_EQ(dict.SetRealEntry(d, key("r"), 2.5), kNoErr);
    // The bytes read back unchanged, whatever their encoding.
    ASSERT_EQ(dict.SetStringEntry(d, key("s"), "bytes\xff"), kNoErr);
    ASSERT_EQ(dict.SetUnicodeStringEntry(d, key("u"), ai::UnicodeString("Grüße", 1)), kNoErr);

    AIBoolean b = 0;
    int32_t i = 0;
    AIReal r = 0;
    const char* s = nullptr;
    ai::UnicodeString u;
    EXPECT_EQ(dict.GetBooleanEntry(d, key("b"), &b), kNoErr);
    EXPECT_EQ(dict.GetIntegerEntry(d, key("i"), &i), kNoErr);
    EXPECT_EQ(dict.GetRealEntry(d, key("r"), &r), kNoErr);
    EXPECT_EQ(dict.GetStringEntry(d, key("s"), &s), kNoErr);
    EXPECT_EQ(dict.GetUnicodeStringEntry(d, key("u"), u), kNoErr);
    // true reads back as 1.
    EXPECT_EQ(b, 1);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(r, 2.5);
    EXPECT_STREQ(s, "bytes\xff");
    EXPECT_EQ(u.as_UTF8(), "Grüße");

    // Another kind, or no entry: an error and the out-value left alone. The 8-bit and the
    // Unicode strings are two kinds.
    struct Case
    {
        const char* key;
        AIErr integer, unicode, string;
    } cases[] = {{"b", kWrongTypeErr, kWrongTypeErr, kWrongTypeErr},
                 {"r", kWrongTypeErr, kWrongTypeErr, kWrongTypeErr},
                 {"s", kWrongTypeErr, kWrongTypeErr, kNoErr},
                 {"u", kWrongTypeErr, kNoErr, kWrongTypeErr},
                 {"missing", kNotFoundErr, kNotFoundErr, kNotFoundErr}};
    for (const Case& c : cases)
    {
        // Sentinels that a failing getter must leave untouched.
        int32_t value = 99;
        EXPECT_EQ(dict.GetIntegerEntry(d, key(c.key), &value), c.integer) << c.key;
        EXPECT_EQ(value, 99) << c.key;
        ai::UnicodeString text("kept");
        EXPECT_EQ(dict.GetUnicodeStringEntry(d, key(c.key), text), c.unicode) << c.key;
        if (c.unicode != kNoErr)
        {
            EXPECT_EQ(text.as_UTF8(), "kept") << c.key;
        }
        const char* bytes = "kept";
        EXPECT_EQ(dict.GetStringEntry(d, key(c.key), &bytes), c.string) << c.key;
        if (c.string != kNoErr)
        {
            EXPECT_STREQ(bytes, "kept") << c.key;
        }
    }
    // A null out-pointer or a null string is answered with a bad parameter error.
    EXPECT_EQ(dict.GetIntegerEntry(d, key("i"), nullptr), kBadParameterErr);
    EXPECT_EQ(dict.SetStringEntry(d, key("s"), nullptr), kBadParameterErr);

    // A setter replaces whatever kind was there.
    EXPECT_EQ(dict.SetRealEntry(d, key("b"), 1.0), kNoErr);
    // The key now holds a real, so the boolean getter fails.
    EXPECT_EQ(dict.GetBooleanEntry(d, key("b"), &b), kWrongTypeErr);
    EXPECT_EQ(dict.Release(d), 0);
    EXPECT_EQ(store.live(Kind::Entry), 0u);
}

TEST_F(HostDictionariesTest, EntriesAreConsumedBySetAndConversionsAndHandedOutByGet)
{
    AIDictionaryRef d = newDictionary();
    // A new entry has one reference, the caller's.
    AIEntryRef e = entries.FromInteger(42);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(entries.AddRef(e), 2); // the caller keeps one
    EXPECT_EQ(dict.SetEntry(d, key("n"), e), kNoErr);
    EXPECT_EQ(refs(e), 2) << "the dictionary holds the one SetEntry consumed";

    // GetEntry adds a reference to the stored entry, so the count goes from 2 to 3.
    AIEntryRef got = dict.GetEntry(d, key("n"));
    EXPECT_EQ(got, e) << "the stored entry itself";
    EXPECT_EQ(refs(e), 3);
    EXPECT_EQ(dict.GetEntry(d, key("none")), nullptr);

    int32_t value = 0;
    // The conversion takes the reference that GetEntry gave, bringing the count from 3 back to 2.
    EXPECT_EQ(entries.ToInteger(got, &value), kNoErr);
    EXPECT_EQ(value, 42);
    EXPECT_EQ(refs(e), 2) << "a conversion consumes a reference";
    AIBoolean flag = 7;
    // The kind is wrong, so flag stays 7, yet the caller's last reference is consumed, 2 to 1,
    // leaving only the dictionary's.
    EXPECT_EQ(entries.ToBoolean(e, &flag), kWrongTypeErr);
    EXPECT_EQ(flag, 7);
    EXPECT_EQ(refs(e), 1) << "even when it answers an error";
    EXPECT_EQ(entries.GetType(e), kAIIntegerEntryType);
    EXPECT_EQ(refs(e), 1) << "the kind costs nothing";

    // Replacing the value gives the old entry back.
    EXPECT_EQ(dict.SetBooleanEntry(d, key("n"), false), kNoErr);
    // Replacing the value gave back the dictionary's reference, which was the last one, so the
    // entry is gone and the caller's release below is refused and counted.
    EXPECT_EQ(store.findEntry(e), nullptr);
    EXPECT_EQ(entries.Release(e), -1);
    EXPECT_EQ(store.overReleases(Kind::Entry), 1);

    // SetEntry into a dead dictionary still takes the entry; a dead entry is refused.
    AIEntryRef orphan = entries.FromReal(1.0);
    AIDictionaryRef dead = newDictionary();
    dict.Release(dead);
    EXPECT_EQ(dict.SetEntry(dead, key("x"), orphan), kBadParameterErr);
    EXPECT_EQ(store.findEntry(orphan), nullptr);
    EXPECT_EQ(dict.SetEntry(d, key("x"), orphan), kBadParameterErr);
    EXPECT_FALSE(dict.IsKnown(d, key("x")));

    EXPECT_EQ(dict.Release(d), 0);
    EXPECT_EQ(store.live(Kind::Entry), 0u);
}

TEST_F(HostDictionariesTest, AReleaseTooManyOfAStoredObjectShowsWhenItsHolderLetsGo)
{
    // A plug-in gives back one reference more than it got: the stored entry dies under its
    // dictionary, which then neither hands it out nor reads it, and counts its own release.
    AIDictionaryRef d = newDictionary();
    dict.SetIntegerEntry(d, key("n"), 1);
    AIEntryRef got = dict.GetEntry(d, key("n"));
    // The first release gives back GetEntry's reference and the second the dictionary's own, so
    // the entry dies at 0 with no over-release counted yet.
    EXPECT_EQ(entries.Release(got), 1);
    EXPECT_EQ(entries.Release(got), 0);
    EXPECT_EQ(store.overReleases(Kind::Entry), 0) << "not yet visible";
    // A dead stored entry is neither handed out nor read; value keeps 5.
    EXPECT_EQ(dict.GetEntry(d, key("n")), nullptr);
    int32_t value = 5;
    EXPECT_EQ(dict.GetIntegerEntry(d, key("n"), &value), kBadParameterErr);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(dict.Release(d), 0);
    // Releasing the dictionary gives back its reference to the dead entry, and that is the release
    // counted.
    EXPECT_EQ(store.overReleases(Kind::Entry), 1);

    // The same for a document's dictionary, seen when the document closes.
    Document* doc = host.documents().create("Doc");
    AIDictionaryRef own = nullptr;
    ASSERT_EQ(gDocumentSuite.GetDictionary(&own), kNoErr);
    // GetDictionary handed the caller a reference besides the document's own; the second release
    // takes the document's, so the close counts a dictionary over-release.
    EXPECT_EQ(dict.Release(own), 1);
    EXPECT_EQ(dict.Release(own), 0);
    ASSERT_TRUE(host.documents().close(doc));
    EXPECT_EQ(store.overReleases(Kind::Dictionary), 1);
}

// A document marks what it reaches, at any depth, by its serial number, as it closes and when
// asked; a mark goes with its record, and two documents never share a serial.
TEST_F(HostDictionariesTest, DocumentsMarkWhatTheyReachAndTheMarksDieWithTheRecords)
{
    Document* first = host.documents().create("First");
    AIDictionaryRef own = nullptr;
    ASSERT_EQ(gDocumentSuite.GetDictionary(&own), kNoErr);
    AIArrayRef list = newArray();
    // AppendEntry consumes the new entry, so the array holds its only reference.
    ASSERT_EQ(arrays.AppendEntry(list, entries.FromInteger(4)), kNoErr);
    ASSERT_EQ(dict.SetArrayEntry(own, key("list"), list), kNoErr);
    // arrays.GetEntry hands the test a reference of its own, given back at the end.
    AIEntryRef kept = arrays.GetEntry(list, 0);
    AIEntryRef unstored = entries.FromInteger(5);
    EXPECT_EQ(store.reachedBy(kept), nullptr) << "nothing marked before it is asked";
    // Marks every record reachable from the document's dictionary, through arrays and entries,
    // with the document's serial.
    first->noteReach();
    const uint64_t serial = first->serial();
    for (const void* record : {static_cast<const void*>(own), static_cast<const void*>(list),
                               static_cast<const void*>(kept)})
    {
        ASSERT_NE(store.reachedBy(record), nullptr);
        EXPECT_EQ(*store.reachedBy(record), std::vector<uint64_t>{serial});
    }
    // An entry stored nowhere is reached by no document.
    EXPECT_EQ(store.reachedBy(unstored), nullptr);

    // Closing, the document marks again; a second document has a serial of its own.
    EXPECT_EQ(dict.Release(own), 1);
    ASSERT_TRUE(host.documents().close(first));
    Document* second = host.documents().create("Second");
    EXPECT_NE(second->serial(), serial);
    // The entry still has the test's reference after the close freed the dictionary, which left
    // the array with only the test's reference.
    ASSERT_NE(store.reachedBy(kept), nullptr) << "the entry outlives its document";
    // Freeing the array gives back its reference to the entry, leaving the test's, which the
    // release below ends.
    EXPECT_EQ(arrays.Release(list), 0);
    EXPECT_EQ(store.reachedBy(list), nullptr) << "the mark went with the array";
    EXPECT_NE(store.reachedBy(kept), nullptr);
    EXPECT_EQ(entries.Release(kept), 0);
    EXPECT_EQ(store.reachedBy(kept), nullptr) << "the mark went with the entry";
    EXPECT_EQ(entries.Release(unstored), 0);
    ASSERT_TRUE(host.documents().close(second));
}

// Identifier references are made and given back on every lookup of art: a dead one's record
// serves a new reference again, but only once a quarantine of later ones has died after it,
// and never while an entry still points at it.
TEST_F(HostDictionariesTest, DeadIdentifierReferencesServeAgainOnlyAfterTheirQuarantine)
{
    // The number of references that must die after a dead one before its record serves again.
    const size_t quarantine = Dictionaries::uidrefQuarantine;
    UIDRecord* uid = store.newUID(nullptr);
    UIDREFRecord* first = store.newUIDREF(uid);
    // first dies at once and enters the quarantine.
    EXPECT_EQ(store.release(Kind::UIDREF, first), 0);
    std::set<const void*> records{first};
    // Together with first this makes quarantine distinct dead records. With a quarantine of 3,
    // first and two others die, and the third new reference reuses first.
    for (size_t i = 1; i < quarantine; ++i)
    {
        UIDREFRecord* ref = store.newUIDREF(uid);
        ASSERT_TRUE(records.insert(ref).second) << "a record served again too early, at " << i;
        EXPECT_EQ(store.release(Kind::UIDREF, ref), 0);
    }
    // Still dead, still refused and counted; the next reference is the first one's turn.
    EXPECT_EQ(store.release(Kind::UIDREF, first), -1);
    EXPECT_EQ(store.overReleases(Kind::UIDREF), 1);
    // The quarantine has filled, so the next reference takes first's record with a fresh count of
    // 1.
    UIDREFRecord* again = store.newUIDREF(uid);
    EXPECT_EQ(again, first);
    EXPECT_EQ(store.live(Kind::UIDREF), 1u);
    EXPECT_EQ(store.references(again), 1);
    EXPECT_EQ(store.release(Kind::UIDREF, again), 0);
    // However many references come and go, no record is added: memory stays bounded.
    for (size_t i = 0; i < 3 * quarantine; ++i)
    {
        UIDREFRecord* ref = store.newUIDREF(uid);
        ASSERT_EQ(records.count(ref), 1u) << "a new record at " << i;
        store.release(Kind::UIDREF, ref);
    }

    // A plug-in gives back one reference too many of a reference an entry holds: the dead
    // record never serves another reference while the entry points at it.
    UIDREFRecord* held = store.newUIDREF(uid);
    // The entry takes a reference of its own, so the test's two releases answer 1 and then 0; the
    // second is one too many and kills the record under the entry.
    EntryRecord* entry = store.newUIDREFEntry(held);
    EXPECT_EQ(store.release(Kind::UIDREF, held), 1);
    EXPECT_EQ(store.release(Kind::UIDREF, held), 0);
    // Twice the quarantine of new references never reach the record the entry still points at.
    for (size_t i = 0; i < 2 * quarantine; ++i)
    {
        UIDREFRecord* ref = store.newUIDREF(uid);
        ASSERT_NE(ref, held) << "the entry's record served again at " << i;
        store.release(Kind::UIDREF, ref);
    }
    // Freeing the entry gives back its reference to the dead record, counted as the second
    // over-release.
    store.release(entry);
    EXPECT_EQ(store.overReleases(Kind::UIDREF), 2) << "the entry's own release is counted";
    EXPECT_EQ(store.live(Kind::UIDREF), 0u);
    EXPECT_EQ(store.live(Kind::Entry), 0u);
    store.release(uid);
    EXPECT_EQ(store.live(Kind::UID), 0u);
}

TEST_F(HostDictionariesTest, EntryConversionsOfEveryKind)
{
    AIDictionaryRef inner = newDictionary();
    AIArrayRef list = newArray();
    AIEntryRef fromDict = entries.FromDict(inner);
    AIEntryRef fromArray = entries.FromArray(list);
    // The caller's reference plus the entry's own make 2.
    EXPECT_EQ(refs(inner), 2) << "the entry holds the dictionary";
    EXPECT_EQ(entries.GetType(fromDict), kAIDictionaryEntryType);
    EXPECT_EQ(entries.GetType(fromArray), kAIArrayEntryType);

    AIDictionaryRef out = nullptr;
    // ToDict consumes the entry, whose reference on inner passes to the caller, so the count stays
    // 2.
    EXPECT_EQ(entries.ToDict(fromDict, &out), kNoErr);
    EXPECT_EQ(out, inner);
    EXPECT_EQ(refs(inner), 2) << "the consumed entry let go, the caller got one";
    EXPECT_EQ(store.findEntry(fromDict), nullptr);
    // The caller's reference is given back; the test's original one remains.
    EXPECT_EQ(dict.Release(out), 1);
    AIArrayRef outArray = nullptr;
    EXPECT_EQ(entries.ToArray(fromArray, &outArray), kNoErr);
    EXPECT_EQ(outArray, list);
    EXPECT_EQ(arrays.Release(outArray), 1);

    // The 8-bit text stays readable after the conversion took the entry's last reference.
    AIEntryRef bytes = entries.FromString("abc");
    const char* text = nullptr;
    EXPECT_EQ(entries.ToString(bytes, &text), kNoErr);
    EXPECT_EQ(store.findEntry(bytes), nullptr);
    EXPECT_STREQ(text, "abc");

    AIEntryRef unicode = entries.FromUnicodeString(ai::UnicodeString("π", 1));
    EXPECT_EQ(entries.GetType(unicode), kAIUnicodeStringEntryType);
    ai::UnicodeString back;
    EXPECT_EQ(entries.ToUnicodeString(unicode, back), kNoErr);
    EXPECT_EQ(back.as_UTF8(), "π");

    AIEntryRef real = entries.FromReal(-0.5);
    AIReal r = 0;
    EXPECT_EQ(entries.ToReal(real, &r), kNoErr);
    EXPECT_EQ(r, -0.5);

    // Kinds without suite calls come from the host; they convert to nothing.
    for (AIEntryType kind : {kAIBinaryEntryType, kAIUIDEntryType, kAIUIDReferenceEntryType,
                             kAIObjectReferenceEntryType})
    {
        // Kinds that have no From call are made through the store directly.
        EntryRecord* made = store.newEntry(kind);
        EXPECT_EQ(entries.GetType(made->handle()), kind);
        int32_t value = 5;
        EXPECT_EQ(entries.ToInteger(made->handle(), &value), kWrongTypeErr);
        EXPECT_EQ(value, 5);
    }

    // Null inputs make no entry, and a null entry has the unknown kind.
    EXPECT_EQ(entries.FromDict(nullptr), nullptr);
    EXPECT_EQ(entries.FromString(nullptr), nullptr);
    EXPECT_EQ(entries.GetType(nullptr), kAIUnknownEntryType);
    // Only the test's original references are left, so both containers die here.
    EXPECT_EQ(dict.Release(inner), 0);
    EXPECT_EQ(arrays.Release(list), 0);
    EXPECT_EQ(store.live(Kind::Entry), 0u);
    EXPECT_EQ(store.live(Kind::Array), 0u);
}

TEST_F(HostDictionariesTest, StoredContainersAreSharedNotCopiedAndCascadeWhenFreed)
{
    AIDictionaryRef root = newDictionary();
    AIArrayRef groups = newArray();
    // SetArrayEntry adds the dictionary's reference, so the caller's release leaves 1.
    ASSERT_EQ(dict.SetArrayEntry(root, key("groups"), groups), kNoErr);
    EXPECT_EQ(arrays.Release(groups), 1);

    // Appending through the fetched array shows up in the dictionary's own.
    AIArrayRef fetched = nullptr;
    // The fetched array is the stored one with one more reference, not a copy.
    ASSERT_EQ(dict.GetArrayEntry(root, key("groups"), &fetched), kNoErr);
    EXPECT_EQ(fetched, groups);
    AIDictionaryRef group = newDictionary();
    ASSERT_EQ(dict.SetStringEntry(group, key("name"), "g1"), kNoErr);
    // The entry holds group, so the caller's release of group leaves 1, and the fetched array's
    // release leaves only the dictionary's.
    ASSERT_EQ(arrays.AppendEntry(fetched, entries.FromDict(group)), kNoErr);
    EXPECT_EQ(arrays.Release(fetched), 1);
    EXPECT_EQ(dict.Release(group), 1);

    AIArrayRef again = nullptr;
    ASSERT_EQ(dict.GetArrayEntry(root, key("groups"), &again), kNoErr);
    EXPECT_EQ(arrays.Count(again), 1);
    AIDictionaryRef first = nullptr;
    ASSERT_EQ(arrays.GetDictEntry(again, 0, &first), kNoErr);
    const char* name = nullptr;
    EXPECT_EQ(dict.GetStringEntry(first, key("name"), &name), kNoErr);
    EXPECT_STREQ(name, "g1");
    EXPECT_EQ(dict.Release(first), 1);
    EXPECT_EQ(arrays.Release(again), 1);

    // Freeing the root frees the array it held, the group dictionary in that array and every entry
    // along the way.
    EXPECT_EQ(dict.Release(root), 0);
    EXPECT_EQ(store.live(Kind::Dictionary), 0u);
    EXPECT_EQ(store.live(Kind::Array), 0u);
    EXPECT_EQ(store.live(Kind::Entry), 0u);
}

TEST_F(HostDictionariesTest, NoContainerCanHoldItself)
{
    AIDictionaryRef outer = newDictionary();
    AIArrayRef list = newArray();
    ASSERT_EQ(dict.SetArrayEntry(outer, key("list"), list), kNoErr);
    AIDictionaryRef other = newDictionary();

    // A dictionary set into itself is refused.
    EXPECT_EQ(dict.SetDictEntry(outer, key("self"), outer), kBadParameterErr);
    // The refusal holds directly or through an array the dictionary holds; the refused FromDict
    // and FromArray entries are given back.
    EXPECT_EQ(arrays.AppendEntry(list, entries.FromDict(outer)), kBadParameterErr);
    EXPECT_EQ(arrays.AppendEntry(list, entries.FromArray(list)), kBadParameterErr);
    // The one left is outer's entry holding list.
    EXPECT_EQ(store.live(Kind::Entry), 1u) << "refused entries are given back";
    // Sharing is fine: the same dictionary twice.
    EXPECT_EQ(dict.SetDictEntry(outer, key("a"), other), kNoErr);
    EXPECT_EQ(arrays.AppendEntry(list, entries.FromDict(other)), kNoErr);
    // The caller's, outer's entry and list's entry.
    EXPECT_EQ(refs(other), 3);

    // An exchange between two arrays must not move an array into itself.
    AIArrayRef holder = newArray();
    ASSERT_EQ(arrays.AppendEntry(holder, entries.FromArray(list)), kNoErr);
    ASSERT_EQ(arrays.AppendEntry(list, entries.FromInteger(1)), kNoErr);
    // holder[0] is list, so the swap would put list into list[1]; it is refused.
    EXPECT_EQ(arrays.SwapEntries(holder, 0, list, 1), kBadParameterErr);

    // The caller's reference of the three goes, leaving the 2 held by outer and list.
    EXPECT_EQ(dict.Release(other), 2);
    // Freeing holder gives back its reference to list, leaving outer's.
    EXPECT_EQ(arrays.Release(holder), 0);
    EXPECT_EQ(arrays.Release(list), 1);
    // The cascade frees list and other through outer.
    EXPECT_EQ(dict.Release(outer), 0);
    EXPECT_EQ(store.live(Kind::Dictionary) + store.live(Kind::Array) + store.live(Kind::Entry), 0u);
}

TEST_F(HostDictionariesTest, KeysKeepTheOrderOfFirstStoring)
{
    AIDictionaryRef d = newDictionary();
    for (const char* k : {"b", "-reserved", "a", "c"})
        dict.SetIntegerEntry(d, key(k), 1);
    // A new value for a key already present keeps the key's place.
    dict.SetIntegerEntry(d, key("b"), 2); // replaced in place
    EXPECT_EQ(walk(d), (std::vector<std::string>{"b", "-reserved", "a", "c"}));
    // Deleting a key and storing it again moves it to the end.
    EXPECT_EQ(dict.DeleteEntry(d, key("b")), kNoErr);
    EXPECT_EQ(dict.DeleteEntry(d, key("b")), kNoErr) << "an absent key deletes fine";
    dict.SetIntegerEntry(d, key("b"), 3);
    EXPECT_EQ(walk(d), (std::vector<std::string>{"-reserved", "a", "c", "b"}));
    EXPECT_EQ(dict.Release(d), 0);
}

TEST_F(HostDictionariesTest, IteratorsSurviveDeletionAndStepBothWays)
{
    AIDictionaryRef d = newDictionary();
    for (const char* k : {"a", "b", "c"})
        dict.SetIntegerEntry(d, key(k), 1);

    AIDictionaryIterator it = nullptr;
    ASSERT_EQ(dict.Begin(d, &it), kNoErr);
    EXPECT_EQ(refs(d), 2) << "the iterator holds its dictionary";
    // At the first entry there is no step back.
    EXPECT_EQ(iter.Prev(it), kOutOfRangeErr);
    EXPECT_STREQ(dict.GetKeyString(iter.GetKey(it)), "a");

    // Deleting the entry under the iterator leaves it in place; Next goes on from there.
    EXPECT_EQ(dict.DeleteEntry(d, key("a")), kNoErr);
    EXPECT_FALSE(iter.AtEnd(it));
    // The deleted slot has no key, but the iterator is not at its end.
    EXPECT_EQ(iter.GetKey(it), nullptr);
    EXPECT_EQ(iter.Next(it), kNoErr);
    EXPECT_STREQ(dict.GetKeyString(iter.GetKey(it)), "b");

    // Step, then delete the key stepped from (what clearing does).
    AIDictKey previous = iter.GetKey(it);
    EXPECT_EQ(iter.Next(it), kNoErr);
    EXPECT_EQ(dict.DeleteEntry(d, previous), kNoErr);
    EXPECT_STREQ(dict.GetKeyString(iter.GetKey(it)), "c");
    EXPECT_EQ(iter.Next(it), kNoErr);
    EXPECT_TRUE(iter.AtEnd(it));
    EXPECT_EQ(iter.GetKey(it), nullptr);
    // Past the end, Next fails.
    EXPECT_EQ(iter.Next(it), kOutOfRangeErr);

    // From the end, back to the last entry; a copy stands at the same place.
    EXPECT_EQ(iter.Prev(it), kNoErr);
    EXPECT_STREQ(dict.GetKeyString(iter.GetKey(it)), "c");
    AIDictionaryIterator copy = nullptr;
    ASSERT_EQ(iter.Copy(it, &copy), kNoErr);
    EXPECT_TRUE(iter.IsEqual(it, copy));
    EXPECT_EQ(iter.Next(copy), kNoErr);
    EXPECT_FALSE(iter.IsEqual(it, copy));
    // it and copy.
    EXPECT_EQ(store.live(Kind::Iterator), 2u);

    // The dictionary outlives its handle while iterators hold it.
    EXPECT_EQ(dict.Release(d), 2);
    EXPECT_EQ(iter.Release(it), kNoErr);
    // A second release of a dead iterator is refused and counted.
    EXPECT_EQ(iter.Release(it), kBadParameterErr);
    EXPECT_EQ(store.overReleases(Kind::Iterator), 1);
    EXPECT_TRUE(iter.AtEnd(it)) << "a dead iterator is at its end";
    EXPECT_EQ(iter.Release(copy), kNoErr);
    // The last iterator's release freed the dictionary.
    EXPECT_EQ(store.findDictionary(d), nullptr);
    EXPECT_EQ(store.live(Kind::Iterator), 0u);

    AIDictionaryRef empty = newDictionary();
    ASSERT_EQ(dict.Begin(empty, &it), kNoErr);
    EXPECT_TRUE(iter.AtEnd(it));
    // Begin on an empty dictionary stands at the end, so Prev fails as well.
    EXPECT_EQ(iter.Prev(it), kOutOfRangeErr);
    iter.Release(it);
    dict.Release(empty);
}

TEST_F(HostDictionariesTest, ArrayIndexesSwapsAndRangeErrors)
{
    AIArrayRef a = newArray();
    for (int32_t v : {3, 1, 2})
        ASSERT_EQ(arrays.AppendEntry(a, entries.FromInteger(v)), kNoErr);
    EXPECT_EQ(arrays.Count(a), 3);

    // Swapping within one array is allowed: 3,1,2 becomes 1,3,2.
    EXPECT_EQ(arrays.SwapEntries(a, 0, a, 1), kNoErr);
    int32_t v = 0;
    arrays.GetIntegerEntry(a, 0, &v);
    EXPECT_EQ(v, 1);
    arrays.GetIntegerEntry(a, 1, &v);
    EXPECT_EQ(v, 3);

    // -1 and 3 both fall outside a count of 3.
    for (int32_t bad : {-1, 3})
    {
        v = 77;
        EXPECT_EQ(arrays.GetIntegerEntry(a, bad, &v), kOutOfRangeErr) << bad;
        EXPECT_EQ(v, 77);
        EXPECT_EQ(arrays.SetIntegerEntry(a, bad, 1), kOutOfRangeErr) << bad;
        EXPECT_EQ(arrays.DeleteEntry(a, bad), kOutOfRangeErr) << bad;
        EXPECT_EQ(arrays.SwapEntries(a, 0, a, bad), kOutOfRangeErr) << bad;
        EXPECT_EQ(arrays.GetEntry(a, bad), nullptr) << bad;
        AIEntryRef e = entries.FromBoolean(true);
        EXPECT_EQ(arrays.SetEntry(a, bad, e), kOutOfRangeErr) << bad;
        EXPECT_EQ(store.findEntry(e), nullptr) << "the entry was given all the same";
    }
    EXPECT_EQ(arrays.Count(a), 3);

    // A setter at an index replaces whatever kind was there.
    EXPECT_EQ(arrays.SetStringEntry(a, 2, "two"), kNoErr);
    EXPECT_EQ(arrays.GetIntegerEntry(a, 2, &v), kWrongTypeErr);
    // Deleting shifts the later entries down: 1,3,"two" becomes 3,"two".
    EXPECT_EQ(arrays.DeleteEntry(a, 0), kNoErr);
    EXPECT_EQ(arrays.Count(a), 2);
    arrays.GetIntegerEntry(a, 0, &v);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(arrays.Release(a), 0);
    // A dead array counts as empty.
    EXPECT_EQ(arrays.Count(a), 0);
    EXPECT_EQ(store.live(Kind::Entry), 0u);
}

TEST_F(HostDictionariesTest, CopyIsDeepAndKeepsSharingWithinTheCopy)
{
    AIArrayRef source = newArray();
    AIDictionaryRef shared = newDictionary();
    dict.SetIntegerEntry(shared, key("n"), 1);
    // The same dictionary goes in twice, to see whether the copy keeps that sharing.
    arrays.AppendEntry(source, entries.FromDict(shared));
    arrays.AppendEntry(source, entries.FromDict(shared));
    arrays.AppendEntry(source, entries.FromUnicodeString(ai::UnicodeString("t", 1)));

    AIArrayRef copy = nullptr;
    ASSERT_EQ(arrays.Copy(source, &copy), kNoErr);
    ASSERT_NE(copy, source);
    EXPECT_EQ(arrays.Count(copy), 3);
    AIDictionaryRef first = nullptr, second = nullptr;
    arrays.GetDictEntry(copy, 0, &first);
    arrays.GetDictEntry(copy, 1, &second);
    EXPECT_NE(first, shared);
    // The dictionary is copied once and shared within the copy, as it is in the source.
    EXPECT_EQ(first, second);
    dict.SetIntegerEntry(first, key("n"), 2);
    int32_t n = 0;
    dict.GetIntegerEntry(shared, key("n"), &n);
    EXPECT_EQ(n, 1) << "the original is untouched";
    ai::UnicodeString text;
    EXPECT_EQ(arrays.GetUnicodeStringEntry(copy, 2, text), kNoErr);
    EXPECT_EQ(text.as_UTF8(), "t");

    // Each GetDictEntry gave a reference, so the copy's dictionary needs two releases; shared is
    // then held only by the source's entries.
    dict.Release(first);
    dict.Release(second);
    dict.Release(shared);
    EXPECT_EQ(arrays.Release(copy), 0);
    EXPECT_EQ(arrays.Release(source), 0);
    EXPECT_EQ(store.live(Kind::Dictionary) + store.live(Kind::Array) + store.live(Kind::Entry), 0u);
}

TEST_F(HostDictionariesTest, EachDocumentKeepsOneDictionaryUntilItCloses)
{
    const AIDocumentSuite& documents = gDocumentSuite;
    // Starts non-null, so the test shows the call clears the out-value when no document is open.
    AIDictionaryRef none = reinterpret_cast<AIDictionaryRef>(&host);
    EXPECT_EQ(documents.GetDictionary(&none), kNoDocumentErr);
    EXPECT_EQ(none, nullptr);
    // Asking without a document makes no dictionary.
    EXPECT_EQ(store.live(Kind::Dictionary), 0u);

    Document* doc = host.documents().create("One");
    AIDictionaryRef d1 = nullptr, d2 = nullptr;
    ASSERT_EQ(documents.GetDictionary(&d1), kNoErr);
    ASSERT_EQ(documents.GetDictionary(&d2), kNoErr);
    EXPECT_EQ(d1, d2);
    EXPECT_EQ(d1, doc->dictionary()->handle());
    EXPECT_EQ(refs(d1), 3) << "the document's own and one per call";
    dict.SetIntegerEntry(d1, key("kept"), 1);

    Document* other = host.documents().create("Two");
    AIDictionaryRef front = nullptr;
    ASSERT_EQ(documents.GetDictionary(&front), kNoErr);
    // GetDictionary answers for the frontmost document, here the one made last.
    EXPECT_NE(front, d1) << "the frontmost document's";
    EXPECT_EQ(dict.Release(front), 1);

    // Closing gives the document's reference back; what a caller holds stays usable.
    ASSERT_TRUE(host.documents().close(doc));
    // The close gave back the document's reference, 3 to 2.
    EXPECT_EQ(refs(d1), 2);
    EXPECT_TRUE(dict.IsKnown(d1, key("kept")));
    dict.Release(d1);
    // d1 and d2 are one handle, so the second release frees it.
    EXPECT_EQ(dict.Release(d2), 0);
    ASSERT_TRUE(host.documents().close(other));
    EXPECT_EQ(store.live(Kind::Dictionary), 0u);
    EXPECT_EQ(store.live(Kind::Entry), 0u);
}

TEST_F(HostDictionariesTest, InjectedFailuresDoNothing)
{
    AIDictionaryRef d = newDictionary();
    AIEntryRef e = entries.FromInteger(1);
    // The next SetEntry is made to fail; the retry below succeeds.
    host.faults().failFunction(kAIDictionarySuite, "SetEntry");
    EXPECT_EQ(dict.SetEntry(d, key("k"), e), kInjectedFaultErr);
    EXPECT_EQ(refs(e), 1) << "a call made to fail consumes nothing";
    EXPECT_FALSE(dict.IsKnown(d, key("k")));
    EXPECT_EQ(dict.SetEntry(d, key("k"), e), kNoErr);

    host.faults().failFunction(kAIDictionarySuite, "Release");
    // A Release made to fail still answers 0 but gives nothing back.
    EXPECT_EQ(dict.Release(d), 0);
    EXPECT_EQ(refs(d), 1);
    host.faults().failFunction(kAIEntrySuite, "ToInteger");
    AIEntryRef got = dict.GetEntry(d, key("k"));
    int32_t value = 5;
    EXPECT_EQ(entries.ToInteger(got, &value), kInjectedFaultErr);
    EXPECT_EQ(value, 5);
    // GetEntry added a reference, and the failed ToInteger consumed none.
    EXPECT_EQ(refs(got), 2);
    EXPECT_EQ(entries.Release(got), 1);
    // The dictionary frees its entry, leaving no entries live.
    EXPECT_EQ(dict.Release(d), 0);
    EXPECT_EQ(store.live(Kind::Entry), 0u);
}

// A release the host refuses leaves the record with it, marked as kept for as long as the
// record lives, whatever kills it in the end: the test's own release later, the container that
// held it, the document closing. A refused release of a record already dead marks nothing.
TEST_F(HostDictionariesTest, ARefusedReleaseMarksItsRecordOnlyWhileTheRecordLives)
{
    struct KeptCase
    {
        const char* what;
        const char* suite;
        Kind kind;
        // A live record with one reference that the test gives back with release.
        std::function<const void*()> make;
        std::function<void(const void*)> release;
        // What still holds the record after that lets it go (null: nothing).
        std::function<void()> end;
    };
    // Set by the cases that need a holder and read by their end.
    AIDictionaryRef holder = nullptr;
    Document* doc = nullptr;
    const KeptCase cases[] = {
        {"a dictionary", kAIDictionarySuite, Kind::Dictionary, [&] { return newDictionary(); },
         [&](const void* r) { dict.Release(static_cast<AIDictionaryRef>(const_cast<void*>(r))); },
         nullptr},
        {"an array", kAIArraySuite, Kind::Array, [&] { return newArray(); },
         [&](const void* r) { arrays.Release(static_cast<AIArrayRef>(const_cast<void*>(r))); },
         nullptr},
        {"an entry its dictionary holds", kAIEntrySuite, Kind::Entry,
         [&]
         {
             // The entry's dictionary keeps it alive after the test's release; end frees it.
             holder = newDictionary();
             dict.SetIntegerEntry(holder, key("n"), 1);
             return dict.GetEntry(holder, key("n"));
         },
         [&](const void* r) { entries.Release(static_cast<AIEntryRef>(const_cast<void*>(r))); },
         [&] { dict.Release(holder); }},
        {"an iterator", kAIDictionaryIteratorSuite, Kind::Iterator,
         [&]
         {
             AIDictionaryRef d = newDictionary();
             AIDictionaryIterator it = nullptr;
             EXPECT_EQ(dict.Begin(d, &it), kNoErr);
             // The iterator holds the dictionary, so this release leaves it alive.
             dict.Release(d);
             return it;
         },
         [&](const void* r)
         { iter.Release(static_cast<AIDictionaryIterator>(const_cast<void*>(r))); },
         nullptr},
        {"an identifier", kAIUIDSuite, Kind::UID, [&] { return store.newUID(nullptr)->handle(); },
         [&](const void* r) { gUIDSuite.Release(static_cast<AIUIDRef>(const_cast<void*>(r))); },
         nullptr},
        {"an identifier reference", kAIUIDREFSuite, Kind::UIDREF,
         [&]
         {
             UIDRecord* uid = store.newUID(nullptr);
             UIDREFRecord* ref = store.newUIDREF(uid);
             store.release(uid);
             return ref->handle();
         },
         [&](const void* r)
         { gUIDREFSuite.Release(static_cast<AIUIDREFRef>(const_cast<void*>(r))); },
         nullptr},
        {"a document's dictionary", kAIDictionarySuite, Kind::Dictionary,
         [&]
         {
             doc = host.documents().create("Kept");
             AIDictionaryRef own = nullptr;
             EXPECT_EQ(gDocumentSuite.GetDictionary(&own), kNoErr);
             return own;
         },
         [&](const void* r) { dict.Release(static_cast<AIDictionaryRef>(const_cast<void*>(r))); },
         [&] { EXPECT_TRUE(host.documents().close(doc)); }},
    };
    const Faults& faults = host.faults();
    for (const KeptCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const void* record = c.make();
        // The test's single reference plus any held by a holder.
        const int32_t held = refs(record);
        ASSERT_GT(held, 0);
        // A baseline, since this suite's failures may have been counted before this case.
        const int64_t failedBefore = faults.failuresSinceStart(c.suite, "Release");
        // The next Release of this suite fails.
        host.faults().failFunction(c.suite, "Release");
        c.release(record);
        EXPECT_EQ(refs(record), held) << "the refused release gave nothing back";
        EXPECT_TRUE(faults.kept(record));

        // Given back for real this time; with a holder, the record stays alive.
        c.release(record);
        if (c.end)
        {
            EXPECT_TRUE(faults.kept(record)) << "held on, the record keeps its mark";
            c.end();
        }
        EXPECT_EQ(refs(record), 0) << "dead";
        EXPECT_FALSE(faults.kept(record)) << "the mark died with its record";

        // A baseline for the case's last release, which is of a dead record.
        const int64_t over = store.overReleases(c.kind);
        host.faults().failFunction(c.suite, "Release");
        c.release(record);
        // The first and the third releases each count one failure.
        EXPECT_EQ(faults.failuresSinceStart(c.suite, "Release"), failedBefore + 2)
            << "both releases were refused";
        EXPECT_FALSE(faults.kept(record)) << "a dead record keeps nothing";
        EXPECT_EQ(store.overReleases(c.kind), over) << "a refused call does nothing";
    }
    EXPECT_EQ(store.live(Kind::Dictionary), 0u);
    EXPECT_EQ(store.live(Kind::Entry), 0u);
    EXPECT_EQ(store.live(Kind::Iterator), 0u);
    EXPECT_EQ(store.live(Kind::UID), 0u);
}

// Identifier references come back from their quarantine at the addresses of dead ones: a new
// reference where a kept one was is a new record, and its own leak must not be excused.
TEST_F(HostDictionariesTest, ANewIdentifierReferenceWhereAKeptOneWasIsNotKept)
{
    const Faults& faults = host.faults();
    AIUIDRef uid = store.newUID(nullptr)->handle();
    AIUIDREFRef first = nullptr;
    ASSERT_EQ(gUIDSuite.NewUIDREF(uid, &first), kNoErr);
    host.faults().failFunction(kAIUIDREFSuite, "Release");
    // The refused release answers 0 like a real one, but the reference is kept.
    EXPECT_EQ(gUIDREFSuite.Release(first), 0);
    ASSERT_TRUE(faults.kept(first));
    EXPECT_EQ(gUIDREFSuite.Release(first), 0) << "given back later";

    AIUIDREFRef again = nullptr;
    // Makes at most quarantine + 1 new references; each one that is not at first's address is
    // released at once, so it too enters the quarantine.
    for (size_t made = 0; again == nullptr && made <= Dictionaries::uidrefQuarantine; ++made)
    {
        AIUIDREFRef ref = nullptr;
        ASSERT_EQ(gUIDSuite.NewUIDREF(uid, &ref), kNoErr);
        if (ref == first)
            again = ref;
        else
            ASSERT_EQ(gUIDREFSuite.Release(ref), 0);
    }
    ASSERT_EQ(again, first) << "a new reference came at the kept one's address";
    EXPECT_EQ(refs(again), 1);
    // It sits at the kept one's address, yet it is a new record.
    EXPECT_FALSE(faults.kept(again));
    EXPECT_EQ(gUIDREFSuite.Release(again), 0);
    EXPECT_EQ(gUIDSuite.Release(uid), 0);
}

} // namespace
} // namespace test
} // namespace host
} // namespace orv
