/*
 * Implements a JSON array as a list of elements reached by index, handing each element out as a
 * newly made typed view. The one primitive that adds a node is pushElement, which refuses cycles.
 * insertElement builds on it by appending and then moving the tail, and each get-or-create reaches
 * insertElement through __placed.
 */
#include "orv_plat/Sources/PersistentArray.h"

#include "orv_plat/Sources/PersistentBool.h"
#include "orv_plat/Sources/PersistentDictionary.h"
#include "orv_plat/Sources/PersistentNumber.h"
#include "orv_plat/Sources/PersistentString.h"

#include <vector>

namespace orv
{
namespace plat
{

PersistentArray::PersistentArray(json::Node* node) : PersistentData(node, ArrayType) {}

PersistentArray::PersistentArray(utils::Vector<PersistentData*>* elements, const std::string& key)
    : PersistentData(json::Node::create(json::Node::ArrayType, key), ArrayType)
{
    if (elements == nullptr)
        return;
    // The qualified call uses this class's pushElement, so values it refuses are simply skipped.
    for (PersistentData* value : *elements)
        PersistentArray::pushElement(value);
}

PersistentArray::~PersistentArray() {}

uint32_t PersistentArray::count() const
{
    json::Node* node = __dataNodeRef();
    // A view without a node counts as empty, which makes every index out of range.
    return node != nullptr ? static_cast<uint32_t>(node->elementsCount()) : 0;
}

PersistentData* PersistentArray::element(uint32_t index) const
{
    json::Node* node = __dataNodeRef();
    return node != nullptr ? __newPersistentDataForNode(node->element(index)) : nullptr;
}

bool PersistentArray::pushElement(PersistentData* value)
{
    json::Node* node = __dataNodeRef();
    if (node == nullptr || value == nullptr)
        return false;
    const json::NodeRef valueNode(value->dataNode());
    if (!valueNode)
        return false;
    // The node's own check follows its parent chain, which misses a container it sits in
    // through a second holder; the walk of the value's tree does not.
    return !__nodeWithinTree(node, valueNode.get()) && node->addElement(valueNode.get());
}

PersistentData* PersistentArray::popElement()
{
    // The view is made before the node is removed, since the index no longer exists afterwards.
    const uint32_t n = count();
    if (n == 0)
        return nullptr;
    PersistentData* view = element(n - 1);
    __dataNodeRef()->removeElement(n - 1);
    return view;
}

bool PersistentArray::insertElement(uint32_t index, PersistentData* value)
{
    json::Node* node = __dataNodeRef();
    // n is read before the append, so it marks where the moved tail starts: for [a,b,c] and index
    // 1, after the push the array is [a,b,c,x].
    const uint32_t n = count();
    if (node == nullptr || index > n)
        return false;
    // Appending first lets the array judge the value; one it refuses leaves everything as
    // it was, instead of closing the array up again around nothing.
    if (!pushElement(value))
        return false;
    // The elements behind the index go to the end again, after the new one, in their
    // order. They are moved as nodes, so that a JSON null among them (which has no view)
    // keeps its place too.
    std::vector<json::NodeRef> held;
    // Held references keep b and c alive while removing at index 1 twice leaves [a,x]; appending
    // them again gives [a,x,b,c]. For index == n, nothing is held or moved.
    held.reserve(n - index);
    for (uint32_t i = index; i < n; ++i)
        held.emplace_back(node->element(i));
    for (uint32_t i = index; i < n; ++i)
        node->removeElement(index);
    for (const json::NodeRef& moved : held)
        node->addElement(moved.get());
    return true;
}

PersistentData* PersistentArray::removeElement(uint32_t index)
{
    // A null view from element() does not mean nothing was removed, because a JSON null element is
    // still taken out.
    if (index >= count())
        return nullptr;
    PersistentData* view = element(index);
    __dataNodeRef()->removeElement(index);
    return view;
}

void PersistentArray::clear()
{
    // The loop follows count(), not the returned views, so a JSON null that pops as null still
    // ends the loop in turn.
    while (count() > 0)
        delete popElement();
}

PersistentArray* PersistentArray::getArrayElement(uint32_t index) const
{
    return __typedElement<PersistentArray>(index, ArrayType);
}

PersistentArray* PersistentArray::getOrCreateArrayElement(uint32_t index,
                                                          utils::Vector<PersistentData*>* elements)
{
    // A lookup miss covers both an empty slot and an element of another kind; in the second case
    // the new value goes in before it rather than replacing it.
    if (PersistentArray* found = getArrayElement(index))
        return found;
    // The new array is made without a parent and with the empty name, and __placed either keeps it
    // in the array or frees it.
    return __placed(index, new PersistentArray(elements, std::string()));
}

PersistentBool* PersistentArray::getBoolElement(uint32_t index) const
{
    return __typedElement<PersistentBool>(index, BoolType);
}

PersistentBool* PersistentArray::getOrCreateBoolElement(uint32_t index, bool value)
{
    if (PersistentBool* found = getBoolElement(index))
        return found;
    // When the index is above count(), __placed frees the new bool and null is returned, so the
    // default is never left unsaved.
    return __placed(index, new PersistentBool(value, std::string()));
}

PersistentDictionary* PersistentArray::getDictElement(uint32_t index) const
{
    return __typedElement<PersistentDictionary>(index, DictionaryType);
}

PersistentDictionary*
PersistentArray::getOrCreateDictElement(uint32_t index, utils::Vector<PersistentData*>* members)
{
    if (PersistentDictionary* found = getDictElement(index))
        return found;
    return __placed(index, new PersistentDictionary(members, std::string()));
}

PersistentNumber* PersistentArray::getNumberElement(uint32_t index) const
{
    return __typedElement<PersistentNumber>(index, NumberType);
}

PersistentNumber* PersistentArray::getOrCreateIntElement(uint32_t index, long long value)
{
    // One number lookup serves both integer and double creators, so an existing double satisfies
    // getOrCreateIntElement and the integer default is ignored.
    if (PersistentNumber* found = getNumberElement(index))
        return found;
    return __placed(index, new PersistentNumber(value, std::string()));
}

PersistentNumber* PersistentArray::getOrCreateDoubleElement(uint32_t index, double value)
{
    if (PersistentNumber* found = getNumberElement(index))
        return found;
    return __placed(index, new PersistentNumber(value, std::string()));
}

PersistentString* PersistentArray::getStringElement(uint32_t index) const
{
    return __typedElement<PersistentString>(index, StringType);
}

PersistentString* PersistentArray::getOrCreateStringElement(uint32_t index,
                                                            const std::string& value)
{
    // An existing string is returned unchanged, and value is used only for a newly inserted
    // element.
    if (PersistentString* found = getStringElement(index))
        return found;
    return __placed(index, new PersistentString(value, std::string()));
}

} // namespace plat
} // namespace orv
