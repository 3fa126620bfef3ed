#include "platform/host/BundleSurvivors.h"

#include "platform/cocoa/Census.h"
#include "platform/cocoa/ClosedCode.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace orv
{
namespace host
{

namespace
{

const void* tableOf(const cocoa::Object* object)
{
    return *reinterpret_cast<const void* const*>(object);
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
        if (entry.closed)
            continue;
        if (__closing.holds(entry.object))
        {
            __statics.emplace_back(entry.object, entry.serial);
            continue;
        }
        const bool madeInItsName = __closing.ownedBy(entry.madeBy);
        if (!entry.mayLook)
        {
            // Made by a thread still running: read once the close has stopped it.
            if (madeInItsName)
                __candidates.push_back(Candidate{entry.object, entry.serial, -1, "an object"});
            continue;
        }
        if (!madeInItsName && !__closing.holds(tableOf(entry.object)))
            continue;
        __candidates.push_back(Candidate{entry.object, entry.serial, __moduleOf(entry.object),
                                         "an object of class " + cocoa::Census::className(entry.object)});
    }
}

std::vector<cocoa::Object*> BundleSurvivors::closeAfter(const std::string& whose)
{
    const std::vector<BundleCode::Mapped> now = BundleCode::mappedModules();
    std::vector<bool> went(__before.size(), false);
    for (size_t i = 0; i < __before.size(); ++i)
        if (std::find(now.begin(), now.end(), __before[i]) == now.end())
        {
            went[i] = true;
            __gone.push_back(__before[i]);
        }
    const uint64_t lastSerialAfter = cocoa::Census::lastSerial();
    std::unordered_map<const cocoa::Object*, uint64_t> alive;
    for (const cocoa::Census::Entry& entry : cocoa::Census::entries())
    {
        if (entry.closed)
            continue;
        alive.emplace(entry.object, entry.serial);
        // What the close made in the bundle's name.
        if (entry.serial > __lastSerialBefore && entry.serial <= lastSerialAfter &&
            __closing.ownedBy(entry.madeBy))
            __candidates.push_back(Candidate{entry.object, entry.serial, -1,
                                             "an object made as it closed"});
    }
    auto stillAlive = [&alive](const cocoa::Object* object, uint64_t serial)
    {
        auto it = alive.find(object);
        return it != alive.end() && it->second == serial;
    };
    // A static the close did not end lies in memory that is gone: it leaves unread.
    for (const auto& each : __statics)
        if (stillAlive(each.first, each.second))
            cocoa::Census::forget(each.first);
    std::vector<cocoa::Object*> survivors;
    for (Candidate& candidate : __candidates)
    {
        if (!stillAlive(candidate.object, candidate.serial))
            continue;
        // Made before the close ended, its table still names the module its class was in then.
        if (candidate.module < 0)
            candidate.module = __moduleOf(candidate.object);
        const bool itsModuleWent = candidate.module < 0 || went[size_t(candidate.module)];
        if (!itsModuleWent)
            continue;
        survivors.push_back(candidate.object);
        cocoa::ClosedCode::close(candidate.object, whose, candidate.what);
    }
    return survivors;
}

} // namespace host
} // namespace orv
