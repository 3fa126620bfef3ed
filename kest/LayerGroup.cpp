/*
 * Implements a group as a live view on a host dictionary record: the version and name are text
 * members, and the member list is a host array of identifier entries, each naming a layer's group
 * art. Every read of the list goes through __layers, which fills a handle from unread and fails
 * when the list is missing or not an array. Every change calls __complete first, so that the
 * record ends up with its version, its name and its list. Membership checks and pushes go through
 * the LayerGroupMembers index, which is made on first use, extended by pushLayer after an append,
 * and dropped by clearLayers and by assignment.
 */
#include "kest/LayerGroup.h"

#include "core/document/AiArray.h"
#include "core/document/AiEntry.h"
#include "core/document/Art.h"
#include "core/document/Layer.h"
#include "core/document/UID.h"
#include "kest/LayerGroupMembers.h"

#include <cstdint>

namespace orv
{
namespace kest
{

using orv::core::Layer;
using orv::core::ai::Array;
using orv::core::ai::Dictionary;

const char* const __docLayerGroupArrayKey = "ORV_QWTM_KS_LAYER_GROUPS";
const char* const __layerGroupVersionKey = "LayerGroupVersion";
const char* const __layerGroupNameKey = "LayerGroupName";
const char* const __layerGroupLayersKey = "LayerGroupLayers";
const char* const __layerGroupVersion0100 = "1.0.0";
// The version that a new record is given, and that __complete gives a record that has none.
const char* const __layerGroupVersionCurrent = __layerGroupVersion0100;

namespace
{

// The layer of one member entry, found through an art of its own.
std::unique_ptr<Layer> resolve(const Array& layers, uint32_t index)
{
    // A fresh Art for a single lookup; walks over every entry pass one shared handle instead.
    orv::core::Art art;
    return LayerGroupMembers::resolve(layers, index, art);
}

// A handle to be filled by a read: an array made only to be replaced would be one more host
// object made and freed.
Array unread()
{
    return Array(static_cast<AIArrayRef>(nullptr));
}

} // namespace

LayerGroup::LayerGroup()
{
    // All three members are written here, so a new record is already complete; Array() makes a
    // new, empty host array for the list.
    __record.setStringEntry(__layerGroupVersionKey, __layerGroupVersionCurrent);
    __record.setStringEntry(__layerGroupNameKey, "");
    __record.setArrayEntry(__layerGroupLayersKey, Array());
}

LayerGroup::LayerGroup(const Dictionary& record) : __record(record) {}

// Only the record handle is copied: the copy builds its own member index on its first membership
// check.
LayerGroup::LayerGroup(const LayerGroup& other) : __record(other.__record) {}

LayerGroup::~LayerGroup() = default;

LayerGroup& LayerGroup::operator=(const LayerGroup& other)
{
    if (this != &other)
    {
        __record = other.__record;
        // The kept index described the old record's list, so it is dropped; __memberIndex makes a
        // new one when one is next needed.
        __members.reset();
    }
    return *this;
}

bool LayerGroup::operator==(const LayerGroup& other) const
{
    return __record == other.__record;
}

bool LayerGroup::operator!=(const LayerGroup& other) const
{
    return !(*this == other);
}

const Dictionary& LayerGroup::dictionary() const
{
    return __record;
}

std::string LayerGroup::version() const
{
    std::string version;
    // A missing member, or one that is not text, yields "", and the scratch string is never
    // returned.
    return __record.getStringEntry(__layerGroupVersionKey, version) ? version : std::string();
}

bool LayerGroup::setVersion(const std::string& version)
{
    // __complete runs only after a successful write and read-back, so a refused setName or
    // setVersion adds no missing members.
    if (!__setText(__layerGroupVersionKey, version))
        return false;
    __complete();
    return true;
}

std::string LayerGroup::name() const
{
    std::string name;
    return __record.getStringEntry(__layerGroupNameKey, name) ? name : std::string();
}

bool LayerGroup::setName(const std::string& name)
{
    if (!__setText(__layerGroupNameKey, name))
        return false;
    __complete();
    return true;
}

unsigned int LayerGroup::layerCount() const
{
    Array layers = unread();
    // A missing list, or one of another kind, counts as 0 entries.
    return __layers(layers) ? layers.count() : 0;
}

std::unique_ptr<Layer> LayerGroup::layerAtIndex(unsigned int index) const
{
    Array layers = unread();
    // The index is checked against the count before the host is asked; with 3 entries, index 3
    // gives null without a lookup.
    if (!__layers(layers) || index >= layers.count())
        return nullptr;
    return resolve(layers, index);
}

std::vector<std::unique_ptr<Layer>> LayerGroup::layers() const
{
    std::vector<std::unique_ptr<Layer>> members;
    Array layers = unread();
    if (!__layers(layers))
        return members;
    const uint32_t count = layers.count();
    members.reserve(count);
    orv::core::Art art;
    // Null results are pushed as well, so that members[i] always matches entry i.
    for (uint32_t i = 0; i < count; ++i)
        members.push_back(LayerGroupMembers::resolve(layers, i, art));
    return members;
}

bool LayerGroup::hasLayer(const Layer& layer) const
{
    Array layers = unread();
    // An invalid layer returns false before the list is read, and a missing list returns false
    // before any index is made.
    return layer.valid() && __layers(layers) && __memberIndex().leadsTo(layers, layer);
}

bool LayerGroup::pushLayer(const Layer& layer)
{
    if (!layer.valid())
        return false;
    // Refused before the layer's art is given an identifier, so that nothing changes.
    Array layers = unread();
    const bool listed = __layers(layers);
    // With a list, an existing member is refused. Without a readable list, a key that holds
    // another kind is refused, because it is never overwritten. With no key at all, the push goes
    // on, and __complete will create the list.
    if (listed ? __memberIndex().leadsTo(layers, layer) : __record.hasKey(__layerGroupLayersKey))
        return false;
    std::unique_ptr<orv::core::Art> group = layer.group();
    if (group == nullptr)
        return false;
    std::unique_ptr<orv::core::UID> uid = group->uid();
    if (uid == nullptr || uid->isEmpty())
        return false;
    // The record is completed only after every refusal check, so a refused push writes nothing.
    __complete();
    // When the list was missing, __complete has just created it, and it must be read again to get
    // a handle to it.
    if (!listed && !__layers(layers))
        return false;
    if (!layers.appendEntry(orv::core::ai::Entry::FromUID(*uid)))
    {
        // After a failed append the list's state is unknown, so the index is dropped and the next
        // check reads the list again.
        __memberIndex().forget();
        return false;
    }
    // leadsTo checked this list just above, so the index can take the new entry without reading
    // the list again.
    __memberIndex().appended(layers, layer);
    return true;
}

bool LayerGroup::removeLayer(const Layer& layer)
{
    if (!layer.valid())
        return false;
    Array layers = unread();
    if (!__layers(layers))
        return false;
    const uint32_t count = layers.count();
    uint32_t match = count;
    orv::core::Art art;
    // The scan does not stop at a match, so match ends on the last entry that leads to the layer:
    // with entries 1 and 4 both matching, entry 4 is deleted.
    for (uint32_t i = 0; i < count; ++i)
    {
        std::unique_ptr<Layer> member = LayerGroupMembers::resolve(layers, i, art);
        if (member != nullptr && *member == layer)
            match = i;
    }
    if (match == count)
        return false;
    __complete();
    // The index is not updated here: the count changes, so the index sees that the list is no
    // longer the one it read.
    return layers.deleteEntry(match);
}

std::unique_ptr<Layer> LayerGroup::popLayer()
{
    Array layers = unread();
    if (!__layers(layers) || layers.count() == 0)
        return nullptr;
    const uint32_t last = layers.count() - 1;
    // The layer is resolved before the delete so it can be returned; an entry whose layer is gone
    // stays in place.
    std::unique_ptr<Layer> layer = resolve(layers, last);
    if (layer == nullptr)
        return nullptr;
    __complete();
    return layers.deleteEntry(last) ? std::move(layer) : nullptr;
}

void LayerGroup::clearLayers()
{
    Array layers = unread();
    if (!__layers(layers))
        return;
    __complete();
    layers.clear();
    if (__members != nullptr)
        __members->forget();
}

void LayerGroup::setAllLayersVisible(bool visible)
{
    __forEachLayer(
        [visible](Layer& member)
        {
            member.setVisible(visible);
            // Every callback returns true, so the walk visits every member.
            return true;
        });
}

void LayerGroup::setAllLayersLocked(bool locked)
{
    __forEachLayer(
        [locked](Layer& member)
        {
            member.setLocked(locked);
            return true;
        });
}

void LayerGroup::setAllLayersPrinted(bool printed)
{
    __forEachLayer(
        [printed](Layer& member)
        {
            member.setPrinted(printed);
            return true;
        });
}

bool LayerGroup::__layers(Array& layers) const
{
    return __record.getArrayEntry(__layerGroupLayersKey, layers);
}

bool LayerGroup::__setText(const char* key, const std::string& text)
{
    std::string stored;
    // The write, then the read, then the comparison, in that order; a text the host stored as
    // something else fails the comparison.
    return __record.setStringEntry(key, text) && __record.getStringEntry(key, stored) &&
           stored == text;
}

void LayerGroup::__complete()
{
    // hasKey tells a missing member from one of another kind, which stays as it is; a member
    // the host says is missing is read once more before it is written.
    std::string text;
    if (!__record.hasKey(__layerGroupVersionKey) &&
        !__record.getStringEntry(__layerGroupVersionKey, text))
        __record.setStringEntry(__layerGroupVersionKey, __layerGroupVersionCurrent);
    if (!__record.hasKey(__layerGroupNameKey) &&
        !__record.getStringEntry(__layerGroupNameKey, text))
        __record.setStringEntry(__layerGroupNameKey, "");
    Array layers = unread();
    // The list gets the same treatment as the two text members: it is written only when neither
    // hasKey nor an array read finds it.
    if (!__record.hasKey(__layerGroupLayersKey) && !__layers(layers))
        __record.setArrayEntry(__layerGroupLayersKey, Array());
}

// Calls apply with each member layer that is still there, in entry order, while it answers
// true.
template <class Apply> void LayerGroup::__forEachLayer(Apply apply) const
{
    Array layers = unread();
    if (!__layers(layers))
        return;
    // The count is read once, before the walk begins.
    const uint32_t count = layers.count();
    orv::core::Art art;
    for (uint32_t i = 0; i < count; ++i)
    {
        std::unique_ptr<Layer> member = LayerGroupMembers::resolve(layers, i, art);
        // A null member is skipped; only apply returning false ends the walk.
        if (member != nullptr && !apply(*member))
            return;
    }
}

LayerGroupMembers& LayerGroup::__memberIndex() const
{
    // Made on first need; the member is mutable, so const checks such as hasLayer can create it.
    if (__members == nullptr)
        __members.reset(new LayerGroupMembers());
    return *__members;
}

} // namespace kest
} // namespace orv
