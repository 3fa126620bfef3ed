// The path facet of an art handle (Art::path()): a path's segment points and segments, its
// closed and guide flags, style and stroke alignment, the selection of its points, editing,
// measuring and classifying, containment, crossings with other art, trimming and extending.
// It works on whatever art its record holds and gives neutral results (false, 0, empty, the
// origin) when the record holds none; on art that is not a path the host answers nothing, so
// such art reads as a path without points.
//
// A path has segment points 0 to pc - 1 and n segments (n = pc when closed, else pc - 1);
// segment i runs from point i to point i + 1, the closing segment of a closed path back to
// point 0. Indices and counts are 16-bit. The facet lives as long as its record.
#pragma once

#include "core/document/HitData.h"
#include "core/paint/Bezier.h"
#include "core/paint/PathStyle.h"
#include "core/values/Angle.h"
#include "core/values/ArtboardPoint.h"
#include "core/values/ArtboardSegPoint.h"
#include "platform/sdk/AIPathConstruction.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv
{
namespace core
{

class Art;
class __IntArtData;

// The host's memory record for path construction while simplify() runs (null otherwise), over
// these two: a block from the host's basic suite (null on failure), and freeing one.
void* __pathArtMemHelperAllocate(size_t size);
void __pathArtMemHelperDispose(void* block);
extern AIPathConstructionMemoryObject* __pathArtMemHelper;

class PathArt
{
public:
    // How much of a segment point is selected.
    enum SegPointSelectionState : int32_t
    {
        SegPointUnselected = 0,
        SegPointInSelected = 2,
        SegPointOutSelected = 4,
        SegPointInOutSelected = 6,
        SegPointFullySelected = 7
    };

    enum StrokeAlignment : int32_t
    {
        StrokeAlignCenter = 10,
        StrokeAlignInside = 20,
        StrokeAlignOutside = 30
    };

    enum WindingOrderType : int32_t
    {
        UndeterminedWinding = 0,
        NonNegativeAreaWinding = 1,
        NegativeAreaWinding = 2
    };

    // Which crossings a trim looks for around the hit: the nearest after it, before it, or
    // both (any other value counts as both).
    enum TrimDirectionType : int32_t
    {
        TrimAfter = 1,
        TrimBefore = 2,
        TrimBoth = 3
    };

    explicit PathArt(__IntArtData* record);
    ~PathArt();

    bool closed() const;
    void setClosed(bool closed);
    bool isGuide() const;
    PathStyle style() const;
    void setStyle(const PathStyle& style);
    // Values other than inside and outside centre the stroke.
    void setStrokeAlignment(StrokeAlignment alignment);

    int16_t segCount() const;
    int16_t segPointCount() const;
    void setSegCount(int16_t count);
    void setSegPointCount(int16_t count);
    // A new segment for the index (the last one for an index beyond); null without segments.
    std::unique_ptr<Bezier> bezier(int16_t index) const;
    // The points that exist from the clamped start, at most count; empty for a count below 1.
    std::vector<ArtboardSegPoint> segPoints(int16_t start, int16_t count) const;
    // The points of at most count segments from the clamped start; empty for a count below 1.
    std::vector<ArtboardSegPoint> segs(int16_t start, int16_t count) const;
    // The segment from the last point back to point 0 (whether or not the path is closed).
    std::vector<ArtboardSegPoint> phantomSeg() const;
    std::vector<ArtboardSegPoint> phantomSegPoints() const;
    // Writes the points from start: on a closed path given one point more than its segments,
    // the last is dropped.
    void setSegs(int16_t start, const std::vector<ArtboardSegPoint>& points);
    void setSegPoints(int16_t start, const std::vector<ArtboardSegPoint>& points);
    // Insert all given points after point start.
    void insertSegs(int16_t start, const std::vector<ArtboardSegPoint>& points);
    void insertSegPoints(int16_t start, const std::vector<ArtboardSegPoint>& points);
    void deleteSegs(int16_t start, int16_t count);
    void deleteSegPoints(int16_t start, int16_t count);
    // Old point count (brought into the points) becomes point 0.
    void rotateSegPoints(int16_t count);
    void reverseSegs();
    // Splits the segment at t by a new point, keeping the curve's shape.
    void insertSegPointAtT(int16_t index, double t);

    bool allSegPointsSelected() const;
    bool segSelected(int16_t index) const;
    SegPointSelectionState segPointSelected(int16_t index) const;
    // False, changing nothing, for a state other than the five.
    bool setSegPointSelected(int16_t index, SegPointSelectionState state);
    // -1 without a path facet.
    int16_t segPointClosestToPoint(const ArtboardPoint& point) const;
    // True when the host removed points.
    bool simplify(double tolerance);

    bool hasStraightSegs() const;
    bool isStraight() const;
    bool isRectangular() const;
    bool isCircular() const;
    // Closed with four segments whose handles are 0.2761423749153967 of the diameter parallel
    // to them (within 0.001).
    bool isEllipse() const;
    bool hasLength() const;
    double length() const;
    double area() const;
    double sublength(int16_t first, int16_t last) const;
    double sublength(int16_t first, double t1, int16_t last, double t2) const;
    double tAtLength(int16_t index, double length) const;
    // The direction of a straight path, written only when the answer is true.
    bool angle(Angle& result) const;
    WindingOrderType windingOrder() const;
    // Orders other than the two are ignored.
    void setWindingOrder(WindingOrderType order);
    void endPoints(ArtboardPoint& first, ArtboardPoint& last) const;
    ArtboardPoint midPoint() const;
    bool containsPoint(const ArtboardPoint& point) const;

    // Where the path crosses the document's other paths (see the host-side facet): hits on
    // this path, in order; at most limit above 0. Empty for art that is not a path.
    std::vector<std::shared_ptr<HitData>> getIntersections(int16_t limit, bool guides) const;
    // The crossings that also lie on the art.
    std::vector<std::shared_ptr<HitData>> getIntersections(const Art& art, int16_t limit,
                                                           bool guides) const;
    // Cuts the open path at the nearest crossings around the hit and with del removes the
    // piece; a piece cut from its middle leaves its start as a new art in out (else out is
    // emptied). 0 done, 10 no hit or one on other art, 20 a closed path, 30 fewer than two
    // points, 40 no path facet.
    int trim(const HitData& hit, bool del, TrimDirectionType direction, bool guides, Art& out);
    // Lengthens the end nearer the hit to the boundary hit's art. 0 done, 110 a hit missing or
    // on other art, 120 nothing met (the path stays as it was), 130 a hit on neither end
    // segment, 140 a closed path, 150 fewer than two points, 160 no path facet.
    int extend(const HitData& hit, const HitData& boundary, bool guides);

private:
    PathArt(const PathArt&) = delete;
    PathArt& operator=(const PathArt&) = delete;

    __IntArtData* __record;
};

PathArt::TrimDirectionType operator|(PathArt::TrimDirectionType a, PathArt::TrimDirectionType b);
PathArt::TrimDirectionType& operator|=(PathArt::TrimDirectionType& a, PathArt::TrimDirectionType b);

} // namespace core
} // namespace orv
