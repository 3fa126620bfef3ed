// One cubic Bézier segment in artwork coordinates (vertical axis down): the start point, its
// out handle, the end's in handle and the end point. The host evaluates, divides, measures and
// reshapes it ("AI Real Bezier Suite"); tangents, curvature, the arc test and the bounds are
// computed here. Crossing to the host a point (x, y) becomes (x, -y) divided by the current
// document's scale factor, and lengths are divided by it; coming back they are multiplied.
//
// Parameters outside 0..1 are clamped wherever the host or a division is asked. Every segment
// answered as a pointer is new and the caller's.
#pragma once

#include "aip/values/ArtboardPoint.h"
#include "aip/values/ArtboardRect.h"
#include "aip/values/PathSegPoint.h"
#include "geo/Angle.h"
#include "platform/sdk/AIRealBezier.h"

#include <cstdint>

namespace orv
{
namespace aip
{

class Bezier
{
public:
    // All four points at the origin.
    Bezier();
    Bezier(const ArtboardPoint& p0, const ArtboardPoint& p1, const ArtboardPoint& p2,
           const ArtboardPoint& p3);
    // From a's anchor and out handle to b's in handle and anchor.
    Bezier(const PathSegPoint& a, const PathSegPoint& b);
    // From the host's record.
    explicit Bezier(const AIRealBezier& bezier);
    Bezier(const Bezier& other);
    Bezier& operator=(const Bezier& other);
    virtual ~Bezier();

    virtual ArtboardPoint startPoint() const;
    virtual ArtboardPoint startOutPoint() const;
    virtual ArtboardPoint endInPoint() const;
    virtual ArtboardPoint endPoint() const;
    // Reshapes the segment so that it passes through the point at t; the host's flags of what
    // moved (low four bits).
    virtual int16_t adjustThruPoint(const ArtboardPoint& point, double t);
    // Two new halves at t, the part from the start first; what the pointers held is not freed.
    virtual void divide(double t, Bezier*& first, Bezier*& second) const;
    // A new segment that is exactly the part of the curve between the two parameters (in
    // either order); a point segment when they are equal.
    virtual Bezier* section(double t1, double t2) const;
    virtual ArtboardPoint evaluate(double t) const;
    virtual double length() const;
    // The length of the part between the two parameters (in either order).
    virtual double sublength(double t1, double t2) const;
    // The parameter at the arc length from the start: 0 below 0, 1 beyond the length.
    virtual double tAtLength(double length) const;
    virtual void setPoints(const ArtboardPoint& p0, const ArtboardPoint& p1,
                           const ArtboardPoint& p2, const ArtboardPoint& p3);
    virtual void setPoints(const AIRealBezier& bezier);
    // The direction of the curve at t, counter-clockwise on screen; at an end whose handle is
    // retracted, towards (or from) the other handle.
    virtual geo::Angle tangentAngle(double t) const;
    // The tangent turned by a quarter, not brought into any range.
    virtual geo::Angle normalAngle(double t) const;
    // Whether the control polygon bends (points compared within 0.01).
    virtual bool curved() const;
    // The radius and centre of curvature at t; false (zero radius, the origin) for a segment
    // that does not bend there. A circle-like segment answers the radius of its end normals'
    // crossing.
    virtual bool radius(double t, double& radius) const;
    virtual bool center(double t, ArtboardPoint& center) const;
    virtual bool radiusAndCenter(double t, double& radius, ArtboardPoint& center) const;
    // Whether the curvature radius is the same (within 1e-4) at ten fixed parameters from 0.07
    // to 0.907; false with a retracted handle.
    virtual bool isCircularArc() const;
    // The smallest rectangle that holds the four control points.
    virtual ArtboardRect bounds() const;
    // Each point closeTo its counterpart within 1e-4; false for null.
    virtual bool sameAs(const Bezier* other) const;

private:
    // The host's record of the segment.
    AIRealBezier __aiRealBezier() const;
    // The curve's point and derivatives at t, computed here.
    ArtboardPoint __at(double t) const;
    ArtboardPoint __firstDerivative(double t) const;
    ArtboardPoint __secondDerivative(double t) const;

    ArtboardPoint __p0;
    ArtboardPoint __p1;
    ArtboardPoint __p2;
    ArtboardPoint __p3;
};

} // namespace aip
} // namespace orv
