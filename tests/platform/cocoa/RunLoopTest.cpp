/*
 * Tests the main and per-thread RunLoop under a virtual clock that only RunLoop::advance, or a
 * thread's sleep, moves. The areas covered are delayed performs, modes, cancellation, timers, pool
 * draining, hops from other threads, dropping pending work, who handed work in, nested runs, and
 * which thread may call what. The fixture turns on virtual time and resets the main loop before
 * each test. Afterwards it resets again, drains the implicit pool and expects Receiver::live to be
 * zero, so a leaked target or argument fails the test that left it. One test runs in real time,
 * and the last uses death tests.
 */
#include "platform/cocoa/RunLoop.h"
#include "platform/cocoa/Thread.h"
#include "platform/cocoa/Timer.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

using cocoa::RunLoop;

// Records what it was sent, and counts live instances so tests see when the loop lets go.
class Receiver : public cocoa::Object
{
public:
    // Counts Receivers built minus those destroyed, across all tests; TearDown expects it back at
    // zero.
    static int live;
    explicit Receiver(std::vector<std::string>* log = nullptr) : log(log) { ++live; }
    ~Receiver() override { --live; }

    void note(cocoa::Object* argument)
    {
        // The argument only labels the call: a Receiver argument logs its name, and anything else,
        // nullptr included, logs "?".
        const auto* tag = dynamic_cast<Receiver*>(argument);
        if (log != nullptr)
            log->push_back(tag != nullptr ? tag->name : "?");
        // Records the clock at the moment of the call, so tests can check that each perform ran at
        // its own due time and not at the end of the advance.
        times.push_back(RunLoop::now());
    }
    // Only counts calls; it gives tests a second selector on the same target.
    void other(cocoa::Object*) { ++others; }

    std::vector<std::string>* log;
    std::string name;
    std::vector<double> times;
    int others = 0;
};
int Receiver::live = 0;

// Returns a new, unlogged Receiver that holds the caller's one reference; callers release it once
// the loop has been handed it.
Receiver* tag(const std::string& name)
{
    auto* receiver = new Receiver;
    receiver->name = name;
    return receiver;
}

class RunLoopTest : public ::testing::Test
{
protected:
    // Virtual time goes on before start is read, so start is a virtual reading that later clock
    // values are measured from.
    void SetUp() override
    {
        RunLoop::setVirtualTime(true);
        loop = RunLoop::mainRunLoop();
        loop->reset();
        start = RunLoop::now();
    }
    void TearDown() override
    {
        // The reset drops work still pending, such as a perform whose due time was never reached,
        // and releases what it held; only after that and the drain does the live count show a
        // leak.
        loop->reset();
        RunLoop::setVirtualTime(false);
        cocoa::AutoreleasePool::drainImplicitPool();
        EXPECT_EQ(Receiver::live, 0) << "the loop kept an object it should have released";
    }

    RunLoop* loop = nullptr;
    double start = 0.0;
};

TEST_F(RunLoopTest, DelayedPerformsRunByTimeThenInOrderScheduled)
{
    std::vector<std::string> log;
    auto* receiver = new Receiver(&log);
    const struct
    {
        const char* name;
        double delay;
    } cases[] = {{"c", 2.0}, {"a1", 1.0}, {"a2", 1.0}, {"z", 0.5}, {"a3", 1.0}, {"late", 9.0}};
    for (const auto& c : cases)
    {
        Receiver* argument = tag(c.name);
        loop->performSelector(receiver, cocoa::selector(&Receiver::note), argument, c.delay);
        // The pending perform is expected to keep the argument alive after this release, as the
        // live count below shows.
        argument->release();
    }

    // 0.9 s passes only z's due time of 0.5.
    RunLoop::advance(0.9);
    EXPECT_EQ(log, (std::vector<std::string>{"z"}));
    RunLoop::advance(2.1);
    EXPECT_EQ(log, (std::vector<std::string>{"z", "a1", "a2", "a3", "c"}));
    ASSERT_EQ(receiver->times.size(), 5u);
    // times[0] is 0.5 although the step was 0.9: the clock stands at each perform's due time while
    // it runs.
    EXPECT_DOUBLE_EQ(receiver->times[0] - start, 0.5) << "each perform runs at its own time";
    EXPECT_DOUBLE_EQ(receiver->times[4] - start, 2.0);
    EXPECT_DOUBLE_EQ(RunLoop::now() - start, 3.0);

    receiver->release();
    // Two live Receivers remain: the test's receiver and the "late" argument, both held by the 9 s
    // perform until TearDown's reset.
    EXPECT_EQ(Receiver::live, 2) << "the pending perform holds its target and argument";
}

