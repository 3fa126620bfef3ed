// The layer groups of the current document: the array of group records under one key of the
// document's dictionary, where a group's position is its index. The panel works on the groups
// through these operations; each reads the current document afresh and keeps nothing.
//
// Without a document (or its dictionary) every operation answers 0, null or false. Reading
// never changes the document: the array is made by the first group stored, and an entry that is
// not a group record still counts, at its place, and is kept. Main thread only.
#pragma once

#include <memory>
#include <vector>

namespace orv
{
namespace core
{
namespace ai
{
class Array;
}
} // namespace core

namespace kest
{

class LayerGroup;

class LayerGroupStore
{
public:
    LayerGroupStore();
    virtual ~LayerGroupStore();

    // Every entry of the group array; 0 without one.
    unsigned int layerGroupCount() const;
    // A view of the record at the index; null past the end or for an entry that is no record.
    std::unique_ptr<LayerGroup> layerGroupAtIndex(unsigned int index) const;
    // A view of every entry, in order (null where layerGroupAtIndex gives null), from one
    // reading of the group array.
    std::vector<std::unique_ptr<LayerGroup>> layerGroups() const;
    // Stores the group's record itself at the end (the group then views the stored record);
    // false when that record is stored already, or when the document's dictionary holds
    // something else than an array under the key.
    bool pushLayerGroup(const LayerGroup& group);
    // Deletes the first entry holding the group's record.
    bool removeLayerGroup(const LayerGroup& group);
    // Takes out the last entry when it is a record, and answers its group; any other entry is
    // left in place (null).
    std::unique_ptr<LayerGroup> popLayerGroup();
    void clearLayerGroups();

private:
    // The group array of the current document, when there is one.
    static bool __groups(orv::core::ai::Array& groups);
    static std::unique_ptr<LayerGroup> __groupAt(const orv::core::ai::Array& groups,
                                                 unsigned int index);
};

} // namespace kest
} // namespace orv
