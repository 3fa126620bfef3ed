/*
 * A point of the public API whose public x and y fields are the authoritative values, kept beside
 * an owned host-side aip::ArtboardPoint. Every operation first calls __accessImpl, which copies
 * the fields into the host point, and then forwards to the host point. Results come back as host
 * points and are wrapped through the private constructor. Copying and assignment move only the
 * fields, so each point keeps its own host object for its whole life.
 */
#include "core/values/ArtboardPoint.h"

#include "aip/values/ArtboardPoint.h"
#include "aip/values/TransformMatrix.h"
#include "core/values/TransformMatrix.h"
#include "geo/Angle.h"

namespace orv
{
namespace core
{

ArtboardPoint::ArtboardPoint() : ArtboardPoint(0.0, 0.0) {}

// Both the fields and the host point start from the arguments. Later writes to x or y touch only
// the fields until the next __accessImpl.
ArtboardPoint::ArtboardPoint(double x_, double y_)
    : x(x_), y(y_), __impl(new aip::ArtboardPoint(x_, y_))
{
}

// Builds a new host point from the other point's fields, so a stale host object is never copied.
ArtboardPoint::ArtboardPoint(const ArtboardPoint& other) : ArtboardPoint(other.x, other.y) {}

ArtboardPoint::ArtboardPoint(const aip::ArtboardPoint& impl)
    : x(impl.x), y(impl.y), __impl(new aip::ArtboardPoint(impl))
{
}

// The unique_ptr frees the host point.
ArtboardPoint::~ArtboardPoint() {}

ArtboardPoint ArtboardPoint::LengthAngle(double length, const Angle& angle)
{
    return ArtboardPoint(aip::ArtboardPoint::LengthAngle(length, *__accessImpl(angle)));
}

// Both points pass through __accessImpl, so field values written directly, such as p.x = 3, are
// what the host compares.
bool ArtboardPoint::closeTo(const ArtboardPoint& other, double tolerance) const
{
    return __accessImpl(*this)->closeTo(*__accessImpl(other), tolerance);
}

double ArtboardPoint::dotProduct(const ArtboardPoint& other) const
{
    return __accessImpl(*this)->dotProduct(*__accessImpl(other));
}

ArtboardPoint ArtboardPoint::offset(double dx, double dy) const
{
    return ArtboardPoint(__accessImpl(*this)->offset(dx, dy));
}

ArtboardPoint ArtboardPoint::rotate(const ArtboardPoint& center, const Angle& angle) const
{
    return ArtboardPoint(__accessImpl(*this)->rotate(*__accessImpl(center), *__accessImpl(angle)));
}

ArtboardPoint ArtboardPoint::move(double distance, const Angle& angle) const
{
    return ArtboardPoint(__accessImpl(*this)->move(distance, *__accessImpl(angle)));
}

ArtboardPoint ArtboardPoint::transform(const TransformMatrix& matrix) const
{
    return ArtboardPoint(__accessImpl(*this)->transform(*__accessImpl(matrix)));
}

// An empty list returns false before the host is called. Each vertex is rebuilt from its public
// fields into a contiguous array, which is handed to the host as a pointer and a count.
bool ArtboardPoint::insidePolygon(const std::vector<ArtboardPoint>& vertices) const
{
    if (vertices.empty())
        return false;
    std::vector<aip::ArtboardPoint> polygon;
    polygon.reserve(vertices.size());
    for (const ArtboardPoint& vertex : vertices)
        polygon.emplace_back(vertex.x, vertex.y);
    return __accessImpl(*this)->insidePolygon(polygon.data(), polygon.size());
}

// Copies only the fields. This point's host object is refreshed from them at its next use.
ArtboardPoint& ArtboardPoint::operator=(const ArtboardPoint& other)
{
    if (this != &other)
    {
        x = other.x;
        y = other.y;
    }
    return *this;
}

bool ArtboardPoint::operator==(const ArtboardPoint& other) const
{
    return *__accessImpl(*this) == *__accessImpl(other);
}

bool ArtboardPoint::operator!=(const ArtboardPoint& other) const
{
    // Defined as the negation of operator==, so the two always agree.
    return !this->operator==(other);
}

// Orderings hold on both coordinates, so (1,5) and (2,3) are neither < nor >= each other.
bool ArtboardPoint::operator<(const ArtboardPoint& other) const
{
    return *__accessImpl(*this) < *__accessImpl(other);
}

bool ArtboardPoint::operator<=(const ArtboardPoint& other) const
{
    return *__accessImpl(*this) <= *__accessImpl(other);
}

bool ArtboardPoint::operator>(const ArtboardPoint& other) const
{
    return *__accessImpl(*this) > *__accessImpl(other);
}

bool ArtboardPoint::operator>=(const ArtboardPoint& other) const
{
    return *__accessImpl(*this) >= *__accessImpl(other);
}

ArtboardPoint ArtboardPoint::operator+(double value) const
{
    return ArtboardPoint(*__accessImpl(*this) + value);
}

ArtboardPoint ArtboardPoint::operator-(double value) const
{
    return ArtboardPoint(*__accessImpl(*this) - value);
}

ArtboardPoint ArtboardPoint::operator*(double value) const
{
    return ArtboardPoint(*__accessImpl(*this) * value);
}

ArtboardPoint ArtboardPoint::operator/(double value) const
{
    return ArtboardPoint(*__accessImpl(*this) / value);
}

ArtboardPoint ArtboardPoint::operator+(const ArtboardPoint& other) const
{
    return ArtboardPoint(*__accessImpl(*this) + *__accessImpl(other));
}

ArtboardPoint ArtboardPoint::operator-(const ArtboardPoint& other) const
{
    return ArtboardPoint(*__accessImpl(*this) - *__accessImpl(other));
}

ArtboardPoint ArtboardPoint::operator*(const ArtboardPoint& other) const
{
    return ArtboardPoint(*__accessImpl(*this) * *__accessImpl(other));
}

ArtboardPoint ArtboardPoint::operator/(const ArtboardPoint& other) const
{
    return ArtboardPoint(*__accessImpl(*this) / *__accessImpl(other));
}

// Each compound form computes a new point through the binary operator and then copies its fields
// back through operator=.
ArtboardPoint& ArtboardPoint::operator+=(double value)
{
    return this->operator=(this->operator+(value));
}

ArtboardPoint& ArtboardPoint::operator-=(double value)
{
    return this->operator=(this->operator-(value));
}

ArtboardPoint& ArtboardPoint::operator*=(double value)
{
    return this->operator=(this->operator*(value));
}

ArtboardPoint& ArtboardPoint::operator/=(double value)
{
    return this->operator=(this->operator/(value));
}

ArtboardPoint& ArtboardPoint::operator+=(const ArtboardPoint& other)
{
    return this->operator=(this->operator+(other));
}

ArtboardPoint& ArtboardPoint::operator-=(const ArtboardPoint& other)
{
    return this->operator=(this->operator-(other));
}

ArtboardPoint& ArtboardPoint::operator*=(const ArtboardPoint& other)
{
    return this->operator=(this->operator*(other));
}

ArtboardPoint& ArtboardPoint::operator/=(const ArtboardPoint& other)
{
    return this->operator=(this->operator/(other));
}

Angle ArtboardPoint::operator^(const ArtboardPoint& other) const
{
    // The host returns a plain angle, which the Angle wrapper copies into a new public Angle.
    return __accessCtor(__accessImpl(*this)->operator^(*__accessImpl(other)));
}

double ArtboardPoint::operator|(const ArtboardPoint& other) const
{
    return __accessImpl(*this)->operator|(*__accessImpl(other));
}

// Writing through a const reference works because the unique_ptr's pointee is not const. This sync
// must come before every host call, otherwise the host would act on values from an earlier
// operation.
aip::ArtboardPoint* __accessImpl(const ArtboardPoint& point)
{
    point.__impl->x = point.x;
    point.__impl->y = point.y;
    return point.__impl.get();
}

// Calls the private constructor, which copies both the coordinates and the host point.
ArtboardPoint __accessCtor(const aip::ArtboardPoint& impl)
{
    return ArtboardPoint(impl);
}

} // namespace core
} // namespace orv
