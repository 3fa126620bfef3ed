// "AI Live Effect Suite": the live effects plug-ins add to the host, which the host applies to
// art through art styles. An effect keeps, per use, a parameter dictionary (an AIDictionaryRef,
// "AI Dictionary Suite"); the host asks the effect's plug-in to fill and to run it with the
// messages of the caller "AI Live Effect" (records in AIMessageRecords.h).
#pragma once

#include "platform/sdk/AIDictionaryTypes.h"
#include "platform/sdk/AITypes.h"

#include <cstddef>

constexpr const char* const kAILiveEffectSuite = "AI Live Effect Suite";
constexpr int32_t kAILiveEffectSuiteVersion = 1006;

constexpr const char* const kAILiveEffectEditParamsSelector = "AI Live Effect Edit Parameters";
constexpr const char* const kAILiveEffectGoSelector = "AI Live Effect Go Live";
constexpr const char* const kAILiveEffectHandleMergeSelector = "AI Live Effect Handle Merge";

typedef AIDictionaryRef AILiveEffectParameters;

// Bits of the art an effect prefers as its input.
enum : int32_t
{
    kInputArtGroups = 1 << 0,
    kInputArtPaths = 1 << 1,
    kInputArtText = 1 << 2,
    kInputArtPlaced = 1 << 6,
    kInputArtRaster = 1 << 8,
    kInputArtAny = 0xFFFF
};

// Where an effect may stand in a style.
enum : int32_t
{
    kPreEffectFilter = 1,
    kPostEffectFilter = 2,
    kFillFilter = 4,
    kStrokeFilter = 8
};

// What merging an effect into the selection's styles does (see the host's README).
enum : int32_t
{
    kAppendLiveEffectToStyle = 0,
    kReplaceFillWithLiveEffect = 1,
    kReplaceStrokeWithLiveEffect = 2
};

typedef struct AILiveEffectData
{
    // The unique name; the host copies both texts.
    const char* name;
    // The title shown in the host's menus.
    const char* title;
    int32_t majorVersion;
    int32_t minorVersion;
    int32_t prefersAsInput;
    int32_t styleFilterFlags;
} AILiveEffectData;

typedef struct AILiveEffectSuite
{
    AIErr (*AddLiveEffect)(SPPluginRef self, const AILiveEffectData* data,
                           AILiveEffectHandle* effect); // 0
    // Texts kept by the host while it lives.
    AIErr (*GetLiveEffectName)(AILiveEffectHandle effect, const char** name);   // 1
    AIErr (*GetLiveEffectTitle)(AILiveEffectHandle effect, const char** title); // 2
    AIErr (*GetLiveEffectVersion)(AILiveEffectHandle effect, int32_t* major,
                                  int32_t* minor);                                    // 3
    AIErr (*GetInputPreference)(AILiveEffectHandle effect, int32_t* inputPreference); // 4
    AIErr (*GetStyleFilterFlags)(AILiveEffectHandle effect, int32_t* flags);          // 5
    // Merges the effect into the style of every selected art, asking the effect's plug-in for
    // the parameters of each use ("AI Live Effect Handle Merge").
    AIErr (*MergeLiveEffectIntoSelection)(AILiveEffectHandle effect, int32_t action); // 6
    AIErr (*CountLiveEffects)(int32_t* count);                                       // 7
    AIErr (*GetNthLiveEffect)(int32_t n, AILiveEffectHandle* effect);                // 8
    // The earliest host major versions the effect needs: one to run it, one to keep it live
    // in a document file.
    AIErr (*GetEarliestAppVersion)(AILiveEffectHandle effect, int16_t* run,
                                   int16_t* keep); // 9
    AIErr (*SetEarliestAppVersion)(AILiveEffectHandle effect, int16_t run, int16_t keep); // 10
    AIErr (*GetLiveEffectPlugin)(AILiveEffectHandle effect, SPPluginRef* plugin);        // 11
} AILiveEffectSuite;

static_assert(offsetof(AILiveEffectSuite, CountLiveEffects) == 7 * sizeof(void*) &&
                  offsetof(AILiveEffectSuite, GetNthLiveEffect) == 8 * sizeof(void*),
              "live-effect suite entries lie at their fixed positions");
