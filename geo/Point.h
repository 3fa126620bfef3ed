// A point of the plain geometry in interface coordinates (x to the right, y downwards), in
// double precision and with no knowledge of the host. The host-side point derives from it
// and adds only conversions.
#pragma once

#include <cstddef>

namespace orv
{
namespace geo
{

class Point
{
public:
    Point();
    Point(double x, double y);
    Point(const Point& other);
    virtual ~Point();

    virtual Point& operator=(const Point& other);
    virtual Point operator+(const Point& other) const;
    virtual Point& operator+=(const Point& other);
    virtual Point operator-(const Point& other) const;
    virtual Point& operator-=(const Point& other);

    // A new point moved by (dx, dy); the receiver is unchanged.
    virtual Point offset(double dx, double dy) const;

    // Whether the point lies inside the polygon of `count` vertices (closed from the last
    // back to the first), by the even-odd rule with no tolerance: of a square, points on
    // the left and top edges are inside, points on the right and bottom edges outside.
    virtual bool insidePolygon(const Point* vertices, std::size_t count) const;

    double x;
    double y;
};

} // namespace geo
} // namespace orv
