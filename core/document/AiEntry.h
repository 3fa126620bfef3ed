// The public handle of one typed value as the host keeps it in a dictionary or an array: read
// a member of any kind (Dictionary::getEntry, dictionary iteration, Array::getEntry), convert
// it to a value (asBool …), or build a value to store (FromBool …).
//
// A handle shares the interned host-side wrapper of its host entry (there is no record of its
// own); two handles on one host entry compare equal. An empty entry answers false, 0 or null
// to everything. Main thread only.
#pragma once

#include "platform/sdk/AIDictionaryTypes.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{
class IllustratorEntry;
}

namespace core
{
class Art;
class UID;

namespace ai
{

class Array;
class Dictionary;

// The kind of an entry. The host's binary data and references to its other objects are told
// apart but cannot be converted.
enum EntryType : int32_t
{
    UnknownEntryType = 0,
    BoolEntryType = 10,
    IntEntryType = 20,
    FloatEntryType = 30,
    StringEntryType = 40,
    BinaryEntryType = 50,
    DictEntryType = 60,
    ArrayEntryType = 70,
    ObjectRefEntryType = 130,
    UIDEntryType = 310
};

// The public kind of a host kind; UnknownEntryType for kinds outside 1 to 26 and those the
// framework does not know.
EntryType __intEntryTypeToPubEntryType(AIEntryType kind);

class Entry
{
public:
    Entry();
    Entry(const Entry& other);
    // The entry behind a host reference (the caller keeps its own); empty for null.
    explicit Entry(AIEntryRef entry);
    virtual ~Entry();

    virtual Entry& operator=(const Entry& other);
    virtual bool operator==(const Entry& other) const;
    virtual bool operator!=(const Entry& other) const;
    virtual bool isEmpty() const;
    virtual AIEntryRef aiEntryRef() const;
    virtual EntryType entryType() const;

    // Each answers true and sets the out-value only when the entry is of that kind; otherwise
    // the out-value is left as it was.
    virtual bool asArray(Array& value) const;
    virtual bool asBool(bool& value) const;
    virtual bool asDict(Dictionary& value) const;
    virtual bool asInt(int64_t& value) const;
    virtual bool asFloat(double& value) const;
    // Text stored as 8-bit bytes comes back unchanged, Unicode text as UTF-8.
    virtual bool asString(std::string& value) const;
    // Only an entry of host kind 18 (a unique-identifier reference) converts; kind 17 does not.
    virtual bool asUID(UID& value) const;
    virtual bool asArt(Art& value) const;

    // Values to store. Each answers an empty entry when the host makes none; FromInt also for
    // a value outside the 32-bit range the host keeps. FromFloat stores NaN as 0 and clamps
    // to the largest single-precision magnitude.
    static Entry FromArray(const Array& value);
    static Entry FromBool(bool value);
    static Entry FromDict(const Dictionary& value);
    static Entry FromInt(int64_t value);
    static Entry FromFloat(double value);
    static Entry FromString(const std::string& value);
    // A reference to the identifier; to the art's identifier, made when the art has none.
    static Entry FromUID(const UID& value);
    static Entry FromArt(const Art& value);

private:
    friend orv::aip::IllustratorEntry* __accessImpl(const Entry& entry);
    friend Entry __accessCtor(const orv::aip::IllustratorEntry& entry);

    explicit Entry(const orv::aip::IllustratorEntry& entry);
    // Takes over the count the caller holds on the wrapper (a factory's answer).
    static Entry __adopt(orv::aip::IllustratorEntry* entry);

    orv::aip::IllustratorEntry* __impl() const;

    orv::aip::IllustratorEntry* __data;
};

// The bridges for the framework's own units: the host-side wrapper behind a handle (null for
// an empty one), and a handle sharing the interned wrapper of a wrapper's host object (its
// count raised; the caller keeps its own).
orv::aip::IllustratorEntry* __accessImpl(const Entry& entry);
Entry __accessCtor(const orv::aip::IllustratorEntry& entry);

} // namespace ai
} // namespace core
} // namespace orv
