// The host's dictionaries, arrays and typed entries (the data every document keeps and
// plug-ins read and write through the dictionary, iterator, array and entry suites), and the
// unique identifiers of art with their references, which entries can hold.
//
// Dictionaries, arrays and entries are reference-counted: an object starts with one reference
// for whoever made it and dies when its last reference is given back. A dead object's record
// is kept (emptied) until the host goes, so that its handle is never handed out again and a
// late call with it is refused rather than followed into a new object: this is what lets
// tests prove that nothing is released twice (overReleases) and nothing is kept (live).
// Identifier references, which plug-ins make and give back on every lookup of art, are the one
// exception: a dead reference's record serves a new reference again, but only after
// uidrefQuarantine more references have died after it, so that memory stays bounded while a
// late call with a dead handle is still refused and counted.
//
// Containers hold one reference of each stored entry; an entry holding a dictionary or array
// holds one reference of it. Dictionaries keep their keys in the order they were first
// stored. Storing a container into itself, or into anything it holds, is refused, so the
// data stay a tree in which a container may be shared but never contains itself.
//
// A unique identifier belongs to a document and names at most one piece of art; it keeps its
// document's name index up to date and loses its art when the art goes. An identifier
// reference holds one reference of its identifier, an entry of kind 17 one of an identifier
// and one of kind 18 one of a reference.
#pragma once

#include "platform/host/AddressSet.h"
#include "platform/host/DictionarySlots.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIDictionaryTypes.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct _t_AIDictKeyOpaque
{
    std::string text;
};

namespace orv
{
namespace host
{

struct DictionaryRecord;
struct ArrayRecord;
struct ArtRecord;
class Document;
typedef _t_AIDictKeyOpaque KeyRecord;

struct UIDRecord
{
    int32_t refs = 1;
    bool alive = true;
    // Null once the document has closed.
    Document* document = nullptr;
    // The art the identifier names; null when it names none (any more).
    ArtRecord* art = nullptr;
    std::string name;

    AIUIDRef handle() const { return reinterpret_cast<AIUIDRef>(const_cast<UIDRecord*>(this)); }
};

struct UIDREFRecord
{
    int32_t refs = 1;
    bool alive = true;
    UIDRecord* uid = nullptr;
    // Entries (kind 18) that point at the record; a dead record serves a new reference only
    // once none does, so that a plug-in's over-release never turns an entry's reference into
    // another one.
    int32_t holders = 0;

    AIUIDREFRef handle() const
    {
        return reinterpret_cast<AIUIDREFRef>(const_cast<UIDREFRecord*>(this));
    }
};

struct EntryRecord
{
    int32_t refs = 1;
    bool alive = true;
    AIEntryType kind = kAIUnknownEntryType;
    bool boolean = false;
    int32_t integer = 0;
    AIReal real = 0.0;
    std::string text; // kinds 4 (bytes as given), 26 (UTF-8), 7 and 21 (bytes)
    DictionaryRecord* dictionary = nullptr;
    ArrayRecord* array = nullptr;
    UIDRecord* uid = nullptr;       // kind 17
    UIDREFRecord* uidref = nullptr; // kind 18
    // Kinds 9, 14 and 23: the pattern, brush pattern or symbol (a ResourceRecord of a
    // document; the entry holds no reference of it).
    void* resource = nullptr;

    AIEntryRef handle() const
    {
        return reinterpret_cast<AIEntryRef>(const_cast<EntryRecord*>(this));
    }
};

struct DictionaryRecord
{
    int32_t refs = 1;
    bool alive = true;
    // Entries in the order of their first storing: the dictionary's order.
    DictionarySlots slots;

    AIDictionaryRef handle() const
    {
        return reinterpret_cast<AIDictionaryRef>(const_cast<DictionaryRecord*>(this));
    }
    EntryRecord* find(const KeyRecord* key) const;
    // The keys in order (for tests).
    std::vector<std::string> keys() const;
};

struct ArrayRecord
{
    int32_t refs = 1;
    bool alive = true;
    std::vector<EntryRecord*> entries;

