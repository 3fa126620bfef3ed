// The census of library objects: every live cocoa::Object, of every thread, is known from the
// start of its constructor to the end of its destructor, with when it was made (a serial number
// that only grows), on which thread and in whose name (Provenance.h). Each library class lists,
// next to its members, what it holds and links to (`Object::__holdings`), and lets go of what it
// holds of code that goes as it would of its own accord (`Object::__letGoOf`). A program that
// lets go of an owner's code (a host closing a plug-in's bundle) goes over the census, not over
// the paths it knows of, and can check afterwards that nothing holds what went.
//
// Rules (platform/cocoa/README.md, The census):
// - An object is registered as its Object part is made and leaves as its Object part ends; its
//   record never reads the object.
// - A thread may look at (call) only the objects made on it and those made on threads that have
//   ended: an object another running thread made may still be under construction there.
//   `gather` hands the calling thread those, each retained until the gathering ends, so that
//   whatever the calls do (release, remove, make anything) no object gathered is freed under
//   the walk. An object being destroyed (no reference left) is not gathered.
// - An object of code that was closed is marked closed (`close`): the frameworks never destroy,
//   gather or call it again, and keep it for the rest of the process (ClosedCode.h).
// - An object whose memory is gone (a static of a library that closed without ending it) is
//   forgotten by its record (`forget`): from then on nothing of the frameworks reads it, and it
//   counts as closed until a new object is made where it lay.
// - Safe from any thread.
#pragma once

