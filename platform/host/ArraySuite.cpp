// "AI Array Suite" 1006.
#include "platform/host/DictionarySupport.h"
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAIArraySuite;
using Kind = Dictionaries::Kind;

// Shared first step: enters the suite, hands back the dictionary store through store, and finds
// the array record. If enter fails, the result is null with the err it set; an unknown handle
// gives null with kBadParameterErr.
ArrayRecord* arrayOf(const char* function, AIArrayRef array, SPErr& err, Dictionaries*& store)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    store = &host->dictionaries();
    ArrayRecord* record = store->findArray(array);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

bool inRange(const ArrayRecord* array, int32_t index)
{
    // The sign test comes first, so a negative index is refused before the cast to size_t; with
    // three entries, 0 to 2 pass and 3 fails.
    return index >= 0 && static_cast<size_t>(index) < array->entries.size();
}

// The checks run in order: array handle, output pointer, range, then the entry being alive; the
// first one that fails decides the answer.
template <class T> AIErr getValue(const char* function, AIArrayRef array, int32_t index, T* value)
{
    SPErr err;
    Dictionaries* store = nullptr;
    ArrayRecord* record = arrayOf(function, array, err, store);
    if (record == nullptr)
        return err;
    if (value == nullptr)
        return kBadParameterErr;
    if (!inRange(record, index))
        return kOutOfRangeErr;
    const EntryRecord* entry = record->entries[static_cast<size_t>(index)];
    // A stored entry a plug-in released once too often is not read.
    if (!entry->alive)
        return kBadParameterErr;
    return values::read(*store, entry, value);
}

// Setters replace an entry at an existing index and never grow the array: index == size is
// kOutOfRangeErr, and appending goes through AppendEntry. The value's entry is made only after the
// range check, so a refused index makes nothing.
template <class T> AIErr setValue(const char* function, AIArrayRef array, int32_t index, T value)
{
    SPErr err;
    Dictionaries* store = nullptr;
    ArrayRecord* record = arrayOf(function, array, err, store);
    if (record == nullptr)
        return err;
    if (!inRange(record, index))
        return kOutOfRangeErr;
    EntryRecord* entry = values::make(*store, value);
    if (entry == nullptr)
        return kBadParameterErr;
    return store->store(record, index, entry);
}

// The new array's handle is written only after the host is entered and the output pointer checked.
AIErr CreateArray(AIArrayRef* array)
{
    SPErr err;
    Host* host = enter(kSuite, "CreateArray", err);
    if (host == nullptr)
        return err;
    if (array == nullptr)
        return kBadParameterErr;
    *array = host->dictionaries().newArray()->handle();
    return kNoErr;
}

int32_t AddRef(AIArrayRef array)
{
    SPErr err;
    Host* host = enter(kSuite, "AddRef", err);
    // 0 when the host cannot be entered; otherwise the store's answer.
    return host == nullptr ? 0 : host->dictionaries().addRef(Kind::Array, array);
}

int32_t Release(AIArrayRef array)
{
    SPErr err;
    // Release enters through enterRelease, which is given the kind and handle, rather than through
    // enter.
    Host* host = enterRelease(kSuite, Kind::Array, array, err);
    return host == nullptr ? 0 : host->dictionaries().release(Kind::Array, array);
}

// The store makes the copy; only the new handle comes back.
AIErr Copy(AIArrayRef array, AIArrayRef* copy)
{
    SPErr err;
    Dictionaries* store = nullptr;
    ArrayRecord* record = arrayOf("Copy", array, err, store);
    if (record == nullptr)
        return err;
    if (copy == nullptr)
        return kBadParameterErr;
    *copy = store->copy(record)->handle();
    return kNoErr;
}

int32_t Count(AIArrayRef array)
{
    SPErr err;
    Dictionaries* store = nullptr;
    ArrayRecord* record = arrayOf("Count", array, err, store);
    // 0 both for an empty array and for an unknown handle.
    return record == nullptr ? 0 : static_cast<int32_t>(record->entries.size());
}

AIErr DeleteEntry(AIArrayRef array, int32_t index)
{
    SPErr err;
    Dictionaries* store = nullptr;
    ArrayRecord* record = arrayOf("DeleteEntry", array, err, store);
    if (record == nullptr)
        return err;
    if (!inRange(record, index))
        return kOutOfRangeErr;
    // The entry is taken before erase shifts the later entries down by one, and it is released
    // only after it has left the array.
    EntryRecord* entry = record->entries[static_cast<size_t>(index)];
    record->entries.erase(record->entries.begin() + index);
    store->release(entry);
    return kNoErr;
}

