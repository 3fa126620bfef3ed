/*
 * Implements the layer handle on top of a counted __IntLayerData, shared through SharedRecord and
 * the globals' layer registry, which is keyed by host layer handle. Constructors either join the
 * record already held for a host layer or bind a new host-side layer into their own record; the
 * destructor and assignment go through drop and assign. Accessors forward to the host-side layer
 * and answer false, empty or black when there is none. Navigation wraps each host-side layer it
 * gets in a new handle, while an Iterator owns a separate host-side iterator that is copied
 * deeply.
 */
#include "core/document/Layer.h"

#include "aip/document/Art.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/Layer.h"
#include "aip/document/LayerIterator.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Suites.h"
#include "core/bridge/Converters.h"
#include "core/document/Art.h"
#include "core/plugin/SharedRecord.h"

namespace orv
{
namespace core
{

using HostLayer = orv::aip::Layer;
using LayerRecord = SharedRecord<__IntLayerData, &Globals::layerRegistry>;

// The state of a public iterator: the host-side iterator it owns, or none.
class __IntLayerIterData
{
public:
    explicit __IntLayerIterData(orv::aip::LayerIterator* iterator) : iterator(iterator) {}
    virtual ~__IntLayerIterData() { delete iterator; }

    orv::aip::LayerIterator* iterator;

private:
    __IntLayerIterData(const __IntLayerIterData&) = delete;
    __IntLayerIterData& operator=(const __IntLayerIterData&) = delete;
};

namespace
{
// The host-side layer is passed by reference to the private constructor, which keeps it or
// disposes of it. wrap never reads the pointer again, so ownership passes wholly to the new
// handle.
std::unique_ptr<Layer> wrap(HostLayer* layer)
{
    if (layer == nullptr)
        return nullptr;
    return std::unique_ptr<Layer>(new Layer(__accessCtor(layer)));
}
} // namespace

// This is the state of an empty handle: one reference, no host handle and no host-side layer.
__IntLayerData::__IntLayerData() : refCount(1), handle(nullptr), impl(nullptr) {}

__IntLayerData::~__IntLayerData()
{
    delete impl;
}

// Even an empty handle owns a fresh record, so __data is non-null for handles made here.
Layer::Layer() : __data(new __IntLayerData()) {}

// The copy shares the same record, and retain raises its count.
Layer::Layer(const Layer& other) : __data(other.__data)
{
    LayerRecord::retain(__data);
}

// Without globals or with a null handle, the handle stays empty on its own record. When join finds
// the layer's record, this handle uses it; otherwise a new host-side layer for the handle is
// adopted into the record.
Layer::Layer(AILayerHandle layer) : __data(new __IntLayerData())
{
    Globals* g = globals();
    if (g == nullptr || layer == nullptr || LayerRecord::join(g, __data, layer))
        return;
    LayerRecord::adopt(g, __data, new HostLayer(layer), layer);
}

Layer::Layer(HostLayer*& layer) : __data(new __IntLayerData())
{
    Globals* g = globals();
    if (g == nullptr || layer == nullptr)
        return;
    // The host-side layer asks the host for its handle on every call: once is enough here.
    AILayerHandle handle = layer->layerHandle();
    if (handle != nullptr)
        LayerRecord::bindOrJoin(g, __data, layer, handle);
    else
    {
        // The layer was handed over, and one that cannot name its host layer (the layer suite
        // refused) is no layer: it goes, and the handle stays empty.
        delete layer;
        // Nulling the caller's pointer is how the caller learns that the layer was deleted rather
        // than kept.
        layer = nullptr;
    }
}

// This needs both the globals record and an open current document, otherwise the handle stays
// empty. A null relative passes a null host-side layer to insertLayer.
Layer::Layer(PaintOrder order, const Layer* relative) : __data(new __IntLayerData())
{
    orv::aip::Illustrator* app = orv::aip::Illustrator::instance();
    orv::aip::CurrentDocument* document = app != nullptr ? app->currentDocument() : nullptr;
    if (globals() == nullptr || document == nullptr)
        return;
    HostLayer* made = document->insertLayer(__pubPaintOrderToIntPaintOrder(order),
                                            relative != nullptr ? relative->__impl() : nullptr);
    // A layer with no host handle cannot be keyed in the registry, so it is deleted and the handle
    // stays empty.
    if (made == nullptr || made->layerHandle() == nullptr)
    {
        delete made;
        return;
    }
    LayerRecord::bindOrJoin(__data, made, made->layerHandle());
}

// The record is handed back to LayerRecord::drop, which also handles the count.
Layer::~Layer()
{
    LayerRecord::drop(__data);
}

Layer& Layer::operator=(const Layer& other)
{
    LayerRecord::assign(__data, other.__data);
    return *this;
}

// This tolerates a null record, so every accessor below can use it as its only emptiness test.
HostLayer* Layer::__impl() const
{
    return __data != nullptr ? __data->impl : nullptr;
}

HostLayer* __accessImpl(const Layer& layer)
{
    return layer.__impl();
}

Layer __accessCtor(HostLayer*& layer)
{
    return Layer(layer);
}

AILayerHandle Layer::aiLayerHandle() const
{
    return __impl() != nullptr ? __impl()->layerHandle() : nullptr;
}

bool Layer::isEmpty() const
{
    return __impl() == nullptr;
}

bool Layer::valid() const
{
    return __impl() != nullptr && __impl()->valid();
}

bool Layer::dispose()
{
    return __impl() != nullptr && __impl()->dispose();
}

bool Layer::editable() const
{
    return __impl() != nullptr && __impl()->editable();
}

void Layer::setEditable(bool editable)
{
    if (__impl() != nullptr)
        __impl()->setEditable(editable);
}

bool Layer::locked() const
{
    return __impl() != nullptr && __impl()->locked();
}

void Layer::setLocked(bool locked)
{
    // Locking is written as the opposite of editable, while locked() reads the host's own lock
    // state.
    setEditable(!locked);
}

bool Layer::hasArt() const
{
    return __impl() != nullptr && __impl()->hasArt();
}

bool Layer::hasSelectedArt() const
{
    return __impl() != nullptr && __impl()->hasSelectedArt();
}

void Layer::deselectArt()
{
    if (__impl() != nullptr)
        __impl()->deselectArt();
}

std::unique_ptr<Art> Layer::group() const
{
    orv::aip::Art* group = __impl() != nullptr ? __impl()->group() : nullptr;
    if (group == nullptr)
        return nullptr;
    return std::unique_ptr<Art>(new Art(__accessCtor(group)));
}

std::unique_ptr<Layer> Layer::parent() const
{
    return __impl() != nullptr ? wrap(__impl()->parent()) : nullptr;
}

std::unique_ptr<Layer> Layer::firstChild() const
{
    return __impl() != nullptr ? wrap(__impl()->firstChild()) : nullptr;
}

std::unique_ptr<Layer> Layer::sibling() const
{
    return __impl() != nullptr ? wrap(__impl()->sibling()) : nullptr;
}

std::unique_ptr<Layer> Layer::priorSibling() const
{
    return __impl() != nullptr ? wrap(__impl()->priorSibling()) : nullptr;
}

std::unique_ptr<Layer> Layer::nextPreorderLayer() const
{
    return __impl() != nullptr ? wrap(__impl()->nextPreorderLayer()) : nullptr;
}

bool Layer::preview() const
{
    return __impl() != nullptr && __impl()->preview();
}

void Layer::setPreview(bool preview)
{
    if (__impl() != nullptr)
        __impl()->setPreview(preview);
}

bool Layer::printed() const
{
    return __impl() != nullptr && __impl()->printed();
}

void Layer::setPrinted(bool printed)
{
    if (__impl() != nullptr)
        __impl()->setPrinted(printed);
}

bool Layer::dimsPlacedImages() const
{
    return __impl() != nullptr && __impl()->dimsPlacedImages();
}

void Layer::setDimsPlacedImages(bool dims)
{
    if (__impl() != nullptr)
        __impl()->setDimsPlacedImages(dims);
}

// The three host calls short-circuit in order: the layer must have a parent (so it is not
// top-level), must have no first child, and only then is it converted. Any failure returns false
// with the record untouched.
bool Layer::convertToGroup()
{
    Globals* record = globals();
    if (record == nullptr || __impl() == nullptr || __orvplugin_sAILayer == nullptr)
        return false;
    const AILayerHandle layer = __impl()->layerHandle();
    AILayerHandle parent = nullptr;
    AILayerHandle child = nullptr;
    if (__orvplugin_sAILayer->GetLayerParent(layer, &parent) != kNoErr || parent == nullptr ||
        __orvplugin_sAILayer->GetLayerFirstChild(layer, &child) != kNoErr || child != nullptr ||
        __orvplugin_sAILayer->LayerToGroup(layer, nullptr) != kNoErr)
        return false;
    // Every handle on the layer is empty now; the record lives on until the last one goes.
    record->layerRegistry.erase(__data->handle);
    // Clearing impl in the shared record makes every handle on it report isEmpty, since __impl
    // reads through the record.
    delete __data->impl;
    __data->impl = nullptr;
    __data->handle = nullptr;
    return true;
}

std::string Layer::name() const
{
    return __impl() != nullptr ? __impl()->name() : std::string();
}

void Layer::setName(const std::string& name)
{
    if (__impl() != nullptr)
        __impl()->setName(name);
}

void Layer::show()
{
    if (__impl() != nullptr)
        __impl()->show();
}

void Layer::hide()
{
    if (__impl() != nullptr)
        __impl()->hide();
}

bool Layer::visible() const
{
    return __impl() != nullptr && __impl()->visible();
}

void Layer::setVisible(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

bool Layer::active() const
{
    return __impl() != nullptr && __impl()->active();
}

Color Layer::color() const
{
    // An empty handle answers black rather than failing.
    return __impl() != nullptr ? __accessCtor(__impl()->color()) : Color::black();
}

void Layer::setColor(const Color& color)
{
    if (__impl() != nullptr)
        __impl()->setColor(*__accessImpl(color));
}

// Two missing records are equal only to each other, and two empty bindings are equal only to each
// other. For example, two default-constructed handles hold different records yet compare equal.
// Otherwise sameAs compares the host-side layers.
bool Layer::operator==(const Layer& other) const
{
    if (__data == nullptr || other.__data == nullptr)
        return __data == nullptr && other.__data == nullptr;
    if (__impl() == nullptr || other.__impl() == nullptr)
        return __impl() == nullptr && other.__impl() == nullptr;
    return __impl()->sameAs(other.__impl());
}

bool Layer::operator!=(const Layer& other) const
{
    return !(*this == other);
}

// ---- iteration

Layer::Iterator Layer::begin() const
{
    return Iterator(*this);
}

// An empty layer gives an iterator with no host-side iterator, which atEnd reports as finished.
Layer::Iterator::Iterator(const Layer& layer)
    : __data(new __IntLayerIterData(
          layer.__impl() != nullptr ? new orv::aip::LayerIterator(layer.__impl()) : nullptr))
{
}

// The host-side iterator is copied deeply, so each copy steps independently of the original.
Layer::Iterator::Iterator(const Iterator& other)
    : __data(new __IntLayerIterData(other.__data->iterator != nullptr
                                        ? new orv::aip::LayerIterator(*other.__data->iterator)
                                        : nullptr))
{
}

Layer::Iterator::~Iterator()
{
    delete __data;
}

// Only the host-side iterator is replaced; this iterator keeps its own __IntLayerIterData.
Layer::Iterator& Layer::Iterator::operator=(const Iterator& other)
{
    if (this == &other)
        return *this;
    delete __data->iterator;
    __data->iterator = other.__data->iterator != nullptr
                           ? new orv::aip::LayerIterator(*other.__data->iterator)
                           : nullptr;
    return *this;
}

bool Layer::Iterator::operator==(const Iterator& other) const
{
    // A missing host-side iterator equals only another missing one.
    if (__data->iterator == nullptr || other.__data->iterator == nullptr)
        return __data->iterator == nullptr && other.__data->iterator == nullptr;
    return *__data->iterator == *other.__data->iterator;
}

bool Layer::Iterator::operator!=(const Iterator& other) const
{
    return !(*this == other);
}

bool Layer::Iterator::atEnd() const
{
    return __data->iterator == nullptr || __data->iterator->atEnd();
}

std::unique_ptr<Layer> Layer::Iterator::layer() const
{
    HostLayer* current = __data->iterator != nullptr ? __data->iterator->layer() : nullptr;
    // The host-side layer is cloned so that the new handle owns its own copy and not the
    // iterator's.
    return current != nullptr ? wrap(current->clone()) : nullptr;
}

Layer::Iterator& Layer::Iterator::operator++()
{
    // Stepping an iterator without a host-side iterator does nothing.
    if (__data->iterator != nullptr)
        ++*__data->iterator;
    return *this;
}

Layer::Iterator Layer::Iterator::operator++(int)
{
    // The copy is deep, so before keeps the old position while this iterator moves.
    Iterator before(*this);
    ++*this;
    return before;
}

Layer::Iterator& Layer::Iterator::operator--()
{
    if (__data->iterator != nullptr)
        --*__data->iterator;
    return *this;
}

Layer::Iterator Layer::Iterator::operator--(int)
{
    Iterator before(*this);
    --*this;
    return before;
}

} // namespace core
} // namespace orv
