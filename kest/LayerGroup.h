// One named group of layers as the document keeps it: a record in the current document's
// dictionary (a host dictionary holding the record's version, the group's name and one
// identifier entry per member layer). A member is stored as the identifier of the layer's group
// art, so it is found again after the layer has been renamed or moved and after the file has
// been saved and opened again.
//
// A group is a live view of its record: every setter changes the record at once, and two groups
// are equal exactly when they view the same host dictionary. Reading a record never writes it;
// a record that lacks a member is completed, with the member's default, by the first change made
// through a group. A member of another kind is never overwritten except by its own setter, and a
// member entry whose layer is gone stays in place (it still counts and keeps the positions of
// the entries after it) until the members are cleared.
//
// A text written into the record is read back before a setter answers true, so that a text the
// host stored as something else (an empty one for a text it could not convert) is not taken
// for stored. Whether a layer is a member is answered from what the group kept of its member
// list when it last read it (LayerGroupMembers), checked against the list each time; a copy of
// a group starts without it. Main thread only.
#pragma once

#include "core/document/AiDictionary.h"

#include <memory>
#include <string>
#include <vector>

namespace orv
{
namespace core
{
class Layer;
namespace ai
{
class Array;
}
} // namespace core

namespace kest
{

class LayerGroupMembers;

// The key of the group array in the document's dictionary, and the record's members.
extern const char* const __docLayerGroupArrayKey;
extern const char* const __layerGroupVersionKey;
extern const char* const __layerGroupNameKey;
extern const char* const __layerGroupLayersKey;
extern const char* const __layerGroupVersion0100;
extern const char* const __layerGroupVersionCurrent;

class LayerGroup
{
public:
    // A new record, in no document yet: the current version, an empty name, no members.
    LayerGroup();
    // A view of the record (shared, not copied).
    explicit LayerGroup(const orv::core::ai::Dictionary& record);
    LayerGroup(const LayerGroup& other);
    // The record stays where it is stored.
    virtual ~LayerGroup();

    LayerGroup& operator=(const LayerGroup& other);
    // The same record, whatever the contents.
    bool operator==(const LayerGroup& other) const;
    bool operator!=(const LayerGroup& other) const;

    const orv::core::ai::Dictionary& dictionary() const;

    // "" when the member is missing or not text.
    std::string version() const;
    // True once the record reads back the text written.
    bool setVersion(const std::string& version);
    std::string name() const;
    bool setName(const std::string& name);

    // Every member entry, those whose layer is gone included; 0 without a member list.
    unsigned int layerCount() const;
    // The layer of entry index; null when the entry does not lead to a valid layer.
    std::unique_ptr<orv::core::Layer> layerAtIndex(unsigned int index) const;
    // The layer of every entry, in entry order (null where layerAtIndex gives null), from one
    // reading of the member list.
    std::vector<std::unique_ptr<orv::core::Layer>> layers() const;
    bool hasLayer(const orv::core::Layer& layer) const;
    // Adds the layer at the end; false for an invalid layer, a member, a member list of another
    // kind, or a layer whose group art has no identifier to give. While nothing else changes the
    // member list in between, members that are top-level layers add nothing to its cost; each
    // member that is a sublayer or an art inside a layer (or whose layer is gone) is resolved
    // again on every push, so a group of many such members costs more with each.
    bool pushLayer(const orv::core::Layer& layer);
    // Deletes the last entry that leads to the layer.
    bool removeLayer(const orv::core::Layer& layer);
    // Takes out the last entry when it leads to a layer, and answers that layer; an entry
    // whose layer is gone is left in place (null).
    std::unique_ptr<orv::core::Layer> popLayer();
    void clearLayers();

    // Sets the state of every member layer that is still there, in entry order.
    void setAllLayersVisible(bool visible);
    void setAllLayersLocked(bool locked);
    void setAllLayersPrinted(bool printed);

private:
    // The stored member list, when it is an array.
    bool __layers(orv::core::ai::Array& layers) const;
    // Writes the text and reads it back.
    bool __setText(const char* key, const std::string& text);
    // Adds each missing member with its default (never touching one of another kind), so that
    // a change leaves a complete record. A member is taken for missing only when it can be read
    // neither with its kind nor as a key: a read the host fails once is no missing member.
    void __complete();
    template <class Apply> void __forEachLayer(Apply apply) const;
    LayerGroupMembers& __memberIndex() const;

    orv::core::ai::Dictionary __record;
    mutable std::unique_ptr<LayerGroupMembers> __members;
};

} // namespace kest
} // namespace orv
