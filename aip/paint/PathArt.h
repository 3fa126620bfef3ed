// The path facet of a host-side art object: the only code that calls the host's path suite for
// a piece of art. It reads and writes the path's segment points and segments, its closed and
// guide flags, its path style and the selection of its points; edits it (inserting, deleting,
// rotating, reversing, splitting a segment); measures and classifies it; tests points for
// containment; and finds where it crosses other art, trims and extends it.
//
// A path has pc segment points and n segments (n = pc when closed, else pc - 1, never below 0);
// segment i runs from point i to point i + 1, the closing segment of a closed path from the
// last point back to point 0. Points cross to the host as (x, -y) divided by the current
// document's scale factor, lengths likewise, areas by its square. On art that is not a path
// the host answers nothing: counts are 0, reads leave the caller's arrays alone.
//
// The facet is made by its art object (Art::path) and refers to it without owning it; a copy
// refers to a clone of the art, which it owns.
#pragma once

#include "aip/document/HitData.h"
#include "aip/paint/Bezier.h"
#include "aip/values/ArtboardPoint.h"
#include "aip/values/ArtboardRect.h"
#include "aip/values/PathSegPoint.h"
#include "geo/Angle.h"
#include "platform/sdk/AIPathStyle.h"
#include "utils/Vector.h"

#include <cstdint>

namespace orv
{
namespace aip
{

class Art;

class PathArt
{
public:
    enum WindingOrderType : int32_t
    {
        NonNegativeAreaWinding = 1,
        NegativeAreaWinding = 2
    };

    // Which crossings a trim looks for around the point it is given: the nearest after it,
    // the nearest before it, or both (any other value).
    enum TrimDirectionType : int32_t
    {
        TrimAfter = 1,
        TrimBefore = 2,
        TrimBoth = 3
    };

    explicit PathArt(const Art* art);
    PathArt(const PathArt& other);
    PathArt& operator=(const PathArt& other);
    ~PathArt();

    bool closed() const;
    void setClosed(bool closed);
    bool isGuide() const;
    // The host's style; a path the host says nothing about reads neither filled nor stroked,
    // with no paint in either colour and resolution 800.
    AIPathStyle style() const;
    void setStyle(const AIPathStyle& style);

    int16_t segCount() const;
    int16_t segPointCount() const;
    // The segments (points, on an open path, one more) the path is to have.
    void setSegCount(int16_t count);
    void setSegPointCount(int16_t count);
    // A new segment for index i (the last segment for an index beyond it); null for a path
    // without segments.
    Bezier* bezier(int16_t index) const;

    // Reads count points from start into the array's beginning: start is clamped to the
    // points, count to those there from it; entries beyond are not touched.
    void segPoints(int16_t start, int16_t count, PathSegPoint* points) const;
    // The points of count segments from start (the closing segment's points are the last
    // point and point 0); see segPoints for the clamping.
    void segs(int16_t start, int16_t count, PathSegPoint* points) const;
    // The last point (the one after it on an open path, clamped) and point 0.
    void phantomSeg(PathSegPoint* points) const;
    void phantomSegPoints(PathSegPoint* points) const;
    // Writes count points from start; start and count go to the host as given.
    void setSegPoints(int16_t start, int16_t count, const PathSegPoint* points);
    // Writes the points of count segments: count points on a closed path with count = n,
    // else count + 1.
    void setSegs(int16_t start, int16_t count, const PathSegPoint* points);
    // Places count new points after point start.
    void insertSegPoints(int16_t start, int16_t count, const PathSegPoint* points);
    // insertSegPoints with count + 1 points.
    void insertSegs(int16_t start, int16_t count, const PathSegPoint* points);
    void deleteSegPoints(int16_t start, int16_t count);
    // Removes segments: a closed path is opened so that it starts after the removed range; on
    // an open one a range at an end is cut off and an inner one replaced by one segment.
    void deleteSegs(int16_t start, int16_t count);
    // Old point k (brought into the points) becomes point 0.
    void rotateSegPoints(int16_t count);
    void reverseSegs();
    // Splits segment index at t by a new point after point index, keeping the curve.
    void insertSegPointAtT(int16_t index, double t);

    bool allSegPointsSelected() const;
    // Both points of the segment have the host's code 1.
    bool segSelected(int16_t index) const;
    // The host's selection code of the point (index clamped).
    int16_t segPointSelected(int16_t index) const;
    void setSegPointSelected(int16_t index, int16_t code);
    // The first point whose anchor is nearest; 0 for a path without points.
    int16_t segPointClosestToPoint(const ArtboardPoint& point) const;

