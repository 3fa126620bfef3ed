/*
 * Implements the interface point: x and y as public fields over an owned host point that
 * __accessImpl refreshes before handing it out. Addition, subtraction, offset and the polygon test
 * go through the host point. Angles, distances, dot products and matrix transforms are computed
 * here from the fields directly. Rotation builds a transform matrix and applies it with transform.
 * The two crossing helpers convert to artwork points, call the host's segment intersection and
 * convert the result back.
 */
#include "core/values/Point.h"

#include "aip/values/ArtboardPoint.h"
#include "aip/values/Point.h"
#include "aip/values/TrianglesAndLines.h"
#include "core/values/TransformMatrix.h"
#include "geo/Angle.h"
#include "utils/Numeric.h"

#include <cmath>

namespace orv
{
namespace core
{

namespace
{
// Tolerance handed to the angle's cos and sin in LengthAngle.
constexpr double trigTolerance = 1e-10;

// The crossing functions work on artwork points; the arithmetic is the same for interface
// points, which carry the same numbers.
aip::ArtboardPoint asArtboardPoint(const Point& point)
{
    return aip::ArtboardPoint(point.x, point.y);
}
} // namespace

Point::Point() : Point(0.0, 0.0) {}

Point::Point(double x_, double y_) : x(x_), y(y_), __impl(new aip::Point(x_, y_)) {}

Point::Point(const Point& other) : Point(other.x, other.y) {}

Point::Point(const aip::Point& impl) : x(impl.x), y(impl.y), __impl(new aip::Point(impl)) {}

Point::~Point() {}

Point Point::LengthAngle(double length, const Angle& angle)
{
    // The sine is negated because y grows downwards: length 2 at 90 degrees gives about (0, -2),
    // straight up on screen.
    return Point(length * angle.cos(trigTolerance), -length * angle.sin(trigTolerance));
}

Point& Point::operator=(const Point& other)
{
    if (this != &other)
    {
        x = other.x;
        y = other.y;
    }
    return *this;
}

bool Point::operator==(const Point& other) const
{
    return utils::equalWithinRelTol(x, other.x) && utils::equalWithinRelTol(y, other.y);
}

bool Point::operator!=(const Point& other) const
{
    return !this->operator==(other);
}

Point Point::operator+(const Point& other) const
{
    // Both operands are synced into their host points first, so the host sum sees the current
    // fields.
    return Point(aip::Point(*__accessImpl(*this) + *__accessImpl(other)));
}

Point& Point::operator+=(const Point& other)
{
    // The sum is built as a new point and its fields are copied in; this point's host copy is
    // refreshed only on its next access.
    return this->operator=(this->operator+(other));
}

Point Point::operator-(const Point& other) const
{
    return Point(aip::Point(*__accessImpl(*this) - *__accessImpl(other)));
}

Point& Point::operator-=(const Point& other)
{
    return this->operator=(this->operator-(other));
}

Angle Point::operator^(const Point& other) const
{
    // Negating atan2 makes angles counter-clockwise with y downwards: from (0, 0) to (1, -1), up
    // and to the right, atan2 gives -45 degrees, negated to 45.
    return Angle(-std::atan2(other.y - y, other.x - x), Angle::RadianUnits);
}

double Point::operator|(const Point& other) const
{
    double dx = other.x - x;
    double dy = other.y - y;
    // Euclidean distance; from (0, 0) to (3, 4) it is 5.
    return std::sqrt(dx * dx + dy * dy);
}

bool Point::closeTo(const Point& other, double tolerance) const
{
    return utils::equalWithinTol(x, other.x, tolerance) &&
           utils::equalWithinTol(y, other.y, tolerance);
}

double Point::dotProduct(const Point& other) const
{
    return x * other.x + y * other.y;
}

Point Point::offset(double dx, double dy) const
{
    return Point(aip::Point(__accessImpl(*this)->offset(dx, dy)));
}

Point Point::rotate(const Point& center, const Angle& angle) const
{
    // The matrix turns counter-clockwise in the host's upward space; in these downward
    // coordinates that takes the negated angle, about a centre whose offset the translation
    // setters store negated.
    TransformMatrix m;
    m.setTranslate(-center.x, center.y);
    m.concatRotate(-angle);
    m.concatTranslate(center.x, -center.y);
    return this->transform(m);
}

Point Point::move(double distance, const Angle& angle) const
{
    return this->operator+(LengthAngle(distance, angle));
}

Point Point::transform(const TransformMatrix& matrix) const
{
    // Applies the matrix to the point as a row vector: x' = a x + c y + tx and y' = b x + d y +
    // ty.
    return Point(matrix.a * x + matrix.c * y + matrix.tx, matrix.b * x + matrix.d * y + matrix.ty);
}

bool Point::insidePolygon(const std::vector<Point>& vertices) const
{
    // An empty vertex list counts as outside, without asking the host.
    if (vertices.empty())
        return false;
    std::vector<geo::Point> polygon;
    polygon.reserve(vertices.size());
    // Each vertex is copied into the host point type, because the host test takes a raw array and
    // a count.
    for (const Point& vertex : vertices)
        polygon.push_back(aip::Point(vertex.x, vertex.y));
    return __accessImpl(*this)->insidePolygon(polygon.data(), polygon.size());
}

aip::Point* __accessImpl(const Point& point)
{
    // Refreshed on every call so that direct edits to x and y reach the host point.
    point.__impl->x = point.x;
    point.__impl->y = point.y;
    return point.__impl.get();
}

Point __accessCtor(const aip::Point& impl)
{
    return Point(impl);
}

bool __quickFindIntersectionPoint(const Point& p1, const Point& p2, const Point& p3,
                                  const Point& p4, Point& out)
{
    aip::ArtboardPoint crossing;
    // On failure out is left as it was; on success it is replaced with the crossing.
    if (!aip::findIntersectionPoint(asArtboardPoint(p1), asArtboardPoint(p2), asArtboardPoint(p3),
                                    asArtboardPoint(p4), crossing))
        return false;
    out = Point(crossing.x, crossing.y);
    return true;
}

bool __quickFindIntersectionPointWithin(const Point& p1, const Point& p2, const Point& p3,
                                        const Point& p4, Point& out, bool& within)
{
    aip::ArtboardPoint crossing;
    // within is passed straight through to the host call; out is set only when a crossing is
    // found.
    if (!aip::findIntersectionPointWithin(asArtboardPoint(p1), asArtboardPoint(p2),
                                          asArtboardPoint(p3), asArtboardPoint(p4), crossing,
                                          within))
        return false;
    out = Point(crossing.x, crossing.y);
    return true;
}

} // namespace core
} // namespace orv
