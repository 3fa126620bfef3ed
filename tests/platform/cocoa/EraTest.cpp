// What is handed in, filled or made is dated in the era it came in, and a watch over closing code
// dates what comes by whether that code is still there as it comes, on every thread, so that an
// address is judged by the code that lay there then.
#include "platform/cocoa/Census.h"
#include "platform/cocoa/Era.h"
#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Slot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace cocoa
{
namespace
{

// An object with one slot, so a test can fill it and read back the era that filling was dated in.
class Holder : public Object
{
public:
    Holder() : delegate(this, "a holder's delegate") {}
    ObjectSlot<Object> delegate;
};

// The era of the newest census entry, taken as the object made last; 0 when the census is empty, a
// value no era uses.
uint64_t eraOfLastMade()
{
    const std::vector<Census::Entry> entries = Census::entries();
    return entries.empty() ? 0 : entries.back().era;
}

// The era of the main loop's pending block of the given type.
uint64_t eraOfPending(const std::type_info& type)
{
    // Goes through each holding the loop reports and keeps the era of the last one whose callable
    // has the given type; stays 0 if none matches or a holding has no callable type.
    struct Find : public Holdings
    {
        explicit Find(const std::type_info& type) : type(type) {}
        void hold(const Holding& holding) override
        {
            if (holding.callableType != nullptr && *holding.callableType == type)
                era = holding.era;
        }
        const std::type_info& type;
        uint64_t era = 0;
    } find(type);
    RunLoop::mainRunLoop()->__holdings(find);
    return find.era;
}

TEST(Era, WhatComesIsDatedInTheEraItCameIn)
{
    const uint64_t first = currentEra();
    EXPECT_NE(first, 0u) << "0 dates nothing";
    const Provenance before = Provenance::here(nullptr);
    EXPECT_EQ(before.era, first);

    // Beginning an era moves the current one on; a provenance taken earlier still carries the
    // older era.
    const uint64_t second = beginEra();
    EXPECT_GT(second, first);
    EXPECT_EQ(currentEra(), second);
    EXPECT_EQ(before.era, first) << "what came before keeps its era";

    Holder* holder = new Holder;
    EXPECT_EQ(eraOfLastMade(), second);
    Object* delegate = new Object;
    ASSERT_TRUE(holder->delegate.set(delegate, Provenance::here(nullptr)));
    // The slot was filled in the second era and a third begins before its content is read, so the
    // reading shows the fill's era, not the current one; filling it again redates it.
    const uint64_t third = beginEra();
    EXPECT_EQ(holder->delegate.content().era, second) << "a slot is dated as it is filled";
    ASSERT_TRUE(holder->delegate.set(delegate, Provenance::here(nullptr)));
    EXPECT_EQ(holder->delegate.content().era, third);

    // Work the frameworks do for someone is dated as it is handed in, whoever it is for.
    auto block = [] {};
    // An empty provenance names no owner, yet the pending block is still dated in the current,
    // third era.
    RunLoop::mainRunLoop()->performBlockFor(Provenance{}, block);
    EXPECT_EQ(eraOfPending(typeid(block)), third);
    // Drops every pending block so none is left on the main loop for later tests.
    RunLoop::mainRunLoop()->dropWork([](const RunLoop::PendingWork&) { return true; });
    holder->release();
    delegate->release();
}

TEST(Era, AWatchDatesWhatComesByWhetherTheCodeIsStillThere)
{
    const uint64_t before = beginEra();
    std::atomic<bool> there{true};
    std::atomic<int> asked{0};
    // The watch asks the callback whether the code is still there, and the test counts each ask;
    // its gone era is one past its while-there era.
    CodeWatch watch(
        [&]
        {
            ++asked;
            return there.load();
        });
    EXPECT_EQ(watch.before(), before);
    EXPECT_EQ(watch.gone(), watch.whileThere() + 1);

    auto datedOnAnotherThread = []
    {
        uint64_t era = 0;
        std::thread([&era] { era = Provenance::here(nullptr).era; }).join();
        return era;
    };
    EXPECT_EQ(currentEra(), watch.whileThere());
    EXPECT_EQ(datedOnAnotherThread(), watch.whileThere());
    Object* madeWhileThere = new Object;
    EXPECT_EQ(eraOfLastMade(), watch.whileThere());

    // Once the callback answers false, the next dating, here on a fresh thread, gives the gone
    // era, and later answers of true change nothing.
    there = false;
    EXPECT_EQ(datedOnAnotherThread(), watch.gone());
    EXPECT_EQ(currentEra(), watch.gone());
    const int askedOnceGone = asked;
    there = true;
    EXPECT_EQ(currentEra(), watch.gone()) << "code that went does not come back";
    EXPECT_EQ(asked, askedOnceGone) << "asked again once it answered that the code is gone";

    watch.end();
    EXPECT_EQ(currentEra(), watch.gone());
    EXPECT_EQ(datedOnAnotherThread(), watch.gone());
    // After the watch ends, dating stays at the gone era, and beginEra is allowed again and
    // returns a later era.
    EXPECT_GT(beginEra(), watch.gone()) << "eras go on after the watch";
    madeWhileThere->release();
}

TEST(Era, AWatchThatEndsWhileTheCodeIsThereDatesWhatFollowsGone)
{
    std::atomic<int> asked{0};
    CodeWatch watch(
        [&]
        {
            ++asked;
            return true;
        });
    EXPECT_EQ(currentEra(), watch.whileThere());
    watch.end();
    const int askedBefore = asked;
    EXPECT_EQ(currentEra(), watch.gone());
    EXPECT_EQ(asked, askedBefore) << "an ended watch asks nothing";
}

TEST(EraDeathTest, OneWatchAtATimeAndNoEraBegunWhileItLives)
{
    // Each block must die: a second watch while one lives, or an era begun while a watch lives.
    EXPECT_DEATH(
        {
            CodeWatch first([] { return true; });
            CodeWatch second([] { return true; });
        },
        "a second watch while one lives");
    EXPECT_DEATH(
        {
            CodeWatch watch([] { return true; });
            beginEra();
        },
        "an era begun while a watch lives");
}

} // namespace
} // namespace cocoa
