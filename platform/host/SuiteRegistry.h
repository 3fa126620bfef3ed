// The host's suites: function tables by (name, version), and the count of every acquisition
// and release, overall and per plug-in, so that a test can assert that a plug-in gave back
// every suite it took.
//
// A call is put on the account of the plug-in whose message the host is delivering (the
// innermost one); calls made outside any message (a load-time initialiser, a test calling a
// suite itself) go on the host's own account, plug-in id 0.
#pragma once

#include "platform/sdk/SPTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orv
{
namespace host
{

class Host;

struct SuiteKey
{
    std::string name;
    int32_t version;

    bool operator<(const SuiteKey& other) const
    {
        return name != other.name ? name < other.name : version < other.version;
    }
    bool operator==(const SuiteKey& other) const
    {
        return name == other.name && version == other.version;
    }
};

struct SuiteCounts
{
    int64_t acquired = 0;     // successful acquisitions
    int64_t released = 0;     // successful releases
    int64_t refused = 0;      // acquisitions the host refused
    int64_t overReleased = 0; // releases without an acquisition left to give back
    int64_t outstanding() const { return acquired - released; }
};

class SuiteRegistry
{
public:
    // One registered suite; its address is the SPSuiteRef of "SP Suites Suite".
    struct Entry
    {
        SuiteKey key;
        const void* table;
        int32_t internalVersion;
    };

    explicit SuiteRegistry(Host& host);

    // A second table for a key replaces the first.
    void add(const std::string& name, int32_t version, const void* table,
             int32_t internalVersion = 1);
    bool remove(const std::string& name, int32_t version);
    const void* table(const std::string& name, int32_t version) const;

    // The basic suite's acquire and release.
    SPErr acquire(const char* name, int32_t version, const void** suite);
    SPErr release(const char* name, int32_t version);

    SuiteCounts counts(const std::string& name, int32_t version) const;
    SuiteCounts counts(int64_t pluginId, const std::string& name, int32_t version) const;
    // The pairs with acquisitions not given back: of every account, or of one plug-in.
    std::vector<SuiteKey> unreleased() const;
    std::vector<SuiteKey> unreleased(int64_t pluginId) const;
    void resetCounts();

    // In registration order.
    size_t size() const { return __entries.size(); }
    const Entry* at(size_t index) const;
    const Entry* find(const void* suiteRef) const;
    const Entry* find(const std::string& name, int32_t version) const;

private:
    // A suite's name (viewed where a registered entry or a count keeps it) and version, and the
    // account, for lookups that copy no text: a plug-in acquires and releases suites thousands
    // of times a second.
    struct Lookup
    {
        int64_t account;
        std::string_view name;
        int32_t version;
        bool operator==(const Lookup& other) const
        {
            return account == other.account && version == other.version && name == other.name;
        }
    };
    struct LookupHash
    {
        size_t operator()(const Lookup& key) const
        {
            return std::hash<std::string_view>()(key.name) ^
                   (static_cast<size_t>(key.version) * 0x9E3779B97F4A7C15ULL) ^
                   static_cast<size_t>(key.account);
        }
    };

    // The counts of the pair on the account, made at first use.
    SuiteCounts& __countsOf(int64_t account, const char* name, int32_t version);

    // The entry (null when none is registered) and the counts of the pair last asked for.
    struct Recent
    {
        const char* name = nullptr;
        int32_t version = 0;
        int64_t account = 0;
        const Entry* entry = nullptr;
        SuiteCounts* overall = nullptr;
        SuiteCounts* own = nullptr;
    };
    const Recent& __recentFor(const char* name, int32_t version);

    Host& __host;
    std::vector<std::unique_ptr<Entry>> __entries;
    // The entries by (name, version) (account 0).
    std::unordered_map<Lookup, Entry*, LookupHash> __index;
    std::map<std::pair<int64_t, SuiteKey>, SuiteCounts> __counts;
    // The counts by account, name and version; the names are the map's own keys.
    std::unordered_map<Lookup, SuiteCounts*, LookupHash> __countIndex;
    Recent __recent;
};

} // namespace host
} // namespace orv
