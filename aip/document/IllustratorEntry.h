// The host-side wrapper of one typed value as the host keeps it in a dictionary or an array
// (an entry). It is the only code that calls the host's entry suite.
//
// Wrappers are interned (Interned.h) in the entries map of the globals record.
//
// Conversions (as…) answer the start value (false, 0, 0.0, "", null) for an entry of another
// kind; the factories (From…) answer the interned wrapper with one count for the caller, or
// null when the host makes no entry.
#pragma once

#include "aip/document/Interned.h"
#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIDictionaryTypes.h"

#include <cstdint>
#include <functional>
#include <string>

namespace orv
{
namespace aip
{

class Art;
class IllustratorArray;
class IllustratorDictionary;
class UID;

class IllustratorEntry : public Interned<IllustratorEntry, AIEntryRef>
{
public:
    // Wraps the reference and registers it (when the plug-in base and its globals record
    // exist); count 0. The wrapper takes over the caller's host reference.
    explicit IllustratorEntry(AIEntryRef entry);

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
    // Host kind 18 only: the interned identifier with one count for the caller, and the art
    // it leads to (a new object for the caller, or null).
    UID* asUID() const;
    Art* asArt() const;
    // The art that a host entry of kind 18 leads to, for a caller that owns one reference of
    // the entry and hands it over (a conversion that fails without spending it gives it back):
    // no wrapper is made on the way. Null for another kind or when the art is not found.
    static Art* __artOfOwnedEntry(AIEntryRef owned);
    // Runs a host call that takes over one reference of the entry whatever it answers (a
    // setter, an append, every conversion) for a caller that keeps its own: one is added for
    // the call, and given back when the call fails without having taken it, as a call that
    // does nothing at all leaves it (the host spends it on a refusal of its own). True when
    // the call succeeds.
    static bool __handOver(AIEntryRef entry, const std::function<AIErr()>& call);

    static IllustratorEntry* FromBool(bool value);
    // Null for a value outside the 32-bit range the host keeps.
    static IllustratorEntry* FromInt(int64_t value);
    // NaN becomes 0, and the value is clamped to the largest single-precision magnitude.
    static IllustratorEntry* FromDouble(double value);
    static IllustratorEntry* FromString(const std::string& text);
    static IllustratorEntry* FromDict(const IllustratorDictionary* dictionary);
    static IllustratorEntry* FromArray(const IllustratorArray* array);
    // An entry of host kind 18 referring to the identifier; null for null.
    static IllustratorEntry* FromUID(const UID* uid);
    // The same for the art's identifier, made when the art has none.
    static IllustratorEntry* FromArt(const Art* art);

    // Diagnostics: the host's count of references besides the one this call adds and gives
    // back.
    int32_t __internalRefCount() const;

private:
    friend class Interned<IllustratorEntry, AIEntryRef>;

    ~IllustratorEntry();
    IllustratorEntry(const IllustratorEntry&) = delete;
    IllustratorEntry& operator=(const IllustratorEntry&) = delete;

    // One more host reference of the entry.
    bool __addHostRef() const;
    // The art that an identifier reference a conversion handed out leads to; the reference goes
    // back.
    static Art* __artOfRef(AIUIDREFRef ref);

    AIEntryRef __entry;
};

} // namespace aip
} // namespace orv
