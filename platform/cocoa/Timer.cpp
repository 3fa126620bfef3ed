#include "platform/cocoa/Timer.h"

#include "platform/cocoa/RunLoop.h"

namespace cocoa
{

Timer::Timer(double interval, bool repeats, Block block, const void* caller)
    : __interval(interval > 0.0 ? interval : 0.0001), __repeats(repeats),
      __block(this, "a timer's block"), __valid(true), __handedIn(Provenance::here(caller)),
      __fireTime(RunLoop::nowNanoseconds() + RunLoop::nanoseconds(__interval))
{
    // A timer whose block is refused is done at once: no loop takes it.
    __valid = __block.set(std::move(block), __handedIn);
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
            if (!timer->__valid)
                timer->__letGoOfBlock();
        }
    } running(this);
    __block(this);
}

void Timer::fire()
{
    if (!__valid)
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
    return __block.take();
}

void Timer::__letGoOfBlock()
{
    __block.clear();
}

Timer::~Timer() = default;

} // namespace cocoa
