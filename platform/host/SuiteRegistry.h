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
    Host& __host;
    std::vector<std::unique_ptr<Entry>> __entries;
    std::map<std::pair<int64_t, SuiteKey>, SuiteCounts> __counts;
};

} // namespace host
} // namespace orv
