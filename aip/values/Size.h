// The host-side size: the plain size with conversions to and from the host's and Core
// Graphics' size records, copied unrounded.
#pragma once

#include "geo/Size.h"
#include "platform/cocoa/Geometry.h"
#include "platform/sdk/AIGeometryTypes.h"

namespace orv
{
namespace aip
{

class Size : public geo::Size
{
public:
    Size();
    Size(double width, double height);
    Size(const geo::Size& size);
    Size(const Size& other);
    explicit Size(const cocoa::CGSize& size);
    explicit Size(const AISize& size);
    ~Size() override;

    using geo::Size::operator=;
    Size& operator=(const Size& other);

    cocoa::NSSize toNSSize() const;
    AISize toAISize() const;
};

} // namespace aip
} // namespace orv
