/*
 * Tests the general pasteboard: writing strings and items together, reading their texts back in
 * write order, refusing a whole write when any object is bad, taking the pasteboard away, and a
 * write racing with the forgetting of its slot. The fixture clears the contents before each test.
 * After each test it restores availability, clears again and drains the implicit autorelease pool,
 * so nothing written or autoreleased in one test is seen by the next.
 */
#include "platform/cocoa/AutoreleasePool.h"
#include "platform/cocoa/Pasteboard.h"
#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/Slot.h"
#include "platform/cocoa/String.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{

using cocoa::Pasteboard;
using cocoa::PasteboardItem;

// Copies each string out through UTF8String so that gtest can compare and print the result as a
// plain vector.
std::vector<std::string> texts(const std::vector<cocoa::String*>& strings)
{
    std::vector<std::string> out;
    for (cocoa::String* string : strings)
        out.push_back(string->UTF8String());
    return out;
}

class PasteboardTest : public ::testing::Test
{
protected:
    void SetUp() override { Pasteboard::generalPasteboard()->clearContents(); }
    void TearDown() override
    {
        // Availability comes back first: after a test that took the pasteboard away,
        // generalPasteboard() is null and the next line would call through it.
        Pasteboard::setGeneralPasteboardAvailable(true);
        Pasteboard::generalPasteboard()->clearContents();
        cocoa::AutoreleasePool::drainImplicitPool();
    }
};

TEST_F(PasteboardTest, WritesStringsAndItemsAndReadsTheTextsInOrder)
{
    Pasteboard* board = Pasteboard::generalPasteboard();
    auto* image = new PasteboardItem;
    // The length-taking constructor keeps all five bytes, zero byte included; a bare C string
    // would stop at the zero and fail the size check below.
    image->setDataForType(std::string("\x89PNG\0", 5), "public.png");
    auto* both = new PasteboardItem;
    both->setDataForType("raw", "com.example.private");
    // This item carries a private data type and a string type; only the string type is picked up
    // by readStrings.
    both->setStringForType(cocoa::String::stringWithUTF8String("b"), cocoa::PasteboardTypeString);

    // A bare String counts as one object alongside the items, so three objects give three places
    // on the pasteboard.
    ASSERT_TRUE(board->writeObjects({cocoa::String::stringWithUTF8String("a"), image, both}));
    ASSERT_EQ(board->pasteboardItems().size(), 3u);
    // The image item has no string type, so only "a" and "b" come back, in the order they were
    // written.
    EXPECT_EQ(texts(board->readStrings()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(both->types(),
              (std::vector<std::string>{"com.example.private", cocoa::PasteboardTypeString}));
    std::string png;
    ASSERT_TRUE(board->pasteboardItems()[1]->dataForType("public.png", png));
    EXPECT_EQ(png.size(), 5u) << "data keeps embedded zero bytes";
    EXPECT_FALSE(both->setDataForType("changed", "com.example.private"))
        << "an item on the pasteboard no longer changes";

    // The test's own references go here; the pasteboard's hold lasts until clearContents.
    image->release();
    both->release();
    const long before = board->changeCount();
    // clearContents returns the new change count, one above the count before it.
    EXPECT_EQ(board->clearContents(), before + 1);
    EXPECT_TRUE(board->pasteboardItems().empty());
}

TEST_F(PasteboardTest, RefusesWholeCallOnAnyBadObject)
{
    Pasteboard* board = Pasteboard::generalPasteboard();
    auto* item = new PasteboardItem;
    item->setDataForType("x", "public.data");
    ASSERT_TRUE(board->writeObjects({item}));
    auto* fresh = new PasteboardItem;
    auto* foreign = new cocoa::Object;

    // Each call is refused as a whole: fresh is acceptable in all three calls, yet none of them
    // writes it.
    EXPECT_FALSE(board->writeObjects({fresh, item})) << "an item already written";
    EXPECT_FALSE(board->writeObjects({fresh, fresh})) << "one item twice";
    EXPECT_FALSE(board->writeObjects({fresh, foreign})) << "not an item nor a string";
    EXPECT_EQ(board->pasteboardItems().size(), 1u);
    // A count of 1 is the test's own reference from new.
    EXPECT_EQ(fresh->retainCount(), 1) << "a refused call keeps no reference";

    item->release();
    fresh->release();
    foreign->release();
}

TEST_F(PasteboardTest, GeneralPasteboardCanBeTakenAway)
{
    Pasteboard::setGeneralPasteboardAvailable(false);
    EXPECT_EQ(Pasteboard::generalPasteboard(), nullptr);
    Pasteboard::setGeneralPasteboardAvailable(true);
    EXPECT_NE(Pasteboard::generalPasteboard(), nullptr);
}

// A thread writes items in an owner's name while the main thread forgets every slot filled in
// that name, as a host lets go of a plug-in: a write whose item was forgotten between its filling
// and its place on the pasteboard leaves an empty place, and the write itself stands.
TEST_F(PasteboardTest, AWriteWhoseItemIsForgottenMeanwhileLeavesAnEmptyPlace)
{
    // Static, so its address is one fixed tag that both threads compare against.
    static const char owner = 0;
    std::atomic<bool> done{false};
    std::thread writer(
        [&done]
        {
            // Slots filled on this thread while the scope lives carry &owner as handedIn.owner,
            // which the forgetting predicate matches.
            cocoa::OwnerScope working(&owner);
            for (int i = 0; i < 3000; ++i)
            {
                // A pool for each round drains what the write autoreleased, so 3000 rounds do not
                // pile up objects.
                cocoa::AutoreleasePool pool;
                PasteboardItem* item = new PasteboardItem;
                EXPECT_TRUE(Pasteboard::generalPasteboard()->writeObjects({item}));
                item->release();
            }
            done = true;
        });
    size_t forgotten = 0;
    // The main thread keeps forgetting while the writer runs, so forgetting lands between the
    // filling of a slot and its write.
    while (!done)
        forgotten += cocoa::forgetSlotsWhere([](const cocoa::SlotContent& content)
                                             { return content.handedIn.owner == &owner; });
    writer.join();
    // One pass after join catches slots filled after the loop's last check of done.
    forgotten += cocoa::forgetSlotsWhere([](const cocoa::SlotContent& content)
                                         { return content.handedIn.owner == &owner; });
    // A count of zero would mean no slot was ever forgotten, and the test would prove nothing.
    EXPECT_GT(forgotten, 0u);
    EXPECT_TRUE(Pasteboard::generalPasteboard()->pasteboardItems().empty());
}

} // namespace