TEST_F(RunLoopTest, ASleepingThreadLetsTimePassWithoutRunningItsLoop)
{
    std::vector<std::string> log;
    auto* receiver = new Receiver(&log);
    Receiver* argument = tag("due");
    loop->performSelector(receiver, cocoa::selector(&Receiver::note), argument, 0.5);
    argument->release();
    // Clears the counters so the checks below see only this test's sleeps.
    cocoa::Thread::resetSleepCount();

    cocoa::Thread::sleepForTimeInterval(1.0);
    EXPECT_DOUBLE_EQ(RunLoop::now() - start, 1.0);
    EXPECT_TRUE(log.empty()) << "a sleeping thread runs nothing";
    // A negative interval is expected to neither count as a sleep nor add time: the count stays 1
    // and the total 1.0.
    cocoa::Thread::sleepForTimeInterval(-1.0);
    EXPECT_EQ(cocoa::Thread::sleepCount(), 1);
    EXPECT_DOUBLE_EQ(cocoa::Thread::sleptSeconds(), 1.0);

    // What fell due meanwhile runs on the loop's next turn.
    RunLoop::advance(0.0);
    EXPECT_EQ(log, std::vector<std::string>{"due"});
    receiver->release();
}

TEST_F(RunLoopTest, PerformsRunOnlyInTheirModes)
{
    std::vector<std::string> log;
    auto* receiver = new Receiver(&log);
    const struct
    {
        const char* name;
        std::vector<cocoa::RunLoopMode> modes;
    } cases[] = {{"default", {cocoa::DefaultRunLoopMode}},
                 {"modal", {cocoa::ModalPanelRunLoopMode}},
                 {"both", {cocoa::DefaultRunLoopMode, cocoa::ModalPanelRunLoopMode}},
                 {"common", {cocoa::RunLoopCommonModes}}};
    for (const auto& c : cases)
    {
        Receiver* argument = tag(c.name);
        loop->performSelector(receiver, cocoa::selector(&Receiver::note), argument, 1.0, c.modes);
        argument->release();
    }

    // As if a modal panel's loop ran for two seconds.
    RunLoop::advance(2.0, cocoa::ModalPanelRunLoopMode);
    EXPECT_EQ(log, (std::vector<std::string>{"modal", "both", "common"}));
    // A zero step runs what is already due, now in the default mode.
    RunLoop::advance(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"modal", "both", "common", "default"}))
        << "the default-mode perform waits for the default mode";
    receiver->release();
}

