/*
 * Holds the suites registered under a name and version, and counts how often each is acquired,
 * released, refused or released once too often, both overall (account −1) and for each plug-in.
 * __entries owns the entries and __index maps a name and version to them; __countIndex maps to
 * records held in __counts. acquire and release go through __recentFor, a one-slot cache of the
 * last lookup, so remove and resetCounts reset that cache before the data it points into goes
 * away.
 */
#include "platform/host/SuiteRegistry.h"

#include "platform/host/Host.h"

#include <algorithm>

namespace orv
{
namespace host
{

SuiteRegistry::SuiteRegistry(Host& host) : __host(host) {}

void SuiteRegistry::add(const std::string& name, int32_t version, const void* table,
                        int32_t internalVersion)
{
    // Registering a name and version that already exist replaces the table and internal version in
    // place, so Entry pointers already held stay valid.
    const auto known = __index.find(Lookup{0, name, version});
    if (known != __index.end())
    {
        known->second->table = table;
        known->second->internalVersion = internalVersion;
        return;
    }
    __entries.push_back(std::unique_ptr<Entry>(new Entry{{name, version}, table, internalVersion}));
    Entry* entry = __entries.back().get();
    // The index key uses the name stored in the entry, which lives as long as the entry, rather
    // than the caller's argument.
    __index.emplace(Lookup{0, entry->key.name, version}, entry);
}

bool SuiteRegistry::remove(const std::string& name, int32_t version)
{
    auto it = std::find_if(__entries.begin(), __entries.end(),
                           [&](const std::unique_ptr<Entry>& e)
                           { return e->key.name == name && e->key.version == version; });
    if (it == __entries.end())
        return false;
    // The index entry and the cache are dropped before the entry itself is destroyed; its counts
    // are kept.
    __index.erase(Lookup{0, (*it)->key.name, version});
    __recent = Recent();
    __entries.erase(it);
    return true;
}

const SuiteRegistry::Recent& SuiteRegistry::__recentFor(const char* name, int32_t version)
{
    const int64_t account = __host.currentPluginId();
    // A wrapper class takes one suite again and again: the pair last asked for is kept, and
    // found again by the very text it was asked with (a reused buffer holding another name is
    // told apart by its text).
    if (__recent.name != name || __recent.version != version || __recent.account != account ||
        __recent.entry == nullptr || __recent.entry->key.name != name)
    {
        // A cached miss is looked up again on every call, so a suite added later is found.
        const auto found = __index.find(Lookup{0, name, version});
        __recent.name = name;
        __recent.version = version;
        __recent.account = account;
        __recent.entry = found != __index.end() ? found->second : nullptr;
        // Count records are created even for unknown suites, so refused requests are counted under
        // the name that was asked for.
        __recent.overall = &__countsOf(-1, name, version);
        __recent.own = &__countsOf(account, name, version);
    }
    return __recent;
}

SuiteCounts& SuiteRegistry::__countsOf(int64_t account, const char* name, int32_t version)
{
    const auto found = __countIndex.find(Lookup{account, name, version});
    if (found != __countIndex.end())
        return *found->second;
    // References to map elements stay valid as others are added, which lets __countIndex and
    // __recent keep pointers to them.
    auto made = __counts.emplace(std::make_pair(account, SuiteKey{name, version}), SuiteCounts())
                    .first;
    __countIndex.emplace(Lookup{account, made->first.second.name, version}, &made->second);
    return made->second;
}

const void* SuiteRegistry::table(const std::string& name, int32_t version) const
{
    const Entry* entry = find(name, version);
    return entry == nullptr ? nullptr : entry->table;
}

SPErr SuiteRegistry::acquire(const char* name, int32_t version, const void** suite)
{
    if (name == nullptr || suite == nullptr)
        return kSPBadParameterError;
    const Recent& recent = __recentFor(name, version);
    SuiteCounts& overall = *recent.overall;
    SuiteCounts& own = *recent.own;
    const Entry* entry = recent.entry;
    if (entry == nullptr)
    {
        // Unknown suites and injected refusals both count as refused, on the overall and the
        // plug-in's own counts, and *suite is left unchanged.
        ++overall.refused;
        ++own.refused;
        return kSPSuiteNotFoundError;
    }
    if (__host.faults().takeAcquireRefusal(entry->key.name, version))
    {
        ++overall.refused;
        ++own.refused;
        return kSPSuiteRefusedError;
    }
    *suite = entry->table;
    ++overall.acquired;
    ++own.acquired;
    return kSPNoError;
}

SPErr SuiteRegistry::release(const char* name, int32_t version)
{
    if (name == nullptr)
        return kSPBadParameterError;
    const Recent& recent = __recentFor(name, version);
    if (recent.entry == nullptr)
        return kSPSuiteNotFoundError;
    SuiteCounts& overall = *recent.overall;
    SuiteCounts& own = *recent.own;
    // Only the overall count is checked, so one plug-in may release a suite that another acquired.
    if (overall.outstanding() <= 0)
    {
        ++overall.overReleased;
        ++own.overReleased;
        return kSPSuiteNotAcquiredError;
    }
    ++overall.released;
    ++own.released;
    return kSPNoError;
}

SuiteCounts SuiteRegistry::counts(const std::string& name, int32_t version) const
{
    return counts(-1, name, version);
}

SuiteCounts SuiteRegistry::counts(int64_t pluginId, const std::string& name, int32_t version) const
{
    auto it = __counts.find({pluginId, SuiteKey{name, version}});
    return it == __counts.end() ? SuiteCounts() : it->second;
}

std::vector<SuiteKey> SuiteRegistry::unreleased() const
{
    return unreleased(-1);
}

std::vector<SuiteKey> SuiteRegistry::unreleased(int64_t pluginId) const
{
    std::vector<SuiteKey> out;
    // Passing −1 gives the overall counts; any other ID gives the counts of that plug-in alone.
    for (const auto& item : __counts)
        if (item.first.first == pluginId && item.second.outstanding() > 0)
            out.push_back(item.first.second);
    return out;
}

void SuiteRegistry::resetCounts()
{
    // The cache and the index are cleared together with the counts they point into.
    __recent = Recent();
    __countIndex.clear();
    __counts.clear();
}

const SuiteRegistry::Entry* SuiteRegistry::at(size_t index) const
{
    return index < __entries.size() ? __entries[index].get() : nullptr;
}

const SuiteRegistry::Entry* SuiteRegistry::find(const void* suiteRef) const
{
    // Matches on the address of the Entry by a linear search, not by name.
    for (const auto& entry : __entries)
        if (entry.get() == suiteRef)
            return entry.get();
    return nullptr;
}

const SuiteRegistry::Entry* SuiteRegistry::find(const std::string& name, int32_t version) const
{
    const auto found = __index.find(Lookup{0, name, version});
    return found != __index.end() ? found->second : nullptr;
}

} // namespace host
} // namespace orv
