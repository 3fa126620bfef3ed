// One point of a path in the public API, in artwork coordinates: the anchor on the path,
// the handle that shapes the segment arriving at it, the handle that shapes the segment
// leaving it, and whether the point is a corner. Public fields over a privately owned
// host-side segment point, to which they are handed before each operation.
#pragma once

#include "core/values/ArtboardPoint.h"

#include <memory>

namespace orv
{
namespace aip
{
class PathSegPoint;
}

namespace core
{

class ArtboardSegPoint;

// Writes the public fields into the implementation and returns it; owned by the point.
aip::PathSegPoint* __accessImpl(const ArtboardSegPoint& point);
ArtboardSegPoint __accessCtor(const aip::PathSegPoint& impl);

class ArtboardSegPoint
{
public:
    // All three points at the origin, smooth.
    ArtboardSegPoint();
    // Both handles on the anchor.
    ArtboardSegPoint(const ArtboardPoint& anchor, bool corner);
    ArtboardSegPoint(const ArtboardPoint& anchor, const ArtboardPoint& in, const ArtboardPoint& out,
                     bool corner);
    ArtboardSegPoint(const ArtboardSegPoint& other);
    virtual ~ArtboardSegPoint();

    virtual ArtboardSegPoint& operator=(const ArtboardSegPoint& other);
    // The three points and the corner flag exactly equal.
    virtual bool operator==(const ArtboardSegPoint& other) const;
    virtual bool operator!=(const ArtboardSegPoint& other) const;
    // Whether the segment from this point to next bends: false only when this point's out
    // handle lies on its anchor and next's in handle on next's anchor, both within 0.01.
    virtual bool curved(const ArtboardSegPoint& next) const;

    ArtboardPoint anchor;
    ArtboardPoint in;
    ArtboardPoint out;
    bool corner;

private:
    friend aip::PathSegPoint* __accessImpl(const ArtboardSegPoint& point);
    friend ArtboardSegPoint __accessCtor(const aip::PathSegPoint& impl);

    explicit ArtboardSegPoint(const aip::PathSegPoint& impl);

    std::unique_ptr<aip::PathSegPoint> __impl;
};

} // namespace core
} // namespace orv
