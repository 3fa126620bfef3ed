// The host-side object of one layer: the only code that calls the host's layer suite on
// behalf of a layer. It keeps the layer's group art (the art that holds the layer's contents),
// through which the layer is reached, and the layer of that art, asked of the host once (a
// group art belongs to one layer for its whole life), so that an operation on the layer costs
// one host call. A valid flag, set at construction, is refreshed by valid() and cleared by
// dispose(); while it is clear (or when the host gave no group art) every operation answers
// false, 0, "", black or null without asking the host.
#pragma once

#include "aip/document/Recycled.h"
#include "aip/values/Color.h"
#include "platform/sdk/AILayer.h"

#include <string>

namespace orv
{
namespace aip
{

class Art;
class LayerIterator;

class Layer : public Recycled<Layer>
{
public:
    explicit Layer(AILayerHandle layer);
    // The same, where the caller holds an art of the layer that may be its group art: when the
    // host names that art as the group, a copy of it is kept instead of a new one.
    Layer(AILayerHandle layer, const Art& candidate);
    Layer(const Layer& other);
    virtual ~Layer();

    virtual Layer* clone() const;
    virtual AILayerHandle layerHandle() const;
    virtual bool dispose();
    // Editable when the host's flag says so and the group art is not locked.
    virtual bool editable() const;
    // Sets the host's flag, then the group art's lock, both to the value.
    virtual void setEditable(bool editable);
    virtual bool locked() const;
    virtual void setLocked(bool locked);
    virtual std::string name() const;
    virtual void setName(const std::string& name);
    virtual void show();
    virtual void hide();
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    // A new host-side art on the group art; null without one.
    virtual Art* group() const;
    // The same layer as the current document's current layer.
    virtual bool active() const;
    virtual bool hasArt() const;
    virtual bool hasSelectedArt() const;
    // Deselects the art of every sublayer (deepest first), then this layer's own.
    virtual void deselectArt();
    virtual Color color() const;
    virtual void setColor(const Color& color);
    virtual Layer* parent() const;
    virtual Layer* firstChild() const;
    virtual Layer* sibling() const;
    virtual Layer* priorSibling() const;
    virtual Layer* nextPreorderLayer() const;
    virtual bool preview() const;
    virtual void setPreview(bool preview);
    virtual bool printed() const;
    virtual void setPrinted(bool printed);
    virtual bool dimsPlacedImages() const;
    virtual void setDimsPlacedImages(bool dims);
    virtual bool sameAs(const Layer* other) const;
    virtual bool valid() const;
    // An iterator from this layer over the layers that follow it at its level.
    virtual LayerIterator* begin() const;

private:
    Layer& operator=(const Layer&) = delete;
    Layer(AILayerHandle layer, const Art* candidate);

    // Whether the layer can be asked: valid and with a group art.
    bool __usable() const;
    typedef AIErr (*FlagGetter)(AILayerHandle, AIBoolean*);
    typedef AIErr (*FlagSetter)(AILayerHandle, AIBoolean);
    typedef AIErr (*LayerGetter)(AILayerHandle, AILayerHandle*);
    bool __flag(FlagGetter AILayerSuite::*get) const;
    void __setFlag(FlagSetter AILayerSuite::*set, bool value);
    Layer* __neighbour(LayerGetter AILayerSuite::*get) const;

    mutable bool __valid;
    Art* __group;
    // The layer of the group art; null until it is known.
    mutable AILayerHandle __layer;
};

} // namespace aip
} // namespace orv
