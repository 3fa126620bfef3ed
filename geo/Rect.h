// A rectangle of the plain geometry: an origin and a size in interface coordinates. Width
// and height may be negative and are never normalised; operations that need the extent on
// an axis take the smaller and the larger of origin and origin plus size. The host-side
// rectangle derives from it and adds only conversions.
#pragma once

#include "geo/Point.h"
#include "geo/Size.h"

namespace orv
{
namespace geo
{

class Rect
{
public:
    Rect();
    Rect(double x, double y, double width, double height);
    Rect(const Point& origin, const Size& size);
    Rect(const Rect& other);
    virtual ~Rect();

    virtual Rect& operator=(const Rect& other);
    // Component sums and differences of the origins and of the sizes.
    virtual Rect operator+(const Rect& other) const;
    virtual Rect& operator+=(const Rect& other);
    virtual Rect operator-(const Rect& other) const;
    virtual Rect& operator-=(const Rect& other);

    // Moves the origin in place.
    virtual void offset(double dx, double dy);
    // Sets the size in place; the origin stays.
    virtual void resize(double width, double height);
    // A new rectangle shrunk by dx on the left and right and dy on the top and bottom
    // (grown for negative values); the receiver is unchanged.
    virtual Rect inset(double dx, double dy) const;

    virtual Point topLeft() const;
    virtual Point topCenter() const;
    virtual Point topRight() const;
    virtual Point midLeft() const;
    virtual Point midCenter() const;
    virtual Point midRight() const;
    virtual Point bottomLeft() const;
    virtual Point bottomCenter() const;
    virtual Point bottomRight() const;

    // Both positive whatever the signs of width and height.
    virtual double area() const;
    virtual double perimeter() const;

    // Closed extents: points on the edges are inside, and rectangles that touch overlap.
    virtual bool containsPoint(const Point& point) const;
    virtual bool overlaps(const Rect& other) const;
    virtual bool _xInside(double value) const;
    virtual bool _yInside(double value) const;

    Point origin;
    Size size;
};

} // namespace geo
} // namespace orv
