// Small helpers for the tests of the host-side persistent values: the parsed JSON tree and
// the texts of the shared support, and the components of the values, for comparing in one
// expectation.
#pragma once

#include "aip/values/ArtboardRect.h"
#include "aip/values/Color.h"
#include "geo/Rect.h"
#include "geo/TransformMatrix.h"
#include "support/PersistentTree.h"

#include <memory>
#include <string>
#include <vector>

namespace persist_test
{

using orv::plat::test::text;
using orv::plat::test::Tree;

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
