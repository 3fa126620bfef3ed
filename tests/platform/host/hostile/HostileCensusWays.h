// The hostile plug-in's ways that go at the census's own rules (HostileCensusWays.cpp): library
// objects in the bundle's own memory made in nobody's name, objects its threads use while the
// host lets go, a hop from a thread of nobody's as the bundle closes, and a tree of views deeper
// than any stack.
#pragma once

#include "HostilePlugin.h"

#include <string>

// Leaves what the way names (HostilePlugin.h); false for a way it does not know.
bool leaveCensusWay(HostileLeaveMessage* message, const std::string& way);
