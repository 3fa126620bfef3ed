/*
 * Hands a block to the main run loop, either directly or through the deeper library's own thread,
 * and keeps one object in a function-local static.
 */
#include "PrivateLibrary.h"

#include "platform/cocoa/Object.h"
#include "platform/cocoa/RunLoop.h"


namespace
{

void handIn(double delay, void (*ran)(int), int tag)
{
    cocoa::RunLoop::mainRunLoop()->performBlock([ran, tag] { ran(tag); }, delay);
}

} // namespace

void orvPrivateHandIn(double delay, bool fromOwnThread, void (*ran)(int tag), int tag)
{
    if (!fromOwnThread)
        return handIn(delay, ran, tag);
    orvPrivateDeepHandInFromOwnThread(delay, ran, tag);
}

cocoa::Object* orvPrivateStaticObject()
{
    static cocoa::Object object;
    return &object;
}