TEST_F(RunLoopTest, CancelledPerformsNeverRunAndAreReleased)
{
    std::vector<std::string> log;
    auto* receiver = new Receiver(&log);
    auto* bystander = new Receiver(&log);
    Receiver* one = tag("one");
    Receiver* two = tag("two");
    const cocoa::Selector note = cocoa::selector(&Receiver::note);
    loop->performSelector(receiver, note, one, 1.0);
    loop->performSelector(receiver, note, two, 1.0);
    loop->performSelector(receiver, cocoa::selector(&Receiver::other), one, 1.0);
    loop->performSelector(bystander, note, one, 1.0);

    // Of the four performs, only the one matching target, selector and argument is removed. The
    // rest are receiver/note/two, receiver/other/one and bystander/note/one, which gives the log
    // "two", "one" and one call of other.
    loop->cancelPerformRequests(receiver, note, one);
    RunLoop::advance(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"two", "one"}))
        << "only the perform matching target, selector and argument is dropped";
    EXPECT_EQ(receiver->others, 1);

    loop->performSelector(receiver, note, two, 1.0);
    loop->performSelector(receiver, cocoa::selector(&Receiver::other), nullptr, 1.0);
    loop->performSelector(bystander, note, two, 1.0);
    // With only a target named, both of receiver's performs go, while bystander's still runs and
    // logs the third entry.
    loop->cancelPerformRequests(receiver);
    RunLoop::advance(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"two", "one", "two"}));
    EXPECT_EQ(receiver->others, 1);

    one->release();
    two->release();
    bystander->release();
    // A count of 1 means only the test's own reference is left: both run and cancelled performs
    // released theirs.
    EXPECT_EQ(receiver->retainCount(), 1) << "a cancelled perform releases its target";
    receiver->release();
}

TEST_F(RunLoopTest, RepeatingTimerFiresAtEachIntervalUntilInvalidated)
{
    std::vector<double> fires;
    cocoa::Timer* timer =
        cocoa::Timer::scheduledTimerWithTimeInterval(1.0, true,
                                                     [&](cocoa::Timer* self)
                                                     {
                                                         fires.push_back(RunLoop::now() - start);
                                                         if (fires.size() == 4)
                                                             self->invalidate();
                                                     });
    // The extra reference outlives the pool drain, so the end of the test can check that only this
    // one remains.
    timer->retain();
    cocoa::AutoreleasePool::drainImplicitPool();

    // 3.5 s covers the due times 1, 2 and 3.
    RunLoop::advance(3.5);
    EXPECT_EQ(fires, (std::vector<double>{1.0, 2.0, 3.0}));
    // This moves the clock to 4.0, but the default-mode timer is not run in the modal mode.
    RunLoop::advance(0.5, cocoa::ModalPanelRunLoopMode);
    EXPECT_EQ(fires.size(), 3u) << "a default-mode timer does not fire in a modal panel's loop";
    // The default advance fires once at the 4.0 due time; the block then invalidates the timer, so
    // the remaining seconds add nothing.
    RunLoop::advance(10.0);
    EXPECT_EQ(fires, (std::vector<double>{1.0, 2.0, 3.0, 4.0}));
    EXPECT_FALSE(timer->isValid());
    EXPECT_EQ(timer->retainCount(), 1) << "the loop let go of the invalidated timer";
    timer->release();

    int once = 0;
    // This timer is not retained by the test, so the loop is its only holder; a non-repeating
    // timer is expected to fire once in 5 s.
    cocoa::Timer::scheduledTimerWithTimeInterval(0.25, false, [&](cocoa::Timer*) { ++once; });
    RunLoop::advance(5.0);
    EXPECT_EQ(once, 1);
}

// An invalidated timer holds nothing of anyone's code: invalidated from outside, its block goes
// at once; from inside the block as it runs, the block goes as it returns, and not before.
TEST_F(RunLoopTest, AnInvalidatedTimerLetsGoOfItsBlock)
{
    for (const bool fromInside : {false, true})
    {
        SCOPED_TRACE(fromInside ? "invalidated by its own block" : "invalidated from outside");
        auto held = std::make_shared<int>(0);
        std::weak_ptr<int> watch = held;
        bool aliveAsItRan = false;
        cocoa::Timer* timer = cocoa::Timer::scheduledTimerWithTimeInterval(
            1.0, true,
            [held, fromInside, &watch, &aliveAsItRan](cocoa::Timer* self)
            {
                if (!fromInside)
                    return;
                self->invalidate();
                // Read after invalidate: a live capture here shows the block is not destroyed
                // while it is still running.
                aliveAsItRan = !watch.expired() && *held == 0;
            });
        held.reset();
        timer->retain();
        cocoa::AutoreleasePool::drainImplicitPool();
        if (!fromInside)
            timer->invalidate();
        else
            RunLoop::advance(1.0);
        EXPECT_EQ(aliveAsItRan, fromInside);
        EXPECT_TRUE(watch.expired()) << "the invalidated timer still holds its block";
        EXPECT_FALSE(timer->block());
        // The dead timer must neither fire nor be held by the loop as time passes.
        RunLoop::advance(2.0);
        EXPECT_EQ(timer->retainCount(), 1) << "the loop let go of the invalidated timer";
        timer->release();
    }
}

