#include "platform/host/BundleSurvivors.h"

#include "platform/cocoa/ClosedCode.h"
#include "platform/cocoa/Slot.h"

#include <algorithm>

namespace orv
{
namespace host
{

namespace
{

// Read only of an object the caller holds.
const void* tableOf(const cocoa::Object* object)
{
    return *reinterpret_cast<const void* const*>(object);
}

bool within(const std::vector<std::pair<uintptr_t, uintptr_t>>& ranges, const void* address)
{
    const uintptr_t at = reinterpret_cast<uintptr_t>(address);
    for (const auto& range : ranges)
        if (at >= range.first && at < range.second)
            return true;
    return false;
}

} // namespace

long BundleSurvivors::__moduleOf(const cocoa::Object* object) const
{
    const BundleCode::Mapped* module = BundleCode::moduleHolding(__before, tableOf(object));
    return module != nullptr ? long(module - __before.data()) : -1;
}

void BundleSurvivors::countBeforeClose()
{
    __before = BundleCode::mappedModules();
    __lastSerialBefore = cocoa::Census::lastSerial();
    for (const cocoa::Census::Entry& entry : cocoa::Census::entries())
    {
        // A static lies in the bundle's memory, which the close ends or unmaps.
        if (entry.closed || __closing.holds(entry.object))
            continue;
        const bool madeInItsName = __closing.ownedBy(entry.madeBy);
        // Read only while held: another thread may give back its last reference meanwhile.
        cocoa::Object* held = entry.mayLook ? cocoa::Census::hold(entry) : nullptr;
        if (held == nullptr)
        {
            // Made by a thread still running (or ending now): read once the close stopped it.
            if (madeInItsName)
                __candidates.push_back(Candidate{entry, -1, "an object"});
            continue;
        }
        if (madeInItsName || __closing.holds(tableOf(held)))
            __candidates.push_back(Candidate{entry, __moduleOf(held),
                                             "an object of class " + cocoa::Census::className(held)});
        cocoa::releaseOrKeep(held);
    }
}

std::vector<cocoa::Object*> BundleSurvivors::closeAfter(const std::string& whose,
                                                        const cocoa::CodeWatch& watch)
{
    // What the close made was made by now; what comes later is another thread's.
    const uint64_t lastSerialAfter = cocoa::Census::lastSerial();
    const std::vector<BundleCode::Mapped> now = BundleCode::mappedModules();
    std::vector<bool> went(__before.size(), false);
    std::vector<BundleCode::Mapped> allGone;
    for (size_t i = 0; i < __before.size(); ++i)
        if (std::find(now.begin(), now.end(), __before[i]) == now.end())
        {
            went[i] = true;
            allGone.push_back(__before[i]);
        }
    __modulesGone = __closing.ownOf(allGone);
    __codeGone = __closing.within(allGone);
    // Another thread's library that closed meanwhile: what lay in its memory before the close
    // began is gone with it.
    std::vector<std::pair<uintptr_t, uintptr_t>> othersMemory;
    for (const BundleCode::Mapped& module : allGone)
        if (std::find(__modulesGone.begin(), __modulesGone.end(), module) == __modulesGone.end())
            othersMemory.insert(othersMemory.end(), module.segments.begin(),
                                module.segments.end());
    // What lay in memory that is gone leaves unread, before anything looks at the census or the
    // slots again: only what was made there while that memory was there, by its record, so that
    // an object a library opened later makes where a closed static lay stays.
    for (const cocoa::Census::Entry& entry : cocoa::Census::entries())
    {
        if (entry.closed)
            continue;
        if ((entry.era <= watch.whileThere() && __codeGone.holds(entry.object)) ||
            (entry.era <= watch.before() && within(othersMemory, entry.object)))
            cocoa::Census::forget(entry);
        // What the close made in the bundle's name.
        else if (entry.serial > __lastSerialBefore && entry.serial <= lastSerialAfter &&
                 __closing.ownedBy(entry.madeBy))
            __candidates.push_back(Candidate{entry, -1, "an object made as it closed"});
    }
    std::vector<std::pair<uintptr_t, uintptr_t>> ownMemory;
    for (const BundleCode::Mapped& module : __modulesGone)
        ownMemory.insert(ownMemory.end(), module.segments.begin(), module.segments.end());
    cocoa::dropSlotsWithin(ownMemory, watch.whileThere());
    cocoa::dropSlotsWithin(othersMemory, watch.before());
    std::vector<cocoa::Object*> survivors;
    for (Candidate& candidate : __candidates)
    {
        // Held while it is read and closed; what ended is not found again, and what another
        // running thread made is that thread's.
        cocoa::Object* held = cocoa::Census::hold(candidate.entry);
        if (held == nullptr)
            continue;
        // Made before the close ended, its table still names the module its class was in then.
        if (candidate.module < 0)
            candidate.module = __moduleOf(held);
        if (candidate.module < 0 || went[size_t(candidate.module)])
        {
            survivors.push_back(held);
            cocoa::ClosedCode::close(held, whose, candidate.what);
        }
        cocoa::releaseOrKeep(held);
    }
    return survivors;
}

} // namespace host
} // namespace orv
