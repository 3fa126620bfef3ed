// The public handle of a host dictionary: the typed entries the host keeps in every document
// (and each art object), saved with the document. The framework keeps its persistent document
// data there; the layer groups, for example, are an array of group dictionaries under one key
// of the current document's dictionary.
//
// A handle shares the interned host-side wrapper of its host dictionary (there is no record
// of its own), so two live handles are equal exactly when they reach the same host
// dictionary. Keys are UTF-8; an empty key or one that begins with "-" (reserved for the
// host) is refused by every operation, and iteration never shows a reserved key going
// forward. Getters answer false and leave the out-value alone when there is no such member or
// it is of another kind. Main thread only.
#pragma once

#include "platform/sdk/AIDictionaryTypes.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{
class IllustratorDictionary;
}

namespace core
{
class Art;
class UID;

namespace ai
{

class Array;
class Entry;
class __IntDictIterData;

class Dictionary
{
public:
    // Walks the members in the host's order. An iterator made from a dictionary does not keep
    // it alive: the dictionary handle must outlive it (copies keep their own share).
    class Iterator
    {
    public:
        explicit Iterator(const Dictionary& dictionary);
        Iterator(const Iterator& other);
        ~Iterator();

        Iterator& operator=(const Iterator& other);
        bool operator==(const Iterator& other) const;
        bool operator!=(const Iterator& other) const;
        bool atEnd() const;
        // "" at the end.
        std::string key() const;
        // A new entry owned by the caller; null at the end or on a reserved key.
        Entry* value() const;
        // Forward steps skip reserved keys; a backward step may stop on one.
        Iterator& operator++();
        Iterator operator++(int);
        Iterator& operator--();
        Iterator operator--(int);

    private:
        __IntDictIterData* __data;
    };

    // A new, empty host dictionary.
    Dictionary();
    Dictionary(const Dictionary& other);
    // The dictionary behind a host reference (the caller keeps its own); empty for null.
    explicit Dictionary(AIDictionaryRef dictionary);
    virtual ~Dictionary();

    virtual Dictionary& operator=(const Dictionary& other);
    virtual bool operator==(const Dictionary& other) const;
    virtual bool operator!=(const Dictionary& other) const;
    virtual AIDictionaryRef aiDictionaryRef() const;
    virtual bool getEntry(const std::string& key, Entry& entry) const;
    virtual bool setEntry(const std::string& key, const Entry& entry);
    virtual bool deleteEntry(const std::string& key);
    // The stored array itself: changes through it change the document's data.
    virtual bool getArrayEntry(const std::string& key, Array& array) const;
    virtual bool setArrayEntry(const std::string& key, const Array& array);
    virtual bool getBoolEntry(const std::string& key, bool& value) const;
    virtual bool setBoolEntry(const std::string& key, bool value);
    virtual bool getDictEntry(const std::string& key, Dictionary& dictionary) const;
    virtual bool setDictEntry(const std::string& key, const Dictionary& dictionary);
    virtual bool getIntEntry(const std::string& key, int64_t& value) const;
    // False for a value outside the 32-bit range the host keeps.
    virtual bool setIntEntry(const std::string& key, int64_t value);
    virtual bool getFloatEntry(const std::string& key, double& value) const;
    // NaN is stored as 0, and every value clamped to the largest single-precision magnitude.
    virtual bool setFloatEntry(const std::string& key, double value);
    virtual bool getStringEntry(const std::string& key, std::string& value) const;
    virtual bool setStringEntry(const std::string& key, const std::string& value);
    // The identifier under the key (an entry of host kind 18 only), and the art it leads to.
    virtual bool getUIDEntry(const std::string& key, UID& uid) const;
    virtual bool setUIDEntry(const std::string& key, const UID& uid);
    virtual bool getArtEntry(const std::string& key, Art& art) const;
    // Stores the art's identifier, made when the art has none.
    virtual bool setArtEntry(const std::string& key, const Art& art);
    virtual bool hasKey(const std::string& key) const;
    // Deletes every non-reserved member.
    virtual bool clear();

    Iterator begin() const;

private:
    friend orv::aip::IllustratorDictionary* __accessImpl(const Dictionary& dictionary);
    friend Dictionary __accessCtor(const orv::aip::IllustratorDictionary& dictionary);

    explicit Dictionary(const orv::aip::IllustratorDictionary& dictionary);
    orv::aip::IllustratorDictionary* __impl() const;

    orv::aip::IllustratorDictionary* __data;
};

// The bridges for the framework's own units: the host-side wrapper behind a handle (null for
// an empty one), and a handle sharing the interned wrapper of a wrapper's host object (its
// count raised; the caller keeps its own).
orv::aip::IllustratorDictionary* __accessImpl(const Dictionary& dictionary);
Dictionary __accessCtor(const orv::aip::IllustratorDictionary& dictionary);

} // namespace ai
} // namespace core
} // namespace orv
