// The sharing of the host-side wrappers of host dictionaries, arrays and entries: at most one
// wrapper per host reference, kept in that kind's map of the globals record while the plug-in
// is up, and a count of its holders. Every holder (public handle, iterator copy, caller of an
// acquire or of a getter that answers a wrapper) owns one count and gives it back with
// release(); the last release destroys the wrapper. A wrapper holds exactly one host reference;
// how it gives that back is its own business (its destructor).
//
// A wrapper derives from Interned<itself, its host reference>, calls __register once it has
// its reference and __unregister first thing in its destructor, and befriends its base (which
// destroys it). The host side of the sharing is in Interned.cpp, made for the three kinds only.
#pragma once

#include <cstdint>

namespace orv
{
namespace aip
{

template <typename Wrapper, typename Ref> class Interned
{
public:
    void acquire() { ++__refCount; }

    // Raises the count of the given wrapper and answers it; null stays null.
    static Wrapper* acquire(Wrapper* wrapper)
    {
        if (wrapper != nullptr)
            wrapper->acquire();
        return wrapper;
    }

    // The interned wrapper of a reference the caller keeps, its count raised; a new wrapper
    // takes a host reference of its own. Null for null or without the plug-in base.
    static Wrapper* acquire(Ref ref);
    // As acquire, for a reference the host has just handed to the caller: it is given back at
    // once when a wrapper exists already (or when none can be made), else the new wrapper
    // adopts it.
    static Wrapper* __adopt(Ref fresh);

    // Drops one count; the release that finds the count at 1 or less destroys the wrapper.
    void release()
    {
        if (__refCount-- <= 1)
            delete static_cast<Wrapper*>(this);
    }

protected:
    explicit Interned(int32_t refCount) : __refCount(refCount) {}
    ~Interned() {}

    // Enters the wrapper under its reference (when the plug-in is up and the reference is not
    // null).
    void __register(Ref ref);
    // Removes the entry under the reference, but only when it is this wrapper's: a newer
    // wrapper of the same reference keeps its place.
    void __unregister(Ref ref);

private:
    Interned(const Interned&) = delete;
    Interned& operator=(const Interned&) = delete;

    int32_t __refCount;
};

} // namespace aip
} // namespace orv
