// A point of the public API in interface coordinates (x to the right, y downwards). Its
// numbers are public fields that callers may change at any time; it computes through a
// privately owned host-side point, to which the fields are handed before each operation.
// Equality is tolerant (relative, ten machine epsilons); closeTo takes a tolerance of the
// caller's.
#pragma once

#include "core/values/Angle.h"

#include <memory>
#include <vector>

namespace orv
{
namespace aip
{
class Point;
}

namespace core
{

class Point;
class TransformMatrix;

// Writes the public fields into the implementation and returns it; owned by the point.
aip::Point* __accessImpl(const Point& point);
Point __accessCtor(const aip::Point& impl);

class Point
{
public:
    Point();
    Point(double x, double y);
    Point(const Point& other);
    virtual ~Point();

    // The vector (length cos angle, -length sin angle): positive angles point up the screen.
    static Point LengthAngle(double length, const Angle& angle);

    // Copies the fields; each point keeps its own implementation.
    virtual Point& operator=(const Point& other);
    // Each coordinate equal within ten machine epsilons of the larger magnitude.
    virtual bool operator==(const Point& other) const;
    virtual bool operator!=(const Point& other) const;
    virtual Point operator+(const Point& other) const;
    virtual Point& operator+=(const Point& other);
    virtual Point operator-(const Point& other) const;
    virtual Point& operator-=(const Point& other);
    // The direction to the other point, counter-clockwise on screen (up the screen is pi/2).
    virtual Angle operator^(const Point& other) const;
    // The distance to the other point.
    virtual double operator|(const Point& other) const;

    // Both coordinates strictly closer than |tolerance|; equal when the tolerance is 0.
    virtual bool closeTo(const Point& other, double tolerance) const;
    virtual double dotProduct(const Point& other) const;
    virtual Point offset(double dx, double dy) const;
    // The point turned about the centre, counter-clockwise on screen for a positive angle.
    virtual Point rotate(const Point& center, const Angle& angle) const;
    // The point moved by the distance in the direction of the angle.
    virtual Point move(double distance, const Angle& angle) const;
    // (a x + c y + tx, b x + d y + ty).
    virtual Point transform(const TransformMatrix& matrix) const;
    // The even-odd test over the vertices (closed from the last back to the first); false
    // for none.
    virtual bool insidePolygon(const std::vector<Point>& vertices) const;

    double x;
    double y;

private:
    friend aip::Point* __accessImpl(const Point& point);
    friend Point __accessCtor(const aip::Point& impl);

    explicit Point(const aip::Point& impl);

    std::unique_ptr<aip::Point> __impl;
};

// The crossing of the line through p1 and p2 with the line through p3 and p4. Parallel
// lines give false and leave out as it was.
bool __quickFindIntersectionPoint(const Point& p1, const Point& p2, const Point& p3,
                                  const Point& p4, Point& out);
// The same, and within tells whether the crossing lies on both segments, up to about half a
// unit beyond their ends; false first, and false for parallel lines.
bool __quickFindIntersectionPointWithin(const Point& p1, const Point& p2, const Point& p3,
                                        const Point& p4, Point& out, bool& within);

} // namespace core
} // namespace orv
