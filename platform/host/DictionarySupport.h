// What the dictionary, array and entry suites share: reading a stored entry as a value of one
// kind and making an entry from a value.
#pragma once

#include "platform/host/Dictionaries.h"
#include "platform/host/UnicodeText.h"

namespace orv
{
namespace host
{
namespace values
{

// Each reader answers kWrongTypeErr, leaving the out-value alone, for an entry of another kind.
inline AIErr read(Dictionaries&, const EntryRecord* entry, AIBoolean* value)
{
    if (entry->kind != kAIBooleanEntryType)
        return kWrongTypeErr;
    *value = entry->boolean ? 1 : 0;
    return kNoErr;
}

inline AIErr read(Dictionaries&, const EntryRecord* entry, int32_t* value)
{
    if (entry->kind != kAIIntegerEntryType)
        return kWrongTypeErr;
    *value = entry->integer;
    return kNoErr;
}

inline AIErr read(Dictionaries&, const EntryRecord* entry, AIReal* value)
{
    if (entry->kind != kAIRealEntryType)
        return kWrongTypeErr;
    *value = entry->real;
    return kNoErr;
}

// The text is interned in the host so that it outlives the entry.
inline AIErr read(Dictionaries& store, const EntryRecord* entry, const char** value)
{
    if (entry->kind != kAIStringEntryType)
        return kWrongTypeErr;
    *value = store.intern(entry->text);
    return kNoErr;
}

inline AIErr read(Dictionaries&, const EntryRecord* entry, ai::UnicodeString& value)
{
    if (entry->kind != kAIUnicodeStringEntryType)
        return kWrongTypeErr;
    setText(value, entry->text);
    return kNoErr;
}

inline AIErr read(Dictionaries& store, const EntryRecord* entry, ai::UnicodeString* value)
{
    return read(store, entry, *value);
}

// A new reference of the stored object for the caller.
inline AIErr read(Dictionaries& store, const EntryRecord* entry, AIDictionaryRef* value)
{
    if (entry->kind != kAIDictionaryEntryType)
        return kWrongTypeErr;
    if (entry->dictionary == nullptr || !entry->dictionary->alive)
        return kBadParameterErr;
    store.retain(entry->dictionary);
    *value = entry->dictionary->handle();
    return kNoErr;
}

inline AIErr read(Dictionaries& store, const EntryRecord* entry, AIArrayRef* value)
{
    if (entry->kind != kAIArrayEntryType)
        return kWrongTypeErr;
    if (entry->array == nullptr || !entry->array->alive)
        return kBadParameterErr;
    store.retain(entry->array);
    *value = entry->array->handle();
    return kNoErr;
}

inline AIErr read(Dictionaries& store, const EntryRecord* entry, AIUIDREFRef* value)
{
    if (entry->kind != kAIUIDReferenceEntryType)
        return kWrongTypeErr;
    if (entry->uidref == nullptr || !entry->uidref->alive)
        return kBadParameterErr;
    store.retain(entry->uidref);
    *value = entry->uidref->handle();
    return kNoErr;
}

// New entries from values, one reference for the caller.
inline EntryRecord* make(Dictionaries& store, AIBoolean value)
{
    return store.newBoolean(value != 0);
}
inline EntryRecord* make(Dictionaries& store, int32_t value)
{
    return store.newInteger(value);
}
inline EntryRecord* make(Dictionaries& store, AIReal value)
{
    return store.newReal(value);
}
// Null text makes no entry.
inline EntryRecord* make(Dictionaries& store, const char* value)
{
    return value == nullptr ? nullptr : store.newText(kAIStringEntryType, value);
}
inline EntryRecord* make(Dictionaries& store, const ai::UnicodeString& value)
{
    return store.newText(kAIUnicodeStringEntryType, textOf(value));
}
// A handle that names no live object makes no entry.
inline EntryRecord* make(Dictionaries& store, AIDictionaryRef value)
{
    DictionaryRecord* dictionary = store.findDictionary(value);
    return dictionary == nullptr ? nullptr : store.newDictionaryEntry(dictionary);
}
inline EntryRecord* make(Dictionaries& store, AIArrayRef value)
{
    ArrayRecord* array = store.findArray(value);
    return array == nullptr ? nullptr : store.newArrayEntry(array);
}
inline EntryRecord* make(Dictionaries& store, AIUIDREFRef value)
{
    UIDREFRecord* ref = store.findUIDREF(value);
    return ref == nullptr ? nullptr : store.newUIDREFEntry(ref);
}

} // namespace values
} // namespace host
} // namespace orv
