// The host-side interface point: the plain point with conversions to and from the host's
// integer point, the older interface toolkit's point and the Core Graphics point. It is the
// working copy of the public point and what host-side and interface code passes around
// where interface coordinates meet the host or Cocoa. No conversion changes an axis or
// applies a scale factor.
#pragma once

#include "geo/Point.h"
#include "platform/cocoa/Geometry.h"
#include "platform/sdk/AIGeometryTypes.h"

namespace orv
{
namespace aip
{

class Point : public geo::Point
{
public:
    Point();
    Point(double x, double y);
    Point(const geo::Point& point);
    Point(const Point& other);
    // The toolkit's and the host's integer points: x and y converted to floating point.
    explicit Point(const ADMPoint& point);
    explicit Point(const AIPoint& point);
    explicit Point(const cocoa::CGPoint& point);
    ~Point() override;

    using geo::Point::operator=;
    Point& operator=(const Point& other);
    Point& operator=(const cocoa::CGPoint& point);

    // Each coordinate rounded to the nearest integer, halves away from zero.
    AIPoint toAIPoint() const;
    cocoa::NSPoint toNSPoint() const;
};

} // namespace aip
} // namespace orv
