/*
 * Implements the tag as a dictionary of four members, which it reads and writes through temporary
 * StringPref and BoolPref handles that the dictionary fills by key. Construction makes sure the
 * members exist, because the setters never create one. generateID builds a seed text and returns
 * its digest.
 */
#include "common/tags/ArtTag.h"

#include "common/measure/CNumericLocale.h"
#include "common/measure/Numeric.h"
#include "core/crypto/Crypt.h"
#include "core/plugin/Runtime.h"
#include "core/prefs/BoolPref.h"
#include "core/prefs/StringPref.h"

#include <cstdio>
#include <ctime>

namespace orv
{
namespace common
{

namespace
{
// These are the member names inside the tag's JSON object; a stored tag whose members go by other
// names reads back as empty.
const char* const versionKey = "TagVersion";
const char* const idKey = "TagID";
const char* const nameKey = "TagName";
const char* const builtinKey = "TagBuiltin";

std::string stringMember(const ArtTag& tag, const char* key)
{
    core::StringPref member;
    return tag.getStringMember(key, member) ? member.stringValue() : std::string();
}

void setStringMember(ArtTag& tag, const char* key, const std::string& value)
{
    core::StringPref member;
    if (tag.getStringMember(key, member))
        member.setStringValue(value);
}

// "%g": six significant digits, exponent notation only for very small or large values.
std::string shortDecimal(double value)
{
    __CNumericLocale cLocale;
    char text[64];
    // For example, 0.5 gives "0.5" and 1234567 gives "1.23457e+06"; 64 characters hold any double
    // in this form.
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}
} // namespace

const char* const ArtTag::currentVersion = "1.0.0";

ArtTag::ArtTag() : core::DictionaryPref(nullptr, std::string())
{
    core::StringPref text;
    core::BoolPref flag;
    getOrCreateStringMember(versionKey, currentVersion, text);
    getOrCreateStringMember(idKey, std::string(), text);
    getOrCreateStringMember(nameKey, std::string(), text);
    getOrCreateBoolMember(builtinKey, false, flag);
}

ArtTag::ArtTag(const ArtTag& other) : core::DictionaryPref(other) {}

// Only the version is supplied, so a dictionary lacking the ID, name or built-in flag keeps
// lacking them: their getters answer empty or false, and their setters do nothing.
ArtTag::ArtTag(const core::DictionaryPref& dictionary) : core::DictionaryPref(dictionary)
{
    std::unique_ptr<core::PrefData> existing;
    core::StringPref version;
    if (!member(versionKey, existing))
        getOrCreateStringMember(versionKey, currentVersion, version);
}

ArtTag::~ArtTag() {}

ArtTag* ArtTag::clone() const
{
    return new ArtTag(*this);
}

core::PrefData::Type ArtTag::dataType() const
{
    // Reports the tag's own kind code, not the dictionary one.
    return static_cast<Type>(artTagDataType);
}

ArtTag& ArtTag::operator=(const ArtTag& other)
{
    core::DictionaryPref::operator=(other);
    return *this;
}

std::string ArtTag::version() const
{
    return stringMember(*this, versionKey);
}

std::string ArtTag::tagID() const
{
    return stringMember(*this, idKey);
}

std::string ArtTag::name() const
{
    return stringMember(*this, nameKey);
}

bool ArtTag::builtin() const
{
    core::BoolPref member;
    return getBoolMember(builtinKey, member) && member.boolValue();
}

void ArtTag::setVersion(const std::string& version)
{
    setStringMember(*this, versionKey, version);
}

void ArtTag::setArtTagID(const std::string& tagID)
{
    setStringMember(*this, idKey, tagID);
}

void ArtTag::setName(const std::string& name)
{
    setStringMember(*this, nameKey, name);
}

void ArtTag::setBuiltin(bool builtin)
{
    core::BoolPref member;
    if (getBoolMember(builtinKey, member))
        member.setBoolValue(builtin);
}

std::string ArtTag::generateID(const std::string& name)
{
    // The text is the machine identity, the name, the random number in "%g" form and the seconds
    // since the epoch, separated by spaces; two calls in the same second for the same name differ
    // only by the random number.
    const std::string text = core::machineUUID() + " " + name + " " +
                             shortDecimal(common::random()) + " " +
                             std::to_string(static_cast<long long>(std::time(nullptr)));
    return core::crypt::sha1(text);
}

} // namespace common
} // namespace orv
