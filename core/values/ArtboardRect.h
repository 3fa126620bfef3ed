// A rectangle of the public API in artwork coordinates (x to the right, y downwards): an
// origin and a size as public values over a privately owned host-side artwork rectangle, to
// which their numbers are handed before each operation. Width and height may be negative
// and are never normalised. Art bounds, artboards and hit areas are given in it.
#pragma once

#include "core/values/Angle.h"
#include "core/values/ArtboardPoint.h"
#include "core/values/BoundsPinPointType.h"
#include "core/values/Size.h"

#include <memory>

namespace orv
{
namespace aip
{
class ArtboardRect;
}

namespace core
{

class ArtboardRect;

// Writes the public fields into the implementation and returns it; owned by the rectangle.
aip::ArtboardRect* __accessImpl(const ArtboardRect& rect);
ArtboardRect __accessCtor(const aip::ArtboardRect& impl);

class ArtboardRect
{
public:
    ArtboardRect();
    ArtboardRect(const ArtboardPoint& origin, const Size& size);
    // Origin p1, size p2 - p1.
    ArtboardRect(const ArtboardPoint& p1, const ArtboardPoint& p2);
    ArtboardRect(const ArtboardRect& other);
    virtual ~ArtboardRect();

    static ArtboardRect XYWidthHeight(double x, double y, double width, double height);
    static ArtboardRect LeftTopRightBottom(double left, double top, double right, double bottom);

    virtual ArtboardRect& operator=(const ArtboardRect& other);
    // The origins exactly equal and the sizes equal by the size's tolerant test.
    virtual bool operator==(const ArtboardRect& other) const;
    virtual bool operator!=(const ArtboardRect& other) const;

    virtual double left() const;
    virtual double top() const;
    virtual double right() const;
    virtual double bottom() const;
    // Each moves one edge and keeps the opposite one where it was.
    virtual void setLeft(double value);
    virtual void setTop(double value);
    virtual void setRight(double value);
    virtual void setBottom(double value);
    // A new rectangle shrunk by dx on the left and right and dy on the top and bottom; the
    // receiver is unchanged.
    virtual ArtboardRect inset(double dx, double dy) const;

    virtual ArtboardPoint topLeft() const;
    virtual ArtboardPoint topCenter() const;
    virtual ArtboardPoint topRight() const;
    virtual ArtboardPoint midLeft() const;
    virtual ArtboardPoint midCenter() const;
    virtual ArtboardPoint midRight() const;
    virtual ArtboardPoint bottomLeft() const;
    virtual ArtboardPoint bottomCenter() const;
    virtual ArtboardPoint bottomRight() const;
    // NoPinPoint gives (0, 0); pins 2 to 9 their points; any other value the top-left
    // corner.
    virtual ArtboardPoint pointFromPinPoint(BoundsPinPointType pin) const;

    // Both positive whatever the signs of width and height.
    virtual double area() const;
    virtual double perimeter() const;
    // The top-left and bottom-right corners each closeTo the other's.
    virtual bool equalWithinTol(const ArtboardRect& other, double tolerance) const;
    // Closed extents: points on the edges are inside, and rectangles that touch overlap.
    virtual bool containsPoint(const ArtboardPoint& point) const;
    virtual bool overlaps(const ArtboardRect& other) const;
    // Grows the rectangle just enough to take in the point, moving the edge nearer to it on
    // each axis where it lies outside (the right or bottom edge on a tie); false and no
    // change when the point is inside already.
    virtual bool enclosePoint(const ArtboardPoint& point);
    // From the smaller origin coordinates to the larger right and bottom edges.
    virtual ArtboardRect unionRects(const ArtboardRect& other) const;
    // Same origin, size scaled.
    virtual ArtboardRect scale(double sx, double sy) const;
    // When the rectangles overlap, out becomes the common part and true is returned;
    // otherwise false is returned and out stays as it was.
    virtual bool intersection(const ArtboardRect& other, ArtboardRect& out) const;
    // The width and height of the ellipse through the four corners with the rectangle's
    // proportions.
    virtual void enclosingEllipse(double& width, double& height) const;
    // The crossings of the segment p1-p2 with the outline, turned by the angle about the
    // centre in the second form: their number, 0 to 2. Both outputs are always written; one
    // that receives no crossing becomes (0, 0).
    virtual int lineIntersectionPoints(const ArtboardPoint& p1, const ArtboardPoint& p2,
                                       ArtboardPoint& out1, ArtboardPoint& out2) const;
    virtual int lineIntersectionPoints(const ArtboardPoint& p1, const ArtboardPoint& p2,
                                       const Angle& angle, ArtboardPoint& out1,
                                       ArtboardPoint& out2) const;

    ArtboardPoint origin;
    Size size;

private:
    friend aip::ArtboardRect* __accessImpl(const ArtboardRect& rect);
    friend ArtboardRect __accessCtor(const aip::ArtboardRect& impl);

    explicit ArtboardRect(const aip::ArtboardRect& impl);
    // Copies the implementation's fields into the public ones after a change.
    void __readImpl();

    std::unique_ptr<aip::ArtboardRect> __impl;
};

} // namespace core
} // namespace orv
