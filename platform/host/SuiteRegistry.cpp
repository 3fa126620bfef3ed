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
    for (auto& entry : __entries)
        if (entry->key.name == name && entry->key.version == version)
        {
            entry->table = table;
            entry->internalVersion = internalVersion;
            return;
        }
    __entries.push_back(std::unique_ptr<Entry>(new Entry{{name, version}, table, internalVersion}));
}

bool SuiteRegistry::remove(const std::string& name, int32_t version)
{
    auto it = std::find_if(__entries.begin(), __entries.end(),
                           [&](const std::unique_ptr<Entry>& e)
                           { return e->key.name == name && e->key.version == version; });
    if (it == __entries.end())
        return false;
    __entries.erase(it);
    return true;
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
    SuiteKey key{name, version};
    SuiteCounts& overall = __counts[{-1, key}];
    SuiteCounts& own = __counts[{__host.currentPluginId(), key}];
    const Entry* entry = find(key.name, version);
    if (entry == nullptr)
    {
        ++overall.refused;
        ++own.refused;
        return kSPSuiteNotFoundError;
    }
    if (__host.faults().takeAcquireRefusal(key.name, version))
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
    SuiteKey key{name, version};
    if (find(key.name, version) == nullptr)
        return kSPSuiteNotFoundError;
    SuiteCounts& overall = __counts[{-1, key}];
    SuiteCounts& own = __counts[{__host.currentPluginId(), key}];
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
    for (const auto& item : __counts)
        if (item.first.first == pluginId && item.second.outstanding() > 0)
            out.push_back(item.first.second);
    return out;
}

void SuiteRegistry::resetCounts()
{
    __counts.clear();
}

const SuiteRegistry::Entry* SuiteRegistry::at(size_t index) const
{
    return index < __entries.size() ? __entries[index].get() : nullptr;
}

const SuiteRegistry::Entry* SuiteRegistry::find(const void* suiteRef) const
{
    for (const auto& entry : __entries)
        if (entry.get() == suiteRef)
            return entry.get();
    return nullptr;
}

const SuiteRegistry::Entry* SuiteRegistry::find(const std::string& name, int32_t version) const
{
    for (const auto& entry : __entries)
        if (entry->key.version == version && entry->key.name == name)
            return entry.get();
    return nullptr;
}

} // namespace host
} // namespace orv
