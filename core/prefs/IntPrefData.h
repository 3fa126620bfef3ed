// The record that every handle on one preference value shares: the value's JSON node and the
// persistent-data object over it, with the number of handles that share them.
//
// The records of live values are kept in the prefDataRegistry of the globals record, keyed by
// node, so that a handle made over a node that already has one shares it. The registry holds
// no reference: the last handle on a record erases its entry and deletes the record.
#pragma once

#include <cstdint>

namespace orv
{
namespace json
{
class Node;
}

namespace plat
{
class PersistentData;
}

namespace core
{

class __IntPrefData
{
public:
    __IntPrefData();
    // Deletes the data object, then gives back the node reference.
    virtual ~__IntPrefData();

    int32_t count;
    // One reference held by the record; null in an empty record.
    orv::json::Node* node;
    // Owned; null in an empty record.
    orv::plat::PersistentData* data;

    // Takes over the node reference and the data object, then enters the record under the
    // node when the globals record exists. An entry already present for the node stays: the
    // record then lives unregistered.
    void bind(orv::json::Node* node, orv::plat::PersistentData* data);

    // Drops one handle's share. The last share erases the record's own registry entry (an
    // entry of another record under the same node stays) and deletes the record; data is set
    // to null either way.
    static void release(__IntPrefData*& data);

private:
    __IntPrefData(const __IntPrefData&) = delete;
    __IntPrefData& operator=(const __IntPrefData&) = delete;
};

} // namespace core
} // namespace orv
