// "AI Preference Suite".
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

#include <cstring>

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIPreferenceSuite;
using Kind = HostPreferences::Kind;

// A null prefix becomes the empty string, so null and "" address the same preference.
std::string prefixOf(const char* prefix)
{
    return prefix == nullptr ? std::string() : std::string(prefix);
}

// The preference of the given kind, or null with the error to answer.
const HostPreferences::Value* lookUp(Host* host, const char* prefix, const char* suffix, Kind kind,
                                     AIErr& err)
{
    // Every lookup needs a suffix; the prefix may be null.
    if (suffix == nullptr)
    {
        err = kBadParameterErr;
        return nullptr;
    }
    // The preference is found by prefix and suffix together.
    const HostPreferences::Value* value = host->preferences().find(prefixOf(prefix), suffix);
    if (value == nullptr)
        err = kNotFoundErr;
    else if (value->kind != kind)
        err = kWrongTypeErr;
    else
        return value;
    return nullptr;
}

AIErr put(Host* host, const char* prefix, const char* suffix, const HostPreferences::Value& value)
{
    // Rejected before anything is stored, so a null suffix leaves the preferences unchanged.
    if (suffix == nullptr)
        return kBadParameterErr;
    host->preferences().set(prefixOf(prefix), suffix, value);
    return kNoErr;
}

AIErr GetBooleanPreference(const char* prefix, const char* suffix, AIBoolean* value)
{
    SPErr err;
    Host* host = enter(kSuite, "GetBooleanPreference", err);
    if (host == nullptr)
        return err;
    // noteAccess runs before any argument check, so calls later rejected are noted too.
    host->preferences().noteAccess("GetBooleanPreference", prefix, suffix);
    const HostPreferences::Value* found = lookUp(host, prefix, suffix, Kind::Boolean, err);
    // A missing or mistyped preference reports lookUp's error before a null output pointer is
    // considered.
    if (found == nullptr || value == nullptr)
        return found == nullptr ? err : kBadParameterErr;
    *value = found->boolean ? 1 : 0;
    return kNoErr;
}

AIErr PutBooleanPreference(const char* prefix, const char* suffix, AIBoolean value)
{
    SPErr err;
    Host* host = enter(kSuite, "PutBooleanPreference", err);
    if (host == nullptr)
        return err;
    host->preferences().noteAccess("PutBooleanPreference", prefix, suffix);
    HostPreferences::Value v;
    v.kind = Kind::Boolean;
    // Any nonzero input is stored as true.
    v.boolean = value != 0;
    return put(host, prefix, suffix, v);
}

AIErr GetIntegerPreference(const char* prefix, const char* suffix, int32_t* value)
{
    SPErr err;
    Host* host = enter(kSuite, "GetIntegerPreference", err);
    if (host == nullptr)
        return err;
    host->preferences().noteAccess("GetIntegerPreference", prefix, suffix);
    // Integers are matched on kind alone; no conversion from Real is tried.
    const HostPreferences::Value* found = lookUp(host, prefix, suffix, Kind::Integer, err);
    if (found == nullptr || value == nullptr)
        return found == nullptr ? err : kBadParameterErr;
    *value = found->integer;
    return kNoErr;
}

AIErr PutIntegerPreference(const char* prefix, const char* suffix, int32_t value)
{
    SPErr err;
    Host* host = enter(kSuite, "PutIntegerPreference", err);
    if (host == nullptr)
        return err;
    host->preferences().noteAccess("PutIntegerPreference", prefix, suffix);
    HostPreferences::Value v;
    v.kind = Kind::Integer;
    v.integer = value;
    return put(host, prefix, suffix, v);
}

AIErr GetRealPreference(const char* prefix, const char* suffix, double* value)
{
    SPErr err;
    Host* host = enter(kSuite, "GetRealPreference", err);
    if (host == nullptr)
        return err;
    host->preferences().noteAccess("GetRealPreference", prefix, suffix);
    const HostPreferences::Value* found = lookUp(host, prefix, suffix, Kind::Real, err);
    if (found == nullptr || value == nullptr)
        return found == nullptr ? err : kBadParameterErr;
    *value = found->real;
    return kNoErr;
}

AIErr PutRealPreference(const char* prefix, const char* suffix, double value)
{
    SPErr err;
    Host* host = enter(kSuite, "PutRealPreference", err);
    if (host == nullptr)
        return err;
    host->preferences().noteAccess("PutRealPreference", prefix, suffix);
    HostPreferences::Value v;
    v.kind = Kind::Real;
    v.real = value;
    return put(host, prefix, suffix, v);
}

AIErr GetPointPreference(const char* prefix, const char* suffix, AIPoint* value)
{
    SPErr err;
    Host* host = enter(kSuite, "GetPointPreference", err);
    if (host == nullptr)
        return err;
    host->preferences().noteAccess("GetPointPreference", prefix, suffix);
    const HostPreferences::Value* found = lookUp(host, prefix, suffix, Kind::Point, err);
    if (found == nullptr || value == nullptr)
        return found == nullptr ? err : kBadParameterErr;
    *value = found->point;
    return kNoErr;
}