    // Shape tests.
    bool hasStraightSegs() const;
    bool isStraight() const;
    bool isRectangular() const;
    bool isCircular() const;
    bool hasLength() const;
    // Lengths and areas.
    double length() const;
    double area() const;
    // The segments from first to last, the last not included (either order).
    double sublength(int16_t first, int16_t last) const;
    // From parameter t1 of one segment to t2 of another (either order).
    double sublength(int16_t first, double t1, int16_t last, double t2) const;
    // The parameter of the segment at the length from its start, by bisection to within
    // 0.0005 (at most 501 steps).
    double tAtLength(int16_t index, double length) const;
    // The direction of a straight path; the answer is isStraight(), the angle always written.
    bool angle(geo::Angle& result) const;
    WindingOrderType windingOrder() const;
    // Reverses the path when its winding order differs.
    void setWindingOrder(WindingOrderType order);
    // The anchors of the first and the last point; the origin without points.
    void endPoints(ArtboardPoint& first, ArtboardPoint& last) const;
    // The point halfway along the path.
    ArtboardPoint midPoint() const;
    // Whether the point lies inside the path (even-odd), within its bounds without stroke.
    bool containsPoint(const ArtboardPoint& point) const;

    // Where the path crosses the unlocked, visible paths of the current document (inside
    // groups, compound paths, meshes and the editable art of plug-in art too; guides only
    // when asked), as hits on this path at each crossing, segment by segment, each crossing
    // once; where two consecutive segments of this path meet at their anchor is no crossing.
    // At most limit items when it is above 0. A new list whose items are the caller's; null
    // for art that is not a path.
    utils::Vector<HitData*>* getIntersections(int16_t limit, bool guides) const;
    // The crossings that also lie on the art (within 2 view units); null as above.
    utils::Vector<HitData*>* getIntersections(const Art* art, int16_t limit, bool guides) const;
    // Cuts the open path at the nearest crossings around the hit, or at the hit, and with del
    // removes the piece between them; a piece cut from the middle leaves the path's start as a
    // new art in out (the caller's; null otherwise). 0 done, 10 no hit or a hit on other art,
    // 11 a closed path, 12 fewer than two points.
    int trim(HitData* hit, bool del, TrimDirectionType direction, bool guides, Art*& out);
    // Lengthens the end of the open path nearer the hit until it meets the boundary hit's art.
    // 0 done, 20 a hit missing or the first on other art, 21 no crossing (the path is left as
    // it was), 22 a hit on neither end segment, 23 a closed path, 24 fewer than two points.
    int extend(HitData* hit, HitData* boundary, bool guides);

private:
    const Art* __art;
    // The clone a copy refers to; null for the facet an art object made.
    Art* __ownedArt;

    AIArtHandle __handle() const;
    // The signed number of crossings of the leftward ray from the point, halved.
    int __intCountForPoint(const ArtboardPoint& point) const;
    int __intCountForPointWithCurve(const PathSegPoint& a, const PathSegPoint& b,
                                    const ArtboardPoint& point, int depth) const;
    int __intCountForPointWithLine(const PathSegPoint& a, const PathSegPoint& b,
                                   const ArtboardPoint& point) const;
    ArtboardPoint __midPoint(int16_t index, double t1, double t2) const;

    // One probing segment of this path set against one segment of some path: what the
    // crossing search needs to place a crossing on this path and to tell a joint of this
    // path's own consecutive segments from a real crossing.
    struct __Meeting
    {
        int16_t probeIndex = 0;
        // The probing segment is straight: its Bezier is the chord, whose parameter is not
        // the segment's own.
        bool probeStraight = false;
        // This path goes on beyond the probing segment's start / end.
        bool probeContinuesBack = false;
        bool probeContinuesOn = false;
        // The other segment's path goes on beyond its start / end.
        bool otherContinuesBack = false;
        bool otherContinuesOn = false;
        // The anchors the other segment shares with the probing one when it is a neighbour
        // of it on this path (two for the two segments of a closed path of two points).
        int sharedAnchorCount = 0;
        ArtboardPoint sharedAnchors[2];
    };

    // Searches the art and its following siblings for crossings with one probing segment.
    void __getIntersectionsPrep(const Art* first, const Bezier* probe, int16_t index, bool curved,
                                const ArtboardRect& probeBounds, bool guides,
                                utils::Vector<HitData*>* const& list) const;
    // The crossings of two segments of which one at least is curved, by halving both; [t0, t1]
    // is the probing piece's share of its segment.
    void __getCurvedIntersections(HitData::HitRequest request, double t0, double t1,
                                  const Bezier* a, const Bezier* b,
                                  utils::Vector<HitData*>* const& list,
                                  const __Meeting& meeting) const;
    // Keeps a crossing at the point, found at the parameter t of the probing segment (its
    // chord's for a straight one), as a hit on this path: the hit test's own result where it
    // names that very point, else the crossing's place on the probing segment, so that a
    // crossing next to an anchor is not taken for the anchor. A t outside 0 to 1 (a crossing
    // just beyond an end of the path, or one the search cannot place) keeps the hit test's
    // result.
    void __keepCrossing(const ArtboardPoint& point, double t, const __Meeting& meeting,
                        HitData::HitRequest request, utils::Vector<HitData*>* const& list) const;
    // Keeps a hit test of this path at the point when it hits an anchor or a segment.
    void __keepHit(const ArtboardPoint& point, HitData::HitRequest request,
                   utils::Vector<HitData*>* const& list) const;
};

} // namespace aip
} // namespace orv