// The clock stands far from zero, where a tenth or a thousandth of a second is not exact in
// binary; steps of any size must still add up to exactly the due times.
TEST_F(RunLoopTest, SmallStepsReachDueTimesExactly)
{
    int tenths = 0;
    cocoa::Timer::scheduledTimerWithTimeInterval(0.1, true, [&](cocoa::Timer*) { ++tenths; });
    bool ran = false;
    loop->performBlock([&] { ran = true; }, 1.0, {cocoa::DefaultRunLoopMode});

    // 999 steps of 1 ms reach 0.999: the tenths 0.1 through 0.9 are passed, and 1.0 is not.
    for (int i = 0; i < 999; ++i)
        RunLoop::advance(0.001);
    EXPECT_FALSE(ran);
    EXPECT_EQ(tenths, 9);
    // The thousandth step must land exactly on 1.0, so that both the perform and the tenth fire
    // run.
    RunLoop::advance(0.001);
    EXPECT_TRUE(ran) << "a thousand steps of 1 ms reach a perform due in 1 s";
    EXPECT_EQ(tenths, 10);
    EXPECT_NEAR(RunLoop::now() - start, 1.0, 1e-9);

    // Two more seconds add the fires at 1.1 through 3.0, twenty of them, for thirty in all.
    RunLoop::advance(2.0);
    EXPECT_EQ(tenths, 30) << "ten fires a second, none lost or doubled";
}

TEST_F(RunLoopTest, LoopDrainsTheImplicitPoolAfterEachPass)
{
    // The autoreleased Receiver has no other owner, so a live count of zero after the pass shows
    // the loop drained the pool.
    loop->performBlock([] { (new Receiver)->autorelease(); }, 1.0);
    RunLoop::advance(1.0);
    EXPECT_EQ(Receiver::live, 0);

    loop->performBlock([] { (new Receiver)->autorelease(); });
    // A zero time limit still gives one pass, which runs the queued block and drains the pool
    // before timing out.
    EXPECT_EQ(loop->runInMode(cocoa::DefaultRunLoopMode, 0.0, false), RunLoop::RunTimedOut);
    EXPECT_EQ(Receiver::live, 0);
}

TEST_F(RunLoopTest, PerformsFromOtherThreadsRunOnTheMainThread)
{
    std::atomic<int> ranOnMain{0};
    std::atomic<int> ranElsewhere{0};
    std::atomic<bool> waiterReturned{false};
    // Counts each run on the side of the thread it ran on.
    auto record = [&] { (RunLoop::isMainThread() ? ranOnMain : ranElsewhere)++; };

    std::thread worker(
        [&]
        {
            // The first hop does not wait. The second waits, and hops are expected to run in
            // order, so on its return both have run on the main thread.
            RunLoop::performOnMainThread(record, false);
            RunLoop::performOnMainThread(record, true);
            // Only once the main thread has run it does the waiting call return.
            waiterReturned = ranOnMain.load() == 2;
        });
    // The main thread runs its loop until both hops have run, with a 10 s limit so a lost hop
    // fails instead of hanging.
    EXPECT_TRUE(loop->runUntil([&] { return ranOnMain.load() == 2; }, 10.0));
    worker.join();
    EXPECT_TRUE(waiterReturned);
    EXPECT_EQ(ranElsewhere, 0);

    // On the main thread, waiting means at once.
    RunLoop::performOnMainThread(record, true);
    EXPECT_EQ(ranOnMain, 3);
    // Without waiting it is queued for the loop.
    RunLoop::performOnMainThread(record, false);
    EXPECT_EQ(ranOnMain, 3);
    RunLoop::advance(0.0);
    EXPECT_EQ(ranOnMain, 4);
}

