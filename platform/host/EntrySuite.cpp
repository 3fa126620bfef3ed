// "AI Entry Suite" 1007.
#include "platform/host/DictionarySupport.h"
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"

namespace orv
{
namespace host
{

namespace
{

// Every function below passes this suite name and its own function name to enter; when enter
// answers a null host, the function returns err, null, 0 or kAIUnknownEntryType without touching
// the store.
const char* const kSuite = kAIEntrySuite;
using Kind = Dictionaries::Kind;

// A conversion consumes one reference of a live entry, whatever it answers. The value is read
// before the reference goes, since it may be the last.
template <class T> AIErr convert(const char* function, AIEntryRef entry, T* value)
{
    SPErr err;
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return err;
    Dictionaries& store = host->dictionaries();
    EntryRecord* record = store.findEntry(entry);
    // An unknown handle answers kBadParameterErr and releases nothing, since there is no record to
    // release.
    if (record == nullptr)
        return kBadParameterErr;
    // A null output pointer still reaches the release below, so a call that fails for want of
    // somewhere to write still consumes the entry's reference.
    AIErr result = value == nullptr ? kBadParameterErr : values::read(store, record, value);
    store.release(record);
    return result;
}

// Answers null both when enter refuses the call and when values::make yields no record, so a
// caller cannot tell these two cases apart.
template <class T> AIEntryRef make(const char* function, T value)
{
    SPErr err;
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    EntryRecord* entry = values::make(host->dictionaries(), value);
    return entry == nullptr ? nullptr : entry->handle();
}

// Answers 0 when enter refuses; otherwise whatever the store's addRef answers for an entry handle.
int32_t AddRef(AIEntryRef entry)
{
    SPErr err;
    Host* host = enter(kSuite, "AddRef", err);
    return host == nullptr ? 0 : host->dictionaries().addRef(Kind::Entry, entry);
}

// Enters through enterRelease, which is given the kind and handle, rather than enter; a null host
// answers 0 and releases nothing.
int32_t Release(AIEntryRef entry)
{
    SPErr err;
    Host* host = enterRelease(kSuite, Kind::Entry, entry, err);
    return host == nullptr ? 0 : host->dictionaries().release(Kind::Entry, entry);
}

// Unlike the To functions, this only looks the entry up and leaves its reference alone, so asking
// the type before a conversion costs nothing.
AIEntryType GetType(AIEntryRef entry)
{
    SPErr err;
    Host* host = enter(kSuite, "GetType", err);
    if (host == nullptr)
        return kAIUnknownEntryType;
    const EntryRecord* record = host->dictionaries().findEntry(entry);
    return record == nullptr ? kAIUnknownEntryType : record->kind;
}

// Each To wrapper hands convert its own function name; the pointer type selects which values::read
// overload does the reading.
AIErr ToBoolean(AIEntryRef e, AIBoolean* v)
{
    return convert("ToBoolean", e, v);
}
AIErr ToInteger(AIEntryRef e, int32_t* v)
{
    return convert("ToInteger", e, v);
}
AIErr ToReal(AIEntryRef e, AIReal* v)
{
    return convert("ToReal", e, v);
}
AIErr ToString(AIEntryRef e, const char** v)
{
    return convert("ToString", e, v);
}
AIErr ToDict(AIEntryRef e, AIDictionaryRef* v)
{
    return convert("ToDict", e, v);
}
AIErr ToArray(AIEntryRef e, AIArrayRef* v)
{
    return convert("ToArray", e, v);
}
// The reference's address is passed so the same template serves, and that pointer is never null,
// so only a bad entry or a failed read can fail this call.
AIErr ToUnicodeString(AIEntryRef e, ai::UnicodeString& v)
{
    return convert("ToUnicodeString", e, &v);
}
AIEntryRef FromBoolean(AIBoolean v)
{
    return make("FromBoolean", v);
}
AIEntryRef FromInteger(int32_t v)
{
    return make("FromInteger", v);
}
AIEntryRef FromReal(AIReal v)
{
    return make("FromReal", v);
}
AIEntryRef FromString(const char* v)
{
    return make("FromString", v);
}
AIEntryRef FromDict(AIDictionaryRef v)
{
    return make("FromDict", v);
}
AIEntryRef FromArray(AIArrayRef v)
{
    return make("FromArray", v);
}
// The explicit template argument makes T a const reference; deduction alone would make T the
// string type and copy it into make.
AIEntryRef FromUnicodeString(const ai::UnicodeString& v)
{
    return make<const ai::UnicodeString&>("FromUnicodeString", v);
}

AIErr ToUIDREF(AIEntryRef e, AIUIDREFRef* v)
{
    return convert("ToUIDREF", e, v);
}
AIEntryRef FromUIDREF(AIUIDREFRef v)
{
    return make("FromUIDREF", v);
}

// A pointer to one of a Document's resource lists, so one pair of functions serves patterns, brush
// patterns and symbols alike.
typedef std::vector<std::unique_ptr<ResourceRecord>> Document::*ResourceList;

// The live resource of the list a handle names in an open document, or null.
ResourceRecord* liveResource(Host* host, ResourceList list, const void* handle)
{
    // Documents are searched in order and the first open one holding the handle wins; null and
    // closed documents are skipped, so a resource of a closed document counts as gone.
    for (size_t i = 0; i < host->documents().size(); ++i)
    {
        Document* document = host->documents().at(i);
        if (document != nullptr && document->isOpen())
            if (ResourceRecord* found = document->findResource(document->*list, handle))
                return found;
    }
    return nullptr;
}

AIErr toResource(const char* function, AIEntryType kind, ResourceList list, AIEntryRef entry,
                 AIPatternHandle* value)
{
    SPErr err;
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return err;
    Dictionaries& store = host->dictionaries();
    EntryRecord* record = store.findEntry(entry);
    if (record == nullptr)
        return kBadParameterErr;
    // Checks run in order: a null output, then kind mismatch (kWrongTypeErr), then a resource that
    // is no longer live in any open document.
    AIErr result = kNoErr;
    if (value == nullptr)
        result = kBadParameterErr;
    else if (record->kind != kind)
        result = kWrongTypeErr;
    else if (liveResource(host, list, record->resource) == nullptr)
        result = kBadParameterErr;
    else
        *value = static_cast<AIPatternHandle>(record->resource);
    // As in convert, the reference is consumed on every path that found the record, failures
    // included.
    store.release(record);
    return result;
}

AIEntryRef fromResource(const char* function, AIEntryType kind, ResourceList list,
                        AIPatternHandle value)
{
    SPErr err;
    Host* host = enter(kSuite, function, err);
    // A handle not found in the given list of any open document yields no entry.
    if (host == nullptr || liveResource(host, list, value) == nullptr)
        return nullptr;
    EntryRecord* entry = host->dictionaries().newEntry(kind);
    // The entry stores only the raw handle; the To side checks liveness again because the resource
    // may have been removed since the entry was made.
    entry->resource = value;
    return entry->handle();
}

// Each To and From pair must name the same entry type and list, or a value made by one would fail
// the other's kind check.
AIErr ToPattern(AIEntryRef e, AIPatternHandle* v)
{
    return toResource("ToPattern", kAIPatternRefEntryType, &Document::patterns, e, v);
}
AIEntryRef FromPattern(AIPatternHandle v)
{
    return fromResource("FromPattern", kAIPatternRefEntryType, &Document::patterns, v);
}
AIErr ToBrushPattern(AIEntryRef e, AIPatternHandle* v)
{
    return toResource("ToBrushPattern", kAIBrushPatternRefEntryType, &Document::brushPatterns, e,
                      v);
}
AIEntryRef FromBrushPattern(AIPatternHandle v)
{
    return fromResource("FromBrushPattern", kAIBrushPatternRefEntryType, &Document::brushPatterns,
                        v);
}
AIErr ToSymbolPattern(AIEntryRef e, AIPatternHandle* v)
{
    return toResource("ToSymbolPattern", kAISymbolPatternRefEntryType, &Document::symbols, e, v);
}
AIEntryRef FromSymbolPattern(AIPatternHandle v)
{
    return fromResource("FromSymbolPattern", kAISymbolPatternRefEntryType, &Document::symbols, v);
}

AIErr ToRealMatrix(AIEntryRef e, AIRealMatrix* v)
{
    return convert("ToRealMatrix", e, v);
}
AIEntryRef FromRealMatrix(const AIRealMatrix* v)
{
    return make("FromRealMatrix", v);
}
AIErr ToFillStyle(AIEntryRef e, AIFillStyle* v)
{
    return convert("ToFillStyle", e, v);
}
AIEntryRef FromFillStyle(const AIFillStyle* v)
{
    return make("FromFillStyle", v);
}
AIErr ToStrokeStyle(AIEntryRef e, AIStrokeStyle* v)
{
    return convert("ToStrokeStyle", e, v);
}
AIEntryRef FromStrokeStyle(const AIStrokeStyle* v)
{
    return make("FromStrokeStyle", v);
}

} // namespace

// Positional initialisation: the order must match the members of AIEntrySuite, and the two {}
// entries value-initialise the slots this suite leaves unset.
const AIEntrySuite gEntrySuite = {
    AddRef,          Release,           GetType,        ToBoolean,        ToInteger,
    ToReal,          ToString,          ToDict,         ToArray,          ToUnicodeString,
    FromBoolean,     FromInteger,       FromReal,       FromString,       FromDict,
    FromArray,       FromUnicodeString, ToUIDREF,       FromUIDREF,       {},
    ToPattern,       FromPattern,       ToBrushPattern, FromBrushPattern, {},
    ToSymbolPattern, FromSymbolPattern, ToRealMatrix,   FromRealMatrix,   ToFillStyle,
    FromFillStyle,   ToStrokeStyle,     FromStrokeStyle};

} // namespace host
} // namespace orv
