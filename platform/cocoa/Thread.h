// The calling thread's sleep, as NSThread offers it. In virtual time nothing blocks: the
// clock moves on by the span (RunLoop::passTime), so a test of code that waits takes no real
// time; in real time the thread sleeps. Every sleep is counted, so that a test can tell that
// a wait took place, and for how long.
#pragma once

namespace cocoa
{

class Thread
{
public:
    // A negative or NaN span does nothing (and is not counted).
    static void sleepForTimeInterval(double seconds);

    static int sleepCount();
    static double sleptSeconds();
    static void resetSleepCount();
};

} // namespace cocoa
