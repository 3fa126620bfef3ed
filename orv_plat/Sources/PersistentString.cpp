/*
 * Reads and writes UTF-8 text through the string node held by the base view. A view without a node
 * reads as empty and refuses every write.
 */
#include "orv_plat/Sources/PersistentString.h"

namespace orv
{
namespace plat
{

PersistentString::PersistentString(json::Node* node) : PersistentData(node, StringType) {}

PersistentString::PersistentString(const std::string& value, const std::string& key)
    : PersistentData(json::Node::createStr(key, value), StringType)
{
}

PersistentString::~PersistentString() {}

std::string PersistentString::stringValue() const
{
    json::Node* node = __dataNodeRef();
    // An empty result does not tell a missing node apart from a stored empty string.
    return node != nullptr ? node->stringValue() : std::string();
}

bool PersistentString::setStringValue(const std::string& value)
{
    json::Node* node = __dataNodeRef();
    return node != nullptr && node->setStringValue(value);
}

} // namespace plat
} // namespace orv
