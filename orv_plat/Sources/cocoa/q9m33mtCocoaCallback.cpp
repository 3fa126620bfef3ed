/*
 * Runs one owned callback when Cocoa sends execute:, after keeping a copy of the current event;
 * with a delay, the current run loop calls __execute later, modal panels included.
 */
#include "orv_plat/Sources/cocoa/q9m33mtCocoaCallback.h"

#include "platform/cocoa/Application.h"
#include "platform/cocoa/Event.h"
#include "platform/cocoa/RunLoop.h"

#include <cmath>

q9m33mtCocoaCallback::q9m33mtCocoaCallback(orv::utils::Callback* callback)
    : __callback(callback), __delay(false), __delayTime(0.0), __event(nullptr)
{
}

// The absolute value is kept, so a delay of -2.5 waits 2.5 s.
q9m33mtCocoaCallback::q9m33mtCocoaCallback(orv::utils::Callback* callback, double delay)
    : __callback(callback), __delay(true), __delayTime(std::fabs(delay)), __event(nullptr)
{
}

q9m33mtCocoaCallback::~q9m33mtCocoaCallback()
{
    delete __callback;
    cocoa::releaseAndClear(__event);
}

void q9m33mtCocoaCallback::execute(cocoa::Object* sender)
{
    // The previous copy goes first; with no current event, event() is null afterwards.
    cocoa::releaseAndClear(__event);
    if (cocoa::Event* current = cocoa::Application::sharedApplication()->currentEvent())
        __event = current->copy();

    if (!__delay)
        __execute(sender);
    else
        cocoa::RunLoop::currentRunLoop()->performSelector(
            this, cocoa::selector(&q9m33mtCocoaCallback::__execute), sender, __delayTime,
            {cocoa::DefaultRunLoopMode, cocoa::ModalPanelRunLoopMode});
}

void q9m33mtCocoaCallback::__execute(cocoa::Object*)
{
    if (__callback != nullptr)
        __callback->execute();
}

void q9m33mtCocoaCallback::setCallback(orv::utils::Callback* callback)
{
    // Passing the held callback again keeps it alive rather than deleting it.
    if (callback != __callback)
        delete __callback;
    __callback = callback;
}
