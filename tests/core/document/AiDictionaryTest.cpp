// The public dictionary handle and its iterator over the simulated host, with the fixture's
// reference audit after every test.
#include "support/DocumentDataFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

using PublicDictionary = DocumentDataTest;

// Two handles on the same host reference compare equal; the count of 2 is read while both handles
// are alive.
TEST_F(PublicDictionary, HandlesOnOneHostDictionaryAreEqual)
{
    Dictionary first = documentDictionary();
    Dictionary second(documentRecord()->handle());
    EXPECT_EQ(first.aiDictionaryRef(), documentRecord()->handle());
    EXPECT_TRUE(first == second);
    EXPECT_EQ(store().references(documentRecord()->handle()), 2);

    // A default-constructed dictionary makes its own host dictionary, so it is non-null and
    // differs from the document's.
    Dictionary made;
    EXPECT_NE(made.aiDictionaryRef(), nullptr);
    EXPECT_TRUE(made != first);
    made = first;
    EXPECT_TRUE(made == first);
    // Assigning a handle to itself through an alias must leave it pointing at the document's
    // dictionary.
    Dictionary& alias = made;
    made = alias;
    EXPECT_TRUE(made == first);

    // Two null handles compare equal, and a null handle differs from a live one.
    EXPECT_TRUE(Dictionary(AIDictionaryRef(nullptr)) == Dictionary(AIDictionaryRef(nullptr)));
    EXPECT_FALSE(Dictionary(AIDictionaryRef(nullptr)) == first);
}

TEST_F(PublicDictionary, TypedGettersAnswerOnlyForTheirKind)
{
    Dictionary dict = documentDictionary();
    ASSERT_TRUE(dict.setBoolEntry("bool", true));
    ASSERT_TRUE(dict.setIntEntry("int", -12));
    ASSERT_TRUE(dict.setFloatEntry("float", 2.5));
    ASSERT_TRUE(dict.setStringEntry("text", "t\xC3\xA9xt"));
    // Stored directly as the host's non-Unicode string kind; the string getter must still answer
    // it, byte for byte, as checked after the loop.
    storeRaw("bytes", store().newText(kAIStringEntryType, "r\xE9"));

    // Each row names the single getter that answers for its key; "missing" answers none.
    const struct
    {
        const char* key;
        bool isBool, isInt, isFloat, isString;
    } members[] = {{"bool", true, false, false, false},  {"int", false, true, false, false},
                   {"float", false, false, true, false}, {"text", false, false, false, true},
                   {"bytes", false, false, false, true}, {"missing", false, false, false, false}};
    for (const auto& m : members)
    {
        SCOPED_TRACE(m.key);
        // Sentinel out values: a getter that fails must leave them as they were, which the checks
        // below test.
        bool flag = false;
        int64_t integer = 77;
        double real = -1.0;
        std::string text = "untouched";
        EXPECT_EQ(dict.getBoolEntry(m.key, flag), m.isBool);
        EXPECT_EQ(dict.getIntEntry(m.key, integer), m.isInt);
        EXPECT_EQ(dict.getFloatEntry(m.key, real), m.isFloat);
        EXPECT_EQ(dict.getStringEntry(m.key, text), m.isString);
        EXPECT_EQ(flag, m.isBool);
        EXPECT_EQ(integer, m.isInt ? -12 : 77);
        EXPECT_EQ(real, m.isFloat ? 2.5 : -1.0);
        // String rows are compared after the loop, because the expected text differs from key to
        // key.
        if (!m.isString)
        {
            EXPECT_EQ(text, "untouched");
        }
    }
    std::string text;
    ASSERT_TRUE(dict.getStringEntry("bytes", text));
    EXPECT_EQ(text, "r\xE9");
    ASSERT_TRUE(dict.getStringEntry("text", text));
    EXPECT_EQ(text, "t\xC3\xA9xt");

    // 2^31 is one above the 32-bit maximum, so it is refused and the stored -12 stays.
    EXPECT_FALSE(dict.setIntEntry("int", int64_t(1) << 31));
    int64_t integer = 0;
    ASSERT_TRUE(dict.getIntEntry("int", integer));
    EXPECT_EQ(integer, -12);
}

