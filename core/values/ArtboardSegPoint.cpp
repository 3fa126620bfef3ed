/*
 * Implements the public segment point. Every public constructor funnels into the private one that
 * takes a host-side segment point. That constructor builds the public anchor, in and out from it
 * and keeps its own copy as the owned implementation. The public fields are the state callers
 * edit. __accessImpl writes them, through each artboard point's own __accessImpl, into that copy
 * before handing it out, so operations such as curved see current values. Assignment and
 * comparison touch only the public fields.
 */
#include "core/values/ArtboardSegPoint.h"

#include "aip/values/PathSegPoint.h"

namespace orv
{
namespace core
{

ArtboardSegPoint::ArtboardSegPoint() : ArtboardSegPoint(aip::PathSegPoint()) {}

ArtboardSegPoint::ArtboardSegPoint(const ArtboardPoint& anchor_, bool corner_)
    : ArtboardSegPoint(anchor_, anchor_, anchor_, corner_)
{
}

ArtboardSegPoint::ArtboardSegPoint(const ArtboardPoint& anchor_, const ArtboardPoint& in_,
                                   const ArtboardPoint& out_, bool corner_)
    : ArtboardSegPoint(aip::PathSegPoint(*__accessImpl(anchor_), *__accessImpl(in_),
                                         *__accessImpl(out_), corner_))
{
}

// Copies through the other's public fields rather than its implementation, which may hold values
// older than the fields.
ArtboardSegPoint::ArtboardSegPoint(const ArtboardSegPoint& other)
    : ArtboardSegPoint(other.anchor, other.in, other.out, other.corner)
{
}

ArtboardSegPoint::ArtboardSegPoint(const aip::PathSegPoint& impl)
    : anchor(__accessCtor(impl.anchor)), in(__accessCtor(impl.in)), out(__accessCtor(impl.out)),
      corner(impl.corner), __impl(new aip::PathSegPoint(impl))
{
}

ArtboardSegPoint::~ArtboardSegPoint() {}

ArtboardSegPoint& ArtboardSegPoint::operator=(const ArtboardSegPoint& other)
{
    // Only the public fields are copied; the owned implementation is refreshed from them at the
    // next __accessImpl call.
    if (this != &other)
    {
        anchor = other.anchor;
        in = other.in;
        out = other.out;
        corner = other.corner;
    }
    return *this;
}

bool ArtboardSegPoint::operator==(const ArtboardSegPoint& other) const
{
    return anchor == other.anchor && in == other.in && out == other.out && corner == other.corner;
}

bool ArtboardSegPoint::operator!=(const ArtboardSegPoint& other) const
{
    return !this->operator==(other);
}

bool ArtboardSegPoint::curved(const ArtboardSegPoint& next) const
{
    // Both points are synced into their implementations first, so edits made directly to the
    // fields count.
    return __accessImpl(*this)->curved(*__accessImpl(next));
}

aip::PathSegPoint* __accessImpl(const ArtboardSegPoint& point)
{
    // Refreshes the owned copy on every call; the const parameter allows this because a const
    // unique_ptr still gives a non-const target.
    aip::PathSegPoint& impl = *point.__impl;
    impl.anchor = *__accessImpl(point.anchor);
    impl.in = *__accessImpl(point.in);
    impl.out = *__accessImpl(point.out);
    impl.corner = point.corner;
    return point.__impl.get();
}

ArtboardSegPoint __accessCtor(const aip::PathSegPoint& impl)
{
    return ArtboardSegPoint(impl);
}

} // namespace core
} // namespace orv
