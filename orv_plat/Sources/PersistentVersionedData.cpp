/*
 * Gives an object node its two version members and reads and writes them. The constructor adds
 * whichever of the two members is absent. Every accessor looks its member up again by name through
 * __versionMember, so a member that is later removed or replaced is seen at once. The view keeps
 * nothing about the version itself.
 */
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
    // The NodeRef takes over the reference that member() returns and drops it at once; only
    // presence counts, whatever the member's kind.
    return static_cast<bool>(json::NodeRef(node->member(name)));
}

// Adds the new member unless the name is taken; the object keeps its own reference.
void addMissing(json::Node* node, const json::NodeRef& member)
{
    // A member already present, even of another kind, is left alone, so an existing version
    // survives the constructor.
    if (!hasMember(node, member->name().c_str()))
        node->addMember(member.get());
}

} // namespace

PersistentVersionedData::PersistentVersionedData(json::Node* node, Type type)
    : PersistentData(node, type)
{
    if (node == nullptr || node->nodeType() != json::Node::ObjectType)
        return;
    addMissing(node,
               json::NodeRef(json::Node::createInt(__persistentVersionedDataVersionNumberName, 0)));
    addMissing(
        node, json::NodeRef(json::Node::createStr(__persistentVersionedDataVersionStringName, "")));
}

PersistentVersionedData::~PersistentVersionedData() {}

json::NodeRef PersistentVersionedData::__versionMember(const char* name) const
{
    json::Node* node = __dataNodeRef();
    // A view without a node gives an empty NodeRef, which every accessor treats like an absent
    // member.
    return json::NodeRef(node != nullptr ? node->member(name) : nullptr);
}

int PersistentVersionedData::versionNumber() const
{
    const json::NodeRef member = __versionMember(__persistentVersionedDataVersionNumberName);
    if (!member)
        return 0;
    const long long value = member->intValue();
    // Example: a stored 5000000000 gives INT_MAX, 2147483647, rather than a wrapped value.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

bool PersistentVersionedData::setVersionNumber(int number)
{
    const json::NodeRef member = __versionMember(__persistentVersionedDataVersionNumberName);
    return member && member->setIntValue(number);
}

std::string PersistentVersionedData::versionString() const
{
    const json::NodeRef member = __versionMember(__persistentVersionedDataVersionStringName);
    return member ? member->stringValue() : std::string();
}

bool PersistentVersionedData::setVersionString(const std::string& text)
{
    const json::NodeRef member = __versionMember(__persistentVersionedDataVersionStringName);
    return member && member->setStringValue(text);
}

bool PersistentVersionedData::validVersionedDataNode(json::Node* node)
{
    // Unlike the constructor, this check adds nothing; it only reports whether both names are
    // present.
    return node != nullptr && node->nodeType() == json::Node::ObjectType &&
           hasMember(node, __persistentVersionedDataVersionNumberName) &&
           hasMember(node, __persistentVersionedDataVersionStringName);
}

} // namespace plat
} // namespace orv
