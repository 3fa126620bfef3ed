// A host-side point in artwork coordinates: the host's artwork coordinates with the vertical
// axis negated, so that, as in the interface, x grows to the right and y downwards. It
// converts to and from the host's real point at the host boundary and carries the point
// arithmetic of hit testing and path geometry. Equality and the orderings are exact; closeTo
// compares within a tolerance.
#pragma once

#include "geo/Angle.h"
#include "geo/TransformMatrix.h"
#include "platform/sdk/AIGeometryTypes.h"

#include <cstddef>

namespace orv
{
namespace aip
{

class ArtboardPoint
{
public:
    ArtboardPoint();
    ArtboardPoint(double x, double y);
    ArtboardPoint(const ArtboardPoint& other);
    // x = h, y = -v.
    explicit ArtboardPoint(const AIRealPoint& point);
    virtual ~ArtboardPoint();

    // The vector (length cos angle, -length sin angle): positive angles point up the screen.
    static ArtboardPoint LengthAngle(double length, const geo::Angle& angle);

    ArtboardPoint& operator=(const ArtboardPoint& other);
    virtual ArtboardPoint& operator=(const AIRealPoint& point);
    // h = x, v = -y.
    virtual AIRealPoint toAIRealPoint() const;

    // Both coordinates strictly closer than |tolerance|; equal when the tolerance is 0.
    virtual bool closeTo(const ArtboardPoint& other, double tolerance) const;
    virtual double dotProduct(const ArtboardPoint& other) const;
    virtual ArtboardPoint offset(double dx, double dy) const;
    // The point turned about the centre, counter-clockwise on screen for a positive angle.
    virtual ArtboardPoint rotate(const ArtboardPoint& center, const geo::Angle& angle) const;
    // The point moved by the distance in the direction of the angle.
    virtual ArtboardPoint move(double distance, const geo::Angle& angle) const;
    // (a x + c y + tx, b x + d y + ty).
    virtual ArtboardPoint transform(const geo::TransformMatrix& matrix) const;

    virtual bool operator==(const ArtboardPoint& other) const;
    virtual bool operator!=(const ArtboardPoint& other) const;
    // Each ordering holds on both coordinates, so two points can be neither < nor >= each
    // other.
    virtual bool operator<(const ArtboardPoint& other) const;
    virtual bool operator<=(const ArtboardPoint& other) const;
    virtual bool operator>(const ArtboardPoint& other) const;
    virtual bool operator>=(const ArtboardPoint& other) const;

    virtual ArtboardPoint operator+(double value) const;
    virtual ArtboardPoint operator-(double value) const;
    virtual ArtboardPoint operator*(double value) const;
    virtual ArtboardPoint operator/(double value) const;
    // Coordinate by coordinate, the product and quotient too.
    virtual ArtboardPoint operator+(const ArtboardPoint& other) const;
    virtual ArtboardPoint operator-(const ArtboardPoint& other) const;
    virtual ArtboardPoint operator*(const ArtboardPoint& other) const;
    virtual ArtboardPoint operator/(const ArtboardPoint& other) const;
    virtual ArtboardPoint& operator+=(double value);
    virtual ArtboardPoint& operator-=(double value);
    virtual ArtboardPoint& operator*=(double value);
    virtual ArtboardPoint& operator/=(double value);
    virtual ArtboardPoint& operator+=(const ArtboardPoint& other);
    virtual ArtboardPoint& operator-=(const ArtboardPoint& other);
    virtual ArtboardPoint& operator*=(const ArtboardPoint& other);
    virtual ArtboardPoint& operator/=(const ArtboardPoint& other);

    // The direction to the other point, counter-clockwise on screen (up the screen is pi/2).
    virtual geo::Angle operator^(const ArtboardPoint& other) const;
    // The distance to the other point.
    virtual double operator|(const ArtboardPoint& other) const;

    // The even-odd test of the plain point over `count` vertices; false for none.
    bool insidePolygon(const ArtboardPoint* vertices, std::size_t count) const;

    double x;
    double y;
};

} // namespace aip
} // namespace orv
