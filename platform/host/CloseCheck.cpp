/*
 * Checks what still holds a bundle's code after its close and drops it, judging only by records:
 * provenance owners, addresses paired with the era they were taken in, and the closed mark, so
 * nothing of the closed code is read or called. The Closed class puts those rules to the census,
 * and the CloseCheck methods share them through codeOfClosed, inMemoryOfClosed and pushedByClosed.
 * dropLinks, forgetProcedures and popWhatItPushed let go; violations then lists what is still
 * held, in the same words as the host's leftover check. Where memory scanning is available, it
 * also looks for words naming the survivors in memory the close unmapped.
 */
#include "platform/host/CloseCheck.h"

#include "platform/cocoa/AutoreleasePool.h"
#include "platform/cocoa/Census.h"
#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/Graphics.h"
#include "platform/host/MemoryScan.h"
#include "platform/host/Panels.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace
{

// The segments of the modules the close unmapped, less what the modules mapped now take of them.
std::vector<std::pair<uintptr_t, uintptr_t>>
stillUnmapped(const std::vector<BundleCode::Mapped>& gone,
              const std::vector<BundleCode::Mapped>& mappedNow)
{
    // Every segment mapped now, sorted by start, so each gone segment can be cut from left to
    // right.
    std::vector<std::pair<uintptr_t, uintptr_t>> taken;
    for (const BundleCode::Mapped& module : mappedNow)
        taken.insert(taken.end(), module.segments.begin(), module.segments.end());
    std::sort(taken.begin(), taken.end());
    std::vector<std::pair<uintptr_t, uintptr_t>> left;
    for (const BundleCode::Mapped& module : gone)
        for (std::pair<uintptr_t, uintptr_t> segment : module.segments)
        {
            // Example: the gone segment [100,200) with [120,130) and [150,160) mapped again leaves
            // [100,120), then [130,150), then [160,200) after the loop. The sort is needed because
            // segment.first only moves right. Unsorted, [150,160) would leave [100,150) and move
            // past [120,130), keeping mapped memory in the result.
            for (const auto& mapped : taken)
            {
                if (mapped.second <= segment.first || mapped.first >= segment.second)
                    continue;
                if (mapped.first > segment.first)
                    left.emplace_back(segment.first, mapped.first);
                // The min keeps the start from passing the end when a mapping covers the rest of
                // the segment.
                segment.first = std::min(segment.second, mapped.second);
            }
            if (segment.first < segment.second)
                left.push_back(segment);
        }
    return left;
}

// What closed, as the census asks after the close: closed objects (of this close or an earlier
// one), and what was handed in in the bundle's name or was its code as it was handed in. Nothing
// of it is read.
class Closed : public cocoa::Going
{
public:
    // An object counts only by its closed mark, and another holding only by its provenance, so
    // letting go never touches closed memory.
    Closed(const CloseCheck& check, const BundleCode& closed) : __check(check), __closed(closed) {}
    bool object(const cocoa::Object* object) const override
    {
        return cocoa::Census::isClosed(object);
    }
    bool other(const cocoa::Holding& holding) const override
    {
        if (__closed.ownedBy(holding.handedIn.owner) || __closed.ownedBy(holding.namedOwner))
            return true;
        if (holding.named != nullptr && cocoa::ClosedCode::closedAt(holding.named))
            return true;
        if (__check.codeOfClosed(holding.handedIn.caller, holding.handedIn.era))
            return true;
        // Each address is judged with the holding's own era, so an address recorded after the code
        // went is not taken for the closed code.
        for (const void* address : {holding.calledFrom, holding.function,
                                    static_cast<const void*>(holding.callableType),
                                    static_cast<const void*>(holding.namedClass)})
            if (__check.codeOfClosed(address, holding.era))
                return true;
        return false;
    }
    // The census may not call anything, so letting go runs no destructor of the closed code and
    // leaves nothing new to find.
    bool mayCall() const override { return false; }

private:
    const CloseCheck& __check;
    const BundleCode& __closed;
};

// How many passes dropping the links may take: each drops what it finds without calling
// anything, so a second pass finds nothing.
const int kDropPasses = 8;

} // namespace

// Only addresses taken while the closed code was there count. With __whileThere at 7, an address
// of era 5 in the code's range counts; one of era 9 lies in something mapped later.
bool CloseCheck::codeOfClosed(const void* address, uint64_t era) const
{
    return era <= __whileThere && __closed.heldIn(address, era);
}

// The same era bound applied to the bundle's memory as a whole, not only its code.
bool CloseCheck::inMemoryOfClosed(const void* address, uint64_t era) const
{
    return era <= __whileThere && __closed.holds(address);
}

// Pushed in the bundle's name, from its code, or itself lying in its memory.
bool CloseCheck::pushedByClosed(const cocoa::Provenance& pushedBy, const void* pushed) const
{
    return __closed.ownedBy(pushedBy.owner) || codeOfClosed(pushedBy.caller, pushedBy.era) ||
           inMemoryOfClosed(pushed, pushedBy.era);
}

bool CloseCheck::procedureOfClosed(const void* procedure, const cocoa::Provenance& setBy) const
{
    // A null procedure never counts, whatever its provenance says.
    return procedure != nullptr &&
           (codeOfClosed(procedure, setBy.era) || __closed.ownedBy(setBy.owner));
}

template <class Procedure>
size_t CloseCheck::forgetIfOfClosed(Procedure& procedure, cocoa::Provenance& setBy) const
{
    if (!procedureOfClosed(reinterpret_cast<const void*>(procedure), setBy))
        return 0;
    // The provenance is cleared with the procedure so that a later check does not report it again.
    procedure = nullptr;
    setBy = cocoa::Provenance{};
    return 1;
}

