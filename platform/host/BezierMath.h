// The host's geometry of cubic Bézier segments and of paths made of them, in artwork
// coordinates (vertical axis up): evaluation, de Casteljau division, arc length flattened to a
// flatness, the parameter at a length, tight bounds, signed areas and reshaping through a
// point. The Real Bezier, Path and PathConstruction suites and the art bounds use it.
#pragma once

#include "platform/sdk/AIGeometryTypes.h"
#include "platform/sdk/AIRealBezier.h"

#include <cstdint>
#include <vector>

namespace orv
{
namespace host
{
namespace bezier
{

AIRealPoint evaluate(const AIRealBezier& b, double t);
void divide(const AIRealBezier& b, double t, AIRealBezier& first, AIRealBezier& second);
// Subdivides until a piece's control polygon is longer than its chord by at most the flatness
// (at most 24 levels deep), each piece then counting the mean of the two.
double length(const AIRealBezier& b, double flatness);
// Bisection on the length of the part before t, until it is within the flatness of the length
// (at most 60 steps); the length outside 0..total gives 0 or 1.
double tAtLength(const AIRealBezier& b, double length, double total, double flatness);
// The smallest rectangle that holds the curve (its extreme points), top the larger v.
AIRealRect bounds(const AIRealBezier& b);
// The segment's part of a closed contour's signed area (counter-clockwise positive):
// the integral of (h dv - v dh) / 2 along it, exact for a cubic.
double signedArea(const AIRealBezier& b);
int16_t adjustThroughPoint(AIRealBezier& b, const AIRealPoint& point, double t);

// The segment from point from to point to of a path: from's anchor and out, to's in and anchor.
AIRealBezier segment(const AIPathSegment& from, const AIPathSegment& to);
// The path's segments: point i to i + 1, and on a closed path the last point back to point 0.
std::vector<AIRealBezier> segments(const std::vector<AIPathSegment>& points, bool closed);

} // namespace bezier
} // namespace host
} // namespace orv
