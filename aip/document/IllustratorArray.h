// The host-side wrapper of a host array: an ordered list of typed entries inside a document's
// dictionary or another array, or standing alone until it is stored. It is the only code that
// calls the host's array suite.
//
// Wrappers are interned (Interned.h) in the arrays map of the globals record; like a
// dictionary wrapper, one gives its host reference back when it is destroyed, document or not.
// An array fetched from a dictionary or array is the stored one: changing it changes the
// document's data.
//
// Indexes count from 0. Apart from swapEntries and the swaps of quickSort, nothing checks an
// index against the count; the host refuses an index past the end and the operation answers
// its failure value.
#pragma once

#include "aip/document/Interned.h"
#include "platform/sdk/AIDictionaryTypes.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class Art;
class IllustratorDictionary;
class IllustratorEntry;
class UID;

class IllustratorArray : public Interned<IllustratorArray, AIArrayRef>
{
public:
    // A new, empty host array; count 1 for the caller.
    IllustratorArray();
    // Wraps a host reference the wrapper takes over and registers it; count 0.
    explicit IllustratorArray(AIArrayRef array);

    // The array stored under a (valid) key of a dictionary, with one count for the caller.
    static IllustratorArray* __acquire(const IllustratorDictionary* dictionary,
                                       const std::string& key);

    AIArrayRef arrayRef() const;
    uint32_t count() const;
    // Deletes entry 0 until none is left; false when the host refuses a deletion.
    bool clear();
    bool deleteEntry(uint32_t index);
    // The entry with one count for the caller; null when the host has none.
    IllustratorEntry* getEntry(uint32_t index) const;
    IllustratorEntry* operator[](uint32_t index) const;
    bool setEntry(uint32_t index, const IllustratorEntry* entry);
    bool appendEntry(const IllustratorEntry* entry);
    // False for equal indexes or an index not below the count (no host call then).
    bool swapEntries(uint32_t first, uint32_t second);
    IllustratorArray* getArrayEntry(uint32_t index) const;
    bool setArrayEntry(uint32_t index, const IllustratorArray* array);
    IllustratorDictionary* getDictEntry(uint32_t index) const;
    bool setDictEntry(uint32_t index, const IllustratorDictionary* dictionary);
    bool getBoolEntry(uint32_t index) const;
    bool setBoolEntry(uint32_t index, bool value);
    int64_t getIntEntry(uint32_t index) const;
    // False for a value outside the 32-bit range the host keeps.
    bool setIntEntry(uint32_t index, int64_t value);
    double getDoubleEntry(uint32_t index) const;
    bool setDoubleEntry(uint32_t index, double value);
    std::string getStringEntry(uint32_t index) const;
    bool setStringEntry(uint32_t index, const std::string& text);
    // The identifier at the index (an entry of host kind 18 only) with one count for the
    // caller; null for any other entry.
    UID* getUIDEntry(uint32_t index) const;
    bool setUIDEntry(uint32_t index, const UID* uid);
    // The art of the identifier at the index, a new object for the caller; null when none.
    Art* getArtEntry(uint32_t index) const;
    // Stores the art's identifier (made when the art has none).
    bool setArtEntry(uint32_t index, const Art* art);
    // The host's (deep) copy as a new wrapper with one count for the caller; null when the
    // host cannot copy.
    IllustratorArray* duplicate() const;
    // Sorts entries low to high (both included) by their integer values, ascending; an entry
    // that is not an integer counts as 0. Indexes past the end are not sorted.
    void quickSort(uint32_t low, uint32_t high);

    int32_t __internalRefCount() const;

private:
    friend class Interned<IllustratorArray, AIArrayRef>;

    ~IllustratorArray();
    IllustratorArray(const IllustratorArray&) = delete;
    IllustratorArray& operator=(const IllustratorArray&) = delete;

    bool __set(uint32_t index, const IllustratorEntry* entry, bool append);
    int32_t __sortValue(uint32_t index) const;
    void __sort(uint32_t low, uint32_t high, uint32_t count);

    AIArrayRef __array;
};

} // namespace aip
} // namespace orv
