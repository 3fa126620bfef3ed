/*
 * Implements the dictionary handle and its iterator over one host-side dictionary wrapper. A
 * handle keeps one count on the wrapper, acquired in its constructors and dropped in its
 * destructor and on assignment. Each operation checks for a null wrapper and then delegates to it.
 * Nested arrays, dictionaries and entries are wrapped in handles before the count returned by the
 * wrapper's getter is released. An iterator owns a private data object holding its own host
 * iterator, which is copied deeply so that copies step independently; the iterator holds no count
 * on the dictionary.
 */
#include "core/document/AiDictionary.h"

#include "aip/document/IllustratorArray.h"
#include "aip/document/IllustratorDictionary.h"
#include "aip/document/IllustratorEntry.h"
#include "core/document/AiArray.h"
#include "core/document/AiEntry.h"
#include "core/document/HeldObjects.h"

#include <typeinfo>

namespace orv
{
namespace core
{
namespace ai
{

using HostDictionary = orv::aip::IllustratorDictionary;

// The state of a public iterator: the host-side iterator it owns, or none when it was made
// from an empty dictionary handle.
class __IntDictIterData
{
public:
    explicit __IntDictIterData(HostDictionary::Iterator* iterator) : iterator(iterator) {}
    virtual ~__IntDictIterData() { delete iterator; }

