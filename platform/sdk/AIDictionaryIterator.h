// "AI Dictionary Iterator Suite": walks over the entries of a dictionary in the dictionary's
// order (see AIDictionary.h).
//
// An iterator stands on an entry or at the end. It stays usable while the dictionary changes:
// when the entry it stands on is deleted, it keeps that place (GetKey answers null, AtEnd
// false) and Next goes on with the entry that followed. Each iterator holds a reference of its
// dictionary until it is released.
#pragma once

#include "platform/sdk/AIDictionaryTypes.h"

constexpr const char* const kAIDictionaryIteratorSuite = "AI Dictionary Iterator Suite";
constexpr int32_t kAIDictionaryIteratorSuiteVersion = 1004;

typedef struct AIDictionaryIteratorSuite
{
    AIErr (*Release)(AIDictionaryIterator iterator); // 0
    // A new iterator on the same dictionary at the same place.
    AIErr (*Copy)(AIDictionaryIterator iterator, AIDictionaryIterator* copy); // 1
    // Same dictionary and same place; false when either names no live iterator.
    AIBoolean (*IsEqual)(AIDictionaryIterator a, AIDictionaryIterator b); // 2
    // True also for a handle that names no live iterator.
    AIBoolean (*AtEnd)(AIDictionaryIterator iterator); // 3
    // At the end, Next answers kOutOfRangeErr; before the first entry, Prev does (the iterator
    // stays). Prev from the end goes to the last entry.
    AIErr (*Next)(AIDictionaryIterator iterator); // 4
    AIErr (*Prev)(AIDictionaryIterator iterator); // 5
    // The key of the entry at the place; null at the end or on a deleted entry.
    AIDictKey (*GetKey)(AIDictionaryIterator iterator); // 6
} AIDictionaryIteratorSuite;

static_assert(offsetof(AIDictionaryIteratorSuite, AtEnd) == 3 * sizeof(void*) &&
                  sizeof(AIDictionaryIteratorSuite) == 7 * sizeof(void*),
              "AIDictionaryIteratorSuite positions");
