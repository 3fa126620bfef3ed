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
    // What closed: its code (as known before the close: its owner tokens), the modules the
    // close unmapped, and what survived it.
    CloseCheck(const BundleCode& closed, const std::vector<BundleCode::Mapped>& gone,
               const std::vector<cocoa::Object*>& survivors)
        : __closed(closed), __gone(gone), __survivors(survivors)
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

private:
    // Whether the closed code made the refusal or decides it.
    bool refusalOfClosed(const cocoa::HandInRefusal::Made& made) const;
    size_t endRefusalsOfClosed(bool keepTheirPredicates) const;

    const BundleCode& __closed;
    const std::vector<BundleCode::Mapped>& __gone;
    const std::vector<cocoa::Object*>& __survivors;
};

} // namespace host
} // namespace orv
