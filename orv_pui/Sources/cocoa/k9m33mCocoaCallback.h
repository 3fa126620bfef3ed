// The bridge from Cocoa actions to the framework's callbacks. Each control that reports clicks
// or value changes has one as its target (action execute:). It runs its callback between a
// push and a pop of the host's application context, at once or after its delay, keeps a copy
// of the event that triggered it, and while the framework pumps events in a nested loop of its
// own it re-posts itself every millisecond until that loop has ended. Key monitors use it to
// run their callbacks on the main thread.
//
// Deferred calls are scheduled in the default and the modal-panel run-loop modes, so they also
// fire while a modal dialog runs. Main thread only.
#pragma once

#include "orv_plat/Sources/cocoa/q9m33mtCocoaCallback.h"
#include "platform/cocoa/RunLoop.h"

class k9m33mCocoaCallback : public q9m33mtCocoaCallback
{
public:
    // Runs the callback during execute: (no delay). Takes ownership of the callback.
    explicit k9m33mCocoaCallback(orv::utils::Callback* callback);
    // Runs the callback the absolute value of delay seconds after execute:; even a delay of 0
    // waits for a later pass of the run loop.
    k9m33mCocoaCallback(orv::utils::Callback* callback, double delay);
    ~k9m33mCocoaCallback() override;

    // The action: copies the current event, then runs the callback at once or after the delay.
    void execute(cocoa::Object* sender) override;
    // Runs the callback in a host application context (when contextualized); nothing without
    // the host-side application facade or a callback.
    void __executeWithContext(cocoa::Object* sender);

    bool contextualize() const { return __contextualize; }
    void setContextualize(bool contextualize) { __contextualize = contextualize; }
    bool delay() const { return __delay; }
    // A push button turns the delay off for its own mouse tracking and then back on; the
    // delay time is kept meanwhile.
    void setDelay(bool delay) { __delay = delay; }
    double delayTime() const { return __delayTime; }
    void setDelayTime(double delayTime) { __delayTime = delayTime; }

protected:
    // Reached from execute: once the event is copied: runs or defers as the delay says.
    void __execute(cocoa::Object* sender) override;

private:
    k9m33mCocoaCallback(const k9m33mCocoaCallback&) = delete;
    k9m33mCocoaCallback& operator=(const k9m33mCocoaCallback&) = delete;

    // Whether the framework is pumping events in a nested loop of its own.
    static bool __inNestedEventLoop();
    // Sends the selector to this object again after a millisecond.
    void __repost(cocoa::Selector selector, cocoa::Object* sender);

    // The deferral is kept here rather than in the superclass, which always runs at once and
    // hands over to __execute: so that it can be switched off and on again.
    bool __delay;
    double __delayTime;
    bool __contextualize;
};
