/*
 * Tests HandleRegistry, a store of values keyed by opaque pointer handles. It first checks the
 * basic rules, then compares it with std::map over a long random run of inserts and erases.
 * Handles are built from small integers scaled to aligned addresses, so the keys are distinct,
 * non-null and lie close together.
 */
#include "utils/HandleRegistry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace
{

using orv::utils::HandleRegistry;

struct Opaque;
using Handle = Opaque*;

// handle(0) would be null, which is why the tests build their keys from 1 upward.
Handle handle(std::uintptr_t n)
{
    // Host handles are aligned addresses.
    return reinterpret_cast<Handle>(n * 16);
}

TEST(HandleRegistry, KeepsTheFirstValueAndRefusesTheNullKey)
{
    HandleRegistry<Handle, int> registry;
    int value = -1;
    EXPECT_FALSE(registry.find(handle(1), value));
    EXPECT_FALSE(registry.erase(handle(1)));

    EXPECT_TRUE(registry.insert(handle(1), 10));
    EXPECT_FALSE(registry.insert(handle(1), 20)) << "a present key keeps its value";
    EXPECT_TRUE(registry.find(handle(1), value));
    EXPECT_EQ(value, 10);

    // A null key must be refused by insert and missed by find. The size stays 1.
    EXPECT_FALSE(registry.insert(nullptr, 30));
    value = -1;
    EXPECT_FALSE(registry.find(nullptr, value));
    EXPECT_EQ(value, -1) << "an absent key leaves the value alone";
    EXPECT_EQ(registry.size(), 1u);

    EXPECT_TRUE(registry.erase(handle(1)));
    EXPECT_FALSE(registry.erase(handle(1)));
    EXPECT_TRUE(registry.empty());
}

// Every operation checked against an ordered map, over enough keys to grow and shrink the table
// several times, and dense runs of neighbouring handles whose erasure moves later entries back.
TEST(HandleRegistry, AgreesWithAnOrderedMapThroughGrowthShrinkageAndErasure)
{
    HandleRegistry<Handle, std::uintptr_t> registry;
    std::map<Handle, std::uintptr_t> model;
    // The fixed seed makes the insert and erase sequence the same on every run.
    std::mt19937 random(25);
    const std::uintptr_t kKeys = 3000;

    for (int round = 0; round < 4; ++round)
    {
        // Fill a good part of the key space, then drain most of it.
        const int fill = round % 2 == 0 ? 80 : 10;
        for (int step = 0; step < 40000; ++step)
        {
            const Handle key = handle(1 + random() % kKeys);
            const bool insert = static_cast<int>(random() % 100) < fill;
            if (insert)
            {
                const std::uintptr_t value = random();
                // emplace's second is true only when the key was new, so both sides must agree on
                // whether the insert was accepted.
                EXPECT_EQ(registry.insert(key, value), model.emplace(key, value).second);
            }
            else
                ASSERT_EQ(registry.erase(key), model.erase(key) == 1);
            ASSERT_EQ(registry.size(), model.size());
        }
        for (std::uintptr_t n = 1; n <= kKeys; ++n)
        {
            std::uintptr_t value = 0;
            const auto it = model.find(handle(n));
            // After each round, every key in 1..3000 is checked for presence, and the present ones
            // for their stored value.
            ASSERT_EQ(registry.find(handle(n), value), it != model.end()) << n;
            if (it != model.end())
            {
                EXPECT_EQ(value, it->second);
            }
        }
    }

    for (const auto& entry :
         std::vector<std::pair<Handle, std::uintptr_t>>(model.begin(), model.end()))
        ASSERT_TRUE(registry.erase(entry.first));
    EXPECT_TRUE(registry.empty());
    std::uintptr_t value = 0;
    EXPECT_FALSE(registry.find(handle(1), value));
}

} // namespace
