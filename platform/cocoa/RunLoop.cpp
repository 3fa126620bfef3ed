/*
 * A per-thread run loop: timed selector performs, blocks, timers and hops to the main thread are
 * queued as Entry objects under a mutex, and readable file descriptors as Sources. runInMode
 * alternates running due entries with a poll on those descriptors plus an eventfd that other
 * threads write to wake the loop. Entries run earliest due first, ties by sequence number, and
 * only while one of their modes matches the running mode. A process-wide clock can switch to
 * virtual time, which advance and passTime move forward, waking every live loop. Scheduled work is
 * checked against HandInRefusal, and census hooks list or drop what pending work holds.
 */
#include "platform/cocoa/RunLoop.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Era.h"
#include "platform/cocoa/Layout.h"

#include "platform/cocoa/PerThread.h"
#include "platform/cocoa/Timer.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <memory>
#include <poll.h>
#include <set>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace cocoa
{

// RunLoopCommonModes also matches the default and modal-panel modes in modeMatches.
const RunLoopMode DefaultRunLoopMode = "kCFRunLoopDefaultMode";
const RunLoopMode ModalPanelRunLoopMode = "NSModalPanelRunLoopMode";
const RunLoopMode RunLoopCommonModes = "kCFRunLoopCommonModes";

namespace
{

// Moves the items that match from one list to the end of the other, keeping the order of both.
template <class Item, class Predicate>
void takeMatching(std::vector<Item>& from, std::vector<Item>& to, Predicate matches)
{
    // stable_partition puts the non-matching items first, so kept is where the matching ones
    // begin. Example: from = [a, B, c, D], capitals matching, leaves from = [a, c] and appends B,
    // D to to.
    auto kept = std::stable_partition(from.begin(), from.end(),
                                      [&](const Item& item) { return !matches(item); });
    std::move(kept, from.end(), std::back_inserter(to));
    from.erase(kept, from.end());
}

bool modeMatches(const std::vector<RunLoopMode>& modes, const RunLoopMode& mode)
{
    // Work listed for the common modes runs in the default and modal-panel modes. Asking with
    // RunLoopCommonModes itself matches only work that lists it.
    for (const RunLoopMode& own : modes)
        if (own == mode || (own == RunLoopCommonModes &&
                            (mode == DefaultRunLoopMode || mode == ModalPanelRunLoopMode)))
            return true;
    return false;
}

} // namespace

struct RunLoop::Entry
{
    // In RunLoop::nowNanoseconds.
    int64_t due = 0;
    // Set from __nextSeq when accepted. It orders entries due at the same time and lets __runDue
    // leave work added while it runs.
    uint64_t seq = 0;
    std::vector<RunLoopMode> modes;
    // A selector perform: target and argument are retained by the entry.
    Object* target = nullptr;
    Selector selector = nullptr;
    Object* argument = nullptr;
    // Selector performs, blocks and timers share one Entry type; __runEntry tries the timer first,
    // then target, then block.
    std::function<void()> block;
    // A timer: retained by the entry.
    Timer* timer = nullptr;
    // A hop to the main thread, which cancelPerformRequests leaves alone (as AppKit's does).
    bool hop = false;
    // What a thread waiting for the hop holds on to: it returns once the entry has gone.
    std::shared_ptr<void> waiter;
    // Who handed it in; it runs in that owner's name.
    Provenance handedIn;
    // Who called the scheduling (performBlockFor's caller), what the block is, and what a block
    // of the frameworks' own names as kept by it (PendingWork), taken in this era.
    const void* calledFrom = nullptr;
    // Taken when the work is scheduled, so the census can still name the block's type and function
    // later.
    const std::type_info* blockType = nullptr;
    const void* blockFunction = nullptr;
    std::vector<Object*> holding;
    uint64_t era = 0;

    Entry() = default;
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    // Gives back what the entry holds. Never under the loop's lock: a release may free an
    // object whose destructor talks to the loop.
    ~Entry()
    {
        // Released only here, so a repeating timer's retain passes to its next entry through
        // std::exchange instead of being given back.
        releaseAndClear(target);
        releaseAndClear(argument);
        releaseAndClear(timer);
    }

    // A timer invalidated since it was scheduled. Such entries are skipped and swept by __takeDue
    // and ignored by __nextDue and the census.
    bool dead() const { return timer != nullptr && !timer->isValid(); }

    PendingWork shown() const
    {
        PendingWork work;
        work.target = target;
        work.argument = argument;
        // Points into the entry, so the returned view is valid only while the entry exists.
        work.block = block ? &block : nullptr;
        work.timer = timer;
        work.handedIn = handedIn;
        work.calledFrom = calledFrom;
        work.blockType = blockType;
        work.blockFunction = blockFunction;
        // A virtual selector has no single function address; selectorCode gives null for it.
        work.selectorFunction = selector != nullptr ? selectorCode(selector) : nullptr;
        work.holding = &holding;
        work.era = era;
        return work;
    }

    // The block's type is only compared, never read through (Layout.h).
    void __layout(Layout& layout) const
    {
        ORV_LAYOUT(layout, Entry, due, seq, modes, target, selector, argument, block, timer, hop,
                   waiter, handedIn, calledFrom, Layout::identity(blockType), blockFunction,
                   holding, era);
    }
};

struct RunLoop::Source
{
    // Drawn from __nextSourceId; __pollSources finds a source again by id after earlier handlers
    // have run.
    uint64_t id;
    int descriptor;
    std::vector<RunLoopMode> modes;
    // Shared, so __pollSources can keep a handler alive while it runs even when the handler
    // removes its own source.
    std::shared_ptr<std::function<void()>> handler;
    Provenance handedIn;
    const std::type_info* handlerType;
    const void* handlerFunction;

    PendingWork shown() const
    {
        PendingWork work;
        work.block = handler.get();
        work.handedIn = handedIn;
        work.blockType = handlerType;
        work.blockFunction = handlerFunction;
        // A source has no era of its own and takes the one recorded in its provenance.
        work.era = handedIn.era;
        return work;
    }

    // The handler's type is only compared, never read through (Layout.h).
    void __layout(Layout& layout) const
    {
        ORV_LAYOUT(layout, Source, id, descriptor, modes, handler, handedIn,
                   Layout::identity(handlerType), handlerFunction);
    }
};

namespace
{

const int64_t nanosecondsPerSecond = 1000000000;
// About 30 years: far beyond any wait, and a clock value plus it stays far from overflow.
const int64_t longestSpan = INT64_C(1) << 60;

// Shared by every loop and thread; atomic because threads read the clock without any lock.
std::atomic<bool> virtualClock{false};
std::atomic<int64_t> virtualNow{0};

int64_t realNow()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // CLOCK_MONOTONIC, so changes to the wall clock do not move due times.
    return static_cast<int64_t>(now.tv_sec) * nanosecondsPerSecond + now.tv_nsec;
}

// Whole seconds and their fraction apart, so that a clock value far from zero keeps every
// bit its fraction can hold.

// Every live loop, so that a move of the virtual clock can wake each one.
std::mutex loopsMutex;
std::set<RunLoop*>& liveLoops()
{
    // Never deleted, so a loop destroyed late in process exit can still erase itself.
    static std::set<RunLoop*>* loops = new std::set<RunLoop*>;
    return *loops;
}

// The virtual clock never goes back.
void setVirtualNow(int64_t value)
{
    // Retries only while value is still ahead. If another thread stored a later time, current is
    // refreshed past value and the loop exits, keeping the larger time.
    int64_t current = virtualNow.load();
    while (value > current && !virtualNow.compare_exchange_weak(current, value))
    {
    }
}

// The calling thread's own loop; released when the thread ends.
struct ThreadLoop
{
    RunLoop* loop = nullptr;
    ~ThreadLoop()
    {
        if (loop != nullptr)
        {
            // Pending work is dropped first, releasing what its entries hold before the loop
            // itself is released.
            loop->reset();
            loop->release();
        }
    }
};

ThreadLoop& threadLoop()
{
    // Never deleted, like the other per-thread tables here.
    static PerThread<ThreadLoop>* loops = new PerThread<ThreadLoop>;
    return loops->get();
}

long currentThreadId()
{
    // The kernel thread id. On Linux the main thread's id equals the process id, which
    // isMainThread and the main loop's __ownThread rely on.
    return static_cast<long>(syscall(SYS_gettid));
}

int millisecondsUntil(int64_t nanoseconds)
{
    if (nanoseconds <= 0)
        return 0;
    // Rounds up, so a poll never wakes before the due time: 1 ns gives 1 ms, and 1,000,001 ns
    // gives 2 ms. Anything of INT_MAX ms or more is clamped.
    const int64_t milliseconds = (nanoseconds + 999999) / 1000000;
    return milliseconds >= INT_MAX ? INT_MAX : static_cast<int>(milliseconds);
}

} // namespace

