// What code that a program closed for good left alive: objects of its classes that were still
// alive when it closed (a host closing a plug-in's bundle names them from the census taken
// before the close). Nothing of closed code may run again: such an object is marked closed in the
// census, so that the frameworks never destroy, call or look at it again, every library object
// has dropped its links to it, and it is kept here, unrun and unreleased, for the rest of the
// process (reachable, so that no leak check reports it).
//
// Rules (platform/cocoa/README.md, Closed code):
// - `close` is told whose code it was and what the object is, as known before the close (its
//   class's name cannot be read afterwards), and logs "<whose> left <what> as its bundle closed".
// - A release of the last reference to a closed object keeps it (`keepObject`).
// - Safe from any thread.
#pragma once

#include <string>

namespace cocoa
{

class Object;

class ClosedCode
{
public:
    // Marks the object closed (Census::close), keeps it and logs what closed code left.
    static void close(Object* object, const std::string& whose, const std::string& what);
    // A closed object whose last reference went: kept, never destroyed.
    static void keepObject(Object* object);
    // How many objects were closed so far.
    static size_t closedCount();
    // Whether a closed object lies at the address, or one whose memory went with its library
    // (Census::forget); never reads what lies there.
    static bool closedAt(const void* address);
};

} // namespace cocoa
