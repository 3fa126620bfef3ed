// The slots of a simulated dictionary: keys are found whether the slots are walked or indexed,
// and across the change from one to the other; the order is that of first storing and
// survives erasing; iterator places (sequence numbers) find their slot or the next one.
#include "platform/host/DictionarySlots.h"

#include "platform/host/Dictionaries.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv
{
namespace host
{
namespace
{

std::vector<const KeyRecord*> keysInOrder(const DictionarySlots& slots)
{
    std::vector<const KeyRecord*> keys;
    for (const auto& slot : slots)
        keys.push_back(slot.second.key);
    return keys;
}

TEST(DictionarySlotsTest, KeysAreFoundBelowAtAndPastTheScannedCount)
{
    const size_t scanned = DictionarySlots::kScannedSlots;
    for (size_t count : {size_t(3), scanned, scanned + 1, 3 * scanned})
    {
        SCOPED_TRACE(testing::Message() << count << " keys");
        std::vector<std::unique_ptr<KeyRecord>> keys;
        DictionarySlots slots;
        for (size_t i = 0; i < count; ++i)
        {
            keys.emplace_back(new KeyRecord{"key " + std::to_string(i)});
            slots.append(keys.back().get(), nullptr);
        }
        const KeyRecord absent{"absent"};
        EXPECT_EQ(slots.findKey(&absent), slots.end());

        // Every other key erased, from the back: the count crosses back below the index.
        std::vector<const KeyRecord*> kept;
        for (size_t i = count; i-- > 0;)
        {
            auto slot = slots.findKey(keys[i].get());
            ASSERT_NE(slot, slots.end());
            EXPECT_EQ(slot->second.key, keys[i].get());
            if (i % 2 == 1)
                slots.erase(slot);
        }
        for (size_t i = 0; i < count; i += 2)
            kept.push_back(keys[i].get());
        EXPECT_EQ(keysInOrder(slots), kept);
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(slots.findKey(keys[i].get()) != slots.end(), i % 2 == 0) << i;

        // A key stored again goes last, under a new number.
        const uint64_t lastBefore = (slots.end() - 1)->first;
        slots.append(keys[1].get(), nullptr);
        EXPECT_EQ((slots.end() - 1)->second.key, keys[1].get());
        EXPECT_GT((slots.end() - 1)->first, lastBefore);
        EXPECT_EQ(slots.findKey(keys[1].get()), slots.end() - 1);

        EXPECT_EQ(slots.takeAll().size(), kept.size() + 1);
        EXPECT_TRUE(slots.empty());
        EXPECT_EQ(slots.findKey(keys[0].get()), slots.end());
    }
}

TEST(DictionarySlotsTest, PlacesFindTheirSlotOrTheNextOne)
{
    KeyRecord a{"a"}, b{"b"}, c{"c"};
    DictionarySlots slots;
    slots.append(&a, nullptr); // 1
    slots.append(&b, nullptr); // 2
    slots.append(&c, nullptr); // 3
    slots.erase(slots.findKey(&b));

    EXPECT_EQ(slots.find(2), slots.end());
    EXPECT_EQ(slots.find(3)->second.key, &c);
    EXPECT_EQ(slots.lower_bound(2)->second.key, &c);
    EXPECT_EQ(slots.upper_bound(1)->second.key, &c);
    EXPECT_EQ(slots.upper_bound(3), slots.end());
    EXPECT_EQ(slots.lower_bound(1), slots.begin());
}

} // namespace
} // namespace host
} // namespace orv