const void* selectorCode(Selector selector)
{
    // The Itanium C++ ABI's member function pointer: a function's address, or one more than a
    // virtual function's offset in the table (on ARM the offset is doubled and the virtual mark
    // is the adjustment's low bit).
    struct Parts
    {
        uintptr_t pointer;
        ptrdiff_t adjustment;
    };
    static_assert(sizeof(Selector) == sizeof(Parts), "a member function pointer of two words");
    Parts parts;
    // Copied rather than cast, to read the two words without breaking aliasing rules.
    std::memcpy(&parts, &selector, sizeof parts);
#if defined(__arm__) || defined(__aarch64__)
    const bool isVirtual = (parts.adjustment & 1) != 0;
#else
    const bool isVirtual = (parts.pointer & 1) != 0;
#endif
    // Null for a virtual member, whose pointer word does not address code.
    return isVirtual ? nullptr : reinterpret_cast<const void*>(parts.pointer);
}

// The main loop takes the process id as its own thread, which matches currentThreadId only on the
// main thread. The eventfd is nonblocking, so __pollSources can drain it until it is empty.
RunLoop::RunLoop(bool main)
    : __main(main), __ownThread(main ? static_cast<long>(getpid()) : currentThreadId()),
      __wakeDescriptor(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), __nextSeq(1), __nextSourceId(1)
{
    if (__wakeDescriptor < 0)
        throw std::runtime_error("cocoa::RunLoop: no event descriptor");
    // Registered so __wakeAll reaches it when virtual time moves.
    std::lock_guard<std::mutex> lock(loopsMutex);
    liveLoops().insert(this);
}

RunLoop::~RunLoop()
{
    {
        std::lock_guard<std::mutex> lock(loopsMutex);
        // Leaves the set first, so __wakeAll no longer writes to the descriptor closed below.
        liveLoops().erase(this);
    }
    reset();
    close(__wakeDescriptor);
}

