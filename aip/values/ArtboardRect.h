// A host-side rectangle in artwork coordinates (x to the right, y downwards): an origin and
// a size, either of which may be negative and is never normalised. It converts to and from
// the host's real rectangle at the host boundary and computes edges, pin points, enclosing,
// union, intersection and the crossings of a line with the (possibly turned) outline.
#pragma once

#include "aip/values/ArtboardPoint.h"
#include "aip/values/BoundsPinPointType.h"
#include "aip/values/Size.h"
#include "geo/Angle.h"
#include "platform/sdk/AIGeometryTypes.h"

namespace orv
{
namespace aip
{

class ArtboardRect
{
public:
    ArtboardRect();
    ArtboardRect(const ArtboardRect& other);
    ArtboardRect(const ArtboardPoint& origin, const Size& size);
    // Origin p1, size p2 - p1.
    ArtboardRect(const ArtboardPoint& p1, const ArtboardPoint& p2);
    // Origin (left, -top), size (right - left, top - bottom).
    explicit ArtboardRect(const AIRealRect& rect);
    virtual ~ArtboardRect();

    static ArtboardRect XYWidthHeight(double x, double y, double width, double height);
    static ArtboardRect LeftTopRightBottom(double left, double top, double right, double bottom);

    ArtboardRect& operator=(const ArtboardRect& other);
    virtual ArtboardRect& operator=(const AIRealRect& rect);
    // left = x, top = -y, right = x + width, bottom = -(y + height).
    virtual AIRealRect toAIRealRect() const;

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
    // Pins 2 to 9 give their points; any other value the top-left corner.
    virtual ArtboardPoint pointFromPinPoint(BoundsPinPointType pin) const;

    // The top-left and bottom-right corners each closeTo the other's.
    virtual bool equalWithinTol(const ArtboardRect& other, double tolerance) const;
    // Grows the rectangle just enough to take in the point, moving the edge nearer to it on
    // each axis where it lies outside (the right or bottom edge on a tie); false and no
    // change when the point is inside already.
    virtual bool enclosePoint(const ArtboardPoint& point);
    // From the smaller origin coordinates to the larger right and bottom edges.
    virtual ArtboardRect unionRects(const ArtboardRect& other) const;
    // Same origin, size scaled.
    virtual ArtboardRect scale(double sx, double sy) const;
    // Out becomes the common part and true is returned when the rectangles overlap;
    // otherwise out is all zero and false is returned.
    virtual bool intersection(const ArtboardRect& other, ArtboardRect& out) const;
    // The width and height of the ellipse through the four corners with the rectangle's
    // proportions.
    virtual void enclosingEllipse(double& width, double& height) const;
    // The crossings of the segment p1-p2 with the outline, turned by the angle about the
    // centre in the second form: their number, 0 to 2. An output that receives no crossing
    // keeps its value.
    virtual int lineIntersectionPoints(const ArtboardPoint& p1, const ArtboardPoint& p2,
                                       ArtboardPoint& out1, ArtboardPoint& out2) const;
    virtual int lineIntersectionPoints(const ArtboardPoint& p1, const ArtboardPoint& p2,
                                       const geo::Angle& angle, ArtboardPoint& out1,
                                       ArtboardPoint& out2) const;

    // As the plain rectangle: closed extents, negative sizes taken per axis.
    double area() const;
    double perimeter() const;
    bool overlaps(const ArtboardRect& other) const;
    bool containsPoint(const ArtboardPoint& point) const;
    bool _xInside(double value) const;
    bool _yInside(double value) const;

    ArtboardPoint origin;
    Size size;
};

} // namespace aip
} // namespace orv
