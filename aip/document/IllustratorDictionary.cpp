/*
 * Wraps a host dictionary and the host's iterator over its keys. Keys that start with '-' are
 * reserved: every keyed call refuses them and the iterator steps past them. Every setter goes
 * through __set, which holds the present entry, deletes it, stores the new value, and puts the old
 * entry back when storing fails. The static helpers that check keys, clamp reals, test the 32-bit
 * range, acquire the suites and check that the plugin is up are shared with the array wrapper. A
 * dictionary wrapper and its iterators are registered and released the same way as array wrappers,
 * and an iterator holds a count on its dictionary only when it was copied.
 */
#include "aip/document/IllustratorDictionary.h"

#include "aip/document/IllustratorArray.h"
#include "aip/document/IllustratorEntry.h"
#include "aip/document/UID.h"
#include "aip/plugin/BasePlugin.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

#include <cmath>
#include <limits>

namespace orv
{
namespace aip
{

namespace
{

// The bound for __storableReal: any larger real, or any real below its negation, is stored as this
// bound or its negation.
const double largestReal = 3.4028234663852886e38;

const AIDictionarySuite* dicts()
{
    return __orvplugin_sAIDictionary;
}

const AIDictionaryIteratorSuite* iters()
{
    return __orvplugin_sAIDictionaryIterator;
}

bool reserved(const char* key)
{
    // A null key string from the host is not reserved; the iterator passes raw host strings here.
    return key != nullptr && key[0] == '-';
}

} // namespace

// ---- shared helpers

bool IllustratorDictionary::__validKey(const std::string& key)
{
    // For example, "-x" and "" are refused and "x" is accepted.
    return !key.empty() && key[0] != '-';
}

double IllustratorDictionary::__storableReal(double value)
{
    // For example, NaN gives 0.0, 1e39 gives the bound, -1e39 gives its negation, and 2.5 is
    // unchanged.
    if (std::isnan(value))
        return 0.0;
    if (value > largestReal)
        return largestReal;
    if (value < -largestReal)
        return -largestReal;
    return value;
}

bool IllustratorDictionary::__fitsInt32(int64_t value)
{
    // For example, 2147483647 fits and 2147483648 does not; -2147483648 fits.
    return value >= std::numeric_limits<int32_t>::min() &&
           value <= std::numeric_limits<int32_t>::max();
}

void IllustratorDictionary::__acquireSuites()
{
    // Each suite is fetched only while its pointer is still null, so a repeated call costs only
    // the checks.
    if (__orvplugin_sAIArray == nullptr)
        Suite::Acquire(kAIArraySuite, kAIArraySuiteVersion, __orvplugin_sAIArray);
    if (__orvplugin_sAIDictionary == nullptr)
        Suite::Acquire(kAIDictionarySuite, kAIDictionarySuiteVersion, __orvplugin_sAIDictionary);
    if (__orvplugin_sAIEntry == nullptr)
        Suite::Acquire(kAIEntrySuite, kAIEntrySuiteVersion, __orvplugin_sAIEntry);
    if (__orvplugin_sAIRuntime == nullptr)
        Suite::Acquire(kAIRuntimeSuite, kAIRuntimeSuiteVersion, __orvplugin_sAIRuntime);
    Illustrator::acquireDocumentSuite();
    if (__orvplugin_sAIUnicodeString == nullptr)
        Suite::Acquire(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                       __orvplugin_sAIUnicodeString);
}

bool IllustratorDictionary::__pluginUp()
{
    // The plugin counts as up exactly while its globals are live.
    return liveGlobals() != nullptr;
}

// ---- life

IllustratorDictionary::IllustratorDictionary() : Interned(1), __dictionary(nullptr)
{
    // A new host dictionary with count 1 for the caller; without the dictionary suite the
    // reference stays null and every operation answers its failure value.
    __acquireSuites();
    if (dicts() != nullptr)
        dicts()->CreateDictionary(&__dictionary);
    __register(__dictionary);
}

// Takes the reference over with count 0; the destructor gives it back.
IllustratorDictionary::IllustratorDictionary(AIDictionaryRef dictionary)
    : Interned(0), __dictionary(dictionary)
{
    __acquireSuites();
    __register(__dictionary);
}

IllustratorDictionary::~IllustratorDictionary()
{
    // As with arrays, the wrapper is unregistered before the host reference is released.
    if (__dictionary == nullptr)
        return;
    __unregister(__dictionary);
    if (dicts() != nullptr)
        dicts()->Release(__dictionary);
    __dictionary = nullptr;
}

IllustratorDictionary* IllustratorDictionary::__acquire(const IllustratorArray* array,
                                                        uint32_t index)
{
    if (array == nullptr || array->arrayRef() == nullptr)
        return nullptr;
    if (__orvplugin_sAIArray == nullptr)
        Suite::Acquire(kAIArraySuite, kAIArraySuiteVersion, __orvplugin_sAIArray);
    __acquireSuites();
    // A reference is taken only when the suite that gives it back is there.
    if (__orvplugin_sAIArray == nullptr || dicts() == nullptr)
        return nullptr;
    AIDictionaryRef found = nullptr;
    // The index is passed as a signed 32-bit number, just like the array wrapper's indexes.
    if (__orvplugin_sAIArray->GetDictEntry(array->arrayRef(), int32_t(index), &found) != kNoErr)
        return nullptr;
    return __adopt(found);
}

IllustratorDictionary* IllustratorDictionary::acquire(AIArtHandle art)
{
    if (art == nullptr)
        return nullptr;
    // The art suite is not among those __acquireSuites fetches, so it is acquired here.
    Suite::AcquireIfMissing(kAIArtSuite, kAIArtSuiteVersion, __orvplugin_sAIArt);
    __acquireSuites();
    AIDictionaryRef found = nullptr;
    if (__orvplugin_sAIArt == nullptr || dicts() == nullptr ||
        __orvplugin_sAIArt->GetArtDictionary(art, &found) != kNoErr)
        return nullptr;
    return __adopt(found);
}

IllustratorDictionary* IllustratorDictionary::CurrentDocumentDictionary()
{
    // The plugin's state is checked before any suite is touched.
    if (!__pluginUp())
        return nullptr;
    __acquireSuites();
    if (__orvplugin_sAIDocument == nullptr || dicts() == nullptr)
        return nullptr;
    AIDictionaryRef found = nullptr;
    if (__orvplugin_sAIDocument->GetDictionary(&found) != kNoErr)
        return nullptr;
    return __adopt(found);
}

// ---- queries and changes

AIDictionaryRef IllustratorDictionary::dictionaryRef() const
{
    return __dictionary;
}

AIDictKey IllustratorDictionary::__key(const std::string& key) const
{
    // Without the suite the key is null; the setters then stop in __set, which checks dicts()
    // before using the key.
    return dicts() != nullptr ? dicts()->Key(key.c_str()) : nullptr;
}

bool IllustratorDictionary::hasKey(const std::string& key) const
{
    if (!__validKey(key) || __dictionary == nullptr || dicts() == nullptr)
        return false;
    return dicts()->IsKnown(__dictionary, __key(key)) != 0;
}

// Steps, in order: the present entry is held with a reference of ours, the key is deleted, and
// store() runs. If store() fails, the held entry is put back through __handOver, and the held
// reference is given back in any case. For example, setIntEntry("n", 5) over a text entry "n"
// deletes the text, stores 5 and releases the text. If the deletion itself fails, nothing is
// stored and the answer is false.
template <class Store> bool IllustratorDictionary::__set(AIDictKey key, Store store)
{
    if (__dictionary == nullptr || dicts() == nullptr)
        return false;
    // The present entry, with a reference of ours, outlives its deletion until the new value
    // is in; null when there is none, and when the entry suite that gives it back is missing
    // (the host refused it): no reference is taken that could not be given back.
    const AIEntryRef previous =
        __orvplugin_sAIEntry != nullptr ? dicts()->GetEntry(__dictionary, key) : nullptr;
    bool stored = false;
    if (dicts()->DeleteEntry(__dictionary, key) == kNoErr)
    {
        stored = store();
        if (!stored && previous != nullptr)
            IllustratorEntry::__handOver(
                previous, [&] { return dicts()->SetEntry(__dictionary, key, previous); });
    }
    if (previous != nullptr && __orvplugin_sAIEntry != nullptr)
        __orvplugin_sAIEntry->Release(previous);
    return stored;
}

bool IllustratorDictionary::clear()
{
    if (__dictionary == nullptr || dicts() == nullptr)
        return false;
    Iterator walk(this);
    while (!walk.atEnd())
    {
        const std::string key = walk.key();
        ++walk;
        // The entry goes after the iterator has left it.
        if (key.empty() || key[0] == '-')
            return false;
        if (dicts()->DeleteEntry(__dictionary, __key(key)) != kNoErr)
            return false;
    }
    return true;
}

IllustratorDictionary::Iterator* IllustratorDictionary::begin()
{
    // The caller deletes the iterator. It takes no count on this dictionary, so the dictionary
    // must outlive it.
    return new Iterator(this);
}

bool IllustratorDictionary::deleteEntry(const std::string& key)
{
    if (!__validKey(key) || __dictionary == nullptr || dicts() == nullptr)
        return false;
    return dicts()->DeleteEntry(__dictionary, __key(key)) == kNoErr;
}

IllustratorEntry* IllustratorDictionary::getEntry(const std::string& key) const
{
    if (!__validKey(key) || __dictionary == nullptr || dicts() == nullptr)
        return nullptr;
    return IllustratorEntry::__adopt(dicts()->GetEntry(__dictionary, __key(key)));
}

bool IllustratorDictionary::setEntry(const std::string& key, const IllustratorEntry* entry)
{
    // The key is checked here because __set gets only the host key.
    if (entry == nullptr || entry->entryRef() == nullptr || !__validKey(key))
        return false;
    const AIDictKey hostKey = __key(key);
    // The host's setter takes over one reference of the entry; the wrapper keeps its own.
    const AIEntryRef ref = entry->entryRef();
    return __set(hostKey,
                 [&]
                 {
                     return IllustratorEntry::__handOver(
                         ref, [&] { return dicts()->SetEntry(__dictionary, hostKey, ref); });
                 });
}

UID* IllustratorDictionary::getUIDEntry(const std::string& key) const
{
    IllustratorEntry* entry = getEntry(key);
    if (entry == nullptr)
        return nullptr;
    // The entry's count is given back once asUID has made the identifier.
    UID* uid = entry->asUID();
    entry->release();
    return uid;
}

bool IllustratorDictionary::setUIDEntry(const std::string& key, const UID* uid)
{
    // A null uid or reserved key answers false before any entry is made, and a null entry from
    // FromUID makes setEntry answer false.
    if (uid == nullptr || !__validKey(key))
        return false;
    IllustratorEntry* entry = IllustratorEntry::FromUID(uid);
    const bool stored = setEntry(key, entry);
    if (entry != nullptr)
        entry->release();
    return stored;
}

Art* IllustratorDictionary::getArtEntry(const std::string& key) const
{
    UID* uid = __validKey(key) ? getUIDEntry(key) : nullptr;
    if (uid == nullptr)
        return nullptr;
    // The identifier's count is given back once its art has been taken.
    Art* art = uid->art();
    uid->release();
    return art;
}

bool IllustratorDictionary::setArtEntry(const std::string& key, const Art* art)
{
    if (art == nullptr || !__validKey(key))
        return false;
    IllustratorEntry* entry = IllustratorEntry::FromArt(art);
    const bool stored = setEntry(key, entry);
    if (entry != nullptr)
        entry->release();
    return stored;
}

IllustratorArray* IllustratorDictionary::getArrayEntry(const std::string& key) const
{
    if (!__validKey(key))
        return nullptr;
    // The dictionary suite, the plugin check and the count for the caller are left to
    // IllustratorArray::__acquire.
    return IllustratorArray::__acquire(this, key);
}

bool IllustratorDictionary::setArrayEntry(const std::string& key, const IllustratorArray* array)
{
    if (array == nullptr || array->arrayRef() == nullptr || !__validKey(key))
        return false;
    const AIDictKey hostKey = __key(key);
    return __set(
        hostKey,
        [&] { return dicts()->SetArrayEntry(__dictionary, hostKey, array->arrayRef()) == kNoErr; });
}

IllustratorDictionary* IllustratorDictionary::getDictEntry(const std::string& key) const
{
    // Like CurrentDocumentDictionary, this needs the plugin to be up.
    if (!__validKey(key) || !__pluginUp() || __dictionary == nullptr || dicts() == nullptr)
        return nullptr;
    AIDictionaryRef found = nullptr;
    dicts()->GetDictEntry(__dictionary, __key(key), &found);
    return __adopt(found);
}

bool IllustratorDictionary::setDictEntry(const std::string& key,
                                         const IllustratorDictionary* dictionary)
{
    if (dictionary == nullptr || dictionary->dictionaryRef() == nullptr || !__validKey(key))
        return false;
    const AIDictKey hostKey = __key(key);
    return __set(hostKey,
                 [&] {
                     return dicts()->SetDictEntry(__dictionary, hostKey,
                                                  dictionary->dictionaryRef()) == kNoErr;
                 });
}

bool IllustratorDictionary::getBoolEntry(const std::string& key) const
{
    if (!__validKey(key) || __dictionary == nullptr || dicts() == nullptr)
        return false;
    AIBoolean value = false;
    // An entry that is missing or of another kind reads as false unless the host writes the value.
    dicts()->GetBooleanEntry(__dictionary, __key(key), &value);
    return value != 0;
}

bool IllustratorDictionary::setBoolEntry(const std::string& key, bool value)
{
    if (!__validKey(key))
        return false;
    const AIDictKey hostKey = __key(key);
    return __set(
        hostKey,
        [&] { return dicts()->SetBooleanEntry(__dictionary, hostKey, value ? 1 : 0) == kNoErr; });
}

int64_t IllustratorDictionary::getIntEntry(const std::string& key) const
{
    if (!__validKey(key) || __dictionary == nullptr || dicts() == nullptr)
        return 0;
    int32_t value = 0;
    // As with arrays, an entry that is not an integer reads as 0 unless the host writes it.
    dicts()->GetIntegerEntry(__dictionary, __key(key), &value);
    return value;
}

bool IllustratorDictionary::setIntEntry(const std::string& key, int64_t value)
{
    // The host keeps 32 bits; a wider value is refused rather than cut.
    if (!__validKey(key) || !__fitsInt32(value))
        return false;
    const AIDictKey hostKey = __key(key);
    return __set(
        hostKey,
        [&] { return dicts()->SetIntegerEntry(__dictionary, hostKey, int32_t(value)) == kNoErr; });
}

double IllustratorDictionary::getDoubleEntry(const std::string& key) const
{
    if (!__validKey(key) || __dictionary == nullptr || dicts() == nullptr)
        return 0.0;
    AIReal value = 0.0;
    dicts()->GetRealEntry(__dictionary, __key(key), &value);
    return value;
}

bool IllustratorDictionary::setDoubleEntry(const std::string& key, double value)
{
    if (!__validKey(key))
        return false;
    const AIDictKey hostKey = __key(key);
    return __set(
        hostKey, [&]
        { return dicts()->SetRealEntry(__dictionary, hostKey, __storableReal(value)) == kNoErr; });
}

std::string IllustratorDictionary::getStringEntry(const std::string& key) const
{
    if (!__validKey(key) || __dictionary == nullptr || dicts() == nullptr)
        return std::string();
    const AIDictKey hostKey = __key(key);
    ai::UnicodeString text;
    if (dicts()->GetUnicodeStringEntry(__dictionary, hostKey, text) == kNoErr)
        return uStringToStdString(text);
    const char* bytes = nullptr;
    dicts()->GetStringEntry(__dictionary, hostKey, &bytes);
    return bytes != nullptr ? std::string(bytes) : std::string();
}

// Unlike getStringEntry, this tells a missing entry from an empty one. On false the text is left
// untouched. On a byte-string entry, the second read fills it.
bool IllustratorDictionary::readStringEntry(const std::string& key, std::string& text) const
{
    if (!__validKey(key) || __dictionary == nullptr || dicts() == nullptr)
        return false;
    const AIDictKey hostKey = __key(key);
    ai::UnicodeString unicode;
    // A missing key gives some error other than kWrongTypeErr, and the answer is false without a
    // second read.
    const AIErr err = dicts()->GetUnicodeStringEntry(__dictionary, hostKey, unicode);
    if (err == kNoErr)
    {
        text = uStringToStdString(unicode);
        return true;
    }
    // Only an entry of the other text kind is read again.
    const char* bytes = nullptr;
    if (err != kWrongTypeErr ||
        dicts()->GetStringEntry(__dictionary, hostKey, &bytes) != kNoErr)
        return false;
    text = bytes != nullptr ? std::string(bytes) : std::string();
    return true;
}

bool IllustratorDictionary::setStringEntry(const std::string& key, const std::string& text)
{
    if (!__validKey(key))
        return false;
    const AIDictKey hostKey = __key(key);
    return __set(hostKey,
                 [&]
                 {
                     // Text is always written as a Unicode entry, even over a byte-string one.
                     return dicts()->SetUnicodeStringEntry(__dictionary, hostKey,
                                                           stdStringToUString(text)) == kNoErr;
                 });
}

int32_t IllustratorDictionary::__internalRefCount() const
{
    // A reference the host did not add is not given back.
    if (__dictionary == nullptr || dicts() == nullptr || dicts()->AddRef(__dictionary) <= 0)
        return 0;
    return dicts()->Release(__dictionary);
}

// ---- iterator

IllustratorDictionary::Iterator::Iterator(IllustratorDictionary* dictionary)
    : __ownsCount(false), __dictionary(dictionary), __iterator(nullptr)
{
    // The iterator starts on the first key that is not reserved. Without the dictionary or a suite
    // it has no host iterator and is at its end at once.
    if (__orvplugin_sAIDictionaryIterator == nullptr)
        Suite::Acquire(kAIDictionaryIteratorSuite, kAIDictionaryIteratorSuiteVersion,
                       __orvplugin_sAIDictionaryIterator);
    // Without the iterator suite a host iterator could never be given back.
    if (__dictionary == nullptr || __dictionary->dictionaryRef() == nullptr || dicts() == nullptr ||
        iters() == nullptr)
        return;
    // A failed Begin leaves no host iterator, so atEnd answers true.
    if (dicts()->Begin(__dictionary->dictionaryRef(), &__iterator) != kNoErr)
        __iterator = nullptr;
    __skipReserved();
}

IllustratorDictionary::Iterator::Iterator(const Iterator& other)
    : __ownsCount(false), __dictionary(nullptr), __iterator(nullptr)
{
    // A copy takes its own count on the dictionary and its own host iterator, so the copy and the
    // original can be destroyed in either order.
    __copyFrom(other);
}

IllustratorDictionary::Iterator& IllustratorDictionary::Iterator::operator=(const Iterator& other)
{
    // Without this check, __giveUp would clear this iterator before __copyFrom reads from it.
    if (this == &other)
        return *this;
    __giveUp();
    __copyFrom(other);
    return *this;
}

IllustratorDictionary::Iterator::~Iterator()
{
    __giveUp();
}

void IllustratorDictionary::Iterator::__copyFrom(const Iterator& other)
{
    __dictionary = acquire(other.__dictionary);
    // Only a count actually obtained is given back later in __giveUp.
    __ownsCount = __dictionary != nullptr;
    __iterator = nullptr;
    if (other.__iterator != nullptr && iters() != nullptr &&
        iters()->Copy(other.__iterator, &__iterator) != kNoErr)
        __iterator = nullptr;
}

void IllustratorDictionary::Iterator::__giveUp()
{
    // The host iterator goes first, then the dictionary count, if this iterator took one.
    if (__iterator != nullptr && iters() != nullptr)
        iters()->Release(__iterator);
    __iterator = nullptr;
    if (__ownsCount && __dictionary != nullptr)
        __dictionary->release();
    __dictionary = nullptr;
    __ownsCount = false;
}

void IllustratorDictionary::Iterator::__skipReserved()
{
    if (__iterator == nullptr || iters() == nullptr || dicts() == nullptr)
        return;
    // A failed Next stops the skipping where it is.
    while (!iters()->AtEnd(__iterator) &&
           reserved(dicts()->GetKeyString(iters()->GetKey(__iterator))))
    {
        if (iters()->Next(__iterator) != kNoErr)
            break;
    }
}

bool IllustratorDictionary::Iterator::atEnd() const
{
    if (__iterator == nullptr || iters() == nullptr)
        return true;
    return iters()->AtEnd(__iterator) != 0;
}

std::string IllustratorDictionary::Iterator::key() const
{
    // At the end, and without the suite, the key is an empty string.
    if (atEnd() || dicts() == nullptr)
        return std::string();
    const char* text = dicts()->GetKeyString(iters()->GetKey(__iterator));
    return text != nullptr ? std::string(text) : std::string();
}

IllustratorEntry* IllustratorDictionary::Iterator::value() const
{
    if (atEnd() || __dictionary == nullptr || __dictionary->dictionaryRef() == nullptr)
        return nullptr;
    const std::string text = key();
    // The entry is looked up again by its key, so a reserved key gives null.
    if (!__validKey(text))
        return nullptr;
    return IllustratorEntry::__adopt(
        dicts()->GetEntry(__dictionary->dictionaryRef(), __dictionary->__key(text)));
}

bool IllustratorDictionary::Iterator::operator==(const Iterator& other) const
{
    // Without the iterator suite no two iterators compare equal, not even one with itself.
    if (iters() == nullptr)
        return false;
    return iters()->IsEqual(__iterator, other.__iterator) != 0;
}

bool IllustratorDictionary::Iterator::operator!=(const Iterator& other) const
{
    return !(*this == other);
}

IllustratorDictionary::Iterator& IllustratorDictionary::Iterator::operator++()
{
    if (__iterator != nullptr && iters() != nullptr)
    {
        iters()->Next(__iterator);
        __skipReserved();
    }
    return *this;
}

IllustratorDictionary::Iterator IllustratorDictionary::Iterator::operator++(int)
{
    // The saved copy takes its own count and host iterator, and gives them back when it is
    // destroyed.
    Iterator before(*this);
    ++*this;
    return before;
}

IllustratorDictionary::Iterator& IllustratorDictionary::Iterator::operator--()
{
    // Only forward steps skip reserved keys; a step back can land on one.
    if (__iterator != nullptr && iters() != nullptr)
        iters()->Prev(__iterator);
    return *this;
}

IllustratorDictionary::Iterator IllustratorDictionary::Iterator::operator--(int)
{
    Iterator before(*this);
    --*this;
    return before;
}

AIDictionaryIterator IllustratorDictionary::Iterator::iterator() const
{
    // The host iterator still belongs to this wrapper, which releases it.
    return __iterator;
}

} // namespace aip
} // namespace orv
