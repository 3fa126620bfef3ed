/*
 * Reads and writes a bool through the node the base view holds, using that node directly, with no
 * reference added per call.
 */
#include "orv_plat/Sources/PersistentBool.h"

namespace orv
{
namespace plat
{

PersistentBool::PersistentBool(json::Node* node) : PersistentData(node, BoolType) {}

PersistentBool::PersistentBool(bool value, const std::string& key)
    : PersistentData(json::Node::createBool(key, value), BoolType)
{
}

PersistentBool::~PersistentBool() {}

bool PersistentBool::boolValue() const
{
    json::Node* node = __dataNodeRef();
    // Without a node the result is false, the same as a stored false, so the two cases cannot be
    // told apart here.
    return node != nullptr && node->boolValue();
}

bool PersistentBool::setBoolValue(bool value)
{
    json::Node* node = __dataNodeRef();
    return node != nullptr && node->setBoolValue(value);
}

} // namespace plat
} // namespace orv