RunLoop* RunLoop::mainRunLoop()
{
    // Never freed: other threads may hop to the main thread while the process ends. The
    // frameworks' own, whoever asks first.
    static RunLoop* main = []
    {
        // Made under a null owner, so the loop belongs to the frameworks rather than to whichever
        // caller asks first.
        OwnerScope frameworks(nullptr);
        RunLoop* made = new RunLoop(true);
        Census::__shared(made);
        return made;
    }();
    return main;
}

RunLoop* RunLoop::currentRunLoop()
{
    if (isMainThread())
        return mainRunLoop();
    // Other threads get a loop on first use. It is kept in thread storage and released by
    // ThreadLoop when the thread ends.
    ThreadLoop& own = threadLoop();
    if (own.loop == nullptr)
        own.loop = new RunLoop(false);
    return own.loop;
}

bool RunLoop::isMainThread()
{
    return currentThreadId() == static_cast<long>(getpid());
}

void RunLoop::__requireOwnThread(const char* call) const
{
    // performBlock, performBlockFor and the main-thread hops make no such check; they schedule
    // under the lock from any thread.
    if (currentThreadId() == __ownThread)
        return;
    // Work scheduled on, or run from, another thread's loop would run on a thread its caller
    // never meant; going on would hide the fault until it corrupts something far away.
    std::fprintf(stderr,
                 "cocoa::RunLoop::%s called on thread %ld, not on the loop's own thread %ld\n",
                 call, currentThreadId(), __ownThread);
    std::abort();
}

double RunLoop::now()
{
    return seconds(nowNanoseconds());
}

double RunLoop::seconds(int64_t nanoseconds)
{
    // Whole seconds and their fraction apart, so that a clock value far from zero keeps every
    // bit its fraction can hold.
    return static_cast<double>(nanoseconds / nanosecondsPerSecond) +
           static_cast<double>(nanoseconds % nanosecondsPerSecond) / 1e9;
}

int64_t RunLoop::nowNanoseconds()
{
    return virtualClock.load() ? virtualNow.load() : realNow();
}

int64_t RunLoop::nanoseconds(double seconds)
{
    // !(seconds > 0) also catches NaN, which gives 0 like a negative delay. Anything of 2^60 ns or
    // more, infinity included, gives longestSpan.
    if (!(seconds > 0.0))
        return 0;
    if (seconds >= static_cast<double>(longestSpan) / 1e9)
        return longestSpan;
    // Example: 0.25 s gives 250,000,000 ns.
    return std::llround(seconds * 1e9);
}

void RunLoop::setVirtualTime(bool on)
{
    if (on == virtualClock.load())
        return;
    if (on)
    {
        const int64_t real = realNow();
        // Starts at the real clock rounded up to a whole second: 12.3 s gives 13 s, so virtual
        // time never starts behind real time.
        virtualNow.store((real + nanosecondsPerSecond - 1) / nanosecondsPerSecond *
                         nanosecondsPerSecond);
    }
    virtualClock.store(on);
    // Wakes every loop, so waits computed under the old clock are computed again.
    __wakeAll();
}

bool RunLoop::virtualTime()
{
    return virtualClock.load();
}

void RunLoop::advance(double seconds, const RunLoopMode& mode)
{
    if (!virtualClock.load())
        throw std::logic_error("cocoa::RunLoop::advance needs virtual time");
    // The target is fixed before anything runs; timers rescheduled during the advance count from
    // the clock as it moves.
    const int64_t target = virtualNow.load() + nanoseconds(seconds);
    // Off the main thread the clock only jumps. Nothing runs here; each woken loop runs its own
    // due work.
    if (!isMainThread())
    {
        setVirtualNow(target);
        __wakeAll();
        return;
    }

    RunLoop* main = mainRunLoop();
    // The pushed frame makes currentMode and nestingLevel report mode while due work runs.
    main->__pushFrame(mode);
    for (;;)
    {
        // Each pass runs what is due now and polls sources without waiting, then steps the clock
        // to the next due time if it lies within target. Example: one-shot timers at +1 s and +3 s
        // with advance(2). The first pass runs nothing, and the clock moves to +1 s. The next pass
        // runs the first timer; the next due time, +3 s, lies past target, so the loop ends and
        // the clock is set to +2 s.
        main->__runDue(mode);
        main->__pollSources(mode, 0);
        AutoreleasePool::drainImplicitPool();
        int64_t due = 0;
        if (!main->__nextDue(mode, due) || due > target)
            break;
        if (due > virtualNow.load())
        {
            setVirtualNow(due);
            __wakeAll();
        }
    }
    // Ends exactly at target even when nothing was due; setVirtualNow never moves the clock back.
    setVirtualNow(target);
    __wakeAll();
    main->__popFrame();
}

void RunLoop::passTime(double seconds)
{
    if (!virtualClock.load())
        throw std::logic_error("cocoa::RunLoop::passTime needs virtual time");
    // Moves the clock without running anything here; woken loops run their own due work.
    setVirtualNow(virtualNow.load() + nanoseconds(seconds));
    __wakeAll();
}

