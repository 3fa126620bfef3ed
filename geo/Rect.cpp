/*
 * Implements the plain rectangle as an origin point and a size, with component-wise arithmetic,
 * in-place moves and resizes, anchor points and hit tests. The anchors add the raw width and
 * height to the origin, so with a negative size topLeft need not be the upper left corner. The hit
 * tests instead build an Extent per axis, which orders origin and origin plus length, so they work
 * for either sign.
 */
#include "geo/Rect.h"

#include <algorithm>
#include <cmath>

namespace orv
{
namespace geo
{

namespace
{

// The closed extent [low, high] of an axis from its origin and a possibly negative length.
struct Extent
{
    // A negative length swaps the ends: start 10 with length -4 gives [6, 10].
    Extent(double start, double length)
        : low(std::min(start, start + length)), high(std::max(start, start + length))
    {
    }
    double low;
    double high;
};

bool extentsMeet(const Extent& a, const Extent& b)
{
    // Touching extents meet: [0, 10] and [10, 15] fail both strict tests, so they count as
    // overlapping.
    return !(a.low > b.high || b.low > a.high);
}

} // namespace

Rect::Rect() {}

Rect::Rect(double x, double y, double width, double height) : origin(x, y), size(width, height) {}

Rect::Rect(const Point& origin_, const Size& size_) : origin(origin_), size(size_) {}

Rect::Rect(const Rect& other) : origin(other.origin), size(other.size) {}

Rect::~Rect() {}

Rect& Rect::operator=(const Rect& other)
{
    origin = other.origin;
    size = other.size;
    return *this;
}

Rect Rect::operator+(const Rect& other) const
{
    return Rect(origin + other.origin, size + other.size);
}

Rect& Rect::operator+=(const Rect& other)
{
    return this->operator=(this->operator+(other));
}

Rect Rect::operator-(const Rect& other) const
{
    return Rect(origin - other.origin, size - other.size);
}

Rect& Rect::operator-=(const Rect& other)
{
    return this->operator=(this->operator-(other));
}

void Rect::offset(double dx, double dy)
{
    origin.x += dx;
    origin.y += dy;
}

void Rect::resize(double width, double height)
{
    size.width = width;
    size.height = height;
}

Rect Rect::inset(double dx, double dy) const
{
    // The rectangle shrinks about its centre: inset(2, 3) of (0, 0, 10, 10) gives (2, 3, 6, 4),
    // whose centre stays at (5, 5).
    return Rect(origin.x + dx, origin.y + dy, size.width - 2.0 * dx, size.height - 2.0 * dy);
}

Point Rect::topLeft() const
{
    return Point(origin.x, origin.y);
}

Point Rect::topCenter() const
{
    return Point(origin.x + size.width * 0.5, origin.y);
}

Point Rect::topRight() const
{
    return Point(origin.x + size.width, origin.y);
}

Point Rect::midLeft() const
{
    return Point(origin.x, origin.y + size.height * 0.5);
}

Point Rect::midCenter() const
{
    return Point(origin.x + size.width * 0.5, origin.y + size.height * 0.5);
}

Point Rect::midRight() const
{
    return Point(origin.x + size.width, origin.y + size.height * 0.5);
}

Point Rect::bottomLeft() const
{
    return Point(origin.x, origin.y + size.height);
}

Point Rect::bottomCenter() const
{
    return Point(origin.x + size.width * 0.5, origin.y + size.height);
}

Point Rect::bottomRight() const
{
    return Point(origin.x + size.width, origin.y + size.height);
}

double Rect::area() const
{
    // fabs keeps the area positive when exactly one of width and height is negative.
    return std::fabs(size.width * size.height);
}

double Rect::perimeter() const
{
    return std::fabs(2.0 * size.width) + std::fabs(2.0 * size.height);
}

bool Rect::containsPoint(const Point& point) const
{
    return this->_xInside(point.x) && this->_yInside(point.y);
}

bool Rect::overlaps(const Rect& other) const
{
    // Both axes must meet; Rect(10, 0, -10, 10) covers x from 0 to 10, so it overlaps Rect(0, 0,
    // 5, 5).
    return extentsMeet(Extent(origin.x, size.width), Extent(other.origin.x, other.size.width)) &&
           extentsMeet(Extent(origin.y, size.height), Extent(other.origin.y, other.size.height));
}

bool Rect::_xInside(double value) const
{
    Extent extent(origin.x, size.width);
    if (value < extent.low)
        return false;
    return value <= extent.high;
}

bool Rect::_yInside(double value) const
{
    Extent extent(origin.y, size.height);
    if (value < extent.low)
        return false;
    return value <= extent.high;
}

} // namespace geo
} // namespace orv
