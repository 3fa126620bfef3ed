// The deeper private library: what the private library hands in from a thread of its own is
// this library's code, which the bundles need only through the other.
#include "PrivateLibrary.h"

#include "platform/cocoa/RunLoop.h"

#include <thread>

void orvPrivateDeepHandInFromOwnThread(double delay, void (*ran)(int tag), int tag)
{
    std::thread worker([delay, ran, tag]
                       { cocoa::RunLoop::mainRunLoop()->performBlock([ran, tag] { ran(tag); },
                                                                     delay); });
    worker.join();
}