#include "platform/cocoa/Object.h"
#include "platform/cocoa/Provenance.h"
#include "platform/cocoa/Slot.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace cocoa
{

// One thing a library object holds or links to, as its class lists it.
struct Holding
{
    enum Kind
    {
        Retains, // keeps a reference to the object
        Names,   // names it without a reference (a superview, a delegate, a window)
        Keeps,   // keeps code to run: a callable, a block, a function, an action
    };
    // The class and member that holds it, as the source names them ("View::__subviews").
    const char* member = nullptr;
    Kind kind = Names;
    // The library object held or named by a member the class keeps up to date (a subview, a
    // window), or null. It is alive: a going may look at it.
    const Object* object = nullptr;
    // What a slot holds (a delegate, a target, an object of any kind it names), as it was when
    // it was handed in: its address (identity only), its class and, for a library object, its
    // maker. A slot that only names may outlive what it names, so a going never reads it.
    const void* named = nullptr;
    const std::type_info* namedClass = nullptr;
    const void* namedOwner = nullptr;
    // Code kept: a callable's type and the plain function it wraps, or the function an action
    // runs; and who called for it (work the frameworks do for someone).
    const std::type_info* callableType = nullptr;
    const void* function = nullptr;
    const void* calledFrom = nullptr;
    // Who handed it in (an empty provenance: the frameworks themselves).
    Provenance handedIn;
    // When the code above (a callable's type, a function, who called for it, the named object's
    // class) was taken (Era.h): it is judged by the code that lay there then. 0 dates nothing.
    uint64_t era = 0;

    // Code kept: a function (an action's), handed in so.
    static Holding code(const void* function, const Provenance& handedIn,
                        const char* member = nullptr)
    {
        Holding holding;
        holding.member = member;
        holding.kind = Keeps;
        holding.function = function;
        holding.handedIn = handedIn;
        holding.era = handedIn.era;
        return holding;
    }
};

// What a walk of holdings is shown, member by member.
class Holdings
{
public:
    virtual ~Holdings() = default;
    virtual void hold(const Holding& holding) = 0;

    void retains(const Object* object, const char* member);
    void names(const Object* object, const char* member);
    template <class C> void retainsEach(const C& objects, const char* member)
    {
        for (const auto* object : objects)
            retains(object, member);
    }
    template <class C> void namesEach(const C& objects, const char* member)
    {
        for (const auto* object : objects)
            names(object, member);
    }
    // What a slot holds, as it saw it when it was filled (nothing when it is empty).
    void slot(const Slot& slot, const char* member);
    // A walk that wants to know which slots their holders listed hears of each.
    virtual void listed(const Slot&) {}
    // Code it runs (an action's function), handed in so (nothing for null).
    void runs(const void* function, const Provenance& handedIn, const char* member);
    // A callable it keeps, handed in so (nothing for an empty one).
    template <class F>
    void keeps(const std::function<F>& callable, const Provenance& handedIn, const char* member)
    {
        if (!callable)
            return;
        Holding holding;
        holding.member = member;
        holding.kind = Holding::Keeps;
        holding.callableType = &callable.target_type();
        holding.handedIn = handedIn;
        holding.era = handedIn.era;
        hold(holding);
    }

private:
    // A library object held or named by a member, shown as one holding (null: nothing).
    void __holdsObject(const Object* object, const char* member, Holding::Kind kind);
};

// What a program lets go of: objects and code that go, and whether they may still be called
// as they go (before their code closes) or must be taken out unasked (after it closed).
class Going
{
public:
    virtual ~Going() = default;
    // Whether the library object goes. Shown any object a library object holds or names.
    virtual bool object(const Object* object) const = 0;
    // Whether what the holding shows besides its object goes: what a slot named (by what was
    // taken as it was handed in, never by reading it), code, who handed it in.
    virtual bool other(const Holding& holding) const = 0;
    // Whether what goes may be called and released as it goes (its code is loaded).
    virtual bool mayCall() const = 0;
    // A holder that cannot let go of what goes says what and why (a first responder that will
    // not resign); the program decides what follows.
    virtual void cannotLetGo(const Object* holder, const Object* held, const std::string& why) const;

    bool holding(const Holding& holding) const
    {
        return (holding.object != nullptr && object(holding.object)) || other(holding);
    }
    // Whether the object goes; null never does.
    bool goes(const Object* object) const { return object != nullptr && this->object(object); }
    // Whether what a slot names goes, by what was taken as it was filled: what it names may have
    // ended (a target, an owner), and is never read.
    bool names(const Slot& slot) const;
};

// Gives back a member's reference to an object that goes (a release keeps a closed one) and
// empties the member; answers whether it did.
template <class T> bool releaseIfGoing(const Going& going, T*& member)
{
    if (!going.goes(member))
        return false;
    releaseAndClear(member);
    return true;
}

// Objects held (retained) for as long as the holder lives, so that a walk over them survives
// whatever visiting them does; each reference goes back as the holder ends (releaseOrKeep).
class HeldObjects
{
public:
    HeldObjects() = default;
    template <class C> explicit HeldObjects(const C& objects)
    {
        for (auto* object : objects)
            add(object);
    }
    ~HeldObjects();
    HeldObjects(HeldObjects&& other) noexcept : __objects(std::move(other.__objects)) {}
    HeldObjects& operator=(HeldObjects&&) = delete;
    HeldObjects(const HeldObjects&) = delete;
    HeldObjects& operator=(const HeldObjects&) = delete;

    // Holds the object (null: nothing).
    void add(Object* object);
    // Takes one reference the caller already owns.
    void adopt(Object* object);
    const std::vector<Object*>& objects() const { return __objects; }
    std::vector<Object*>::const_iterator begin() const { return __objects.begin(); }
    std::vector<Object*>::const_iterator end() const { return __objects.end(); }
    size_t size() const { return __objects.size(); }

private:
    std::vector<Object*> __objects;
};

class Census
{
public:
    // One live object as the census knows it, read without reading the object.
    struct Entry
    {
        Object* object = nullptr;
        uint64_t serial = 0;
        const void* madeBy = nullptr;
        // Whether the calling thread may look at it (made on it, or on a thread that ended).
        bool mayLook = false;
        bool closed = false;
        // When it was made (Era.h): an object that lies where a library's memory was, made after
        // that memory went, lies in memory mapped anew.
        uint64_t era = 0;
        // Its record, by which the census finds this object again (`hold`, `forget`) and never
        // one made later at the same address.
        const struct CensusRecord* record = nullptr;
    };

    // Every live object, in the order made.
    static std::vector<Entry> entries();
    // The object's class as its source names it, for a person; a closed object's class is never
    // read ("a closed object").
    static std::string className(const Object* object);
    static size_t count();
    // The serial number of the last object made so far (0: none); a later object's is higher.
    static uint64_t lastSerial();
    static uint64_t serialOf(const Object* object);

    // The live objects the calling thread may look at, of no closed code, each retained until
    // the gathering ends, in the order made.
    static HeldObjects gather();
    // The entry's object, retained for the caller, if it is still the one the entry names, alive,
    // not closed and the calling thread's to look at; else null, and nothing of it is read.
    static Object* hold(const Entry& entry);

    // One pass of letting go, on the main thread: every object gathered that does not go itself
    // lets go of what it holds of what goes (`__letGoOf`), and then every slot that holds what
    // goes is forgotten (forgetSlotsWhere); everyone gathered is held until the pass ends. What
    // goes keeps what it holds: its own code ends it.
    // Answers how many things went; what went may have left more, so a program that must let
    // go of everything passes again until a pass lets go of nothing.
    static size_t letGo(const Going& going);

    // A holding that still shows what goes, named by its holder's class and member.
    struct Violation
    {
        const Object* holder = nullptr;
        std::string holderClass;
        std::string member;
        // What it holds, for a person: "an object of class X", "code", "work handed in by it".
        std::string what;
    };
    // Every holding of every object the calling thread may look at (but those that go
    // themselves) and of every filled slot that still shows what goes.
    static std::vector<Violation> check(const Going& going);

    // Marks the object closed: its code is gone. It is never destroyed, gathered or called
    // again; a release of its last reference keeps it (ClosedCode).
    static void close(Object* object);
    // Whether the object is closed, or was forgotten as its memory went (never read then).
    static bool isClosed(const Object* object);
    // Takes the entry's object out of the census without reading or calling it, if the record
    // still names it: a static object of a library that closed without ending it lies in memory
    // that is gone. From then on nothing of the frameworks reads or releases what lies at its
    // address, until a new object is made there.
    static void forget(const Entry& entry);

    // Where the census keeps its records: a look at memory (a host's scan for addresses) never
    // takes them for something an object holds.
    static std::vector<std::pair<uintptr_t, uintptr_t>> __recordMemory();

    // The frameworks' own: a shared object of theirs (the application, the main run loop, the
    // general pasteboard …), made on first use by whichever thread asks first and handed to
    // every thread once made, which every thread may look at from then on.
    static void __shared(Object* object);

    // The frameworks' own: the object as it is made and as it ends.
    static struct CensusRecord* __enter(Object* object, const void* madeBy);
    static void __leave(struct CensusRecord* record);
    static bool __closed(const struct CensusRecord* record);
    // Whether the object's memory is gone (it was forgotten so): then it is never read, retained
    // or released. A load and a branch in a process where nothing was ever forgotten so. Within
    // the library only.
    static bool __gone(const Object* object)
    {
        return __anyGone.load(std::memory_order_acquire) && __goneAt(object);
    }
    // Whether the calling thread may touch each holder with those records (slots'), asked in one
    // look: it lives, is not closed, and was made on this thread or on one that ended. Null (no
    // holder): yes.
    static std::vector<bool> __mayTouch(const std::vector<const struct CensusRecord*>& holders);
    // What the census knows of the holder with that record, without reading it: its maker, and
    // whether it is closed or gone.
    static const void* __madeBy(const struct CensusRecord* holder);
    static bool __closedOrGone(const struct CensusRecord* holder);

private:
    static bool __goneAt(const Object* object);
    [[gnu::visibility("hidden")]] static std::atomic<bool> __anyGone;
};

} // namespace cocoa
