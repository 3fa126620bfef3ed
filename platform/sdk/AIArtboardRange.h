// "AI Artboard Range Suite": a range of a document's artboards that the host hands with a
// message (the artboards a file-format message is about), walked index by index.
#pragma once

#include "platform/sdk/AITypes.h"

constexpr const char* const kAIArtboardRangeSuite = "AI Artboard Range Suite";
constexpr int32_t kAIArtboardRangeSuiteVersion = 1004;

typedef struct _t_AIArtboardRangeIterator* AIArtboardRangeIterator;

typedef struct AIArtboardRangeSuite
{
    // An iterator at the range's first index; the caller disposes of it.
    AIErr (*Begin)(AIArtboardRangeHandle range, AIArtboardRangeIterator* iterator);
    // The next index; kOutOfRangeErr (and no index) once every index was handed out.
    AIErr (*Next)(AIArtboardRangeIterator iterator, int32_t* index);
    AIErr (*DisposeIterator)(AIArtboardRangeIterator iterator);
} AIArtboardRangeSuite;
