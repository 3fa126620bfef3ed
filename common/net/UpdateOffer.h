// One build that the updates server offers, the "update" or the "upgrade" of a check's reply:
// its version and the path of its download on the updates server. Only an offer whose version
// is made of whole numbers and whose path names a file on that server is read at all, so that
// what reaches the version notes' address and the download's address cannot change the server
// they go to.
#pragma once

#include <cstdint>
#include <string>

namespace orv
{
namespace core
{
class DictionaryPref;
}

namespace common
{

class __UpdateOffer
{
public:
    __UpdateOffer();

    // Reads "major", "minor", "rev" (each a JSON number, taken as its integer value, or a
    // string of one to nine digits; none negative) and "path". False, leaving the offer
    // alone, when a part is missing or malformed or the path is missing or unsafe.
    static bool read(const orv::core::DictionaryPref& object, __UpdateOffer& offer);
    // A path that names a file on the server it is appended to: it begins with one "/" (not
    // "//") and holds only printable ASCII other than space, "@" and "\".
    static bool safePath(const std::string& path);

    // "major.minor.revision" in decimal.
    std::string versionText() const;
    // Whether this version comes after the given one.
    bool newerThan(int32_t major, int32_t minor, int32_t revision) const;

    int32_t major;
    int32_t minor;
    int32_t revision;
    std::string path;
};

} // namespace common
} // namespace orv
