/*
 * Wraps one host array reference and passes each operation to the host's array suite through
 * arrays(). Every method first checks that the reference and the suite are there, and otherwise
 * answers its failure value: false, 0, 0.0, null or an empty string. The typed getters and setters
 * convert between this wrapper's types and the host's. Indexes become signed 32-bit numbers.
 * Integers are checked against 32 bits. Reals are clamped by the dictionary's helper. Strings are
 * read as Unicode first. A wrapper is registered under its reference when it is built and
 * unregistered before the reference is released, and quickSort reorders entries in place through
 * swapEntries.
 */
#include "aip/document/IllustratorArray.h"

#include "aip/document/IllustratorDictionary.h"
#include "aip/document/IllustratorEntry.h"
#include "aip/document/UID.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

namespace orv
{
namespace aip
{

namespace
{

// The pointer stays null until some caller acquires the suite, so every use below checks it first.
const AIArraySuite* arrays()
{
    return __orvplugin_sAIArray;
}

// The host counts indexes as signed 32-bit numbers; one past its range reaches it as a
// negative index, which it refuses like any other index past the end.
int32_t hostIndex(uint32_t index)
{
    // For example, index 2147483648 converts to -2147483648.
    return int32_t(index);
}

} // namespace

IllustratorArray::IllustratorArray() : Interned(1), __array(nullptr)
{
    // The suites are acquired before arrays() is read; without the array suite the reference stays
    // null and every later operation answers its failure value.
    IllustratorDictionary::__acquireSuites();
    if (arrays() != nullptr)
        arrays()->CreateArray(&__array);
    __register(__array);
}

IllustratorArray::IllustratorArray(AIArrayRef array) : Interned(0), __array(array)
{
    // The reference is taken over with count 0, and the destructor gives it back to the host.
    IllustratorDictionary::__acquireSuites();
    __register(__array);
}

IllustratorArray::~IllustratorArray()
{
    // A wrapper without a reference has nothing to unregister or release.
    if (__array == nullptr)
        return;
    // Unregistering comes before Release, so the map never names a reference the host may already
    // have freed.
    __unregister(__array);
    if (arrays() != nullptr)
        arrays()->Release(__array);
    __array = nullptr;
}

IllustratorArray* IllustratorArray::__acquire(const IllustratorDictionary* dictionary,
                                              const std::string& key)
{
    // This is static and can run before any constructor has called __acquireSuites, so it fetches
    // the array suite itself.
    if (arrays() == nullptr)
        Suite::Acquire(kAIArraySuite, kAIArraySuiteVersion, __orvplugin_sAIArray);
    // A reference is taken only when the suite that gives it back is there.
    if (dictionary == nullptr || dictionary->dictionaryRef() == nullptr ||
        __orvplugin_sAIDictionary == nullptr || arrays() == nullptr ||
        !IllustratorDictionary::__pluginUp())
        return nullptr;
    AIArrayRef found = nullptr;
    // Any host error answers null and makes no wrapper.
    if (__orvplugin_sAIDictionary->GetArrayEntry(dictionary->dictionaryRef(),
                                                 dictionary->__key(key), &found) != kNoErr)
        return nullptr;
    return __adopt(found);
}

AIArrayRef IllustratorArray::arrayRef() const
{
    return __array;
}

uint32_t IllustratorArray::count() const
{
    if (__array == nullptr || arrays() == nullptr)
        return 0;
    // A negative count from the host is read as an empty array.
    const int32_t count = arrays()->Count(__array);
    return count > 0 ? uint32_t(count) : 0;
}

bool IllustratorArray::clear()
{
    if (__array == nullptr || arrays() == nullptr)
        return false;
    // The host moves the remaining entries down after each deletion, so deleting index 0 over and
    // over empties the array. With 3 entries this runs three times, and the count is read again
    // each pass.
    while (count() != 0)
    {
        if (arrays()->DeleteEntry(__array, 0) != kNoErr)
            return false;
    }
    return true;
}

bool IllustratorArray::deleteEntry(uint32_t index)
{
    if (__array == nullptr || arrays() == nullptr)
        return false;
    return arrays()->DeleteEntry(__array, hostIndex(index)) == kNoErr;
}

IllustratorEntry* IllustratorArray::getEntry(uint32_t index) const
{
    if (__array == nullptr || arrays() == nullptr)
        return nullptr;
    return IllustratorEntry::__adopt(arrays()->GetEntry(__array, hostIndex(index)));
}

IllustratorEntry* IllustratorArray::operator[](uint32_t index) const
{
    return getEntry(index);
}

bool IllustratorArray::__set(uint32_t index, const IllustratorEntry* entry, bool append)
{
    if (entry == nullptr || entry->entryRef() == nullptr || __array == nullptr ||
        arrays() == nullptr)
        return false;
    // The host's setter takes over one reference of the entry; the wrapper keeps its own.
    const AIEntryRef ref = entry->entryRef();
    // appendEntry passes 0 as the index, and the append branch never reads it.
    return IllustratorEntry::__handOver(ref,
                                        [&]
                                        {
                                            return append ? arrays()->AppendEntry(__array, ref)
                                                          : arrays()->SetEntry(
                                                                __array, hostIndex(index), ref);
                                        });
}

bool IllustratorArray::setEntry(uint32_t index, const IllustratorEntry* entry)
{
    return __set(index, entry, false);
}

bool IllustratorArray::appendEntry(const IllustratorEntry* entry)
{
    return __set(0, entry, true);
}

UID* IllustratorArray::getUIDEntry(uint32_t index) const
{
    // getEntry gives one count. It is given back whether or not asUID finds an identifier, and the
    // UID carries its own count for the caller.
    IllustratorEntry* entry = getEntry(index);
    if (entry == nullptr)
        return nullptr;
    UID* uid = entry->asUID();
    entry->release();
    return uid;
}

bool IllustratorArray::setUIDEntry(uint32_t index, const UID* uid)
{
    // A null uid, or an entry FromUID cannot make, answers false with no host call. The local
    // entry's count is always given back.
    IllustratorEntry* entry = uid != nullptr ? IllustratorEntry::FromUID(uid) : nullptr;
    const bool stored = entry != nullptr && setEntry(index, entry);
    if (entry != nullptr)
        entry->release();
    return stored;
}

Art* IllustratorArray::getArtEntry(uint32_t index) const
{
    if (__array == nullptr || arrays() == nullptr)
        return nullptr;
    // The reference the host hands out goes straight into the conversion: a group of layers
    // resolves its members this way, thousands at a time, and needs no entry wrapper.
    return IllustratorEntry::__artOfOwnedEntry(arrays()->GetEntry(__array, hostIndex(index)));
}

bool IllustratorArray::setArtEntry(uint32_t index, const Art* art)
{
    // The same pattern as setUIDEntry: the entry made from the art is released after setEntry,
    // whatever the outcome.
    IllustratorEntry* entry = art != nullptr ? IllustratorEntry::FromArt(art) : nullptr;
    const bool stored = entry != nullptr && setEntry(index, entry);
    if (entry != nullptr)
        entry->release();
    return stored;
}

bool IllustratorArray::swapEntries(uint32_t first, uint32_t second)
{
    // The bounds check here is the one quickSort relies on. With 3 entries, swapEntries(1, 3)
    // answers false before any host call.
    if (first == second || __array == nullptr || arrays() == nullptr)
        return false;
    const uint32_t n = count();
    if (first >= n || second >= n)
        return false;
    return arrays()->SwapEntries(__array, hostIndex(first), __array, hostIndex(second)) == kNoErr;
}

IllustratorArray* IllustratorArray::getArrayEntry(uint32_t index) const
{
    // Like the dictionary lookups, this answers null while the plugin's globals are not live.
    if (__array == nullptr || arrays() == nullptr || !IllustratorDictionary::__pluginUp())
        return nullptr;
    AIArrayRef found = nullptr;
    if (arrays()->GetArrayEntry(__array, hostIndex(index), &found) != kNoErr)
        return nullptr;
    return __adopt(found);
}

bool IllustratorArray::setArrayEntry(uint32_t index, const IllustratorArray* array)
{
    if (array == nullptr || array->arrayRef() == nullptr || __array == nullptr ||
        arrays() == nullptr)
        return false;
    // The argument wrapper's own count is not changed here.
    return arrays()->SetArrayEntry(__array, hostIndex(index), array->arrayRef()) == kNoErr;
}

IllustratorDictionary* IllustratorArray::getDictEntry(uint32_t index) const
{
    // The lookup and the count for the caller are left to the dictionary's __acquire.
    return IllustratorDictionary::__acquire(this, index);
}

bool IllustratorArray::setDictEntry(uint32_t index, const IllustratorDictionary* dictionary)
{
    if (dictionary == nullptr || dictionary->dictionaryRef() == nullptr || __array == nullptr ||
        arrays() == nullptr)
        return false;
    return arrays()->SetDictEntry(__array, hostIndex(index), dictionary->dictionaryRef()) == kNoErr;
}

bool IllustratorArray::getBoolEntry(uint32_t index) const
{
    if (__array == nullptr || arrays() == nullptr)
        return false;
    AIBoolean value = false;
    // The host's result is not checked; a failed read answers the preset false unless the host
    // wrote the value.
    arrays()->GetBooleanEntry(__array, hostIndex(index), &value);
    return value != 0;
}

bool IllustratorArray::setBoolEntry(uint32_t index, bool value)
{
    if (__array == nullptr || arrays() == nullptr)
        return false;
    return arrays()->SetBooleanEntry(__array, hostIndex(index), value ? 1 : 0) == kNoErr;
}

int64_t IllustratorArray::getIntEntry(uint32_t index) const
{
    if (__array == nullptr || arrays() == nullptr)
        return 0;
    int32_t value = 0;
    arrays()->GetIntegerEntry(__array, hostIndex(index), &value);
    // The 32-bit value widens to the 64-bit return type unchanged.
    return value;
}

bool IllustratorArray::setIntEntry(uint32_t index, int64_t value)
{
    // The host keeps 32 bits; a wider value is refused rather than cut.
    if (!IllustratorDictionary::__fitsInt32(value) || __array == nullptr || arrays() == nullptr)
        return false;
    // The cast cannot cut the value, because __fitsInt32 has already held.
    return arrays()->SetIntegerEntry(__array, hostIndex(index), int32_t(value)) == kNoErr;
}

double IllustratorArray::getDoubleEntry(uint32_t index) const
{
    if (__array == nullptr || arrays() == nullptr)
        return 0.0;
    AIReal value = 0.0;
    arrays()->GetRealEntry(__array, hostIndex(index), &value);
    return value;
}

bool IllustratorArray::setDoubleEntry(uint32_t index, double value)
{
    if (__array == nullptr || arrays() == nullptr)
        return false;
    // NaN is stored as 0 and out-of-range reals as the helper's bound.
    return arrays()->SetRealEntry(__array, hostIndex(index),
                                  IllustratorDictionary::__storableReal(value)) == kNoErr;
}

std::string IllustratorArray::getStringEntry(uint32_t index) const
{
    if (__array == nullptr || arrays() == nullptr)
        return std::string();
    ai::UnicodeString text;
    // Unicode text is tried first; if it fails, the byte string is read, and a null pointer gives
    // an empty string.
    if (arrays()->GetUnicodeStringEntry(__array, hostIndex(index), text) == kNoErr)
        return uStringToStdString(text);
    const char* bytes = nullptr;
    arrays()->GetStringEntry(__array, hostIndex(index), &bytes);
    return bytes != nullptr ? std::string(bytes) : std::string();
}

bool IllustratorArray::setStringEntry(uint32_t index, const std::string& text)
{
    if (__array == nullptr || arrays() == nullptr)
        return false;
    // Text is always written as a Unicode entry.
    return arrays()->SetUnicodeStringEntry(__array, hostIndex(index), stdStringToUString(text)) ==
           kNoErr;
}

IllustratorArray* IllustratorArray::duplicate() const
{
    if (__array == nullptr || arrays() == nullptr)
        return nullptr;
    AIArrayRef copy = nullptr;
    if (arrays()->Copy(__array, &copy) != kNoErr || copy == nullptr)
        return nullptr;
    // The one-argument constructor starts at count 0 and registers the copy, and acquire adds the
    // caller's one count.
    IllustratorArray* wrapper = new IllustratorArray(copy);
    wrapper->acquire();
    return wrapper;
}

// This does no checks: it is called only from __sort, after quickSort has checked the reference
// and the suite. An entry the host does not fill reads as 0.
int32_t IllustratorArray::__sortValue(uint32_t index) const
{
    int32_t value = 0;
    arrays()->GetIntegerEntry(__array, hostIndex(index), &value);
    return value;
}

void IllustratorArray::quickSort(uint32_t low, uint32_t high)
{
    if (__array == nullptr || arrays() == nullptr)
        return;
    const uint32_t n = count();
    // Checking for an empty array first keeps n - 1 from wrapping to 4294967295.
    if (n == 0)
        return;
    // Places past the end hold no entry and cannot be swapped; sorting over them would never
    // end once a value that must move meets one of them.
    if (high >= n)
        high = n - 1;
    __sort(low, high, n);
}

// The middle entry is swapped to low and becomes the pivot. i moves up past values no greater than
// it, and j moves down past greater ones; each pair found out of place is swapped. When i passes
// j, the pivot goes to j, and both sides are sorted the same way. For values 3, 1, 2 the pivot
// becomes 1 and j stops at 0. The pass on indexes 1 and 2 then swaps them, giving 1, 2, 3.
void IllustratorArray::__sort(uint32_t low, uint32_t high, uint32_t n)
{
    if (low >= high)
        return;
    const uint32_t middle = uint32_t(low + high) / 2;
    if (middle != low && low < n && middle < n)
        swapEntries(low, middle);
    const int32_t pivot = __sortValue(low);
    uint32_t i = low + 1;
    uint32_t j = high;
    for (;;)
    {
        while (i <= high && __sortValue(i) <= pivot)
            ++i;
        if (j != 0 && j >= low)
        {
            while (__sortValue(j) > pivot && j > low)
                --j;
        }
        if (i < j && i < n && j < n)
            swapEntries(i, j);
        if (i > j)
            break;
    }
    // The pivot moves into j, its final place.
    if (j != low && low < n && j < n)
        swapEntries(low, j);
    // When j is 0, j - 1 would wrap, so the left side is skipped.
    if (j != 0)
        __sort(low, j - 1, n);
    __sort(j + 1, high, n);
}

int32_t IllustratorArray::__internalRefCount() const
{
    // A reference the host did not add is not given back.
    if (__array == nullptr || arrays() == nullptr || arrays()->AddRef(__array) <= 0)
        return 0;
    return arrays()->Release(__array);
}

} // namespace aip
} // namespace orv
