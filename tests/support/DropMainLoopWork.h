// Waits, up to five seconds, for work of another thread to come to the main run loop, and drops
// everything pending there unrun as soon as something is: as a reset of the loop, or a host
// letting go of a plug-in's work as it unloads, would. Answers how much was dropped.
#pragma once

#include "platform/cocoa/RunLoop.h"

#include <cstddef>
#include <unistd.h>

namespace orv
{
namespace test
{

inline size_t dropMainLoopWorkWhenItComes()
{
    size_t dropped = 0;
    for (int i = 0; i < 500 && dropped == 0; ++i)
    {
        usleep(10000);
        dropped = cocoa::RunLoop::mainRunLoop()->dropWork([](const cocoa::RunLoop::PendingWork&)
                                                          { return true; });
    }
    return dropped;
}

} // namespace test
} // namespace orv
