// Holds one reference on a JSON node and gives it back when the holder goes, so that code
// that takes references (the create functions, the reader, parent, element, member, find)
// cannot leak one on an early return or forget one among several.
//
// A holder adopts the reference it is given; NodeRef::retain takes a new one instead, for a
// node whose reference belongs to someone else. Holders move and never copy. handOver gives
// the reference to the caller, for a function that returns one.
#pragma once

#include "json/Node.h"

#include <utility>

namespace orv
{
namespace json
{

class NodeRef
{
public:
    NodeRef() = default;
    explicit NodeRef(Node* adopted) : __node(adopted) {}
    static NodeRef retain(Node* node) { return NodeRef(Node::acquire(node)); }

    ~NodeRef() { reset(); }
    NodeRef(NodeRef&& other) noexcept : __node(other.handOver()) {}
    NodeRef& operator=(NodeRef&& other) noexcept
    {
        if (this != &other)
            reset(other.handOver());
        return *this;
    }
    NodeRef(const NodeRef&) = delete;
    NodeRef& operator=(const NodeRef&) = delete;

    Node* get() const { return __node; }
    Node* operator->() const { return __node; }
    explicit operator bool() const { return __node != nullptr; }

    // The held reference now belongs to the caller; the holder is empty.
    Node* handOver() { return std::exchange(__node, nullptr); }

    // Gives the held reference back and adopts the one given (none by default).
    void reset(Node* adopted = nullptr)
    {
        Node* previous = std::exchange(__node, adopted);
        if (previous != nullptr)
            previous->release();
    }

private:
    Node* __node = nullptr;
};

} // namespace json
} // namespace orv
