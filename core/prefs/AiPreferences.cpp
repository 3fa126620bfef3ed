/*
 * Reads and writes host preferences of boolean, integer, real, point, rectangle and text kinds,
 * each named by an optional prefix and a suffix, through the host's preference suite. Constructing
 * Preferences acquires that suite into a shared global pointer, and each call reaches it through
 * suite(), answering false while the pointer is null. Getters read into a local of the host's type
 * and write the caller's value only on success, so a failed read leaves it untouched. Points and
 * rectangles pass through the aip value types; text is written as Unicode but can also be read
 * back from a plain byte string.
 */
#include "core/prefs/AiPreferences.h"

#include "aip/values/Point.h"
#include "aip/values/Rect.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/values/Point.h"
#include "core/values/Rect.h"

#include <vector>

namespace orv
{
namespace core
{
namespace ai
{

namespace
{

// The host takes no prefix as a null pointer, never as "".
const char* hostPrefix(const std::string& prefix)
{
    // The returned pointer lives only as long as prefix, so it must be used within the call that
    // received that string.
    return prefix.empty() ? nullptr : prefix.c_str();
}

const AIPreferenceSuite* suite()
{
    return __orvplugin_sAIPreference;
}

// A plain string preference read with a buffer. The host does not tell the length of the
// text, so the buffer grows until the text fits; a text longer than the last size is not
// read at all rather than cut.
bool readPlainString(const char* prefix, const std::string& suffix, std::string& value)
{
    // The sizes run 256, 512 and so on up to 1 << 20, thirteen tries; a 300-byte text gets
    // kOutOfRangeErr at 256 and is read at 512.
    const size_t largest = size_t(1) << 20;
    for (size_t size = 256; size <= largest; size *= 2)
    {
        // A new zero-filled buffer each round, so nothing is left over from the smaller try
        // before.
        std::vector<char> buffer(size, '\0');
        const AIErr err =
            suite()->GetStringPreference(prefix, suffix.c_str(), buffer.data(), buffer.size());
        if (err == kOutOfRangeErr)
            continue;
        // Any other error ends the read at once and value keeps what it held.
        if (err != kNoErr)
            return false;
        // The last byte is forced to zero so the copy below stops inside the buffer even when the
        // host filled it completely.
        buffer.back() = '\0';
        value = buffer.data();
        return true;
    }
    return false;
}

} // namespace

Preferences::Preferences()
{
    // Only a Preferences made while the global pointer is null asks for the suite; later instances
    // reuse it, and while it stays null every method returns false.
    if (__orvplugin_sAIPreference == nullptr)
        aip::Suite::Acquire(kAIPreferenceSuite, kAIPreferenceSuiteVersion,
                            __orvplugin_sAIPreference);
}

Preferences::~Preferences() {}

bool Preferences::getBoolPref(const std::string& prefix, const std::string& suffix,
                              bool& value) const
{
    if (suite() == nullptr)
        return false;
    AIBoolean hostValue = 0;
    // The host's boolean arrives in a local first; any nonzero value reads as true.
    if (suite()->GetBooleanPreference(hostPrefix(prefix), suffix.c_str(), &hostValue) != kNoErr)
        return false;
    value = hostValue != 0;
    return true;
}

bool Preferences::setBoolPref(const std::string& prefix, const std::string& suffix, bool value)
{
    return suite() != nullptr && suite()->PutBooleanPreference(hostPrefix(prefix), suffix.c_str(),
                                                               value ? 1 : 0) == kNoErr;
}

bool Preferences::getIntPref(const std::string& prefix, const std::string& suffix, int& value) const
{
    if (suite() == nullptr)
        return false;
    int32_t hostValue = 0;
    if (suite()->GetIntegerPreference(hostPrefix(prefix), suffix.c_str(), &hostValue) != kNoErr)
        return false;
    value = hostValue;
    return true;
}

bool Preferences::setIntPref(const std::string& prefix, const std::string& suffix, int value)
{
    return suite() != nullptr &&
           suite()->PutIntegerPreference(hostPrefix(prefix), suffix.c_str(), value) == kNoErr;
}

bool Preferences::getFloatPref(const std::string& prefix, const std::string& suffix,
                               double& value) const
{
    if (suite() == nullptr)
        return false;
    double hostValue = 0;
    if (suite()->GetRealPreference(hostPrefix(prefix), suffix.c_str(), &hostValue) != kNoErr)
        return false;
    value = hostValue;
    return true;
}

bool Preferences::setFloatPref(const std::string& prefix, const std::string& suffix, double value)
{
    return suite() != nullptr &&
           suite()->PutRealPreference(hostPrefix(prefix), suffix.c_str(), value) == kNoErr;
}

bool Preferences::getPointPref(const std::string& prefix, const std::string& suffix,
                               Point& value) const
{
    if (suite() == nullptr)
        return false;
    AIPoint hostValue = {0, 0};
    if (suite()->GetPointPreference(hostPrefix(prefix), suffix.c_str(), &hostValue) != kNoErr)
        return false;
    // The host point is wrapped in an aip::Point and handed to the public type through
    // __accessCtor.
    value = __accessCtor(aip::Point(hostValue));
    return true;
}

bool Preferences::setPointPref(const std::string& prefix, const std::string& suffix,
                               const Point& value)
{
    if (suite() == nullptr)
        return false;
    // __accessImpl reaches the value's host-side form, which converts back to the host's point
    // struct before the call.
    const AIPoint hostValue = __accessImpl(value)->toAIPoint();
    return suite()->PutPointPreference(hostPrefix(prefix), suffix.c_str(), &hostValue) == kNoErr;
}

bool Preferences::getRectPref(const std::string& prefix, const std::string& suffix,
                              Rect& value) const
{
    if (suite() == nullptr)
        return false;
    AIRect hostValue = {0, 0, 0, 0};
    if (suite()->GetRectPreference(hostPrefix(prefix), suffix.c_str(), &hostValue) != kNoErr)
        return false;
    value = __accessCtor(aip::Rect(hostValue));
    return true;
}

bool Preferences::setRectPref(const std::string& prefix, const std::string& suffix,
                              const Rect& value)
{
    if (suite() == nullptr)
        return false;
    // As for points, the rectangle goes through its host-side form to reach the host's struct.
    const AIRect hostValue = __accessImpl(value)->toAIRect();
    return suite()->PutRectPreference(hostPrefix(prefix), suffix.c_str(), &hostValue) == kNoErr;
}

bool Preferences::getStringPref(const std::string& prefix, const std::string& suffix,
                                std::string& value) const
{
    if (suite() == nullptr)
        return false;
    const char* hostPrefixText = hostPrefix(prefix);
    ::ai::UnicodeString text;
    // setStringPref always stores Unicode, so text written through this class is found on this
    // first branch.
    if (suite()->GetUnicodeStringPreference(hostPrefixText, suffix.c_str(), text) == kNoErr)
    {
        value = aip::uStringToStdString(text);
        return true;
    }
    // Not a Unicode string: perhaps one the host keeps as plain bytes. Asking without a
    // buffer only says whether it exists, so it is read with one; answering true with an
    // empty text would pass off a lost value as a stored empty one.
    if (suite()->GetStringPreference(hostPrefixText, suffix.c_str(), nullptr, 0) != kNoErr)
        return false;
    return readPlainString(hostPrefixText, suffix, value);
}

bool Preferences::setStringPref(const std::string& prefix, const std::string& suffix,
                                const std::string& value)
{
    // Text always goes to the host as Unicode, converted by stdStringToUString, never as plain
    // bytes.
    return suite() != nullptr &&
           suite()->PutUnicodeStringPreference(hostPrefix(prefix), suffix.c_str(),
                                               aip::stdStringToUString(value)) == kNoErr;
}

bool Preferences::removePref(const std::string& prefix, const std::string& suffix)
{
    // An empty prefix again becomes null here, so removal names the same preference that the
    // setters wrote.
    return suite() != nullptr &&
           suite()->RemovePreference(hostPrefix(prefix), suffix.c_str()) == kNoErr;
}

} // namespace ai
} // namespace core
} // namespace orv
