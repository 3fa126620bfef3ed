// The host-side interface rectangle: the plain rectangle with conversions to and from the
// host's integer rectangle, the older interface toolkit's rectangle and the Core Graphics
// rectangle. It is the working copy of the public rectangle. Negative sizes pass through
// every conversion as they are.
#pragma once

#include "aip/values/Point.h"
#include "aip/values/Size.h"
#include "geo/Rect.h"

namespace orv
{
namespace aip
{

class Rect : public geo::Rect
{
public:
    Rect();
    Rect(double x, double y, double width, double height);
    Rect(const geo::Point& origin, const geo::Size& size);
    Rect(const geo::Rect& rect);
    Rect(const Rect& other);
    Rect(const Point& origin, const Size& size);
    // From the toolkit's and the host's integer rectangles: x = left, y = top,
    // width = right - left, height = bottom - top.
    explicit Rect(const ADMRect& rect);
    explicit Rect(const AIRect& rect);
    explicit Rect(const cocoa::CGRect& rect);
    ~Rect() override;

    using geo::Rect::operator=;
    Rect& operator=(const Rect& other);
    Rect& operator=(const cocoa::CGRect& rect);

    // Each edge rounded on its own (halves away from zero), so the integer width can differ
    // by one from the rounded width.
    AIRect toAIRect() const;
    cocoa::NSRect toNSRect() const;
};

} // namespace aip
} // namespace orv
