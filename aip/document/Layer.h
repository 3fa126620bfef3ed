// The host-side object of one layer: the only code that calls the host's layer suite on
// behalf of a layer. It keeps the layer's group art (the art that holds the layer's contents),
// through which the layer is reached, and the layer of that art, asked of the host once (a
// group art belongs to one layer for its whole life), so that an operation on the layer costs
// one host call. A layer made from an art's layer asks for its group art only when an
// operation needs it (validity, editability, the group itself), and only while the art it was
// found through lives: showing and hiding the layers of a group cost one host call each and no
// look-up of the group art. A valid flag, set at construction, is refreshed by valid() and
// cleared by dispose(); while it is clear (or when the host gave no group art) every operation answers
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
    // The layer the host has just named as the layer of the live art: its group art is asked
    // for on first need.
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

    // Whether the layer can be asked: valid and with a group art, or one deferred.
    bool __usable() const;
    // The group art, asked of the host now when it was deferred; null without one.
    const Art* __groupArt() const;
    typedef AIErr (*FlagGetter)(AILayerHandle, AIBoolean*);
    typedef AIErr (*FlagSetter)(AILayerHandle, AIBoolean);
    typedef AIErr (*LayerGetter)(AILayerHandle, AILayerHandle*);
    bool __flag(FlagGetter AILayerSuite::*get) const;
    void __setFlag(FlagSetter AILayerSuite::*set, bool value);
    Layer* __neighbour(LayerGetter AILayerSuite::*get) const;

    mutable bool __valid;
    mutable Art* __group;
    // The layer of the group art; null until it is known.
    mutable AILayerHandle __layer;
    // The live art through which the host named the layer, while its group art is deferred.
    AIArtHandle __foundThrough;
    // Made from a layer the host named for a live art: the group art is asked for on first
    // need (__groupArt), not at construction.
    mutable bool __groupDeferred;
};

} // namespace aip
} // namespace orv
