#include "platform/cocoa/Timer.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/Layout.h"
#include "platform/cocoa/RunLoop.h"

namespace cocoa
{

namespace
{

// A valid timer's maker, as a holding: work handed in by it.
Holding made(const Provenance& handedIn)
{
    Holding holding;
    holding.member = "Timer::__handedIn";
    holding.kind = Holding::Keeps;
    holding.handedIn = handedIn;
    holding.era = handedIn.era;
    return holding;
}

} // namespace

void Timer::__holdings(Holdings& holdings) const
{
    Object::__holdings(holdings);
    holdings.slot(__block, "Timer::__block");
    // An invalidated timer fires no more: it keeps nothing of its maker's.
    if (isValid())
        holdings.hold(made(__handedIn));
}

void Timer::__layout(Layout& layout) const
{
    Object::__layout(layout);
    ORV_LAYOUT(layout, Timer, __interval, __repeats, __block, __valid, __running, __handedIn,
               __fireTime);
}

Timer::Timer(double interval, bool repeats, Block block, const void* caller)
    : __interval(interval > 0.0 ? interval : 0.0001), __repeats(repeats),
      __block(this, "a timer's block"), __valid(true), __handedIn(Provenance::here(caller)),
      __fireTime(RunLoop::nowNanoseconds() + RunLoop::nanoseconds(__interval))
{
    // A timer whose block is refused is done at once: no loop takes it, and it keeps nothing
    // of its maker's.
    __valid = __block.set(std::move(block), __handedIn);
    if (!__valid)
        __handedIn = Provenance{};
}

double Timer::fireDate() const
{
    return RunLoop::seconds(__fireTime);
}

Timer* Timer::__made(double interval, bool repeats, Block block, const void* caller)
{
    return static_cast<Timer*>(
        (new Timer(interval, repeats, std::move(block), caller))->autorelease());
}

Timer* Timer::timerWithTimeInterval(double interval, bool repeats, Block block)
{
    return __made(interval, repeats, std::move(block), __builtin_return_address(0));
}

Timer* Timer::scheduledTimerWithTimeInterval(double interval, bool repeats, Block block)
{
    Timer* timer = __made(interval, repeats, std::move(block), __builtin_return_address(0));
    RunLoop::currentRunLoop()->addTimer(timer, DefaultRunLoopMode);
    return timer;
}

void Timer::__run()
{
    if (!__block || __running)
        return;
    struct Running
    {
        Timer* timer;
        OwnerScope owner;
        Running(Timer* t) : timer(t), owner(t->__handedIn.owner) { timer->__running = true; }
        ~Running()
        {
            timer->__running = false;
            if (!timer->isValid())
                timer->__letGoOfBlock();
        }
    } running(this);
    __block(this);
}

size_t Timer::__letGoOf(const Going& going)
{
    size_t let = Object::__letGoOf(going);
    // Invalidating calls nothing of the maker's (its block is destroyed, while its code is
    // loaded or, closed, by the refusal's rules before), so both ways are the same.
    if (isValid() && going.holding(made(__handedIn)))
    {
        invalidate();
        ++let;
    }
    return let;
}

void Timer::fire()
{
    if (!isValid())
        return;
    retain();
    __run();
    if (!__repeats)
        invalidate();
    release();
}

void Timer::invalidate()
{
    __valid = false;
    // A block that is running now is let go of as it returns.
    if (!__running)
        __letGoOfBlock();
}

Timer::Block Timer::__invalidateKeepingBlock()
{
    __valid = false;
    if (__running)
        return nullptr;
    __handedIn = Provenance{};
    return __block.take();
}

void Timer::__letGoOfBlock()
{
    __block.clear();
    // Done, it keeps nothing of its maker's, not even whose code made it.
    __handedIn = Provenance{};
}

Timer::~Timer() = default;

} // namespace cocoa
