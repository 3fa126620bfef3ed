// "AI Layer Suite". Changes made through the suite send no notifications; the driver's
// setCurrentLayer and setLayerOptions stand for the user's changes and do.
#include "platform/host/Art.h"
#include "platform/host/SuiteSupport.h"
#include "platform/host/SuiteTables.h"
#include "platform/host/UnicodeText.h"

namespace orv
{
namespace host
{

namespace
{

const char* const kSuite = kAILayerSuite;

// The frontmost document; err holds the answer when there is none (or the call is to fail).
Document* frontDocument(const char* function, SPErr& err)
{
    // When enter fails, err already holds its code; only the missing-document case is set here.
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    Document* front = host->documents().frontmost();
    if (front == nullptr)
        err = kNoDocumentErr;
    return front;
}

// The layer a handle names in any open document; err holds the answer when none.
LayerRecord* layerOf(const char* function, AILayerHandle layer, SPErr& err)
{
    Host* host = enter(kSuite, function, err);
    if (host == nullptr)
        return nullptr;
    // Searches the layers of every open document, so the result may belong to a document other
    // than the frontmost.
    LayerRecord* record = host->documents().findLayer(layer);
    if (record == nullptr)
        err = kBadParameterErr;
    return record;
}

AIErr CountLayers(int32_t* count)
{
    SPErr err;
    Host* host = enter(kSuite, "CountLayers", err);
    if (host == nullptr)
        return err;
    if (count == nullptr)
        return kBadParameterErr;
    Document* front = host->documents().frontmost();
    *count = front == nullptr ? 0 : static_cast<int32_t>(front->layerCount());
    return front == nullptr ? kNoDocumentErr : kNoErr;
}

AIErr GetNthLayer(int32_t n, AILayerHandle* layer)
{
    SPErr err;
    Document* front = frontDocument("GetNthLayer", err);
    if (front == nullptr)
        return err;
    // A negative n is refused before the cast, which would otherwise turn it into a huge index; a
    // null from layerAt is treated like an out-of-range n.
    LayerRecord* record = n < 0 ? nullptr : front->layerAt(static_cast<size_t>(n));
    if (record == nullptr || layer == nullptr)
        return kBadParameterErr;
    *layer = record->handle();
    return kNoErr;
}

AIErr GetFirstLayer(AILayerHandle* first)
{
    SPErr err;
    Document* front = frontDocument("GetFirstLayer", err);
    if (front == nullptr)
        return err;
    if (first == nullptr)
        return kBadParameterErr;
    *first = front->layerAt(0)->handle();
    return kNoErr;
}

AIErr GetCurrentLayer(AILayerHandle* layer)
{
    SPErr err;
    Document* front = frontDocument("GetCurrentLayer", err);
    if (front == nullptr)
        return err;
    if (layer == nullptr)
        return kBadParameterErr;
    *layer = front->currentLayer()->handle();
    return kNoErr;
}

// The layer becomes the current layer of its own document.
AIErr SetCurrentLayer(AILayerHandle layer)
{
    SPErr err;
    LayerRecord* record = layerOf("SetCurrentLayer", layer, err);
    if (record == nullptr)
        return err;
    // Changes the current layer of the document that owns the layer, which need not be the
    // frontmost.
    record->document->setCurrentLayer(record);
    return kNoErr;
}

AIErr GetLayerByTitle(AILayerHandle* layer, const ai::UnicodeString& title)
{
    SPErr err;
    Document* front = frontDocument("GetLayerByTitle", err);
    if (front == nullptr)
        return err;
    if (layer == nullptr)
        return kBadParameterErr;
    *layer = nullptr;
    // The title is converted once, outside the loop, and compared exactly; when several layers
    // share a title, the first in allLayers order wins.
    const std::string text = textOf(title);
    for (LayerRecord* candidate : front->allLayers())
        if (candidate->options.title == text)
        {
            *layer = candidate->handle();
            return kNoErr;
        }
    return kNotFoundErr;
}

AIErr GetLayerTitle(AILayerHandle layer, ai::UnicodeString& title)
{
    SPErr err;
    LayerRecord* record = layerOf("GetLayerTitle", layer, err);
    if (record == nullptr)
        return err;
    setText(title, record->options.title);
    return kNoErr;
}

AIErr SetLayerTitle(AILayerHandle layer, const ai::UnicodeString& title)
{
    SPErr err;
    LayerRecord* record = layerOf("SetLayerTitle", layer, err);
    if (record == nullptr)
        return err;
    record->options.title = textOf(title);
    return kNoErr;
}

AIErr InsertLayer(AILayerHandle relative, AIPaintOrder order, AILayerHandle* layer)
{
    SPErr err;
    Host* host = enter(kSuite, "InsertLayer", err);
    if (host == nullptr)
        return err;
    // The range check relies on kPlaceAbove and kPlaceBelowAll bounding the accepted paint orders.
    if (layer == nullptr || order < kPlaceAbove || order > kPlaceBelowAll)
        return kBadParameterErr;
    // A relative layer names the document too. Without one, the frontmost document's top
    // level is the reference.
    Document* document = host->documents().frontmost();
    LayerRecord* parent = nullptr;
    // -1 marks that no position has been chosen yet; the fallback below fills it in.
    long index = -1;
    if (relative != nullptr)
    {
        LayerRecord* record = host->documents().findLayer(relative);
        if (record == nullptr)
            return kBadParameterErr;
        document = record->document;
        if (order == kPlaceInsideOnTop || order == kPlaceInsideOnBottom)
        {
            parent = record;
            // Inside placement makes the relative layer the parent: index 0 puts the new layer
            // first among its sublayers, and the sublayer count puts it last.
            index = order == kPlaceInsideOnTop ? 0 : static_cast<long>(record->sublayers.size());
        }
        else if (order == kPlaceAbove || order == kPlaceBelow)
        {
            parent = record->parent;
            // Above or below keeps the relative layer's parent; for example, a relative at
            // position 2 gives index 2 for kPlaceAbove, which pushes the relative down to 3, and
            // index 3 for kPlaceBelow.
            index = document->layerIndex(record) + (order == kPlaceBelow ? 1 : 0);
        }
    }
    // Without a relative layer and without an open document there is nowhere to insert.
    if (document == nullptr)
        return kNoDocumentErr;
    // Reached for kPlaceAboveAll, kPlaceBelowAll and any order given without a relative layer; the
    // parent stays null, so the layer goes to the top level.
    if (index < 0)
    {
        const bool top =
            order == kPlaceAbove || order == kPlaceInsideOnTop || order == kPlaceAboveAll;
        // Position 0 is the top; for example, with 4 top-level layers kPlaceBelowAll gives index 4
        // and the new layer goes last.
        index = top ? 0 : static_cast<long>(document->layerCount());
    }
    *layer = document->insertLayer(parent, static_cast<size_t>(index))->handle();
    return kNoErr;
}

AIErr DeleteLayer(AILayerHandle layer)
{
    SPErr err;
    LayerRecord* record = layerOf("DeleteLayer", layer, err);
    if (record == nullptr)
        return err;
    // A refusal from the document is reported as kOutOfRangeErr.
    return record->document->deleteLayer(record) ? kNoErr : kOutOfRangeErr;
}

// The layer's index is taken as its position within siblingsOf and moved by step; leaving the list
// in either direction answers a null handle with kNoErr. For example, the last of 3 siblings at
// index 2 with step 1 gives 3, which is past the end, so the answer is null.
AIErr neighbour(const char* function, AILayerHandle layer, long step, AILayerHandle* out)
{
    SPErr err;
    LayerRecord* record = layerOf(function, layer, err);
    if (record == nullptr)
        return err;
    if (out == nullptr)
        return kBadParameterErr;
    const long index = record->document->layerIndex(record) + step;
    std::vector<LayerRecord*>& siblings = record->document->siblingsOf(record);
    LayerRecord* found = index < 0 || static_cast<size_t>(index) >= siblings.size()
                             ? nullptr
                             : siblings[static_cast<size_t>(index)];
    *out = found == nullptr ? nullptr : found->handle();
    return kNoErr;
}

AIErr GetNextLayer(AILayerHandle layer, AILayerHandle* next)
{
    return neighbour("GetNextLayer", layer, 1, next);
}

AIErr GetPrevLayer(AILayerHandle layer, AILayerHandle* prev)
{
    return neighbour("GetPrevLayer", layer, -1, prev);
}

// The pointer to member chooses which LayerOptions flag to read, so one helper serves all five
// getters; the setFlag helper below works the same way.
AIErr getFlag(const char* function, AILayerHandle layer, bool LayerOptions::*flag, AIBoolean* value)
{
    SPErr err;
    LayerRecord* record = layerOf(function, layer, err);
    if (record == nullptr)
        return err;
    if (value == nullptr)
        return kBadParameterErr;
    *value = record->options.*flag ? 1 : 0;
    return kNoErr;
}

AIErr setFlag(const char* function, AILayerHandle layer, bool LayerOptions::*flag, AIBoolean value)
{
    SPErr err;
    LayerRecord* record = layerOf(function, layer, err);
    if (record == nullptr)
        return err;
    // Any nonzero AIBoolean counts as true.
    record->options.*flag = value != 0;
    return kNoErr;
}

AIErr GetLayerVisible(AILayerHandle layer, AIBoolean* visible)
{
    return getFlag("GetLayerVisible", layer, &LayerOptions::visible, visible);
}

AIErr SetLayerVisible(AILayerHandle layer, AIBoolean visible)
{
    return setFlag("SetLayerVisible", layer, &LayerOptions::visible, visible);
}

AIErr GetLayerEditable(AILayerHandle layer, AIBoolean* editable)
{
    return getFlag("GetLayerEditable", layer, &LayerOptions::editable, editable);
}

AIErr SetLayerEditable(AILayerHandle layer, AIBoolean editable)
{
    return setFlag("SetLayerEditable", layer, &LayerOptions::editable, editable);
}

AIErr GetLayerPreview(AILayerHandle layer, AIBoolean* preview)
{
    return getFlag("GetLayerPreview", layer, &LayerOptions::preview, preview);
}

AIErr SetLayerPreview(AILayerHandle layer, AIBoolean preview)
{
    return setFlag("SetLayerPreview", layer, &LayerOptions::preview, preview);
}

AIErr GetLayerPrinted(AILayerHandle layer, AIBoolean* printed)
{
    return getFlag("GetLayerPrinted", layer, &LayerOptions::printed, printed);
}

AIErr SetLayerPrinted(AILayerHandle layer, AIBoolean printed)
{
    return setFlag("SetLayerPrinted", layer, &LayerOptions::printed, printed);
}

AIErr GetLayerDimPlacedImages(AILayerHandle layer, AIBoolean* dim)
{
    return getFlag("GetLayerDimPlacedImages", layer, &LayerOptions::dimsPlacedImages, dim);
}

AIErr SetLayerDimPlacedImages(AILayerHandle layer, AIBoolean dim)
{
    return setFlag("SetLayerDimPlacedImages", layer, &LayerOptions::dimsPlacedImages, dim);
}

AIErr GetLayerColor(AILayerHandle layer, AIRGBColor* color)
{
    SPErr err;
    LayerRecord* record = layerOf("GetLayerColor", layer, err);
    if (record == nullptr)
        return err;
    if (color == nullptr)
        return kBadParameterErr;
    *color = record->options.color;
    return kNoErr;
}

AIErr SetLayerColor(AILayerHandle layer, const AIRGBColor* color)
{
    SPErr err;
    LayerRecord* record = layerOf("SetLayerColor", layer, err);
    if (record == nullptr)
        return err;
    if (color == nullptr)
        return kBadParameterErr;
    record->options.color = *color;
    return kNoErr;
}

// Whether any art (layer groups aside) of the layer or its sublayers passes the test.
template <class Test> bool anyArt(LayerRecord* layer, Test test)
{
    // found stays true once set, and the callback returns false from then on to tell the walk to
    // stop.
    bool found = false;
    art::preorder(layer->group,
                  [&](ArtRecord* art)
                  {
                      // Records whose layer is set are layer groups; they are walked through but
                      // never tested, so only ordinary art can match.
                      found = found || (art->layer == nullptr && test(art));
                      return !found;
                  });
    return found;
}

AIErr LayerHasArt(AILayerHandle layer, AIBoolean* hasArt)
{
    SPErr err;
    LayerRecord* record = layerOf("LayerHasArt", layer, err);
    if (record == nullptr)
        return err;
    if (hasArt == nullptr)
        return kBadParameterErr;
    *hasArt = anyArt(record, [](ArtRecord*) { return true; }) ? 1 : 0;
    return kNoErr;
}

AIErr LayerHasSelectedArt(AILayerHandle layer, AIBoolean* hasSelected)
{
    SPErr err;
    LayerRecord* record = layerOf("LayerHasSelectedArt", layer, err);
    if (record == nullptr)
        return err;
    if (hasSelected == nullptr)
        return kBadParameterErr;
    *hasSelected =
        anyArt(record, [](ArtRecord* art) { return (art->attributes & kAIArtAttrSelected) != 0; })
            ? 1
            : 0;
    return kNoErr;
}

AIErr DeselectArtOnLayer(AILayerHandle layer)
{
    SPErr err;
    LayerRecord* record = layerOf("DeselectArtOnLayer", layer, err);
    if (record == nullptr)
        return err;
    art::preorder(record->group,
                  [record](ArtRecord* art)
                  {
                      // The layer's own group has layer equal to record and passes; the group of
                      // any other layer makes the callback return false.
                      if (art->layer != nullptr && art->layer != record)
                          return false; // a sublayer's art stays as it is
                      // Both the selected and fully-selected bits are cleared together.
                      art->attributes &= ~(kAIArtAttrSelected | kAIArtAttrFullySelected);
                      return true;
                  });
    return kNoErr;
}

AIErr GetLayerParent(AILayerHandle layer, AILayerHandle* parent)
{
    SPErr err;
    LayerRecord* record = layerOf("GetLayerParent", layer, err);
    if (record == nullptr || parent == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *parent = record->parent != nullptr ? record->parent->handle() : nullptr;
    return kNoErr;
}

AIErr GetLayerFirstChild(AILayerHandle layer, AILayerHandle* child)
{
    SPErr err;
    LayerRecord* record = layerOf("GetLayerFirstChild", layer, err);
    if (record == nullptr || child == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    *child = record->sublayers.empty() ? nullptr : record->sublayers.front()->handle();
    return kNoErr;
}

AIErr GetNextPreorderLayer(AILayerHandle layer, AILayerHandle* next)
{
    SPErr err;
    LayerRecord* record = layerOf("GetNextPreorderLayer", layer, err);
    if (record == nullptr || next == nullptr)
        return record == nullptr ? err : kBadParameterErr;
    // A null from nextPreorder marks the end of the walk and is answered as a null handle with
    // kNoErr.
    LayerRecord* found = record->document->nextPreorder(record);
    *next = found != nullptr ? found->handle() : nullptr;
    return kNoErr;
}

AIErr LayerToGroup(AILayerHandle layer, AIArtHandle* group)
{
    SPErr err;
    LayerRecord* record = layerOf("LayerToGroup", layer, err);
    if (record == nullptr)
        return err;
    ArtRecord* made = record->document->layerToGroup(record);
    // A layer the document cannot turn into a group gives kBadParameterErr; the group out pointer
    // is optional.
    if (made == nullptr)
        return kBadParameterErr;
    if (group != nullptr)
        *group = made->handle();
    return kNoErr;
}

} // namespace

// These entries are matched to the suite struct's fields by position, so their order must follow
// that struct.
const AILayerSuite gLayerSuite = {CountLayers,
                                  GetNthLayer,
                                  GetFirstLayer,
                                  GetCurrentLayer,
                                  SetCurrentLayer,
                                  GetLayerByTitle,
                                  GetLayerTitle,
                                  SetLayerTitle,
                                  InsertLayer,
                                  DeleteLayer,
                                  GetNextLayer,
                                  GetPrevLayer,
                                  GetLayerVisible,
                                  SetLayerVisible,
                                  GetLayerEditable,
                                  SetLayerEditable,
                                  GetLayerPreview,
                                  SetLayerPreview,
                                  GetLayerPrinted,
                                  SetLayerPrinted,
                                  GetLayerDimPlacedImages,
                                  SetLayerDimPlacedImages,
                                  GetLayerColor,
                                  SetLayerColor,
                                  LayerHasArt,
                                  LayerHasSelectedArt,
                                  DeselectArtOnLayer,
                                  GetLayerParent,
                                  GetLayerFirstChild,
                                  GetNextPreorderLayer,
                                  LayerToGroup};

} // namespace host
} // namespace orv