    HostDictionary::Iterator* iterator;

private:
    // Copying is deleted because the destructor deletes the host iterator, so a shallow copy would
    // delete it twice; copyOf makes deep copies instead.
    __IntDictIterData(const __IntDictIterData&) = delete;
    __IntDictIterData& operator=(const __IntDictIterData&) = delete;
};

namespace
{

// Null data gives null. A null host iterator stays null inside a new data object, so a copy of an
// iterator over an empty handle still reports atEnd.
__IntDictIterData* copyOf(const __IntDictIterData* data)
{
    if (data == nullptr)
        return nullptr;
    return new __IntDictIterData(
        data->iterator != nullptr ? new HostDictionary::Iterator(*data->iterator) : nullptr);
}

// Lets each iterator member treat missing data and a missing host iterator alike, as null.
HostDictionary::Iterator* hostIterator(const __IntDictIterData* data)
{
    return data != nullptr ? data->iterator : nullptr;
}

} // namespace

// ---- handle

Dictionary::Dictionary() : __data(new HostDictionary()) {}

Dictionary::Dictionary(const Dictionary& other) : __data(HostDictionary::acquire(other.__data)) {}

Dictionary::Dictionary(AIDictionaryRef dictionary) : __data(HostDictionary::acquire(dictionary)) {}

Dictionary::Dictionary(const HostDictionary& dictionary)
    : __data(HostDictionary::acquire(dictionary.dictionaryRef()))
{
}

Dictionary::~Dictionary()
{
    if (__data != nullptr)
        __data->release();
}

Dictionary& Dictionary::operator=(const Dictionary& other)
{
    // Returning early when both handles already share the wrapper leaves the count unchanged;
    // otherwise the new wrapper is acquired before the old one is released.
    if (this == &other || __data == other.__data)
        return *this;
    HostDictionary* old = __data;
    __data = HostDictionary::acquire(other.__data);
    if (old != nullptr)
        old->release();
    return *this;
}

bool Dictionary::operator==(const Dictionary& other) const
{
    return __data == other.__data;
}

bool Dictionary::operator!=(const Dictionary& other) const
{
    return !(*this == other);
}

AIDictionaryRef Dictionary::aiDictionaryRef() const
{
    return __data != nullptr ? __data->dictionaryRef() : nullptr;
}

bool Dictionary::getEntry(const std::string& key, Entry& entry) const
{
    if (__data == nullptr)
        return false;
    orv::aip::IllustratorEntry* found = __data->getEntry(key);
    if (found == nullptr)
        return false;
    // The entry handle acquires its own count before the count returned by the host getter is
    // dropped.
    entry = __accessCtor(*found);
    found->release();
    return true;
}

bool Dictionary::setEntry(const std::string& key, const Entry& entry)
{
    return __data != nullptr && __data->setEntry(key, __accessImpl(entry));
}

bool Dictionary::deleteEntry(const std::string& key)
{
    return __data != nullptr && __data->deleteEntry(key);
}

bool Dictionary::getArrayEntry(const std::string& key, Array& array) const
{
    if (__data == nullptr)
        return false;
    orv::aip::IllustratorArray* found = __data->getArrayEntry(key);
    if (found == nullptr)
        return false;
    array = __accessCtor(*found);
    found->release();
    return true;
}

bool Dictionary::setArrayEntry(const std::string& key, const Array& array)
{
    return __data != nullptr && __data->setArrayEntry(key, __accessImpl(array));
}

bool Dictionary::getBoolEntry(const std::string& key, bool& value) const
{
    if (__data == nullptr)
        return false;
    // getEntry checks the wrapper as well; the earlier return only avoids building an Entry for an
    // empty handle.
    Entry entry;
    return getEntry(key, entry) && entry.asBool(value);
}

bool Dictionary::setBoolEntry(const std::string& key, bool value)
{
    return __data != nullptr && __data->setBoolEntry(key, value);
}

bool Dictionary::getDictEntry(const std::string& key, Dictionary& dictionary) const
{
    if (__data == nullptr)
        return false;
    HostDictionary* found = __data->getDictEntry(key);
    if (found == nullptr)
        return false;
    // The nested handle acquires its own count from the found wrapper, so releasing the getter's
    // count afterwards leaves it valid.
    dictionary = Dictionary(*found);
    found->release();
    return true;
}

bool Dictionary::setDictEntry(const std::string& key, const Dictionary& dictionary)
{
    return __data != nullptr && __data->setDictEntry(key, dictionary.__data);
}

bool Dictionary::getIntEntry(const std::string& key, int64_t& value) const
{
    if (__data == nullptr)
        return false;
    // An entry of another kind, such as a string, makes asInt answer false, and value keeps
    // whatever the caller put there.
    Entry entry;
    return getEntry(key, entry) && entry.asInt(value);
}

bool Dictionary::setIntEntry(const std::string& key, int64_t value)
{
    return __data != nullptr && __data->setIntEntry(key, value);
}

bool Dictionary::getFloatEntry(const std::string& key, double& value) const
{
    if (__data == nullptr)
        return false;
    Entry entry;
    return getEntry(key, entry) && entry.asFloat(value);
}

bool Dictionary::setFloatEntry(const std::string& key, double value)
{
    return __data != nullptr && __data->setDoubleEntry(key, value);
}

bool Dictionary::getStringEntry(const std::string& key, std::string& value) const
{
    if (__data == nullptr)
        return false;
    // A subclass may answer entries its own way: it is asked through getEntry.
    if (typeid(*this) != typeid(Dictionary))
    {
        Entry entry;
        return getEntry(key, entry) && entry.asString(value);
    }
    // Read in one host call: a rebuilt list reads the name of every group this way.
    return __data->readStringEntry(key, value);
}

bool Dictionary::setStringEntry(const std::string& key, const std::string& value)
{
    return __data != nullptr && __data->setStringEntry(key, value);
}

bool Dictionary::getUIDEntry(const std::string& key, UID& uid) const
{
    return __data != nullptr && takeUID(__data->getUIDEntry(key), uid);
}

bool Dictionary::setUIDEntry(const std::string& key, const UID& uid)
{
    // An identifier without a wrapper is refused before the host is called.
    return __data != nullptr && __accessImpl(uid) != nullptr &&
           __data->setUIDEntry(key, __accessImpl(uid));
}

bool Dictionary::getArtEntry(const std::string& key, Art& art) const
{
    return __data != nullptr && takeArt(__data->getArtEntry(key), art);
}

bool Dictionary::setArtEntry(const std::string& key, const Art& art)
{
    return __data != nullptr && __accessImpl(art) != nullptr &&
           __data->setArtEntry(key, __accessImpl(art));
}

bool Dictionary::hasKey(const std::string& key) const
{
    return __data != nullptr && __data->hasKey(key);
}

bool Dictionary::clear()
{
    return __data != nullptr && __data->clear();
}

Dictionary::Iterator Dictionary::begin() const
{
    return Iterator(*this);
}

HostDictionary* Dictionary::__impl() const
{
    return __data;
}

// ---- iterator

Dictionary::Iterator::Iterator(const Dictionary& dictionary)
    : __data(new __IntDictIterData(dictionary.__impl() != nullptr
                                       ? new HostDictionary::Iterator(dictionary.__impl())
                                       : nullptr))
{
}

// Copies through copyOf, so the new iterator gets its own host iterator at the same position, and
// stepping one leaves the other in place.
Dictionary::Iterator::Iterator(const Iterator& other) : __data(copyOf(other.__data)) {}

Dictionary::Iterator::~Iterator()
{
    delete __data;
}

Dictionary::Iterator& Dictionary::Iterator::operator=(const Iterator& other)
{
    // The self check is required: deleting __data first would free the very data that copyOf is
    // about to read.
    if (this == &other)
        return *this;
    delete __data;
    __data = copyOf(other.__data);
    return *this;
}

bool Dictionary::Iterator::operator==(const Iterator& other) const
{
    // Iterators with no data equal only each other, and the same holds for those with a null host
    // iterator; otherwise equality is the host iterators' own comparison.
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    const HostDictionary::Iterator* mine = __data->iterator;
    const HostDictionary::Iterator* theirs = other.__data->iterator;
    if (mine == nullptr || theirs == nullptr)
        return mine == nullptr && theirs == nullptr;
    return *mine == *theirs;
}

bool Dictionary::Iterator::operator!=(const Iterator& other) const
{
    return !(*this == other);
}

bool Dictionary::Iterator::atEnd() const
{
    const HostDictionary::Iterator* iterator = hostIterator(__data);
    // An iterator over an empty dictionary handle has no host iterator and so counts as at the end
    // from the start.
    return iterator == nullptr || iterator->atEnd();
}

std::string Dictionary::Iterator::key() const
{
    const HostDictionary::Iterator* iterator = hostIterator(__data);
    return iterator != nullptr ? iterator->key() : std::string();
}

Entry* Dictionary::Iterator::value() const
{
    const HostDictionary::Iterator* iterator = hostIterator(__data);
    if (iterator == nullptr)
        return nullptr;
    orv::aip::IllustratorEntry* found = iterator->value();
    if (found == nullptr)
        return nullptr;
    // The new Entry takes its own count, so releasing the host's count leaves it valid; the caller
    // must delete the returned Entry.
    Entry* entry = new Entry(__accessCtor(*found));
    found->release();
    return entry;
}

Dictionary::Iterator& Dictionary::Iterator::operator++()
{
    // A step on an iterator with no host iterator does nothing, so the iterator stays at its end.
    if (HostDictionary::Iterator* iterator = hostIterator(__data))
        ++*iterator;
    return *this;
}

Dictionary::Iterator Dictionary::Iterator::operator++(int)
{
    // The postfix forms copy the whole iterator, host iterator included, before stepping, which
    // makes the prefix forms cheaper in loops.
    Iterator before(*this);
    ++*this;
    return before;
}

Dictionary::Iterator& Dictionary::Iterator::operator--()
{
    if (HostDictionary::Iterator* iterator = hostIterator(__data))
        --*iterator;
    return *this;
}

Dictionary::Iterator Dictionary::Iterator::operator--(int)
{
    Iterator before(*this);
    --*this;
    return before;
}

orv::aip::IllustratorDictionary* __accessImpl(const Dictionary& dictionary)
{
    return dictionary.__impl();
}

Dictionary __accessCtor(const orv::aip::IllustratorDictionary& dictionary)
{
    return Dictionary(dictionary);
}

} // namespace ai
} // namespace core
} // namespace orv
