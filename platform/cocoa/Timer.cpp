#include "platform/cocoa/Timer.h"

#include "platform/cocoa/RunLoop.h"

namespace cocoa
{

Timer::Timer(double interval, bool repeats, Block block)
    : __interval(interval > 0.0 ? interval : 0.0001), __repeats(repeats), __block(std::move(block)),
      __valid(true), __fireTime(RunLoop::nowNanoseconds() + RunLoop::nanoseconds(__interval))
{
}

double Timer::fireDate() const
{
    return RunLoop::seconds(__fireTime);
}

Timer* Timer::timerWithTimeInterval(double interval, bool repeats, Block block)
{
    return static_cast<Timer*>((new Timer(interval, repeats, std::move(block)))->autorelease());
}

Timer* Timer::scheduledTimerWithTimeInterval(double interval, bool repeats, Block block)
{
    Timer* timer = timerWithTimeInterval(interval, repeats, std::move(block));
    RunLoop::currentRunLoop()->addTimer(timer, DefaultRunLoopMode);
    return timer;
}

void Timer::fire()
{
    if (!__valid)
        return;
    if (__block)
        __block(this);
    if (!__repeats)
        invalidate();
}

void Timer::invalidate()
{
    __valid = false;
}

} // namespace cocoa
