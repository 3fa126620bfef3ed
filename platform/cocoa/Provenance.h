// Whose code handed the frameworks an object or a piece of work. A program that runs code of
// others (a host running its plug-ins) names, while such code runs on a thread, the owner that
// code belongs to (`OwnerScope`). Every object made meanwhile keeps that owner
// (`Object::owner`), and every piece of work handed in (performs, blocks, timers, sources, event
// monitors, device callbacks) keeps it as well, with the address the handing call returns to:
// what code running on threads of its own hands in, where nobody named an owner, is known by
// that address. Work runs in its own owner's name, so that what it hands in belongs to the
// same owner. The owner is an opaque token; null is the program itself. What is handed in is
// dated too (Era.h), so that its caller is judged by the code that lay there as it came.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <typeinfo>
#include <vector>

namespace cocoa
{

struct Provenance
{
    const void* owner = nullptr;
    // Where the code that handed it in goes on: an address inside that code.
    const void* caller = nullptr;
    // When it was handed in (Era.h): the caller is judged by the code that lay there then. 0,
    // for a provenance put together by hand, dates nothing, and its caller is nobody's.
    uint64_t era = 0;

    // The calling thread's owner, with the given caller, dated now.
    static Provenance here(const void* caller);
};
// Identities: the frameworks compare them and never read or call through them (Layout.h).
constexpr bool __plainData(const Provenance*) { return true; }

// The owner the calling thread works for now (null: the program itself).
const void* currentOwner();
// Makes the owner the calling thread's; answers the one before.
const void* exchangeCurrentOwner(const void* owner);

// Whether a living refusal (below) picks what the calling code hands the frameworks now: the
// calling thread's owner, and `caller`, the address that the public call taking it returns to,
// inside the handing code (such a call is never inlined, so that the address is its caller's).
bool refusedHere(const void* caller);

// The calling thread works for the owner until the scope ends.
class OwnerScope
{
public:
    explicit OwnerScope(const void* owner) : __previous(exchangeCurrentOwner(owner)) {}
    ~OwnerScope() { exchangeCurrentOwner(__previous); }
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

private:
    const void* __previous;
};

// While a program lets go of code (a host closing a plug-in's bundle), the frameworks keep
// nothing that code hands in: as long as a refusal lives, every hand-in it picks (work for any
// run loop, a timer added, a source, an event monitor, a device callback) is refused. What a
// refused hand-in holds is let go of while the code is still there to run as it goes: held by
// the refusal until the program lets go of it (`letGoOfHeld`, so that what goes and hands in
// more as it goes is met again at the program's next look), or, once the program says so
// (`letGoAtOnce`, as the code's own end runs), at once on the handing thread. A loop decides
// under its own lock, so work is either refused or there for the program to drop. The
// predicate must not hand anything in.
class HandInRefusal
{
public:
    // How many refused hand-ins, each handed in as the one before went, are let go of at once
    // in one chain; the rest of a longer chain is kept unrun for good.
    static const int kChain = 64;

    // Made by the code the call returns to, in the calling thread's owner's name.
    [[gnu::noinline]] explicit HandInRefusal(std::function<bool(const Provenance&)> picked);
    // What it still holds goes after it has ended.
    ~HandInRefusal();
    HandInRefusal(const HandInRefusal&) = delete;
    HandInRefusal& operator=(const HandInRefusal&) = delete;

    // Whether a living refusal picks what was handed in so. Safe from any thread.
    static bool refuses(const Provenance& handedIn);
    // What a hand-in that a refusal picked held goes the way that refusal says. Safe from any
    // thread.
    static void letGoOf(const Provenance& handedIn, std::shared_ptr<void> held);

    // Lets go of what it holds; answers how many of the things that went were refused on the
    // refusal's own thread, where what the program lets go of runs as it goes. What other
    // threads hand in goes too, uncounted: a thread that keeps trying is no sign that letting
    // go leaves more, and must not keep the program looking.
    size_t letGoOfHeld();
    // From now on what it refuses goes at once (after letting go of what it holds).
    void letGoAtOnce();

    // A refusal is code handed to the frameworks like any other: a program that lets go of
    // code ends every living refusal the predicate picks, by who made it (the owner and the
    // code the making returned to), where it lies and the type of its predicate, all taken as
    // it was made; an ended refusal refuses nothing. Its predicate is destroyed outside the
    // frameworks' lock, or, after its code was closed (`keepWhatTheyKept`), kept unrun for
    // good. Answers how many ended.
    struct Made
    {
        Provenance madeBy;
        const void* at;
        const std::type_info* predicateType;
    };
    static size_t endWhere(const std::function<bool(const Made&)>& picked,
                           bool keepWhatTheyKept = false);
    // How every living refusal was made.
    static std::vector<Made> living();

private:
    // Lets go now; what that hands in, refused in turn, goes after it, never nested deeper.
    static void __letGoNow(std::shared_ptr<void> held);

    std::function<bool(const Provenance&)> __picked;
    const Provenance __madeBy;
    const std::type_info* const __pickedType;
    const std::thread::id __ownThread = std::this_thread::get_id();
    bool __atOnce = false;
    // What it refused, each with whether the refusal's own thread handed it in.
    std::vector<std::pair<std::shared_ptr<void>, bool>> __held;
};

} // namespace cocoa
