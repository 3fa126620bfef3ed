// What lies under a point of the artwork: the framework's own hit test, run when the object
// is made. It walks the art (one art, or every top-level layer from the top until the first
// hit) and records the first hit: the art and the kind of hit. Art that is locked or hidden,
// art on a hidden or locked layer, and art whose bounds grown by the tolerance miss the point
// is never entered. Placed, raster, text-frame and symbol art are hit by their bounds (kind
// 50); art inside a clip group only where every clipping mask of its outermost clip group
// takes the point.
//
// A path is hit at its nearest anchor or control point within the tolerance, else at the
// nearest point of its first segment within it, else, when filled and asked for fills,
// inside it; a guide only when guides are asked for. A path used as a clipping mask takes a
// point when the point lies inside it.
#pragma once

#include "aip/values/ArtboardPoint.h"

#include <cstdint>

namespace orv
{
namespace aip
{

class Art;
class Bezier;
class TextRange;

class HitData
{
public:
    // What the test looks for (bits), and the named combinations.
    enum HitRequest : int32_t
    {
        AnchorPointsHitRequest = 0x1,
        InControlPointsHitRequest = 0x2,
        OutControlPointsHitRequest = 0x4,
        SegmentsHitRequest = 0x8,
        FillsHitRequest = 0x10,
        GuidesHitRequest = 0x10000,
        AllPointsHitRequest = 0x7,
        AnchorPointsAndSegmentsHitRequest = 0x9,
        EverythingHitRequest = -1,
        EverythingButGuidesHitRequest = -65537
    };

    enum HitType : int32_t
    {
        NoHitType = 0,
        AnchorPointHitType = 10,
        InControlPointHitType = 20,
        OutControlPointHitType = 30,
        SegmentHitType = 40,
        ArtHitType = 50
    };

    // Runs the test at the point. The tolerance is made absolute and, with divideByZoom,
    // divided by the current view's zoom (screen units). Without art every top-level layer is
    // searched.
    HitData(const Art* art, const ArtboardPoint& point, HitRequest request, double tolerance,
            bool divideByZoom);
    // A result from values; the art (may be null) is adopted.
    HitData(bool hit, HitType type, const ArtboardPoint& point, Art* art, int16_t pointIndex,
            int16_t segIndex, double tValue);
    HitData(const HitData& other);
    HitData& operator=(const HitData& other);
    virtual ~HitData();

    virtual HitRequest request() const;
    // A hit was recorded and there is an art.
    virtual bool hit() const;
    virtual HitType hitType() const;
    // The hit art, still the result's; null without one.
    virtual Art* art() const;
    virtual int16_t segPointIndex() const;
    // For a point of a path (kinds 10 to 30): the point's index, less 1 for the last point of
    // an open path; for a segment (40) the segment's index; -1 otherwise.
    virtual int16_t segIndex() const;
    // For a segment, the parameter of the hit; for a point of an open path just below 0.0001
    // at its first point and 0.9999 at its last; 0 otherwise.
    virtual double tValue() const;
    virtual ArtboardPoint point() const;
    // The segment segIndex() of the hit path, kept by the result until the next call (which
    // replaces it); null without a hit.
    virtual Bezier* bezier() const;
    // The one character of hit text under the point: a range that the result keeps (one count)
    // and answers again on later calls; null without a hit, for art that is not a text frame,
    // or when no character is found. The first call expands a copy of the frame into outlines
    // for a while (it is disposed of before the call returns).
    virtual TextRange* textRange();
    // Writes the hit point into the point and answers true when there is a hit.
    virtual bool snapForHit(ArtboardPoint& point) const;
    virtual bool snapForHitType(HitType type, ArtboardPoint& point) const;

private:
    void __constructCommon();
    bool __recursiveHitTest(const Art* art, const ArtboardPoint& point, double tolerance,
                            bool clipping);
    static bool __recursiveClipMaskHitTest(const Art* art, const ArtboardPoint& point,
                                           double tolerance);
    // Whether the point passes every clipping mask of the art's outermost clip group.
    static bool __clipCheck(const Art* art, const ArtboardPoint& point, double tolerance);
    void __record(HitType type, const ArtboardPoint& point, const Art* art);
    // The path test of __recursiveHitTest.
    bool __pathHitTest(const Art* art, const ArtboardPoint& point, double tolerance, bool clipping);

    int32_t __request;
    bool __hit;
    HitType __type;
    ArtboardPoint __point;
    Art* __art;
    int16_t __pointIndex;
    int16_t __segIndex;
    double __tValue;
    mutable Bezier* __bezier;
    TextRange* __textRange;
};

HitData::HitRequest operator|(HitData::HitRequest a, HitData::HitRequest b);
HitData::HitRequest operator^(HitData::HitRequest a, HitData::HitRequest b);
HitData::HitRequest& operator|=(HitData::HitRequest& a, HitData::HitRequest b);
HitData::HitRequest& operator^=(HitData::HitRequest& a, HitData::HitRequest b);

} // namespace aip
} // namespace orv
