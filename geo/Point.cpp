/*
 * Implements the plain point: a copyable pair of doubles with component-wise arithmetic and an
 * even-odd test of whether the point lies inside a polygon.
 */
#include "geo/Point.h"

namespace orv
{
namespace geo
{

Point::Point() : x(0.0), y(0.0) {}

Point::Point(double x_, double y_) : x(x_), y(y_) {}

Point::Point(const Point& other) : x(other.x), y(other.y) {}

Point::~Point() {}

Point& Point::operator=(const Point& other)
{
    x = other.x;
    y = other.y;
    return *this;
}

Point Point::operator+(const Point& other) const
{
    return Point(x + other.x, y + other.y);
}

Point& Point::operator+=(const Point& other)
{
    return this->operator=(this->operator+(other));
}

Point Point::operator-(const Point& other) const
{
    return Point(x - other.x, y - other.y);
}

Point& Point::operator-=(const Point& other)
{
    return this->operator=(this->operator-(other));
}

Point Point::offset(double dx, double dy) const
{
    return Point(x + dx, y + dy);
}

bool Point::insidePolygon(const Point* vertices, std::size_t count) const
{
    if (vertices == nullptr || count == 0)
        return false;

    bool inside = false;
    // j trails i and starts at the last vertex, so the closing edge from the last vertex back to
    // the first is tested too.
    for (std::size_t i = 0, j = count - 1; i < count; j = i++)
    {
        const Point& vi = vertices[i];
        const Point& vj = vertices[j];
        // Only edges whose ends lie on opposite sides of the point's y count; a horizontal edge
        // never passes, so the division below never has a zero denominator.
        if ((vi.y > y) != (vj.y > y))
        {
            double crossing = vi.x + (y - vi.y) * (vj.x - vi.x) / (vj.y - vi.y);
            if (crossing > x)
                inside = !inside;
        }
    }
    return inside;
}

} // namespace geo
} // namespace orv
