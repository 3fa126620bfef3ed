// A timer of the headless run loop: fires its block once, or repeatedly at its interval, while
// a loop it was added to runs in one of the timer's modes. The loop retains it until it is
// invalidated; a repeating timer that fell behind (real time) fires once and then keeps to
// its original cadence, skipping the missed fires. A valid timer keeps work of its maker's
// (it fires in that owner's name): one whose maker goes (Census.h) is invalidated.
#pragma once

#include "platform/cocoa/Object.h"
#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/Slot.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace cocoa
{

class Timer : public Object
{
public:
    ~Timer() override;
    using Block = std::function<void(Timer*)>;

    // A timer first due one interval from now, not yet added to a loop (autoreleased). An
    // interval of 0 or less becomes 0.0001 s.
    static Timer* timerWithTimeInterval(double interval, bool repeats, Block block);
    // The same, added to the calling thread's loop in the default mode.
    static Timer* scheduledTimerWithTimeInterval(double interval, bool repeats, Block block);

    // Runs the block now without changing the schedule; a one-shot timer is then invalidated.
    void fire();
    // Stops it for good: the loop lets go of it, and it lets go of its block (at once, or as
    // soon as the block returns when it runs now), so that an invalidated timer holds nothing
    // of anyone's code. Call from the thread of its loop.
    void invalidate();
    bool isValid() const { return __valid.load(std::memory_order_acquire); }
    bool repeats() const { return __repeats; }
    double timeInterval() const { return __interval; }
    // Clock time (RunLoop::now) of the next fire.
    double fireDate() const;
    // What it runs when it fires (empty once invalidated; kept in a slot: Slot.h, refused, so
    // that the timer runs nothing, while a refusal picks its maker), and who made it (it fires
    // in that owner's name).
    const Block& block() const { return __block.get(); }
    const Provenance& handedIn() const { return __handedIn; }

    // A valid timer whose maker goes is invalidated (Census.h); its block is a slot, forgotten
    // as every slot is.
    size_t __letGoOf(const Going& going) override;

private:
    friend class RunLoop;

    Timer(double interval, bool repeats, Block block, const void* caller);
    // A new timer (autoreleased) that the code at the caller's address asked for.
    static Timer* __made(double interval, bool repeats, Block block, const void* caller);
    // Runs the block in its maker's name; an invalidation meanwhile lets go of it afterwards.
    void __run();
    void __letGoOfBlock();
    // Invalidates the timer and hands its block (empty while it runs, which lets go of it as
    // it returns) to the caller, who lets go of it as it must.
    Block __invalidateKeepingBlock();

    double __interval;
    bool __repeats;
    CallableSlot<void(Timer*)> __block;
    // Set on the thread of its loop; the main thread may invalidate it as its maker goes.
    std::atomic<bool> __valid;
    bool __running = false;
    // Who made it: the timer keeps work of that owner's while it is valid (listed then only).
    Provenance __handedIn;
    // In RunLoop::nowNanoseconds.
    int64_t __fireTime;

public:
    // Lists every member above that holds or names another's (Census.h).
    void __holdings(Holdings& holdings) const override;
    // Every member above, by type (Layout.h).
    void __layout(Layout& layout) const override;
};

} // namespace cocoa
