/*
 * Implements the array handle as a thin forwarder to one host-side array wrapper, on which each
 * handle holds one count. The constructors either acquire that count or, in the adopting
 * constructor, take over the caller's, and the destructor and assignment release it. Every
 * operation checks for a null wrapper and then delegates to it. Typed getters go through getEntry
 * and the Entry conversions, while setters call the wrapper's typed setters directly. Nested
 * arrays, dictionaries and entries come back from the wrapper with a count that each getter drops
 * once its handle is built.
 */
#include "core/document/AiArray.h"

#include "aip/document/IllustratorArray.h"
#include "aip/document/IllustratorDictionary.h"
#include "aip/document/IllustratorEntry.h"
#include "core/document/AiDictionary.h"
#include "core/document/AiEntry.h"
#include "core/document/HeldObjects.h"

namespace orv
{
namespace core
{
namespace ai
{

using HostArray = orv::aip::IllustratorArray;

// Unlike the Entry default, this allocates a new host-side array, so a default-constructed handle
// is not empty.
Array::Array() : __data(new HostArray()) {}

Array::Array(const Array& other) : __data(HostArray::acquire(other.__data)) {}

Array::Array(AIArrayRef array) : __data(HostArray::acquire(array)) {}

Array::Array(const HostArray& array) : __data(HostArray::acquire(array.arrayRef())) {}

// There is no acquire here: the count the caller passes in becomes this handle's own, which is
// what duplicate relies on.
Array::Array(HostArray* adopted) : __data(adopted) {}

Array::~Array()
{
    if (__data != nullptr)
        __data->release();
}

Array& Array::operator=(const Array& other)
{
    // Returning early when both handles already share the wrapper leaves the count unchanged;
    // otherwise the new wrapper is acquired before the old one is released.
    if (this == &other || __data == other.__data)
        return *this;
    HostArray* old = __data;
    __data = HostArray::acquire(other.__data);
    if (old != nullptr)
        old->release();
    return *this;
}

bool Array::operator==(const Array& other) const
{
    // Equality is identity, not contents: two arrays with equal entries but different wrappers
    // compare unequal.
    return __data == other.__data;
}

bool Array::operator!=(const Array& other) const
{
    return !(*this == other);
}

AIArrayRef Array::aiArrayRef() const
{
    return __data != nullptr ? __data->arrayRef() : nullptr;
}

bool Array::getEntry(uint32_t index, Entry& entry) const
{
    if (__data == nullptr)
        return false;
    orv::aip::IllustratorEntry* found = __data->getEntry(index);
    if (found == nullptr)
        return false;
    // The entry handle acquires its own count while the wrapper still holds the one returned by
    // getEntry, and only then is that returned count dropped.
    entry = __accessCtor(*found);
    found->release();
    return true;
}

bool Array::setEntry(uint32_t index, const Entry& entry)
{
    return __data != nullptr && __data->setEntry(index, __accessImpl(entry));
}

bool Array::appendEntry(const Entry& entry)
{
    return __data != nullptr && __data->appendEntry(__accessImpl(entry));
}

bool Array::deleteEntry(uint32_t index)
{
    return __data != nullptr && __data->deleteEntry(index);
}

uint32_t Array::count() const
{
    return __data != nullptr ? __data->count() : 0;
}

bool Array::getArrayEntry(uint32_t index, Array& array) const
{
    if (__data == nullptr)
        return false;
    HostArray* found = __data->getArrayEntry(index);
    if (found == nullptr)
        return false;
    array = Array(*found);
    found->release();
    return true;
}

bool Array::setArrayEntry(uint32_t index, const Array& array)
{
    return __data != nullptr && __data->setArrayEntry(index, array.__data);
}

bool Array::getDictEntry(uint32_t index, Dictionary& dictionary) const
{
    if (__data == nullptr)
        return false;
    orv::aip::IllustratorDictionary* found = __data->getDictEntry(index);
    if (found == nullptr)
        return false;
    dictionary = __accessCtor(*found);
    found->release();
    return true;
}

bool Array::setDictEntry(uint32_t index, const Dictionary& dictionary)
{
    return __data != nullptr && __data->setDictEntry(index, __accessImpl(dictionary));
}

bool Array::getBoolEntry(uint32_t index, bool& value) const
{
    Entry entry;
    // Kinds must match exactly: an int entry read through getFloatEntry answers false and leaves
    // value untouched, because asFloat accepts only FloatEntryType.
    return getEntry(index, entry) && entry.asBool(value);
}

bool Array::setBoolEntry(uint32_t index, bool value)
{
    return __data != nullptr && __data->setBoolEntry(index, value);
}

bool Array::getIntEntry(uint32_t index, int64_t& value) const
{
    Entry entry;
    return getEntry(index, entry) && entry.asInt(value);
}

bool Array::setIntEntry(uint32_t index, int64_t value)
{
    return __data != nullptr && __data->setIntEntry(index, value);
}

bool Array::getFloatEntry(uint32_t index, double& value) const
{
    Entry entry;
    return getEntry(index, entry) && entry.asFloat(value);
}

bool Array::setFloatEntry(uint32_t index, double value)
{
    return __data != nullptr && __data->setDoubleEntry(index, value);
}

bool Array::getStringEntry(uint32_t index, std::string& value) const
{
    Entry entry;
    return getEntry(index, entry) && entry.asString(value);
}

bool Array::setStringEntry(uint32_t index, const std::string& value)
{
    return __data != nullptr && __data->setStringEntry(index, value);
}


bool Array::getUIDEntry(uint32_t index, UID& uid) const
{
    return __data != nullptr && takeUID(__data->getUIDEntry(index), uid);
}

bool Array::setUIDEntry(uint32_t index, const UID& uid)
{
    // An identifier without a wrapper is refused before the host is called.
    return __data != nullptr && __accessImpl(uid) != nullptr &&
           __data->setUIDEntry(index, __accessImpl(uid));
}

bool Array::getArtEntry(uint32_t index, Art& art) const
{
    return __data != nullptr && takeArt(__data->getArtEntry(index), art);
}

bool Array::setArtEntry(uint32_t index, const Art& art)
{
    return __data != nullptr && __accessImpl(art) != nullptr &&
           __data->setArtEntry(index, __accessImpl(art));
}

Array Array::duplicate() const
{
    // An empty handle and a failed host copy both fall to Array(), which makes a new empty host
    // array rather than an empty handle; a successful copy is adopted, so its count is not raised
    // again.
    HostArray* copy = __data != nullptr ? __data->duplicate() : nullptr;
    if (copy == nullptr)
        return Array();
    return Array(copy);
}

bool Array::swapEntries(uint32_t first, uint32_t second)
{
    return __data != nullptr && __data->swapEntries(first, second);
}

bool Array::clear()
{
    return __data != nullptr && __data->clear();
}

HostArray* Array::__impl() const
{
    return __data;
}

orv::aip::IllustratorArray* __accessImpl(const Array& array)
{
    return array.__impl();
}

Array __accessCtor(const orv::aip::IllustratorArray& array)
{
    return Array(array);
}

} // namespace ai
} // namespace core
} // namespace orv
