/*
 * Implements a path point as three artwork points and a corner flag, converting each point through
 * ArtboardPoint at the host boundary, so the record's vertical axis is negated on the way in and
 * on the way out. curved looks only at the two handles that shape the piece of path between two
 * points, comparing each with its anchor within a fixed tolerance.
 */
#include "aip/values/PathSegPoint.h"

namespace orv
{
namespace aip
{

namespace
{
// Used with closeTo, which compares strictly, so a handle 0.01 or more away from its anchor on
// either axis counts as bending the path.
constexpr double handleTolerance = 0.01;
} // namespace

PathSegPoint::PathSegPoint() : corner(false) {}

PathSegPoint::PathSegPoint(const PathSegPoint& other)
    : anchor(other.anchor), in(other.in), out(other.out), corner(other.corner)
{
}

PathSegPoint::PathSegPoint(const ArtboardPoint& point, bool corner_)
    : anchor(point), in(point), out(point), corner(corner_)
{
}

PathSegPoint::PathSegPoint(const ArtboardPoint& anchor_, const ArtboardPoint& in_,
                           const ArtboardPoint& out_, bool corner_)
    : anchor(anchor_), in(in_), out(out_), corner(corner_)
{
}

PathSegPoint::PathSegPoint(const AIRealPoint& point, bool corner_)
    : PathSegPoint(ArtboardPoint(point), corner_)
{
}

PathSegPoint::PathSegPoint(const AIRealPoint& anchor_, const AIRealPoint& in_,
                           const AIRealPoint& out_, bool corner_)
    : anchor(anchor_), in(in_), out(out_), corner(corner_)
{
}

PathSegPoint::PathSegPoint(const AIPathSegment& segment)
    : anchor(segment.anchor), in(segment.in), out(segment.out), corner(segment.corner != 0)
{
}

PathSegPoint::~PathSegPoint() {}

PathSegPoint& PathSegPoint::operator=(const PathSegPoint& other)
{
    anchor = other.anchor;
    in = other.in;
    out = other.out;
    corner = other.corner;
    return *this;
}

PathSegPoint& PathSegPoint::operator=(const AIPathSegment& segment)
{
    // Going through the record constructor means assignment and construction share one conversion.
    return this->operator=(PathSegPoint(segment));
}

AIPathSegment PathSegPoint::toAIPathSegment() const
{
    // Value-initialised, so any record fields not set below are zero.
    AIPathSegment segment{};
    segment.anchor = anchor.toAIRealPoint();
    segment.in = in.toAIRealPoint();
    segment.out = out.toAIRealPoint();
    segment.corner = corner ? 1 : 0;
    return segment;
}

bool PathSegPoint::curved(const PathSegPoint& next) const
{
    // For example, out at anchor + (0.005, 0) with next.in on next.anchor gives false; moving out
    // to anchor + (0.02, 0) gives true.
    return !(out.closeTo(anchor, handleTolerance) && next.in.closeTo(next.anchor, handleTolerance));
}

} // namespace aip
} // namespace orv