void RunLoop::__schedule(std::unique_ptr<Entry> entry)
{
    {
        std::lock_guard<std::mutex> lock(__mutex);
        // Asked under the lock, so that work is either refused here or pending for whoever
        // refuses it to drop.
        // Work the frameworks do for someone is also known by the code that called for it and
        // the owner that code worked for, whatever provenance it gave.
        if (!HandInRefusal::refuses(entry->handedIn) &&
            (entry->calledFrom == nullptr ||
             !HandInRefusal::refuses(Provenance{currentOwner(), entry->calledFrom, entry->era})))
        {
            // Sequence numbers go only to accepted entries, in the order they take the lock.
            entry->seq = __nextSeq++;
            __entries.push_back(std::move(entry));
        }
    }
    // Refused: a refused timer is done, and a thread waiting for a refused hop returns at once
    // (its wait must not hang on what it hands in itself as it lets go); what the entry holds,
    // the timer's block included, goes the way the refusal says.
    if (entry != nullptr)
    {
        struct Refused
        {
            std::unique_ptr<Entry> entry;
            Timer::Block timerBlock;
        };
        auto refused = std::make_shared<Refused>();
        if (entry->timer != nullptr)
            refused->timerBlock = entry->timer->__invalidateKeepingBlock();
        // Resetting the waiter may run Signal's destructor, freeing a thread blocked in
        // __hopToMain before the refusal takes the rest.
        entry->waiter.reset();
        const Provenance handedIn = entry->handedIn;
        refused->entry = std::move(entry);
        HandInRefusal::letGoOf(handedIn, std::move(refused));
        return;
    }
    // Only accepted work wakes the loop, so a sleeping poll recomputes its timeout for the new
    // entry.
    __wake();
}

void RunLoop::performSelector(Object* target, Selector selector, Object* argument, double delay,
                              const std::vector<RunLoopMode>& modes)
{
    __requireOwnThread("performSelector");
    if (target == nullptr || selector == nullptr)
        return;
    auto entry = std::make_unique<Entry>();
    // Due in the loop's clock, real or virtual; a zero or negative delay makes it due at once.
    entry->due = nowNanoseconds() + nanoseconds(delay);
    entry->modes = modes;
    // Retained here and released by ~Entry, whether the perform runs, is cancelled or is dropped.
    entry->target = retained(target);
    entry->selector = selector;
    entry->argument = retained(argument);
    entry->handedIn = Provenance::here(__builtin_return_address(0));
    entry->era = entry->handedIn.era;
    __schedule(std::move(entry));
}

void RunLoop::cancelPerformRequests(Object* target, Selector selector, Object* argument)
{
    __requireOwnThread("cancelPerformRequests");
    // Cancelled entries are moved out under the lock. They are released when this vector ends,
    // after the inner scope has unlocked.
    std::vector<std::unique_ptr<Entry>> cancelled;
    {
        std::lock_guard<std::mutex> lock(__mutex);
        auto matches = [&](const std::unique_ptr<Entry>& entry)
        {
            // Only selector performs match; timers and main-thread hops are left. A null selector
            // takes every perform on target. Otherwise the selector must match, and the argument
            // must be the same object or isEqual to it.
            return entry->target == target && entry->timer == nullptr && !entry->hop &&
                   (selector == nullptr || (entry->selector == selector &&
                                            (entry->argument == argument ||
                                             (entry->argument != nullptr && argument != nullptr &&
                                              entry->argument->isEqual(argument)))));
        };
        takeMatching(__entries, cancelled, matches);
    }
}

void RunLoop::cancelPerformRequests(Object* target)
{
    // A null target would match every pending block, whose target is null.
    if (target != nullptr)
        cancelPerformRequests(target, nullptr, nullptr);
}

void RunLoop::performBlock(std::function<void()> block, double delay,
                           const std::vector<RunLoopMode>& modes)
{
    // performBlock's caller becomes the provenance. calledFrom stays null, so __schedule checks
    // that provenance only.
    __performBlock(Provenance::here(__builtin_return_address(0)), std::move(block), delay, modes,
                   nullptr, {});
}

void RunLoop::performBlockFor(const Provenance& handedIn, std::function<void()> block, double delay,
                              const std::vector<RunLoopMode>& modes,
                              const std::vector<Object*>& holding)
{
    // The provenance is the caller's choice. This call's own return address goes to calledFrom,
    // which __schedule also checks against the refusal.
    __performBlock(handedIn, std::move(block), delay, modes, __builtin_return_address(0), holding);
}

namespace
{

// What a callable is, taken while its code is there to answer.
template <class R, class... A>
void recordCallable(const std::function<R(A...)>& callable, const std::type_info*& type,
                    const void*& function)
{
    // target_type is always there. A function address is recorded only when the callable wraps a
    // plain function pointer, not a lambda or other object.
    type = &callable.target_type();
    if (R(*const* pointer)(A...) = callable.template target<R (*)(A...)>())
        function = reinterpret_cast<const void*>(*pointer);
}

} // namespace

void RunLoop::__performBlock(const Provenance& handedIn, std::function<void()> block, double delay,
                             const std::vector<RunLoopMode>& modes, const void* calledFrom,
                             const std::vector<Object*>& holding)
{
    if (!block)
        return;
    auto entry = std::make_unique<Entry>();
    entry->due = nowNanoseconds() + nanoseconds(delay);
    entry->modes = modes;
    // Whoever it is handed in for, what it is and who called for it are taken now.
    entry->era = currentEra();
    recordCallable(block, entry->blockType, entry->blockFunction);
    entry->block = std::move(block);
    entry->handedIn = handedIn;
    entry->calledFrom = calledFrom;
    // Not released by ~Entry; listed so the census and __letGoOf see what the block keeps.
    entry->holding = holding;
    __schedule(std::move(entry));
}

