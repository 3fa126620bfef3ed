// "AI Array Suite": ordered lists of typed entries.
//
// Indexes count from 0; an index that is negative or not below the count answers
// kOutOfRangeErr (entries are added with AppendEntry only). The reference rules are those of
// the dictionary suite (AIDictionary.h): CreateArray, Copy, GetDictEntry and GetArrayEntry
// hand out a new reference for the caller; GetEntry answers the stored entry with a new
// reference (null when there is none); SetEntry and AppendEntry consume one reference of the
// entry they are given, whatever they answer (as long as both handles name live objects);
// SetDictEntry and SetArrayEntry store the object itself with a reference of their own. Copy
// is deep: the dictionaries and arrays inside are copied too.
//
// Errors: a handle that names no live object, or a null out-pointer, kBadParameterErr; a value
// of another kind than asked for kWrongTypeErr, leaving the out-value alone.
#pragma once

#include "platform/sdk/AIDictionaryTypes.h"
#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAIArraySuite = "AI Array Suite";
constexpr int32_t kAIArraySuiteVersion = 1006;

typedef struct AIArraySuite
{
    AIErr (*CreateArray)(AIArrayRef* array); // 0
    // Both answer the count of references left, or -1 (and nothing happens) for a handle
    // that names no live array.
    int32_t (*AddRef)(AIArrayRef array);               // 1
    int32_t (*Release)(AIArrayRef array);              // 2
    AIErr (*Copy)(AIArrayRef array, AIArrayRef* copy); // 3
    // 0 for a handle that names no live array.
    int32_t (*Count)(AIArrayRef array);                    // 4
    AIErr (*DeleteEntry)(AIArrayRef array, int32_t index); // 5
    // Exchanges entry index1 of array1 with entry index2 of array2 (one array may be both).
    AIErr (*SwapEntries)(AIArrayRef array1, int32_t index1, AIArrayRef array2,
                         int32_t index2);                                           // 6
    AIEntryRef (*GetEntry)(AIArrayRef array, int32_t index);                        // 7
    AIErr (*SetEntry)(AIArrayRef array, int32_t index, AIEntryRef entry);           // 8
    AIErr (*AppendEntry)(AIArrayRef array, AIEntryRef entry);                       // 9
    AIErr (*GetBooleanEntry)(AIArrayRef array, int32_t index, AIBoolean* value);    // 10
    AIErr (*SetBooleanEntry)(AIArrayRef array, int32_t index, AIBoolean value);     // 11
    AIErr (*GetIntegerEntry)(AIArrayRef array, int32_t index, int32_t* value);      // 12
    AIErr (*SetIntegerEntry)(AIArrayRef array, int32_t index, int32_t value);       // 13
    AIErr (*GetRealEntry)(AIArrayRef array, int32_t index, AIReal* value);          // 14
    AIErr (*SetRealEntry)(AIArrayRef array, int32_t index, AIReal value);           // 15
    AIErr (*GetStringEntry)(AIArrayRef array, int32_t index, const char** value);   // 16
    AIErr (*SetStringEntry)(AIArrayRef array, int32_t index, const char* value);    // 17
    AIErr (*GetDictEntry)(AIArrayRef array, int32_t index, AIDictionaryRef* value); // 18
    AIErr (*SetDictEntry)(AIArrayRef array, int32_t index, AIDictionaryRef value);  // 19
    AIErr (*GetArrayEntry)(AIArrayRef array, int32_t index, AIArrayRef* value);     // 20
    AIErr (*SetArrayEntry)(AIArrayRef array, int32_t index, AIArrayRef value);      // 21
    AIErr (*GetUnicodeStringEntry)(AIArrayRef array, int32_t index,
                                   ai::UnicodeString& value); // 22
    AIErr (*SetUnicodeStringEntry)(AIArrayRef array, int32_t index,
                                   const ai::UnicodeString& value); // 23
} AIArraySuite;

// Functions are only ever added at the end, so these positions hold for good.
static_assert(offsetof(AIArraySuite, Release) == 2 * sizeof(void*) &&
                  offsetof(AIArraySuite, Count) == 4 * sizeof(void*) &&
                  offsetof(AIArraySuite, GetEntry) == 7 * sizeof(void*) &&
                  offsetof(AIArraySuite, GetDictEntry) == 18 * sizeof(void*) &&
                  sizeof(AIArraySuite) == 24 * sizeof(void*),
              "AIArraySuite positions");
