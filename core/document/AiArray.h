// The public handle of a host array: an ordered list of typed entries inside a document's
// dictionary or another array (or standing alone until it is stored). The layer groups are
// one such array of group dictionaries; the product walks it with count and getDictEntry and
// changes it with appendEntry and deleteEntry without storing it back, because an array
// fetched from a dictionary is the stored one.
//
// A handle shares the interned host-side wrapper of its host array, as dictionaries do
// (AiDictionary.h). Every operation answers false, 0 or an empty value for an empty handle;
// an index past the end is refused by the host. Getters leave the out-value alone when they
// answer false. Main thread only.
#pragma once

#include "platform/sdk/AIDictionaryTypes.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{
class IllustratorArray;
}

namespace core
{
class Art;
class UID;

namespace ai
{

class Dictionary;
class Entry;

class Array
{
public:
    // A new, empty host array.
    Array();
    Array(const Array& other);
    // The array behind a host reference (the caller keeps its own); empty for null.
    explicit Array(AIArrayRef array);
    virtual ~Array();

    virtual Array& operator=(const Array& other);
    virtual bool operator==(const Array& other) const;
    virtual bool operator!=(const Array& other) const;
    virtual AIArrayRef aiArrayRef() const;
    virtual bool getEntry(uint32_t index, Entry& entry) const;
    virtual bool setEntry(uint32_t index, const Entry& entry);
    virtual bool appendEntry(const Entry& entry);
    virtual bool deleteEntry(uint32_t index);
    virtual uint32_t count() const;
    virtual bool getArrayEntry(uint32_t index, Array& array) const;
    virtual bool setArrayEntry(uint32_t index, const Array& array);
    virtual bool getDictEntry(uint32_t index, Dictionary& dictionary) const;
    virtual bool setDictEntry(uint32_t index, const Dictionary& dictionary);
    virtual bool getBoolEntry(uint32_t index, bool& value) const;
    virtual bool setBoolEntry(uint32_t index, bool value);
    virtual bool getIntEntry(uint32_t index, int64_t& value) const;
    // False for a value outside the 32-bit range the host keeps.
    virtual bool setIntEntry(uint32_t index, int64_t value);
    virtual bool getFloatEntry(uint32_t index, double& value) const;
    // NaN is stored as 0, and every value clamped to the largest single-precision magnitude.
    virtual bool setFloatEntry(uint32_t index, double value);
    virtual bool getStringEntry(uint32_t index, std::string& value) const;
    virtual bool setStringEntry(uint32_t index, const std::string& value);
    // The identifier at the index (an entry of host kind 18 only), and the art it leads to.
    virtual bool getUIDEntry(uint32_t index, UID& uid) const;
    virtual bool setUIDEntry(uint32_t index, const UID& uid);
    virtual bool getArtEntry(uint32_t index, Art& art) const;
    // Stores the art's identifier, made when the art has none.
    virtual bool setArtEntry(uint32_t index, const Art& art);
    // A (deep) copy; a new, empty array when this handle is empty or the host cannot copy.
    virtual Array duplicate() const;
    // False for equal indexes or one not below the count.
    virtual bool swapEntries(uint32_t first, uint32_t second);
    virtual bool clear();

private:
    friend orv::aip::IllustratorArray* __accessImpl(const Array& array);
    friend Array __accessCtor(const orv::aip::IllustratorArray& array);

    explicit Array(const orv::aip::IllustratorArray& array);
    // Takes over the count the caller holds on the wrapper.
    explicit Array(orv::aip::IllustratorArray* adopted);
    orv::aip::IllustratorArray* __impl() const;

    orv::aip::IllustratorArray* __data;
};

// The bridges for the framework's own units: the host-side wrapper behind a handle (null for
// an empty one), and a handle sharing the interned wrapper of a wrapper's host object (its
// count raised; the caller keeps its own).
orv::aip::IllustratorArray* __accessImpl(const Array& array);
Array __accessCtor(const orv::aip::IllustratorArray& array);

} // namespace ai
} // namespace core
} // namespace orv