void RunLoop::performOnMainThread(std::function<void()> block, bool waitUntilDone)
{
    if (!block)
        return;
    // Waiting on the main thread would block the loop that must run the block, so it runs at once.
    // Without waiting, it is queued even on the main thread.
    if (waitUntilDone && isMainThread())
    {
        block();
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->handedIn = Provenance::here(__builtin_return_address(0));
    entry->era = entry->handedIn.era;
    recordCallable(block, entry->blockType, entry->blockFunction);
    entry->block = std::move(block);
    __hopToMain(std::move(entry), waitUntilDone);
}

void RunLoop::performSelectorOnMainThread(Object* target, Selector selector, Object* argument,
                                          bool waitUntilDone)
{
    if (target == nullptr || selector == nullptr)
        return;
    auto entry = std::make_unique<Entry>();
    entry->target = retained(target);
    entry->selector = selector;
    entry->argument = retained(argument);
    entry->handedIn = Provenance::here(__builtin_return_address(0));
    entry->era = entry->handedIn.era;
    if (waitUntilDone && isMainThread())
    {
        (entry->target->*(entry->selector))(entry->argument);
        return;
    }
    __hopToMain(std::move(entry), waitUntilDone);
}

void RunLoop::__hopToMain(std::unique_ptr<Entry> entry, bool waitUntilDone)
{
    // Hops are due immediately and in the common modes, so they run in default and modal-panel
    // runs alike. hop keeps cancelPerformRequests away from them.
    entry->due = nowNanoseconds();
    entry->modes = {RunLoopCommonModes};
    entry->hop = true;
    if (!waitUntilDone)
    {
        mainRunLoop()->__schedule(std::move(entry));
        return;
    }

    struct Completion
    {
        std::mutex mutex;
        std::condition_variable condition;
        bool done = false;
    };
    // Shared by the waiting thread and by Signal, so it outlives whichever side finishes first.
    auto completion = std::make_shared<Completion>();
    // Signals when the entry goes: after its run (even when it throws), and also when it is
    // dropped unrun, so the waiting thread is never left behind.
    struct Signal
    {
        std::shared_ptr<Completion> completion;
        ~Signal()
        {
            std::lock_guard<std::mutex> lock(completion->mutex);
            completion->done = true;
            completion->condition.notify_all();
        }
    };
    // Signal lives as long as the entry's waiter. Running, dropping or refusing the entry destroys
    // it and wakes the caller.
    entry->waiter = std::shared_ptr<Signal>(new Signal{completion});
    mainRunLoop()->__schedule(std::move(entry));
    std::unique_lock<std::mutex> lock(completion->mutex);
    // Predicate wait, so a signal sent before the wait begins, or a spurious wake, is handled.
    completion->condition.wait(lock, [&] { return completion->done; });
}

void RunLoop::addTimer(Timer* timer, const RunLoopMode& mode)
{
    __requireOwnThread("addTimer");
    if (timer == nullptr || !timer->isValid())
        return;
    {
        std::lock_guard<std::mutex> lock(__mutex);
        for (const std::unique_ptr<Entry>& entry : __entries)
            if (entry->timer == timer)
            {
                // A timer already scheduled only gains the mode: it is added unless the entry
                // already runs in it, and RunLoopCommonModes is always added.
                if (!modeMatches(entry->modes, mode) || mode == RunLoopCommonModes)
                    entry->modes.push_back(mode);
                return;
            }
    }
    auto entry = std::make_unique<Entry>();
    // Due at the timer's own fire time, not now plus a delay.
    entry->due = timer->__fireTime;
    entry->modes = {mode};
    entry->timer = retained(timer);
    entry->handedIn = Provenance::here(__builtin_return_address(0));
    entry->era = entry->handedIn.era;
    __schedule(std::move(entry));
}

void RunLoop::addFileDescriptor(int descriptor, std::function<void()> onReadable,
                                const std::vector<RunLoopMode>& modes)
{
    __requireOwnThread("addFileDescriptor");
    if (descriptor < 0 || !onReadable)
        return;
    // One source per descriptor: a new handler replaces the old one.
    removeFileDescriptor(descriptor);
    const Provenance handedIn = Provenance::here(__builtin_return_address(0));
    {
        std::lock_guard<std::mutex> lock(__mutex);
        if (!HandInRefusal::refuses(handedIn))
        {
            const std::type_info* type = nullptr;
            const void* function = nullptr;
            recordCallable(onReadable, type, function);
            __sources.push_back(std::unique_ptr<Source>(
                new Source{__nextSourceId++, descriptor, modes,
                           std::make_shared<std::function<void()>>(std::move(onReadable)), handedIn,
                           type, function}));
            return;
        }
    }
    // A refused handler goes to the refusal rather than being destroyed here; the lock is already
    // released.
    HandInRefusal::letGoOf(handedIn,
                           std::make_shared<std::function<void()>>(std::move(onReadable)));
}

void RunLoop::removeFileDescriptor(int descriptor)
{
    __requireOwnThread("removeFileDescriptor");
    std::vector<std::unique_ptr<Source>> removed;
    std::lock_guard<std::mutex> lock(__mutex);
    // removed was declared before the lock guard, so the sources are destroyed after unlocking.
    takeMatching(__sources, removed,
                 [descriptor](const std::unique_ptr<Source>& source)
                 { return source->descriptor == descriptor; });
}

std::unique_ptr<RunLoop::Entry> RunLoop::__takeDue(const RunLoopMode& mode, uint64_t before)
{
    std::vector<std::unique_ptr<Entry>> dead;
    std::unique_ptr<Entry> found;
    std::lock_guard<std::mutex> lock(__mutex);
    const int64_t clock = nowNanoseconds();
    auto chosen = __entries.end();
    for (auto it = __entries.begin(); it != __entries.end(); ++it)
    {
        const Entry& entry = **it;
        // Skips entries numbered at or after before, so work that a running entry schedules for
        // now waits for the next pass.
        if (entry.dead() || entry.seq >= before || entry.due > clock ||
            !modeMatches(entry.modes, mode))
            continue;
        // Earliest due wins, then the lower sequence. Entries due at 5 and 3 give the one due at
        // 3; two due at 3 give the lower seq.
        if (chosen == __entries.end() || entry.due < (*chosen)->due ||
            (entry.due == (*chosen)->due && entry.seq < (*chosen)->seq))
            chosen = it;
    }
    if (chosen != __entries.end())
    {
        found = std::move(*chosen);
        __entries.erase(chosen);
    }
    // Dead timers are swept on every call and released when dead goes, after the lock.
    takeMatching(__entries, dead,
                 [](const std::unique_ptr<Entry>& entry) { return entry->dead(); });
    return found;
}

void RunLoop::__runEntry(std::unique_ptr<Entry> entry)
{
    if (entry->timer != nullptr)
    {
        Timer* timer = entry->timer;
        // The timer runs before rescheduling, so one that its block invalidates or stops repeating
        // is not put back.
        timer->__run();
        if (timer->isValid() && timer->repeats())
        {
            // At least 1 ns, so next is always later than due.
            const int64_t interval = std::max<int64_t>(nanoseconds(timer->timeInterval()), 1);
            int64_t next = entry->due + interval;
            const int64_t clock = nowNanoseconds();
            // In real time a timer that fell behind skips the fires it missed.
            if (next <= clock && !virtualClock.load())
                next = entry->due + interval * ((clock - entry->due) / interval + 1);
            timer->__fireTime = next;
            auto again = std::make_unique<Entry>();
            again->due = next;
            again->modes = entry->modes;
            // The retain moves to the new entry, so the old one releases nothing for the timer.
            again->timer = std::exchange(entry->timer, nullptr);
            again->handedIn = entry->handedIn;
            __schedule(std::move(again));
        }
        else
            timer->invalidate();
    }
    else
    {
        // Runs in the name of the owner it was handed in for, restored when the scope ends.
        OwnerScope owner(entry->handedIn.owner);
        if (entry->target != nullptr)
            (entry->target->*(entry->selector))(entry->argument);
        else if (entry->block)
            entry->block();
    }
}

bool RunLoop::__runDue(const RunLoopMode& mode)
{
    uint64_t before;
    {
        std::lock_guard<std::mutex> lock(__mutex);
        // Captures the counter, so work added while running waits for a later call; that includes
        // a repeating timer's next entry.
        before = __nextSeq;
    }
    bool ran = false;
    // Takes one entry per lock and runs it unlocked, so entries may schedule or cancel work
    // without deadlock.
    while (std::unique_ptr<Entry> entry = __takeDue(mode, before))
    {
        __runEntry(std::move(entry));
        ran = true;
    }
    return ran;
}

bool RunLoop::__nextDue(const RunLoopMode& mode, int64_t& due)
{
    std::lock_guard<std::mutex> lock(__mutex);
    bool found = false;
    for (const std::unique_ptr<Entry>& entry : __entries)
        if (!entry->dead() && modeMatches(entry->modes, mode) && (!found || entry->due < due))
        {
            // Earliest live due time in the mode; sequence numbers play no part here.
            due = entry->due;
            found = true;
        }
    return found;
}

bool RunLoop::nextDue(const RunLoopMode& mode, double& when)
{
    int64_t due = 0;
    if (!__nextDue(mode, due))
        return false;
    when = seconds(due);
    return true;
}

bool RunLoop::__pollSources(const RunLoopMode& mode, int timeoutMilliseconds)
{
    // Slot 0 is always the wake descriptor, so ids[i - 1] belongs to descriptors[i].
    std::vector<pollfd> descriptors{{__wakeDescriptor, POLLIN, 0}};
    std::vector<uint64_t> ids;
    {
        std::lock_guard<std::mutex> lock(__mutex);
        for (const std::unique_ptr<Source>& source : __sources)
            if (modeMatches(source->modes, mode))
            {
                descriptors.push_back({source->descriptor, POLLIN, 0});
                ids.push_back(source->id);
            }
    }
    int ready = poll(descriptors.data(), descriptors.size(), timeoutMilliseconds);
    // A failed poll, an interrupted one included, is treated like a timeout.
    if (ready <= 0)
        return false;
    if (descriptors[0].revents != 0)
    {
        uint64_t count;
        // Nonblocking, so the read fails once the counter is empty and the loop ends.
        while (read(__wakeDescriptor, &count, sizeof count) > 0)
        {
        }
    }
    bool handled = false;
    for (size_t i = 1; i < descriptors.size(); ++i)
    {
        if (descriptors[i].revents == 0)
            continue;
        // A handler may remove sources, its own included; look each one up again.
        std::shared_ptr<std::function<void()>> handler;
        const void* owner = nullptr;
        {
            std::lock_guard<std::mutex> lock(__mutex);
            // A source removed by an earlier handler is not found and is skipped.
            for (const std::unique_ptr<Source>& source : __sources)
                if (source->id == ids[i - 1])
                {
                    handler = source->handler;
                    owner = source->handedIn.owner;
                }
        }
        if (handler)
        {
            // Runs in the name of the owner who added the source.
            OwnerScope scope(owner);
            (*handler)();
            handled = true;
        }
    }
    return handled;
}

int RunLoop::__waitMilliseconds(const RunLoopMode& mode, int64_t deadline)
{
    const int64_t clock = nowNanoseconds();
    int64_t due = 0;
    const bool pending = __nextDue(mode, due);
    if (virtualClock.load())
        return (pending && due <= clock) || deadline <= clock ? 0 : -1;
    int64_t until = deadline;
    if (pending)
        until = std::min(until, due);
    // In real time it waits until the earlier of the deadline and the next due entry, rounded up
    // to milliseconds.
    return millisecondsUntil(until - clock);
}

size_t RunLoop::__pushFrame(const RunLoopMode& mode)
{
    std::lock_guard<std::mutex> lock(__mutex);
    __frames.push_back(Frame{mode, false});
    // The index lets runInMode check its own frame's stop flag even after nested runs push frames
    // above it.
    return __frames.size() - 1;
}

bool RunLoop::__takeStop(size_t frame)
{
    std::lock_guard<std::mutex> lock(__mutex);
    if (!__frames[frame].stopped)
        return false;
    // Cleared as it is taken, so one stop ends one run.
    __frames[frame].stopped = false;
    return true;
}

void RunLoop::__popFrame()
{
    std::lock_guard<std::mutex> lock(__mutex);
    __frames.pop_back();
}

void RunLoop::__wake()
{
    const uint64_t one = 1;
    // A full counter already wakes the loop; nothing to do on failure.
    ssize_t written = write(__wakeDescriptor, &one, sizeof one);
    (void)written;
}

RunLoop::RunResult RunLoop::runInMode(const RunLoopMode& mode, double seconds,
                                      bool returnAfterSourceHandled)
{
    __requireOwnThread("runInMode");
    // In virtual time the deadline passes only when the clock is moved.
    const int64_t deadline = nowNanoseconds() + nanoseconds(seconds);
    const size_t frame = __pushFrame(mode);
    struct Pop
    {
        RunLoop* loop;
        ~Pop() { loop->__popFrame(); }
    } pop{this};

    for (;;)
    {
        bool handled = __runDue(mode);
        // After running something it polls without waiting, so further due work is not delayed.
        const int wait = handled ? 0 : __waitMilliseconds(mode, deadline);
        // Checked before and after polling, so a stop from a due entry or from another thread
        // returns without waiting.
        if (__takeStop(frame))
            return RunStopped;
        // Due work runs again after polling, since a handler or a clock move may have made more of
        // it due.
        handled = __pollSources(mode, wait) || handled;
        handled = __runDue(mode) || handled;
        AutoreleasePool::drainImplicitPool();
        if (__takeStop(frame))
            return RunStopped;
        if (returnAfterSourceHandled && handled)
            return RunHandledSource;
        if (nowNanoseconds() >= deadline)
            return RunTimedOut;
    }
}

void RunLoop::run()
{
    // Each long run is started again on a timeout; only stop ends it.
    while (runInMode(DefaultRunLoopMode, 1e9, false) != RunStopped)
    {
    }
}

void RunLoop::stop()
{
    {
        std::lock_guard<std::mutex> lock(__mutex);
        // With no run in progress a stop is ignored; otherwise it ends only the innermost run.
        if (__frames.empty())
            return;
        __frames.back().stopped = true;
    }
    // Wakes a sleeping poll, so the flag is seen promptly even when set from another thread.
    __wake();
}

bool RunLoop::runUntil(const std::function<bool()>& condition, double realSeconds)
{
    __requireOwnThread("runUntil");
    // The limit is steady-clock real time, so virtual time neither stretches nor shortens it.
    const auto limit = std::chrono::steady_clock::now() +
                       std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                           std::chrono::duration<double>(std::max(realSeconds, 0.0)));
    __pushFrame(DefaultRunLoopMode);
    struct Pop
    {
        RunLoop* loop;
        ~Pop() { loop->__popFrame(); }
    } pop{this};

    while (!condition())
    {
        const auto left = limit - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return false;
        bool handled = __runDue(DefaultRunLoopMode);
        // Wake now and then to look at the condition, which other threads may change silently.
        int wait =
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
        // At most 10 ms per poll, so a change to the condition is seen within about that long.
        wait = std::min(wait, 10);
        if (handled)
            wait = 0;
        else
        {
            // With a far deadline, virtual time gives -1 when nothing is due, and the 10 ms cap
            // stays.
            const int due = __waitMilliseconds(DefaultRunLoopMode, nowNanoseconds() + longestSpan);
            if (due >= 0)
                wait = std::min(wait, due);
        }
        __pollSources(DefaultRunLoopMode, wait);
        AutoreleasePool::drainImplicitPool();
    }
    return true;
}

