// A refusal of what some code hands the frameworks: what it picks never gets in, what a refused
// hand-in held goes while that code is still there (held for the program's next look, or at
// once as the code's own end runs), chains of refused hand-ins are cut, and a hand-in from
// another thread is decided under the holder's own lock, so that it is either refused or there
// for the program to find.
#include "platform/cocoa/Application.h"
#include "platform/cocoa/HIDManager.h"
#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <utility>

namespace
{

using cocoa::HandInRefusal;
using cocoa::OwnerScope;
using cocoa::Provenance;
using cocoa::RunLoop;

// The owner whose hand-ins the tests refuse, and another.
const char kClosing = 0;
const char kOther = 0;

bool picksClosing(const Provenance& handedIn)
{
    return handedIn.owner == &kClosing;
}

// Counts its ends; a link that goes hands in the next one, up to a chain's end.
struct Ends
{
    std::atomic<int> count{0};
};

class HandInRefusalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RunLoop::setVirtualTime(true);
        RunLoop::mainRunLoop()->reset();
    }
    void TearDown() override
    {
        RunLoop::mainRunLoop()->reset();
        RunLoop::setVirtualTime(false);
    }
};

// What a refused hand-in held goes at the refusal's word, and what that hands in as it goes is
// refused in turn: once the code's end runs, at once, in one chain that is cut after 64 links
// (the rest kept unrun for good), however the chain hands in its next link.
TEST_F(HandInRefusalTest, AChainOfRefusedHandInsIsCutAfterSixtyFourLinks)
{
    enum Kind
    {
        Block,
        Timer,
        // A block, while the handing code keeps a reference of its own to the next link until
        // its hand-in has returned: the link goes in the handing code's own frame, deeper each
        // time.
        BlockAlsoHeldByItsCaller,
    };
    for (Kind kind : {Block, Timer, BlockAlsoHeldByItsCaller})
    {
        SCOPED_TRACE(kind == Block ? "blocks" : kind == Timer ? "timers" : "blocks held twice");
        auto ends = std::make_shared<Ends>();
        struct Link
        {
            Link(std::shared_ptr<Ends> ends, Kind kind, int number)
                : ends(std::move(ends)), kind(kind), number(number)
            {
            }
            std::shared_ptr<Ends> ends;
            Kind kind;
            int number;
            ~Link()
            {
                ++ends->count;
                if (number < 200)
                    handIn(ends, kind, number + 1);
            }
            static void handIn(const std::shared_ptr<Ends>& ends, Kind kind, int number)
            {
                auto next = std::make_shared<Link>(ends, kind, number);
                if (kind == BlockAlsoHeldByItsCaller)
                    RunLoop::mainRunLoop()->performBlock([next] {}, 1.0);
                else if (kind == Block)
                    RunLoop::mainRunLoop()->performBlock([next = std::move(next)] {}, 1.0);
                else
                    cocoa::Timer::scheduledTimerWithTimeInterval(
                        1.0, true, [next = std::move(next)](cocoa::Timer*) {});
            }
        };
        {
            HandInRefusal refusal(picksClosing);
            OwnerScope closing(&kClosing);
            Link::handIn(ends, kind, 1);
            EXPECT_EQ(ends->count, 0) << "held for the program's look";
            EXPECT_EQ(refusal.letGoOfHeld(), 1u);
            EXPECT_EQ(ends->count, 1) << "the next link is held again";
            // The held link goes, and the chain it starts is let go of at once.
            refusal.letGoAtOnce();
            EXPECT_EQ(ends->count, 2 + 64);
        }
        size_t pending = RunLoop::mainRunLoop()->dropWork([](const RunLoop::PendingWork&)
                                                          { return true; });
        EXPECT_EQ(pending, 0u) << "a refused link got onto the loop";
    }
}

// A refused timer is done: it never fires, and a loop it is added to later takes nothing.
TEST_F(HandInRefusalTest, ARefusedTimerIsInvalid)
{
    int fired = 0;
    cocoa::Timer* timer = nullptr;
    {
        HandInRefusal refusal(picksClosing);
        OwnerScope closing(&kClosing);
        timer = cocoa::Timer::scheduledTimerWithTimeInterval(0.5, true,
                                                             [&fired](cocoa::Timer*) { ++fired; });
        timer->retain();
    }
    EXPECT_FALSE(timer->isValid());
    RunLoop::mainRunLoop()->addTimer(timer, cocoa::DefaultRunLoopMode);
    RunLoop::advance(2.0);
    EXPECT_EQ(fired, 0);
    timer->release();
}

// A thread whose refused hand-in, let go of on that thread as the code ends, waits for a hop
// to the main thread returns: the refused hop never waits.
TEST_F(HandInRefusalTest, ARefusedWaitingHopReturnsAtOnce)
{
    struct WaitsAsItGoes
    {
        explicit WaitsAsItGoes(std::atomic<int>* hopsBack) : hopsBack(hopsBack) {}
        std::atomic<int>* hopsBack;
        ~WaitsAsItGoes()
        {
            RunLoop::performOnMainThread([] {}, true);
            ++*hopsBack;
        }
    };
    std::atomic<int> hopsBack{0};
    HandInRefusal refusal(picksClosing);
    refusal.letGoAtOnce();
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread thread(
        [&hopsBack, done]
        {
            OwnerScope closing(&kClosing);
            // Only the block holds it: it goes inside the refused block's let-go.
            RunLoop::mainRunLoop()->performBlock(
                [held = std::make_shared<WaitsAsItGoes>(&hopsBack)] {});
            done->set_value();
        });
    const bool returned =
        finished.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_TRUE(returned) << "the thread waits for a hop only it would let go of";
    if (returned)
        thread.join();
    else
        thread.detach();
    EXPECT_EQ(hopsBack, 1);
}

