/*
 * Stores typed preferences in a map keyed by the (prefix, suffix) pair, so set replaces any
 * earlier value of any kind under the same pair. The typed setters fill only the kind and the
 * matching field of a fresh Value, leave the other fields at their defaults and store it through
 * set. Apart from the stored values, noteAccess appends to a log of calls in arrival order.
 */
#include "platform/host/HostPreferences.h"

namespace orv
{
namespace host
{

void HostPreferences::set(const std::string& prefix, const std::string& suffix, const Value& value)
{
    __values[{prefix, suffix}] = value;
}

const HostPreferences::Value* HostPreferences::find(const std::string& prefix,
                                                    const std::string& suffix) const
{
    auto it = __values.find({prefix, suffix});
    // The pointer stays valid until that entry is erased; a later set on the same pair assigns in
    // place, so it then sees the new value.
    return it == __values.end() ? nullptr : &it->second;
}

void HostPreferences::noteAccess(const char* function, const char* prefix, const char* suffix)
{
    Access access;
    access.function = function;
    // A null prefix is logged as the empty string, and only prefixGiven tells it apart from a
    // prefix that was really empty.
    access.prefixGiven = prefix != nullptr;
    access.prefix = prefix != nullptr ? prefix : "";
    access.suffix = suffix != nullptr ? suffix : "";
    __accesses.push_back(access);
}

bool HostPreferences::remove(const std::string& prefix, const std::string& suffix)
{
    // A map key occurs at most once, so erase counts 0 or 1 and this is true only when something
    // was removed.
    return __values.erase({prefix, suffix}) > 0;
}

void HostPreferences::setBoolean(const std::string& prefix, const std::string& suffix, bool value)
{
    Value v;
    v.kind = Kind::Boolean;
    v.boolean = value;
    set(prefix, suffix, v);
}

void HostPreferences::setInteger(const std::string& prefix, const std::string& suffix,
                                 int32_t value)
{
    Value v;
    v.kind = Kind::Integer;
    v.integer = value;
    set(prefix, suffix, v);
}

void HostPreferences::setReal(const std::string& prefix, const std::string& suffix, double value)
{
    Value v;
    v.kind = Kind::Real;
    v.real = value;
    set(prefix, suffix, v);
}

void HostPreferences::setString(const std::string& prefix, const std::string& suffix,
                                const std::string& value)
{
    Value v;
    v.kind = Kind::String;
    v.text = value;
    set(prefix, suffix, v);
}

void HostPreferences::setUnicodeString(const std::string& prefix, const std::string& suffix,
                                       const std::string& utf8)
{
    Value v;
    v.kind = Kind::UnicodeString;
    v.text = utf8;
    set(prefix, suffix, v);
}

} // namespace host
} // namespace orv
