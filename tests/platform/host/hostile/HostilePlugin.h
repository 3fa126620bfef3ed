// The custom message of the hostile test plug-in (HostilePlugin.aip): caller "ORV Hostile Test",
// selector "Leave", which names one way of leaving something of the plug-in's code with the
// host, the application or the Cocoa stand-in, in the hope that it runs after the bundle closed.
// The plug-in writes the ends of what it left ("… gone"), code of its that ran where it never
// should ("… ran"), the stop of its threads ("… stopped") and its close ("closing") to the
// start-up log (kStartupLogVariable), one line each, as "Hostile: <line>"; nothing else.
#pragma once

#include "platform/sdk/SPMessageData.h"

namespace cocoa
{
class View;
}

constexpr const char* const kHostileCaller = "ORV Hostile Test";
constexpr const char* const kHostileLeaveSelector = "Leave";

// Names the way the bundle's load-time code takes, before any message.
constexpr const char* const kHostileAtLoadVariable = "ORV_HOSTILE_AT_LOAD";

struct HostileLeaveMessage
{
    SPMessageData d;
    // The way (a name of the host's test table); an unknown one is answered
    // kSPUnimplementedError. A way the load-time code took leaves nothing more here.
    const char* way;
    // The platform view of a panel of the host's, holding controls of the host's own: a button,
    // an editable text field, a pop-up button, a scroll view with an outline view and a web view.
    // The plug-in puts views of its own at (0, 0, 40, 40) of it.
    cocoa::View* hostView;
};
