// The host-side array wrapper over the simulated host: index operations, swapping, clearing,
// copying and the integer sort, with the fixture's reference audit after every test.
#include "support/HostDictionaryFixture.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace orv
{
namespace aip
{
namespace test
{
namespace
{

using ArrayWrappers = HostDictionaryTest;

// The array stored under "list" in the document's dictionary, filled with the values.
class StoredArray
{
public:
    // Builds a fresh array with one integer entry per value and stores it under "list". It then
    // fetches the stored array back, so `array` is the dictionary's own array rather than `made`;
    // a later getArrayEntry("list") returns this same pointer.
    StoredArray(const std::vector<int32_t>& values)
        : dictionary(IllustratorDictionary::CurrentDocumentDictionary())
    {
        Held<IllustratorArray> made(new IllustratorArray());
        for (int32_t value : values)
        {
            Held<IllustratorEntry> entry(IllustratorEntry::FromInt(value));
            EXPECT_TRUE(made->appendEntry(entry.get()));
        }
        EXPECT_TRUE(dictionary->setArrayEntry("list", made.get()));
        array = dictionary->getArrayEntry("list");
    }
    // Releases the two references the constructor took, one from CurrentDocumentDictionary and one
    // from getArrayEntry. Without this, the fixture's reference audit after each test would find
    // them still held.
    ~StoredArray()
    {
        array->release();
        dictionary->release();
    }

    // Reads every entry as an integer, from index 0 to count() - 1, so the result follows the
    // array's current order and length.
    std::vector<int64_t> values() const
    {
        std::vector<int64_t> out;
        for (uint32_t i = 0; i < array->count(); ++i)
            out.push_back(array->getIntEntry(i));
        return out;
    }

    IllustratorDictionary* dictionary;
    IllustratorArray* array;
};

TEST_F(ArrayWrappers, SwapChecksBothIndexesAgainstTheCount)
{
    StoredArray list({10, 20, 30});
    // Swapping an index with itself is refused, as is an index equal to the count on either side.
    // Each refusal leaves the order untouched.
    EXPECT_FALSE(list.array->swapEntries(1, 1));
    EXPECT_FALSE(list.array->swapEntries(0, 3));
    EXPECT_FALSE(list.array->swapEntries(3, 0));
    EXPECT_EQ(list.values(), (std::vector<int64_t>{10, 20, 30}));
    EXPECT_TRUE(list.array->swapEntries(0, 2));
    EXPECT_EQ(list.values(), (std::vector<int64_t>{30, 20, 10}));
}

TEST_F(ArrayWrappers, ClearDeletesUntilEmptyAndStopsOnARefusal)
{
    StoredArray list({1, 2, 3});
    // The injected DeleteEntry failure stops the first clear before any entry goes. The next clear
    // empties all three, and clearing an already empty array still reports success.
    host.faults().failFunction(kAIArraySuite, "DeleteEntry");
    EXPECT_FALSE(list.array->clear());
    EXPECT_EQ(list.array->count(), 3u);
    EXPECT_TRUE(list.array->clear());
    EXPECT_EQ(list.array->count(), 0u);
    EXPECT_TRUE(list.array->clear());
}

// The host's setter and append take over one reference of the entry; a call that does nothing
// at all (failed by an injected fault) takes none, and the one added for it must come back.
TEST_F(ArrayWrappers, ASetOrAppendThatFailsKeepsNoExtraReference)
{
    StoredArray list({4, 5});
    Held<IllustratorEntry> entry(IllustratorEntry::FromInt(6));
    for (const char* function : {"SetEntry", "AppendEntry"})
    {
        SCOPED_TRACE(function);
        host.faults().failFunction(kAIArraySuite, function, host::FaultMode::Once);
        EXPECT_FALSE(std::string(function) == "SetEntry" ? list.array->setEntry(0, entry.get())
                                                         : list.array->appendEntry(entry.get()));
        // After the failed call, the entry still has only the one reference `entry` holds. The
        // reference added for the call has come back, and the list keeps 4, 5.
        EXPECT_EQ(store().references(entry->entryRef()), 1);
        EXPECT_EQ(list.values(), (std::vector<int64_t>{4, 5}));
    }
    // A refusal by the host itself (an index past the end) spends the reference it was given.
    EXPECT_FALSE(list.array->setEntry(2, entry.get()));
    EXPECT_EQ(store().references(entry->entryRef()), 1);
    EXPECT_TRUE(list.array->appendEntry(entry.get()));
    // A successful append leaves two references: the one `entry` holds and the one the array now
    // owns.
    EXPECT_EQ(store().references(entry->entryRef()), 2);
    EXPECT_EQ(list.values(), (std::vector<int64_t>{4, 5, 6}));
}

TEST_F(ArrayWrappers, IndexesPastTheEndGiveFailureValues)
{
    StoredArray list({4});
    EXPECT_EQ(list.array->getEntry(1), nullptr);
    // Past the end, reads give the failure values: null for an entry, 0 for an integer and an
    // empty string for text.
    EXPECT_EQ(list.array->getIntEntry(1), 0);
    EXPECT_FALSE(list.array->setIntEntry(1, 2));
    EXPECT_FALSE(list.array->deleteEntry(1));
    // An index the host sees as negative is refused as well.
    EXPECT_FALSE(list.array->setBoolEntry(0x80000000u, true));
    EXPECT_EQ(list.array->getStringEntry(5), "");
}

TEST_F(ArrayWrappers, TypedValuesAtIndexes)
{
    StoredArray list({0, 0, 0, 0});
    IllustratorArray& a = *list.array;
    EXPECT_TRUE(a.setBoolEntry(0, true));
    EXPECT_TRUE(a.setDoubleEntry(1, -std::numeric_limits<double>::infinity()));
    EXPECT_TRUE(a.setStringEntry(2, "\xC3\xA9t\xC3\xA9"));
    // 2^32 + 7 = 4294967303 does not fit in 32 bits, so the setter refuses it. -7 fits and is
    // stored.
    EXPECT_FALSE(a.setIntEntry(3, (int64_t(1) << 32) + 7));
    EXPECT_TRUE(a.setIntEntry(3, -7));
    EXPECT_TRUE(a.getBoolEntry(0));
    // Negative infinity comes back as the lowest finite float, so the stored double is limited to
    // float's range.
    EXPECT_EQ(a.getDoubleEntry(1), -3.4028234663852886e38);
    EXPECT_EQ(a.getStringEntry(2), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(a.getIntEntry(3), -7);
}

TEST_F(ArrayWrappers, StoredArrayIsSharedAndChangesReachTheDocument)
{
    StoredArray list({1});
    Held<IllustratorArray> again(list.dictionary->getArrayEntry("list"));
    // A second fetch returns the same wrapper and raises the array's reference count to 2. Both
    // handles therefore see one shared array.
    EXPECT_EQ(again.get(), list.array);
    EXPECT_EQ(store().references(list.array->arrayRef()), 2);

    Held<IllustratorDictionary> group(new IllustratorDictionary());
    ASSERT_TRUE(group->setStringEntry("name", "Group 1"));
    Held<IllustratorEntry> entry(IllustratorEntry::FromDict(group.get()));
    ASSERT_TRUE(list.array->appendEntry(entry.get()));
    // The dictionary appended through `list.array` shows up through `again`, and at index 1 the
    // same dictionary object comes back.
    EXPECT_EQ(again->count(), 2u);
    Held<IllustratorDictionary> stored(list.array->getDictEntry(1));
    EXPECT_EQ(stored.get(), group.get());
    EXPECT_EQ(stored->getStringEntry("name"), "Group 1");
    // Index 0 holds an integer, so asking for a dictionary there gives null.
    EXPECT_EQ(list.array->getDictEntry(0), nullptr);
}

TEST_F(ArrayWrappers, DuplicateIsADeepCopyHeldByTheCaller)
{
    StoredArray list({1, 2});
    Held<IllustratorDictionary> inner(new IllustratorDictionary());
    ASSERT_TRUE(list.array->setDictEntry(1, inner.get()));
    // The duplicate is a new array with a single reference, owned by the caller. Writing 99 into
    // it leaves the original's 1 alone, and the nested dictionary is copied too rather than
    // shared.
    Held<IllustratorArray> copy(list.array->duplicate());
    ASSERT_NE(copy.get(), nullptr);
    EXPECT_NE(copy->arrayRef(), list.array->arrayRef());
    EXPECT_EQ(store().references(copy->arrayRef()), 1);
    ASSERT_TRUE(copy->setIntEntry(0, 99));
    EXPECT_EQ(list.array->getIntEntry(0), 1);
    Held<IllustratorDictionary> copiedInner(copy->getDictEntry(1));
    ASSERT_NE(copiedInner.get(), nullptr);
    EXPECT_NE(copiedInner.get(), inner.get());
}

TEST_F(ArrayWrappers, QuickSortOrdersIntegersAscending)
{
    const std::vector<std::vector<int32_t>> inputs = {
        {3, 1, 2}, {5, 5, 5}, {2, 1}, {1, 2, 3, 4}, {4, 3, 2, 1}, {-1, 7, -8, 0, 7, -1}};
    for (const std::vector<int32_t>& input : inputs)
    {
        StoredArray list(input);
        // Both bounds are inclusive, so the last index is count() - 1. For {3, 1, 2} that gives
        // quickSort(0, 2).
        list.array->quickSort(0, list.array->count() - 1);
        std::vector<int64_t> expected(input.begin(), input.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(list.values(), expected);
    }

    // A fixed seed makes the 200 values, drawn from -50 to 50, the same on every run. Duplicates
    // and negatives therefore always get exercised.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int32_t> value(-50, 50);
    std::vector<int32_t> many(200);
    for (int32_t& v : many)
        v = value(random);
    StoredArray list(many);
    list.array->quickSort(0, 199);
    std::vector<int64_t> expected(many.begin(), many.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(list.values(), expected);
}

TEST_F(ArrayWrappers, QuickSortRangesAndEntriesThatAreNotIntegers)
{
    {
        StoredArray list({9, 3, 1, 2, 0});
        // Only indexes 1 to 3 are sorted, so 3, 1, 2 becomes 1, 2, 3 while 9 and 0 stay at the
        // ends.
        list.array->quickSort(1, 3);
        EXPECT_EQ(list.values(), (std::vector<int64_t>{9, 1, 2, 3, 0}));
        // A one-entry range and a range whose start lies past its end change nothing.
        list.array->quickSort(3, 3);
        list.array->quickSort(4, 1);
        EXPECT_EQ(list.values(), (std::vector<int64_t>{9, 1, 2, 3, 0}));
    }
    {
        // A text sorts as 0, between the negative and the positive values.
        StoredArray list({5, 0, -3});
        ASSERT_TRUE(list.array->setStringEntry(1, "text"));
        // The text reads as 0, so it stays in the middle between -3 and 5. It is moved as a whole
        // entry and still reads back as "text".
        list.array->quickSort(0, 2);
        EXPECT_EQ(list.array->getIntEntry(0), -3);
        EXPECT_EQ(list.array->getStringEntry(1), "text");
        EXPECT_EQ(list.array->getIntEntry(2), 5);
    }
    {
        // A range past the end sorts what is there (and ends).
        StoredArray list({3, 0, 1});
        // With an end of 10 on three entries, the sort still orders 3, 0, 1 into 0, 1, 3 and
        // returns.
        list.array->quickSort(0, 10);
        EXPECT_EQ(list.values(), (std::vector<int64_t>{0, 1, 3}));
    }
}

} // namespace
} // namespace test
} // namespace aip
} // namespace orv
