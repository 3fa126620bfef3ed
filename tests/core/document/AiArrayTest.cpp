// The public array handle over the simulated host, with the fixture's reference audit after
// every test.
#include "support/DocumentDataFixture.h"

#include <cstdint>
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

using PublicArray = DocumentDataTest;

// The list is built as [30, 10, 20]; after the two typed sets it reads [30, "ten", 0.5], so each
// getter below answers for exactly one index.
TEST_F(PublicArray, IndexedValues)
{
    Dictionary dict = documentDictionary();
    ASSERT_TRUE(dict.setArrayEntry("list", Array()));
    Array list;
    // The array is fetched back from the dictionary after storing, so the appends land in the
    // array the document holds.
    ASSERT_TRUE(dict.getArrayEntry("list", list));
    for (int64_t n : {30, 10, 20})
        ASSERT_TRUE(list.appendEntry(Entry::FromInt(n)));
    // An empty entry is refused, so the count stays at 3.
    EXPECT_FALSE(list.appendEntry(Entry()));
    ASSERT_EQ(list.count(), 3u);
    EXPECT_TRUE(list.setStringEntry(1, "ten"));
    EXPECT_TRUE(list.setFloatEntry(2, 0.5));
    // -(2^31) - 1 is one below the 32-bit minimum, so it is refused and index 0 keeps 30.
    EXPECT_FALSE(list.setIntEntry(0, -(int64_t(1) << 31) - 1));

    int64_t n = 0;
    std::string text;
    double real = 0;
    bool flag = false;
    EXPECT_TRUE(list.getIntEntry(0, n));
    EXPECT_EQ(n, 30);
    EXPECT_TRUE(list.getStringEntry(1, text));
    EXPECT_EQ(text, "ten");
    EXPECT_TRUE(list.getFloatEntry(2, real));
    EXPECT_EQ(real, 0.5);
    // Index 0 holds an integer, so the bool getter fails; index 3 is past the end, and the failed
    // getter leaves n at 30.
    EXPECT_FALSE(list.getBoolEntry(0, flag));
    EXPECT_FALSE(list.getIntEntry(3, n));
    EXPECT_EQ(n, 30);

    EXPECT_TRUE(list.swapEntries(0, 2));
    // Swapping an index with itself answers false; the swap above left the list as [0.5, "ten",
    // 30].
    EXPECT_FALSE(list.swapEntries(2, 2));
    EXPECT_TRUE(list.getIntEntry(2, n));
    EXPECT_EQ(n, 30);
    Entry moved;
    // Copying the entry at index 2 over index 0 gives [30, "ten", 30]; deleting index 1 then
    // leaves two entries.
    ASSERT_TRUE(list.getEntry(2, moved));
    EXPECT_TRUE(list.setEntry(0, moved));
    EXPECT_TRUE(list.getIntEntry(0, n));
    EXPECT_EQ(n, 30);
    EXPECT_TRUE(list.deleteEntry(1));
    EXPECT_EQ(list.count(), 2u);
    EXPECT_TRUE(list.clear());
    EXPECT_EQ(list.count(), 0u);
}

TEST_F(PublicArray, NestedArraysAndDictionaries)
{
    Dictionary dict = documentDictionary();
    Array outer;
    Array inner;
    ASSERT_TRUE(inner.appendEntry(Entry::FromBool(true)));
    ASSERT_TRUE(outer.appendEntry(Entry::FromInt(0)));
    // setArrayEntry replaces an index that already exists, so a placeholder integer is appended
    // first; the dictionary at index 1 below needs the same.
    ASSERT_TRUE(outer.setArrayEntry(0, inner));
    ASSERT_TRUE(dict.setArrayEntry("outer", outer));
    Array got;
    ASSERT_TRUE(outer.getArrayEntry(0, got));
    EXPECT_TRUE(got == inner);
    Dictionary none;
    // Index 0 now holds an array, so asking for a dictionary there fails.
    EXPECT_FALSE(outer.getDictEntry(0, none));
    ASSERT_TRUE(outer.appendEntry(Entry::FromInt(0)));
    Dictionary member;
    ASSERT_TRUE(outer.setDictEntry(1, member));
    Dictionary gotMember;
    ASSERT_TRUE(outer.getDictEntry(1, gotMember));
    EXPECT_TRUE(gotMember == member);
}

TEST_F(PublicArray, DuplicateNeverAnswersAnEmptyHandle)
{
    // A null handle reads as empty and refuses changes, yet duplicate() still answers a new host
    // array.
    Array empty(AIArrayRef(nullptr));
    EXPECT_EQ(empty.count(), 0u);
    EXPECT_FALSE(empty.appendEntry(Entry::FromInt(1)));
    EXPECT_FALSE(empty.clear());
    Array fresh = empty.duplicate();
    EXPECT_NE(fresh.aiArrayRef(), nullptr);
    EXPECT_EQ(fresh.count(), 0u);

    Array list;
    ASSERT_TRUE(list.appendEntry(Entry::FromString("a")));
    Array copy = list.duplicate();
    // The duplicate is a separate host array: appending to it leaves the original at one entry.
    EXPECT_TRUE(copy != list);
    ASSERT_TRUE(copy.appendEntry(Entry::FromString("b")));
    EXPECT_EQ(list.count(), 1u);
    EXPECT_EQ(copy.count(), 2u);
}

} // namespace
} // namespace test
} // namespace core
} // namespace orv