RunLoopMode RunLoop::currentMode() const
{
    std::lock_guard<std::mutex> lock(__mutex);
    // An empty mode outside any run.
    return __frames.empty() ? RunLoopMode() : __frames.back().mode;
}

int RunLoop::nestingLevel() const
{
    std::lock_guard<std::mutex> lock(__mutex);
    return static_cast<int>(__frames.size());
}

void RunLoop::__takeWork(const std::function<bool(const PendingWork&)>& picked,
                         std::vector<std::unique_ptr<Entry>>& entries,
                         std::vector<std::unique_ptr<Source>>& sources)
{
    std::lock_guard<std::mutex> lock(__mutex);
    takeMatching(__entries, entries,
                 [&](const std::unique_ptr<Entry>& entry)
                 { return !entry->dead() && picked(entry->shown()); });
    takeMatching(__sources, sources,
                 [&](const std::unique_ptr<Source>& source) { return picked(source->shown()); });
}

size_t RunLoop::dropWork(const std::function<bool(const PendingWork&)>& picked)
{
    __requireOwnThread("dropWork");
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<std::unique_ptr<Source>> sources;
    __takeWork(picked, entries, sources);
    // Dropped timers are invalidated, so addTimer refuses them later. The entries and sources
    // taken are destroyed on return, outside the lock.
    for (const std::unique_ptr<Entry>& entry : entries)
        if (entry->timer != nullptr)
            entry->timer->invalidate();
    return entries.size() + sources.size();
}