// A thread that waits for its hop must not wait for ever when the main loop drops the hop
// unrun (as a driver's reset does).
TEST_F(RunLoopTest, WaitingHopReturnsWhenTheMainLoopDropsIt)
{
    struct State
    {
        std::atomic<bool> ran{false};
        std::atomic<bool> returned{false};
    };
    // Shared ownership lets the worker's lambdas keep the flags alive however the main thread's
    // loop ends.
    auto state = std::make_shared<State>();
    std::thread worker(
        [state]
        {
            RunLoop::performOnMainThread([state] { state->ran = true; }, true);
            state->returned = true;
        });
    // Drop whatever was queued until the waiter returns; the hop may be queued late.
    for (int i = 0; i < 500 && !state->returned; ++i)
    {
        usleep(10000);
        loop->reset();
    }
    const bool returnedUnrun = state->returned;
    // If no reset caught the hop, a real run lets it finish so the join cannot hang; returnedUnrun
    // is still false and fails the test.
    if (!returnedUnrun)
        loop->runUntil([&] { return state->returned.load(); }, 10.0);
    worker.join();
    EXPECT_TRUE(returnedUnrun);
    EXPECT_FALSE(state->ran);
}

// What the predicate picks goes unrun, giving back what it held, and a thread waiting for a
// dropped hop returns; the rest of the work stays. A hop is no perform that a cancellation of
// its target's performs reaches.
TEST_F(RunLoopTest, DroppedWorkNeverRunsAndGivesBackWhatItHeld)
{
    // Doomed is its own functor type, so the predicate can find its blocks through
    // std::function::target<Doomed>().
    struct Doomed
    {
        int* runs;
        void operator()() const { ++*runs; }
    };
    int doomedRuns = 0;
    int keptRuns = 0;
    auto* doomed = new Receiver;
    auto* kept = new Receiver;
    const cocoa::Selector other = cocoa::selector(&Receiver::other);
    loop->performSelector(doomed, other, nullptr, 1.0);
    loop->performSelector(kept, other, nullptr, 1.0);
    loop->performBlock(Doomed{&doomedRuns}, 1.0);
    loop->performBlock([&keptRuns] { ++keptRuns; }, 1.0);
    cocoa::Timer* timer = cocoa::Timer::scheduledTimerWithTimeInterval(
        0.5, true, [&doomedRuns](cocoa::Timer*) { ++doomedRuns; });
    timer->retain();
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    // The written byte makes the read end readable, so its Doomed handler would run if it were not
    // dropped.
    ASSERT_EQ(write(pipe[1], "x", 1), 1);
    loop->addFileDescriptor(pipe[0], Doomed{&doomedRuns});
    auto picked = [&](const RunLoop::PendingWork& work)
    {
        return work.target == doomed || work.timer == timer ||
               (work.block != nullptr && work.block->target<Doomed>() != nullptr);
    };

    // Four items are picked: doomed's perform, the Doomed block, the timer and the descriptor's
    // handler; kept's perform and the lambda block stay.
    EXPECT_EQ(loop->dropWork(picked), 4u);
    RunLoop::advance(2.0);
    EXPECT_EQ(doomedRuns, 0);
    EXPECT_EQ(keptRuns, 1);
    EXPECT_EQ(kept->others, 1);
    EXPECT_EQ(doomed->retainCount(), 1) << "the dropped perform released its target";
    EXPECT_FALSE(timer->isValid());
    EXPECT_EQ(timer->retainCount(), 1);

    std::atomic<bool> returned{false};
    std::thread worker(
        [&]
        {
            RunLoop::performSelectorOnMainThread(doomed, other, nullptr, true);
            returned = true;
        });
    size_t hops = 0;
    // Each round first cancels doomed's performs, which must not reach the hop; then dropWork
    // counts the hop once it has been queued.
    for (int i = 0; i < 500 && hops == 0; ++i)
    {
        usleep(10000);
        loop->cancelPerformRequests(doomed);
        hops = loop->dropWork(picked);
    }
    worker.join();
    EXPECT_EQ(hops, 1u);
    EXPECT_TRUE(returned);
    EXPECT_EQ(doomed->others, 0);

    timer->release();
    doomed->release();
    kept->release();
    close(pipe[0]);
    close(pipe[1]);
}

