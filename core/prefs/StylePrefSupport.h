// What the eight style preference records share: the words of caps and joins, the tests that
// recognise a stored object as one of the records, and the reading and writing of their
// members in a record's persistent dictionary.
//
// Readers take a member only when it is present with the expected JSON kind; a missing or
// mistyped member keeps the caller's default. Writers get or create the member and set it;
// a member of another kind under the name is left as it is and the write answers false, so
// that a setter never claims to have stored what it could not.
#pragma once

#include "aip/prefs/PersistentDictionary.h"
#include "core/paint/ArtColor.h"
#include "core/paint/StrokeStyle.h"

#include <string>

namespace orv
{
namespace core
{

class PrefData;

// Caps: 100 "butt", 110 "round", 120 "proj"; joins: 100 "miter", 110 "round", 120 "bevel".
// Other values write ""; other words (the defaults' words included) read as 100.
std::string __capEnumToStr(StrokeStyle::CapStyle cap);
StrokeStyle::CapStyle __capStrToEnum(const std::string& word);
std::string __joinEnumToStr(StrokeStyle::JoinStyle join);
StrokeStyle::JoinStyle __joinStrToEnum(const std::string& word);

// Whether a stored object is a style record of the kind, by its members (the order in which
// they are tried is the factory's: maps before styles, strokes before fills). False for null.
bool __validDashStyleNode(aip::PersistentDictionary* dictionary);
bool __validDashStyleMapNode(aip::PersistentDictionary* dictionary);
bool __validFillStyleNode(aip::PersistentDictionary* dictionary);
bool __validFillStyleMapNode(aip::PersistentDictionary* dictionary);
bool __validStrokeStyleNode(aip::PersistentDictionary* dictionary);
bool __validStrokeStyleMapNode(aip::PersistentDictionary* dictionary);
bool __validPathStyleNode(aip::PersistentDictionary* dictionary);
bool __validPathStyleMapNode(aip::PersistentDictionary* dictionary);

// Member readers: true (and the value written) only for a member of the expected kind.
bool __styleReadBool(const aip::PersistentDictionary* dictionary, const char* key, bool& value);
bool __styleReadNumber(const aip::PersistentDictionary* dictionary, const char* key, double& value);
// A number read as an integer (a double rounded half away from zero).
bool __styleReadInt(const aip::PersistentDictionary* dictionary, const char* key, long long& value);
bool __styleReadString(const aip::PersistentDictionary* dictionary, const char* key,
                       std::string& value);
bool __styleReadColor(const aip::PersistentDictionary* dictionary, const char* key,
                      ArtColor& value);

// A nested record under the key, bound to its stored object, read with the getter; the value
// keeps its default when the member is not an object or no record can be bound.
template <class Record, class Value>
void __styleReadNested(const aip::PersistentDictionary* dictionary, const char* key,
                       Value (Record::*getter)() const, Value& value)
{
    aip::PersistentDictionary* nested = dictionary->getDictMember(key);
    if (nested == nullptr)
        return;
    Record record(nested);
    if (!record.isEmpty())
        value = (record.*getter)();
    else
        delete nested; // not taken: the record could not bind it
}

// Member writers: false when the name is held by a member of another kind (left alone).
bool __styleWriteBool(aip::PersistentDictionary* dictionary, const char* key, bool value);
bool __styleWriteDouble(aip::PersistentDictionary* dictionary, const char* key, double value);
bool __styleWriteInt(aip::PersistentDictionary* dictionary, const char* key, long long value);
bool __styleWriteString(aip::PersistentDictionary* dictionary, const char* key,
                        const std::string& value);
bool __styleWriteColor(aip::PersistentDictionary* dictionary, const char* key,
                       const ArtColor& value);
// Replaces the nested object under the key by the record's own object (the record's key must
// be the member's name); false when the record has none or the dictionary refuses it.
bool __styleReplaceNested(aip::PersistentDictionary* dictionary, const char* key,
                          const PrefData& record);

} // namespace core
} // namespace orv
