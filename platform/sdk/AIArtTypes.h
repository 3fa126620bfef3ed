// Art codes of the host's plug-in interface: the kinds of art, the user attributes of a
// piece of art, the requests of a hit test, the entry of an art-matching query, and the
// paint orders that place new art and layers.
#pragma once

#include "platform/sdk/AITypes.h"

#include <cstddef>
#include <cstdint>

namespace ai
{
// The persistent identifier of a piece of art: sixteen bytes.
struct uuid
{
    uint8_t bytes[16];
};
static_assert(sizeof(uuid) == 16, "an art identifier is sixteen bytes");
} // namespace ai

// A handle on art that stays comparable after the art is gone ("AI Art Suite" converts
// between the two); an art style; a unique identifier, its reference and the pool of a
// document's identifiers; a memory block of the "AI MdMemory Suite".
typedef struct _t_AISafeArtOpaque* AISafeArtHandle;
typedef struct _t_AIArtStyle* AIArtStyleHandle;
typedef struct _AIUID* AIUIDRef;
typedef struct _AIUIDREF* AIUIDREFRef;
typedef struct _t_AIUIDPool* AIUIDPoolRef;
typedef struct _t_AIGradientOpaque* AIGradientHandle;
typedef struct _t_MdMemoryHandle* AIMdMemoryHandle;

// The kind of a piece of art. The host also reports the codes 4, 5, 6 and 8 for kinds that
// the framework has no public type for.
typedef int32_t AIArtType;
enum : AIArtType
{
    kAIArtTypeAny = -1,
    kAIArtTypeUnknown = 0,
    kAIArtTypeGroup = 1,
    kAIArtTypePath = 2,
    kAIArtTypeCompoundPath = 3,
    kAIArtTypePlaced = 7,
    kAIArtTypeRaster = 9,
    kAIArtTypePluginGroup = 10,
    kAIArtTypeMesh = 11,
    kAIArtTypeTextFrame = 12,
    kAIArtTypeSymbol = 13,
    kAIArtTypeForeign = 14,
    kAIArtTypeLegacyText = 15
};

// A set of user-attribute bits of a piece of art. The host knows twenty of them (0x1 to
// 0x80000); these four are the ones whose meaning the framework relies on.
typedef int32_t AIArtUserAttr;
enum : AIArtUserAttr
{
    kAIArtAttrSelected = 0x1,
    kAIArtAttrLocked = 0x2,
    kAIArtAttrHidden = 0x4,
    kAIArtAttrFullySelected = 0x8
};

// What a hit test looks for: a set of the six single bits, or one of the named
// combinations.
typedef int32_t AIHitRequest;
enum : AIHitRequest
{
    kAIHitAnchorPoints = 0x1,
    kAIHitInControlPoints = 0x2,
    kAIHitOutControlPoints = 0x4,
    kAIHitSegments = 0x8,
    kAIHitFills = 0x10,
    kAIHitGuides = 0x10000,
    kAIHitAllPoints = 0x7,
    kAIHitAnchorPointsAndSegments = 0x9,
    kAIHitEverything = -1,
    kAIHitEverythingButGuides = -65537
};

// One criterion of an art-matching query: art of the given kind (kAIArtTypeAny for every
// kind) whose attribute bits under attributeMask equal attributeValues.
typedef struct _t_AIMatchingArtSpec
{
    int16_t type;
    AIArtUserAttr attributeMask;
    AIArtUserAttr attributeValues;
} AIMatchingArtSpec;

// Where new or moved art (or a new layer) goes, relative to a reference object: above or
// below it, inside it on top or at the bottom, or above or below everything.
typedef int32_t AIPaintOrder;
enum : AIPaintOrder
{
    kPlaceAbove = 1,
    kPlaceBelow = 2,
    kPlaceInsideOnTop = 3,
    kPlaceInsideOnBottom = 4,
    kPlaceAboveAll = 5,
    kPlaceBelowAll = 6
};

static_assert(sizeof(AIArtType) == 4 && sizeof(AIArtUserAttr) == 4 && sizeof(AIHitRequest) == 4 &&
                  sizeof(AIPaintOrder) == 4,
              "art codes are 32-bit");
static_assert(sizeof(AIMatchingArtSpec) == 12 && offsetof(AIMatchingArtSpec, type) == 0 &&
                  sizeof(AIMatchingArtSpec::type) == 2 &&
                  offsetof(AIMatchingArtSpec, attributeMask) == 4 &&
                  offsetof(AIMatchingArtSpec, attributeValues) == 8,
              "AIMatchingArtSpec is a 16-bit type, then the 32-bit mask and values");
