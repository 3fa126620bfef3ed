// What two notifications carry in AINotifierMessage::notifyData: the art added, removed and
// changed ("AI Art Objects Changed Notifier") and the symbols of a symbol set that changed
// ("AI Art Symbol Set Changed Notifier").
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AITypes.h"

constexpr const char* const kAIArtObjectsChangedNotifier = "AI Art Objects Changed Notifier";
constexpr const char* const kAIArtSymbolSetChangedNotifier = "AI Art Symbol Set Changed Notifier";

typedef struct AIArtObjectsChangedNotifierData
{
    uint64_t addedCount;
    const ai::uuid* added;
    uint64_t removedCount;
    const ai::uuid* removed;
    uint64_t changedCount;
    const ai::uuid* changed;
} AIArtObjectsChangedNotifierData;

static_assert(sizeof(AIArtObjectsChangedNotifierData) == 48 &&
                  offsetof(AIArtObjectsChangedNotifierData, added) == 8 &&
                  offsetof(AIArtObjectsChangedNotifierData, removedCount) == 16 &&
                  offsetof(AIArtObjectsChangedNotifierData, changed) == 40,
              "three pairs of a 64-bit count and a pointer to identifiers");

// Change kinds of a symbol-set notification.
enum : int32_t
{
    kAISymbolAdded = 0,
    kAISymbolRemoved = 1,
    kAISymbolRenamed = 2,
    kAISymbolChanged = 3
};

typedef struct AIArtSymbolSetChangedNotifierData
{
    AIDocumentHandle document;
    uint64_t count;
    const AIPatternHandle* symbols;
    const int32_t* changes;
} AIArtSymbolSetChangedNotifierData;

static_assert(offsetof(AIArtSymbolSetChangedNotifierData, count) == 8 &&
                  offsetof(AIArtSymbolSetChangedNotifierData, symbols) == 16 &&
                  offsetof(AIArtSymbolSetChangedNotifierData, changes) == 24,
              "the count is the second 8-byte member, then symbols and change kinds");
