// The headless run loop: one per thread, with modes, delayed performs, timers, file-descriptor
// sources, a stop request and a thread-safe hop to the main thread. The main thread is the
// process's first thread. Time comes from one process-wide clock that is real (monotonic) in
// a running program and virtual in tests, where only advance() moves it.
//
// The rules it keeps are written down in platform/cocoa/README.md. A loop runs only on its own
// thread, and the calls marked owner-thread only belong to that thread; one made from another
// thread is a fault of its caller and ends the process with a message, in every build.
#pragma once

#include "platform/cocoa/Object.h"
#include "platform/cocoa/Provenance.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

namespace cocoa
{

class Timer;

using RunLoopMode = std::string;

extern const RunLoopMode DefaultRunLoopMode;
extern const RunLoopMode ModalPanelRunLoopMode;
// Stands for every common mode (default and modal panel) when scheduling; a loop never runs
// in it.
extern const RunLoopMode RunLoopCommonModes;

// A message an object understands: a member function taking one object argument, as
// performSelector: and target/action pairs send it.
using Selector = void (Object::*)(Object*);

template <class T> Selector selector(void (T::*method)(Object*))
{
    return static_cast<Selector>(method);
}

// The code a selector runs: the function it names, or null for a virtual one, which runs the
// code of its target's class.
const void* selectorCode(Selector selector);

class RunLoop : public Object
{
public:
    enum RunResult
    {
        RunFinished = 1, // returned because the loop's mode was empty; never given here
        RunStopped = 2,
        RunTimedOut = 3,
        RunHandledSource = 4,
    };

    static RunLoop* mainRunLoop();
    // The calling thread's loop, made on its first use; it lives as long as its thread (and
    // whoever retained it).
    static RunLoop* currentRunLoop();
    static bool isMainThread();

    // The process clock, in seconds.
    static double now();
    // The same clock in whole nanoseconds. Due times are kept and compared in it, so that
    // steps of any size add up exactly, however far the clock stands from zero.
    static int64_t nowNanoseconds();
    // Seconds as whole nanoseconds (rounded); 0 for a negative span or NaN, and at most about
    // 30 years, so that a span added to the clock never overflows.
    static int64_t nanoseconds(double seconds);
    static double seconds(int64_t nanoseconds);
    // Virtual time starts at the first whole second at or after where the real clock stands
    // when it is switched on, so that differences of virtual times are exact.
    static void setVirtualTime(bool on);
    static bool virtualTime();
    // Virtual time only. On the main thread: moves the clock forward through every perform and
    // timer of the main loop that falls due in the given mode within the span, running each at
    // its time, in order; then sets the clock to the end of the span. On another thread: moves
    // the clock at once. Either way every waiting loop is woken to look at the new time.
    static void advance(double seconds, const RunLoopMode& mode = DefaultRunLoopMode);
    // Virtual time only: the clock moves on by the span while the calling thread runs none of
    // its loop's work, as a sleeping thread would; every waiting loop is woken to look at the
    // new time. Work that fell due meanwhile runs on the loop's next turn.
    static void passTime(double seconds);

    // Sends target the selector with the argument from this loop after the delay, in the given
    // modes. Target and argument are retained until the perform has run or is cancelled.
    // Equal due times run in the order they were scheduled. Owner-thread only.
    void performSelector(Object* target, Selector selector, Object* argument, double delay,
                         const std::vector<RunLoopMode>& modes = {DefaultRunLoopMode});
    // Removes the pending performs of this loop that match all three (or, in the second form,
    // the target alone) unrun; arguments match when equal (isEqual). Owner-thread only.
    void cancelPerformRequests(Object* target, Selector selector, Object* argument);
    void cancelPerformRequests(Object* target);
    // Runs a function from this loop after the delay; safe from any thread.
    void performBlock(std::function<void()> block, double delay = 0.0,
                      const std::vector<RunLoopMode>& modes = {RunLoopCommonModes});
    // The same for the frameworks' own work, done in the name of whoever it is for (an empty
    // provenance: the program's), naming the objects its block keeps (a web view whose answer
    // it brings). The work is also known by the code that called this (the frameworks').
    [[gnu::noinline]] void
    performBlockFor(const Provenance& handedIn, std::function<void()> block, double delay = 0.0,
                    const std::vector<RunLoopMode>& modes = {RunLoopCommonModes},
                    const std::vector<Object*>& holding = {});

    // Runs the function on the main thread in the common modes. With waiting, returns once it
    // has run; called on the main thread with waiting, it runs at once.
    static void performOnMainThread(std::function<void()> block, bool waitUntilDone);
    static void performSelectorOnMainThread(Object* target, Selector selector, Object* argument,
                                            bool waitUntilDone);

    // The loop retains the timer until it is invalidated; adding it in a second mode widens
    // its modes. Owner-thread only.
    void addTimer(Timer* timer, const RunLoopMode& mode);

    // Calls the handler on this loop's thread whenever the descriptor is readable while the
    // loop runs in one of the modes. Owner-thread only; the descriptor stays the caller's.
    void addFileDescriptor(int descriptor, std::function<void()> onReadable,
                           const std::vector<RunLoopMode>& modes = {DefaultRunLoopMode});
    void removeFileDescriptor(int descriptor);

