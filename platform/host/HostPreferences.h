// The application's own preferences ("AI Preference Suite"): typed values named by a prefix
// and a suffix. No prefix and the empty prefix are the same name space.
#pragma once

#include "platform/sdk/AIGeometryTypes.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orv
{
namespace host
{

class HostPreferences
{
public:
    enum class Kind
    {
        Boolean,
        Integer,
        Real,
        Point,
        Rect,
        String,       // a plain byte string
        UnicodeString // UTF-8 of a Unicode string
    };

    struct Value
    {
        Kind kind = Kind::Integer;
        bool boolean = false;
        int32_t integer = 0;
        double real = 0;
        AIPoint point = {0, 0};
        AIRect rect = {0, 0, 0, 0};
        std::string text;
    };

    // One call of the suite that ran (an injected failure does not run), with the prefix as
    // the caller passed it, so that a test can tell no prefix from the empty one.
    struct Access
    {
        std::string function;
        bool prefixGiven = false;
        std::string prefix;
        std::string suffix;
    };

    void set(const std::string& prefix, const std::string& suffix, const Value& value);
    // Null when the preference does not exist.
    const Value* find(const std::string& prefix, const std::string& suffix) const;
    bool remove(const std::string& prefix, const std::string& suffix);
    size_t size() const { return __values.size(); }

    void noteAccess(const char* function, const char* prefix, const char* suffix);
    const std::vector<Access>& accesses() const { return __accesses; }
    void clearAccesses() { __accesses.clear(); }

    // Conveniences for tests and the application.
    void setBoolean(const std::string& prefix, const std::string& suffix, bool value);
    void setInteger(const std::string& prefix, const std::string& suffix, int32_t value);
    void setReal(const std::string& prefix, const std::string& suffix, double value);
    void setString(const std::string& prefix, const std::string& suffix, const std::string& value);
    void setUnicodeString(const std::string& prefix, const std::string& suffix,
                          const std::string& utf8);

private:
    std::map<std::pair<std::string, std::string>, Value> __values;
    std::vector<Access> __accesses;
};

} // namespace host
} // namespace orv
