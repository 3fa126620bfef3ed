// One step of a storm cycle: what the host or the person does next to a plug-in (load it, send
// it a life-cycle message or a notification, let time pass, choose one of its menu items, click
// in its panel, change a document, arm a fault in a suite …). A step is written as one line of
// fields joined by "|" ("notify|AI Document Changed Notifier", "fault|AI Timer Suite|
// GetTimerName|once|3", "click|2@1234"), so that a failing cycle can be printed and replayed; the
// number after "@" seeds how the person answers the dialogs the step opens (and the draws of a
// share of failing calls).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orv
{
namespace storm
{

struct Op
{
    enum Kind
    {
        // The plug-in's life.
        Load,
        Startup,
        PostStartup,
        PreShutdown,
        Shutdown,
        Unload,
        Exit, // the process ends (exit) with the plug-in as it is, loaded

        // The host.
        Notify, // text: the notifier type
        Tick,   // number: ticks of 1/60 s
        Menu,   // number: which of the plug-in's menu items
        UpdateMenus,
        NewDocument,
        OpenDocument,     // the session's document once more
        ActivateDocument, // number: which open document
        CloseDocument,    // number: which open document
        LayerOption,      // number: which top-level layer; text: visible, locked or printed
        CurrentLayer,     // number: which top-level layer
        Save,             // the front document, to a file of the session
        Annotate,
        Theme, // number: 0 light, 1 dark

        // The person, in the plug-in's panels.
        ShowPanel, // number: 1 show, 0 hide
        Flyout,    // number: the item
        Row,       // number: the row of the panel's list
        Cell,      // number: the row; second: the column
        Expand,    // number: the row
        Click,     // number: which clickable view of the panel, left to right
        Hover,     // number: which clickable view; the mouse rests on it a while
        Resize,    // number: width; second: height

        // How the person meets the next modal session that begins (in whichever step): number:
        // how many turns they stall first, doing nothing in it while the host goes on (timer
        // ticks and notifications arrive); text: how it ends, "answer" (they answer as ever),
        // "abort" (after the stall the session is aborted, unanswered), "fault-abort" or
        // "fault-stop" (the first fault a call meets while it runs cuts it short with an abort
        // or a stop; without one they answer).
        Dialog,

        // Faults.
        Fault,  // text: suite; function: the function; always; number: calls let through first
        Refuse, // text: suite; number: calls let through first; second: version; always
                // From now on number in second of the calls of every suite function fail (0 ends
                // it), drawn from the seed (platform/host/Faults.h: failShare); clear ends it too.
        Share,
        ClearFaults,
    };

    // The endings of a Dialog step.
    static bool dialogEnding(const std::string& text);

    Kind kind = Load;
    std::string text;
    std::string function;
    int64_t number = 0;
    int64_t second = 0;
    bool always = false;
    uint32_t seed = 0;

    std::string line() const;
    // False for a line that is no step.
    static bool parse(const std::string& line, Op& op);
    // Steps one per line (blank lines and lines beginning with "#" skipped); false at the first
    // line that is no step, with it in error.
    static bool parseAll(const std::string& text, std::vector<Op>& ops, std::string& error);
};

} // namespace storm
} // namespace orv
