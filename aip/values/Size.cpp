/*
 * Wraps the plain size with construction from Core Graphics and host size records and conversion
 * back to Cocoa and host sizes; each conversion copies width and height field for field, and all
 * state is the inherited width and height.
 */
#include "aip/values/Size.h"

namespace orv
{
namespace aip
{

Size::Size() {}

Size::Size(double width_, double height_) : geo::Size(width_, height_) {}

Size::Size(const geo::Size& size) : geo::Size(size) {}

Size::Size(const Size& other) : geo::Size(other) {}

Size::Size(const cocoa::CGSize& size) : geo::Size(size.width, size.height) {}

Size::Size(const AISize& size) : geo::Size(size.width, size.height) {}

Size::~Size() {}

Size& Size::operator=(const Size& other)
{
    geo::Size::operator=(other);
    return *this;
}

cocoa::NSSize Size::toNSSize() const
{
    return cocoa::NSSize{width, height};
}

AISize Size::toAISize() const
{
    AISize size;
    size.width = width;
    size.height = height;
    return size;
}

} // namespace aip
} // namespace orv
