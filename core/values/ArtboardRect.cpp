/*
 * A public rectangle whose origin and size fields are authoritative and are mirrored into an owned
 * host aip::ArtboardRect. Synchronisation runs both ways: __accessImpl pushes the fields into the
 * host before every query, and __readImpl pulls the host's values back after every call that
 * changes the rectangle. Results of host queries are wrapped as new ArtboardRect or ArtboardPoint
 * values through the constructor from a host rectangle or through the point's __accessCtor.
 * Copying and assignment move only the fields.
 */
#include "core/values/ArtboardRect.h"

#include "aip/values/ArtboardRect.h"
#include "geo/Angle.h"

namespace orv
{
namespace core
{

// Takes its starting origin and size from a default-built host rectangle.
ArtboardRect::ArtboardRect() : ArtboardRect(aip::ArtboardRect()) {}

ArtboardRect::ArtboardRect(const ArtboardPoint& origin_, const Size& size_)
    : ArtboardRect(
          aip::ArtboardRect::XYWidthHeight(origin_.x, origin_.y, size_.width, size_.height))
{
}

// The four edges are set on the host in the order left, top, right, bottom, so the host decides
// how each setter moves the origin and size. __readImpl then copies the outcome into the fields.
ArtboardRect::ArtboardRect(const ArtboardPoint& p1, const ArtboardPoint& p2) : ArtboardRect()
{
    aip::ArtboardRect& impl = *__impl;
    impl.setLeft(p1.x);
    impl.setTop(p1.y);
    impl.setRight(p2.x);
    impl.setBottom(p2.y);
    __readImpl();
}

// Built from the other rectangle's fields rather than its host object, which may be stale.
ArtboardRect::ArtboardRect(const ArtboardRect& other)
    : ArtboardRect(aip::ArtboardRect::XYWidthHeight(other.origin.x, other.origin.y,
                                                    other.size.width, other.size.height))
{
}

ArtboardRect::ArtboardRect(const aip::ArtboardRect& impl)
    : origin(impl.origin.x, impl.origin.y), size(impl.size.width, impl.size.height),
      __impl(new aip::ArtboardRect(impl))
{
}

ArtboardRect::~ArtboardRect() {}

// Required after every host mutation. Without it the fields would keep the old values, and the
// next __accessImpl would overwrite the host's change with them.
void ArtboardRect::__readImpl()
{
    origin.x = __impl->origin.x;
    origin.y = __impl->origin.y;
    size.width = __impl->size.width;
    size.height = __impl->size.height;
}

ArtboardRect ArtboardRect::XYWidthHeight(double x, double y, double width, double height)
{
    return ArtboardRect(aip::ArtboardRect::XYWidthHeight(x, y, width, height));
}

ArtboardRect ArtboardRect::LeftTopRightBottom(double left, double top, double right, double bottom)
{
    return ArtboardRect(aip::ArtboardRect::LeftTopRightBottom(left, top, right, bottom));
}

// Copies only the fields, using the point's field-only assignment for the origin. This rectangle's
// host object catches up at its next __accessImpl.
ArtboardRect& ArtboardRect::operator=(const ArtboardRect& other)
{
    if (this != &other)
    {
        origin = other.origin;
        size = other.size;
    }
    return *this;
}

// Compares the fields directly without the host: the origins exactly through ArtboardPoint and the
// sizes through Size's own operator==.
bool ArtboardRect::operator==(const ArtboardRect& other) const
{
    return origin == other.origin && size == other.size;
}

bool ArtboardRect::operator!=(const ArtboardRect& other) const
{
    return !this->operator==(other);
}

// Each edge getter pushes the fields into the host first, so direct writes to origin or size are
// reflected.
double ArtboardRect::left() const
{
    return __accessImpl(*this)->left();
}

double ArtboardRect::top() const
{
    return __accessImpl(*this)->top();
}

double ArtboardRect::right() const
{
    return __accessImpl(*this)->right();
}

double ArtboardRect::bottom() const
{
    return __accessImpl(*this)->bottom();
}

// Each setter does three steps: it pushes the fields, lets the host change the rectangle, and
// reads the result back into the fields.
void ArtboardRect::setLeft(double value)
{
    __accessImpl(*this)->setLeft(value);
    __readImpl();
}

void ArtboardRect::setTop(double value)
{
    __accessImpl(*this)->setTop(value);
    __readImpl();
}

void ArtboardRect::setRight(double value)
{
    __accessImpl(*this)->setRight(value);
    __readImpl();
}

void ArtboardRect::setBottom(double value)
{
    __accessImpl(*this)->setBottom(value);
    __readImpl();
}

// Returns a new rectangle and leaves this one unchanged.
ArtboardRect ArtboardRect::inset(double dx, double dy) const
{
    return ArtboardRect(__accessImpl(*this)->inset(dx, dy));
}

// Each anchor point is copied out of the host point into a new public ArtboardPoint.
ArtboardPoint ArtboardRect::topLeft() const
{
    return __accessCtor(__accessImpl(*this)->topLeft());
}

ArtboardPoint ArtboardRect::topCenter() const
{
    return __accessCtor(__accessImpl(*this)->topCenter());
}

ArtboardPoint ArtboardRect::topRight() const
{
    return __accessCtor(__accessImpl(*this)->topRight());
}

ArtboardPoint ArtboardRect::midLeft() const
{
    return __accessCtor(__accessImpl(*this)->midLeft());
}

ArtboardPoint ArtboardRect::midCenter() const
{
    return __accessCtor(__accessImpl(*this)->midCenter());
}

ArtboardPoint ArtboardRect::midRight() const
{
    return __accessCtor(__accessImpl(*this)->midRight());
}

ArtboardPoint ArtboardRect::bottomLeft() const
{
    return __accessCtor(__accessImpl(*this)->bottomLeft());
}

ArtboardPoint ArtboardRect::bottomCenter() const
{
    return __accessCtor(__accessImpl(*this)->bottomCenter());
}

ArtboardPoint ArtboardRect::bottomRight() const
{
    return __accessCtor(__accessImpl(*this)->bottomRight());
}

// NoPinPoint returns (0, 0) without calling the host. Every other pin is translated to the host's
// pin type first.
ArtboardPoint ArtboardRect::pointFromPinPoint(BoundsPinPointType pin) const
{
    if (pin == NoPinPoint)
        return ArtboardPoint(0.0, 0.0);
    return __accessCtor(__accessImpl(*this)->pointFromPinPoint(__pubPinPointToIntPinPoint(pin)));
}

double ArtboardRect::area() const
{
    return __accessImpl(*this)->area();
}

double ArtboardRect::perimeter() const
{
    return __accessImpl(*this)->perimeter();
}

bool ArtboardRect::equalWithinTol(const ArtboardRect& other, double tolerance) const
{
    return __accessImpl(*this)->equalWithinTol(*__accessImpl(other), tolerance);
}

// The point is synced through its own __accessImpl, so its current public fields are tested.
bool ArtboardRect::containsPoint(const ArtboardPoint& point) const
{
    return __accessImpl(*this)->containsPoint(*__accessImpl(point));
}

bool ArtboardRect::overlaps(const ArtboardRect& other) const
{
    return __accessImpl(*this)->overlaps(*__accessImpl(other));
}

// The fields are read back only when the host reports true. On false the public values are left as
// they were.
bool ArtboardRect::enclosePoint(const ArtboardPoint& point)
{
    if (!__accessImpl(*this)->enclosePoint(*__accessImpl(point)))
        return false;
    __readImpl();
    return true;
}

ArtboardRect ArtboardRect::unionRects(const ArtboardRect& other) const
{
    return ArtboardRect(__accessImpl(*this)->unionRects(*__accessImpl(other)));
}

ArtboardRect ArtboardRect::scale(double sx, double sy) const
{
    return ArtboardRect(__accessImpl(*this)->scale(sx, sy));
}

// The out rectangle is written only on success. Otherwise it keeps its previous value, so callers
// must check the result first.
bool ArtboardRect::intersection(const ArtboardRect& other, ArtboardRect& out) const
{
    aip::ArtboardRect common;
    if (!__accessImpl(*this)->intersection(*__accessImpl(other), common))
        return false;
    out = ArtboardRect(common);
    return true;
}

// Both results come back through the reference arguments.
void ArtboardRect::enclosingEllipse(double& width, double& height) const
{
    __accessImpl(*this)->enclosingEllipse(width, height);
}

// Delegates to the overload below with Angle::Zero().
int ArtboardRect::lineIntersectionPoints(const ArtboardPoint& p1, const ArtboardPoint& p2,
                                         ArtboardPoint& out1, ArtboardPoint& out2) const
{
    return this->lineIntersectionPoints(p1, p2, Angle::Zero(), out1, out2);
}

// Both out points are overwritten whatever count the host returns, so positions beyond the count
// hold whatever the host left in the default-built points.
int ArtboardRect::lineIntersectionPoints(const ArtboardPoint& p1, const ArtboardPoint& p2,
                                         const Angle& angle, ArtboardPoint& out1,
                                         ArtboardPoint& out2) const
{
    aip::ArtboardPoint first, second;
    int count = __accessImpl(*this)->lineIntersectionPoints(*__accessImpl(p1), *__accessImpl(p2),
                                                            *__accessImpl(angle), first, second);
    out1 = __accessCtor(first);
    out2 = __accessCtor(second);
    return count;
}

// Mirrors the point version: it copies the four public values into the host rectangle and returns
// the owned pointer, which stays valid while the rectangle lives.
aip::ArtboardRect* __accessImpl(const ArtboardRect& rect)
{
    aip::ArtboardRect& impl = *rect.__impl;
    impl.origin.x = rect.origin.x;
    impl.origin.y = rect.origin.y;
    impl.size.width = rect.size.width;
    impl.size.height = rect.size.height;
    return rect.__impl.get();
}

ArtboardRect __accessCtor(const aip::ArtboardRect& impl)
{
    return ArtboardRect(impl);
}

} // namespace core
} // namespace orv
