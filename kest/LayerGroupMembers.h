// Which layers a group's member list leads to, kept between the questions a group is asked one
// after another (is this layer a member? then add it), so that filling a group of thousands of
// layers one at a time does not resolve every entry again for each layer.
//
// What is kept is checked, never trusted, before each answer:
// - The list must be the same host array, with the same count and the same last entry (held,
//   so that its handle cannot serve another entry meanwhile), as when it was read; any entry
//   added or deleted, by another view of the record, by another program or by the host (an
//   undo, a record replaced, a document closed and its array freed), changes one of the three,
//   and the list is read anew.
// - Only entries that name the group art of a top-level layer are kept by layer: such an art
//   leads to its layer for as long as the layer lives (a top-level layer is never turned into
//   a group). Every other entry (a sublayer's, an art inside a layer, one whose art is gone or
//   that names no art) is resolved again for each question, since the layer it leads to may
//   change, or come back, with no change to the list.
// - A layer found by the layers kept is confirmed by resolving its entry once more; an entry
//   that no longer leads there (the list reordered) has the list read anew.
// What is not seen, with the count and the last entry left as they were: an entry other than
// the last replaced in place (a SetEntry of the array suite); and two entries other than the
// last that trade places, one kept by its top-level layer and one resolved each time: asked
// about the layer of the second, its old place is resolved (now the first's) and the place kept
// for the first is not, so the answer is "not a member". Nothing in this system does either to
// a group's member list, and the host does it only when a plug-in asks. Main thread only.
#pragma once

#include "core/document/AiArray.h"
#include "core/document/AiEntry.h"
#include "platform/sdk/AILayer.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orv
{
namespace core
{
class Art;
class Layer;
} // namespace core

namespace kest
{

class LayerGroupMembers
{
public:
    LayerGroupMembers();
    ~LayerGroupMembers();

    // The layer that member entry index leads to: its identifier, the art carrying it, that
    // art's layer; null at any step that finds nothing, and for a layer the host gives no group
    // art. art is the handle the art is found through: a walk over every member passes the
    // same one each time, which then takes each member's art in turn instead of being made and
    // dropped.
    static std::unique_ptr<core::Layer> resolve(const core::ai::Array& layers, uint32_t index,
                                                core::Art& art);

    // Whether an entry of the list resolves to the layer (a valid one).
    bool leadsTo(const core::ai::Array& layers, const core::Layer& layer);
    // The list has just had one entry appended, naming the group art of the layer, right after
    // leadsTo answered for it: kept without reading the list again.
    void appended(const core::ai::Array& layers, const core::Layer& layer);
    void forget();

private:
    LayerGroupMembers(const LayerGroupMembers&) = delete;
    LayerGroupMembers& operator=(const LayerGroupMembers&) = delete;

    // Whether the list is the one read, unchanged as far as its count and last entry tell.
    bool __current(const core::ai::Array& layers) const;
    void __read(const core::ai::Array& layers);
    // Keeps entry index as leading to the layer when it names the group art of that top-level
    // layer (null: any other entry, resolved each time).
    void __keep(uint32_t index, const core::Layer* topLevel);
    bool __lastEntry(const core::ai::Array& layers, uint32_t count, core::ai::Entry& last) const;
    bool __answer(const core::ai::Array& layers, const core::Layer& layer, bool& reread);

    bool __known;
    core::ai::Array __list;
    uint32_t __count;
    core::ai::Entry __last;
    // The last entry that names each top-level layer's group art.
    std::unordered_map<AILayerHandle, uint32_t> __byLayer;
    std::vector<uint32_t> __unsettled;
};

} // namespace kest
} // namespace orv
