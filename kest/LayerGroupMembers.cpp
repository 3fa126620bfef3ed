/*
 * Keeps an index from a group's member list to the layers it leads to. leadsTo first asks
 * __current whether the kept list is the same array, with the same count and the same last entry;
 * if not, __read rebuilds the index. __answer then looks the layer up by handle in __byLayer, or
 * resolves each __unsettled entry in turn. A kept index that no longer resolves causes one rebuild
 * and a second answer. appended extends the kept state only when the list grew by exactly one
 * entry; otherwise, as with forget, everything is cleared.
 */
#include "kest/LayerGroupMembers.h"

#include "core/document/Art.h"
#include "core/document/Layer.h"

namespace orv
{
namespace kest
{

using core::Art;
using core::Layer;
using core::ai::Array;
using core::ai::Entry;

namespace
{

bool resolvesTo(const Array& layers, uint32_t index, const Layer& layer, Art& art)
{
    // Resolves the entry through the shared art handle, then compares the result with the layer.
    const std::unique_ptr<Layer> found = LayerGroupMembers::resolve(layers, index, art);
    return found != nullptr && *found == layer;
}

} // namespace

LayerGroupMembers::LayerGroupMembers()
    : __known(false), __list(static_cast<AIArrayRef>(nullptr)), __count(0)
{
}

LayerGroupMembers::~LayerGroupMembers() = default;

std::unique_ptr<Layer> LayerGroupMembers::resolve(const Array& layers, uint32_t index, Art& art)
{
    // The array reads the identifier and finds its art in one step.
    if (!layers.getArtEntry(index, art) || art.isEmpty())
        return nullptr;
    // The host has just found a live art, its layer and that layer's group art: the layer is
    // valid without asking again (a handle only comes with a group art).
    std::unique_ptr<Layer> layer = art.layer();
    // A layer without a handle yields null, even though a Layer object exists.
    if (layer == nullptr || layer->aiLayerHandle() == nullptr)
        return nullptr;
    return layer;
}

bool LayerGroupMembers::leadsTo(const Array& layers, const Layer& layer)
{
    if (!__current(layers))
        __read(layers);
    bool reread = false;
    const bool found = __answer(layers, layer, reread);
    if (!reread)
        return found;
    // After a rebuild the second answer stands, whatever its flag says, so one question reads the
    // list at most twice.
    __read(layers);
    return __answer(layers, layer, reread);
}

void LayerGroupMembers::appended(const Array& layers, const Layer& layer)
{
    // Only the kept array can be extended; for any other array, the index is dropped.
    if (!__known || layers.aiArrayRef() != __list.aiArrayRef())
    {
        forget();
        return;
    }
    // The list was as kept when it was asked about just before; now it holds one more entry.
    const uint32_t count = layers.count();
    Entry last;
    // With 5 entries kept, a list of 6 keeps its new last entry; 7 entries, or an unreadable last
    // entry, clears the index.
    if (count != __count + 1 || !__lastEntry(layers, count, last))
    {
        forget();
        return;
    }
    __count = count;
    __last = last;
    // A sublayer, which has a parent, goes to __unsettled and is resolved on every check.
    __keep(count - 1, layer.parent() == nullptr ? &layer : nullptr);
}

void LayerGroupMembers::forget()
{
    __known = false;
    // Releases the handles to the array and to the last entry.
    __list = Array(static_cast<AIArrayRef>(nullptr));
    __last = Entry();
    __count = 0;
    __byLayer.clear();
    __unsettled.clear();
}

bool LayerGroupMembers::__current(const Array& layers) const
{
    // A handle with no host array is never current, so it always causes a rebuild.
    if (!__known || layers.aiArrayRef() == nullptr || layers.aiArrayRef() != __list.aiArrayRef())
        return false;
    const uint32_t count = layers.count();
    if (count != __count)
        return false;
    Entry last;
    // An empty list has no last entry to compare; equal counts of 0 are enough.
    return count == 0 || (__lastEntry(layers, count, last) && last == __last);
}

void LayerGroupMembers::__read(const Array& layers)
{
    forget();
    const uint32_t count = layers.count();
    // An unreadable last entry leaves the index unknown (forget has cleared it), so the next check
    // reads the list again.
    if (count > 0 && !__lastEntry(layers, count, __last))
        return;
    __list = layers;
    __count = count;
    __known = true;
    Art art;
    for (uint32_t i = 0; i < count; ++i)
    {
        const std::unique_ptr<Layer> layer = resolve(layers, i, art);
        if (layer == nullptr)
        {
            // An entry whose layer is not found is checked on every question, because the layer
            // may come back.
            __unsettled.push_back(i);
            continue;
        }
        const std::unique_ptr<Art> group = layer->group();
        // An art inside a layer still leads to that layer, but only the layer's own group art lets
        // the entry be kept by handle.
        const bool own = group != nullptr && *group == art;
        __keep(i, own && layer->parent() == nullptr ? layer.get() : nullptr);
    }
}

void LayerGroupMembers::__keep(uint32_t index, const Layer* topLevel)
{
    if (topLevel != nullptr)
        __byLayer[topLevel->aiLayerHandle()] = index;
    else
        __unsettled.push_back(index);
}

bool LayerGroupMembers::__lastEntry(const Array& layers, uint32_t count, Entry& last) const
{
    // count must be positive before the host is asked, and an empty entry counts as unreadable.
    return count > 0 && layers.getEntry(count - 1, last) && !last.isEmpty();
}

bool LayerGroupMembers::__answer(const Array& layers, const Layer& layer, bool& reread)
{
    reread = false;
    Art art;
    const auto kept = __byLayer.find(layer.aiLayerHandle());
    if (kept != __byLayer.end())
    {
        if (resolvesTo(layers, kept->second, layer, art))
            return true;
        // The entry kept no longer leads there: the entries were reordered.
        reread = true;
        return false;
    }
    // Each unsettled entry is resolved in turn, with one lookup per entry.
    for (uint32_t index : __unsettled)
        if (resolvesTo(layers, index, layer, art))
            return true;
    return false;
}

} // namespace kest
} // namespace orv
