// One cubic Bézier segment in artwork coordinates, as a public value: the start point, its
// out handle, the end's in handle and the end point. Every operation forwards to a privately
// owned host-side segment (deep-copied with the value), which asks the host to evaluate,
// divide, measure and reshape it and computes tangents, curvature and the arc test itself.
// Parameters outside 0..1 are clamped; angles are counter-clockwise on screen.
#pragma once

#include "core/values/Angle.h"
#include "core/values/ArtboardPoint.h"
#include "core/values/ArtboardRect.h"
#include "core/values/ArtboardSegPoint.h"

#include <cstdint>
#include <memory>

namespace orv
{
namespace aip
{
class Bezier;
}

namespace core
{

class Bezier;

// The host-side segment of a public one, and a public copy of a host-side one.
aip::Bezier* __accessImpl(const Bezier& bezier);
Bezier __accessCtor(const aip::Bezier& impl);

class Bezier
{
public:
    // What reshaping a segment through a point moved (the host's flags).
    enum AdjustmentResult : int32_t
    {
        NothingAdjusted = 0,
        StartHandleAdjusted = 1,
        EndHandleAdjusted = 2,
        StartPointAdjusted = 4,
        EndPointAdjusted = 8
    };

    // All four points at the origin.
    Bezier();
    // From a's anchor and out handle to b's in handle and anchor.
    Bezier(const ArtboardSegPoint& a, const ArtboardSegPoint& b);
    Bezier(const ArtboardPoint& p0, const ArtboardPoint& p1, const ArtboardPoint& p2,
           const ArtboardPoint& p3);
    Bezier(const Bezier& other);
    explicit Bezier(const aip::Bezier& other);
    virtual ~Bezier();

    // Copies the other's four points (nothing on self-assignment).
    virtual Bezier& operator=(const Bezier& other);
    virtual ArtboardPoint startPoint() const;
    virtual ArtboardPoint startOutPoint() const;
    virtual ArtboardPoint endInPoint() const;
    virtual ArtboardPoint endPoint() const;
    // Reshapes the segment to pass through the point at t.
    virtual AdjustmentResult adjustThruPoint(const ArtboardPoint& point, double t);
    // The two halves at t, the part from the start into first.
    virtual void divide(double t, Bezier& first, Bezier& second) const;
    // The exact part of the curve between the two parameters (either order).
    virtual Bezier section(double t1, double t2) const;
    virtual ArtboardPoint evaluate(double t) const;
    virtual double length() const;
    virtual double sublength(double t1, double t2) const;
    // 0 for a negative length, 1 for one beyond the segment.
    virtual double tAtLength(double length) const;
    virtual void setPoints(const ArtboardPoint& p0, const ArtboardPoint& p1,
                           const ArtboardPoint& p2, const ArtboardPoint& p3);
    virtual Angle tangentAngle(double t) const;
    virtual Angle normalAngle(double t) const;
    // Radius and centre of curvature; the outputs are always written (zero radius and the
    // origin when the answer is false).
    virtual bool radius(double t, double& radius) const;
    virtual bool center(double t, ArtboardPoint& center) const;
    virtual bool radiusAndCenter(double t, double& radius, ArtboardPoint& center) const;
    virtual bool curved() const;
    virtual bool isCircularArc() const;
    // The rectangle of the four control points.
    virtual ArtboardRect bounds() const;
    // The four points each within 1e-4 of the other's; never exact equality.
    virtual bool operator==(const Bezier& other) const;
    virtual bool operator!=(const Bezier& other) const;

private:
    friend aip::Bezier* __accessImpl(const Bezier& bezier);

    std::unique_ptr<aip::Bezier> __impl;
};

Bezier::AdjustmentResult operator|(Bezier::AdjustmentResult a, Bezier::AdjustmentResult b);
Bezier::AdjustmentResult& operator|=(Bezier::AdjustmentResult& a, Bezier::AdjustmentResult b);

} // namespace core
} // namespace orv
