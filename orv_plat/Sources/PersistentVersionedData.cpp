#include "orv_plat/Sources/PersistentVersionedData.h"

#include <climits>

namespace orv
{
namespace plat
{

const char* const __persistentVersionedDataVersionNumberName = "__vn";
const char* const __persistentVersionedDataVersionStringName = "__vs";

namespace
{

bool hasMember(json::Node* node, const char* name)
{
    json::Node* member = node->member(name);
    if (member == nullptr)
        return false;
    member->release();
    return true;
}

// Adds the new member unless the name is taken; the object keeps its own reference.
void addMissing(json::Node* node, json::Node* member)
{
    if (!hasMember(node, member->name().c_str()))
        node->addMember(member);
    member->release();
}

} // namespace

PersistentVersionedData::PersistentVersionedData(json::Node* node, Type type)
    : PersistentData(node, type)
{
    if (node == nullptr || node->nodeType() != json::Node::ObjectType)
        return;
    addMissing(node, json::Node::createInt(__persistentVersionedDataVersionNumberName, 0));
    addMissing(node, json::Node::createStr(__persistentVersionedDataVersionStringName, ""));
}

PersistentVersionedData::~PersistentVersionedData() {}

json::Node* PersistentVersionedData::__versionMember(const char* name) const
{
    json::Node* node = __dataNodeRef();
    return node != nullptr ? node->member(name) : nullptr;
}

int PersistentVersionedData::versionNumber() const
{
    json::Node* member = __versionMember(__persistentVersionedDataVersionNumberName);
    if (member == nullptr)
        return 0;
    long long value = member->intValue();
    member->release();
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

bool PersistentVersionedData::setVersionNumber(int number)
{
    json::Node* member = __versionMember(__persistentVersionedDataVersionNumberName);
    if (member == nullptr)
        return false;
    const bool stored = member->setIntValue(number);
    member->release();
    return stored;
}

std::string PersistentVersionedData::versionString() const
{
    json::Node* member = __versionMember(__persistentVersionedDataVersionStringName);
    if (member == nullptr)
        return std::string();
    std::string text = member->stringValue();
    member->release();
    return text;
}

bool PersistentVersionedData::setVersionString(const std::string& text)
{
    json::Node* member = __versionMember(__persistentVersionedDataVersionStringName);
    if (member == nullptr)
        return false;
    const bool stored = member->setStringValue(text);
    member->release();
    return stored;
}

bool PersistentVersionedData::validVersionedDataNode(json::Node* node)
{
    return node != nullptr && node->nodeType() == json::Node::ObjectType &&
           hasMember(node, __persistentVersionedDataVersionNumberName) &&
           hasMember(node, __persistentVersionedDataVersionStringName);
}

} // namespace plat
} // namespace orv
