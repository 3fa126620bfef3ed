// Small plane-geometry solutions on points in artwork coordinates: the angle of a triangle
// at a vertex, the projection of a point onto a ray, and the crossing of two lines, also
// tested against both segments. Hit testing, path intersection and extension, the
// rectangles' crossings with a line and the shell's own point helpers rest on them.
#pragma once

#include "aip/values/ArtboardPoint.h"
#include "geo/Angle.h"

namespace orv
{
namespace aip
{

// The angle of the triangle a, b, c at the vertex a, by the law of cosines. A vertex a that
// coincides with b or c gives a right angle.
geo::Angle cosineLawGetAngle(const ArtboardPoint& a, const ArtboardPoint& b,
                             const ArtboardPoint& c);

// The projection of b onto the ray that leaves a in the direction of the angle; behind a
// when the angle differs from the direction of b by more than a quarter turn.
ArtboardPoint triangulate(const ArtboardPoint& a, const ArtboardPoint& b, const geo::Angle& angle);

// Whether the infinite lines p1-p2 and p3-p4 meet; the crossing goes to out. Lines whose
// direction vectors have a cross product within 1e-14 of 0 count as parallel: false, and out
// stays as it was.
bool findIntersectionPoint(const ArtboardPoint& p1, const ArtboardPoint& p2,
                           const ArtboardPoint& p3, const ArtboardPoint& p4, ArtboardPoint& out);

// The same, and within tells whether the crossing lies on both segments. A crossing counts
// as on a segment when the way from one end through it to the other end is at most 1.001
// longer than the segment, so up to about half a unit beyond an end (this bound is what
// callers rely on). Parallel lines give false with within false.
bool findIntersectionPointWithin(const ArtboardPoint& p1, const ArtboardPoint& p2,
                                 const ArtboardPoint& p3, const ArtboardPoint& p4,
                                 ArtboardPoint& out, bool& within);

// The crossings of the segment p1-p2 with the outline of a quadrilateral given by its four
// corners, for the rectangles of every layer. The sides are tried in the order left (top
// left to bottom left), top, right, bottom; a crossing that lies within 0.001 of the first
// one found is that corner met again and is skipped. The first crossing goes to out1 and the
// next different one to out2; returns how many were found, 0 to 2. An output that receives
// no crossing keeps its value. PointT needs closeTo and assignment; crossingWithin is
// called as crossingWithin(p1, p2, sideStart, sideEnd, crossing, within).
template <class PointT, class CrossingWithin>
int __segmentCrossingsOfQuad(const PointT& p1, const PointT& p2, const PointT& topLeft,
                             const PointT& topRight, const PointT& bottomLeft,
                             const PointT& bottomRight, CrossingWithin crossingWithin, PointT& out1,
                             PointT& out2)
{
    const PointT* sides[4][2] = {{&topLeft, &bottomLeft},
                                 {&topLeft, &topRight},
                                 {&topRight, &bottomRight},
                                 {&bottomLeft, &bottomRight}};
    PointT first;
    int found = 0;
    for (const auto& side : sides)
    {
        PointT crossing;
        bool within = false;
        if (!crossingWithin(p1, p2, *side[0], *side[1], crossing, within) || !within)
            continue;
        if (found == 0)
        {
            first = crossing;
            out1 = crossing;
            found = 1;
        }
        else if (!crossing.closeTo(first, 0.001))
        {
            out2 = crossing;
            return 2;
        }
    }
    return found;
}

} // namespace aip
} // namespace orv
