#include "platform/host/AddressSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

namespace
{

using orv::host::AddressSet;

const void* address(std::uintptr_t n)
{
    // Host objects are aligned allocations.
    return reinterpret_cast<const void*>(n * 16);
}

TEST(AddressSet, RefusesNullAndAddsEachAddressOnce)
{
    AddressSet set;
    EXPECT_FALSE(set.contains(address(1)));
    EXPECT_FALSE(set.erase(address(1)));
    EXPECT_FALSE(set.insert(nullptr));
    EXPECT_FALSE(set.contains(nullptr));

    EXPECT_TRUE(set.insert(address(1)));
    EXPECT_FALSE(set.insert(address(1)));
    EXPECT_EQ(set.count(address(1)), 1u);
    EXPECT_EQ(set.size(), 1u);

    EXPECT_TRUE(set.erase(address(1)));
    EXPECT_FALSE(set.erase(address(1)));
    EXPECT_EQ(set.size(), 0u);
    EXPECT_FALSE(set.begin() != set.end()) << "an empty set walks nothing";
}

// Every operation checked against an ordered set, over enough addresses to grow and shrink the
// table several times, with dense runs of neighbours whose erasure moves later ones back; the
// walk over the set must meet exactly the addresses the model holds.
TEST(AddressSet, AgreesWithAnOrderedSetThroughGrowthShrinkageErasureAndWalks)
{
    AddressSet set;
    std::set<const void*> model;
    std::mt19937 random(7);
    const std::uintptr_t kAddresses = 3000;

    for (int round = 0; round < 4; ++round)
    {
        const int fill = round % 2 == 0 ? 80 : 10;
        for (int step = 0; step < 40000; ++step)
        {
            const void* key = address(1 + random() % kAddresses);
            if (static_cast<int>(random() % 100) < fill)
                ASSERT_EQ(set.insert(key), model.insert(key).second);
            else
                ASSERT_EQ(set.erase(key), model.erase(key) == 1);
            ASSERT_EQ(set.size(), model.size());
        }
        for (std::uintptr_t n = 1; n <= kAddresses; ++n)
            ASSERT_EQ(set.contains(address(n)), model.count(address(n)) == 1) << n;
        std::set<const void*> walked;
        for (const void* stored : set)
            ASSERT_TRUE(walked.insert(stored).second) << "met twice";
        EXPECT_EQ(walked, model);
    }

    set.clear();
    EXPECT_EQ(set.size(), 0u);
    EXPECT_FALSE(set.contains(address(1)));
    EXPECT_TRUE(set.insert(address(1))) << "a cleared set takes addresses again";
}

} // namespace
