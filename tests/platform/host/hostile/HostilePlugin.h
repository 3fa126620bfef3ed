// The custom message of the hostile test plug-in (HostilePlugin.aip): caller "ORV Hostile Test",
// selector "Leave", which names one way of leaving something of the plug-in's code with the
// host, the application or the Cocoa stand-in, in the hope that it runs after the bundle closed.
// The plug-in writes the ends of what it left ("… gone"), code of its that ran where it never
// should ("… ran"), the stop of its threads ("… stopped"), its close ("closing") and what the host
// refused it as it registered ("… refused <error>", "no <suite>") to the start-up log
// (kStartupLogVariable), one line each, as "Hostile: <line>"; nothing else. The way
// "random web" also logs "web made" as each object of its classes is made.
#pragma once

#include "platform/sdk/SPMessageData.h"

namespace cocoa
{
class Array;
class Dictionary;
class TableColumn;
class Timer;
class View;
} // namespace cocoa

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
    // More of the host's, for the ways that need them (null when the host has none):
    // a view that no window shows,
    cocoa::View* offWindowView;
    // a plain view inside hostView at (135, 0, 60, 55), with nothing in it,
    cocoa::View* hostBox;
    // an array (the one its outline view shows after its own rows, or one in an autorelease pool
    // of the host's own) and a dictionary,
    cocoa::Array* hostArray;
    cocoa::Dictionary* hostDictionary;
    // a column that is in no outline view.
    cocoa::TableColumn* spareColumn;
    // The seed of the way "random web".
    unsigned seed;
    // Answered by the plug-in: a timer of its own that the host is to add to its main run loop
    // (the way "timer the host adds"), owned by the host.
    cocoa::Timer* timerForTheHost;
    // A panel and a control bar of the host's (an AIPanelRef and an AIControlBarRef), for the ways
    // that set procedures on them; null when the host has none.
    void* hostPanel;
    void* hostControlBar;
};
