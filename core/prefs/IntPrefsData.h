// The record that every handle on one preferences document shares: the file's container
// object "Prefs" and the host-side store that loaded it, with the number of handles sharing
// them.
//
// The records of loaded documents are kept in the prefsRegistry of the globals record, keyed
// by container node. The registry holds no reference: the last handle on a record erases its
// entry and deletes the record.
#pragma once

#include <cstdint>

namespace orv
{
namespace json
{
class Node;
}

namespace aip
{
class Preferences;
}

namespace core
{

class __IntPrefsData
{
public:
    __IntPrefsData();
    // Destroys the store (which gives back the file's root and container), then the record's
    // own reference on the container.
    virtual ~__IntPrefsData();

    int32_t count;
    // One reference held by the record; null before a load.
    orv::json::Node* node;
    // Owned; null before a load.
    orv::aip::Preferences* store;

    // Drops one handle's share. The last share erases the record's own registry entry (when
    // the globals record still exists) and deletes the record; data is set to null either way.
    static void release(__IntPrefsData*& data);

private:
    __IntPrefsData(const __IntPrefsData&) = delete;
    __IntPrefsData& operator=(const __IntPrefsData&) = delete;
};

} // namespace core
} // namespace orv
