// The host-side wrapper of a host dictionary (a document's, an art object's, one stored in
// another dictionary or array, or a new one), with its iterator. It is the only code that
// calls the host's dictionary and dictionary-iterator suites.
//
// Wrappers are interned (Interned.h) in the dictionaries map of the globals record. A wrapper
// gives its host reference back when it is destroyed, whether or not a document is open: a
// document gives back only its own reference when it closes, and the plug-in's outlive it.
//
// Keys are UTF-8 text. A key is valid when it is not empty and does not begin with "-"; keys
// beginning with "-" are reserved: nothing here reads, writes or deletes them, and forward
// iteration skips them. An invalid key answers the failure value without a host call.
#pragma once

#include "aip/document/Interned.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIDictionaryTypes.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class Art;
class IllustratorArray;
class IllustratorEntry;
class UID;

class IllustratorDictionary : public Interned<IllustratorDictionary, AIDictionaryRef>
{
public:
    class Iterator
    {
    public:
        // Starts at the first entry with a non-reserved key; holds no count of the wrapper,
        // so the dictionary must outlive it.
        explicit Iterator(IllustratorDictionary* dictionary);
        // Copies hold a count of the wrapper and a host iterator of their own.
        Iterator(const Iterator& other);
        Iterator& operator=(const Iterator& other);
        ~Iterator();

        bool atEnd() const;
        // "" at the end.
        std::string key() const;
        // The entry at the position with one count for the caller; null at the end, on a
        // reserved or deleted key, or when the host has no entry.
        IllustratorEntry* value() const;
        bool operator==(const Iterator& other) const;
        bool operator!=(const Iterator& other) const;
        // Forward steps skip reserved keys; backward steps do not.
        Iterator& operator++();
        Iterator operator++(int);
        Iterator& operator--();
        Iterator operator--(int);
        AIDictionaryIterator iterator() const;

    private:
        void __skipReserved();
        void __giveUp();
        void __copyFrom(const Iterator& other);

        bool __ownsCount;
        IllustratorDictionary* __dictionary;
        AIDictionaryIterator __iterator;
    };

    // A new, empty host dictionary; count 1 for the caller.
    IllustratorDictionary();
    // Wraps a host reference the wrapper takes over and registers it; count 0.
    explicit IllustratorDictionary(AIDictionaryRef dictionary);

    using Interned::acquire;
    // The dictionary of an art object, with one count for the caller; null for null art or
    // when the host has none.
    static IllustratorDictionary* acquire(AIArtHandle art);
    // The dictionary stored at an index of an array, with one count for the caller.
    static IllustratorDictionary* __acquire(const IllustratorArray* array, uint32_t index);
    // The frontmost document's dictionary with one count for the caller; null without a
    // document or without the plug-in base.
    static IllustratorDictionary* CurrentDocumentDictionary();

    AIDictionaryRef dictionaryRef() const;
    bool hasKey(const std::string& key) const;
    AIDictKey __key(const std::string& key) const;
    // Deletes every entry with a non-reserved key; true when the walk reached the end.
    bool clear();
    // A new iterator (owned by the caller) on this dictionary.
    Iterator* begin();

    bool deleteEntry(const std::string& key);
    // The entry with one count for the caller; null when there is none.
    IllustratorEntry* getEntry(const std::string& key) const;
    bool setEntry(const std::string& key, const IllustratorEntry* entry);
    IllustratorArray* getArrayEntry(const std::string& key) const;
    bool setArrayEntry(const std::string& key, const IllustratorArray* array);
    IllustratorDictionary* getDictEntry(const std::string& key) const;
    bool setDictEntry(const std::string& key, const IllustratorDictionary* dictionary);
    bool getBoolEntry(const std::string& key) const;
    bool setBoolEntry(const std::string& key, bool value);
    int64_t getIntEntry(const std::string& key) const;
    // False for a value outside the 32-bit range the host keeps; nothing is stored then.
    bool setIntEntry(const std::string& key, int64_t value);
    double getDoubleEntry(const std::string& key) const;
    // NaN is stored as 0 and every value clamped to the largest single-precision magnitude.
    bool setDoubleEntry(const std::string& key, double value);
    // Unicode text as UTF-8, or 8-bit text as it is stored.
    std::string getStringEntry(const std::string& key) const;
    // The same text read straight from the dictionary, with no entry made for it; false when
    // the key is missing or holds no text.
    bool readStringEntry(const std::string& key, std::string& text) const;
    bool setStringEntry(const std::string& key, const std::string& text);
    // The identifier under the key (an entry of host kind 18 only) with one count for the
    // caller; null for any other entry.
    UID* getUIDEntry(const std::string& key) const;
    bool setUIDEntry(const std::string& key, const UID* uid);
    // The art of the identifier under the key, a new object for the caller; null when none.
    Art* getArtEntry(const std::string& key) const;
    // Stores the art's identifier (made when the art has none).
    bool setArtEntry(const std::string& key, const Art* art);

    int32_t __internalRefCount() const;

    // Shared by the dictionary, array and entry wrappers.
    static bool __validKey(const std::string& key);
    // What a real stored by the framework becomes: NaN 0, every value within
    // ±3.4028234663852886e38.
    static double __storableReal(double value);
    static bool __fitsInt32(int64_t value);
    // Acquires the suites the wrappers call, each only while its pointer is empty.
    static void __acquireSuites();
    // Whether the plug-in base and its globals record exist.
    static bool __pluginUp();

private:
    friend class Interned<IllustratorDictionary, AIDictionaryRef>;

    ~IllustratorDictionary();
    IllustratorDictionary(const IllustratorDictionary&) = delete;
    IllustratorDictionary& operator=(const IllustratorDictionary&) = delete;

    // The rule every setter follows: the present entry under the key is deleted first (false,
    // and nothing stored, when the host refuses), then store() makes the host call that stores
    // the new value. When that call fails, the old entry is put back, so a refused set loses
    // nothing (the host may list the key last then).
    template <class Store> bool __set(AIDictKey key, Store store);

    AIDictionaryRef __dictionary;
};

} // namespace aip
} // namespace orv