AIErr SwapEntries(AIArrayRef array1, int32_t index1, AIArrayRef array2, int32_t index2)
{
    SPErr err;
    Dictionaries* store = nullptr;
    ArrayRecord* first = arrayOf("SwapEntries", array1, err, store);
    if (first == nullptr)
        return err;
    // The second array is looked up in the same store, without entering again.
    ArrayRecord* second = store->findArray(array2);
    if (second == nullptr)
        return kBadParameterErr;
    if (!inRange(first, index1) || !inRange(second, index2))
        return kOutOfRangeErr;
    // References into both vectors, so std::swap writes both slots in place. Example of the check
    // below: if a holds array Y and Y is second, moving a into Y would make Y contain itself.
    EntryRecord*& a = first->entries[static_cast<size_t>(index1)];
    EntryRecord*& b = second->entries[static_cast<size_t>(index2)];
    // Between two arrays, an exchange must not put an array inside itself.
    if (first != second && (store->reaches(a, second) || store->reaches(b, first)))
        return kBadParameterErr;
    std::swap(a, b);
    return kNoErr;
}

AIEntryRef GetEntry(AIArrayRef array, int32_t index)
{
    SPErr err;
    Dictionaries* store = nullptr;
    ArrayRecord* record = arrayOf("GetEntry", array, err, store);
    // Answers null rather than an error for an unknown handle, a bad index or a dead entry.
    if (record == nullptr || !inRange(record, index))
        return nullptr;
    EntryRecord* entry = record->entries[static_cast<size_t>(index)];
    if (!entry->alive)
        return nullptr;
    // The caller receives a reference of its own and must release it.
    store->retain(entry);
    return entry->handle();
}

// The entry handed to SetEntry and AppendEntry is given: its reference goes whatever the
// answer, once both handles name live objects.
AIErr SetEntry(AIArrayRef array, int32_t index, AIEntryRef entry)
{
    SPErr err;
    Dictionaries* store = nullptr;
    ArrayRecord* record = arrayOf("SetEntry", array, err, store);
    if (record == nullptr)
        return err;
    // An entry handle that the store does not know is refused before the array is touched.
    EntryRecord* value = store->findEntry(entry);
    if (value == nullptr)
        return kBadParameterErr;
    return store->store(record, index, value);
}

AIErr AppendEntry(AIArrayRef array, AIEntryRef entry)
{
    SPErr err;
    Dictionaries* store = nullptr;
    ArrayRecord* record = arrayOf("AppendEntry", array, err, store);
    if (record == nullptr)
        return err;
    // Checked the same way as in SetEntry, before anything is appended.
    EntryRecord* value = store->findEntry(entry);
    if (value == nullptr)
        return kBadParameterErr;
    return store->append(record, value);
}

AIErr GetBooleanEntry(AIArrayRef a, int32_t i, AIBoolean* v)
{
    return getValue("GetBooleanEntry", a, i, v);
}
AIErr SetBooleanEntry(AIArrayRef a, int32_t i, AIBoolean v)
{
    return setValue("SetBooleanEntry", a, i, v);
}
AIErr GetIntegerEntry(AIArrayRef a, int32_t i, int32_t* v)
{
    return getValue("GetIntegerEntry", a, i, v);
}
AIErr SetIntegerEntry(AIArrayRef a, int32_t i, int32_t v)
{
    return setValue("SetIntegerEntry", a, i, v);
}
AIErr GetRealEntry(AIArrayRef a, int32_t i, AIReal* v)
{
    return getValue("GetRealEntry", a, i, v);
}
AIErr SetRealEntry(AIArrayRef a, int32_t i, AIReal v)
{
    return setValue("SetRealEntry", a, i, v);
}
AIErr GetStringEntry(AIArrayRef a, int32_t i, const char** v)
{
    return getValue("GetStringEntry", a, i, v);
}
AIErr SetStringEntry(AIArrayRef a, int32_t i, const char* v)
{
    return setValue("SetStringEntry", a, i, v);
}
AIErr GetDictEntry(AIArrayRef a, int32_t i, AIDictionaryRef* v)
{
    return getValue("GetDictEntry", a, i, v);
}
AIErr SetDictEntry(AIArrayRef a, int32_t i, AIDictionaryRef v)
{
    return setValue("SetDictEntry", a, i, v);
}
AIErr GetArrayEntry(AIArrayRef a, int32_t i, AIArrayRef* v)
{
    return getValue("GetArrayEntry", a, i, v);
}
AIErr SetArrayEntry(AIArrayRef a, int32_t i, AIArrayRef v)
{
    return setValue("SetArrayEntry", a, i, v);
}
AIErr GetUnicodeStringEntry(AIArrayRef a, int32_t i, ai::UnicodeString& v)
{
    // The reference argument is passed by address, so the shared template sees the same pointer
    // form as the other getters.
    return getValue("GetUnicodeStringEntry", a, i, &v);
}
AIErr SetUnicodeStringEntry(AIArrayRef a, int32_t i, const ai::UnicodeString& v)
{
    // The explicit template argument makes T a const reference, so the string reaches values::make
    // by reference.
    return setValue<const ai::UnicodeString&>("SetUnicodeStringEntry", a, i, v);
}

} // namespace

// Positional initialisation: the functions must stand in the order in which AIArraySuite declares
// its members.
const AIArraySuite gArraySuite = {CreateArray,
                                  AddRef,
                                  Release,
                                  Copy,
                                  Count,
                                  DeleteEntry,
                                  SwapEntries,
                                  GetEntry,
                                  SetEntry,
                                  AppendEntry,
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
