// What the dictionary, array and entry suites share: reading a stored entry as a value of one
// kind and making an entry from a value.
#pragma once

#include "platform/host/Dictionaries.h"
#include "platform/host/UnicodeText.h"
#include "platform/sdk/AIGeometryTypes.h"
#include "platform/sdk/AIPathStyle.h"

#include <cstring>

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

// Kinds 9, 15 and 16 keep the record's bytes; an entry whose bytes do not make one whole
// record (one read from a damaged file) answers kBadParameterErr.
template <class Record>
inline AIErr readRecord(const EntryRecord* entry, AIEntryType kind, Record* value)
{
    if (entry->kind != kind)
        return kWrongTypeErr;
    if (entry->text.size() != sizeof(Record))
        return kBadParameterErr;
    std::memcpy(value, entry->text.data(), sizeof(Record));
    return kNoErr;
}
inline AIErr read(Dictionaries&, const EntryRecord* entry, AIRealMatrix* value)
{
    return readRecord(entry, kAIRealMatrixEntryType, value);
}
inline AIErr read(Dictionaries&, const EntryRecord* entry, AIFillStyle* value)
{
    return readRecord(entry, kAIFillStyleEntryType, value);
}
inline AIErr read(Dictionaries&, const EntryRecord* entry, AIStrokeStyle* value)
{
    return readRecord(entry, kAIStrokeStyleEntryType, value);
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

// A null record makes no entry.
template <class Record>
inline EntryRecord* makeRecord(Dictionaries& store, AIEntryType kind, const Record* value)
{
    if (value == nullptr)
        return nullptr;
    EntryRecord* entry = store.newEntry(kind);
    entry->text.assign(reinterpret_cast<const char*>(value), sizeof(Record));
    return entry;
}
inline EntryRecord* make(Dictionaries& store, const AIRealMatrix* value)
{
    return makeRecord(store, kAIRealMatrixEntryType, value);
}
inline EntryRecord* make(Dictionaries& store, const AIFillStyle* value)
{
    return makeRecord(store, kAIFillStyleEntryType, value);
}
inline EntryRecord* make(Dictionaries& store, const AIStrokeStyle* value)
{
    return makeRecord(store, kAIStrokeStyleEntryType, value);
}

} // namespace values
} // namespace host
} // namespace orv
