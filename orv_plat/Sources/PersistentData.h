// The common base of the persistent values: a typed, named view over one node of a JSON
// document tree. Every preference value of the system is such a view, from the scalars
// (bool, number, string) to the containers and the typed geometry, colour and font values
// of the host side.
//
// A view owns one reference to its node for as long as it lives, so it stays usable
// whatever happens to the container or file it was taken from; destroying a view never
// changes the tree. The key of a value is the name of its node.
//
// Values are used on the main thread only.
#pragma once

#include "json/Node.h"
#include "json/NodeRef.h"

#include <string>

namespace orv
{
namespace plat
{

class PersistentData
{
public:
    // The data type codes of the whole persistent family. No class carries 110 or 120.
    enum Type
    {
        ArrayType = 10,
        ArtboardPointType = 20,
        ArtboardRectType = 30,
        ArtColorType = 40,
        BoolType = 50,
        ColorType = 60,
        DictionaryType = 70,
        FontType = 80,
        MatrixType = 90,
        NumberType = 100,
        PointType = 130,
        RectType = 140,
        SizeType = 150,
        StringType = 160,
        PreferencesType = 1000
    };

    // Takes over one reference of the node (which may be null) without adding one.
    PersistentData(json::Node* node, Type type);
    virtual ~PersistentData();

    virtual Type dataType() const;
    // The node's name; empty without a node.
    virtual std::string key() const;
    // Renames the node. A member of an object is filed there under the new name; when
    // another member of the object holds that name already, nothing changes.
    virtual void setKey(const std::string& key);
    // The node with a reference added for the caller, who releases it; null without a node.
    virtual json::Node* dataNode() const;

protected:
    // The node without a reference added, for the views' own reading and writing.
    json::Node* __dataNodeRef() const { return __node.get(); }

private:
    PersistentData(const PersistentData&) = delete;
    PersistentData& operator=(const PersistentData&) = delete;

    json::NodeRef __node;
    const Type __dataType;
};

// Whether the node lies in the tree under root, root included; walked with a stack of its own.
// A node knows only the last container it was added to as its parent, though it may sit in
// several, so only this walk, not the parent chain, tells whether adding root into the node
// would close a cycle.
bool __nodeWithinTree(const json::Node* node, const json::Node* root);

// A new view of the class that the node's kind selects (bool, number, string, array,
// object), taking over the caller's reference; null for a null node and for a JSON null,
// whose reference is then dropped.
PersistentData* __newPersistentDataForNode(json::Node* node);

} // namespace plat
} // namespace orv
