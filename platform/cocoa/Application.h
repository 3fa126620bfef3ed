// The application object of the headless stand-in: the event being dispatched (the current
// event) and the fixed facts of the running system that code asks AppKit for. The facts are
// those of the stand-in's machine and can be set by tests.
#pragma once

#include "platform/cocoa/Object.h"

namespace cocoa
{

class Event;

class Application : public Object
{
public:
    static Application* sharedApplication();

    // The event being dispatched, or null between events. Not owned by the caller.
    Event* currentEvent() const;
    // The driver makes an event current while it dispatches it and clears it (null) after;
    // the application retains it meanwhile. Main thread only.
    void setCurrentEvent(Event* event);

    // AppKit's version number (2113.0 by default: a macOS 12 release).
    static double appKitVersionNumber();
    static void setAppKitVersionNumber(double version);

private:
    Application();
    ~Application() override;

    Event* __currentEvent;
};

} // namespace cocoa
