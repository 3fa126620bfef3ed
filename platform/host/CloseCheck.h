// The host's check of its own promise after every close: nothing it, the application or the
// Cocoa stand-in keeps holds or links to an object or code of the closed bundle. Two parts that
// do not rely on each other:
// - by the census (cocoa/Census.h): every live library object's own list of what it holds and
//   links to, and every filled slot, may show no object that survived the close (closed), no
//   code of a module the close unmapped (a callable's type, a function, an action, who called
//   for it or handed it in, a named object's class, all as taken when handed in) and nothing
//   handed in in the bundle's name; the host's panels and bars keep no procedure of that code
//   nor one that code set, and the main thread keeps no drawing context or autorelease pool
//   that code pushed or that lies in it;
// - by memory (MemoryScan.h, in the sanitizer build): every live library object's memory, and the
//   blocks it owns, may hold no address inside a survivor or inside that code, so that a member a
//   class forgot to list is found too.
// Each violation names the holder's class and member (or the block's place in the object).
// An address is the closed code's only as it was when it was taken (cocoa/Era.h): code it held
// then, in an era in which that code lay there and before it was gone; a place in its memory, in
// any era before it was gone. Nothing is judged by what lies at an address now: another thread
// may have opened a library where the closed code was, handed something in from it and closed it
// again, and a library another thread closed as the bundle closed is none of the bundle's. The
// scan of memory reads words, which carry no era: it looks for links into the closed code's
// memory where nothing is mapped now, which no sound library keeps of its own closed code.
#pragma once

#include "platform/cocoa/Provenance.h"
#include "platform/host/BundleCode.h"
#include "platform/sdk/SPTypes.h"

#include <string>
#include <vector>

namespace cocoa
{
class Object;
} // namespace cocoa

namespace orv
{
namespace host
{

class Panels;

class CloseCheck
{
public:
    // What closed: the bundle's code the close unmapped (with its owner tokens), its modules as
    // they were mapped, the era in which what came while it closed found it still there, and
    // what survived it.
    CloseCheck(const BundleCode& closed, const std::vector<BundleCode::Mapped>& gone,
               uint64_t whileThere, const std::vector<cocoa::Object*>& survivors)
        : __closed(closed), __gone(gone), __whileThere(whileThere), __survivors(survivors)
    {
    }

    // Every library object and slot drops, unasked and without calling anything, what it still
    // holds or names of what closed (what the close itself left: its static destructors run
    // after the let-go), and every refusal of hand-ins the closed code made ends, its predicate
    // kept unrun. Answers how many links went.
    size_t dropLinks() const;
    // The panels and bars that stay (not those of the closed plug-in, which go with it) forget,
    // without calling anything, the procedures of the closed code or that it set as it closed.
    // Answers how many.
    size_t forgetProcedures(Panels& panels, SPPluginRef closedPlugin) const;
    // What the close pushed on the main thread and left there is popped, without reading it:
    // one each, "a drawing context", "an autorelease pool".
    std::vector<std::string> popWhatItPushed() const;
    // Every violation, one line each; nothing when the promise holds.
    std::vector<std::string> violations(Panels& panels) const;

    // Whether the address, taken in the era, was code of what closed (from its module's opening
    // until the close found it gone; undated is nobody's), or a place in its memory (in any era
    // until then).
    bool codeOfClosed(const void* address, uint64_t era) const;
    bool inMemoryOfClosed(const void* address, uint64_t era) const;

private:
    // Whether the closed code made the refusal or decides it.
    bool refusalOfClosed(const cocoa::HandInRefusal::Made& made) const;
    size_t endRefusalsOfClosed(bool keepTheirPredicates) const;
    // Whether the closed code handed it in or pushed it, or it lies in that code's memory.
    bool pushedByClosed(const cocoa::Provenance& pushedBy, const void* pushed) const;
    // A procedure of the closed code, or that it set.
    bool procedureOfClosed(const void* procedure, const cocoa::Provenance& setBy) const;
    template <class Procedure>
    size_t forgetIfOfClosed(Procedure& procedure, cocoa::Provenance& setBy) const;

    const BundleCode& __closed;
    const std::vector<BundleCode::Mapped>& __gone;
    const uint64_t __whileThere;
    const std::vector<cocoa::Object*>& __survivors;
};

} // namespace host
} // namespace orv
