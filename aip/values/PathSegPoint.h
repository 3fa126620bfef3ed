// One point of a path on the host side, in artwork coordinates: the anchor, the handle that
// shapes the segment arriving at it, the handle that shapes the segment leaving it, and
// whether the point is a corner. It converts to and from the host's path segment record.
#pragma once

#include "aip/values/ArtboardPoint.h"
#include "platform/sdk/AIGeometryTypes.h"

namespace orv
{
namespace aip
{

class PathSegPoint
{
public:
    // All three points at (0, 0), not a corner.
    PathSegPoint();
    PathSegPoint(const PathSegPoint& other);
    // Both handles on the anchor.
    PathSegPoint(const ArtboardPoint& point, bool corner);
    PathSegPoint(const ArtboardPoint& anchor, const ArtboardPoint& in, const ArtboardPoint& out,
                 bool corner);
    PathSegPoint(const AIRealPoint& point, bool corner);
    PathSegPoint(const AIRealPoint& anchor, const AIRealPoint& in, const AIRealPoint& out,
                 bool corner);
    // Each point converted as an artwork point; corner when the record's flag is not 0.
    explicit PathSegPoint(const AIPathSegment& segment);
    virtual ~PathSegPoint();

    virtual PathSegPoint& operator=(const PathSegPoint& other);
    virtual PathSegPoint& operator=(const AIPathSegment& segment);
    virtual AIPathSegment toAIPathSegment() const;

    // Whether the piece of path from this point to next bends: false only when this point's
    // out handle lies on its anchor and next's in handle on next's anchor, both within 0.01.
    virtual bool curved(const PathSegPoint& next) const;

    ArtboardPoint anchor;
    ArtboardPoint in;
    ArtboardPoint out;
    bool corner;
};

} // namespace aip
} // namespace orv
