/*
 * Implements Layer over the host's layer and art suites. Each constructor acquires the suites. It
 * then either looks up the layer's group art at once or, for a layer named through a live art,
 * records that art and leaves the look-up to __groupArt. Every operation checks __usable, then
 * reaches the host by layerHandle(); flag getters, flag setters and neighbour moves share helpers
 * that call a suite member through a pointer to it. dispose and a failed deferred look-up clear
 * what __usable reads, and every operation then answers its default.
 */
#include "aip/document/Layer.h"

#include "aip/document/Art.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/LayerIterator.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Runtime.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"

#include <memory>

namespace orv
{
namespace aip
{

namespace
{
const AILayerSuite* layers()
{
    return __orvplugin_sAILayer;
}

// Whether the host still lists the layer, found by walking every layer and comparing handles:
// the layer itself is never handed to the host, which does not check a stale handle.
bool listed(AILayerHandle layer)
{
    AILayerHandle walk = nullptr;
    if (layers() == nullptr || layers()->GetFirstLayer(&walk) != kNoErr)
        return false;
    // A host error part way through the walk counts as not listed.
    while (walk != nullptr && walk != layer)
        if (layers()->GetNextPreorderLayer(walk, &walk) != kNoErr)
            return false;
    return walk != nullptr;
}
} // namespace

Layer::Layer(AILayerHandle layer) : Layer(layer, nullptr) {}

Layer::Layer(AILayerHandle layer, const Art& candidate) : Layer(layer, &candidate) {}

Layer::Layer(AILayerHandle layer, const Art* candidate)
    : __valid(false), __group(nullptr), __layer(nullptr), __foundThrough(nullptr),
      __groupDeferred(false)
{
    // Suites come first because every method reaches the host through these pointers.
    Suite::AcquireIfMissing(kAIArtSuite, kAIArtSuiteVersion, __orvplugin_sAIArt);
    Suite::AcquireIfMissing(kAILayerSuite, kAILayerSuiteVersion, __orvplugin_sAILayer);
    Suite::AcquireIfMissing(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion,
                            __orvplugin_sAIUnicodeString);
    // Set even when no group art is found below: __usable still answers false then, since it also
    // needs a group art or a deferred one.
    __valid = true;
    if (candidate != nullptr && layer != nullptr)
    {
        // The host has just named this layer as the layer of a live art: it is there, and the
        // group art is asked for only when an operation needs it (showing, hiding and the
        // other flags reach the layer by its handle alone).
        __layer = layer;
        __foundThrough = candidate->artHandle();
        __groupDeferred = true;
        return;
    }
    // A host error or an empty answer leaves __group and __layer null, so the layer is unusable
    // from the start.
    AIArtHandle group = nullptr;
    if (__orvplugin_sAIArt != nullptr &&
        __orvplugin_sAIArt->GetFirstArtOfLayer(layer, &group) == kNoErr && group != nullptr)
    {
        __group = new Art(group);
        // The group art was found through this layer: it is the layer of that art.
        __layer = layer;
    }
}

// The group art is cloned so each copy owns and deletes its own. A copy made while the look-up is
// deferred resolves it by itself later.
Layer::Layer(const Layer& other)
    : __valid(other.__valid), __group(other.__group != nullptr ? other.__group->clone() : nullptr),
      __layer(other.__layer), __foundThrough(other.__foundThrough),
      __groupDeferred(other.__groupDeferred)
{
}

Layer::~Layer()
{
    delete __group;
}

Layer* Layer::clone() const
{
    return new Layer(*this);
}

bool Layer::__usable() const
{
    // Without group art the layer cannot be reached at all; a deferred group art is there
    // (see the constructor).
    return __valid && (__group != nullptr || __groupDeferred) && layers() != nullptr;
}

const Art* Layer::__groupArt() const
{
    if (__groupDeferred)
    {
        // Cleared before the look-up so a failed one is not retried. With __group still null and
        // nothing deferred, __usable answers false from then on.
        __groupDeferred = false;
        // The layer is named to the host only while it is surely there: the art it was found
        // through lives (one call), or the host still lists it. A layer deleted since would be
        // a stale handle.
        AIArtHandle group = nullptr;
        if (__orvplugin_sAIArt != nullptr &&
            (__orvplugin_sAIArt->ValidArt(__foundThrough, true) || listed(__layer)) &&
            __orvplugin_sAIArt->GetFirstArtOfLayer(__layer, &group) == kNoErr && group != nullptr)
            __group = new Art(group);
        else
            __layer = nullptr;
    }
    return __group;
}

AILayerHandle Layer::layerHandle() const
{
    if (!__usable())
        return nullptr;
    AILayerHandle layer = nullptr;
    // A deferred layer always has __layer set, so the group art is read here only when one was
    // found at construction.
    if (__layer == nullptr && __orvplugin_sAIArt != nullptr &&
        __orvplugin_sAIArt->GetLayerOfArt(__group->artHandle(), &layer) == kNoErr)
        __layer = layer;
    return __layer;
}

bool Layer::valid() const
{
    // Resolves a deferred group art. Once __valid is false it stays false, because later calls
    // stop at the first test.
    if (!__valid || __groupArt() == nullptr)
        return false;
    __valid = __group->valid();
    return __valid;
}

bool Layer::dispose()
{
    if (!__usable())
        return false;
    // The handle is taken before the state is cleared. The group art is deleted whatever the host
    // answers, so the layer is unusable after dispose even when DeleteLayer failed.
    const bool deleted = layers()->DeleteLayer(layerHandle()) == kNoErr;
    delete __group;
    __group = nullptr;
    __layer = nullptr;
    __groupDeferred = false;
    __valid = false;
    return deleted;
}

// get points at a suite member such as &AILayerSuite::GetLayerVisible. The host's error code is
// not checked, so an unusable layer, or a call that writes nothing, answers false.
bool Layer::__flag(FlagGetter AILayerSuite::*get) const
{
    AIBoolean value = 0;
    if (__usable())
        (layers()->*get)(layerHandle(), &value);
    return value != 0;
}

void Layer::__setFlag(FlagSetter AILayerSuite::*set, bool value)
{
    if (__usable())
        (layers()->*set)(layerHandle(), value ? 1 : 0);
}

bool Layer::editable() const
{
    // The group art is looked up only when the host's flag is true.
    return __flag(&AILayerSuite::GetLayerEditable) && __groupArt() != nullptr &&
           __group->editable();
}

void Layer::setEditable(bool editable)
{
    if (!__usable())
        return;
    __setFlag(&AILayerSuite::SetLayerEditable, editable);
    if (__groupArt() != nullptr)
        __group->setEditable(editable);
}

bool Layer::locked() const
{
    // An unusable layer is not editable, so it counts as locked.
    return !editable();
}

void Layer::setLocked(bool locked)
{
    setEditable(!locked);
}

std::string Layer::name() const
{
    if (!__usable())
        return std::string();
    ai::UnicodeString title;
    layers()->GetLayerTitle(layerHandle(), title);
    return uStringToStdString(title);
}

void Layer::setName(const std::string& name)
{
    if (__usable())
        layers()->SetLayerTitle(layerHandle(), stdStringToUString(name));
}

void Layer::show()
{
    __setFlag(&AILayerSuite::SetLayerVisible, true);
}

void Layer::hide()
{
    __setFlag(&AILayerSuite::SetLayerVisible, false);
}

bool Layer::visible() const
{
    return __flag(&AILayerSuite::GetLayerVisible);
}

void Layer::setVisible(bool visible)
{
    if (visible)
        show();
    else
        hide();
}

Art* Layer::group() const
{
    return __usable() && __groupArt() != nullptr ? __group->clone() : nullptr;
}

bool Layer::active() const
{
    Illustrator* app = Illustrator::instance();
    CurrentDocument* document = app != nullptr ? app->currentDocument() : nullptr;
    // Compares host handles only. The object that currentLayer() answers is not deleted here.
    return document != nullptr && sameAs(document->currentLayer());
}

bool Layer::hasArt() const
{
    return __flag(&AILayerSuite::LayerHasArt);
}

bool Layer::hasSelectedArt() const
{
    return __flag(&AILayerSuite::LayerHasSelectedArt);
}

void Layer::deselectArt()
{
    if (!__usable())
        return;
    // The first child and each of its siblings deselect their own sublayers before their own art,
    // so the deepest layers go first. The unique_ptr keeps the first child alive for the whole
    // loop, because the iterator does not own its start.
    std::unique_ptr<Layer> first(firstChild());
    if (first != nullptr)
        for (LayerIterator it(first.get()); !it.atEnd(); ++it)
            it.layer()->deselectArt();
    layers()->DeselectArtOnLayer(layerHandle());
}

Color Layer::color() const
{
    AIRGBColor color = {0, 0, 0};
    if (!__usable())
        return Color::black();
    layers()->GetLayerColor(layerHandle(), &color);
    // Read and written in the 16-bit range on both sides, so color() and setColor() use the same
    // scale.
    return Color(color, kAIRGBColorRange16Bit);
}

void Layer::setColor(const Color& color)
{
    if (!__usable())
        return;
    const AIRGBColor host = color.toAIRGBColor(kAIRGBColorRange16Bit);
    layers()->SetLayerColor(layerHandle(), &host);
}

Layer* Layer::__neighbour(LayerGetter AILayerSuite::*get) const
{
    AILayerHandle found = nullptr;
    // The caller owns the new layer. It is made with the one-argument constructor, so its group
    // art is looked up at once. Null when this layer is unusable, on a host error, or at the end
    // of the chain.
    if (!__usable() || (layers()->*get)(layerHandle(), &found) != kNoErr || found == nullptr)
        return nullptr;
    return new Layer(found);
}

Layer* Layer::parent() const
{
    return __neighbour(&AILayerSuite::GetLayerParent);
}

Layer* Layer::firstChild() const
{
    return __neighbour(&AILayerSuite::GetLayerFirstChild);
}

Layer* Layer::sibling() const
{
    return __neighbour(&AILayerSuite::GetNextLayer);
}

Layer* Layer::priorSibling() const
{
    return __neighbour(&AILayerSuite::GetPrevLayer);
}

Layer* Layer::nextPreorderLayer() const
{
    return __neighbour(&AILayerSuite::GetNextPreorderLayer);
}

bool Layer::preview() const
{
    return __flag(&AILayerSuite::GetLayerPreview);
}

void Layer::setPreview(bool preview)
{
    __setFlag(&AILayerSuite::SetLayerPreview, preview);
}

bool Layer::printed() const
{
    return __flag(&AILayerSuite::GetLayerPrinted);
}

void Layer::setPrinted(bool printed)
{
    __setFlag(&AILayerSuite::SetLayerPrinted, printed);
}

bool Layer::dimsPlacedImages() const
{
    return __flag(&AILayerSuite::GetLayerDimPlacedImages);
}

void Layer::setDimsPlacedImages(bool dims)
{
    __setFlag(&AILayerSuite::SetLayerDimPlacedImages, dims);
}

bool Layer::sameAs(const Layer* other) const
{
    // Compares host handles. Only this layer's valid flag is checked, not other's.
    return __valid && other != nullptr && layerHandle() == other->layerHandle();
}

LayerIterator* Layer::begin() const
{
    // The caller owns the iterator, which does not own this layer, so the layer must outlive it.
    return new LayerIterator(this);
}

} // namespace aip
} // namespace orv
