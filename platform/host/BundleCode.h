// Where a loaded bundle's code lies: the address ranges of its module's loaded segments, found
// at load from an address inside it (its entry point). By them the host tells what a closing
// bundle left behind from its own objects and those of other plug-ins: an object by its class's
// type information, which the module that holds the class's code (its virtual functions, its
// destructor) defines; a function by its address, or by the type of what it wraps.
#pragma once

#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace orv
{
namespace host
{

class BundleCode
{
public:
    // No code: what a plug-in linked into the host process has, which never goes.
    BundleCode() = default;
    // The code of the loaded module that holds the address.
    static BundleCode containing(const void* address);

    bool holds(const void* address) const;

    // Whether the object's class is the bundle's; null is nobody's.
    template <class T> bool holdsClassOf(const T* object) const
    {
        return object != nullptr && holds(&typeid(*object));
    }

    template <class R, class... A> bool holdsFunction(R (*function)(A...)) const
    {
        return holds(reinterpret_cast<const void*>(function));
    }

    // Whether what the function wraps is the bundle's: a function of it, or a callable (a
    // lambda …) of a type it defines.
    template <class R, class... A> bool holdsCodeOf(const std::function<R(A...)>& function) const
    {
        if (!function)
            return false;
        if (R(*const* pointer)(A...) = function.template target<R (*)(A...)>())
            return holdsFunction(*pointer);
        return holds(&function.target_type());
    }

private:
    // [first, last) of each loaded segment.
    std::vector<std::pair<uintptr_t, uintptr_t>> __segments;
};

} // namespace host
} // namespace orv
