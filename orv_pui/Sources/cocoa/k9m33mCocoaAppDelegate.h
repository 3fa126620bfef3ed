// The plug-in's application delegate, made at start-up and released at shut-down. It listens
// to nothing today: its handlers are the places where application events would be picked up.
#pragma once

#include "platform/cocoa/Object.h"

class k9m33mCocoaAppDelegate : public cocoa::Object
{
public:
    // Allocate and init in one, as the Cocoa idiom alloc/init; the new object has one
    // reference, owned by the caller.
    static k9m33mCocoaAppDelegate* alloc();
    k9m33mCocoaAppDelegate* init();

    void appWillBecomeActive(cocoa::Object* notification);
    void appDidBecomeActive(cocoa::Object* notification);
    void appWillHide(cocoa::Object* notification);
    void appDidHide(cocoa::Object* notification);
    void appWillFinishLaunching(cocoa::Object* notification);
    void appDidFinishLaunching(cocoa::Object* notification);
    void appWillResignActive(cocoa::Object* notification);
    void appDidResignActive(cocoa::Object* notification);
    void appWillUnhide(cocoa::Object* notification);
    void appDidUnhide(cocoa::Object* notification);
    void appWillUpdate(cocoa::Object* notification);
    void appDidUpdate(cocoa::Object* notification);
    void appWillTerminate(cocoa::Object* notification);
    void menuWillSendAction(cocoa::Object* notification);

protected:
    ~k9m33mCocoaAppDelegate() override;

private:
    k9m33mCocoaAppDelegate();
};
