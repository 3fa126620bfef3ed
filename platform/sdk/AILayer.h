// "AI Layer Suite": the layers of the documents. A document keeps an ordered list of layers
// (the first is the topmost) and one of them is its current layer, the one new art goes on.
// A new document has one layer, "Layer 1". Functions without a layer handle work on the
// frontmost document and answer kNoDocumentErr when none is open.
//
// Layers nest: a layer may hold sublayers, whose groups are children of its own group art
// ("AI Art Suite"). The count, the n-th layer and the first layer are those of the top level.
#pragma once

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIColorTypes.h"
#include "platform/sdk/AIUnicodeString.h"

constexpr const char* const kAILayerSuite = "AI Layer Suite";
constexpr int32_t kAILayerSuiteVersion = 1013;

typedef struct AILayerSuite
{
    AIErr (*CountLayers)(int32_t* count);
    // n counts from the topmost layer (0).
    AIErr (*GetNthLayer)(int32_t n, AILayerHandle* layer);
    AIErr (*GetFirstLayer)(AILayerHandle* first);
    AIErr (*GetCurrentLayer)(AILayerHandle* layer);
    AIErr (*SetCurrentLayer)(AILayerHandle layer);
    // The first layer whose title is exactly the given one; kNotFoundErr and null when none.
    AIErr (*GetLayerByTitle)(AILayerHandle* layer, const ai::UnicodeString& title);
    AIErr (*GetLayerTitle)(AILayerHandle layer, ai::UnicodeString& title);
    AIErr (*SetLayerTitle)(AILayerHandle layer, const ai::UnicodeString& title);
    // A new, empty layer placed by the paint order relative to the given layer (inside it on
    // top or at the bottom: a sublayer; above all or below all: the top or bottom of the
    // reference's document); with no layer, relative to the frontmost document's top level
    // (above or inside on top: the top; below or inside at the bottom: the bottom).
    AIErr (*InsertLayer)(AILayerHandle relative, AIPaintOrder order, AILayerHandle* layer);
    // The last layer of a document cannot be deleted (kOutOfRangeErr). Deleting the current
    // layer makes the layer that took its place current (the one above, for the bottom one).
    AIErr (*DeleteLayer)(AILayerHandle layer);
    // The neighbours at the same level: the next one below and the previous one above; null
    // at either end.
    AIErr (*GetNextLayer)(AILayerHandle layer, AILayerHandle* next);
    AIErr (*GetPrevLayer)(AILayerHandle layer, AILayerHandle* prev);
    // Layer options.
    AIErr (*GetLayerVisible)(AILayerHandle layer, AIBoolean* visible);
    AIErr (*SetLayerVisible)(AILayerHandle layer, AIBoolean visible);
    AIErr (*GetLayerEditable)(AILayerHandle layer, AIBoolean* editable);
    AIErr (*SetLayerEditable)(AILayerHandle layer, AIBoolean editable);
    AIErr (*GetLayerPreview)(AILayerHandle layer, AIBoolean* preview);
    AIErr (*SetLayerPreview)(AILayerHandle layer, AIBoolean preview);
    AIErr (*GetLayerPrinted)(AILayerHandle layer, AIBoolean* printed);
    AIErr (*SetLayerPrinted)(AILayerHandle layer, AIBoolean printed);
    AIErr (*GetLayerDimPlacedImages)(AILayerHandle layer, AIBoolean* dim);
    AIErr (*SetLayerDimPlacedImages)(AILayerHandle layer, AIBoolean dim);
    // 16-bit channels.
    AIErr (*GetLayerColor)(AILayerHandle layer, AIRGBColor* color);
    AIErr (*SetLayerColor)(AILayerHandle layer, const AIRGBColor* color);
    // Whether any art (layer groups aside) lies on the layer or its sublayers, and whether any
    // of it is selected.
    AIErr (*LayerHasArt)(AILayerHandle layer, AIBoolean* hasArt);
    AIErr (*LayerHasSelectedArt)(AILayerHandle layer, AIBoolean* hasSelected);
    // Clears both selection bits of the art directly on the layer (not on its sublayers).
    AIErr (*DeselectArtOnLayer)(AILayerHandle layer);
    // The layer holding a sublayer (null at the top level), the first sublayer (null for
    // none) and the next layer of the whole tree in preorder (null after the last).
    AIErr (*GetLayerParent)(AILayerHandle layer, AILayerHandle* parent);
    AIErr (*GetLayerFirstChild)(AILayerHandle layer, AILayerHandle* child);
    AIErr (*GetNextPreorderLayer)(AILayerHandle layer, AILayerHandle* next);
    // Turns a sublayer without sublayers into a group of its art in its parent layer, in its
    // place; the layer is gone. group, when not null, receives the group. kBadParameterErr for
    // a top-level layer or one with sublayers.
    AIErr (*LayerToGroup)(AILayerHandle layer, AIArtHandle* group);
} AILayerSuite;

// Functions are only ever added at the end, so these positions hold for good.
static_assert(offsetof(AILayerSuite, CountLayers) == 0 &&
                  offsetof(AILayerSuite, GetCurrentLayer) == 3 * sizeof(void*) &&
                  offsetof(AILayerSuite, SetCurrentLayer) == 4 * sizeof(void*) &&
                  offsetof(AILayerSuite, GetLayerTitle) == 6 * sizeof(void*) &&
                  offsetof(AILayerSuite, InsertLayer) == 8 * sizeof(void*) &&
                  offsetof(AILayerSuite, DeleteLayer) == 9 * sizeof(void*) &&
                  offsetof(AILayerSuite, GetLayerVisible) == 12 * sizeof(void*) &&
                  offsetof(AILayerSuite, SetLayerColor) == 23 * sizeof(void*) &&
                  sizeof(AILayerSuite) == 31 * sizeof(void*),
              "AILayerSuite positions");
