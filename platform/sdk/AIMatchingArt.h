// "AI Matching Art Suite": lists of art of the frontmost document. A list is a block of the
// "AI MdMemory Suite" ((*matches)[i] is the i-th art) that the caller disposes of; an empty
// list is no block (null) and a count of 0.
//
// Art matches a criterion when its type is the criterion's (or the criterion's is
// kAIArtTypeAny) and its user attributes under the mask equal the values. Layer groups are
// never listed. The order is the document's: layers from the top, each layer's art from the
// topmost, children after their parent.
#pragma once

#include "platform/sdk/AIArtTypes.h"

constexpr const char* const kAIMatchingArtSuite = "AI Matching Art Suite";
constexpr int32_t kAIMatchingArtSuiteVersion = 1007;

typedef struct AIMatchingArtSuite
{
    // The selected art: art with kAIArtAttrSelected set whose parent is not listed itself.
    AIErr (*GetSelectedArt)(AIArtHandle*** matches, int32_t* count);
    AIErr (*GetMatchingArt)(const AIMatchingArtSpec* specs, int16_t specCount,
                            AIArtHandle*** matches, int32_t* count);
    // The same among the art's descendants (not the art itself).
    AIErr (*GetMatchingArtFromArt)(AIArtHandle art, const AIMatchingArtSpec* specs,
                                   int16_t specCount, AIArtHandle*** matches, int32_t* count);
} AIMatchingArtSuite;
