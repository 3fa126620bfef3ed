// One open document: its title, its artboards (an index-ordered list with one active
// artboard), its views (windows onto it, one of them current) and its layers (an ordered
// list, the topmost first, one of them current). A new document has one artboard,
// "Artboard 1", of 612 × 792 at the origin, one view showing it at zoom 1, and one layer,
// "Layer 1".
//
// Each document keeps a dictionary (made with the document in the host's Dictionaries, one
// reference held by the document and given back when it closes).
//
// This is the place the rest of the document model (sublayers, art …) joins.
#pragma once

#include "platform/sdk/AIColorTypes.h"
#include "platform/sdk/AITypes.h"

#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace host
{

class Document;
class Dictionaries;
struct DictionaryRecord;

struct ArtboardRecord
{
    AIRealRect bounds;
    AIRealPoint rulerOrigin;
    std::string name;
};

struct ViewRecord
{
    Document* document;
    AIRealRect bounds; // the visible area, artwork coordinates
    double zoom = 1.0;
    AIDocumentViewHandle handle() const
    {
        return reinterpret_cast<AIDocumentViewHandle>(const_cast<ViewRecord*>(this));
    }
};

// What the layer options dialog shows.
struct LayerOptions
{
    std::string title;
    bool visible = true;
    bool editable = true; // false: locked
    bool preview = true;  // false: outline display
    bool printed = true;
    bool dimsPlacedImages = false;
    AIRGBColor color = {0, 0, 0}; // 16-bit channels
};

struct LayerRecord
{
    Document* document;
    LayerOptions options;
    AILayerHandle handle() const
    {
        return reinterpret_cast<AILayerHandle>(const_cast<LayerRecord*>(this));
    }
};

class Document
{
public:
    explicit Document(const std::string& title);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    AIDocumentHandle handle() const
    {
        return reinterpret_cast<AIDocumentHandle>(const_cast<Document*>(this));
    }

    const std::string& title() const { return __title; }
    void setTitle(const std::string& title) { __title = title; }

    std::vector<ArtboardRecord>& artboards() { return __artboards; }
    const std::vector<ArtboardRecord>& artboards() const { return __artboards; }
    // The active artboard's index; it follows its artboard when others are inserted or
    // deleted before it.
    int32_t activeArtboard() const { return __activeArtboard; }
    bool setActiveArtboard(int32_t index);
    bool insertArtboard(int32_t index, const ArtboardRecord& artboard);
    // The last artboard cannot be deleted.
    bool deleteArtboard(int32_t index);

    ViewRecord* addView(const AIRealRect& bounds, double zoom = 1.0);
    size_t viewCount() const { return __views.size(); }
    ViewRecord* viewAt(size_t index) const
    {
        return index < __views.size() ? __views[index].get() : nullptr;
    }
    ViewRecord* findView(const void* handle) const;
    ViewRecord* currentView() const { return __currentView; }
    bool setCurrentView(ViewRecord* view);

    size_t layerCount() const { return __layers.size(); }
    LayerRecord* layerAt(size_t index) const
    {
        return index < __layers.size() ? __layers[index].get() : nullptr;
    }
    LayerRecord* findLayer(const void* handle) const;
    // Position from the top, or -1 for a layer of another document.
    long layerIndex(const LayerRecord* layer) const;
    // A new layer at the position (0 the top, layerCount() the bottom), titled "Layer <n>"
    // with the next number of this document and the next colour of the layer colours; null
    // for a position beyond the bottom. The current layer stays as it was.
    LayerRecord* insertLayer(size_t index);
    // The last layer cannot be deleted. When the current layer goes, the layer that takes its
    // place (or, for the bottom one, the one above) becomes current.
    bool deleteLayer(LayerRecord* layer);
    LayerRecord* currentLayer() const { return __currentLayer; }
    bool setCurrentLayer(LayerRecord* layer);

    // The document's dictionary; null for a document made without a host.
    DictionaryRecord* dictionary() const { return __dictionary; }

private:
    std::string __title;
    std::vector<ArtboardRecord> __artboards;
    int32_t __activeArtboard = 0;
    std::vector<std::unique_ptr<ViewRecord>> __views;
    ViewRecord* __currentView = nullptr;
    std::vector<std::unique_ptr<LayerRecord>> __layers;
    LayerRecord* __currentLayer = nullptr;
    int __layersMade = 0;
    Dictionaries* __dictionaries = nullptr;
    DictionaryRecord* __dictionary = nullptr;
};

} // namespace host
} // namespace orv