// A dictionary that answers one key from elsewhere: the typed getters go through it.
class RenamingDictionary : public Dictionary
{
public:
    using Dictionary::Dictionary;
    // Redirects the key "alias" to "text" and passes every other key through unchanged.
    bool getEntry(const std::string& key, Entry& entry) const override
    {
        return Dictionary::getEntry(key == "alias" ? "text" : key, entry);
    }
};

// getStringEntry on the subclass reaches the overridden getEntry, so "alias" finds the text, while
// a plain handle on the same dictionary has no such key.
TEST_F(PublicDictionary, ASubclassAnswersTheTypedGettersThroughItsOwnGetEntry)
{
    Dictionary dict = documentDictionary();
    ASSERT_TRUE(dict.setStringEntry("text", "shared"));
    RenamingDictionary renaming(documentRecord()->handle());
    std::string text;
    ASSERT_TRUE(renaming.getStringEntry("alias", text));
    EXPECT_EQ(text, "shared");
    EXPECT_FALSE(dict.getStringEntry("alias", text));
}

TEST_F(PublicDictionary, EmptyHandleAnswersFailureEverywhere)
{
    Dictionary empty(AIDictionaryRef(nullptr));
    Entry entry = Entry::FromInt(1);
    Dictionary other;
    Array array;
    bool flag = true;
    EXPECT_EQ(empty.aiDictionaryRef(), nullptr);
    EXPECT_FALSE(empty.hasKey("a"));
    EXPECT_FALSE(empty.clear());
    EXPECT_FALSE(empty.deleteEntry("a"));
    EXPECT_FALSE(empty.setEntry("a", entry));
    EXPECT_FALSE(empty.getEntry("a", entry));
    EXPECT_FALSE(empty.setBoolEntry("a", true));
    EXPECT_FALSE(empty.getBoolEntry("a", flag));
    EXPECT_FALSE(empty.setDictEntry("a", other));
    EXPECT_FALSE(empty.getDictEntry("a", other));
    EXPECT_FALSE(empty.setArrayEntry("a", array));
    EXPECT_FALSE(empty.getArrayEntry("a", array));
    // Even a live dictionary refuses an empty entry or a null dictionary as a value.
    EXPECT_FALSE(other.setEntry("a", Entry()));
    EXPECT_FALSE(other.setDictEntry("a", empty));

    // Iterating a null handle starts at the end, with an empty key and no value; stepping forward
    // and back leaves it equal to a fresh begin().
    Dictionary::Iterator it = empty.begin();
    EXPECT_TRUE(it.atEnd());
    EXPECT_EQ(it.key(), "");
    EXPECT_EQ(it.value(), nullptr);
    ++it;
    it--;
    EXPECT_TRUE(it == empty.begin());
}

TEST_F(PublicDictionary, GettersHandOutSharedHandles)
{
    Dictionary dict = documentDictionary();
    Dictionary inner;
    ASSERT_TRUE(inner.setStringEntry("name", "inner"));
    ASSERT_TRUE(dict.setDictEntry("inner", inner));
    Dictionary got;
    // The getter answers a handle on the stored dictionary itself, so it compares equal to inner.
    ASSERT_TRUE(dict.getDictEntry("inner", got));
    EXPECT_TRUE(got == inner);
    Dictionary untouched = got;
    // A failed lookup leaves the out handle as it was.
    EXPECT_FALSE(dict.getDictEntry("missing", untouched));
    EXPECT_TRUE(untouched == inner);

    Entry entry;
    ASSERT_TRUE(dict.getEntry("inner", entry));
    EXPECT_EQ(entry.entryType(), ai::DictEntryType);
    // Storing the fetched dictionary entry under a second key shares the same host dictionary, as
    // the equality below shows.
    ASSERT_TRUE(dict.setEntry("copy", entry));
    Dictionary viaCopy;
    ASSERT_TRUE(dict.getDictEntry("copy", viaCopy));
    EXPECT_TRUE(viaCopy == inner);
    EXPECT_TRUE(dict.hasKey("copy"));
    EXPECT_TRUE(dict.deleteEntry("copy"));
    EXPECT_FALSE(dict.hasKey("copy"));
}

