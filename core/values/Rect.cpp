/*
 * Keeps each rectangle as public origin and size values plus a privately owned host-side
 * rectangle. Work done by the host goes through __accessImpl, which first copies the public
 * numbers into that rectangle. In-place host operations then call __readImpl to copy the result
 * back. The edge setters, enclosePoint, unionRects, scale and intersection work on the public
 * fields directly. Points from the host come back as geo points and are wrapped into public Points
 * through an aip::Point.
 */
#include "core/values/Rect.h"

#include "aip/values/Point.h"
#include "aip/values/Rect.h"
#include "aip/values/TrianglesAndLines.h"

#include <algorithm>
#include <cmath>

namespace orv
{
namespace core
{

namespace
{
constexpr double squareRootOfTwo = 1.4142135623730951;

// Wraps a host-side point in an aip::Point and builds the public Point through the friend
// constructor, so its fields start from the host's numbers.
Point toPublic(const geo::Point& point)
{
    return __accessCtor(aip::Point(point));
}
} // namespace

Rect::Rect() : Rect(0.0, 0.0, 0.0, 0.0) {}

// The public constructors all pass through the host rectangle's constructor, so the public fields
// are read back from what it stored.
Rect::Rect(double x, double y, double width, double height) : Rect(aip::Rect(x, y, width, height))
{
}

Rect::Rect(const Point& origin_, const Size& size_)
    : Rect(origin_.x, origin_.y, size_.width, size_.height)
{
}

// Builds a separate implementation from the other rectangle's public fields, which are current
// even if no host call has synchronised them yet; no implementation is ever shared.
Rect::Rect(const Rect& other)
    : Rect(other.origin.x, other.origin.y, other.size.width, other.size.height)
{
}

Rect::Rect(const aip::Rect& impl)
    : origin(impl.origin.x, impl.origin.y), size(impl.size.width, impl.size.height),
      __impl(new aip::Rect(impl))
{
}

Rect::~Rect() {}

// Needed after every in-place host operation: the public fields are otherwise the master copy, and
// the next __accessImpl would overwrite the host's change with the old numbers.
void Rect::__readImpl()
{
    origin.x = __impl->origin.x;
    origin.y = __impl->origin.y;
    size.width = __impl->size.width;
    size.height = __impl->size.height;
}

// Copies only the public values and keeps this rectangle's own implementation, which is refreshed
// at its next __accessImpl.
Rect& Rect::operator=(const Rect& other)
{
    if (this != &other)
    {
        origin = other.origin;
        size = other.size;
    }
    return *this;
}

bool Rect::operator==(const Rect& other) const
{
    return origin == other.origin && size == other.size;
}

bool Rect::operator!=(const Rect& other) const
{
    return !this->operator==(other);
}

Rect Rect::operator+(const Rect& other) const
{
    // Both implementations are refreshed from their public fields before the host adds them; the
    // result gets a fresh implementation of its own.
    return Rect(aip::Rect(*__accessImpl(*this) + *__accessImpl(other)));
}

Rect& Rect::operator+=(const Rect& other)
{
    return this->operator=(this->operator+(other));
}

Rect Rect::operator-(const Rect& other) const
{
    return Rect(aip::Rect(*__accessImpl(*this) - *__accessImpl(other)));
}

Rect& Rect::operator-=(const Rect& other)
{
    return this->operator=(this->operator-(other));
}

// Push the fields, let the host move the rectangle, then read it back; dropping __readImpl would
// lose the move at the next access.
void Rect::offset(double dx, double dy)
{
    __accessImpl(*this)->offset(dx, dy);
    __readImpl();
}

void Rect::resize(double width, double height)
{
    __accessImpl(*this)->resize(width, height);
    __readImpl();
}

Rect Rect::inset(double dx, double dy) const
{
    return Rect(aip::Rect(__accessImpl(*this)->inset(dx, dy)));
}

Point Rect::topLeft() const
{
    return toPublic(__accessImpl(*this)->topLeft());
}

Point Rect::topCenter() const
{
    return toPublic(__accessImpl(*this)->topCenter());
}

Point Rect::topRight() const
{
    return toPublic(__accessImpl(*this)->topRight());
}

Point Rect::midLeft() const
{
    return toPublic(__accessImpl(*this)->midLeft());
}

Point Rect::midCenter() const
{
    return toPublic(__accessImpl(*this)->midCenter());
}

Point Rect::midRight() const
{
    return toPublic(__accessImpl(*this)->midRight());
}

Point Rect::bottomLeft() const
{
    return toPublic(__accessImpl(*this)->bottomLeft());
}

Point Rect::bottomCenter() const
{
    return toPublic(__accessImpl(*this)->bottomCenter());
}

Point Rect::bottomRight() const
{
    return toPublic(__accessImpl(*this)->bottomRight());
}

// TopLeftPinPoint, and any value not listed, falls to the default case.
Point Rect::pointFromPinPoint(BoundsPinPointType pin) const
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

double Rect::left() const
{
    return origin.x;
}

double Rect::top() const
{
    return origin.y;
}

double Rect::right() const
{
    return origin.x + size.width;
}

double Rect::bottom() const
{
    return origin.y + size.height;
}

// The width is computed from the old right edge before the origin moves. For example, x 10 and
// width 20 (right 30) with setLeft(5) give width 25 and x 5, so the right edge stays at 30.
void Rect::setLeft(double value)
{
    size.width = (origin.x + size.width) - value;
    origin.x = value;
}

void Rect::setTop(double value)
{
    size.height = (origin.y + size.height) - value;
    origin.y = value;
}

// Only the width changes; the origin and so the left edge stay.
void Rect::setRight(double value)
{
    size.width = value - origin.x;
}

void Rect::setBottom(double value)
{
    size.height = value - origin.y;
}

double Rect::area() const
{
    return __accessImpl(*this)->area();
}

double Rect::perimeter() const
{
    return __accessImpl(*this)->perimeter();
}

bool Rect::containsPoint(const Point& point) const
{
    return __accessImpl(*this)->containsPoint(*__accessImpl(point));
}

bool Rect::overlaps(const Rect& other) const
{
    return __accessImpl(*this)->overlaps(*__accessImpl(other));
}

// Worked case: (0, 0, 10, 10) and the point (15, -3). x is outside, and |15 - 10| = 5 <= |15 - 0|
// = 15, so setRight(15) makes the width 15. y is outside, and |-3 - 10| = 13 > |-3 - 0| = 3, so
// setTop(-3) gives y -3 and height 13. The result is (0, -3, 15, 13).
bool Rect::enclosePoint(const Point& point)
{
    if (this->containsPoint(point))
        return false;
    // The host's axis tests see the current public fields, because __accessImpl writes them in
    // again at each call.
    if (!__accessImpl(*this)->_xInside(point.x))
    {
        if (std::fabs(point.x - this->right()) <= std::fabs(point.x - this->left()))
            this->setRight(point.x);
        else
            this->setLeft(point.x);
    }
    if (!__accessImpl(*this)->_yInside(point.y))
    {
        if (std::fabs(point.y - this->bottom()) <= std::fabs(point.y - this->top()))
            this->setBottom(point.y);
        else
            this->setTop(point.y);
    }
    return true;
}

// For example, (0, 0, 10, 10) with (5, 5, 10, 10) gives x 0, y 0, right 15 and bottom 15, so the
// union is (0, 0, 15, 15).
Rect Rect::unionRects(const Rect& other) const
{
    double x = std::min(origin.x, other.origin.x);
    double y = std::min(origin.y, other.origin.y);
    double right = std::max(this->right(), other.right());
    double bottom = std::max(this->bottom(), other.bottom());
    return Rect(x, y, right - x, bottom - y);
}

Rect Rect::scale(double sx, double sy) const
{
    return Rect(origin.x, origin.y, size.width * sx, size.height * sy);
}

bool Rect::intersection(const Rect& other, Rect& out) const
{
    // Read before out is written: out may be one of the two rectangles.
    const bool overlapping = this->overlaps(other);
    // For example, (0, 0, 10, 10) with (5, 5, 10, 10) gives x 5, y 5, right 10 and bottom 10, so
    // out becomes (5, 5, 5, 5).
    const double x = std::max(origin.x, other.origin.x);
    const double y = std::max(origin.y, other.origin.y);
    const double right = std::min(this->right(), other.right());
    const double bottom = std::min(this->bottom(), other.bottom());
    // Zeroed before the test so that a miss leaves out all zero; when the rectangles overlap, out
    // is then replaced whole.
    out.origin.x = out.origin.y = 0.0;
    out.size.width = out.size.height = 0.0;
    if (!overlapping)
        return false;
    out = Rect(x, y, right - x, bottom - y);
    return true;
}

void Rect::enclosingEllipse(double& width, double& height) const
{
    // For an ellipse with the rectangle's proportions that passes through the corners, each full
    // axis is the side times the square root of two. A width of 10 gives 20 / 1.414..., about
    // 14.14.
    width = std::fabs(2.0 * size.width) / squareRootOfTwo;
    height = std::fabs(2.0 * size.height) / squareRootOfTwo;
}

int Rect::lineIntersectionPoints(const Point& p1, const Point& p2, Point& out1, Point& out2) const
{
    // A zero angle leaves the corners where they are, so the unturned outline is tested.
    return this->lineIntersectionPoints(p1, p2, Angle::Zero(), out1, out2);
}

int Rect::lineIntersectionPoints(const Point& p1, const Point& p2, const Angle& angle, Point& out1,
                                 Point& out2) const
{
    // The four corners are turned about the centre. The helper receives them with the
    // segment-crossing test and writes the crossings it finds into out1 and out2.
    const Point center = this->midCenter();
    return aip::__segmentCrossingsOfQuad(
        p1, p2, this->topLeft().rotate(center, angle), this->topRight().rotate(center, angle),
        this->bottomLeft().rotate(center, angle), this->bottomRight().rotate(center, angle),
        __quickFindIntersectionPointWithin, out1, out2);
}

// The pointer member is const, but the object it owns is not, so a const rectangle can still have
// its implementation refreshed here before every host call.
aip::Rect* __accessImpl(const Rect& rect)
{
    aip::Rect& impl = *rect.__impl;
    impl.origin.x = rect.origin.x;
    impl.origin.y = rect.origin.y;
    impl.size.width = rect.size.width;
    impl.size.height = rect.size.height;
    return rect.__impl.get();
}

Rect __accessCtor(const aip::Rect& impl)
{
    return Rect(impl);
}

} // namespace core
} // namespace orv
