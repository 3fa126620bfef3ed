// "AI Dictionary Suite": dictionaries of typed entries, such as every document keeps.
//
// A dictionary maps keys to entries and keeps them in the order they were first stored:
// storing under a key that has an entry replaces the value in its place; a deleted key stored
// again goes to the end. Keys come from Key(), which interns the text for the host's life.
//
// References: CreateDictionary, GetDictEntry and GetArrayEntry hand out a new reference for
// the caller; GetEntry answers the stored entry with a new reference for the caller (null
// when there is none). SetEntry consumes one reference of the entry it is given, whatever it
// answers (as long as both handles name live objects). SetDictEntry and SetArrayEntry store
// the object itself (not a copy), taking a reference of their own; the caller keeps its own.
// A dictionary or array cannot be stored into itself or into anything it holds
// (kBadParameterErr). Begin's iterator holds a reference of the dictionary until it is
// released.
//
// Errors: a handle that names no live object, or a null out-pointer, kBadParameterErr; a
// missing key kNotFoundErr; a value of another kind than asked for kWrongTypeErr; the out-value
// is then left alone. Deleting a key that has no entry succeeds. The text of GetStringEntry
// belongs to the host and stays valid as long as the host lives.
#pragma once

#include "platform/sdk/AIDictionaryTypes.h"
#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAIDictionarySuite = "AI Dictionary Suite";
constexpr int32_t kAIDictionarySuiteVersion = 1009;

typedef struct AIDictionarySuite
{
    AIErr (*CreateDictionary)(AIDictionaryRef* dictionary); // 0
    // Both answer the count of references left, or -1 (and nothing happens) for a handle
    // that names no live dictionary.
    int32_t (*AddRef)(AIDictionaryRef dictionary);  // 1
    int32_t (*Release)(AIDictionaryRef dictionary); // 2
    // A new iterator at the first entry (at the end when there is none); release it with the
    // iterator suite.
    AIErr (*Begin)(AIDictionaryRef dictionary, AIDictionaryIterator* iterator); // 3
    // Null for null or empty text.
    AIDictKey (*Key)(const char* text); // 4
    // Null for a key the host did not make.
    const char* (*GetKeyString)(AIDictKey key);                                             // 5
    AIBoolean (*IsKnown)(AIDictionaryRef dictionary, AIDictKey key);                        // 6
    AIErr (*DeleteEntry)(AIDictionaryRef dictionary, AIDictKey key);                        // 7
    AIEntryRef (*GetEntry)(AIDictionaryRef dictionary, AIDictKey key);                      // 8
    AIErr (*SetEntry)(AIDictionaryRef dictionary, AIDictKey key, AIEntryRef entry);         // 9
    AIErr (*GetBooleanEntry)(AIDictionaryRef dictionary, AIDictKey key, AIBoolean* value);  // 10
    AIErr (*SetBooleanEntry)(AIDictionaryRef dictionary, AIDictKey key, AIBoolean value);   // 11
    AIErr (*GetIntegerEntry)(AIDictionaryRef dictionary, AIDictKey key, int32_t* value);    // 12
    AIErr (*SetIntegerEntry)(AIDictionaryRef dictionary, AIDictKey key, int32_t value);     // 13
    AIErr (*GetRealEntry)(AIDictionaryRef dictionary, AIDictKey key, AIReal* value);        // 14
    AIErr (*SetRealEntry)(AIDictionaryRef dictionary, AIDictKey key, AIReal value);         // 15
    AIErr (*GetStringEntry)(AIDictionaryRef dictionary, AIDictKey key, const char** value); // 16
    AIErr (*SetStringEntry)(AIDictionaryRef dictionary, AIDictKey key, const char* value);  // 17
    AIErr (*GetDictEntry)(AIDictionaryRef dictionary, AIDictKey key,
                          AIDictionaryRef* value); // 18
    AIErr (*SetDictEntry)(AIDictionaryRef dictionary, AIDictKey key,
                          AIDictionaryRef value);                                         // 19
    AIErr (*GetArrayEntry)(AIDictionaryRef dictionary, AIDictKey key, AIArrayRef* value); // 20
    AIErr (*SetArrayEntry)(AIDictionaryRef dictionary, AIDictKey key, AIArrayRef value);  // 21
    AIErr (*GetUnicodeStringEntry)(AIDictionaryRef dictionary, AIDictKey key,
                                   ai::UnicodeString& value); // 22
    AIErr (*SetUnicodeStringEntry)(AIDictionaryRef dictionary, AIDictKey key,
                                   const ai::UnicodeString& value); // 23
} AIDictionarySuite;

// Functions are only ever added at the end, so these positions hold for good.
static_assert(offsetof(AIDictionarySuite, Release) == 2 * sizeof(void*) &&
                  offsetof(AIDictionarySuite, Key) == 4 * sizeof(void*) &&
                  offsetof(AIDictionarySuite, GetEntry) == 8 * sizeof(void*) &&
                  offsetof(AIDictionarySuite, GetDictEntry) == 18 * sizeof(void*) &&
                  sizeof(AIDictionarySuite) == 24 * sizeof(void*),
              "AIDictionarySuite positions");
