// Autorelease pools: scopes of autoreleased objects, nested per thread, over the thread's
// implicit pool, which the run loop drains after each pass and which is drained when the
// thread ends (Object::autorelease hands each reference to the innermost).
//
// Each pool is known by whose code pushed it (the owner the thread worked for and the address
// the push returns to: Provenance.h), and each reference a pool holds by the owner it was
// autoreleased in, so that a program that lets go of an owner's code (a host closing a
// plug-in's bundle) can pop what that code left pushed and take back only what it autoreleased.
// A pool's end pops its own frame, wherever it stands, or nothing once a program popped it:
// never another's.
#pragma once

#include "platform/cocoa/Provenance.h"

#include <functional>
#include <utility>
#include <vector>

namespace cocoa
{

class Object;

class AutoreleasePool
{
public:
    // Pushes the pool's frame on the calling thread, in the name of whoever's code pushes it.
    AutoreleasePool();
    // Drains and pops the pool's own frame, if a program has not popped it meanwhile.
    ~AutoreleasePool();

    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    // Releases every object autoreleased into this pool so far (nothing once it was popped).
    void drain();

    // Drains the calling thread's implicit pool (what the run loop does after each pass).
    static void drainImplicitPool();

    // The number of objects waiting in the calling thread's implicit pool.
    static long implicitPoolSize();

    // Takes out of the calling thread's pools (its implicit one and every pool in scope) the
    // references autoreleased in the owner's name (Provenance.h), unreleased: each is now the
    // caller's. The references others autoreleased stay where they are.
    static std::vector<Object*> takeOutAutoreleasedBy(const void* owner);
    // Every reference the calling thread's pools hold, with the owner it was autoreleased in.
    static std::vector<std::pair<const Object*, const void*>> heldReferences();

    // A pool pushed on the calling thread: the pool (an address, never read) and whose code
    // pushed it.
    struct Pushed
    {
        const AutoreleasePool* pool;
        Provenance pushedBy;
    };
    // The pools pushed on the calling thread and not popped, outermost first.
    static std::vector<Pushed> pushedPools();
    // Pops from the calling thread every pool the predicate picks, wherever it stands, without
    // reading the pool: the references it holds go to the pool under it (the implicit pool under
    // the outermost), as if that code had never pushed it, and the pool's own end pops nothing.
    // Answers how many it popped.
    static size_t popPoolsWhere(const std::function<bool(const Pushed&)>& picked);

    // Object::autorelease: one reference into the calling thread's innermost pool, in the name
    // of the owner the thread works for.
    static void __autorelease(Object* object);
};

} // namespace cocoa
