// Whose code handed the frameworks an object or a piece of work. A program that runs code of
// others (a host running its plug-ins) names, while such code runs on a thread, the owner that
// code belongs to (`OwnerScope`). Every object made meanwhile keeps that owner
// (`Object::owner`), and every piece of work handed in (performs, blocks, timers, sources, event
// monitors, device callbacks) keeps it as well, with the address the handing call returns to:
// what code running on threads of its own hands in, where nobody named an owner, is known by
// that address. Work runs in its own owner's name, so that what it hands in belongs to the
// same owner. The owner is an opaque token; null is the program itself.
#pragma once

namespace cocoa
{

struct Provenance
{
    const void* owner = nullptr;
    // Where the code that handed it in goes on: an address inside that code.
    const void* caller = nullptr;

    // The calling thread's owner, with the given caller.
    static Provenance here(const void* caller);
};

// The owner the calling thread works for now (null: the program itself).
const void* currentOwner();
// Makes the owner the calling thread's; answers the one before.
const void* exchangeCurrentOwner(const void* owner);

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

} // namespace cocoa
