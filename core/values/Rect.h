// A rectangle of the public API in interface coordinates: an origin and a size as public
// values over a privately owned host-side rectangle, to which their numbers are handed
// before each operation. Width and height may be negative and are never normalised. Beside
// the plain geometry it decides its own edge setters, enclosing, union, intersection and
// the crossings of a line with its (possibly turned) outline.
#pragma once

#include "core/values/Angle.h"
#include "core/values/BoundsPinPointType.h"
#include "core/values/Point.h"
#include "core/values/Size.h"

#include <memory>

namespace orv
{
namespace aip
{
class Rect;
}

namespace core
{

class Rect;

// Writes the public fields into the implementation and returns it; owned by the rectangle.
aip::Rect* __accessImpl(const Rect& rect);
Rect __accessCtor(const aip::Rect& impl);

class Rect
{
public:
    Rect();
    Rect(double x, double y, double width, double height);
    Rect(const Point& origin, const Size& size);
    Rect(const Rect& other);
    virtual ~Rect();

    virtual Rect& operator=(const Rect& other);
    // The origins and the sizes each equal by their tolerant tests.
    virtual bool operator==(const Rect& other) const;
    virtual bool operator!=(const Rect& other) const;
    // Component sums and differences of the origins and of the sizes.
    virtual Rect operator+(const Rect& other) const;
    virtual Rect& operator+=(const Rect& other);
    virtual Rect operator-(const Rect& other) const;
    virtual Rect& operator-=(const Rect& other);
    // Moves the origin in place.
    virtual void offset(double dx, double dy);
    // Sets the size in place; the origin stays.
    virtual void resize(double width, double height);
    // A new rectangle shrunk by dx on the left and right and dy on the top and bottom; the
    // receiver is unchanged.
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
    // Pins 2 to 9 give their points; any other value (none included) the top-left corner.
    virtual Point pointFromPinPoint(BoundsPinPointType pin) const;

    virtual double left() const;
    virtual double top() const;
    virtual double right() const;
    virtual double bottom() const;
    // Each moves one edge and keeps the opposite one where it was.
    virtual void setLeft(double value);
    virtual void setTop(double value);
    virtual void setRight(double value);
    virtual void setBottom(double value);

    // Both positive whatever the signs of width and height.
    virtual double area() const;
    virtual double perimeter() const;
    // Closed extents: points on the edges are inside, and rectangles that touch overlap.
    virtual bool containsPoint(const Point& point) const;
    virtual bool overlaps(const Rect& other) const;

    // Grows the rectangle just enough to take in the point, moving the edge nearer to it on
    // each axis where it lies outside (the right or bottom edge on a tie); false and no
    // change when the point is inside already.
    virtual bool enclosePoint(const Point& point);
    // From the smaller origin coordinates to the larger right and bottom edges.
    virtual Rect unionRects(const Rect& other) const;
    // Same origin, size scaled.
    virtual Rect scale(double sx, double sy) const;
    // Out becomes the common part and true is returned when the rectangles overlap;
    // otherwise out is all zero and false is returned.
    virtual bool intersection(const Rect& other, Rect& out) const;
    // The width and height of the ellipse through the four corners with the rectangle's
    // proportions.
    virtual void enclosingEllipse(double& width, double& height) const;
    // The crossings of the segment p1-p2 with the outline, turned by the angle about the
    // centre in the second form: their number, 0 to 2. An output that receives no crossing
    // keeps its value.
    virtual int lineIntersectionPoints(const Point& p1, const Point& p2, Point& out1,
                                       Point& out2) const;
    virtual int lineIntersectionPoints(const Point& p1, const Point& p2, const Angle& angle,
                                       Point& out1, Point& out2) const;

    Point origin;
    Size size;

private:
    friend aip::Rect* __accessImpl(const Rect& rect);
    friend Rect __accessCtor(const aip::Rect& impl);

    explicit Rect(const aip::Rect& impl);
    // Copies the implementation's fields into the public ones after a change.
    void __readImpl();

    std::unique_ptr<aip::Rect> __impl;
};

} // namespace core
} // namespace orv
