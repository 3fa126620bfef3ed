/*
 * Turns one offer dictionary of the server's reply into a checked __UpdateOffer. versionPart reads
 * each version part from either a number or a digit string, and read fills a scratch offer,
 * copying it out only when all three parts and a safe path were read. newerThan compares versions
 * part by part, with the major part most significant.
 */
#include "common/net/UpdateOffer.h"

#include "core/prefs/DictionaryPref.h"
#include "core/prefs/NumberPref.h"
#include "core/prefs/PrefData.h"
#include "core/prefs/StringPref.h"

#include <limits>
#include <memory>
#include <tuple>

namespace orv
{
namespace common
{

namespace
{

// A member of any type other than number or string leaves value at -1, so the range check refuses
// it. A string of at most nine digits is at most 999999999, so the loop cannot overflow; for
// example, "007" gives 7.
bool versionPart(const orv::core::DictionaryPref& object, const std::string& key, int32_t& part)
{
    std::unique_ptr<orv::core::PrefData> member;
    if (!object.member(key, member) || !member)
        return false;
    long long value = -1;
    if (member->dataType() == orv::core::PrefData::NumberType)
    {
        const auto* number = dynamic_cast<const orv::core::NumberPref*>(member.get());
        if (number == nullptr)
            return false;
        value = number->intValue();
    }
    else if (member->dataType() == orv::core::PrefData::StringType)
    {
        const auto* string = dynamic_cast<const orv::core::StringPref*>(member.get());
        const std::string text = string != nullptr ? string->stringValue() : std::string();
        // A failed cast gives empty text, which is refused here along with ten-digit and longer
        // text.
        if (text.empty() || text.size() > 9)
            return false;
        value = 0;
        for (const char c : text)
        {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
        }
    }
    // A number whose integer value is negative or above 2147483647 is refused here, as is any
    // member that set no value.
    if (value < 0 || value > std::numeric_limits<int32_t>::max())
        return false;
    part = static_cast<int32_t>(value);
    return true;
}

} // namespace

__UpdateOffer::__UpdateOffer() : major(0), minor(0), revision(0) {}

bool __UpdateOffer::read(const orv::core::DictionaryPref& object, __UpdateOffer& offer)
{
    // Each part and the path are read into this local copy, so offer is assigned only after every
    // check has passed.
    __UpdateOffer parsed;
    orv::core::StringPref path;
    if (!versionPart(object, "major", parsed.major) ||
        !versionPart(object, "minor", parsed.minor) ||
        !versionPart(object, "rev", parsed.revision) || !object.getStringMember("path", path) ||
        !safePath(path.stringValue()))
        return false;
    parsed.path = path.stringValue();
    offer = parsed;
    return true;
}

bool __UpdateOffer::safePath(const std::string& path)
{
    // Refuses the empty path, a path that does not start at the root, and one whose second
    // character is also a slash. For example, "/a/b.zip" passes but "//a" does not.
    if (path.empty() || path[0] != '/' || (path.size() > 1 && path[1] == '/'))
        return false;
    for (const char c : path)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Widening through unsigned char makes every non-ASCII byte 0x80 or above, so it falls in
        // the same refused range as DEL; 0x20 and below covers controls and space.
        if (byte <= 0x20 || byte >= 0x7f || c == '@' || c == '\\')
            return false;
    }
    return true;
}

std::string __UpdateOffer::versionText() const
{
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision);
}

bool __UpdateOffer::newerThan(int32_t otherMajor, int32_t otherMinor, int32_t otherRevision) const
{
    // Tuples compare lexicographically, so 2.0.0 is newer than 1.9.9, and an equal version is not
    // newer.
    return std::make_tuple(major, minor, revision) >
           std::make_tuple(otherMajor, otherMinor, otherRevision);
}

} // namespace common
} // namespace orv