// Used only for its address, which names this test's own module for the dladdr checks.
void aFunctionOfThisTest() {}

// Work remembers who handed it in: the owner the thread worked for, and where the call came
// from; it runs in that owner's name, so what it makes and hands in is the same owner's.
TEST_F(RunLoopTest, WorkKnowsWhoHandedItInAndRunsInTheirName)
{
    // Static, so its address is a fixed token that is unique to this test.
    static const int owner = 0;
    // A predicate that always returns false makes dropWork visit every pending item without
    // dropping any; for a timer, its own handed-in record is taken.
    auto pending = [&]
    {
        std::vector<cocoa::Provenance> seen;
        loop->dropWork(
            [&](const RunLoop::PendingWork& work)
            {
                seen.push_back(work.timer != nullptr ? work.timer->handedIn() : work.handedIn);
                return false;
            });
        return seen;
    };
    // Two addresses are in the same module when dladdr finds both and reports the same load base.
    auto sameModule = [](const void* a, const void* b)
    {
        Dl_info first = {}, second = {};
        return dladdr(a, &first) != 0 && dladdr(b, &second) != 0 &&
               first.dli_fbase == second.dli_fbase;
    };
    std::vector<const void*> ranFor;
    const void* madeFor = nullptr;
    cocoa::Timer* timer = nullptr;
    {
        cocoa::OwnerScope scope(&owner);
        loop->performBlock(
            [&]
            {
                ranFor.push_back(cocoa::currentOwner());
                cocoa::Object* made = new cocoa::Object;
                madeFor = made->madeBy();
                made->release();
                loop->performBlock([&] { ranFor.push_back(cocoa::currentOwner()); }, 0.5);
            },
            0.5);
        timer = cocoa::Timer::scheduledTimerWithTimeInterval(
            0.25, false, [&](cocoa::Timer*) { ranFor.push_back(cocoa::currentOwner()); });
    }
    loop->performBlock([&] { ranFor.push_back(cocoa::currentOwner()); }, 2.0);
    std::vector<cocoa::Provenance> handedIn = pending();
    // Three items are pending: the 0.5 s block, the timer and the 2.0 s block, and only the last
    // was handed in outside the owner's scope.
    ASSERT_EQ(handedIn.size(), 3u);
    EXPECT_EQ(handedIn[0].owner, &owner);
    EXPECT_EQ(handedIn[1].owner, &owner);
    EXPECT_EQ(timer->handedIn().owner, &owner);
    EXPECT_EQ(handedIn[2].owner, nullptr);
    const void* here = reinterpret_cast<const void*>(&aFunctionOfThisTest);
    for (const cocoa::Provenance& provenance : handedIn)
        EXPECT_TRUE(sameModule(provenance.caller, here)) << "handed in from this test's code";

    // 0.6 s runs the timer at 0.25 and the block at 0.5, which makes an object and schedules
    // another block due at 1.0.
    RunLoop::advance(0.6);
    EXPECT_EQ(madeFor, &owner);
    std::vector<cocoa::Provenance> scheduledByWork = pending();
    ASSERT_EQ(scheduledByWork.size(), 2u);
    EXPECT_EQ(scheduledByWork[1].owner, &owner) << "handed in by work of the owner";
    RunLoop::advance(2.0);
    // In run order: the timer, the 0.5 s block and the block it scheduled all ran for the owner,
    // and the 2.0 s block for none.
    EXPECT_EQ(ranFor, (std::vector<const void*>{&owner, &owner, &owner, nullptr}));
    EXPECT_EQ(cocoa::currentOwner(), nullptr);

    // A thread of its own names no owner: its hop is known by where it was handed in.
    std::thread worker([] { RunLoop::performOnMainThread([] {}, false); });
    worker.join();
    handedIn = pending();
    ASSERT_EQ(handedIn.size(), 1u);
    EXPECT_EQ(handedIn[0].owner, nullptr);
    EXPECT_TRUE(sameModule(handedIn[0].caller, here));
    // Runs the worker's hop.
    RunLoop::advance(0.1);
}

