#include "platform/host/CloseCheck.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/ClosedCode.h"
#include "platform/host/MemoryScan.h"
#include "platform/host/Panels.h"

namespace orv
{
namespace host
{

namespace
{

// What closed, as the census asks after the close: closed objects (of this close or an earlier
// one), and what was handed in in the bundle's name or lies in the code the close unmapped, by
// the addresses taken as it was handed in. Nothing of it is read.
class Closed : public cocoa::Going
{
public:
    Closed(const BundleCode& closed, const std::vector<BundleCode::Mapped>& gone)
        : __closed(closed), __gone(gone)
    {
    }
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
        for (const void* address : {holding.handedIn.caller, holding.calledFrom, holding.function,
                                    static_cast<const void*>(holding.callableType),
                                    static_cast<const void*>(holding.namedClass)})
            if (inGone(address))
                return true;
        return false;
    }
    bool mayCall() const override { return false; }

    bool inGone(const void* address) const
    {
        return address != nullptr && BundleCode::moduleHolding(__gone, address) != nullptr;
    }

private:
    const BundleCode& __closed;
    const std::vector<BundleCode::Mapped>& __gone;
};

} // namespace

bool CloseCheck::__inCodeGone(const void* address) const
{
    return address != nullptr && BundleCode::moduleHolding(__gone, address) != nullptr;
}

std::vector<std::string> CloseCheck::violations(Panels& panels) const
{
    std::vector<std::string> found;
    const Closed closed(__closed, __gone);
    for (const cocoa::Census::Violation& violation : cocoa::Census::check(closed))
        found.push_back(violation.holderClass + " " + violation.member + ": " + violation.what);
    for (PanelRecord* panel : panels.panels())
        for (const auto& procedure : panel->procedures())
            if (__inCodeGone(procedure.first) || __closed.ownedBy(procedure.second))
                found.push_back("the panel \"" + panel->title + "\": a procedure of closed code");
    for (ControlBarRecord* bar : panels.controlBars())
        for (const auto& procedure : bar->procedures())
            if (__inCodeGone(procedure.first) || __closed.ownedBy(procedure.second))
                found.push_back("a control bar: a procedure of closed code");
    if (MemoryScan::available())
    {
        std::vector<const cocoa::Object*> survivors(__survivors.begin(), __survivors.end());
        std::vector<std::pair<uintptr_t, uintptr_t>> ranges;
        for (const BundleCode::Mapped& module : __gone)
            for (const auto& segment : module.segments)
                ranges.push_back(segment);
        for (const std::string& word : MemoryScan::find(survivors, ranges))
            found.push_back(word);
    }
    return found;
}

} // namespace host
} // namespace orv
