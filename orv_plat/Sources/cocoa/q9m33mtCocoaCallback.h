// The Cocoa object that carries one platform callback: it runs the callback when sent
// execute:, at once or after its own delay. It is the target of Cocoa controls (action
// execute:), the object behind every scheduled callback, and what worker threads send to the
// main thread to run their completions there.
//
// Main thread only, like every Cocoa object of the user interface.
#pragma once

#include "platform/cocoa/Object.h"
#include "utils/Callback.h"

namespace cocoa
{
class Event;
}

class q9m33mtCocoaCallback : public cocoa::Object
{
public:
    // Takes ownership of the callback (which may be null); runs it at once when executed.
    explicit q9m33mtCocoaCallback(orv::utils::Callback* callback);
    // The same, but each execution runs the callback after the delay (its absolute value), in
    // the default and modal-panel modes, so that it also fires under a modal dialog.
    q9m33mtCocoaCallback(orv::utils::Callback* callback, double delay);
    ~q9m33mtCocoaCallback() override;

    // Keeps a copy of the application's current event (or none), then runs the callback at
    // once or after the delay. The sender is passed along and otherwise ignored.
    virtual void execute(cocoa::Object* sender);

    // Takes ownership of the new callback; the one held before is deleted unless it is the
    // same object.
    virtual void setCallback(orv::utils::Callback* callback);
    // Still owned by this object.
    orv::utils::Callback* callback() const { return __callback; }
    // The copy of the current event of the last execute:, or null.
    cocoa::Event* event() const { return __event; }

protected:
    // Runs the callback, if any.
    virtual void __execute(cocoa::Object* sender);

private:
    orv::utils::Callback* __callback;
    bool __delay;
    double __delayTime;
    cocoa::Event* __event;
};
