// The custom messages of the raw test plug-in: caller "ORV Raw Test" with one of the
// selectors below. Everything the plug-in receives and does is written to its log, which
// "Report" hands over (and clears).
#pragma once

#include "platform/sdk/AIControlBar.h"
#include "platform/sdk/AIPanel.h"
#include "platform/sdk/SPMessageData.h"

namespace cocoa
{
class Control;
class Object;
class Timer;
} // namespace cocoa

constexpr const char* const kRawTestCaller = "ORV Raw Test";
// Copies the log, one line per entry, into the record's buffer and clears it.
constexpr const char* const kRawReportSelector = "Report";
// Acquires "AI Undo Suite" and never gives it back.
constexpr const char* const kRawLeakSelector = "Leak";
// Pushes an application context, asks whether one is in place, and pops it again.
constexpr const char* const kRawContextSelector = "Context";
// Round trip of a text with a character outside the BMP through ai::UnicodeString.
constexpr const char* const kRawUnicodeSelector = "Unicode";
// Makes a panel and a control bar, shows both, and leaves each a view of the plug-in's own
// class that only the host holds: the panel's in the platform view, the bar's beside it in its
// window's content. The procedures and the views' ends are logged ("panel shown", "panel view
// gone" …).
constexpr const char* const kRawPanelSelector = "Panel";
// Leaves one thing of the plug-in's own code of the kind the record names ("recognizer" …)
// in the host: in the panel or control bar the record gives (its platform view, its window, a
// panel's procedures), in a panel of its own when it gives neither, or with the application.
// The plug-in gives up its own reference to what the host retains; what the host holds
// without a reference (a delegate, a responder, an owner) it keeps until its bundle closes.
// Each thing logs its end ("recognizer gone"; "… gone while held" when the host still names it
// then), and the bundle its close ("closing").
constexpr const char* const kRawLeaveSelector = "Leave";

// Names what the bundle's load-time code leaves, before any message ("web view": a web view of
// the plug-in's class with a load pending).
constexpr const char* const kRawLeaveAtLoadVariable = "ORV_RAW_LEAVE_AT_LOAD";

struct RawLeaveMessage
{
    SPMessageData d;
    const char* kind;
    AIPanelRef panel;
    AIControlBarRef bar;
    // A function of the host's that a timer of the plug-in runs ("host timer").
    void (*hostTimerFunction)(cocoa::Timer*);
    // A control of the host's in the host's panel ("cell of a host control").
    cocoa::Control* hostControl;
    // What the plug-in hands the host ("an object for the host": an object of its own class,
    // the reference the host's; "a function for the host": a function of its code).
    cocoa::Object* madeForTheHost;
    void (*functionForTheHost)();
};

struct RawReportMessage
{
    SPMessageData d;
    char* buffer;  // receives the log with a terminating zero when it fits
    size_t size;   // the buffer's size
    size_t needed; // the log's length plus one
};
