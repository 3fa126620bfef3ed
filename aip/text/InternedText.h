// What every host-side text object has in common: a count of its holders and the one SDK
// wrapper (ATEWrappers.h) of its text-engine reference. Objects are interned per reference in
// the class's map of the globals record, so that every holder of one engine object shares one
// host-side object: acquire(reference) answers the object already there with one more count,
// or makes a new one that takes one engine reference of its own. The release that finds the
// count at 1 or less destroys the object, which leaves its map and gives its reference back.
//
// Self names its map (__map), its suite block (__acquireSuites, TextSuites.h) and befriends
// this base. Engine errors pass out as ATE::Exception; a destructor lets none out.
#pragma once

#include "aip/plugin/Globals.h"
#include "platform/sdk/ATEWrappers.h"

#include <cstdint>

namespace orv
{
namespace aip
{

template <class Self, class Wrapper, class EngineSuite, const EngineSuite** Pointer>
class InternedText
{
public:
    typedef typename Wrapper::ReferenceType Reference;

    // The object of the reference with one more count for the caller; null for a null
    // reference or without the plug-in base or its globals record (and then no suite is
    // touched).
    static Self* acquire(const Reference& ref)
    {
        if (ref == nullptr || liveGlobals() == nullptr)
            return nullptr;
        Self::__acquireSuites();
        Globals* globals = liveGlobals();
        if (globals == nullptr)
            return nullptr;
        Self* found = nullptr;
        if (Self::__map(*globals).find(ref, found) && found != nullptr)
            return acquire(found);
        Self* made = new Self(ref);
        made->acquire();
        return made;
    }

    static Self* acquire(Self* object)
    {
        if (object != nullptr)
            object->acquire();
        return object;
    }

    void acquire() { ++__refCount; }

    void release()
    {
        if (__refCount-- <= 1)
            delete static_cast<Self*>(this);
    }

protected:
    // The object takes one engine reference of its own on ref and enters its map.
    explicit InternedText(const Reference& ref) : __refCount(0), __wrapped()
    {
        // The reference is counted first: should the copy below fail, the temporary that stood
        // for it gives back exactly that count.
        ATE::detail::Check(ATE::detail::Use(*Pointer).AddRef(ref));
        Wrapper temporary(ref);
        __wrapped = temporary;
        if (Globals* globals = liveGlobals())
            Self::__map(*globals).insert(__wrapped.GetRef(), static_cast<Self*>(this));
    }

    ~InternedText()
    {
        if (Globals* globals = liveGlobals())
        {
            Self* registered = nullptr;
            const Reference ref = __wrapped.GetRef();
            if (Self::__map(*globals).find(ref, registered) && registered == this)
                Self::__map(*globals).erase(ref);
        }
    }

    // The wrapper itself (callers that hand it to the engine take a copy).
    const Wrapper& __wrapper() const { return __wrapped; }
    Wrapper& __wrapper() { return __wrapped; }

private:
    InternedText(const InternedText&) = delete;
    InternedText& operator=(const InternedText&) = delete;

    int32_t __refCount;
    Wrapper __wrapped;
};

} // namespace aip
} // namespace orv
