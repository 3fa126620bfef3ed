// The root of every object of the headless Cocoa stand-in: reference counted like the
// real framework's objects (retain, release, autorelease), so that code written for manual
// reference counting keeps its ownership rules here.
//
// Rules:
// - A new object has a retain count of 1, owned by whoever created it.
// - release() at count 1 deletes the object, unless it is of code that was closed (Census.h):
//   such an object is kept, never destroyed. An end that would nest deeper than a few dozen ends
//   (a tree of views in views) is left to the thread's outermost end, which ends it before it
//   returns: no end recurses by the depth of a tree.
// - An object whose memory went with a closed library (Census::forget) is never read or released
//   again: a release does nothing (the frameworks never retain it: they ask first).
// - Every object is in the census (Census.h) while it lives.
// - autorelease() hands one reference to the innermost AutoreleasePool of the calling
//   thread; without an explicit pool, to the thread's implicit pool, which the run loop
//   drains after each pass and which is drained when the thread ends.
#pragma once

#include "platform/cocoa/AutoreleasePool.h"

#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace cocoa
{

class Going;
class Holdings;
class Layout;
struct CensusRecord;

class Object
{
public:
    Object();
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Object* retain();
    void release();
    Object* autorelease();
    long retainCount() const;

    // Equality as Foundation's isEqual:: identity unless a class says otherwise.
    virtual bool isEqual(const Object* other) const { return this == other; }
    // What "%@" writes for the object (Foundation's description).
    virtual std::string description() const;

    // The owner in whose name the object was made: whose code the making thread was running
    // (Provenance.h).
    const void* madeBy() const { return __madeBy; }

    // What the object holds and links to, member by member, as its class lists them next to
    // its members (Census.h); nothing of its own at this root.
    virtual void __holdings(Holdings& holdings) const;
    // What its memory holds, member by member, by type (Layout.h): every class with members of
    // its own declares them all, next to its list of holdings.
    virtual void __layout(Layout& layout) const;
    // Lets go of what it holds of what goes, as it would of its own accord (a view removes a
    // subview that goes, a window forgets a view that goes); answers how many things went.
    // Nothing of its own at this root.
    virtual size_t __letGoOf(const Going& going);

    // Takes one more reference unless the object is being destroyed (no reference left):
    // answers whether it did. For a walk that holds what it visits.
    bool __retainIfAlive();
    const CensusRecord* __censusRecord() const { return __record; }

private:
    friend class Census;

    std::atomic<long> __retainCount;
    const void* const __madeBy;
    CensusRecord* const __record;
};

// Retains and returns the object as its own type; null stays null.
template <class T> T* retained(T* object)
{
    if (object != nullptr)
        object->retain();
    return object;
}

// Gives back one reference to the object (null: nothing). An object whose class's code was
// closed (ClosedCode.h) is not called at all: the reference is kept for good instead; one whose
// memory went with its library is not even called.
void releaseOrKeep(Object* object);

// Releases the object held in the pointer, if any (as releaseOrKeep), and nulls the pointer.
template <class T> void releaseAndClear(T*& object)
{
    releaseOrKeep(object);
    object = nullptr;
}

} // namespace cocoa