    // Runs the loop in the mode until it is stopped, the time limit passes or, when asked,
    // one pass handled something. Owner-thread only; runs nest.
    RunResult runInMode(const RunLoopMode& mode, double seconds, bool returnAfterSourceHandled);
    // Runs the default mode until stopped (real programs). Owner-thread only.
    void run();
    // Ends the innermost run in progress after its current pass; with no run in progress it
    // does nothing. Safe from any thread.
    void stop();
    // Tests and drivers: runs the default mode, handling work as it comes, until the condition
    // holds (true) or the given real seconds have passed (false). Owner-thread only.
    bool runUntil(const std::function<bool()>& condition, double realSeconds);

    // The clock time (now()) at which the earliest perform or timer of the mode falls due;
    // false when none is pending.
    bool nextDue(const RunLoopMode& mode, double& when);

    // The mode of the innermost run in progress (empty when none) and how many runs are in
    // progress; a run inside another run is a nested loop.
    RunLoopMode currentMode() const;
    int nestingLevel() const;
    bool isNested() const { return nestingLevel() > 1; }

    // Drivers and tests: drops every pending perform, timer and source of this loop unrun.
    void reset();

    // A piece of pending work as dropWork shows it: a perform's target and argument, or its
    // block; a timer; or a source's handler (as its block); and who handed it in (for a timer:
    // who added it to the loop; the timer knows who made it).
    struct PendingWork
    {
        Object* target = nullptr;
        Object* argument = nullptr;
        const std::function<void()>* block = nullptr;
        Timer* timer = nullptr;
        Provenance handedIn;
        // The code that called the scheduling (performBlockFor's caller, whatever provenance
        // it gave), or null.
        const void* calledFrom = nullptr;
        // The block's (or source handler's) type and the plain function it wraps, as they were
        // when it was handed in, so that work is told apart without running anything of it.
        const std::type_info* blockType = nullptr;
        const void* blockFunction = nullptr;
        // The code the perform's selector runs (null for a virtual one).
        const void* selectorFunction = nullptr;
        // What a block of the frameworks' own names as kept by it.
        const std::vector<Object*>* holding = nullptr;
        // When the code above was taken (Era.h); who handed it in is dated by its provenance.
        uint64_t era = 0;
    };
    // Drops the performs (hops to the main thread included), timers and sources that the
    // predicate picks, unrun: what they hold is given back, a dropped timer is invalidated and
    // a thread waiting for a dropped hop returns. The predicate is asked under the loop's lock
    // and must not call the loop. Answers how many were dropped. Owner-thread only.
    size_t dropWork(const std::function<bool(const PendingWork&)>& picked);

    // Every piece of pending work, as the holdings it shows (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member below, by type (Layout.h).
    void __layout(Layout& layout) const override;
    // Drops the work that goes, or that holds what goes, as dropWork does; only on the loop's
    // own thread (another thread's loop is its thread's to run and drain).
    size_t __letGoOf(const Going& going) override;
    ~RunLoop() override;

private:
    struct Entry;
    struct Source;
    struct Frame
    {
        RunLoopMode mode;
        bool stopped;

        // Every member above, by type (Layout.h).
        void __layout(Layout& layout) const;
    };

    explicit RunLoop(bool main);

    // Ends the process when the calling thread is not the loop's own (see above).
    void __requireOwnThread(const char* call) const;
    void __schedule(std::unique_ptr<Entry> entry);
    void __performBlock(const Provenance& handedIn, std::function<void()> block, double delay,
                        const std::vector<RunLoopMode>& modes, const void* calledFrom,
                        const std::vector<Object*>& holding);
    // Takes what the predicate picks out of the loop, under its lock.
    void __takeWork(const std::function<bool(const PendingWork&)>& picked,
                    std::vector<std::unique_ptr<Entry>>& entries,
                    std::vector<std::unique_ptr<Source>>& sources);
    // Schedules the entry on the main loop, due now in the common modes; with waiting, returns
    // once the entry is gone (run or dropped).
    static void __hopToMain(std::unique_ptr<Entry> entry, bool waitUntilDone);
    std::unique_ptr<Entry> __takeDue(const RunLoopMode& mode, uint64_t before);
    bool __runDue(const RunLoopMode& mode);
    void __runEntry(std::unique_ptr<Entry> entry);
    bool __pollSources(const RunLoopMode& mode, int timeoutMilliseconds);
    bool __nextDue(const RunLoopMode& mode, int64_t& due);
    int __waitMilliseconds(const RunLoopMode& mode, int64_t deadline);
    size_t __pushFrame(const RunLoopMode& mode);
    bool __takeStop(size_t frame);
    void __popFrame();
    void __wake();
    static void __wakeAll();

    const bool __main;
    // The kernel's id of the thread whose loop this is.
    const long __ownThread;
    int __wakeDescriptor;
    mutable std::mutex __mutex;
    // Entries and sources are destroyed only after the lock is let go, since what they hold
    // may talk to the loop as it goes.
    std::vector<std::unique_ptr<Entry>> __entries;
    std::vector<std::unique_ptr<Source>> __sources;
    uint64_t __nextSeq;
    uint64_t __nextSourceId;
    std::vector<Frame> __frames;
};

} // namespace cocoa