AIErr PutPointPreference(const char* prefix, const char* suffix, const AIPoint* value)
{
    SPErr err;
    Host* host = enter(kSuite, "PutPointPreference", err);
    if (host == nullptr)
        return err;
    host->preferences().noteAccess("PutPointPreference", prefix, suffix);
    // Checked after noteAccess, so a null point is still noted before being refused.
    if (value == nullptr)
        return kBadParameterErr;
    HostPreferences::Value v;
    v.kind = Kind::Point;
    // The point is copied into the value, so the caller's storage need not outlive the call.
    v.point = *value;
    return put(host, prefix, suffix, v);
}

AIErr GetRectPreference(const char* prefix, const char* suffix, AIRect* value)
{
    SPErr err;
    Host* host = enter(kSuite, "GetRectPreference", err);
    if (host == nullptr)
        return err;
    host->preferences().noteAccess("GetRectPreference", prefix, suffix);
    const HostPreferences::Value* found = lookUp(host, prefix, suffix, Kind::Rect, err);
    if (found == nullptr || value == nullptr)
        return found == nullptr ? err : kBadParameterErr;
    *value = found->rect;
    return kNoErr;
}

AIErr PutRectPreference(const char* prefix, const char* suffix, const AIRect* value)
{
    SPErr err;
    Host* host = enter(kSuite, "PutRectPreference", err);
    if (host == nullptr)
        return err;
    host->preferences().noteAccess("PutRectPreference", prefix, suffix);
    // Same order as the point setter: noted first, then refused when null.
    if (value == nullptr)
        return kBadParameterErr;
    HostPreferences::Value v;
    v.kind = Kind::Rect;
    v.rect = *value;
    return put(host, prefix, suffix, v);
}

AIErr GetStringPreference(const char* prefix, const char* suffix, char* buffer, size_t bufferSize)
{
    SPErr err;
    Host* host = enter(kSuite, "GetStringPreference", err);
    if (host == nullptr)
        return err;
    host->preferences().noteAccess("GetStringPreference", prefix, suffix);
    const HostPreferences::Value* found = lookUp(host, prefix, suffix, Kind::String, err);
    if (found == nullptr)
        return err;
    // A null buffer returns kNoErr having only confirmed that a String preference exists under
    // this name.
    if (buffer == nullptr)
        return kNoErr;
    // The text needs one extra byte for its terminator: "abc" needs 4, so a bufferSize of 3 gives
    // kOutOfRangeErr and the buffer is left untouched.
    if (found->text.size() + 1 > bufferSize)
        return kOutOfRangeErr;
    // Copies the terminator as well, so the caller receives a complete C string.
    std::memcpy(buffer, found->text.c_str(), found->text.size() + 1);
    return kNoErr;
}

AIErr PutStringPreference(const char* prefix, const char* suffix, const char* value)
{
    SPErr err;
    Host* host = enter(kSuite, "PutStringPreference", err);
    if (host == nullptr)
        return err;
    host->preferences().noteAccess("PutStringPreference", prefix, suffix);
    if (value == nullptr)
        return kBadParameterErr;
    HostPreferences::Value v;
    v.kind = Kind::String;
    // Stored in the same text field as Unicode strings, but under Kind::String, so
    // GetUnicodeStringPreference on it answers kWrongTypeErr.
    v.text = value;
    return put(host, prefix, suffix, v);
}

AIErr GetUnicodeStringPreference(const char* prefix, const char* suffix, ai::UnicodeString& value)
{
    SPErr err;
    Host* host = enter(kSuite, "GetUnicodeStringPreference", err);
    if (host == nullptr)
        return err;
    host->preferences().noteAccess("GetUnicodeStringPreference", prefix, suffix);
    const HostPreferences::Value* found = lookUp(host, prefix, suffix, Kind::UnicodeString, err);
    if (found == nullptr)
        return err;
    // setText converts the stored text into the caller's UnicodeString only after the kind check
    // passed.
    setText(value, found->text);
    return kNoErr;
}

AIErr PutUnicodeStringPreference(const char* prefix, const char* suffix,
                                 const ai::UnicodeString& value)
{
    SPErr err;
    Host* host = enter(kSuite, "PutUnicodeStringPreference", err);
    if (host == nullptr)
        return err;
    host->preferences().noteAccess("PutUnicodeStringPreference", prefix, suffix);
    HostPreferences::Value v;
    v.kind = Kind::UnicodeString;
    // textOf converts the UnicodeString to the text form kept in Value.text.
    v.text = textOf(value);
    return put(host, prefix, suffix, v);
}

AIErr RemovePreference(const char* prefix, const char* suffix)
{
    SPErr err;
    Host* host = enter(kSuite, "RemovePreference", err);
    if (host == nullptr)
        return err;
    host->preferences().noteAccess("RemovePreference", prefix, suffix);
    // Checked after noteAccess, like the getters and setters.
    if (suffix == nullptr)
        return kBadParameterErr;
    // A preference that is absent, under any kind, gives kNotFoundErr.
    return host->preferences().remove(prefixOf(prefix), suffix) ? kNoErr : kNotFoundErr;
}

} // namespace

// Aggregate order must match the member order of AIPreferenceSuite.
const AIPreferenceSuite gPreferenceSuite = {
    GetBooleanPreference,       PutBooleanPreference,       GetIntegerPreference,
    PutIntegerPreference,       GetRealPreference,          PutRealPreference,
    GetPointPreference,         PutPointPreference,         GetRectPreference,
    PutRectPreference,          GetStringPreference,        PutStringPreference,
    GetUnicodeStringPreference, PutUnicodeStringPreference, RemovePreference};

} // namespace host
} // namespace orv