TEST_F(RunLoopTest, NestedRunsAreCountedAndKeepTheirModes)
{
    std::vector<std::string> seen;
    loop->performBlock(
        [&]
        {
            seen.push_back(loop->currentMode() + "@" + std::to_string(loop->nestingLevel()));
            loop->performBlock(
                [&]
                {
                    seen.push_back(loop->currentMode() + "@" +
                                   std::to_string(loop->nestingLevel()));
                    // stop ends the innermost run, the modal one, so runInMode below returns
                    // RunStopped while the outer advance carries on.
                    loop->stop();
                },
                0.0, {cocoa::ModalPanelRunLoopMode});
            // The outer block runs at level 1, which does not count as nested.
            EXPECT_FALSE(loop->isNested());
            // With a limit of 1e6 s, only the inner block's stop can end this run.
            EXPECT_EQ(loop->runInMode(cocoa::ModalPanelRunLoopMode, 1e6, false),
                      RunLoop::RunStopped);
        },
        1.0);
    RunLoop::advance(1.0);
    EXPECT_EQ(seen, (std::vector<std::string>{cocoa::DefaultRunLoopMode + "@1",
                                              cocoa::ModalPanelRunLoopMode + "@2"}));
    EXPECT_EQ(loop->nestingLevel(), 0);
    EXPECT_EQ(loop->currentMode(), "");
}

TEST_F(RunLoopTest, StopWithNoRunInProgressIsForgotten)
{
    // No run is in progress, so the stop must not end the next run at once.
    loop->stop();
    EXPECT_EQ(loop->runInMode(cocoa::DefaultRunLoopMode, 0.0, false), RunLoop::RunTimedOut);
}

// A loop of another thread waits in real time for input; its time limit is on the process
// clock, which the main thread moves.
TEST_F(RunLoopTest, ThreadLoopHandlesSourcesAndEndsWhenTheClockPassesItsLimit)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    std::atomic<int> handled{0};
    std::atomic<int> result{0};
    std::atomic<bool> ready{false};
    std::thread worker(
        [&]
        {
            // From the worker, currentRunLoop gives that thread's own loop.
            RunLoop* own = RunLoop::currentRunLoop();
            EXPECT_NE(own, RunLoop::mainRunLoop());
            own->addFileDescriptor(pipeEnds[0],
                                   [&]
                                   {
                                       char byte;
                                       if (read(pipeEnds[0], &byte, 1) == 1)
                                           ++handled;
                                   });
            ready = true;
            // The first run is expected to return once the pipe's handler has run.
            EXPECT_EQ(own->runInMode(cocoa::DefaultRunLoopMode, 60.0, true),
                      RunLoop::RunHandledSource);
            // The second run's 60 s limit is read on the virtual clock.
            result = own->runInMode(cocoa::DefaultRunLoopMode, 60.0, false);
        });
    EXPECT_TRUE(orvtest::waitUntil([&] { return bool(ready); }));
    ASSERT_EQ(write(pipeEnds[1], "x", 1), 1);
    EXPECT_TRUE(orvtest::waitUntil([&] { return handled.load() != 0; }));
    // The second run has not timed out: virtual time stands still until advanced.
    usleep(20000);
    EXPECT_EQ(result, 0);
    // 30 s is short of the 60 s limit, so the run must still be waiting.
    RunLoop::advance(30.0);
    usleep(20000);
    EXPECT_EQ(result, 0);
    // A total of 130 s passes the limit, and the run times out.
    RunLoop::advance(100.0);
    worker.join();
    EXPECT_EQ(result, RunLoop::RunTimedOut);
    EXPECT_EQ(handled, 1);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
}

