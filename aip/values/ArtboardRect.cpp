/*
 * Implements the artwork-coordinate rectangle as an origin plus a signed size, converting at the
 * host boundary by negating the vertical coordinates of the host's real rectangle. Edges, corners
 * and pin points are all derived from origin and size, and the edge setters rewrite size so that
 * the opposite edge stays put. Area, perimeter, overlap and containment are handed to a plain
 * geo::Rect built from the same numbers, and enclosePoint and intersection build on those tests.
 * The line-crossing queries turn the four corners about the centre and pass them to the shared
 * segment-and-quad routine.
 */
#include "aip/values/ArtboardRect.h"

#include "aip/values/TrianglesAndLines.h"
#include "geo/Rect.h"

#include <algorithm>
#include <cmath>

namespace orv
{
namespace aip
{

namespace
{

// Dividing twice a side by this number multiplies the side by the square root of two, which gives
// the ellipse through the corners with the same proportions; for example, a width of 10 gives 20 /
// 1.414 ≈ 14.14.
constexpr double squareRootOfTwo = 1.4142135623730951;

// The same numbers as a plain rectangle, whose extent tests this one shares.
geo::Rect plain(const ArtboardRect& r)
{
    return geo::Rect(r.origin.x, r.origin.y, r.size.width, r.size.height);
}

} // namespace

ArtboardRect::ArtboardRect() {}

ArtboardRect::ArtboardRect(const ArtboardRect& other) : origin(other.origin), size(other.size) {}

ArtboardRect::ArtboardRect(const ArtboardPoint& origin_, const Size& size_)
    : origin(origin_), size(size_)
{
}

ArtboardRect::ArtboardRect(const ArtboardPoint& p1, const ArtboardPoint& p2)
    : origin(p1), size(p2.x - p1.x, p2.y - p1.y)
{
}

// Host y grows upwards with top above bottom, so top - bottom is the downward height; for example,
// left 10, top 50, right 30, bottom 20 gives origin (10, -50) and size (20, 30), which
// toAIRealRect maps back exactly.
ArtboardRect::ArtboardRect(const AIRealRect& rect)
    : origin(rect.left, -rect.top), size(rect.right - rect.left, rect.top - rect.bottom)
{
}

ArtboardRect::~ArtboardRect() {}

ArtboardRect ArtboardRect::XYWidthHeight(double x, double y, double width, double height)
{
    return ArtboardRect(ArtboardPoint(x, y), Size(width, height));
}

ArtboardRect ArtboardRect::LeftTopRightBottom(double left, double top, double right, double bottom)
{
    // A right edge left of the left edge, or a bottom above the top, gives a negative size, which
    // is kept as it is.
    return XYWidthHeight(left, top, right - left, bottom - top);
}

ArtboardRect& ArtboardRect::operator=(const ArtboardRect& other)
{
    origin = other.origin;
    size = other.size;
    return *this;
}

ArtboardRect& ArtboardRect::operator=(const AIRealRect& rect)
{
    return *this = ArtboardRect(rect);
}

AIRealRect ArtboardRect::toAIRealRect() const
{
    AIRealRect rect;
    rect.left = this->left();
    rect.top = -this->top();
    rect.right = this->right();
    rect.bottom = -this->bottom();
    return rect;
}

double ArtboardRect::left() const
{
    return origin.x;
}

double ArtboardRect::top() const
{
    return origin.y;
}

double ArtboardRect::right() const
{
    return origin.x + size.width;
}

double ArtboardRect::bottom() const
{
    return origin.y + size.height;
}

void ArtboardRect::setLeft(double value)
{
    // The old right edge is read before origin.x moves, which keeps that edge fixed; for example,
    // origin 10 and width 20 with setLeft(5) gives width 25 and the right edge still at 30.
    size.width = (origin.x + size.width) - value;
    origin.x = value;
}

void ArtboardRect::setTop(double value)
{
    size.height = (origin.y + size.height) - value;
    origin.y = value;
}

void ArtboardRect::setRight(double value)
{
    size.width = value - origin.x;
}

void ArtboardRect::setBottom(double value)
{
    size.height = value - origin.y;
}

ArtboardRect ArtboardRect::inset(double dx, double dy) const
{
    // Taking off twice dx and twice dy keeps the centre in place; negative insets grow the
    // rectangle, and large ones drive the size negative.
    return XYWidthHeight(origin.x + dx, origin.y + dy, size.width - 2.0 * dx,
                         size.height - 2.0 * dy);
}

ArtboardPoint ArtboardRect::topLeft() const
{
    return ArtboardPoint(origin.x, origin.y);
}

ArtboardPoint ArtboardRect::topCenter() const
{
    return ArtboardPoint(origin.x + size.width * 0.5, origin.y);
}

ArtboardPoint ArtboardRect::topRight() const
{
    return ArtboardPoint(origin.x + size.width, origin.y);
}

ArtboardPoint ArtboardRect::midLeft() const
{
    return ArtboardPoint(origin.x, origin.y + size.height * 0.5);
}

ArtboardPoint ArtboardRect::midCenter() const
{
    return ArtboardPoint(origin.x + size.width * 0.5, origin.y + size.height * 0.5);
}

ArtboardPoint ArtboardRect::midRight() const
{
    return ArtboardPoint(origin.x + size.width, origin.y + size.height * 0.5);
}

ArtboardPoint ArtboardRect::bottomLeft() const
{
    return ArtboardPoint(origin.x, origin.y + size.height);
}

ArtboardPoint ArtboardRect::bottomCenter() const
{
    return ArtboardPoint(origin.x + size.width * 0.5, origin.y + size.height);
}

ArtboardPoint ArtboardRect::bottomRight() const
{
    return ArtboardPoint(origin.x + size.width, origin.y + size.height);
}

ArtboardPoint ArtboardRect::pointFromPinPoint(BoundsPinPointType pin) const
{
    switch (pin)
    {
    case TopCenterPinPoint:
        return this->topCenter();
    case TopRightPinPoint:
        return this->topRight();
    case MidLeftPinPoint:
        return this->midLeft();
    case MidCenterPinPoint:
        return this->midCenter();
    case MidRightPinPoint:
        return this->midRight();
    case BottomLeftPinPoint:
        return this->bottomLeft();
    case BottomCenterPinPoint:
        return this->bottomCenter();
    case BottomRightPinPoint:
        return this->bottomRight();
    default:
        return this->topLeft();
    }
}

bool ArtboardRect::equalWithinTol(const ArtboardRect& other, double tolerance) const
{
    return this->topLeft().closeTo(other.topLeft(), tolerance) &&
           this->bottomRight().closeTo(other.bottomRight(), tolerance);
}

bool ArtboardRect::enclosePoint(const ArtboardPoint& point)
{
    // Checking containment first means an already enclosed point leaves both origin and size
    // untouched.
    if (this->containsPoint(point))
        return false;
    if (!this->_xInside(point.x))
    {
        // This compares distances from the current edges; for example, with left 0 and right 10, x
        // = 12 moves the right edge to 12 and x = -3 moves the left edge to -3.
        if (std::fabs(point.x - this->right()) <= std::fabs(point.x - this->left()))
            this->setRight(point.x);
        else
            this->setLeft(point.x);
    }
    // Each axis is handled on its own, so a point beyond a corner moves one vertical edge and one
    // horizontal edge.
    if (!this->_yInside(point.y))
    {
        if (std::fabs(point.y - this->bottom()) <= std::fabs(point.y - this->top()))
            this->setBottom(point.y);
        else
            this->setTop(point.y);
    }
    return true;
}

ArtboardRect ArtboardRect::unionRects(const ArtboardRect& other) const
{
    // For example, (0, 0, 10, 10) and (5, 5, 10, 10) give origin (0, 0), right 15 and bottom 15,
    // which is (0, 0, 15, 15).
    double x = std::min(origin.x, other.origin.x);
    double y = std::min(origin.y, other.origin.y);
    double right = std::max(this->right(), other.right());
    double bottom = std::max(this->bottom(), other.bottom());
    return XYWidthHeight(x, y, right - x, bottom - y);
}

ArtboardRect ArtboardRect::scale(double sx, double sy) const
{
    // Because the origin is fixed, the rectangle scales about its top-left corner, not about its
    // centre.
    return ArtboardRect(origin, Size(size.width * sx, size.height * sy));
}

bool ArtboardRect::intersection(const ArtboardRect& other, ArtboardRect& out) const
{
    // Read before out is written: out may be one of the two rectangles.
    const bool overlapping = this->overlaps(other);
    // These copies keep the input edges after out is zeroed below, in case out is this rectangle
    // or other.
    const ArtboardRect self(*this), that(other);
    out.origin = ArtboardPoint();
    out.size = Size();
    if (!overlapping)
        return false;
    // For example, (0, 0, 10, 10) and (5, 5, 10, 10) give left 5, top 5, right 10 and bottom 10,
    // which is (5, 5, 5, 5).
    out = LeftTopRightBottom(
        std::max(self.origin.x, that.origin.x), std::max(self.origin.y, that.origin.y),
        std::min(self.right(), that.right()), std::min(self.bottom(), that.bottom()));
    return true;
}

void ArtboardRect::enclosingEllipse(double& width, double& height) const
{
    // fabs makes a negative width or height still give positive ellipse axes.
    width = std::fabs(2.0 * size.width) / squareRootOfTwo;
    height = std::fabs(2.0 * size.height) / squareRootOfTwo;
}

int ArtboardRect::lineIntersectionPoints(const ArtboardPoint& p1, const ArtboardPoint& p2,
                                         ArtboardPoint& out1, ArtboardPoint& out2) const
{
    // An angle of zero leaves the corners where they are, so this form tests the outline without
    // turning it.
    return this->lineIntersectionPoints(p1, p2, geo::Angle::Zero(), out1, out2);
}

int ArtboardRect::lineIntersectionPoints(const ArtboardPoint& p1, const ArtboardPoint& p2,
                                         const geo::Angle& angle, ArtboardPoint& out1,
                                         ArtboardPoint& out2) const
{
    // The corners are turned about this centre, so the outline spins in place around the middle of
    // the rectangle.
    const ArtboardPoint center = this->midCenter();
    // The four corners are passed after rotation, and findIntersectionPointWithin is given as the
    // test for each edge; the count that comes back is returned as it is.
    return __segmentCrossingsOfQuad(
        p1, p2, this->topLeft().rotate(center, angle), this->topRight().rotate(center, angle),
        this->bottomLeft().rotate(center, angle), this->bottomRight().rotate(center, angle),
        findIntersectionPointWithin, out1, out2);
}

double ArtboardRect::area() const
{
    return plain(*this).area();
}

double ArtboardRect::perimeter() const
{
    return plain(*this).perimeter();
}

bool ArtboardRect::overlaps(const ArtboardRect& other) const
{
    return plain(*this).overlaps(plain(other));
}

bool ArtboardRect::containsPoint(const ArtboardPoint& point) const
{
    return this->_xInside(point.x) && this->_yInside(point.y);
}

bool ArtboardRect::_xInside(double value) const
{
    // Each call builds a fresh plain rectangle, so containsPoint builds two of them, one per axis.
    return plain(*this)._xInside(value);
}

bool ArtboardRect::_yInside(double value) const
{
    return plain(*this)._yInside(value);
}

} // namespace aip
} // namespace orv
