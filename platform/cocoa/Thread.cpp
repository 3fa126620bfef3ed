/*
 * Counts every accepted sleep under one mutex, then either moves the run loop's virtual clock on
 * or blocks the thread for real; the counters keep growing until resetSleepCount zeroes them.
 */
#include "platform/cocoa/Thread.h"

#include "platform/cocoa/RunLoop.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

namespace cocoa
{

namespace
{
std::mutex countMutex;
int sleeps = 0;
double slept = 0.0;
} // namespace

void Thread::sleepForTimeInterval(double seconds)
{
    // NaN fails every comparison, so it is tested on its own; such spans return before being
    // counted.
    if (std::isnan(seconds) || seconds < 0.0)
        return;
    {
        std::lock_guard<std::mutex> lock(countMutex);
        ++sleeps;
        slept += seconds;
    }
    if (RunLoop::virtualTime())
        RunLoop::passTime(seconds);
    else
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

int Thread::sleepCount()
{
    std::lock_guard<std::mutex> lock(countMutex);
    return sleeps;
}

double Thread::sleptSeconds()
{
    std::lock_guard<std::mutex> lock(countMutex);
    return slept;
}

void Thread::resetSleepCount()
{
    std::lock_guard<std::mutex> lock(countMutex);
    sleeps = 0;
    slept = 0.0;
}

} // namespace cocoa
