/*
 * A 2D point in artboard coordinates whose y grows downward, the opposite of AIRealPoint. Each
 * conversion to or from AIRealPoint negates the vertical, while x passes unchanged. Arithmetic
 * works per component. Angles are taken in the upward sense, so the sine terms and atan2 results
 * are negated to match. The orderings compare both coordinates together, and insidePolygon passes
 * its test on to geo::Point.
 */
#include "aip/values/ArtboardPoint.h"

#include "geo/Point.h"
#include "utils/Numeric.h"

#include <cmath>
#include <vector>

namespace orv
{
namespace aip
{

namespace
{
// The tolerance handed to geo::Angle's cos and sin in LengthAngle.
constexpr double trigTolerance = 1e-10;
} // namespace

ArtboardPoint::ArtboardPoint() : x(0.0), y(0.0) {}

ArtboardPoint::ArtboardPoint(double x_, double y_) : x(x_), y(y_) {}

ArtboardPoint::ArtboardPoint(const ArtboardPoint& other) : x(other.x), y(other.y) {}

// The vertical is negated: v = 20 gives y = -20, and toAIRealPoint turns it back.
ArtboardPoint::ArtboardPoint(const AIRealPoint& point) : x(point.h), y(-point.v) {}

ArtboardPoint::~ArtboardPoint() {}

ArtboardPoint ArtboardPoint::LengthAngle(double length, const geo::Angle& angle)
{
    // The sine term is negated so that an angle counting upward points up. Length 10 at 90 degrees
    // gives (0, -10).
    return ArtboardPoint(length * angle.cos(trigTolerance), -length * angle.sin(trigTolerance));
}

ArtboardPoint& ArtboardPoint::operator=(const ArtboardPoint& other)
{
    x = other.x;
    y = other.y;
    return *this;
}

ArtboardPoint& ArtboardPoint::operator=(const AIRealPoint& point)
{
    x = point.h;
    y = -point.v;
    return *this;
}

AIRealPoint ArtboardPoint::toAIRealPoint() const
{
    AIRealPoint point;
    point.h = x;
    point.v = -y;
    return point;
}

bool ArtboardPoint::closeTo(const ArtboardPoint& other, double tolerance) const
{
    return utils::equalWithinTol(x, other.x, tolerance) &&
           utils::equalWithinTol(y, other.y, tolerance);
}

double ArtboardPoint::dotProduct(const ArtboardPoint& other) const
{
    return x * other.x + y * other.y;
}

ArtboardPoint ArtboardPoint::offset(double dx, double dy) const
{
    return ArtboardPoint(x + dx, y + dy);
}

ArtboardPoint ArtboardPoint::rotate(const ArtboardPoint& center, const geo::Angle& angle) const
{
    // The matrix turns counter-clockwise in the host's upward space; in these downward
    // coordinates that takes the negated angle, about a centre whose offset is stored
    // negated by the translation setters.
    geo::TransformMatrix m;
    m.setTranslate(-center.x, center.y);
    m.concatRotate(-angle);
    m.concatTranslate(center.x, -center.y);
    return this->transform(m);
}

ArtboardPoint ArtboardPoint::move(double distance, const geo::Angle& angle) const
{
    return this->operator+(LengthAngle(distance, angle));
}

ArtboardPoint ArtboardPoint::transform(const geo::TransformMatrix& matrix) const
{
    // The affine map is applied as x' = a·x + c·y + tx and y' = b·x + d·y + ty, with no flip, so
    // the matrix must already be in these downward coordinates.
    return ArtboardPoint(matrix.a * x + matrix.c * y + matrix.tx,
                         matrix.b * x + matrix.d * y + matrix.ty);
}

bool ArtboardPoint::operator==(const ArtboardPoint& other) const
{
    // Exact comparison; closeTo gives equality within a tolerance.
    return x == other.x && y == other.y;
}

bool ArtboardPoint::operator!=(const ArtboardPoint& other) const
{
    return !this->operator==(other);
}

bool ArtboardPoint::operator<(const ArtboardPoint& other) const
{
    // These orderings hold only when both coordinates agree, so they are not total. For (1,5) and
    // (2,3), neither < nor >= is true.
    return x < other.x && y < other.y;
}

bool ArtboardPoint::operator<=(const ArtboardPoint& other) const
{
    return x <= other.x && y <= other.y;
}

bool ArtboardPoint::operator>(const ArtboardPoint& other) const
{
    return x > other.x && y > other.y;
}

bool ArtboardPoint::operator>=(const ArtboardPoint& other) const
{
    return x >= other.x && y >= other.y;
}

ArtboardPoint ArtboardPoint::operator+(double value) const
{
    return ArtboardPoint(x + value, y + value);
}

ArtboardPoint ArtboardPoint::operator-(double value) const
{
    return ArtboardPoint(x - value, y - value);
}

ArtboardPoint ArtboardPoint::operator*(double value) const
{
    return ArtboardPoint(x * value, y * value);
}

ArtboardPoint ArtboardPoint::operator/(double value) const
{
    return ArtboardPoint(x / value, y / value);
}

ArtboardPoint ArtboardPoint::operator+(const ArtboardPoint& other) const
{
    return ArtboardPoint(x + other.x, y + other.y);
}

ArtboardPoint ArtboardPoint::operator-(const ArtboardPoint& other) const
{
    return ArtboardPoint(x - other.x, y - other.y);
}

ArtboardPoint ArtboardPoint::operator*(const ArtboardPoint& other) const
{
    return ArtboardPoint(x * other.x, y * other.y);
}

ArtboardPoint ArtboardPoint::operator/(const ArtboardPoint& other) const
{
    return ArtboardPoint(x / other.x, y / other.y);
}

ArtboardPoint& ArtboardPoint::operator+=(double value)
{
    // Each compound operator builds the result through its binary form and assigns it back.
    return *this = this->operator+(value);
}

ArtboardPoint& ArtboardPoint::operator-=(double value)
{
    return *this = this->operator-(value);
}

ArtboardPoint& ArtboardPoint::operator*=(double value)
{
    return *this = this->operator*(value);
}

ArtboardPoint& ArtboardPoint::operator/=(double value)
{
    return *this = this->operator/(value);
}

ArtboardPoint& ArtboardPoint::operator+=(const ArtboardPoint& other)
{
    return *this = this->operator+(other);
}

ArtboardPoint& ArtboardPoint::operator-=(const ArtboardPoint& other)
{
    return *this = this->operator-(other);
}

ArtboardPoint& ArtboardPoint::operator*=(const ArtboardPoint& other)
{
    return *this = this->operator*(other);
}

ArtboardPoint& ArtboardPoint::operator/=(const ArtboardPoint& other)
{
    return *this = this->operator/(other);
}

geo::Angle ArtboardPoint::operator^(const ArtboardPoint& other) const
{
    // The angle from this point to the other, negated so that upward is positive. From (0,0) to
    // (0,-1), atan2(-1,0) is -π/2, which gives π/2, or 90 degrees.
    return geo::Angle(-std::atan2(other.y - y, other.x - x), geo::Angle::RadianUnits);
}

double ArtboardPoint::operator|(const ArtboardPoint& other) const
{
    // The straight-line distance: (0,0) | (3,4) gives 5.
    double dx = other.x - x;
    double dy = other.y - y;
    return std::sqrt(dx * dx + dy * dy);
}

bool ArtboardPoint::insidePolygon(const ArtboardPoint* vertices, std::size_t count) const
{
    // A null or empty polygon gives false before anything is copied.
    if (vertices == nullptr || count == 0)
        return false;
    // The vertices are copied into geo::Point with their coordinates unchanged, so that geo's
    // polygon test can be used.
    std::vector<geo::Point> polygon;
    polygon.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        polygon.emplace_back(vertices[i].x, vertices[i].y);
    return geo::Point(x, y).insidePolygon(polygon.data(), count);
}

} // namespace aip
} // namespace orv
