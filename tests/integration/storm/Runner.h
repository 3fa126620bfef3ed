// Runs one storm cycle in this process: a fresh host session, the cycle's steps one after the
// other, and after each step what a validator checks (the context stack, references and suites
// given back twice, modal sessions left over, the open documents' dictionaries unchanged unless
// the step may change them, the preferences files whole), after a shut-down and an unload what
// the plug-in must have given back, and at the end the whole session's checks with every
// document closed. An exit step ends the process there, with the plug-in as it is. Dialogs a
// step opens are answered by a person who clicks, ticks, types and presses keys at random
// (seeded by the step), and gives up with Escape; a dialog step has them meet the next one
// otherwise: they stall first while the host goes on (timer ticks and notifications arrive
// while the session stays modal), the session is aborted after the stall, or the first fault
// the host injects while it runs cuts it short. Every unload is told closed (the bundle's code
// is gone) or kept open (the host says why; no fault the storm arms keeps a bundle open, so
// that is a problem: HostCheck::afterUnload).
#pragma once

#include "integration/storm/Op.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace cocoa
{
class UserDriver;
class Window;
} // namespace cocoa

namespace orv
{
namespace storm
{

class Session;

class Runner
{
public:
    // What a cycle did.
    struct Figures
    {
        int64_t steps = 0;
        int64_t messages = 0;
        int64_t faultsArmed = 0;
        int64_t faultsTriggered = 0;
        int64_t saves = 0;
        // The modal sessions the person met; of them, those cut short by a fault, and those
        // they stalled in that were not (the rest they answered at once).
        int64_t dialogs = 0;
        int64_t dialogsStalled = 0;
        int64_t dialogsCut = 0;
        // The unloads after which the bundle's code was gone, and those the host kept it open at.
        int64_t unloadsClosed = 0;
        int64_t unloadsKeptOpen = 0;
        // The calls a share of failing calls drew for, and those it made fail.
        int64_t shareDraws = 0;
        int64_t shareFailures = 0;
        // The check of what outlives its documents, after each unload and at the end: the
        // dictionaries, arrays and entries it looked at (some document reached them), those it
        // found alive though every document that reached them was closed, and of them those a
        // release the host refused explains (each record counted once a session).
        int64_t recordsChecked = 0;
        int64_t recordsOutliving = 0;
        int64_t recordsExcused = 0;

        Figures& operator+=(const Figures& other);
    };
    struct Outcome
    {
        std::vector<std::string> problems; // each names the step after which it was found
        Figures figures;
    };

    // bundle: the bundle's folder; document: the drawing each session opens (none when empty);
    // hostReaction: a broken promise of an unload aborts the process, as the host has it
    // (Session).
    Runner(const std::string& bundle, const std::string& document, bool hostReaction = false);
    ~Runner();

    // Answers unless a step is an exit: then beforeExit is given what was found so far and the
    // process ends (status 0) with the session as it is.
    Outcome run(const std::vector<Op>& ops);

    // The suite functions a plug-in calls in one quiet life (load, start-up, a document change,
    // a few seconds, quit, unload), the suites it acquires once and keeps, and every suite it
    // acquires at all, for the storm's faults; and of the functions, those it calls while the
    // host goes on as a dialog waits (ticks and notifications), where a fault may cut the
    // dialog short.
    struct Calls
    {
        std::vector<std::pair<std::string, std::string>> functions;
        std::vector<std::pair<std::string, std::string>> whileWaiting;
        std::vector<std::pair<std::string, int32_t>> suites;
        std::vector<std::pair<std::string, int32_t>> acquired;
    };
    Calls survey();

    // Run before each step (its index) and once more before the session's end checks (index
    // the number of steps), and after each unload: what the storm's child process bounds and
    // checks around them.
    std::function<void(size_t index, const Op& op)> beforeStep;
    std::function<std::vector<std::string>()> afterUnload;
    std::function<void(const Outcome& outcome)> beforeExit;

    // The session's home folder (empty without a session), where what the plug-in keeps of the
    // user's lies; it stays after an exit.
    std::string homeFolder() const;
    // The files of the preferences folder that are not whole JSON.
    static std::vector<std::string> unreadablePreferences(const std::string& folder);

private:
    // A fresh session on virtual time, with the person who answers dialogs; and its end.
    void __beginSession();
    void __endSession();
    // Takes the step; answers what the checks a shut-down or an unload brings found.
    std::vector<std::string> __step(const Op& op, Outcome& outcome);
    void __checkAfter(const Op& op, size_t index, Outcome& outcome,
                      const std::map<const void*, std::string>& dictionaries,
                      const std::vector<std::string>& found);
    std::map<const void*, std::string> __dictionaries() const;
    // What the session did up to now, its steps counted.
    void __takeFigures(Outcome& outcome, size_t steps) const;
    bool __answerDialog(cocoa::Window* window, long session);
    // One turn of a stall: the host goes on while the dialog waits.
    void __hostGoesOn();
    cocoa::Window* __panelWindow() const;
    // Whether a module of the bundle's folder is mapped in this process.
    bool __bundleMapped() const;
    // Unloads the plug-in as it is (as the host finds it) and counts how the unload went;
    // answers what the checks after an unload found.
    std::vector<std::string> __unload(Outcome& outcome);
    // Whether a dictionary, array or entry outlives every document that reached it
    // (HostCheck::outliving); answers the problems and keeps the records' counts.
    std::vector<std::string> __outliving();

    // A modal session the person met (by its serial): their turns in it, and how they meet it.
    struct Dialog
    {
        int turns = 0;
        int64_t stall = 0; // turns still to stall
        std::string ending = "answer";
        int64_t faultsBefore = 0; // the faults the host had injected as it began
        bool stalled = false;
        bool cut = false;
    };

    std::string __bundle;
    std::string __document;
    bool __hostReaction;
    std::unique_ptr<Session> __session;
    std::unique_ptr<cocoa::UserDriver> __user;
    std::mt19937 __dialogRandom;
    std::map<long, Dialog> __dialogs;
    // How the person meets the next modal session, from the last dialog step not used yet.
    bool __scripted = false;
    Op __nextDialog;
    int64_t __saves = 0;
    std::set<const void*> __recordsChecked;
    std::set<const void*> __recordsOutliving;
    std::set<const void*> __recordsExcused;
};

} // namespace storm
} // namespace orv