// Sources, local event monitors and keyboards' callbacks are refused like work: none is added,
// and what each held goes at the refusal's word.
TEST_F(HandInRefusalTest, SourcesMonitorsAndKeyboardCallbacksAreRefused)
{
    struct Mark
    {
        explicit Mark(bool* gone) : gone(gone) {}
        bool* gone;
        ~Mark() { *gone = true; }
    };
    bool sourceGone = false;
    bool monitorGone = false;
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    cocoa::Application* application = cocoa::Application::sharedApplication();
    const size_t monitorsBefore = application->monitorCount();
    cocoa::IOHIDManagerRef manager = cocoa::IOHIDManagerCreate(nullptr, 0);
    cocoa::Dictionary* keyboards = cocoa::Dictionary::create();
    cocoa::Number* usage = cocoa::Number::create(6);
    keyboards->setValue(cocoa::kIOHIDPrimaryUsageKey, usage);
    usage->release();
    cocoa::Array* matching = cocoa::Array::create();
    matching->append(keyboards);
    keyboards->release();
    cocoa::IOHIDManagerSetDeviceMatchingMultiple(manager, matching);
    matching->release();
    cocoa::IOHIDManagerScheduleWithRunLoop(manager, RunLoop::mainRunLoop(),
                                           cocoa::DefaultRunLoopMode);
    cocoa::IOHIDManagerOpen(manager, 0);
    static int heard = 0;
    heard = 0;
    {
        HandInRefusal refusal(picksClosing);
        OwnerScope closing(&kClosing);
        auto sourceMark = std::make_shared<Mark>(&sourceGone);
        RunLoop::mainRunLoop()->addFileDescriptor(pipe[0], [sourceMark] {});
        sourceMark.reset();
        auto monitorMark = std::make_shared<Mark>(&monitorGone);
        EXPECT_EQ(application->addLocalMonitorForEventsMatchingMask(
                      ~uint64_t(0), [monitorMark](cocoa::Event* event) { return event; }),
                  nullptr);
        monitorMark.reset();
        cocoa::IOHIDManagerRegisterInputValueCallback(
            manager, [](void*, int, void*, cocoa::IOHIDValueRef) { ++heard; }, nullptr);
        EXPECT_FALSE(sourceGone) << "held for the program's look";
        EXPECT_EQ(refusal.letGoOfHeld(), 2u);
        EXPECT_TRUE(sourceGone);
        EXPECT_TRUE(monitorGone);
    }
    EXPECT_EQ(application->monitorCount(), monitorsBefore);
    EXPECT_EQ(cocoa::HIDManager::forgetCallbacksWhere(
                  [](cocoa::IOHIDValueCallback, const Provenance&) { return true; }),
              0u);
    cocoa::HIDManager::injectKey(4, 1);
    ASSERT_EQ(write(pipe[1], "x", 1), 1);
    RunLoop::advance(1.0);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(RunLoop::mainRunLoop()->dropWork([](const RunLoop::PendingWork&) { return true; }),
              0u)
        << "the source was added";
    cocoa::IOHIDManagerClose(manager, 0);
    manager->release();
    close(pipe[0]);
    close(pipe[1]);
}

// A hand-in from another thread is decided under its holder's lock: while the thread asks the
// refusals, whoever looks at the holder waits, so the hand-in is either refused or found there.
// The thread is held inside its question until the look would have ended.
TEST_F(HandInRefusalTest, AHandInFromAnotherThreadIsDecidedUnderItsHoldersLock)
{
    struct Holder
    {
        const char* name;
        // Hands something in on the calling thread, in the other owner's name.
        std::function<void()> handIn;
        // The main thread's look: forgets what it finds, answering how many.
        std::function<size_t()> look;
    };
    cocoa::IOHIDManagerRef manager = cocoa::IOHIDManagerCreate(nullptr, 0);
    const Holder holders[] = {
        {"the main run loop", [] { RunLoop::mainRunLoop()->performBlock([] {}, 1.0); },
         []
         {
             return RunLoop::mainRunLoop()->dropWork([](const RunLoop::PendingWork& work)
                                                     { return work.handedIn.owner == &kOther; });
         }},
        {"the keyboards",
         [manager] {
             cocoa::IOHIDManagerRegisterInputValueCallback(
                 manager, [](void*, int, void*, cocoa::IOHIDValueRef) {}, nullptr);
         },
         []
         {
             return cocoa::HIDManager::forgetCallbacksWhere(
                 [](cocoa::IOHIDValueCallback, const Provenance& handedIn)
                 { return handedIn.owner == &kOther; });
         }},
    };
    for (const Holder& holder : holders)
    {
        SCOPED_TRACE(holder.name);
        std::mutex mutex;
        std::condition_variable changed;
        bool asking = false;
        bool looked = false;
        // Picks nothing, but keeps the thread inside its question until the main thread has
        // looked, or for a fifth of a second.
        HandInRefusal gate(
            [&](const Provenance& handedIn)
            {
                if (handedIn.owner != &kOther)
                    return false;
                std::unique_lock<std::mutex> lock(mutex);
                asking = true;
                changed.notify_all();
                changed.wait_for(lock, std::chrono::milliseconds(200), [&] { return looked; });
                return false;
            });
        std::thread thread(
            [&]
            {
                OwnerScope other(&kOther);
                holder.handIn();
            });
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return asking; });
        }
        const size_t found = holder.look();
        {
            std::lock_guard<std::mutex> lock(mutex);
            looked = true;
            changed.notify_all();
        }
        thread.join();
        EXPECT_EQ(found, 1u) << "the look did not wait for the hand-in under way";
        EXPECT_EQ(holder.look(), 0u) << "the hand-in got in after the look";
    }
    manager->release();
}

} // namespace
