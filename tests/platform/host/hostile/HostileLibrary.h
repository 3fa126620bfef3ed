// A library that the hostile test plug-in opens itself with dlopen while it handles a message
// and closes as its bundle closes: nothing links it, so it belongs to no bundle the host opened.
// Its functions are looked up by name (dlsym). It writes to the plug-in's start-up log too.
#pragma once

namespace cocoa
{
class Control;
class TextField;
} // namespace cocoa

// From a thread of the library's own, which ends before the call returns, sets the control's
// action to a member function of one of the library's classes.
using HostileLibrarySetAction = void (*)(cocoa::Control* control);
constexpr const char* const kHostileLibrarySetAction = "orvHostileLibrarySetActionFromThread";

// From a thread of the library's own, which ends before the call returns, hands the main run
// loop a block of the library's code due in a second.
using HostileLibraryHandInFromThread = void (*)();
constexpr const char* const kHostileLibraryHandInFromThread = "orvHostileLibraryHandInFromThread";

// From a thread of the library's own, which ends before the call returns, makes a delegate of
// the library's (a static object, gone as the library closes) the text field's delegate.
using HostileLibrarySetDelegateFromThread = void (*)(cocoa::TextField* field);
constexpr const char* const kHostileLibrarySetDelegateFromThread =
    "orvHostileLibrarySetDelegateFromThread";

// From a thread of the library's own, which ends before the call returns, makes a keyboard
// manager scheduled on the main run loop whose input callback is a function of the library's.
// The manager is never released: the machine's list of managers keeps it.
using HostileLibraryListenFromThread = void (*)();
constexpr const char* const kHostileLibraryListenFromThread = "orvHostileLibraryListenFromThread";
