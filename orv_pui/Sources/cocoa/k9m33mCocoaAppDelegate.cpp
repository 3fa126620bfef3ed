/*
 * An application delegate created in two steps, alloc then init. Every notification handler is an
 * empty body, so the delegate keeps no state and reacts to nothing.
 */
#include "orv_pui/Sources/cocoa/k9m33mCocoaAppDelegate.h"

k9m33mCocoaAppDelegate::k9m33mCocoaAppDelegate() {}

// The delegate registers for no notification, so there is no observation to remove.
k9m33mCocoaAppDelegate::~k9m33mCocoaAppDelegate() {}

k9m33mCocoaAppDelegate* k9m33mCocoaAppDelegate::alloc()
{
    return new k9m33mCocoaAppDelegate();
}

// Returns the object unchanged, so alloc()->init() gives back the same instance that alloc
// created.
k9m33mCocoaAppDelegate* k9m33mCocoaAppDelegate::init()
{
    return this;
}

// This handler and all those below do nothing. Adding behaviour means filling in the matching body
// here.
void k9m33mCocoaAppDelegate::appWillBecomeActive(cocoa::Object*) {}
void k9m33mCocoaAppDelegate::appDidBecomeActive(cocoa::Object*) {}
void k9m33mCocoaAppDelegate::appWillHide(cocoa::Object*) {}
void k9m33mCocoaAppDelegate::appDidHide(cocoa::Object*) {}
void k9m33mCocoaAppDelegate::appWillFinishLaunching(cocoa::Object*) {}
void k9m33mCocoaAppDelegate::appDidFinishLaunching(cocoa::Object*) {}
void k9m33mCocoaAppDelegate::appWillResignActive(cocoa::Object*) {}
void k9m33mCocoaAppDelegate::appDidResignActive(cocoa::Object*) {}
void k9m33mCocoaAppDelegate::appWillUnhide(cocoa::Object*) {}
void k9m33mCocoaAppDelegate::appDidUnhide(cocoa::Object*) {}
void k9m33mCocoaAppDelegate::appWillUpdate(cocoa::Object*) {}
void k9m33mCocoaAppDelegate::appDidUpdate(cocoa::Object*) {}
void k9m33mCocoaAppDelegate::appWillTerminate(cocoa::Object*) {}
void k9m33mCocoaAppDelegate::menuWillSendAction(cocoa::Object*) {}
