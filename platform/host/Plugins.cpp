/*
 * Keeps the host's plug-in records in a handle registry beside the access holds, list iterators
 * and bundles kept loaded after their plug-in went. add gives each record the next id and settles
 * its bundle code: a library handle already held by a record or a kept bundle reuses that code,
 * while a first opening gathers what it needs from the code of every loaded bundle. remove clears
 * holds and iterator slots that point at the record before dropping it. codeClosingWith and
 * passOnOwnersOf both read the closing record's code, so the record must still be present when
 * they are called. __codes collects the code of every bundle that stays loaded for those
 * computations.
 */
#include "platform/host/Plugins.h"

#include <utility>

namespace orv
{
namespace host
{

PluginRecord* Plugins::add(const std::string& name, const std::string& bundlePath,
                           SPPluginMainProc entry, void* library, BundleCode code)
{
    if (library != nullptr)
    {
        // A module opened again brings nothing in and runs nothing: its code, and the name its
        // work goes by, are those of the opening that loaded it.
        bool again = false;
        // If several records or kept bundles share the handle, the last match wins, and kept
        // bundles are scanned after the records, so their code takes precedence.
        for (const PluginRecord* other : __plugins.snapshot())
            if (other->library() == library)
            {
                code = other->code();
                again = true;
            }
        for (const KeptBundle& kept : __kept)
            if (kept.library == library)
            {
                code = kept.code;
                again = true;
            }
        // Only a first opening collects needed libraries; nullptr excludes no record, so every
        // loaded record and every kept bundle is offered.
        if (!again)
            code.addNeededOf(__codes(nullptr));
    }
    // Post-increment: the first record gets id 1, and ids are never reused, even after remove.
    return __plugins.add(std::unique_ptr<PluginRecord>(
        new PluginRecord(__nextId++, name, bundlePath, entry, library, std::move(code))));
}

void Plugins::remove(PluginRecord* plugin)
{
    // Holds go first, so accessCount and accessPlugin stop seeing the record.
    __holds.removeIf([plugin](const AccessHold& hold) { return hold.plugin == plugin; });
    // Slots are nulled rather than erased so each iterator's next index stays valid; NextPlugin
    // skips the nulls.
    for (Iterator* iterator : __iterators.snapshot())
        for (PluginRecord*& listed : iterator->plugins)
            if (listed == plugin)
                listed = nullptr;
    __plugins.remove(plugin);
}

void Plugins::keepOpen(PluginRecord* plugin, const std::vector<std::string>& reasons)
{
    // Handle and code are copied before keepLibraryOpen clears the record's handle; reversed, the
    // kept bundle would hold a null library.
    __kept.push_back(KeptBundle{plugin->name(), plugin->bundlePath(), plugin->library(), reasons,
                                plugin->code()});
    plugin->keepLibraryOpen();
}

BundleCode Plugins::codeClosingWith(const PluginRecord* plugin) const
{
    // A linked or listed-only plug-in has no module of its own to unmap.
    if (plugin->library() == nullptr)
        return BundleCode();
    // Another record with the same handle keeps the module's reference count above zero, so
    // dlclose unmaps nothing.
    for (const PluginRecord* other : __plugins.snapshot())
        if (other != plugin && other->library() == plugin->library())
            return BundleCode();
    for (const KeptBundle& kept : __kept)
        if (kept.library == plugin->library())
            return BundleCode();
    // The plug-in's own code is excluded so it does not count as still needing itself.
    return plugin->code().closingBeside(__codes(plugin));
}

void Plugins::passOnOwnersOf(const PluginRecord* closed)
{
    // Kept bundles need no self-exclusion, as the closed bundle is a record, not one of them.
    for (PluginRecord* other : __plugins.snapshot())
        if (other != closed && other->code().shares(closed->code()))
            other->adoptOwnersOf(closed->code());
    for (KeptBundle& kept : __kept)
        if (kept.code.shares(closed->code()))
            kept.code.adopt(closed->code());
}

std::vector<const BundleCode*> Plugins::__codes(const PluginRecord* except) const
{
    std::vector<const BundleCode*> codes;
    for (const PluginRecord* other : __plugins.snapshot())
        if (other != except && other->library() != nullptr)
            codes.push_back(&other->code());
    for (const KeptBundle& kept : __kept)
        codes.push_back(&kept.code);
    return codes;
}

// Linear scan in add order; an id removed earlier simply finds nothing.
PluginRecord* Plugins::byId(int64_t id) const
{
    for (PluginRecord* plugin : __plugins.snapshot())
        if (plugin->id() == id)
            return plugin;
    return nullptr;
}

// setName allows duplicate names, so the first in add order is returned.
PluginRecord* Plugins::byName(const std::string& name) const
{
    for (PluginRecord* plugin : __plugins.snapshot())
        if (plugin->name() == name)
            return plugin;
    return nullptr;
}

SPAccessRef Plugins::acquireAccess(PluginRecord* plugin)
{
    // Each call creates a fresh hold whose pointer is the handle, so holds stack: two acquires and
    // one release leave accessCount at 1.
    return reinterpret_cast<SPAccessRef>(
        __holds.add(std::unique_ptr<AccessHold>(new AccessHold{plugin})));
}

bool Plugins::releaseAccess(SPAccessRef access)
{
    // False for a handle that is unknown or already released.
    return __holds.remove(access);
}

PluginRecord* Plugins::accessPlugin(SPAccessRef access) const
{
    AccessHold* hold = __holds.find(access);
    return hold == nullptr ? nullptr : hold->plugin;
}

int32_t Plugins::accessCount(const PluginRecord* plugin) const
{
    int32_t count = 0;
    for (AccessHold* hold : __holds.snapshot())
        if (hold->plugin == plugin)
            ++count;
    return count;
}

} // namespace host
} // namespace orv
