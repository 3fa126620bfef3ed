/*
 * Owns every dictionary, array, entry, iterator, identifier and identifier-reference record of the
 * host's dictionary services, plus the interned keys. Each record lives in a per-kind vector of
 * unique_ptr for as long as the Dictionaries object does, so its address stays valid after it
 * dies. Whether a record is alive is its alive flag plus membership in a per-kind handle set.
 * Handles from plug-ins are checked against those sets before any cast, so a dead or unknown
 * pointer answers null. Reference counts fall through release, which cascades from containers to
 * their entries and from entries to what they hold. Stores refuse any entry that would make a
 * cycle, and dead identifier references wait in a quarantine before their records are reused.
 */
#include "platform/host/Dictionaries.h"

#include "platform/host/Document.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace orv
{
namespace host
{

EntryRecord* DictionaryRecord::find(const KeyRecord* key) const
{
    // Keys are interned by key(), so one text always maps to one KeyRecord, and looking up by the
    // key pointer matches by text.
    auto it = slots.findKey(key);
    return it == slots.end() ? nullptr : it->second.entry;
}

std::vector<std::string> DictionaryRecord::keys() const
{
    std::vector<std::string> out;
    // The answer follows the iteration order of slots, one text per slot.
    for (const auto& slot : slots)
        out.push_back(slot.second.key->text);
    return out;
}

Dictionaries::~Dictionaries() = default;

// Ownership moves into the vector, and nothing here erases from these vectors. A released record's
// memory therefore stays in place, which lets the handle sets and alive flags reject stale handles
// without touching freed memory.
template <class T>
T* Dictionaries::adopt(std::vector<std::unique_ptr<T>>& owner, std::unique_ptr<T> t)
{
    owner.push_back(std::move(t));
    return owner.back().get();
}

const KeyRecord* Dictionaries::key(const std::string& text)
{
    // An empty text has no key; callers get null and must treat that as a bad key.
    if (text.empty())
        return nullptr;
    auto it = __keys.find(text);
    if (it != __keys.end())
        return it->second.get();
    // First use of a text creates its record. It is also listed in __keyHandles, because findKey
    // accepts only addresses it handed out.
    std::unique_ptr<KeyRecord> record(new KeyRecord{text});
    const KeyRecord* out = record.get();
    __keys.emplace(text, std::move(record));
    __keyHandles.insert(out);
    return out;
}

const KeyRecord* Dictionaries::findKey(const void* handle) const
{
    // The set is checked before the cast, so an arbitrary pointer answers null rather than being
    // read.
    return __keyHandles.count(handle) ? static_cast<const KeyRecord*>(handle) : nullptr;
}

DictionaryRecord* Dictionaries::newDictionary()
{
    DictionaryRecord* record =
        adopt(__dictionaries, std::unique_ptr<DictionaryRecord>(new DictionaryRecord));
    __liveDictionaries.insert(record);
    return record;
}

ArrayRecord* Dictionaries::newArray()
{
    ArrayRecord* record = adopt(__arrays, std::unique_ptr<ArrayRecord>(new ArrayRecord));
    __liveArrays.insert(record);
    return record;
}

EntryRecord* Dictionaries::newEntry(AIEntryType kind)
{
    EntryRecord* record = adopt(__entries, std::unique_ptr<EntryRecord>(new EntryRecord));
    record->kind = kind;
    // Each factory registers the new record in its live set, and that set is what the find
    // functions consult.
    __liveEntries.insert(record);
    return record;
}

EntryRecord* Dictionaries::newBoolean(bool value)
{
    EntryRecord* entry = newEntry(kAIBooleanEntryType);
    entry->boolean = value;
    return entry;
}

EntryRecord* Dictionaries::newInteger(int32_t value)
{
    EntryRecord* entry = newEntry(kAIIntegerEntryType);
    entry->integer = value;
    return entry;
}

EntryRecord* Dictionaries::newReal(AIReal value)
{
    EntryRecord* entry = newEntry(kAIRealEntryType);
    entry->real = value;
    return entry;
}

EntryRecord* Dictionaries::newText(AIEntryType kind, const std::string& text)
{
    EntryRecord* entry = newEntry(kind);
    entry->text = text;
    return entry;
}

EntryRecord* Dictionaries::newDictionaryEntry(DictionaryRecord* dictionary)
{
    EntryRecord* entry = newEntry(kAIDictionaryEntryType);
    entry->dictionary = dictionary;
    // The entry takes its own reference to the dictionary. The caller's reference is untouched,
    // which is why DeepCopy releases its copy right after wrapping it.
    retain(dictionary);
    return entry;
}

EntryRecord* Dictionaries::newArrayEntry(ArrayRecord* array)
{
    EntryRecord* entry = newEntry(kAIArrayEntryType);
    entry->array = array;
    retain(array);
    return entry;
}

IteratorRecord* Dictionaries::newIterator(DictionaryRecord* dictionary, uint64_t position)
{
    IteratorRecord* record =
        adopt(__iterators, std::unique_ptr<IteratorRecord>(new IteratorRecord));
    record->dictionary = dictionary;
    record->position = position;
    // An iterator pins its dictionary. releaseIterator gives that reference back.
    retain(dictionary);
    __liveIterators.insert(record);
    return record;
}

UIDRecord* Dictionaries::newUID(Document* document)
{
    UIDRecord* record = adopt(__uids, std::unique_ptr<UIDRecord>(new UIDRecord));
    record->document = document;
    __liveUIDs.insert(record);
    return record;
}

UIDREFRecord* Dictionaries::newUIDREF(UIDRecord* uid)
{
    UIDREFRecord* record = nullptr;
    // A dead identifier reference is reused only once at least uidrefQuarantine of them are
    // waiting, and then the one that died first is taken. A stale handle therefore keeps answering
    // null for a while before its address can mean a new reference. The reused record is reset to
    // defaults before use.
    if (__deadUIDREFs.size() >= uidrefQuarantine)
    {
        record = __deadUIDREFs.front();
        __deadUIDREFs.pop_front();
        *record = UIDREFRecord();
    }
    else
    {
        record = adopt(__uidrefs, std::unique_ptr<UIDREFRecord>(new UIDREFRecord));
        // Only new records enter __uidrefHandles, and dead ones never leave it. This is why
        // findUIDREF also checks alive, and why the live count is kept in __liveUIDREFCount.
        __uidrefHandles.insert(record);
    }
    record->uid = uid;
    retain(uid);
    ++__liveUIDREFCount;
    return record;
}

EntryRecord* Dictionaries::newUIDEntry(UIDRecord* uid)
{
    EntryRecord* entry = newEntry(kAIUIDEntryType);
    entry->uid = uid;
    retain(uid);
    return entry;
}

EntryRecord* Dictionaries::newUIDREFEntry(UIDREFRecord* ref)
{
    EntryRecord* entry = newEntry(kAIUIDReferenceEntryType);
    entry->uidref = ref;
    retain(ref);
    // holders counts the entries that point at this reference, apart from refs. A dead reference
    // is quarantined only when no entry holds it, so reuse never changes what a live entry points
    // at.
    ++ref->holders;
    return entry;
}

UIDRecord* Dictionaries::findUID(const void* handle) const
{
    return __liveUIDs.count(handle) ? static_cast<UIDRecord*>(const_cast<void*>(handle)) : nullptr;
}

UIDREFRecord* Dictionaries::findUIDREF(const void* handle) const
{
    if (__uidrefHandles.count(handle) == 0)
        return nullptr;
    UIDREFRecord* record = static_cast<UIDREFRecord*>(const_cast<void*>(handle));
    // The record is known, so reading alive is valid even after it died; a dead one answers null.
    return record->alive ? record : nullptr;
}

DictionaryRecord* Dictionaries::findDictionary(const void* handle) const
{
    return __liveDictionaries.count(handle)
               ? static_cast<DictionaryRecord*>(const_cast<void*>(handle))
               : nullptr;
}

ArrayRecord* Dictionaries::findArray(const void* handle) const
{
    return __liveArrays.count(handle) ? static_cast<ArrayRecord*>(const_cast<void*>(handle))
                                      : nullptr;
}

EntryRecord* Dictionaries::findEntry(const void* handle) const
{
    return __liveEntries.count(handle) ? static_cast<EntryRecord*>(const_cast<void*>(handle))
                                       : nullptr;
}

IteratorRecord* Dictionaries::findIterator(const void* handle) const
{
    return __liveIterators.count(handle) ? static_cast<IteratorRecord*>(const_cast<void*>(handle))
                                         : nullptr;
}

bool Dictionaries::isLive(Kind kind, const void* handle) const
{
    switch (kind)
    {
    case Kind::Dictionary:
        return findDictionary(handle) != nullptr;
    case Kind::Array:
        return findArray(handle) != nullptr;
    case Kind::Entry:
        return findEntry(handle) != nullptr;
    case Kind::Iterator:
        return findIterator(handle) != nullptr;
    case Kind::UID:
        return findUID(handle) != nullptr;
    case Kind::UIDREF:
        return findUIDREF(handle) != nullptr;
    }
    return false;
}

void Dictionaries::__died(const void* record)
{
    // Reach marks from noteReached die with the record, so a record later made at the same address
    // starts unmarked.
    __reachedBy.erase(record);
    // A mark of a refused release belongs to the record, not to its address: identifier
    // references come back from their quarantine at the addresses of dead ones, and a new one
    // owes nothing to what an earlier one kept. During the host's own end there is nothing
    // left to tell.
    if (Host* host = Host::instance())
        host->faults().forgetKept(record);
}

// Answers the new count, or -1 for a dead or unknown handle. Iterators cannot be retained, so they
// always answer -1.
int32_t Dictionaries::addRef(Kind kind, const void* handle)
{
    switch (kind)
    {
    case Kind::Dictionary:
        if (DictionaryRecord* record = findDictionary(handle))
            return ++record->refs;
        return -1;
    case Kind::Array:
        if (ArrayRecord* record = findArray(handle))
            return ++record->refs;
        return -1;
    case Kind::Entry:
        if (EntryRecord* record = findEntry(handle))
            return ++record->refs;
        return -1;
    case Kind::Iterator:
        return -1;
    case Kind::UID:
        if (UIDRecord* record = findUID(handle))
            return ++record->refs;
        return -1;
    case Kind::UIDREF:
        if (UIDREFRecord* record = findUIDREF(handle))
            return ++record->refs;
        return -1;
    }
    return -1;
}

int32_t Dictionaries::release(Kind kind, const void* handle)
{
    // left is the count after this release, taken before release() may cascade. For example, refs
    // 1 gives left 0 and the record dies. Any negative result, from an unknown or dead handle or
    // from an iterator, is counted as an over-release of that kind.
    int32_t left = -1;
    switch (kind)
    {
    case Kind::Dictionary:
        if (DictionaryRecord* record = findDictionary(handle))
        {
            left = record->refs - 1;
            release(record);
        }
        break;
    case Kind::Array:
        if (ArrayRecord* record = findArray(handle))
        {
            left = record->refs - 1;
            release(record);
        }
        break;
    case Kind::Entry:
        if (EntryRecord* record = findEntry(handle))
        {
            left = record->refs - 1;
            release(record);
        }
        break;
    case Kind::Iterator:
        break;
    case Kind::UID:
        if (UIDRecord* record = findUID(handle))
        {
            left = record->refs - 1;
            release(record);
        }
        break;
    case Kind::UIDREF:
        if (UIDREFRecord* record = findUIDREF(handle))
        {
            left = record->refs - 1;
            release(record);
        }
        break;
    }
    if (left < 0)
        ++__overReleases[static_cast<int>(kind)];
    return left;
}

bool Dictionaries::releaseIterator(const void* handle)
{
    IteratorRecord* record = findIterator(handle);
    if (record == nullptr)
    {
        ++__overReleases[static_cast<int>(Kind::Iterator)];
        return false;
    }
    // An iterator dies on its first release; it has no count of its own.
    record->alive = false;
    __liveIterators.erase(record);
    __died(record);
    DictionaryRecord* dictionary = record->dictionary;
    // The link is cleared before the dictionary is released, so the dead iterator names nothing
    // whatever the cascade does.
    record->dictionary = nullptr;
    release(dictionary);
    return true;
}

void Dictionaries::release(DictionaryRecord* dictionary)
{
    if (!dictionary->alive)
    {
        ++__overReleases[static_cast<int>(Kind::Dictionary)];
        return;
    }
    // Only the last reference kills. Each earlier release just decrements.
    if (--dictionary->refs > 0)
        return;
    dictionary->alive = false;
    __liveDictionaries.erase(dictionary);
    __died(dictionary);
    // Taken out first: releasing an entry may reach code that looks at this dictionary.
    const std::vector<DictionarySlots::value_type> slots = dictionary->slots.takeAll();
    for (const auto& slot : slots)
        release(slot.second.entry);
}

void Dictionaries::release(ArrayRecord* array)
{
    if (!array->alive)
    {
        ++__overReleases[static_cast<int>(Kind::Array)];
        return;
    }
    if (--array->refs > 0)
        return;
    array->alive = false;
    __liveArrays.erase(array);
    __died(array);
    std::vector<EntryRecord*> entries;
    // As with the dictionary's slots, the array is emptied before its entries are released, so
    // code reached by a release sees no half-released contents.
    entries.swap(array->entries);
    for (EntryRecord* entry : entries)
        release(entry);
}

void Dictionaries::release(EntryRecord* entry)
{
    if (!entry->alive)
    {
        ++__overReleases[static_cast<int>(Kind::Entry)];
        return;
    }
    if (--entry->refs > 0)
        return;
    entry->alive = false;
    __liveEntries.erase(entry);
    __died(entry);
    if (entry->dictionary != nullptr)
        release(entry->dictionary);
    if (entry->array != nullptr)
        release(entry->array);
    if (entry->uid != nullptr)
        release(entry->uid);
    if (UIDREFRecord* ref = entry->uidref)
    {
        // Two ways a reference reaches the quarantine exactly once. If it was already dead and
        // this entry was its last holder, it is queued here. If it dies in this release(ref) with
        // holders already at zero, release(ref) queues it, and killedBefore is false so it is not
        // pushed again.
        const bool killedBefore = !ref->alive;
        --ref->holders;
        release(ref);
        if (killedBefore && ref->holders == 0)
            __deadUIDREFs.push_back(ref);
    }
    // The dead entry keeps no links, so nothing is released through it twice.
    entry->dictionary = nullptr;
    entry->array = nullptr;
    entry->uid = nullptr;
    entry->uidref = nullptr;
}

void Dictionaries::release(UIDRecord* uid)
{
    if (!uid->alive)
    {
        ++__overReleases[static_cast<int>(Kind::UID)];
        return;
    }
    if (--uid->refs > 0)
        return;
    uid->alive = false;
    __liveUIDs.erase(uid);
    __died(uid);
    if (uid->document != nullptr)
        uid->document->forgetUID(uid);
    uid->document = nullptr;
    uid->art = nullptr;
}

void Dictionaries::release(UIDREFRecord* ref)
{
    if (!ref->alive)
    {
        ++__overReleases[static_cast<int>(Kind::UIDREF)];
        return;
    }
    if (--ref->refs > 0)
        return;
    ref->alive = false;
    --__liveUIDREFCount;
    __died(ref);
    if (ref->holders == 0)
        __deadUIDREFs.push_back(ref);
    UIDRecord* uid = ref->uid;
    ref->uid = nullptr;
    // The identifier reference gives back the reference to its identifier taken in newUIDREF.
    if (uid != nullptr)
        release(uid);
}

// Answers true when container is the entry's own container or lies anywhere below it; storing such
// an entry would make a cycle. For example, with dictionary D holding an entry for array A,
// storing into A an entry that holds D finds D and is refused.
bool Dictionaries::reaches(const EntryRecord* entry, const void* container) const
{
    // Depth-first over the containers below the entry; shared containers are visited once.
    std::vector<const EntryRecord*> pending{entry};
    std::unordered_set<const void*> seen;
    while (!pending.empty())
    {
        const EntryRecord* next = pending.back();
        pending.pop_back();
        const void* held = next->dictionary != nullptr ? static_cast<const void*>(next->dictionary)
                                                       : static_cast<const void*>(next->array);
        if (held == nullptr)
            continue;
        if (held == container)
            return true;
        // A container met again is not walked twice. This bounds the walk for shared containers.
        if (!seen.insert(held).second)
            continue;
        if (next->dictionary != nullptr)
            for (const auto& slot : next->dictionary->slots)
                pending.push_back(slot.second.entry);
        else
            for (const EntryRecord* inner : next->array->entries)
                pending.push_back(inner);
    }
    return false;
}

AIErr Dictionaries::store(DictionaryRecord* dictionary, const KeyRecord* key, EntryRecord* entry)
{
    // store consumes the caller's reference to entry in every outcome. On success the dictionary
    // keeps it; on refusal it is released here.
    if (reaches(entry, dictionary))
    {
        release(entry);
        return kBadParameterErr;
    }
    auto slot = dictionary->slots.findKey(key);
    if (slot != dictionary->slots.end())
    {
        EntryRecord* old = slot->second.entry;
        // A key already present keeps its slot. The new entry goes in before the old one is
        // released, so the slot never names a dead entry.
        slot->second.entry = entry;
        release(old);
        return kNoErr;
    }
    dictionary->slots.append(key, entry);
    return kNoErr;
}

AIErr Dictionaries::store(ArrayRecord* array, int32_t index, EntryRecord* entry)
{
    // Only an existing index can be replaced; the array grows only through append. A refused entry
    // is still released.
    if (index < 0 || static_cast<size_t>(index) >= array->entries.size())
    {
        release(entry);
        return kOutOfRangeErr;
    }
    if (reaches(entry, array))
    {
        release(entry);
        return kBadParameterErr;
    }
    EntryRecord* old = array->entries[static_cast<size_t>(index)];
    array->entries[static_cast<size_t>(index)] = entry;
    release(old);
    return kNoErr;
}

AIErr Dictionaries::append(ArrayRecord* array, EntryRecord* entry)
{
    if (reaches(entry, array))
    {
        release(entry);
        return kBadParameterErr;
    }
    array->entries.push_back(entry);
    return kNoErr;
}

void Dictionaries::remove(DictionaryRecord* dictionary, const KeyRecord* key)
{
    auto slot = dictionary->slots.findKey(key);
    // A missing key leaves the dictionary unchanged; there is no error.
    if (slot == dictionary->slots.end())
        return;
    EntryRecord* entry = slot->second.entry;
    dictionary->slots.erase(slot);
    release(entry);
}

namespace
{

// Copies below one top-level copy: a container shared in the source stays shared (once) in
// the copy.
struct DeepCopy
{
    Dictionaries& store;
    // made maps each source container to its copy, so a container shared in the source gets one
    // copy that is retained for each further holder.
    std::unordered_map<const void*, void*> made;

    EntryRecord* entry(const EntryRecord* source)
    {
        if (source->dictionary != nullptr)
        {
            DictionaryRecord* copy = dictionary(source->dictionary);
            // newDictionaryEntry takes its own reference, and the copy's creation reference is
            // dropped. The entry then holds the only one.
            EntryRecord* out = store.newDictionaryEntry(copy);
            store.release(copy);
            return out;
        }
        if (source->array != nullptr)
        {
            ArrayRecord* copy = array(source->array);
            EntryRecord* out = store.newArrayEntry(copy);
            store.release(copy);
            return out;
        }
        if (source->uid != nullptr)
            return store.newUIDEntry(source->uid);
        if (source->uidref != nullptr)
            return store.newUIDREFEntry(source->uidref);
        // For scalar kinds every value field is copied whatever the kind; the kind says which
        // field counts.
        EntryRecord* out = store.newEntry(source->kind);
        out->boolean = source->boolean;
        out->integer = source->integer;
        out->real = source->real;
        out->text = source->text;
        out->resource = source->resource;
        return out;
    }

    // Each answers the copy with one reference for the caller.
    DictionaryRecord* dictionary(const DictionaryRecord* source)
    {
        auto it = made.find(source);
        if (it != made.end())
        {
            auto* copy = static_cast<DictionaryRecord*>(it->second);
            store.retain(copy);
            return copy;
        }
        DictionaryRecord* copy = store.newDictionary();
        // The copy is registered before it is filled. A shared container met again below is then
        // found in made and not copied again.
        made.emplace(source, copy);
        for (const auto& slot : source->slots)
            store.store(copy, slot.second.key, entry(slot.second.entry));
        return copy;
    }

    ArrayRecord* array(const ArrayRecord* source)
    {
        auto it = made.find(source);
        if (it != made.end())
        {
            auto* copy = static_cast<ArrayRecord*>(it->second);
            store.retain(copy);
            return copy;
        }
        ArrayRecord* copy = store.newArray();
        made.emplace(source, copy);
        for (const EntryRecord* inner : source->entries)
            store.append(copy, entry(inner));
        return copy;
    }
};

} // namespace

ArrayRecord* Dictionaries::copy(ArrayRecord* array)
{
    DeepCopy copier{*this, {}};
    return copier.array(array);
}

DictionaryRecord* Dictionaries::copy(DictionaryRecord* dictionary)
{
    DeepCopy copier{*this, {}};
    return copier.dictionary(dictionary);
}

size_t Dictionaries::live(Kind kind) const
{
    switch (kind)
    {
    case Kind::Dictionary:
        return __liveDictionaries.size();
    case Kind::Array:
        return __liveArrays.size();
    case Kind::Entry:
        return __liveEntries.size();
    case Kind::Iterator:
        return __liveIterators.size();
    case Kind::UID:
        return __liveUIDs.size();
    case Kind::UIDREF:
        // Dead identifier references stay in __uidrefHandles, so their live count comes from the
        // separate counter.
        return __liveUIDREFCount;
    }
    return 0;
}

namespace
{

template <class Record>
void collectLive(const std::vector<std::unique_ptr<Record>>& records,
                 std::vector<const Record*>& out)
{
    // Walks the owning vectors and keeps the alive ones. A reused identifier reference appears
    // once, because its record is the same vector element.
    for (const auto& record : records)
        if (record->alive)
            out.push_back(record.get());
}

} // namespace

Dictionaries::LiveRecords Dictionaries::liveRecords() const
{
    LiveRecords records;
    collectLive(__dictionaries, records.dictionaries);
    collectLive(__arrays, records.arrays);
    collectLive(__entries, records.entries);
    collectLive(__uids, records.uids);
    collectLive(__uidrefs, records.uidrefs);
    collectLive(__iterators, records.iterators);
    return records;
}

void Dictionaries::noteReached(uint64_t document, const std::vector<DictionaryRecord*>& roots)
{
    // The data are a tree whose containers may be shared: each record is walked once.
    std::unordered_set<const void*> seen;
    std::vector<const void*> dictionaries(roots.begin(), roots.end());
    std::vector<const ArrayRecord*> arrays;
    // mark answers false for a record already met in this walk, which stops shared containers from
    // being walked again. Each record lists each document at most once.
    const auto mark = [this, document, &seen](const void* record)
    {
        if (!seen.insert(record).second)
            return false;
        std::vector<uint64_t>& by = __reachedBy[record];
        if (std::find(by.begin(), by.end(), document) == by.end())
            by.push_back(document);
        return true;
    };
    const auto entry = [&mark, &dictionaries, &arrays](const EntryRecord* held)
    {
        // A dead entry is neither marked nor walked into.
        if (held == nullptr || !held->alive || !mark(held))
            return;
        if (held->dictionary != nullptr)
            dictionaries.push_back(held->dictionary);
        if (held->array != nullptr)
            arrays.push_back(held->array);
    };
    while (!dictionaries.empty() || !arrays.empty())
    {
        // Dictionaries are drained before arrays; either order marks the same records.
        if (!dictionaries.empty())
        {
            const auto* dictionary = static_cast<const DictionaryRecord*>(dictionaries.back());
            dictionaries.pop_back();
            if (dictionary != nullptr && dictionary->alive && mark(dictionary))
                for (const auto& slot : dictionary->slots)
                    entry(slot.second.entry);
            continue;
        }
        const ArrayRecord* array = arrays.back();
        arrays.pop_back();
        // Dead containers are skipped along with everything below them.
        if (array->alive && mark(array))
            for (const EntryRecord* held : array->entries)
                entry(held);
    }
}

const std::vector<uint64_t>* Dictionaries::reachedBy(const void* record) const
{
    const auto found = __reachedBy.find(record);
    // Null for a record never reached, or one that died since, because __died erases its marks.
    return found != __reachedBy.end() ? &found->second : nullptr;
}

int64_t Dictionaries::overReleases(Kind kind) const
{
    return __overReleases[static_cast<int>(kind)];
}

int32_t Dictionaries::references(const void* handle) const
{
    if (const DictionaryRecord* record = findDictionary(handle))
        return record->refs;
    if (const ArrayRecord* record = findArray(handle))
        return record->refs;
    if (const EntryRecord* record = findEntry(handle))
        return record->refs;
    if (const UIDRecord* record = findUID(handle))
        return record->refs;
    if (const UIDREFRecord* record = findUIDREF(handle))
        return record->refs;
    // Dead or unknown handles answer 0. A live iterator has one implicit reference and answers 1.
    return findIterator(handle) != nullptr ? 1 : 0;
}

} // namespace host
} // namespace orv
