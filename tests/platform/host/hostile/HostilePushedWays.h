// Ways of the hostile plug-in that leave what the main thread keeps for the code it runs, and
// what the host keeps in its registries, to be met after the bundle closed:
// - drawing contexts and autorelease pools it pushes and never pops (in its own memory or on the
//   heap, in a message, in its drawRect nested in the host's drawing, or as it closes), and the
//   pools and contexts it pops itself as it closes, after the host popped them;
// - registrations through the host's suites ("register <kind> at close" from a static
//   destructor, "register <kind> while let go" from a destructor the host's letting go runs):
//   a panel, a control bar, a timer, a notifier, a menu item, a tool, an annotator, a live
//   effect, a file format, each with the procedures it can have, and procedures set on the
//   host's own panel and bar.
// What it registers is named "Hostile Late <Kind>"; a procedure of it that runs logs
// "<kind> procedure ran".
#pragma once

#include "HostilePlugin.h"

#include <string>

// Takes one of these ways; answers false for a way it does not know or cannot take.
bool leavePushedOrRegistered(HostileLeaveMessage* message, const std::string& way);
