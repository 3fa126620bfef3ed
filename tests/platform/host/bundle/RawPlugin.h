// The custom messages of the raw test plug-in: caller "ORV Raw Test" with one of the
// selectors below. Everything the plug-in receives and does is written to its log, which
// "Report" hands over (and clears).
#pragma once

#include "platform/sdk/SPMessageData.h"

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

struct RawReportMessage
{
    SPMessageData d;
    char* buffer;  // receives the log with a terminating zero when it fits
    size_t size;   // the buffer's size
    size_t needed; // the log's length plus one
};
