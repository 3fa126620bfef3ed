// Where a loaded bundle's code lies, and whose work is that code's. The code is the address
// ranges of the loaded segments of the modules the bundle's module needs: itself and the
// private libraries its dynamic section names, directly or through one another, that bundles
// brought in (the host's own libraries, loaded before any bundle, are never a bundle's). By
// them, and by the bundle's owner token (the name the host gives the bundle's work while its
// code runs: cocoa/Provenance.h), the host tells what a closing bundle left with it, while its
// code is still loaded:
// - an object by where it lies (in the bundle's own memory: a static), by its class's virtual
//   table, which lies in the module that holds the class's code (its virtual functions, its
//   destructor), or by the owner it was made for;
// - a piece of work (a block, a timer, a monitor, a callback …) by who handed it in: the
//   bundle's owner, or a caller inside the bundle's code (what its own threads hand in), so
//   that a block made in the bundle is the bundle's whatever function it wraps, as its
//   invoker is the bundle's code;
// - a function by its address, or a callable by the type it wraps.
// An address is judged by the code that lay there when it was taken (cocoa/Era.h): each module
// lies where it lies from the era its opening began, and an address taken in an earlier era was
// another library's, which lay there before (`heldIn`).
// A library that two open bundles need is the code of both; it closes with the last of them
// (`closingBeside`).
#pragma once

#include "platform/cocoa/Object.h"
#include "platform/cocoa/Provenance.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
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

    // A name of the host's own for the work of one opening of a bundle, made before the
    // bundle's code first runs: never null, and never given out again while the process lives,
    // so that no later module's work is taken for a closed one's.
    static const void* newOwner();

    // The modules loaded now (by where each begins), so that a bundle's opening can tell
    // which it brought in.
    using Modules = std::set<uintptr_t>;
    static Modules loadedModules();
    // The code of the module the opened library is (the one that holds the entry point) with
    // every module loaded since `before` that it needs, directly or through one another (what
    // another thread opened meanwhile is not its), its work named by the owner; its modules lie
    // there from `era`, begun once the opening ended.
    static BundleCode opened(const void* owner, const void* entry, const Modules& before,
                             uint64_t era);
    // Adds the modules of the others' code that this code's modules need, directly or through
    // one another: a private library that an earlier opening brought in is this code's too,
    // lying there from that opening's era.
    void addNeededOf(const std::vector<const BundleCode*>& others);
    // The code that closing this code unmaps while the others stay loaded: its modules that
    // are still loaded and none of theirs is, with its owner.
    BundleCode closingBeside(const std::vector<const BundleCode*>& staying) const;

    // The token the bundle's work is named by while its code runs; null for no code.
    const void* owner() const { return __owner; }
    // Whether the work or object of the owner is this code's: its own token, or one of a bundle
    // that closed while code it shared with this one stayed (`adopt`). Null is nobody's.
    bool ownedBy(const void* owner) const
    {
        if (owner == nullptr)
            return false;
        if (owner == __owner)
            return true;
        for (const void* adopted : __adopted)
            if (adopted == owner)
                return true;
        return false;
    }
    // Every token it goes by.
    std::vector<const void*> owners() const;
    // A bundle closed while code it shared with this one (a library both need) stayed loaded:
    // what that bundle's threads go on doing in its name runs this code, and closes with it.
    void adopt(const BundleCode& closed);
    // Whether this code holds any module of the other.
    bool shares(const BundleCode& other) const;
    // Whether the address lies in this code's memory now.
    bool holds(const void* address) const;
    // Whether the address, taken in the era, was this code's: it lies in a module of this code
    // that lay there in that era. Era 0 dates nothing: nobody's.
    bool heldIn(const void* address, uint64_t era) const;

    // The modules mapped now, each by where it begins and its path, with its loaded segments,
    // so that what a close unmapped can be told by what was known before it.
    struct Mapped
    {
        uintptr_t start = 0;
        std::string path;
        std::vector<std::pair<uintptr_t, uintptr_t>> segments;

        bool holds(const void* address) const;
        bool operator==(const Mapped& other) const
        {
            return start == other.start && path == other.path;
        }
    };
    static std::vector<Mapped> mappedModules();
    // The module of the list that holds the address, or null.
    static const Mapped* moduleHolding(const std::vector<Mapped>& modules, const void* address);
    // The part of this code in the modules of the list (by where each begins and its path).
    BundleCode within(const std::vector<Mapped>& modules) const;
    // The modules of the list that are this code's.
    std::vector<Mapped> ownOf(const std::vector<Mapped>& modules) const;
    // Whether the module that holds the entry point (this code's first) is mapped now.
    bool moduleMapped() const;
    // Why the system loader keeps the module mapped once it was closed (it is): a
    // thread-local destructor of it still to run, a mark never to be unloaded, or something
    // else holding it.
    std::string whyKept() const;

    // Whether the object is the bundle's: lying in its own memory (a static, whatever name it
    // was made in), made in its name, or of a class of its code (told by the object's virtual
    // table, while the code is loaded). Null is nobody's.
    bool holdsObject(const cocoa::Object* object) const
    {
        return object != nullptr &&
               (holds(object) || ownedBy(object->madeBy()) ||
                holds(*reinterpret_cast<const void* const*>(object)));
    }
    // Whether the bundle's code handed the work in: in the bundle's name, or from inside it as
    // it lay there when the work came.
    bool handedIn(const cocoa::Provenance& provenance) const
    {
        return ownedBy(provenance.owner) || heldIn(provenance.caller, provenance.era);
    }

private:
    using Segments = std::vector<std::pair<uintptr_t, uintptr_t>>;
    // One loaded module as its dynamic section names it.
    struct Module
    {
        uintptr_t start = 0; // where its first loaded segment begins
        std::string path;    // as the loader names it
        std::string soname;
        std::vector<std::string> needed; // the names of the libraries it needs
        Segments segments;               // [first, last) of each loaded segment
        uint64_t since = 0;              // the era from which it lies there
    };
    // A loaded segment of one of the modules, with its module's era.
    struct Segment
    {
        uintptr_t first = 0;
        uintptr_t last = 0;
        uint64_t since = 0;
    };

    bool __holdsModule(uintptr_t start) const;
    // Sets every module's segments in one list by address, for `holds` to search: a bundle's
    // code with the libraries it needs is dozens of segments, and letting go asks of every
    // holding. Called by whatever changes the modules.
    void __index();
    // Whether the module answers to the name a dynamic section gives a library it needs.
    static bool __answersTo(const Module& module, const std::string& name);

    const void* __owner = nullptr;
    std::vector<const void*> __adopted;
    std::vector<Module> __modules;
    // Every module's segments, by where each begins (they never overlap).
    std::vector<Segment> __segments;
    // The segment that holds the address, or null.
    const Segment* __segmentHolding(const void* address) const;
};

} // namespace host
} // namespace orv