    AIArrayRef handle() const
    {
        return reinterpret_cast<AIArrayRef>(const_cast<ArrayRecord*>(this));
    }
};

struct IteratorRecord
{
    static constexpr uint64_t kEnd = UINT64_MAX;

    bool alive = true;
    DictionaryRecord* dictionary = nullptr;
    // The sequence number of the place; kEnd at the end. The slot may have been deleted since.
    uint64_t position = kEnd;

    AIDictionaryIterator handle() const
    {
        return reinterpret_cast<AIDictionaryIterator>(const_cast<IteratorRecord*>(this));
    }
};

class Dictionaries
{
public:
    enum class Kind
    {
        Dictionary,
        Array,
        Entry,
        Iterator,
        UID,
        UIDREF
    };

    // How many dead identifier references wait before their records serve new ones.
    static constexpr size_t uidrefQuarantine = 4096;

    Dictionaries() = default;
    Dictionaries(const Dictionaries&) = delete;
    Dictionaries& operator=(const Dictionaries&) = delete;
    ~Dictionaries();

    // Keys: interned for the host's life; null for empty text.
    const KeyRecord* key(const std::string& text);
    const KeyRecord* findKey(const void* handle) const;

    // New objects, each with one reference for the caller.
    DictionaryRecord* newDictionary();
    ArrayRecord* newArray();
    // An entry of any kind with its value zero; kinds without suite calls (7, 17, 18, 21 …)
    // are made this way.
    EntryRecord* newEntry(AIEntryType kind);
    EntryRecord* newBoolean(bool value);
    EntryRecord* newInteger(int32_t value);
    EntryRecord* newReal(AIReal value);
    // kind 4 (8-bit) or 26 (Unicode, UTF-8 text).
    EntryRecord* newText(AIEntryType kind, const std::string& text);
    // Each takes a reference of the object.
    EntryRecord* newDictionaryEntry(DictionaryRecord* dictionary);
    EntryRecord* newArrayEntry(ArrayRecord* array);
    // An iterator at the first entry; it takes a reference of the dictionary.
    IteratorRecord* newIterator(DictionaryRecord* dictionary, uint64_t position);
    // A new identifier of the document (no art, no name), and a reference to one (which takes
    // a reference of it); entries of kinds 17 and 18, which take one of theirs.
    UIDRecord* newUID(Document* document);
    UIDREFRecord* newUIDREF(UIDRecord* uid);
    EntryRecord* newUIDEntry(UIDRecord* uid);
    EntryRecord* newUIDREFEntry(UIDREFRecord* ref);

    // The live object a handle names, or null.
    DictionaryRecord* findDictionary(const void* handle) const;
    ArrayRecord* findArray(const void* handle) const;
    EntryRecord* findEntry(const void* handle) const;
    IteratorRecord* findIterator(const void* handle) const;
    UIDRecord* findUID(const void* handle) const;
    UIDREFRecord* findUIDREF(const void* handle) const;
    // Whether the handle names a live object of the kind.
    bool isLive(Kind kind, const void* handle) const;

    // Reference counting by handle: the count left, or -1 for a handle that names no live
    // object of the kind (a release then counts as an over-release).
    int32_t addRef(Kind kind, const void* handle);
    int32_t release(Kind kind, const void* handle);
    // Releasing an iterator destroys it; false (an over-release) for one that is not live.
    bool releaseIterator(const void* handle);

    // The record forms, for objects the host holds. A plug-in that gave back a reference it
    // did not own may have killed an object something still holds: releasing such a dead
    // object is counted as an over-release and does nothing else; retaining it does nothing.
    void retain(DictionaryRecord* dictionary) { dictionary->refs += dictionary->alive ? 1 : 0; }
    void retain(ArrayRecord* array) { array->refs += array->alive ? 1 : 0; }
    void retain(EntryRecord* entry) { entry->refs += entry->alive ? 1 : 0; }
    void retain(UIDRecord* uid) { uid->refs += uid->alive ? 1 : 0; }
    void retain(UIDREFRecord* ref) { ref->refs += ref->alive ? 1 : 0; }
    void release(DictionaryRecord* dictionary);
    void release(ArrayRecord* array);
    void release(EntryRecord* entry);
    void release(UIDRecord* uid);
    void release(UIDREFRecord* ref);

