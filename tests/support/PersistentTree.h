// A parsed JSON tree for the tests of the persistent values and stores: the tree goes at
// the end of the test, and hands out new references to its root for views to take over;
// and the compact text of a node or of a view, for comparing in one expectation.
#pragma once

#include "orv_plat/Sources/PersistentData.h"
#include "json/Json.h"
#include "json/NodeRef.h"

#include <string>
#include <utility>

namespace orv
{
namespace plat
{
namespace test
{

struct Tree
{
    explicit Tree(const std::string& text) : root(json::parse(text)) {}
    // A tree over a root the test built, whose reference it takes over.
    explicit Tree(json::NodeRef built) : root(std::move(built)) {}

    // A new reference to the root, for a view to take over.
    json::Node* ref() const { return json::Node::acquire(root.get()); }
    std::string text() const { return json::serialize(root.get(), false, 0); }

    json::NodeRef root;
};

inline std::string text(json::Node* node)
{
    return json::serialize(node, false, 0);
}

// "<none>" for no value.
inline std::string text(const PersistentData* value)
{
    if (value == nullptr)
        return "<none>";
    return text(json::NodeRef(value->dataNode()).get());
}

inline std::string text(const PersistentData& value)
{
    return text(&value);
}

} // namespace test
} // namespace plat
} // namespace orv
