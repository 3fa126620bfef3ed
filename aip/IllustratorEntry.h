// The host-side wrapper of one typed value as the host keeps it in a dictionary or an array
// (an entry). It is the only code that calls the host's entry suite.
//
// Wrappers are interned: there is at most one per host entry reference, kept in the entries
// map of the globals record, and it is shared by everyone who holds it. Each holder owns one
// count and gives it back with release(); the last release destroys the wrapper. The wrapper
// itself holds exactly one host reference of the entry.
//
// Conversions (as…) answer the start value (false, 0, 0.0, "", null) for an entry of another
// kind; the factories (From…) answer the interned wrapper with one count for the caller, or
// null when the host makes no entry.
#pragma once

#include "platform/sdk/AIDictionaryTypes.h"

#include <cstdint>
#include <string>

namespace orv
{
namespace aip
{

class IllustratorArray;
class IllustratorDictionary;

class IllustratorEntry
{
public:
    // Wraps the reference and registers it (when the plug-in base and its globals record
    // exist); count 0. The wrapper takes over the caller's host reference.
    explicit IllustratorEntry(AIEntryRef entry);

    void acquire();
    // Raises the count of the given wrapper and answers it; null stays null.
    static IllustratorEntry* acquire(IllustratorEntry* entry);
    // The interned wrapper of a reference the caller keeps, its count raised; a new wrapper
    // takes a host reference of its own. Null for null or without the plug-in base.
    static IllustratorEntry* acquire(AIEntryRef entry);
    // As acquire, for a reference the host has just handed to the caller: it is given back at
    // once when a wrapper exists already (or when none can be made), else the new wrapper
    // adopts it.
    static IllustratorEntry* __adopt(AIEntryRef fresh);
    // Drops one count; the release that finds the count at 1 or less destroys the wrapper.
    void release();

    AIEntryRef entryRef() const;
    // The host's kind (kAIIntegerEntryType …); kAIUnknownEntryType without a reference.
    AIEntryType entryType() const;

    bool asBool() const;
    int64_t asInt() const;
    double asDouble() const;
    // 8-bit text as it is stored, Unicode text as UTF-8.
    std::string asString() const;
    // The interned dictionary or array with one count for the caller.
    IllustratorDictionary* asDict() const;
    IllustratorArray* asArray() const;

    static IllustratorEntry* FromBool(bool value);
    // Null for a value outside the 32-bit range the host keeps.
    static IllustratorEntry* FromInt(int64_t value);
    // NaN becomes 0, and the value is clamped to the largest single-precision magnitude.
    static IllustratorEntry* FromDouble(double value);
    static IllustratorEntry* FromString(const std::string& text);
    static IllustratorEntry* FromDict(const IllustratorDictionary* dictionary);
    static IllustratorEntry* FromArray(const IllustratorArray* array);

    // Diagnostics: the host's count of references besides the one this call adds and gives
    // back.
    int32_t __internalRefCount() const;

private:
    ~IllustratorEntry();
    IllustratorEntry(const IllustratorEntry&) = delete;
    IllustratorEntry& operator=(const IllustratorEntry&) = delete;

    // One more host reference of the entry, for a conversion that consumes one.
    bool __addHostRef() const;

    int32_t __refCount;
    AIEntryRef __entry;
};

} // namespace aip
} // namespace orv
