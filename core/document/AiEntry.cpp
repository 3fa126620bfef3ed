/*
 * Implements the entry handle, which holds one count on a host-side entry wrapper, together with
 * the conversions between it and typed values. Readers first map the host kind to a public type
 * and answer false on any mismatch. That check also covers an empty handle, whose type is unknown,
 * and only after it passes is the wrapper read. Factories ask the wrapper class to build a host
 * entry and pass it through __adopt, which gives the handle its own count and drops the factory's.
 */
#include "core/document/AiEntry.h"

#include "aip/document/IllustratorArray.h"
#include "aip/document/IllustratorDictionary.h"
#include "aip/document/IllustratorEntry.h"
#include "core/document/AiArray.h"
#include "core/document/AiDictionary.h"
#include "core/document/HeldObjects.h"

namespace orv
{
namespace core
{
namespace ai
{

EntryType __intEntryTypeToPubEntryType(AIEntryType kind)
{
    // Indexed by host kind − 1.
    static const EntryType table[26] = {
        IntEntryType,       BoolEntryType,    FloatEntryType,   StringEntryType,  DictEntryType,
        ArrayEntryType,     BinaryEntryType,  UnknownEntryType, UnknownEntryType, UnknownEntryType,
        UnknownEntryType,   UnknownEntryType, UnknownEntryType, UnknownEntryType, UnknownEntryType,
        UnknownEntryType,   UIDEntryType,     UIDEntryType,     UnknownEntryType, UnknownEntryType,
        ObjectRefEntryType, UnknownEntryType, UnknownEntryType, UnknownEntryType, UnknownEntryType,
        StringEntryType};
    // Kinds outside 1 to 26 map to Unknown rather than reading past the table. For example, kind 4
    // reads table[3], which is StringEntryType, and kinds 17 and 18 both map to UIDEntryType.
    if (kind < 1 || kind > 26)
        return UnknownEntryType;
    return table[kind - 1];
}

// Unlike the array and dictionary defaults, the default entry is empty: isEmpty answers true and
// every as-reader answers false.
Entry::Entry() : __data(nullptr) {}

Entry::Entry(const Entry& other) : __data(orv::aip::IllustratorEntry::acquire(other.__data)) {}

Entry::Entry(AIEntryRef entry) : __data(orv::aip::IllustratorEntry::acquire(entry)) {}

Entry::Entry(const orv::aip::IllustratorEntry& entry)
    : __data(orv::aip::IllustratorEntry::acquire(entry.entryRef()))
{
}

Entry::~Entry()
{
    if (__data != nullptr)
        __data->release();
}

Entry& Entry::operator=(const Entry& other)
{
    // Returning early when both handles already share the wrapper leaves the count unchanged;
    // otherwise the new wrapper is acquired before the old one is released.
    if (this == &other || __data == other.__data)
        return *this;
    orv::aip::IllustratorEntry* old = __data;
    __data = orv::aip::IllustratorEntry::acquire(other.__data);
    if (old != nullptr)
        old->release();
    return *this;
}

bool Entry::operator==(const Entry& other) const
{
    return __data == other.__data;
}

bool Entry::operator!=(const Entry& other) const
{
    return !(*this == other);
}

bool Entry::isEmpty() const
{
    return __data == nullptr;
}

AIEntryRef Entry::aiEntryRef() const
{
    return __data != nullptr ? __data->entryRef() : nullptr;
}

EntryType Entry::entryType() const
{
    // An empty handle reports UnknownEntryType, which keeps every as-reader from dereferencing a
    // null wrapper.
    return __data != nullptr ? __intEntryTypeToPubEntryType(__data->entryType()) : UnknownEntryType;
}

bool Entry::asArray(Array& value) const
{
    if (entryType() != ArrayEntryType)
        return false;
    orv::aip::IllustratorArray* array = __data->asArray();
    // A matching kind can still fail when the host yields no array, and value is then left as it
    // was.
    if (array == nullptr)
        return false;
    value = __accessCtor(*array);
    array->release();
    return true;
}

bool Entry::asBool(bool& value) const
{
    if (entryType() != BoolEntryType)
        return false;
    value = __data->asBool();
    return true;
}

bool Entry::asDict(Dictionary& value) const
{
    if (entryType() != DictEntryType)
        return false;
    orv::aip::IllustratorDictionary* dictionary = __data->asDict();
    if (dictionary == nullptr)
        return false;
    value = __accessCtor(*dictionary);
    dictionary->release();
    return true;
}

bool Entry::asInt(int64_t& value) const
{
    if (entryType() != IntEntryType)
        return false;
    value = __data->asInt();
    return true;
}

bool Entry::asFloat(double& value) const
{
    if (entryType() != FloatEntryType)
        return false;
    value = __data->asDouble();
    return true;
}

bool Entry::asString(std::string& value) const
{
    if (entryType() != StringEntryType)
        return false;
    value = __data->asString();
    return true;
}

Entry Entry::__adopt(orv::aip::IllustratorEntry* entry)
{
    // A failed factory gives an empty entry instead of a handle on null, so callers can test
    // isEmpty.
    if (entry == nullptr)
        return Entry();
    Entry result(*entry);
    entry->release();
    return result;
}

Entry Entry::FromArray(const Array& value)
{
    return __adopt(orv::aip::IllustratorEntry::FromArray(__accessImpl(value)));
}

Entry Entry::FromBool(bool value)
{
    return __adopt(orv::aip::IllustratorEntry::FromBool(value));
}

Entry Entry::FromDict(const Dictionary& value)
{
    return __adopt(orv::aip::IllustratorEntry::FromDict(__accessImpl(value)));
}

Entry Entry::FromInt(int64_t value)
{
    return __adopt(orv::aip::IllustratorEntry::FromInt(value));
}

Entry Entry::FromFloat(double value)
{
    return __adopt(orv::aip::IllustratorEntry::FromDouble(value));
}

bool Entry::asUID(UID& value) const
{
    // Both asUID and asArt accept only UIDEntryType, which covers host kinds 17 and 18; whether a
    // value results is then up to takeUID or takeArt.
    return entryType() == UIDEntryType && takeUID(__impl()->asUID(), value);
}

bool Entry::asArt(Art& value) const
{
    return entryType() == UIDEntryType && takeArt(__impl()->asArt(), value);
}

Entry Entry::FromUID(const UID& value)
{
    return __adopt(orv::aip::IllustratorEntry::FromUID(__accessImpl(value)));
}

Entry Entry::FromArt(const Art& value)
{
    return __adopt(orv::aip::IllustratorEntry::FromArt(__accessImpl(value)));
}

Entry Entry::FromString(const std::string& value)
{
    return __adopt(orv::aip::IllustratorEntry::FromString(value));
}

orv::aip::IllustratorEntry* Entry::__impl() const
{
    return __data;
}

orv::aip::IllustratorEntry* __accessImpl(const Entry& entry)
{
    return entry.__impl();
}

Entry __accessCtor(const orv::aip::IllustratorEntry& entry)
{
    return Entry(entry);
}

} // namespace ai
} // namespace core
} // namespace orv
