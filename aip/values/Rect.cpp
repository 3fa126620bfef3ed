/*
 * Converts between the framework rectangle, the host's and the toolkit's integer edge records, and
 * the Core Graphics and Cocoa rectangles. Integer records are read as their left and top edges
 * plus edge differences, and written back as two corners rounded through Point. The Core Graphics
 * and Cocoa forms copy origin and size unchanged, and all state is the inherited origin and size.
 */
#include "aip/values/Rect.h"

#include <cstdint>

namespace orv
{
namespace aip
{

namespace
{
// The difference of two edges of an integer rectangle record, in 32-bit arithmetic (a
// difference beyond the 32-bit range wraps, as it does in the records' own code).
double edgeDifference(int32_t high, int32_t low)
{
    // Example: high 110 and low 10 give 100.0; a low edge above the high one gives a negative
    // size.
    return static_cast<double>(
        static_cast<int32_t>(static_cast<uint32_t>(high) - static_cast<uint32_t>(low)));
}
} // namespace

Rect::Rect() {}

Rect::Rect(double x, double y, double width, double height) : geo::Rect(x, y, width, height) {}

Rect::Rect(const geo::Point& origin_, const geo::Size& size_) : geo::Rect(origin_, size_) {}

Rect::Rect(const geo::Rect& rect) : geo::Rect(rect) {}

Rect::Rect(const Rect& other) : geo::Rect(other) {}

Rect::Rect(const Point& origin_, const Size& size_) : geo::Rect(origin_, size_) {}

Rect::Rect(const ADMRect& rect)
    : geo::Rect(static_cast<double>(rect.left), static_cast<double>(rect.top),
                edgeDifference(rect.right, rect.left), edgeDifference(rect.bottom, rect.top))
{
}

Rect::Rect(const AIRect& rect)
    : geo::Rect(static_cast<double>(rect.left), static_cast<double>(rect.top),
                edgeDifference(rect.right, rect.left), edgeDifference(rect.bottom, rect.top))
{
}

Rect::Rect(const cocoa::CGRect& rect)
    : geo::Rect(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height)
{
}

Rect::~Rect() {}

Rect& Rect::operator=(const Rect& other)
{
    geo::Rect::operator=(other);
    return *this;
}

Rect& Rect::operator=(const cocoa::CGRect& rect)
{
    // Goes through the CGRect constructor so that the field mapping is written in one place.
    geo::Rect::operator=(Rect(rect));
    return *this;
}

AIRect Rect::toAIRect() const
{
    AIPoint topLeft = Point(origin.x, origin.y).toAIPoint();
    // Example: origin.x 0.4 and width 1.2 give left 0 and right 2 (1.6 rounded), an integer width
    // of 2 against a rounded width of 1.
    AIPoint bottomRight = Point(origin.x + size.width, origin.y + size.height).toAIPoint();
    AIRect rect;
    rect.left = topLeft.h;
    rect.top = topLeft.v;
    rect.right = bottomRight.h;
    rect.bottom = bottomRight.v;
    return rect;
}

cocoa::NSRect Rect::toNSRect() const
{
    return cocoa::NSRect{cocoa::CGPoint{origin.x, origin.y},
                         cocoa::CGSize{size.width, size.height}};
}

} // namespace aip
} // namespace orv
