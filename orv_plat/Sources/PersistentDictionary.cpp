/*
 * Hands out and adds typed member views of a JSON object node. Every lookup goes through member(),
 * which wraps the found node with __newPersistentDataForNode. The typed getters filter that result
 * by type code. Each get-or-create first tries its getter; on a null it builds a new value that
 * has no parent and files it through __added, which deletes the value when addMember refuses it.
 * Every view returned is a new object that the caller deletes.
 */
#include "orv_plat/Sources/PersistentDictionary.h"

#include "orv_plat/Sources/PersistentArray.h"
#include "orv_plat/Sources/PersistentBool.h"
#include "orv_plat/Sources/PersistentNumber.h"
#include "orv_plat/Sources/PersistentString.h"

namespace orv
{
namespace plat
{

PersistentDictionary::PersistentDictionary(json::Node* node) : PersistentData(node, DictionaryType)
{
}

PersistentDictionary::PersistentDictionary(utils::Vector<PersistentData*>* members,
                                           const std::string& key)
    : PersistentData(json::Node::create(json::Node::ObjectType, key), DictionaryType)
{
    if (members == nullptr)
        return;
    // The call is qualified, so the class's own addMember runs. A refused value (null, no node, a
    // taken name or a cycle) is skipped, and the rest of the list still goes in.
    for (PersistentData* value : *members)
        PersistentDictionary::addMember(value);
}

PersistentDictionary::~PersistentDictionary() {}

bool PersistentDictionary::addMember(PersistentData* value)
{
    json::Node* node = __dataNodeRef();
    if (node == nullptr || value == nullptr)
        return false;
    // The NodeRef takes over the reference that dataNode() added and gives it back on return; the
    // value keeps its own reference.
    const json::NodeRef valueNode(value->dataNode());
    if (!valueNode)
        return false;
    // The node's own check follows its parent chain, which misses a container it sits in
    // through a second holder; the walk of the value's tree does not.
    return !__nodeWithinTree(node, valueNode.get()) && node->addMember(valueNode.get());
}

PersistentData* PersistentDictionary::member(const std::string& key) const
{
    json::Node* node = __dataNodeRef();
    // The reference that member() hands back is taken over by the new view, or dropped by
    // __newPersistentDataForNode for a JSON null.
    return node != nullptr ? __newPersistentDataForNode(node->member(key)) : nullptr;
}

PersistentData* PersistentDictionary::removeMember(const std::string& key)
{
    PersistentData* view = member(key);
    if (view == nullptr)
        return nullptr;
    // The view's own reference keeps the node alive after the object lets go of it, so the
    // returned view stays usable. The temporary NodeRef only gives back the extra reference from
    // dataNode().
    __dataNodeRef()->removeMember(json::NodeRef(view->dataNode()).get());
    return view;
}

PersistentArray* PersistentDictionary::getArrayMember(const std::string& key) const
{
    return __typedMember<PersistentArray>(key, ArrayType);
}

PersistentArray*
PersistentDictionary::getOrCreateArrayMember(const std::string& key,
                                             utils::Vector<PersistentData*>* elements)
{
    // When the key holds a member of another kind, the getter gives null and the add in __added
    // fails on the taken name, so the new array is deleted.
    if (PersistentArray* found = getArrayMember(key))
        return found;
    return __added(new PersistentArray(elements, key));
}

PersistentBool* PersistentDictionary::getBoolMember(const std::string& key) const
{
    return __typedMember<PersistentBool>(key, BoolType);
}

PersistentBool* PersistentDictionary::getOrCreateBoolMember(const std::string& key, bool value)
{
    if (PersistentBool* found = getBoolMember(key))
        return found;
    return __added(new PersistentBool(value, key));
}

PersistentDictionary* PersistentDictionary::getDictMember(const std::string& key) const
{
    return __typedMember<PersistentDictionary>(key, DictionaryType);
}

PersistentDictionary*
PersistentDictionary::getOrCreateDictMember(const std::string& key,
                                            utils::Vector<PersistentData*>* members)
{
    if (PersistentDictionary* found = getDictMember(key))
        return found;
    return __added(new PersistentDictionary(members, key));
}

PersistentNumber* PersistentDictionary::getNumberMember(const std::string& key) const
{
    return __typedMember<PersistentNumber>(key, NumberType);
}

PersistentNumber* PersistentDictionary::getOrCreateIntMember(const std::string& key,
                                                             long long value)
{
    // An existing number member is returned even when it holds a double; the integer default is
    // used only when the key is absent.
    if (PersistentNumber* found = getNumberMember(key))
        return found;
    return __added(new PersistentNumber(value, key));
}

PersistentNumber* PersistentDictionary::getOrCreateDoubleMember(const std::string& key,
                                                                double value)
{
    if (PersistentNumber* found = getNumberMember(key))
        return found;
    return __added(new PersistentNumber(value, key));
}

PersistentString* PersistentDictionary::getStringMember(const std::string& key) const
{
    return __typedMember<PersistentString>(key, StringType);
}

PersistentString* PersistentDictionary::getOrCreateStringMember(const std::string& key,
                                                                const std::string& value)
{
    if (PersistentString* found = getStringMember(key))
        return found;
    return __added(new PersistentString(value, key));
}

} // namespace plat
} // namespace orv
