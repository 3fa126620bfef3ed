// A point of the public API in artwork coordinates: the host's artwork coordinates with the
// vertical axis negated, so x grows to the right and y downwards as in the interface. Its
// numbers are public fields over a privately owned host-side artwork point, to which they
// are handed before each operation. Unlike the interface point, equality is exact.
#pragma once

#include "core/values/Angle.h"

#include <memory>
#include <vector>

namespace orv
{
namespace aip
{
class ArtboardPoint;
}

namespace core
{

class ArtboardPoint;
class TransformMatrix;

// Writes the public fields into the implementation and returns it; owned by the point.
aip::ArtboardPoint* __accessImpl(const ArtboardPoint& point);
ArtboardPoint __accessCtor(const aip::ArtboardPoint& impl);

class ArtboardPoint
{
public:
    ArtboardPoint();
    ArtboardPoint(double x, double y);
    ArtboardPoint(const ArtboardPoint& other);
    virtual ~ArtboardPoint();

    // The vector (length cos angle, -length sin angle): positive angles point up the screen.
    static ArtboardPoint LengthAngle(double length, const Angle& angle);

    // Both coordinates strictly closer than |tolerance|; equal when the tolerance is 0.
    virtual bool closeTo(const ArtboardPoint& other, double tolerance) const;
    virtual double dotProduct(const ArtboardPoint& other) const;
    virtual ArtboardPoint offset(double dx, double dy) const;
    // The point turned about the centre, counter-clockwise on screen for a positive angle.
    virtual ArtboardPoint rotate(const ArtboardPoint& center, const Angle& angle) const;
    // The point moved by the distance in the direction of the angle.
    virtual ArtboardPoint move(double distance, const Angle& angle) const;
    // (a x + c y + tx, b x + d y + ty).
    virtual ArtboardPoint transform(const TransformMatrix& matrix) const;
    // The even-odd test over the vertices (closed from the last back to the first); false
    // for none.
    virtual bool insidePolygon(const std::vector<ArtboardPoint>& vertices) const;

    // Copies the fields; each point keeps its own implementation.
    virtual ArtboardPoint& operator=(const ArtboardPoint& other);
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
    virtual Angle operator^(const ArtboardPoint& other) const;
    // The distance to the other point.
    virtual double operator|(const ArtboardPoint& other) const;

    double x;
    double y;

private:
    friend aip::ArtboardPoint* __accessImpl(const ArtboardPoint& point);
    friend ArtboardPoint __accessCtor(const aip::ArtboardPoint& impl);

    explicit ArtboardPoint(const aip::ArtboardPoint& impl);

    std::unique_ptr<aip::ArtboardPoint> __impl;
};

} // namespace core
} // namespace orv