// The product's road: an array of group dictionaries under one key, changed through the
// array fetched from the dictionary without storing it back.
TEST_F(PublicDictionary, ArrayFetchedFromTheDictionaryIsTheStoredOne)
{
    {
        // Every handle in this scope is dropped before the checks, so what is read afterwards must
        // come from the document; the appends go only to the fetched array, which is never stored
        // back.
        Dictionary dict = documentDictionary();
        ASSERT_TRUE(dict.setArrayEntry("groups", Array()));
        Array groups;
        ASSERT_TRUE(dict.getArrayEntry("groups", groups));
        for (const char* name : {"Left", "Right"})
        {
            Dictionary group;
            ASSERT_TRUE(group.setStringEntry("name", name));
            ASSERT_TRUE(groups.appendEntry(Entry::FromDict(group)));
        }
    }
    Dictionary dict = documentDictionary();
    Array groups;
    ASSERT_TRUE(dict.getArrayEntry("groups", groups));
    ASSERT_EQ(groups.count(), 2u);
    std::vector<std::string> names;
    for (uint32_t i = 0; i < groups.count(); ++i)
    {
        Dictionary group;
        ASSERT_TRUE(groups.getDictEntry(i, group));
        std::string name;
        ASSERT_TRUE(group.getStringEntry("name", name));
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Left", "Right"}));
    // Deleting through the fetched array shows in a fresh fetch, which compares equal to it and is
    // left with one group.
    ASSERT_TRUE(groups.deleteEntry(0));
    Array again;
    ASSERT_TRUE(dict.getArrayEntry("groups", again));
    EXPECT_TRUE(again == groups);
    EXPECT_EQ(again.count(), 1u);
}

TEST_F(PublicDictionary, IterationShowsMembersButNotReservedKeys)
{
    Dictionary dict = documentDictionary();
    // A key starting with '-' is written straight into the host record, bypassing the public
    // setters.
    storeRaw("-hidden", store().newInteger(0));
    ASSERT_TRUE(dict.setIntEntry("one", 1));
    ASSERT_TRUE(dict.setIntEntry("two", 2));

    std::vector<std::string> keys;
    // Forward iteration skips the reserved key, so the values 1 and 2 match each key's position in
    // keys.
    for (Dictionary::Iterator it = dict.begin(); !it.atEnd(); ++it)
    {
        keys.push_back(it.key());
        // value() answers a new Entry that the caller owns and must free.
        std::unique_ptr<Entry> value(it.value());
        ASSERT_NE(value, nullptr);
        int64_t n = 0;
        ASSERT_TRUE(value->asInt(n));
        EXPECT_EQ(n, int64_t(keys.size()));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"one", "two"}));

    Dictionary::Iterator it = dict.begin();
    // Post-increment answers the position it left, so before stays on "one" while it moves to
    // "two".
    Dictionary::Iterator before = it++;
    EXPECT_EQ(before.key(), "one");
    EXPECT_EQ(it.key(), "two");
    EXPECT_TRUE(before != it);
    Dictionary::Iterator copy(it);
    EXPECT_TRUE(copy == it);
    copy--;
    EXPECT_EQ(copy.key(), "one");
    // Stepping backward from "one" does reach the reserved key, and value() answers null for it.
    --copy;
    EXPECT_EQ(copy.key(), "-hidden");
    EXPECT_EQ(copy.value(), nullptr);
    copy = before;
    EXPECT_TRUE(copy == before);
    // clear() removes the public members but leaves the reserved key in the host record.
    EXPECT_TRUE(dict.clear());
    EXPECT_EQ(documentRecord()->keys(), std::vector<std::string>{"-hidden"});
}

// An iterator copy keeps the dictionary alive after the last handle has gone.
TEST_F(PublicDictionary, IteratorCopiesOutliveTheHandle)
{
    // The copied iterator outlives the only Dictionary handle, which is declared in the inner
    // scope, and still reads its key and value.
    std::unique_ptr<Dictionary::Iterator> kept;
    {
        Dictionary standalone;
        ASSERT_TRUE(standalone.setBoolEntry("flag", true));
        Dictionary::Iterator first = standalone.begin();
        kept.reset(new Dictionary::Iterator(first));
    }
    EXPECT_EQ(kept->key(), "flag");
    std::unique_ptr<Entry> value(kept->value());
    ASSERT_NE(value, nullptr);
    bool flag = false;
    EXPECT_TRUE(value->asBool(flag));
    EXPECT_TRUE(flag);
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
