/*
 * Checks the notification payloads built from host notifier data. ArtObjectsChangedNotification
 * copies the added, removed and changed uuid arrays into lists of text, and
 * ArtSymbolSetChangedNotification groups symbol handles by the kind given beside each one. Either
 * payload reports its type value only when built for its own notifier type with non-null data;
 * otherwise type() is 0 and every list it answers is empty.
 */
#include "core/messages/ArtObjectsChangedNotification.h"
#include "core/messages/ArtSymbolSetChangedNotification.h"
#include "platform/sdk/AINotifierData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace orv::core;
// Expected lists: uuid texts for the art payload, raw handles for the symbol payload.
typedef std::vector<std::string> Texts;
typedef std::vector<void*> Handles;

// Fills the leading bytes of a uuid from the list given; the remaining bytes stay zero.
ai::uuid identifier(std::initializer_list<uint8_t> bytes)
{
    ai::uuid id{};
    size_t i = 0;
    for (uint8_t b : bytes)
        id.bytes[i++] = b;
    return id;
}

TEST(NotificationTest, DefaultPayloadHasNoType)
{
    // A default payload belongs to no notifier, so its type is 0.
    Notification payload;
    EXPECT_EQ(payload.type(), 0);
}

TEST(NotificationTest, ArtObjectsChangedCopiesTheThreeListsAsUuidTexts)
{
    const ai::uuid added[] = {identifier({}),
                              identifier({0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef, 0xfe,
                                          0xdc, 0xba, 0x98, 0x76, 0x54, 0x32, 0x10})};
    const ai::uuid changed[] = {identifier({0xff, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0a})};
    // Counts and arrays come in added, removed, changed order; the removed count is 0 with a null
    // array.
    AIArtObjectsChangedNotifierData host{2, added, 0, nullptr, 1, changed};

    ArtObjectsChangedNotification payload(ArtObjectsChangedNotifierType, &host);
    // The host's data may go away at once: the payload copied what it needs.
    host = AIArtObjectsChangedNotifierData{};

    // type() answers the notifier's numeric value, 11 for this payload.
    EXPECT_EQ(payload.type(), 11);
    // Each uuid is written as lowercase hex in 8-4-4-4-12 groups, with the bytes in array order.
    EXPECT_EQ(*payload.addedArt(), (Texts{"00000000-0000-0000-0000-000000000000",
                                          "01234567-89ab-cdef-fedc-ba9876543210"}));
    EXPECT_EQ(*payload.removedArt(), Texts{});
    EXPECT_EQ(*payload.changedArt(), Texts{"ff000000-0000-0000-0000-00000000000a"});
}

TEST(NotificationTest, ArtObjectsChangedIsInvalidForAnotherTypeOrNoData)
{
    const ai::uuid id = identifier({1});
    // The data is complete for its own type, so only the type mismatch or the null pointer can
    // make these payloads invalid.
    AIArtObjectsChangedNotifierData host{1, &id, 1, &id, 1, &id};
    ArtObjectsChangedNotification wrongType(ArtSymbolSetChangedNotifierType, &host);
    ArtObjectsChangedNotification noData(ArtObjectsChangedNotifierType, nullptr);
    for (const ArtObjectsChangedNotification* payload : {&wrongType, &noData})
    {
        EXPECT_EQ(payload->type(), 0);
        // Even an invalid payload answers an existing list rather than a null pointer, and each
        // list is empty.
        ASSERT_NE(payload->addedArt(), nullptr);
        EXPECT_TRUE(payload->addedArt()->empty());
        EXPECT_TRUE(payload->removedArt()->empty());
        EXPECT_TRUE(payload->changedArt()->empty());
    }
}

TEST(NotificationTest, ArtObjectsChangedReadsNothingBehindANullArray)
{
    // A count of 3 with a null array yields an empty list, yet the payload stays valid.
    AIArtObjectsChangedNotifierData host{3, nullptr, 0, nullptr, 0, nullptr};
    ArtObjectsChangedNotification payload(ArtObjectsChangedNotifierType, &host);
    EXPECT_EQ(payload.type(), 11);
    EXPECT_TRUE(payload.addedArt()->empty());
}

// Distinct fake host handles; the payload never dereferences them.
AIPatternHandle symbol(uintptr_t n)
{
    // Multiplying by 16 keeps the handles distinct and non-null for any n from 1.
    return reinterpret_cast<AIPatternHandle>(n * 16);
}

TEST(NotificationTest, SymbolSetChangedSortsHandlesByKind)
{
    // Symbol 1 is both renamed and changed; kind 7 is kept but no accessor serves it.
    const AIPatternHandle symbols[] = {symbol(1), symbol(2), symbol(1),
                                       symbol(3), symbol(4), symbol(5)};
    // kinds[i] is the kind of symbols[i], and each handle is listed under its kind in input order:
    // kind 0 gets symbol 2 then symbol 5, and symbol 1 appears once under kind 2 and once under
    // kind 3.
    const int32_t kinds[] = {2, 0, 3, 7, 1, 0};
    AIArtSymbolSetChangedNotifierData host{nullptr, 6, symbols, kinds};
    ArtSymbolSetChangedNotification payload(ArtSymbolSetChangedNotifierType, &host);

    // A valid symbol set payload answers 80.
    EXPECT_EQ(payload.type(), 80);
    EXPECT_EQ(payload.__symbolHandles(0), (Handles{symbol(2), symbol(5)}));
    EXPECT_EQ(payload.__symbolHandles(1), Handles{symbol(4)});
    EXPECT_EQ(payload.__symbolHandles(2), Handles{symbol(1)});
    EXPECT_EQ(payload.__symbolHandles(3), Handles{symbol(1)});
}

TEST(NotificationTest, SymbolSetChangedWithNoEntriesIsValidAndEmpty)
{
    AIArtSymbolSetChangedNotifierData host{nullptr, 0, nullptr, nullptr};
    ArtSymbolSetChangedNotification payload(ArtSymbolSetChangedNotifierType, &host);
    EXPECT_EQ(payload.type(), 80);
    // Kinds 0 to 3 are the ones the accessor serves, and each is empty when the change list is
    // empty.
    for (int32_t kind = 0; kind < 4; ++kind)
        EXPECT_TRUE(payload.__symbolHandles(kind).empty());
}

TEST(NotificationTest, SymbolSetChangedIsInvalidForAnotherTypeOrNoData)
{
    const AIPatternHandle symbols[] = {symbol(1)};
    const int32_t kinds[] = {0};
    AIArtSymbolSetChangedNotifierData host{nullptr, 1, symbols, kinds};
    // Built for the other notifier's type, the payload is invalid and lists nothing even though
    // its data is well formed.
    ArtSymbolSetChangedNotification wrongType(ArtObjectsChangedNotifierType, &host);
    ArtSymbolSetChangedNotification noData(ArtSymbolSetChangedNotifierType, nullptr);
    EXPECT_EQ(wrongType.type(), 0);
    EXPECT_TRUE(wrongType.__symbolHandles(0).empty());
    EXPECT_EQ(noData.type(), 0);
    EXPECT_TRUE(noData.__symbolHandles(0).empty());
}

} // namespace
