/*
 * Converts between the framework point and the host's integer point, the toolkit's integer point
 * and the Core Graphics and Cocoa points. All state is the inherited x and y: the constructors and
 * assignments forward to the base or copy the two fields unchanged, and toAIPoint is the only
 * conversion that rounds.
 */
#include "aip/values/Point.h"

#include "utils/Numeric.h"

#include <cstdint>

namespace orv
{
namespace aip
{

namespace
{
// Whole interface units for the host record; like the host, keeps the low 32 bits.
int32_t toHostInteger(double value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(utils::round(value)));
}
} // namespace

Point::Point() {}

Point::Point(double x_, double y_) : geo::Point(x_, y_) {}

Point::Point(const geo::Point& point) : geo::Point(point) {}

Point::Point(const Point& other) : geo::Point(other) {}

Point::Point(const ADMPoint& point)
    : geo::Point(static_cast<double>(point.h), static_cast<double>(point.v))
{
}

Point::Point(const AIPoint& point)
    : geo::Point(static_cast<double>(point.h), static_cast<double>(point.v))
{
}

Point::Point(const cocoa::CGPoint& point) : geo::Point(point.x, point.y) {}

Point::~Point() {}

Point& Point::operator=(const Point& other)
{
    geo::Point::operator=(other);
    return *this;
}

Point& Point::operator=(const cocoa::CGPoint& point)
{
    x = point.x;
    y = point.y;
    return *this;
}

AIPoint Point::toAIPoint() const
{
    AIPoint point;
    // Example: x 2.5 and y -2.5 give h 3 and v -3.
    point.h = toHostInteger(x);
    point.v = toHostInteger(y);
    return point;
}

cocoa::NSPoint Point::toNSPoint() const
{
    return cocoa::NSPoint{x, y};
}

} // namespace aip
} // namespace orv