// A refusal counts when its maker or place is the closed bundle's, or when its predicate's type
// was in the code, judged by the era of the making.
bool CloseCheck::refusalOfClosed(const cocoa::HandInRefusal::Made& made) const
{
    return pushedByClosed(made.madeBy, made.at) ||
           codeOfClosed(made.predicateType, made.madeBy.era);
}

size_t CloseCheck::endRefusalsOfClosed(bool keepTheirPredicates) const
{
    // keepTheirPredicates is passed on as given; dropLinks passes true.
    return cocoa::HandInRefusal::endWhere([this](const cocoa::HandInRefusal::Made& made)
                                          { return refusalOfClosed(made); },
                                          keepTheirPredicates);
}

size_t CloseCheck::dropLinks() const
{
    const Closed closed(*this, __closed);
    size_t dropped = 0;
    // The loop stops at the first pass that drops nothing. kDropPasses only bounds it.
    for (int pass = 0; pass < kDropPasses; ++pass)
    {
        const size_t now = cocoa::Census::letGo(closed) + endRefusalsOfClosed(true);
        dropped += now;
        if (now == 0)
            break;
    }
    return dropped;
}

size_t CloseCheck::forgetProcedures(Panels& panels, SPPluginRef closedPlugin) const
{
    size_t forgotten = 0;
    for (PanelRecord* panel : panels.panels())
    {
        // The closed plug-in's own panels and bars go with it, so only other plug-ins' records are
        // cleared.
        if (panel->plugin == closedPlugin)
            continue;
        forgotten += forgetIfOfClosed(panel->visibilityProc, panel->visibilityProcSetBy);
        forgotten += forgetIfOfClosed(panel->resizeProc, panel->resizeProcSetBy);
        forgotten += forgetIfOfClosed(panel->flyoutProc, panel->flyoutProcSetBy);
        forgotten += forgetIfOfClosed(panel->flyoutShowingProc, panel->flyoutShowingProcSetBy);
    }
    for (ControlBarRecord* bar : panels.controlBars())
    {
        if (bar->plugin == closedPlugin)
            continue;
        forgotten += forgetIfOfClosed(bar->visibilityProc, bar->visibilityProcSetBy);
        forgotten += forgetIfOfClosed(bar->resizeProc, bar->resizeProcSetBy);
    }
    return forgotten;
}

std::vector<std::string> CloseCheck::popWhatItPushed() const
{
    const size_t contexts = cocoa::GraphicsContext::popContextsWhere(
        [this](const cocoa::GraphicsContext::Pushed& pushed)
        { return pushedByClosed(pushed.pushedBy, pushed.context); });
    const size_t pools = cocoa::AutoreleasePool::popPoolsWhere(
        [this](const cocoa::AutoreleasePool::Pushed& pushed)
        { return pushedByClosed(pushed.pushedBy, pushed.pool); });
    // One entry per popped item, contexts before pools.
    std::vector<std::string> popped(contexts, "a drawing context");
    popped.insert(popped.end(), pools, "an autorelease pool");
    return popped;
}

std::vector<std::string> CloseCheck::violations(Panels& panels) const
{
    std::vector<std::string> found;
    const Closed closed(*this, __closed);
    // The census checks with the same Closed rules that dropLinks lets go by, so anything listed
    // here survived that dropping.
    for (const cocoa::Census::Violation& violation : cocoa::Census::check(closed))
        found.push_back(violation.holderClass + " " + violation.member + ": " + violation.what);
    for (PanelRecord* panel : panels.panels())
        for (const auto& procedure : panel->procedures())
            if (procedureOfClosed(procedure.first, procedure.second))
                found.push_back("the panel \"" + panel->title + "\": a procedure of closed code");
    for (ControlBarRecord* bar : panels.controlBars())
        for (const auto& procedure : bar->procedures())
            if (procedureOfClosed(procedure.first, procedure.second))
                found.push_back("a control bar: a procedure of closed code");
    for (const cocoa::HandInRefusal::Made& made : cocoa::HandInRefusal::living())
        if (refusalOfClosed(made))
            found.push_back("the frameworks' refusals of hand-ins: one of closed code");
    for (const cocoa::GraphicsContext::Pushed& pushed : cocoa::GraphicsContext::pushedContexts())
        if (pushedByClosed(pushed.pushedBy, pushed.context))
            found.push_back("the main thread's drawing contexts: one of closed code");
    for (const cocoa::AutoreleasePool::Pushed& pushed : cocoa::AutoreleasePool::pushedPools())
        if (pushedByClosed(pushed.pushedBy, pushed.pool))
            found.push_back("the main thread's autorelease pools: one of closed code");
    if (MemoryScan::available())
    {
        std::vector<const cocoa::Object*> survivors(__survivors.begin(), __survivors.end());
        // Another thread may open a library where the closed code was while the scan runs: the
        // scan holds for the modules mapped all through it.
        std::vector<BundleCode::Mapped> mappedNow;
        std::vector<std::string> words;
        // The scan counts only if the list of mapped modules is the same before and after it;
        // otherwise it runs again on the new list, since a library mapped meanwhile may now lie
        // where closed code was.
        do
        {
            mappedNow = BundleCode::mappedModules();
            words = MemoryScan::find(survivors, stillUnmapped(__gone, mappedNow));
        } while (!words.empty() && BundleCode::mappedModules() != mappedNow);
        found.insert(found.end(), words.begin(), words.end());
    }
    return found;
}

} // namespace host
} // namespace orv
