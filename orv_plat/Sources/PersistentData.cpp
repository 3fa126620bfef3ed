#include "orv_plat/Sources/PersistentData.h"

#include "orv_plat/Sources/PersistentArray.h"
#include "orv_plat/Sources/PersistentBool.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentNumber.h"
#include "orv_plat/Sources/PersistentString.h"

#include <map>
#include <vector>

namespace orv
{
namespace plat
{

PersistentData::PersistentData(json::Node* node, Type type) : __node(node), __dataType(type) {}

PersistentData::~PersistentData() = default;

PersistentData::Type PersistentData::dataType() const
{
    return __dataType;
}

std::string PersistentData::key() const
{
    return __node ? __node->name() : std::string();
}

void PersistentData::setKey(const std::string& key)
{
    if (!__node || __node->name() == key)
        return;
    const json::NodeRef parent(__node->parent());
    const json::NodeRef filed(parent ? parent->member(__node->name()) : nullptr);
    if (filed.get() != __node.get())
    {
        // Not a member of an object (an array element, a free value): only the name changes.
        __node->setName(key);
    }
    else if (!json::NodeRef(parent->member(key)))
    {
        // A member is filed again under its new name, so that it is found by it and written
        // once. A name another member holds is refused: the file would hold two members of
        // one name, and reading it back would keep only one of the two values. The view's
        // own reference keeps the node alive while it is out of the object.
        parent->removeMember(__node.get());
        __node->setName(key);
        parent->addMember(__node.get());
    }
}

json::Node* PersistentData::dataNode() const
{
    return json::Node::acquire(__node.get());
}

bool __nodeWithinTree(const json::Node* node, const json::Node* root)
{
    if (node == nullptr || root == nullptr)
        return false;
    std::vector<const json::Node*> pending{root};
    while (!pending.empty())
    {
        const json::Node* next = pending.back();
        pending.pop_back();
        if (next == node)
            return true;
        if (const std::vector<json::Node*>* elements = next->elements())
            pending.insert(pending.end(), elements->begin(), elements->end());
        else if (const json::Node::Members* members = next->members())
        {
            for (const auto& member : *members)
                pending.push_back(member.second);
        }
    }
    return false;
}

PersistentData* __newPersistentDataForNode(json::Node* node)
{
    if (node == nullptr)
        return nullptr;
    switch (node->nodeType())
    {
    case json::Node::BoolType:
        return new PersistentBool(node);
    case json::Node::NumberType:
        return new PersistentNumber(node);
    case json::Node::StringType:
        return new PersistentString(node);
    case json::Node::ArrayType:
        return new PersistentArray(node);
    case json::Node::ObjectType:
        return new PersistentDictionary(node);
    case json::Node::NullType:
        break;
    }
    // No view takes a JSON null: the reference meant for it goes back.
    node->release();
    return nullptr;
}

} // namespace plat
} // namespace orv
