/*
 * Implements the reference-counted JSON node. Each node is allocated from a block pool, and its
 * value union is constructed to match its kind. The typed getters and setters return a neutral
 * value or false when the node is of another kind. The container calls keep a parent link and one
 * reference per child. release hands a node whose last reference goes to __destroy, which frees it
 * through a thread-local list instead of recursion. ~Node puts on that same list the children
 * whose last reference it drops.
 */
#include "json/Node.h"

#include "utils/Numeric.h"
#include "utils/Strings.h"

#include <algorithm>
#include <cfloat>
#include <new>

namespace orv
{
namespace json
{

namespace
{

// Nodes whose last reference went while another node was being destroyed. Destroying
// a tree runs as a loop over this list instead of one nested destructor call per level,
// so a deeply nested document (as a hostile text can make) cannot exhaust the stack. The
// list is linked through the dead nodes' parent fields, so destroying needs no memory.
thread_local Node* tl_pendingHead = nullptr;
// Set while __destroy's loop runs, so that a release made from inside a destructor only queues its
// node and the outer loop frees it.
thread_local bool tl_destroying = false;

} // namespace

Node::Node(Type type, const std::string& name) : Node(type, name.data(), name.size()) {}

Node::Node(Type type, const char* name, std::size_t nameSize) : __name(name, nameSize)
{
    __constructCommon(type);
    // Set after __constructCommon, which zeroes the count: the creator owns the first reference.
    __refCount = 1;
}

Node::~Node()
{
    // Only __destroy deletes nodes, so the children whose last reference goes with this node
    // join its pending list, in their own order (the order a read made them in): a tree is
    // freed front to back.
    Node* first = nullptr;
    Node* last = nullptr;
    const auto drop = [this, &first, &last](Node* child)
    {
        // A node could hold itself or an empty slot only through damaged links; neither is given
        // back.
        if (child == nullptr || child == this)
            return;
        // The link is cleared only when it points here, because a shared child may already be
        // linked to another container.
        if (child->__parent == this)
            child->__parent = nullptr;
        // Post-decrement: a count that was above 1 means another holder keeps the child alive, so
        // it is not queued.
        if (child->__refCount-- > 1)
            return;
        (last != nullptr ? last->__parent : first) = child;
        last = child;
    };
    if (__type == ArrayType)
    {
        for (Node* child : __elements)
            drop(child);
    }
    else if (__type == ObjectType)
    {
        for (const auto& entry : __members)
            drop(entry.second);
    }
    if (first != nullptr)
    {
        // The chain is spliced in front of the pending list, so with the example above A is freed
        // next, then B, then C, then whatever was pending before.
        last->__parent = tl_pendingHead;
        tl_pendingHead = first;
    }

    // The value union's members are not destroyed implicitly. Only the member that
    // __constructCommon built for this kind is destroyed, and only after the walk above has read
    // it.
    switch (__type)
    {
    case StringType:
        __stringValue.~__Text();
        break;
    case ArrayType:
        __elements.~vector();
        break;
    case ObjectType:
        __members.~Members();
        break;
    default:
        break;
    }
}


using NodePool = utils::BlockPool<sizeof(Node), alignof(Node)>;

void* Node::operator new(std::size_t size)
{
    // A different size means a class larger than Node is being allocated, and the pool's blocks
    // cannot hold it.
    return size == sizeof(Node) ? NodePool::allocate() : ::operator new(size);
}

void Node::operator delete(void* pointer, std::size_t size) noexcept
{
    // The size passed here is the one that chose the allocator in operator new, so each block goes
    // back where it came from.
    if (size == sizeof(Node))
        NodePool::deallocate(pointer);
    else
        ::operator delete(pointer);
}

void Node::__constructCommon(Type type)
{
    __refCount = 0;
    __type = type;
    __boolValue = false;
    __intValue = 0;
    __isFloat = false;
    __parent = nullptr;
    // Null, bool and number kinds leave the union unbuilt, matching the destructor's switch.
    switch (type)
    {
    case StringType:
        new (&__stringValue) __Text();
        break;
    case ArrayType:
        new (&__elements) std::vector<Node*>();
        break;
    case ObjectType:
        new (&__members) Members();
        break;
    default:
        break;
    }
}

Node* Node::create(Type type, const std::string& name)
{
    return new Node(type, name);
}

Node* Node::createBool(const std::string& name, bool value)
{
    Node* node = new Node(BoolType, name);
    node->__boolValue = value;
    return node;
}

Node* Node::createInt(const std::string& name, long long value)
{
    Node* node = new Node(NumberType, name);
    node->__intValue = value;
    return node;
}

Node* Node::createFloat(const std::string& name, double value)
{
    Node* node = new Node(NumberType, name);
    node->__doubleValue = value;
    // Marks which member of the number union is live; createInt leaves the flag false.
    node->__isFloat = true;
    return node;
}

Node* Node::createStr(const std::string& name, const std::string& value)
{
    Node* node = new Node(StringType, name);
    node->__stringValue.assign(value.data(), value.size());
    return node;
}

void Node::acquire()
{
    ++__refCount;
}

Node* Node::acquire(Node* node)
{
    if (node != nullptr)
        node->acquire();
    return node;
}

void Node::release()
{
    // Post-decrement: only the holder that brings the count from 1 to 0 destroys the node.
    if (__refCount-- > 1)
        return;
    __destroy(this);
}

void Node::__destroy(Node* node)
{
    // The node's own parent field becomes the list link, since a dying node no longer needs it.
    node->__parent = tl_pendingHead;
    tl_pendingHead = node;
    // Already inside the loop below (a destructor released this node): the loop will pick it up.
    if (tl_destroying)
        return;

    tl_destroying = true;
    while (tl_pendingHead != nullptr)
    {
        Node* next = tl_pendingHead;
        tl_pendingHead = next->__parent;
        next->__parent = nullptr;
        // ~Node may push more nodes onto the list, and the loop keeps going until none are left.
        delete next;
    }
    tl_destroying = false;
}

std::string Node::name() const
{
    return __std(__name);
}

void Node::setName(const std::string& name)
{
    __name.assign(name.data(), name.size());
}

Node::Type Node::nodeType() const
{
    return __type;
}

Node* Node::parent() const
{
    return acquire(__parent);
}

bool Node::boolValue() const
{
    return __type == BoolType && __boolValue;
}

bool Node::setBoolValue(bool value)
{
    if (__type != BoolType)
        return false;
    __boolValue = value;
    return true;
}

long long Node::intValue() const
{
    if (__type == BoolType)
        return __boolValue ? 1 : 0;
    if (__type != NumberType)
        return 0;
    if (!__isFloat)
        return __intValue;

    // A not-a-number (only createFloat keeps one) gives 0; values beyond the range
    // saturate.
    return utils::round(__doubleValue);
}

bool Node::setIntValue(long long value)
{
    if (__type != NumberType)
        return false;
    __intValue = value;
    __isFloat = false;
    return true;
}

double Node::doubleValue() const
{
    if (__type == BoolType)
        return __boolValue ? 1.0 : 0.0;
    if (__type != NumberType)
        return 0.0;
    return __isFloat ? __doubleValue : static_cast<double>(__intValue);
}

bool Node::setDoubleValue(double value)
{
    if (__type != NumberType)
        return false;
    value = utils::checkNaN(value, 0.0);
    value = utils::checkInf(value, DBL_MAX);
    __doubleValue = utils::checkRange(value, -DBL_MAX, DBL_MAX);
    __isFloat = true;
    return true;
}

std::string Node::stringValue() const
{
    switch (__type)
    {
    case StringType:
        return __std(__stringValue);
    case NumberType:
        // Numbers are turned into text; null, arrays and objects give an empty string.
        return __isFloat ? utils::dtoa(__doubleValue) : utils::ltoa(__intValue);
    case BoolType:
        return __boolValue ? "true" : "false";
    default:
        return std::string();
    }
}

bool Node::setStringValue(const std::string& value)
{
    if (__type != StringType)
        return false;
    __stringValue.assign(value.data(), value.size());
    return true;
}

Node* Node::element(unsigned int index) const
{
    if (__type != ArrayType || index >= __elements.size())
        return nullptr;
    return acquire(__elements[index]);
}

const std::vector<Node*>* Node::elements() const
{
    return __type == ArrayType ? &__elements : nullptr;
}

std::size_t Node::elementsCount() const
{
    return __type == ArrayType ? __elements.size() : 0;
}

bool Node::__acceptsChild(const Node* child, Type containerType) const
{
    if (child == nullptr || child == this || __type != containerType)
        return false;
    // Climbs the parent links to stop an ancestor from being added below its descendant, which
    // would make a cycle that no release could free.
    for (const Node* ancestor = __parent; ancestor != nullptr; ancestor = ancestor->__parent)
    {
        if (ancestor == child)
            return false;
    }
    return true;
}

bool Node::addElement(Node* child)
{
    if (!__acceptsChild(child, ArrayType))
        return false;
    // Arrays accept one node more than once. The parent link follows the latest container it was
    // added to.
    __elements.push_back(child);
    child->__parent = this;
    child->acquire();
    return true;
}

bool Node::removeElement(unsigned int index)
{
    if (__type != ArrayType || index >= __elements.size())
        return false;
    Node* child = __elements[index];
    __elements.erase(__elements.begin() + index);
    // An array may hold one node twice; the link stays while it still holds it.
    if (child->__parent == this &&
        std::find(__elements.begin(), __elements.end(), child) == __elements.end())
        child->__parent = nullptr;
    // Released only after the array no longer holds the node, because this may destroy it.
    child->release();
    return true;
}

Node* Node::member(const std::string& name) const
{
    if (__type != ObjectType)
        return nullptr;
    auto found = __members.find(name);
    return found == __members.end() ? nullptr : acquire(found->second);
}

const Node::Members* Node::members() const
{
    return __type == ObjectType ? &__members : nullptr;
}

std::size_t Node::membersCount() const
{
    return __type == ObjectType ? __members.size() : 0;
}

bool Node::addMember(Node* child)
{
    if (!__acceptsChild(child, ObjectType))
        return false;
    // A duplicate name fails before any reference is taken, so the caller keeps sole ownership of
    // the child. The key is the child's name at this moment.
    if (!__members.emplace(__std(child->__name), child).second)
        return false;
    child->__parent = this;
    child->acquire();
    return true;
}

bool Node::removeMember(Node* child)
{
    if (child == nullptr || __type != ObjectType)
        return false;
    auto found = __members.find(__std(child->__name));
    // Looks the node up under its current name, so a node renamed after it was added is not found
    // and stays in the object.
    if (found == __members.end() || found->second != child)
        return false;
    __members.erase(found);
    if (child->__parent == this)
        child->__parent = nullptr;
    child->release();
    return true;
}

Node* Node::find(const std::string& name)
{
    // Pre-order walk with a stack of its own, so the depth of the tree does not count
    // against the thread's stack.
    std::vector<Node*> pending{this};
    while (!pending.empty())
    {
        Node* node = pending.back();
        pending.pop_back();
        // The length is compared first, then the bytes.
        if (node->__name.size() == name.size() &&
            std::char_traits<char>::compare(node->__name.data(), name.data(), name.size()) == 0)
            return acquire(node);
        if (node->__type == ArrayType)
        {
            // Children are pushed in reverse, so the first one is popped next. For [A, B], B is
            // pushed and then A, so A is visited before B and before any later siblings of this
            // node.
            for (auto it = node->__elements.rbegin(); it != node->__elements.rend(); ++it)
                pending.push_back(*it);
        }
        else if (node->__type == ObjectType)
        {
            // Members are visited in the map's name order.
            for (auto it = node->__members.rbegin(); it != node->__members.rend(); ++it)
                pending.push_back(it->second);
        }
    }
    return nullptr;
}

} // namespace json
} // namespace orv
