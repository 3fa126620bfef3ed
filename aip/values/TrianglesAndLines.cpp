/*
 * Solves small triangle and line problems on artwork points through the point type's distance and
 * direction operators. findIntersectionPointWithin builds on findIntersectionPoint and adds a
 * segment test based on how much longer a path through the crossing is than the segment.
 */
#include "aip/values/TrianglesAndLines.h"

#include "utils/Numeric.h"

#include <cmath>

namespace orv
{
namespace aip
{

namespace
{
constexpr double trigTolerance = 1e-10;
constexpr double parallelTolerance = 1e-14;
// The allowed range of that excess: a little below 0 absorbs rounding in the three distances, and
// 1.001 lets a crossing lie slightly past a segment end.
constexpr double withinLow = -0.001;
constexpr double withinHigh = 1.001;

bool excessWithin(double excess)
{
    return excess >= withinLow && excess <= withinHigh;
}
} // namespace

geo::Angle cosineLawGetAngle(const ArtboardPoint& a, const ArtboardPoint& b, const ArtboardPoint& c)
{
    // Example: a (0,0), b (1,0), c (0,1) give ab and ac 1 and bc √2, so the cosine is (1 + 1 - 2)
    // / 2 = 0, a right angle.
    double ab = a | b;
    double ac = a | c;
    double bc = b | c;
    // A zero side makes 0/0, which the guarded arccosine reads as 0: a right angle.
    return geo::Angle::acos((ab * ab + ac * ac - bc * bc) / (2.0 * ac * ab), trigTolerance);
}

ArtboardPoint triangulate(const ArtboardPoint& a, const ArtboardPoint& b, const geo::Angle& angle)
{
    geo::Angle direction = a ^ b;
    double delta = std::fabs((angle - direction).asRadians());
    double distance = (a | b) * utils::cos(delta, trigTolerance);
    return a.move(distance, angle);
}

bool findIntersectionPoint(const ArtboardPoint& p1, const ArtboardPoint& p2,
                           const ArtboardPoint& p3, const ArtboardPoint& p4, ArtboardPoint& out)
{
    double d = (p3.x - p4.x) * (p1.y - p2.y) - (p3.y - p4.y) * (p1.x - p2.x);
    if (utils::equalWithinTol(d, 0.0, parallelTolerance))
        return false;
    // t weights p1 against p2, so 1 gives p1 and 0 gives p2. Example: p1 (0,0), p2 (2,0), p3
    // (1,-1), p4 (1,1) give d -4, t 0.5 and out (1,0).
    double t = ((p3.x - p4.x) * (p4.y - p2.y) - (p3.y - p4.y) * (p4.x - p2.x)) / d;
    out = p1 * t + p2 * (1.0 - t);
    return true;
}

bool findIntersectionPointWithin(const ArtboardPoint& p1, const ArtboardPoint& p2,
                                 const ArtboardPoint& p3, const ArtboardPoint& p4,
                                 ArtboardPoint& out, bool& within)
{
    // Cleared first so that the parallel case reports false in both results.
    within = false;
    if (!findIntersectionPoint(p1, p2, p3, p4, out))
        return false;
    const ArtboardPoint crossing = out;
    // Example: segment (0,0)-(2,0) with crossing (3,0) gives 3 + 1 - 2 = 2, outside the range;
    // crossing (1,0) gives 0, inside.
    double e1 = (p1 | crossing) + (p2 | crossing) - (p1 | p2);
    double e2 = (p3 | crossing) + (p4 | crossing) - (p3 | p4);
    within = excessWithin(e1) && excessWithin(e2);
    return true;
}

} // namespace aip
} // namespace orv
