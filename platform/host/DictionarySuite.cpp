// "AI Dictionary Suite" 1009.
#include "platform/host/DictionarySupport.h"
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// The suite name each entry point here hands to enter or enterRelease together with its own
// function name.
const char* const kSuite = kAIDictionarySuite;
using Kind = Dictionaries::Kind;

// The live dictionary and key a call names; null (err kBadParameterErr) when either is not.
DictionaryRecord* target(const char* function, AIDictionaryRef dictionary, AIDictKey key,
                         SPErr& err, Dictionaries*& store)
{
    // With no host, store is left as the caller set it, and the caller returns err as enter left
    // it.
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    store = &host->dictionaries();
    DictionaryRecord* record = store->findDictionary(dictionary);
    // An unknown key fails the same way as an unknown dictionary, so reads and writes answer
    // kBadParameterErr for it, never kNotFoundErr.
    if (record == nullptr || store->findKey(key) == nullptr)
    {
        err = kBadParameterErr;
        return nullptr;
    }
    return record;
}

// Checks run in a fixed order: dictionary and key first, then the out-pointer, then whether the
// key has an entry, then whether that entry is alive, and last its kind inside values::read. So a
// null out-pointer with a bad dictionary answers target's error, and a missing entry answers
// kNotFoundErr.
template <class T>
AIErr getValue(const char* function, AIDictionaryRef dictionary, AIDictKey key, T* value)
{
    SPErr err;
    Dictionaries* store = nullptr;
    DictionaryRecord* record = target(function, dictionary, key, err, store);
    if (record == nullptr)
        return err;
    if (value == nullptr)
        return kBadParameterErr;
    const EntryRecord* entry = record->find(key);
    if (entry == nullptr)
        return kNotFoundErr;
    // A stored entry a plug-in released once too often is not read.
    if (!entry->alive)
        return kBadParameterErr;
    // The overload of read is picked by T; for T = int32_t an entry holding a real answers
    // kWrongTypeErr and *value keeps what the caller put there.
    return values::read(*store, entry, value);
}

// The entry is made only after the dictionary and key pass, so a bad target makes no entry.
template <class T>
AIErr setValue(const char* function, AIDictionaryRef dictionary, AIDictKey key, T value)
{
    SPErr err;
    Dictionaries* store = nullptr;
    DictionaryRecord* record = target(function, dictionary, key, err, store);
    if (record == nullptr)
        return err;
    EntryRecord* entry = values::make(*store, value);
    // make answers null for null text, or for a dictionary or array handle that findDictionary or
    // findArray does not know.
    if (entry == nullptr)
        return kBadParameterErr;
    // The reference make gave is passed on to store, whose answer is the call's answer.
    return store->store(record, key, entry);
}

AIErr CreateDictionary(AIDictionaryRef* dictionary)
{
    SPErr err;
    Host* host = enter(kSuite, "CreateDictionary", err);
    if (host == nullptr)
        return err;
    // The out-pointer is checked only after enter succeeds, so with no host the call answers
    // enter's error even when it is null.
    if (dictionary == nullptr)
        return kBadParameterErr;
    *dictionary = host->dictionaries().newDictionary()->handle();
    return kNoErr;
}

int32_t AddRef(AIDictionaryRef dictionary)
{
    SPErr err;
    Host* host = enter(kSuite, "AddRef", err);
    // Answers 0 when enter yields no host; otherwise whatever the store's addRef answers for the
    // handle taken as a dictionary.
    return host == nullptr ? 0 : host->dictionaries().addRef(Kind::Dictionary, dictionary);
}

int32_t Release(AIDictionaryRef dictionary)
{
    SPErr err;
    // enterRelease is given the kind and handle, unlike enter; a null host answers 0 and releases
    // nothing.
    Host* host = enterRelease(kSuite, Kind::Dictionary, dictionary, err);
    return host == nullptr ? 0 : host->dictionaries().release(Kind::Dictionary, dictionary);
}

AIErr Begin(AIDictionaryRef dictionary, AIDictionaryIterator* iterator)
{
    SPErr err;
    Host* host = enter(kSuite, "Begin", err);
    if (host == nullptr)
        return err;
    DictionaryRecord* record = host->dictionaries().findDictionary(dictionary);
    if (record == nullptr || iterator == nullptr)
        return kBadParameterErr;
    // An empty dictionary gets an iterator already at kEnd; otherwise it starts at the key of the
    // first slot in the slots container's own order.
    const uint64_t first =
        record->slots.empty() ? IteratorRecord::kEnd : record->slots.begin()->first;
    *iterator = host->dictionaries().newIterator(record, first)->handle();
    return kNoErr;
}

AIDictKey Key(const char* text)
{
    SPErr err;
    Host* host = enter(kSuite, "Key", err);
    // Null text answers a null key just as a missing host does.
    if (host == nullptr || text == nullptr)
        return nullptr;
    return host->dictionaries().key(text);
}

const char* GetKeyString(AIDictKey key)
{
    SPErr err;
    Host* host = enter(kSuite, "GetKeyString", err);
    if (host == nullptr)
        return nullptr;
    const KeyRecord* record = host->dictionaries().findKey(key);
    // The pointer is into the key record's own string, so it lasts only while that record and its
    // text are unchanged.
    return record == nullptr ? nullptr : record->text.c_str();
}

AIBoolean IsKnown(AIDictionaryRef dictionary, AIDictKey key)
{
    SPErr err;
    Dictionaries* store = nullptr;
    DictionaryRecord* record = target("IsKnown", dictionary, key, err, store);
    // An entry that is present but no longer alive still counts as known here, while the getters
    // and GetEntry refuse it.
    return record != nullptr && record->find(key) != nullptr;
}

