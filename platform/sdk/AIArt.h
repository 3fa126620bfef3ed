// "AI Art Suite": the art of the documents. Art forms a tree per layer: a layer's group art
// holds the layer's contents (its sublayers' groups among them), and groups, compound paths
// and plug-in groups hold their children. Children are listed from the topmost (the first
// child) to the bottommost (the last); GetArtSibling goes down, GetArtPriorSibling up.
//
// Art handles stay unique for the host's life: the handle of art that is gone is never handed
// out again, and every call with it answers kBadParameterErr (ValidArt false).
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIDictionaryTypes.h"

constexpr const char* const kAIArtSuite = "AI Art Suite";
constexpr int32_t kAIArtSuiteVersion = 1020;

// Bounds options of GetArtTransformBounds: this host reads kNoStrokeBounds only (the stroke,
// half its width on every side, is included unless it is set).
typedef int32_t AIArtBoundsOptions;
enum : int32_t
{
    kVisibleBounds = 0x1,
    kNoStrokeBounds = 0x2,
    kNoExtendedBounds = 0x4,
    kWStrokeDependsOnPreference = 0x8,
    kNoHiddenArtBounds = 0x10,
    kNoGuideBounds = 0x20,
    kExcludeGuideBounds = 0x40
};

typedef struct AIArtSuite
{
    // New art of a type at a paint order relative to prep (see AIArtTypes.h); without prep
    // the reference is the document's insertion point (SetInsertionPoint), else the current
    // layer's group. Inside orders need a container (group, compound path, plug-in group).
    // Layer groups and symbol instances are not made this way (kBadParameterErr).
    AIErr (*NewArt)(AIArtType type, AIPaintOrder order, AIArtHandle prep, AIArtHandle* art); // 0
    // Removes the art with everything inside it. A layer's group is deleted with its layer.
    AIErr (*DisposeArt)(AIArtHandle art); // 1
    AIErr (*ReorderArt)(AIArtHandle art, AIPaintOrder order, AIArtHandle prep); // 2
    // A deep copy (dictionaries too, but no unique identifiers) placed like new art.
    AIErr (*DuplicateArt)(AIArtHandle art, AIPaintOrder order, AIArtHandle prep,
                          AIArtHandle* copy); // 3
    // A layer's group art.
    AIErr (*GetFirstArtOfLayer)(AILayerHandle layer, AIArtHandle* art); // 4
    // The layer the art is on (a layer's group art: that layer).
    AIErr (*GetLayerOfArt)(AIArtHandle art, AILayerHandle* layer); // 5
    AIErr (*GetArtType)(AIArtHandle art, int16_t* type);          // 6
    // The bits of the user attributes under the mask.
    AIErr (*GetArtUserAttr)(AIArtHandle art, AIArtUserAttr mask, AIArtUserAttr* attributes); // 7
    // The bits under the mask become those of attributes.
    AIErr (*SetArtUserAttr)(AIArtHandle art, AIArtUserAttr mask, AIArtUserAttr attributes); // 8
    // The neighbours in the tree; null where there is none.
    AIErr (*GetArtParent)(AIArtHandle art, AIArtHandle* parent);             // 9
    AIErr (*GetArtFirstChild)(AIArtHandle art, AIArtHandle* child);          // 10
    AIErr (*GetArtLastChild)(AIArtHandle art, AIArtHandle* child);           // 11
    AIErr (*GetArtSibling)(AIArtHandle art, AIArtHandle* sibling);           // 12
    AIErr (*GetArtPriorSibling)(AIArtHandle art, AIArtHandle* sibling);      // 13
    // The bounds under an optional matrix (applied to the corners first).
    AIErr (*GetArtTransformBounds)(AIArtHandle art, const AIRealMatrix* transform,
                                   AIArtBoundsOptions flags,
                                   AIRealRect* bounds); // 14
    AIErr (*UpdateArtBounds)(AIArtHandle art);          // 15
    // Placed art: updates its link (force updates an unchanged one too); updated tells.
    AIErr (*UpdateArtworkLink)(AIArtHandle art, AIBoolean force, AIBoolean* updated); // 16
    // Whether the handle names live art (searchAllLayerLists is accepted and ignored).
    AIBoolean (*ValidArt)(AIArtHandle art, AIBoolean searchAllLayerLists); // 17
    // The art's dictionary (made on first request), with a new reference for the caller.
    AIErr (*GetArtDictionary)(AIArtHandle art, AIDictionaryRef* dictionary); // 18
    // New art without a reference goes inside a container insertion point on top, or above
    // other art.
    AIErr (*SetInsertionPoint)(AIArtHandle art);                 // 19
    AIBoolean (*ArtHasFill)(AIArtHandle art);                    // 20
    AIBoolean (*ArtHasStroke)(AIArtHandle art);                  // 21
    AIErr (*IsArtLayerGroup)(AIArtHandle art, AIBoolean* isLayerGroup); // 22
    AIErr (*GetArtCenterPointVisible)(AIArtHandle art, AIBoolean* visible); // 23
    AIErr (*SetArtCenterPointVisible)(AIArtHandle art, AIBoolean visible);  // 24
    AIBoolean (*IsArtStyledArt)(AIArtHandle art);                          // 25
    AIErr (*SetArtModified)(AIArtHandle art, AIBoolean modified);          // 26
    AIErr (*GetSafeArtHandle)(AIArtHandle art, AISafeArtHandle* safe);     // 27
    // kNotFoundErr and null once the art is gone.
    AIErr (*GetArtHandle)(AISafeArtHandle safe, AIArtHandle* art); // 28
} AIArtSuite;

static_assert(sizeof(AIArtSuite) == 29 * sizeof(void*), "AIArtSuite positions");