namespace
{

// What a piece of work shows, holding by holding, for the census.
template <class Show> void eachHolding(const RunLoop::PendingWork& work, Show show)
{
    Holding holding;
    holding.member = "RunLoop::__entries";
    holding.kind = Holding::Retains;
    // Retained objects of performs and timers, then the extra objects a block keeps, each shown as
    // a Retains holding.
    for (const Object* object : {static_cast<const Object*>(work.target),
                                 static_cast<const Object*>(work.argument),
                                 static_cast<const Object*>(work.timer)})
        if (object != nullptr)
        {
            holding.object = object;
            show(holding);
        }
    if (work.holding != nullptr)
        for (const Object* object : *work.holding)
        {
            holding.object = object;
            show(holding);
        }
    Holding code;
    code.member = "RunLoop::__entries";
    code.kind = Holding::Keeps;
    code.callableType = work.blockType;
    // One Keeps holding for the code: the selector's function when known, otherwise the block's.
    code.function = work.selectorFunction != nullptr ? work.selectorFunction : work.blockFunction;
    code.calledFrom = work.calledFrom;
    code.handedIn = work.handedIn;
    code.era = work.era;
    show(code);
    // A timer also shows its own provenance.
    if (work.timer != nullptr)
    {
        Holding made;
        made.member = "RunLoop::__entries";
        made.kind = Holding::Keeps;
        made.handedIn = work.timer->handedIn();
        made.era = made.handedIn.era;
        show(made);
    }
}

} // namespace