TEST(RunLoopRealTime, LimitsAndStopsRunInRealTime)
{
    // Not in the fixture: this test turns virtual time off itself and uses the main loop as it
    // stands.
    RunLoop::setVirtualTime(false);
    RunLoop* loop = RunLoop::mainRunLoop();
    const double before = RunLoop::now();
    EXPECT_EQ(loop->runInMode(cocoa::DefaultRunLoopMode, 0.05, false), RunLoop::RunTimedOut);
    EXPECT_GE(RunLoop::now() - before, 0.05);

    // The perform runs inside the run, so the stop cannot come before the run began.
    std::atomic<int> ran{0};
    // Due at 0.02 s, the perform runs only inside the run below.
    loop->performBlock([&] { ++ran; }, 0.02);
    std::thread stopper(
        [loop, &ran]
        {
            // Waits until the perform has run, so the stop lands while the run is in progress; a
            // stop made before the run would be forgotten.
            while (ran.load() == 0)
                usleep(1000);
            loop->stop();
        });
    EXPECT_EQ(loop->runInMode(cocoa::DefaultRunLoopMode, 30.0, false), RunLoop::RunStopped);
    stopper.join();
    EXPECT_EQ(ran, 1);
    // advance is refused on the real clock.
    EXPECT_THROW(RunLoop::advance(1.0), std::logic_error);
}

} // namespace

// Work scheduled on another thread's loop would run on a thread its caller never meant: each
// call that belongs to a loop's own thread ends the process, with a message, when another
// thread makes it: a worker on the main loop, or the main thread on a worker's loop.
TEST(RunLoopThreads, CallsThatBelongToTheLoopsThreadEndTheProcessFromAnother)
{
    // The threadsafe style runs each death statement in a fresh process, which statements that
    // start threads need.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each entry pairs the method name expected in the message with a call on the loop it is
    // given.
    const std::pair<const char*, std::function<void(RunLoop*)>> calls[] = {
        {"performSelector", [](RunLoop* loop)
         { loop->performSelector(new Receiver, cocoa::selector(&Receiver::other), nullptr, 0.0); }},
        {"cancelPerformRequests", [](RunLoop* loop) { loop->cancelPerformRequests(new Receiver); }},
        {"addTimer",
         [](RunLoop* loop)
         {
             loop->addTimer(cocoa::Timer::timerWithTimeInterval(1.0, false, [](cocoa::Timer*) {}),
                            cocoa::DefaultRunLoopMode);
         }},
        {"addFileDescriptor", [](RunLoop* loop) { loop->addFileDescriptor(0, [] {}); }},
        {"removeFileDescriptor", [](RunLoop* loop) { loop->removeFileDescriptor(0); }},
        {"runInMode",
         [](RunLoop* loop) { loop->runInMode(cocoa::DefaultRunLoopMode, 0.0, false); }},
        {"runUntil", [](RunLoop* loop) { loop->runUntil([] { return true; }, 0.0); }},
        {"runInMode", [](RunLoop* loop) { loop->run(); }},
    };
    for (const auto& call : calls)
    {
        // A regular expression: the thread is named by its number.
        const std::string message = std::string("cocoa::RunLoop::") + call.first +
                                    " called on thread [0-9]+, not on the loop's own thread";
        EXPECT_DEATH(std::thread([&] { call.second(RunLoop::mainRunLoop()); }).join(), message)
            << "a worker on the main loop: " << call.first;
        // The worker's loop is retained so that it outlives its thread, then used from the main
        // thread.
        EXPECT_DEATH(
            {
                RunLoop* workers = nullptr;
                std::thread([&] { workers = cocoa::retained(RunLoop::currentRunLoop()); }).join();
                call.second(workers);
            },
            message)
            << "the main thread on a worker's loop: " << call.first;
    }
}
