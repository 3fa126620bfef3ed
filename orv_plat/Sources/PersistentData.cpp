#include "orv_plat/Sources/PersistentData.h"

#include "orv_plat/Sources/PersistentArray.h"
#include "orv_plat/Sources/PersistentBool.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentNumber.h"
#include "orv_plat/Sources/PersistentString.h"

namespace orv
{
namespace plat
{

PersistentData::PersistentData(json::Node* node, Type type) : __node(node), __dataType(type) {}

PersistentData::~PersistentData()
{
    if (__node != nullptr)
        __node->release();
}

PersistentData::Type PersistentData::dataType() const
{
    return __dataType;
}

std::string PersistentData::key() const
{
    return __node != nullptr ? __node->name() : std::string();
}

void PersistentData::setKey(const std::string& key)
{
    if (__node != nullptr)
        __node->setName(key);
}

json::Node* PersistentData::dataNode() const
{
    return json::Node::acquire(__node);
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
    node->release();
    return nullptr;
}

} // namespace plat
} // namespace orv
