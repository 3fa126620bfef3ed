// Small helpers for the tests of the host-side persistent values: a parsed JSON tree that
// is released at the end of a test, and the compact text of a node or a view.
#pragma once

#include "aip/values/ArtboardRect.h"
#include "aip/values/Color.h"
#include "geo/Rect.h"
#include "geo/TransformMatrix.h"
#include "orv_plat/Sources/PersistentData.h"
#include "json/Json.h"
#include "json/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace persist_test
{

struct Tree
{
    explicit Tree(const std::string& text) : root(orv::json::parse(text)) {}
    ~Tree()
    {
        if (root != nullptr)
            root->release();
    }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    // A new reference to the root, for a view to take over.
    orv::json::Node* ref() const { return orv::json::Node::acquire(root); }
    std::string text() const { return orv::json::serialize(root, false, 0); }

    orv::json::Node* root;
};

inline std::string text(const orv::plat::PersistentData* value)
{
    if (value == nullptr)
        return "<none>";
    orv::json::Node* node = value->dataNode();
    std::string result = orv::json::serialize(node, false, 0);
    if (node != nullptr)
        node->release();
    return result;
}

// The components of a value, for comparing in one expectation.
using Parts = std::vector<double>;
inline Parts parts(const orv::geo::Point& p)
{
    return {p.x, p.y};
}
inline Parts parts(const orv::geo::Size& s)
{
    return {s.width, s.height};
}
inline Parts parts(const orv::geo::Rect& r)
{
    return {r.origin.x, r.origin.y, r.size.width, r.size.height};
}
inline Parts parts(const orv::aip::ArtboardPoint& p)
{
    return {p.x, p.y};
}
inline Parts parts(const orv::aip::ArtboardRect& r)
{
    return {r.origin.x, r.origin.y, r.size.width, r.size.height};
}
inline Parts parts(const orv::geo::TransformMatrix& m)
{
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}
inline Parts parts(const orv::aip::Color& c)
{
    return {c.r, c.g, c.b, c.a};
}

template <class T> using Own = std::unique_ptr<T>;

} // namespace persist_test