    // Stores the entry under the key (replacing the present one in its place), taking over
    // one reference of it; kBadParameterErr when that would make the dictionary hold itself
    // (the entry's reference is given back then).
    AIErr store(DictionaryRecord* dictionary, const KeyRecord* key, EntryRecord* entry);
    // The same at an index below the count (kOutOfRangeErr otherwise; the reference is given
    // back then too) and at the end.
    AIErr store(ArrayRecord* array, int32_t index, EntryRecord* entry);
    AIErr append(ArrayRecord* array, EntryRecord* entry);
    // Deleting an absent key succeeds.
    void remove(DictionaryRecord* dictionary, const KeyRecord* key);
    // A deep copy with one reference for the caller. Identifiers are not copied: the copy
    // refers to the same ones.
    ArrayRecord* copy(ArrayRecord* array);
    DictionaryRecord* copy(DictionaryRecord* dictionary);

    // 8-bit texts handed out by the suites stay valid as long as the host lives.
    const char* intern(const std::string& text) { return __texts.insert(text).first->c_str(); }

    // Diagnostics for tests.
    size_t live(Kind kind) const;
    int64_t overReleases(Kind kind) const;
    // The references of a live object of any kind (iterators: 1), 0 for none.
    int32_t references(const void* handle) const;

    // Every live record of each kind (for tests: what holds what).
    struct LiveRecords
    {
        std::vector<const DictionaryRecord*> dictionaries;
        std::vector<const ArrayRecord*> arrays;
        std::vector<const EntryRecord*> entries;
        std::vector<const UIDRecord*> uids;
        std::vector<const UIDREFRecord*> uidrefs;
        std::vector<const IteratorRecord*> iterators;
    };
    LiveRecords liveRecords() const;

    // Which documents reached a dictionary, array or entry: a document marks, by its serial
    // number, what it holds and everything that holds in turn, at any depth, as it closes and
    // whenever it is asked to (Document::noteReach). Marks are kept for as long as the record
    // lives and go with it, whatever kills it. So a record that outlives every document that
    // reached it can be told from one that only some document still reaches (for tests: what
    // a plug-in kept of a closed document).
    void noteReached(uint64_t document, const std::vector<DictionaryRecord*>& roots);
    // The serials of the documents that reached the record, in the order they first did;
    // null for a record no document reached (or one that is dead).
    const std::vector<uint64_t>* reachedBy(const void* record) const;

    // Whether the entry is the container or holds it at any depth.
    bool reaches(const EntryRecord* entry, const void* container) const;

private:
    template <class T> T* adopt(std::vector<std::unique_ptr<T>>& owner, std::unique_ptr<T> t);
    // Every record of every kind dies through here, once: what the host noted of it goes too.
    void __died(const void* record);

    std::unordered_map<std::string, std::unique_ptr<KeyRecord>> __keys;
    AddressSet __keyHandles;
    std::unordered_set<std::string> __texts;
    // Every record ever made (dead ones too, so that addresses are never reused).
    std::vector<std::unique_ptr<DictionaryRecord>> __dictionaries;
    std::vector<std::unique_ptr<ArrayRecord>> __arrays;
    std::vector<std::unique_ptr<EntryRecord>> __entries;
    std::vector<std::unique_ptr<IteratorRecord>> __iterators;
    std::vector<std::unique_ptr<UIDRecord>> __uids;
    // Identifier references: every record made (bounded by the live ones and the quarantine),
    // their addresses, and the dead ones in the order they died.
    std::vector<std::unique_ptr<UIDREFRecord>> __uidrefs;
    AddressSet __uidrefHandles;
    std::deque<UIDREFRecord*> __deadUIDREFs;
    size_t __liveUIDREFCount = 0;
    AddressSet __liveDictionaries;
    AddressSet __liveArrays;
    AddressSet __liveEntries;
    AddressSet __liveIterators;
    AddressSet __liveUIDs;
    std::unordered_map<const void*, std::vector<uint64_t>> __reachedBy;
    int64_t __overReleases[6] = {0, 0, 0, 0, 0, 0};
};

} // namespace host
} // namespace orv
