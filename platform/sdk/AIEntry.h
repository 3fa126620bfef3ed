// "AI Entry Suite": single typed values as dictionaries and arrays keep them.
//
// An entry is immutable. The From… calls make a new entry and answer it with one reference
// for the caller (null when they cannot). Every To… call consumes one reference of the entry
// it is given, whatever it answers (as long as the handle names a live entry): a caller that
// keeps using the entry adds a reference first. A To… call on an entry of another kind answers
// kWrongTypeErr and leaves the out-value alone. GetType consumes nothing.
//
// ToDict and ToArray hand out a new reference of the stored object for the caller. FromDict
// and FromArray take a reference of their own on the object; the caller keeps its own. The
// text of ToString belongs to the host and stays valid as long as the host lives.
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIDictionaryTypes.h"
#include "platform/sdk/AIGeometryTypes.h"
#include "platform/sdk/AIPathStyle.h"
#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAIEntrySuite = "AI Entry Suite";
constexpr int32_t kAIEntrySuiteVersion = 1007;

typedef struct AIEntrySuite
{
    // Both answer the count of references left, or -1 (and nothing happens) for a handle
    // that names no live entry.
    int32_t (*AddRef)(AIEntryRef entry);  // 0
    int32_t (*Release)(AIEntryRef entry); // 1
    // kAIUnknownEntryType for a handle that names no live entry.
    AIEntryType (*GetType)(AIEntryRef entry);                             // 2
    AIErr (*ToBoolean)(AIEntryRef entry, AIBoolean* value);               // 3
    AIErr (*ToInteger)(AIEntryRef entry, int32_t* value);                 // 4
    AIErr (*ToReal)(AIEntryRef entry, AIReal* value);                     // 5
    AIErr (*ToString)(AIEntryRef entry, const char** value);              // 6
    AIErr (*ToDict)(AIEntryRef entry, AIDictionaryRef* value);            // 7
    AIErr (*ToArray)(AIEntryRef entry, AIArrayRef* value);                // 8
    AIErr (*ToUnicodeString)(AIEntryRef entry, ai::UnicodeString& value); // 9
    AIEntryRef (*FromBoolean)(AIBoolean value);                           // 10
    AIEntryRef (*FromInteger)(int32_t value);                             // 11
    AIEntryRef (*FromReal)(AIReal value);                                 // 12
    // Null text makes no entry.
    AIEntryRef (*FromString)(const char* value); // 13
    // A handle that names no live dictionary or array makes no entry.
    AIEntryRef (*FromDict)(AIDictionaryRef value);                   // 14
    AIEntryRef (*FromArray)(AIArrayRef value);                       // 15
    AIEntryRef (*FromUnicodeString)(const ai::UnicodeString& value); // 16
    // Entries of kind kAIUIDReferenceEntryType: an identifier reference (a new reference for
    // the caller; the conversion consumes one of the entry as the others do), and a new entry
    // holding a reference of its own (no entry for a dead identifier reference).
    AIErr (*ToUIDREF)(AIEntryRef entry, AIUIDREFRef* value); // 17
    AIEntryRef (*FromUIDREF)(AIUIDREFRef value);             // 18
    AIReservedProc reserved19to21[3];                        // 19-21
    // Entries that stand for a pattern, a brush pattern or a symbol of a document, in pairs
    // of To and From. From makes an entry only for a handle that names a live resource of
    // that kind (null otherwise); To answers kWrongTypeErr for an entry of another kind and
    // kBadParameterErr when its resource is gone.
    AIErr (*ToPattern)(AIEntryRef entry, AIPatternHandle* value);       // 22
    AIEntryRef (*FromPattern)(AIPatternHandle value);                   // 23
    AIErr (*ToBrushPattern)(AIEntryRef entry, AIPatternHandle* value);  // 24
    AIEntryRef (*FromBrushPattern)(AIPatternHandle value);              // 25
    AIReservedProc reserved26to43[18];                                  // 26-43
    AIErr (*ToSymbolPattern)(AIEntryRef entry, AIPatternHandle* value); // 44
    AIEntryRef (*FromSymbolPattern)(AIPatternHandle value);             // 45
    // Entries that hold a whole record: a matrix, a fill style, a stroke style (kinds 9, 15
    // and 16).
    AIErr (*ToRealMatrix)(AIEntryRef entry, AIRealMatrix* value);       // 46
    AIEntryRef (*FromRealMatrix)(const AIRealMatrix* value);            // 47
    AIErr (*ToFillStyle)(AIEntryRef entry, AIFillStyle* value);         // 48
    AIEntryRef (*FromFillStyle)(const AIFillStyle* value);              // 49
    AIErr (*ToStrokeStyle)(AIEntryRef entry, AIStrokeStyle* value);     // 50
    AIEntryRef (*FromStrokeStyle)(const AIStrokeStyle* value);          // 51
} AIEntrySuite;

// Functions are only ever added at the end, so these positions hold for good.
static_assert(offsetof(AIEntrySuite, Release) == 1 * sizeof(void*) &&
                  offsetof(AIEntrySuite, GetType) == 2 * sizeof(void*) &&
                  offsetof(AIEntrySuite, ToUnicodeString) == 9 * sizeof(void*) &&
                  offsetof(AIEntrySuite, FromBoolean) == 10 * sizeof(void*) &&
                  offsetof(AIEntrySuite, ToPattern) == 22 * sizeof(void*) &&
                  offsetof(AIEntrySuite, FromBrushPattern) == 25 * sizeof(void*) &&
                  offsetof(AIEntrySuite, ToSymbolPattern) == 44 * sizeof(void*) &&
                  offsetof(AIEntrySuite, ToRealMatrix) == 46 * sizeof(void*) &&
                  sizeof(AIEntrySuite) == 52 * sizeof(void*),
              "AIEntrySuite positions");