void RunLoop::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    std::lock_guard<std::mutex> lock(__mutex);
    // Dead timers are left out, matching what __takeWork can pick.
    for (const std::unique_ptr<Entry>& entry : __entries)
        if (!entry->dead())
            eachHolding(entry->shown(), [&](const Holding& holding) { holdings.hold(holding); });
    for (const std::unique_ptr<Source>& source : __sources)
        eachHolding(source->shown(),
                    [&](Holding holding)
                    {
                        // Sources show under their own member name.
                        holding.member = "RunLoop::__sources";
                        holdings.hold(holding);
                    });
}

void RunLoop::__layout(Layout& layout) const
{
    Object::__layout(layout);
    // Other threads hand work in under the lock.
    std::lock_guard<std::mutex> lock(__mutex);
    ORV_LAYOUT(layout, RunLoop, __main, __ownThread, __wakeDescriptor, __mutex, __entries,
               __sources, __nextSeq, __nextSourceId, __frames);
}

void RunLoop::Frame::__layout(Layout& layout) const
{
    ORV_LAYOUT(layout, Frame, mode, stopped);
}

size_t RunLoop::__letGoOf(const Going& going)
{
    size_t let = Object::__letGoOf(going);
    // dropWork aborts off the loop's own thread, so there only the base class's count is returned.
    if (currentThreadId() != __ownThread)
        return let;
    // Drops each piece of work that has any holding the going matches.
    return let + dropWork(
                     [&going](const PendingWork& work)
                     {
                         bool goes = false;
                         eachHolding(work,
                                     [&](const Holding& holding)
                                     { goes = goes || going.holding(holding); });
                         return goes;
                     });
}

void RunLoop::reset()
{
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<std::unique_ptr<Source>> sources;
    std::lock_guard<std::mutex> lock(__mutex);
    // Swapped out under the lock and released after it, since entries' destructors may call back
    // into the loop.
    entries.swap(__entries);
    sources.swap(__sources);
}

void RunLoop::__wakeAll()
{
    std::lock_guard<std::mutex> lock(loopsMutex);
    // Under loopsMutex, so no loop leaves the set while it is being woken.
    for (RunLoop* loop : liveLoops())
        loop->__wake();
}

} // namespace cocoa
