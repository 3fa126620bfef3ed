#include "platform/host/Document.h"

#include "platform/host/Host.h"

#include <string>

namespace orv
{
namespace host
{

namespace
{
// The colours new layers take in turn: light blue, red, green, blue, yellow, magenta, cyan,
// grey.
const AIRGBColor kLayerColors[] = {{0x4F4F, 0x8080, 0xFFFF}, {0xFFFF, 0x4F4F, 0x4F4F},
                                   {0x4F4F, 0xFFFF, 0x4F4F}, {0x0000, 0x0000, 0xFFFF},
                                   {0xFFFF, 0xFFFF, 0x4F4F}, {0xFFFF, 0x4F4F, 0xFFFF},
                                   {0x4F4F, 0xFFFF, 0xFFFF}, {0x8080, 0x8080, 0x8080}};
} // namespace

Document::Document(const std::string& title) : __title(title)
{
    const AIRealRect page = {0, 792, 612, 0};
    __artboards.push_back(ArtboardRecord{page, AIRealPoint{0, 0}, "Artboard 1"});
    addView(page, 1.0);
    __currentLayer = insertLayer(0);
    if (Host* host = Host::instance())
    {
        __dictionaries = &host->dictionaries();
        __dictionary = __dictionaries->newDictionary();
    }
}

Document::~Document()
{
    // Counted as an over-release when a plug-in has given back the document's own reference.
    if (__dictionary != nullptr)
        __dictionaries->release(__dictionary);
}

bool Document::setActiveArtboard(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(__artboards.size()))
        return false;
    __activeArtboard = index;
    return true;
}

bool Document::insertArtboard(int32_t index, const ArtboardRecord& artboard)
{
    if (index < 0 || index > static_cast<int32_t>(__artboards.size()))
        return false;
    __artboards.insert(__artboards.begin() + index, artboard);
    if (index <= __activeArtboard && __artboards.size() > 1)
        ++__activeArtboard;
    return true;
}

bool Document::deleteArtboard(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(__artboards.size()) || __artboards.size() == 1)
        return false;
    __artboards.erase(__artboards.begin() + index);
    if (index < __activeArtboard || __activeArtboard >= static_cast<int32_t>(__artboards.size()))
        --__activeArtboard;
    return true;
}

ViewRecord* Document::addView(const AIRealRect& bounds, double zoom)
{
    __views.push_back(std::unique_ptr<ViewRecord>(new ViewRecord{this, bounds, zoom}));
    if (__currentView == nullptr)
        __currentView = __views.back().get();
    return __views.back().get();
}

ViewRecord* Document::findView(const void* handle) const
{
    for (const auto& view : __views)
        if (view.get() == handle)
            return view.get();
    return nullptr;
}

bool Document::setCurrentView(ViewRecord* view)
{
    if (findView(view) == nullptr)
        return false;
    __currentView = view;
    return true;
}

LayerRecord* Document::findLayer(const void* handle) const
{
    for (const auto& layer : __layers)
        if (layer.get() == handle)
            return layer.get();
    return nullptr;
}

long Document::layerIndex(const LayerRecord* layer) const
{
    for (size_t i = 0; i < __layers.size(); ++i)
        if (__layers[i].get() == layer)
            return static_cast<long>(i);
    return -1;
}

LayerRecord* Document::insertLayer(size_t index)
{
    if (index > __layers.size())
        return nullptr;
    std::unique_ptr<LayerRecord> layer(new LayerRecord{this, LayerOptions()});
    const size_t colors = sizeof(kLayerColors) / sizeof(kLayerColors[0]);
    layer->options.color = kLayerColors[static_cast<size_t>(__layersMade) % colors];
    layer->options.title = "Layer " + std::to_string(++__layersMade);
    return __layers.insert(__layers.begin() + static_cast<long>(index), std::move(layer))->get();
}

bool Document::deleteLayer(LayerRecord* layer)
{
    const long index = layerIndex(layer);
    if (index < 0 || __layers.size() == 1)
        return false;
    const size_t at = static_cast<size_t>(index);
    const bool wasCurrent = __currentLayer == layer;
    __layers.erase(__layers.begin() + index);
    if (wasCurrent)
        __currentLayer = __layers[at < __layers.size() ? at : at - 1].get();
    return true;
}

bool Document::setCurrentLayer(LayerRecord* layer)
{
    if (findLayer(layer) == nullptr)
        return false;
    __currentLayer = layer;
    return true;
}

} // namespace host
} // namespace orv
