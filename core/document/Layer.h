// The public handle of a layer of a host document: shown or hidden, locked or editable,
// printed or not, named and coloured, nested under another layer. All handles on one host
// layer share one counted record (__IntLayerData) found again through the layer registry of
// the globals record; the record owns the host-side layer, which reaches the host through the
// layer's group art (the art that holds the layer's contents).
//
// An empty handle stands for no layer; a layer deleted (dispose) stays bound and answers as an
// invalid layer; convertToGroup leaves every handle on the layer empty. New objects are
// answered as unique pointers the caller owns. Main thread only.
#pragma once

#include "aip/document/Recycled.h"
#include "core/document/DocumentTypes.h"
#include "core/values/Color.h"
#include "platform/sdk/AITypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace orv
{
namespace aip
{
class Layer;
}

namespace core
{

class Art;
class __IntLayerData;
class __IntLayerIterData;

class __IntLayerData : public orv::aip::Recycled<__IntLayerData>
{
public:
    __IntLayerData();
    // Deletes the host-side layer.
    virtual ~__IntLayerData();

    int32_t refCount;
    AILayerHandle handle;
    orv::aip::Layer* impl;

private:
    __IntLayerData(const __IntLayerData&) = delete;
    __IntLayerData& operator=(const __IntLayerData&) = delete;
};

// Handles are recycled like their records: a layer group makes one for every member it
// resolves, thousands on each click.
class Layer : public orv::aip::Recycled<Layer>
{
public:
    // Walks the layers of one level from a start layer, never into sublayers. An iterator
    // made from a handle needs that handle's record alive; copies do not.
    class Iterator
    {
    public:
        explicit Iterator(const Layer& layer);
        Iterator(const Iterator& other);
        ~Iterator();

        Iterator& operator=(const Iterator& other);
        bool operator==(const Iterator& other) const;
        bool operator!=(const Iterator& other) const;
        bool atEnd() const;
        // A new handle on the layer the iterator stands on; null outside the sequence.
        std::unique_ptr<Layer> layer() const;
        Iterator& operator++();
        Iterator operator++(int);
        Iterator& operator--();
        Iterator operator--(int);

    private:
        __IntLayerIterData* __data;
    };

    // An empty handle.
    Layer();
    Layer(const Layer& other);
    // The handle on the host layer; empty for null.
    explicit Layer(AILayerHandle layer);
    // A new layer in the current document, placed by the paint order relative to the layer
    // (none: the document's list); empty when the host makes none.
    Layer(PaintOrder order, const Layer* relative);
    virtual ~Layer();

    virtual Layer& operator=(const Layer& other);
    virtual AILayerHandle aiLayerHandle() const;
    virtual bool isEmpty() const;
    virtual bool dispose();
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual bool locked() const;
    virtual void setLocked(bool locked);
    virtual bool hasArt() const;
    virtual bool hasSelectedArt() const;
    // Deselects the art of the layer and of every sublayer.
    virtual void deselectArt();
    // A new art handle on the layer's group art.
    virtual std::unique_ptr<Art> group() const;
    virtual std::unique_ptr<Layer> parent() const;
    virtual std::unique_ptr<Layer> firstChild() const;
    virtual std::unique_ptr<Layer> sibling() const;
    virtual std::unique_ptr<Layer> priorSibling() const;
    virtual std::unique_ptr<Layer> nextPreorderLayer() const;
    virtual bool preview() const;
    virtual void setPreview(bool preview);
    virtual bool printed() const;
    virtual void setPrinted(bool printed);
    virtual bool dimsPlacedImages() const;
    virtual void setDimsPlacedImages(bool dims);
    // Turns a sublayer without sublayers into a group of art in its parent layer; every handle
    // on the layer is empty afterwards. False for a top-level layer or one with sublayers.
    virtual bool convertToGroup();
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    virtual void show();
    virtual void hide();
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    // Whether the layer is the current document's current layer.
    virtual bool active() const;
    virtual Color color() const;
    virtual void setColor(const Color& color);
    virtual bool operator==(const Layer& other) const;
    virtual bool operator!=(const Layer& other) const;
    virtual bool valid() const;

    Iterator begin() const;

private:
    friend orv::aip::Layer* __accessImpl(const Layer& layer);
    friend Layer __accessCtor(orv::aip::Layer*& layer);

    // Takes over the caller's host-side layer, or joins the record of its layer; a layer
    // without its host layer's handle is deleted (the handle stays empty). The caller's pointer
    // is null unless the handle keeps the layer.
    explicit Layer(orv::aip::Layer*& layer);
    orv::aip::Layer* __impl() const;

    __IntLayerData* __data;
};

orv::aip::Layer* __accessImpl(const Layer& layer);
Layer __accessCtor(orv::aip::Layer*& layer);

} // namespace core
} // namespace orv