AIErr DeleteEntry(AIDictionaryRef dictionary, AIDictKey key)
{
    SPErr err;
    Dictionaries* store = nullptr;
    DictionaryRecord* record = target("DeleteEntry", dictionary, key, err, store);
    if (record == nullptr)
        return err;
    // The result of remove is not looked at: once dictionary and key pass, the answer is kNoErr
    // whether or not the key had an entry.
    store->remove(record, key);
    return kNoErr;
}

AIEntryRef GetEntry(AIDictionaryRef dictionary, AIDictKey key)
{
    SPErr err;
    Dictionaries* store = nullptr;
    DictionaryRecord* record = target("GetEntry", dictionary, key, err, store);
    if (record == nullptr)
        return nullptr;
    EntryRecord* entry = record->find(key);
    if (entry == nullptr || !entry->alive)
        return nullptr;
    // The caller gets its own reference to the entry, taken before the handle is handed out.
    store->retain(entry);
    return entry->handle();
}

AIErr SetEntry(AIDictionaryRef dictionary, AIDictKey key, AIEntryRef entry)
{
    SPErr err;
    Host* host = enter(kSuite, "SetEntry", err);
    if (host == nullptr)
        return err;
    Dictionaries& store = host->dictionaries();
    // The entry is looked up first so that it can be released when the dictionary or key turns out
    // bad; an unknown entry handle answers kBadParameterErr with nothing to release.
    EntryRecord* value = store.findEntry(entry);
    if (value == nullptr)
        return kBadParameterErr;
    DictionaryRecord* record = store.findDictionary(dictionary);
    if (record == nullptr || store.findKey(key) == nullptr)
    {
        // The entry is given: the reference goes whatever the answer.
        store.release(value);
        return kBadParameterErr;
    }
    // On success the given reference goes to store along with the entry.
    return store.store(record, key, value);
}

AIErr GetBooleanEntry(AIDictionaryRef d, AIDictKey k, AIBoolean* v)
{
    return getValue("GetBooleanEntry", d, k, v);
}
AIErr SetBooleanEntry(AIDictionaryRef d, AIDictKey k, AIBoolean v)
{
    return setValue("SetBooleanEntry", d, k, v);
}
AIErr GetIntegerEntry(AIDictionaryRef d, AIDictKey k, int32_t* v)
{
    return getValue("GetIntegerEntry", d, k, v);
}
AIErr SetIntegerEntry(AIDictionaryRef d, AIDictKey k, int32_t v)
{
    return setValue("SetIntegerEntry", d, k, v);
}
AIErr GetRealEntry(AIDictionaryRef d, AIDictKey k, AIReal* v)
{
    return getValue("GetRealEntry", d, k, v);
}
AIErr SetRealEntry(AIDictionaryRef d, AIDictKey k, AIReal v)
{
    return setValue("SetRealEntry", d, k, v);
}
AIErr GetStringEntry(AIDictionaryRef d, AIDictKey k, const char** v)
{
    return getValue("GetStringEntry", d, k, v);
}
AIErr SetStringEntry(AIDictionaryRef d, AIDictKey k, const char* v)
{
    return setValue("SetStringEntry", d, k, v);
}
// The dictionary read out comes with a new reference retained by values::read, which the caller
// then holds.
AIErr GetDictEntry(AIDictionaryRef d, AIDictKey k, AIDictionaryRef* v)
{
    return getValue("GetDictEntry", d, k, v);
}
AIErr SetDictEntry(AIDictionaryRef d, AIDictKey k, AIDictionaryRef v)
{
    return setValue("SetDictEntry", d, k, v);
}
AIErr GetArrayEntry(AIDictionaryRef d, AIDictKey k, AIArrayRef* v)
{
    return getValue("GetArrayEntry", d, k, v);
}
AIErr SetArrayEntry(AIDictionaryRef d, AIDictKey k, AIArrayRef v)
{
    return setValue("SetArrayEntry", d, k, v);
}
// Passing &v makes T ai::UnicodeString*, whose read overload forwards to the reference one.
AIErr GetUnicodeStringEntry(AIDictionaryRef d, AIDictKey k, ai::UnicodeString& v)
{
    return getValue("GetUnicodeStringEntry", d, k, &v);
}
AIErr SetUnicodeStringEntry(AIDictionaryRef d, AIDictKey k, const ai::UnicodeString& v)
{
    // The explicit argument keeps T a const reference, so the text is not copied on the way in and
    // make's const ai::UnicodeString& overload is picked.
    return setValue<const ai::UnicodeString&>("SetUnicodeStringEntry", d, k, v);
}

} // namespace

// Aggregate initialisation is positional, so the functions must stay in the order of
// AIDictionarySuite's fields.
const AIDictionarySuite gDictionarySuite = {CreateDictionary,
                                            AddRef,
                                            Release,
                                            Begin,
                                            Key,
                                            GetKeyString,
                                            IsKnown,
                                            DeleteEntry,
                                            GetEntry,
                                            SetEntry,
                                            GetBooleanEntry,
                                            SetBooleanEntry,
                                            GetIntegerEntry,
                                            SetIntegerEntry,
                                            GetRealEntry,
                                            SetRealEntry,
                                            GetStringEntry,
                                            SetStringEntry,
                                            GetDictEntry,
                                            SetDictEntry,
                                            GetArrayEntry,
                                            SetArrayEntry,
                                            GetUnicodeStringEntry,
                                            SetUnicodeStringEntry};

} // namespace host
} // namespace orv
