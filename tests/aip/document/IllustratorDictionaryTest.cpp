// The host-side dictionary and entry wrappers over the simulated host: interning and the
// references each holds, the key rule, typed values, iteration and clearing. Every test ends
// with the fixture's reference audit.
#include "support/HostDictionaryFixture.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace orv
{
namespace aip
{
namespace test
{
namespace
{

// The largest finite single-precision value, written as a double; a real that is too large, or
// infinite, is clamped to this value or to its negative.
const double largestReal = 3.4028234663852886e38;

using DictionaryWrappers = HostDictionaryTest;

TEST_F(DictionaryWrappers, DocumentDictionaryIsInternedAndHoldsOneHostReference)
{
    // The document's own dictionary; the reference counts below are read on this handle.
    const AIDictionaryRef ref = documentRecord()->handle();
    // The document holds one reference of its dictionary.
    ASSERT_EQ(store().references(ref), 1);
    {
        // Two lookups of the current document's dictionary must give back one interned wrapper,
        // not two wrappers over one handle.
        Held<IllustratorDictionary> first(IllustratorDictionary::CurrentDocumentDictionary());
        Held<IllustratorDictionary> second(IllustratorDictionary::CurrentDocumentDictionary());
        ASSERT_NE(first.get(), nullptr);
        EXPECT_EQ(first.get(), second.get());
        EXPECT_EQ(first->dictionaryRef(), ref);
        // The second answer's fresh reference went back at once.
        EXPECT_EQ(store().references(ref), 2);
        // The wrapper counts one for each Held, while the host sees only one reference from it: 2
        // on the wrapper, and 2 on the host (the document's and the wrapper's).
        EXPECT_EQ(first->__internalRefCount(), 2);
        // A lookup of a borrowed reference finds the same wrapper.
        Held<IllustratorDictionary> third(IllustratorDictionary::acquire(ref));
        EXPECT_EQ(third.get(), first.get());
        EXPECT_EQ(store().references(ref), 2);
    }
    // When the last Held goes, the wrapper gives back its single host reference, so the host count
    // is the document's 1 again.
    EXPECT_EQ(store().references(ref), 1);
    // A wrapper whose count reaches zero leaves the intern map, so a later lookup builds a new
    // one.
    EXPECT_TRUE(base->globals()->refMaps.dictionaries.empty());
}

TEST_F(DictionaryWrappers, WithoutDocumentThereIsNoDocumentDictionary)
{
    // Once the document is closed, the lookup answers nullptr and builds no wrapper over an empty
    // handle.
    ASSERT_TRUE(host.driver().closeDocument(document));
    document = nullptr;
    EXPECT_EQ(IllustratorDictionary::CurrentDocumentDictionary(), nullptr);
}

// A plug-in's references outlive the document: the document gives back only its own when it
// closes, so wrappers and iterators let go after that must give back theirs (the fixture's
// audit finds anything left alive).
TEST_F(DictionaryWrappers, WrappersLetGoAfterTheDocumentClosedGiveTheirReferencesBack)
{
    // Raw pointers, not Held, so that each release can be placed after the close.
    IllustratorDictionary* dict = IllustratorDictionary::CurrentDocumentDictionary();
    ASSERT_NE(dict, nullptr);
    ASSERT_TRUE(dict->setIntEntry("n", 1));
    IllustratorDictionary::Iterator* walk = dict->begin();
    IllustratorEntry* entry = dict->getEntry("n");
    // This array has no tie to the dictionary; it is let go after the close as well, so the audit
    // also covers a container built before the close.
    IllustratorArray* array = new IllustratorArray();
    ASSERT_NE(entry, nullptr);
    const AIDictionaryRef ref = dict->dictionaryRef();
    ASSERT_TRUE(host.driver().closeDocument(document));
    document = nullptr;
    // The entry wrapper from getEntry holds its entry, not the dictionary, so it adds nothing to
    // this count.
    EXPECT_EQ(store().references(ref), 2) << "the wrapper's and the iterator's";

    // The iterator is owned by the caller and destroyed with delete; the wrappers go through
    // release.
    delete walk;
    entry->release();
    array->release();
    dict->release();
    // Zero means the host's dictionary is gone: the document gave back its reference at the close,
    // and the wrapper and the iterator gave back theirs here.
    EXPECT_EQ(store().references(ref), 0);
    EXPECT_TRUE(base->globals()->refMaps.dictionaries.empty());
}

TEST_F(DictionaryWrappers, InvalidKeysAreRefusedWithoutTouchingTheData)
{
    Held<IllustratorDictionary> dict(IllustratorDictionary::CurrentDocumentDictionary());
    // storeRaw writes past the wrappers, because the wrappers refuse any key that starts with "-".
    storeRaw("-reserved", store().newInteger(7));
    Held<IllustratorEntry> entry(IllustratorEntry::FromInt(1));
    Held<IllustratorDictionary> other(new IllustratorDictionary());
    Held<IllustratorArray> array(new IllustratorArray());

    // An empty key, a "-" key that exists and a "-" key that does not: the refusal goes by the
    // key's first byte, not by whether the key is present.
    for (const std::string key : {"", "-reserved", "-new"})
    {
        SCOPED_TRACE("key \"" + key + "\"");
        EXPECT_FALSE(dict->hasKey(key));
        EXPECT_FALSE(dict->deleteEntry(key));
        EXPECT_EQ(dict->getEntry(key), nullptr);
        // Refused getters answer the start value of their kind: 0 for an integer, nullptr for a
        // container or an entry.
        EXPECT_EQ(dict->getIntEntry(key), 0);
        EXPECT_EQ(dict->getDictEntry(key), nullptr);
        EXPECT_EQ(dict->getArrayEntry(key), nullptr);
        EXPECT_FALSE(dict->setEntry(key, entry.get()));
        EXPECT_FALSE(dict->setBoolEntry(key, true));
        EXPECT_FALSE(dict->setIntEntry(key, 5));
        EXPECT_FALSE(dict->setDoubleEntry(key, 1.5));
        EXPECT_FALSE(dict->setStringEntry(key, "x"));
        EXPECT_FALSE(dict->setDictEntry(key, other.get()));
        EXPECT_FALSE(dict->setArrayEntry(key, array.get()));
    }
    // The raw entry survived every refused call with its value 7, so deleteEntry and the setters
    // did not touch it.
    EXPECT_EQ(documentRecord()->keys(), std::vector<std::string>{"-reserved"});
    EXPECT_EQ(documentRecord()->find(store().key("-reserved"))->integer, 7);

    // A "-" after the first byte is an ordinary key.
    EXPECT_TRUE(dict->setIntEntry("a-b", 3));
    EXPECT_TRUE(dict->hasKey("a-b"));
    EXPECT_EQ(dict->getIntEntry("a-b"), 3);
}

TEST_F(DictionaryWrappers, IntegersOutsideThirtyTwoBitsAreRefusedNotCut)
{
    Held<IllustratorDictionary> dict(IllustratorDictionary::CurrentDocumentDictionary());
    ASSERT_TRUE(dict->setIntEntry("n", 11));
    // Each value would change if cut to 32 bits: 2^32+5 would come out as 5, 2^31 is one above the
    // int32 maximum and -2^31-1 is one below the minimum.
    for (int64_t wide : {(int64_t(1) << 32) + 5, int64_t(1) << 31, -(int64_t(1) << 31) - 1})
    {
        EXPECT_FALSE(dict->setIntEntry("n", wide)) << wide;
        // A refused set leaves the 11 stored before.
        EXPECT_EQ(dict->getIntEntry("n"), 11) << "the stored value stays";
    }
    // The two int32 limits and -1 must come back unchanged, which shows the range check is
    // inclusive at both ends.
    for (int64_t edge : {int64_t(std::numeric_limits<int32_t>::min()),
                         int64_t(std::numeric_limits<int32_t>::max()), int64_t(-1)})
    {
        EXPECT_TRUE(dict->setIntEntry("n", edge));
        EXPECT_EQ(dict->getIntEntry("n"), edge);
    }
    // The entry factory keeps the same range rule and answers nullptr rather than a cut value.
    EXPECT_EQ(IllustratorEntry::FromInt(int64_t(1) << 40), nullptr);
}

TEST_F(DictionaryWrappers, RealsAreMadeFiniteAndClampedToSinglePrecisionRange)
{
    Held<IllustratorDictionary> dict(IllustratorDictionary::CurrentDocumentDictionary());
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double given;
        double stored;
    } cases[] = {{std::nan(""), 0.0},       {inf, largestReal},     {1e39, largestReal},
                 {-inf, -largestReal},      {-1e300, -largestReal}, {-2.25, -2.25},
                 {largestReal, largestReal}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(dict->setDoubleEntry("r", c.given));
        EXPECT_EQ(dict->getDoubleEntry("r"), c.stored) << c.given;
        // The entry factory applies the same rule as the setter, so both routes store the same
        // value.
        Held<IllustratorEntry> entry(IllustratorEntry::FromDouble(c.given));
        ASSERT_NE(entry.get(), nullptr);
        EXPECT_EQ(entry->asDouble(), c.stored) << c.given;
    }
}

TEST_F(DictionaryWrappers, TextComesBackWhetherStoredAsUnicodeOrBytes)
{
    Held<IllustratorDictionary> dict(IllustratorDictionary::CurrentDocumentDictionary());
    // The literal is split so that the "e" after the final hex escape is not read as part of that
    // escape.
    const std::string unicode = "Gr\xC3\xBC\xC3\x9F"
                                "e \xE2\x82\xAC";
    ASSERT_TRUE(dict->setStringEntry("u", unicode));
    EXPECT_EQ(dict->getStringEntry("u"), unicode);
    // 8-bit text is handed back byte for byte, whatever it is.
    const std::string bytes = "caf\xE9 \xFF";
    // Stored through storeRaw as a byte string, because setStringEntry always stores the Unicode
    // kind (see entryType below).
    storeRaw("b", store().newText(kAIStringEntryType, bytes));
    EXPECT_EQ(dict->getStringEntry("b"), bytes);
    // A missing key gives the empty string.
    EXPECT_EQ(dict->getStringEntry("missing"), "");

    Held<IllustratorEntry> u(dict->getEntry("u"));
    Held<IllustratorEntry> b(dict->getEntry("b"));
    EXPECT_EQ(u->entryType(), kAIUnicodeStringEntryType);
    EXPECT_EQ(u->asString(), unicode);
    EXPECT_EQ(b->asString(), bytes);
}

TEST_F(DictionaryWrappers, ConversionsAnswerTheStartValueForAnotherKind)
{
    // Each entry is read through every conversion; a conversion to another kind answers the start
    // value of that kind, so -4 is not turned into -4.0 or true.
    Held<IllustratorEntry> integer(IllustratorEntry::FromInt(-4));
    Held<IllustratorEntry> flag(IllustratorEntry::FromBool(true));
    Held<IllustratorEntry> text(IllustratorEntry::FromString("t"));
    ASSERT_NE(integer.get(), nullptr);
    EXPECT_EQ(integer->asInt(), -4);
    EXPECT_EQ(integer->asDouble(), 0.0);
    EXPECT_FALSE(integer->asBool());
    EXPECT_EQ(integer->asString(), "");
    EXPECT_EQ(integer->asDict(), nullptr);
    EXPECT_EQ(integer->asArray(), nullptr);
    EXPECT_TRUE(flag->asBool());
    EXPECT_EQ(flag->asInt(), 0);
    EXPECT_EQ(text->asString(), "t");
    // Conversions keep the wrapper's own host reference.
    EXPECT_EQ(store().references(integer->entryRef()), 1);
}

// A setter may replace a value of another kind: the bool becomes text, and reading it as a bool
// then answers false.
TEST_F(DictionaryWrappers, SettersReplaceAndFailWhenTheHostRefusesTheDeletion)
{
    Held<IllustratorDictionary> dict(IllustratorDictionary::CurrentDocumentDictionary());
    ASSERT_TRUE(dict->setBoolEntry("k", true));
    ASSERT_TRUE(dict->setStringEntry("k", "now text"));
    EXPECT_EQ(dict->getStringEntry("k"), "now text");
    EXPECT_FALSE(dict->getBoolEntry("k"));

    host.faults().failFunction(kAIDictionarySuite, "DeleteEntry");
    // The setter deletes before it stores, so when the host refuses the deletion the setter fails
    // and the text stays.
    EXPECT_FALSE(dict->setIntEntry("k", 9));
    EXPECT_EQ(dict->getStringEntry("k"), "now text");
}

// Each setter deletes the present entry before it stores; when the host then refuses the new
// value, the old one must still be there, and nothing may be left holding a reference.
TEST_F(DictionaryWrappers, ASetTheHostRefusesLeavesTheOldValue)
{
    Held<IllustratorDictionary> dict(IllustratorDictionary::CurrentDocumentDictionary());
    Held<IllustratorDictionary> other(new IllustratorDictionary());
    Held<IllustratorArray> array(new IllustratorArray());
    Held<IllustratorEntry> entry(IllustratorEntry::FromString("new"));
    ASSERT_TRUE(dict->setIntEntry("before", 1));
    ASSERT_TRUE(dict->setIntEntry("after", 3));

    // Pairs each wrapper setter with the host function it must reach: setDoubleEntry goes through
    // SetRealEntry and setStringEntry through SetUnicodeStringEntry.
    struct Case
    {
        const char* hostSetter;
        std::function<bool()> set;
    };
    const std::vector<Case> cases = {
        {"SetBooleanEntry", [&] { return dict->setBoolEntry("k", true); }},
        {"SetIntegerEntry", [&] { return dict->setIntEntry("k", 9); }},
        {"SetRealEntry", [&] { return dict->setDoubleEntry("k", 2.5); }},
        {"SetUnicodeStringEntry", [&] { return dict->setStringEntry("k", "text"); }},
        {"SetDictEntry", [&] { return dict->setDictEntry("k", other.get()); }},
        {"SetArrayEntry", [&] { return dict->setArrayEntry("k", array.get()); }},
        {"SetEntry", [&] { return dict->setEntry("k", entry.get()); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hostSetter);
        // Each round stores 7, makes only the next call of the named host setter fail, checks that
        // 7 is still readable and then removes "k", so each case starts from the same state.
        ASSERT_TRUE(dict->setIntEntry("k", 7));
        host.faults().failFunction(kAIDictionarySuite, c.hostSetter, host::FaultMode::Once);
        EXPECT_FALSE(c.set());
        EXPECT_EQ(dict->getIntEntry("k"), 7);
        ASSERT_TRUE(dict->deleteEntry("k"));
    }
    // The neighbouring keys keep their values and their order, and no "k" is left over.
    EXPECT_EQ(documentRecord()->keys(), (std::vector<std::string>{"before", "after"}));
    // The entry handed to the refused setter keeps only its wrapper's reference.
    EXPECT_EQ(store().references(entry->entryRef()), 1);
}

TEST_F(DictionaryWrappers, NestedDictionariesAreSharedAndReleasedOnce)
{
    Held<IllustratorDictionary> dict(IllustratorDictionary::CurrentDocumentDictionary());
    {
        // The inner dictionary is built apart from the document and then stored in it.
        Held<IllustratorDictionary> inner(new IllustratorDictionary());
        ASSERT_TRUE(inner->setIntEntry("depth", 1));
        ASSERT_TRUE(dict->setDictEntry("inner", inner.get()));
        // Reading the nested dictionary back gives the interned wrapper already held, not a second
        // wrapper.
        Held<IllustratorDictionary> again(dict->getDictEntry("inner"));
        EXPECT_EQ(again.get(), inner.get());
        // Stored by the host and held by the one wrapper.
        EXPECT_EQ(store().references(inner->dictionaryRef()), 2);
    }
    // By now the inner wrapper is gone, so asDict on the stored entry must build a fresh wrapper
    // for the stored dictionary.
    Held<IllustratorEntry> entry(dict->getEntry("inner"));
    ASSERT_NE(entry.get(), nullptr);
    Held<IllustratorDictionary> viaEntry(entry->asDict());
    ASSERT_NE(viaEntry.get(), nullptr);
    EXPECT_EQ(viaEntry->getIntEntry("depth"), 1);
    // The entry wrapper's death (below) looks at the stored dictionary once more; the audit
    // in TearDown proves that nothing goes back twice.
}

TEST_F(DictionaryWrappers, EntryOfAContainerGivesBackOnlyItsOwnReference)
{
    Held<IllustratorDictionary> dict(IllustratorDictionary::CurrentDocumentDictionary());
    Held<IllustratorArray> array(new IllustratorArray());
    ASSERT_TRUE(dict->setArrayEntry("list", array.get()));
    // The handle of the stored entry, taken straight from the host record, and its count before
    // any wrapper exists.
    const AIEntryRef stored = documentRecord()->find(store().key("list"))->handle();
    const int32_t before = store().references(stored);
    // Three rounds of get and release must leave both the entry's count and the array's count
    // unchanged, so no reference builds up.
    for (int round = 0; round < 3; ++round)
    {
        IllustratorEntry* entry = dict->getEntry("list");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->entryRef(), stored);
        entry->release();
        EXPECT_EQ(store().references(stored), before);
        // The array's two references are the dictionary's stored one and the Held wrapper's; the
        // entry wrapper adds none.
        EXPECT_EQ(store().references(array->arrayRef()), 2);
    }
}

TEST_F(DictionaryWrappers, ForwardIterationSkipsReservedKeysBackwardDoesNot)
{
    Held<IllustratorDictionary> dict(IllustratorDictionary::CurrentDocumentDictionary());
    // Reserved keys are placed before and between the ordinary ones, so a skip at the start and
    // one in the middle are both exercised.
    storeRaw("-first", store().newInteger(0));
    ASSERT_TRUE(dict->setIntEntry("a", 1));
    storeRaw("-middle", store().newInteger(0));
    ASSERT_TRUE(dict->setIntEntry("b", 2));

    std::unique_ptr<IllustratorDictionary::Iterator> it(dict->begin());
    std::vector<std::string> seen;
    for (; !it->atEnd(); ++*it)
    {
        seen.push_back(it->key());
        Held<IllustratorEntry> value(it->value());
        ASSERT_NE(value.get(), nullptr);
        // The values 1 and 2 line up with the order of visits, which shows the ordinary keys come
        // in the order they were stored.
        EXPECT_EQ(value->asInt(), int64_t(seen.size()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    // At the end, key() answers "" and value() answers nullptr.
    EXPECT_EQ(it->key(), "");
    EXPECT_EQ(it->value(), nullptr);

    // Stepping back from the end lands on the last key; stepping back does not skip reserved keys.
    --*it; // onto "b"
    // Postfix decrement gives back a copy still on "b" and moves the iterator onto "-middle",
    // where value() answers nullptr.
    IllustratorDictionary::Iterator before = (*it)--;
    EXPECT_EQ(before.key(), "b");
    EXPECT_EQ(it->key(), "-middle");
    EXPECT_EQ(it->value(), nullptr);
    ++*it;
    // One step forward brings the iterator back to "b", where it compares equal to the copy.
    EXPECT_TRUE(*it == before);
    EXPECT_FALSE(*it != before);
}

TEST_F(DictionaryWrappers, ClearKeepsReservedKeys)
{
    Held<IllustratorDictionary> dict(IllustratorDictionary::CurrentDocumentDictionary());
    // Clearing an empty dictionary, and one that holds only reserved keys, still succeeds.
    EXPECT_TRUE(dict->clear());
    storeRaw("-keep", store().newInteger(1));
    EXPECT_TRUE(dict->clear());
    for (const char* key : {"x", "y", "z"})
        ASSERT_TRUE(dict->setBoolEntry(key, true));
    storeRaw("-also", store().newInteger(2));
    EXPECT_TRUE(dict->clear());
    // The ordinary keys are gone, and the reserved ones stay in the order they were stored.
    EXPECT_EQ(documentRecord()->keys(), (std::vector<std::string>{"-keep", "-also"}));
}

TEST_F(DictionaryWrappers, ClearStopsWhenTheHostRefusesADeletion)
{
    Held<IllustratorDictionary> dict(IllustratorDictionary::CurrentDocumentDictionary());
    ASSERT_TRUE(dict->setBoolEntry("x", true));
    ASSERT_TRUE(dict->setBoolEntry("y", true));
    host.faults().failFunction(kAIDictionarySuite, "DeleteEntry");
    // clear answers false, and both keys are still there, so nothing was deleted after the
    // refusal.
    EXPECT_FALSE(dict->clear());
    EXPECT_EQ(documentRecord()->keys(), (std::vector<std::string>{"x", "y"}));
}

TEST_F(DictionaryWrappers, EntriesOfOneHostReferenceShareOneWrapper)
{
    Held<IllustratorDictionary> dict(IllustratorDictionary::CurrentDocumentDictionary());
    ASSERT_TRUE(dict->setIntEntry("n", 5));
    Held<IllustratorEntry> first(dict->getEntry("n"));
    Held<IllustratorEntry> second(dict->getEntry("n"));
    EXPECT_EQ(first.get(), second.get());
    // The container's reference and the wrapper's.
    EXPECT_EQ(store().references(first->entryRef()), 2);
    EXPECT_EQ(dict->getEntry("missing"), nullptr);

    // An entry the wrapper built is stored by the host's own reference.
    Held<IllustratorEntry> built(IllustratorEntry::FromString("s"));
    // Storing an entry the wrapper built adds the dictionary's own reference, and the wrapper
    // keeps its own one.
    ASSERT_TRUE(dict->setEntry("s", built.get()));
    EXPECT_EQ(store().references(built->entryRef()), 2);
    // A null entry is refused rather than stored.
    EXPECT_FALSE(dict->setEntry("t", nullptr));
}

// No fixture and no plug-in here: lookups and factories answer nullptr, a new dictionary has no
// handle and its setters fail, yet release still works on it.
TEST(DictionaryWrappersWithoutPlugin, NothingIsInternedOrCalled)
{
    EXPECT_EQ(IllustratorDictionary::CurrentDocumentDictionary(), nullptr);
    EXPECT_EQ(IllustratorDictionary::acquire(AIDictionaryRef(nullptr)), nullptr);
    EXPECT_EQ(IllustratorEntry::FromBool(true), nullptr);
    IllustratorDictionary* lone = new IllustratorDictionary();
    EXPECT_EQ(lone->dictionaryRef(), nullptr);
    EXPECT_FALSE(lone->setIntEntry("a", 1));
    lone->release();
}

} // namespace
} // namespace test
} // namespace aip
} // namespace orv
