// What lies under a point of the artwork, found by the framework's own hit test when the
// value is made (see orv::aip::HitData): the hit art and the kind of hit. A value type:
// copying a result copies it. It does not follow later changes of the document.
#pragma once

#include "core/Core.h"
#include "core/values/ArtboardPoint.h"

#include <cstdint>
#include <memory>

namespace orv
{
namespace aip
{
class HitData;
}

namespace core
{

class Art;
class Bezier;
class TextRange;

class __IntHitData
{
public:
    explicit __IntHitData(orv::aip::HitData* hit) : hit(hit) {}
    virtual ~__IntHitData();

    orv::aip::HitData* hit;

private:
    __IntHitData(const __IntHitData&) = delete;
    __IntHitData& operator=(const __IntHitData&) = delete;
};

class HitData
{
public:
    enum HitType : int32_t
    {
        NoHitType = 0,
        AnchorPointHitType = 10,
        InControlPointHitType = 20,
        OutControlPointHitType = 30,
        SegmentHitType = 40,
        ArtHitType = 50
    };

    // An empty result.
    HitData();
    // Runs the test on the art (null or an empty handle: the whole document) at the point;
    // with divideByZoom the tolerance is in screen units.
    HitData(const Art* art, const ArtboardPoint& point, HitRequest request, double tolerance,
            bool divideByZoom);
    HitData(const HitData& other);
    virtual ~HitData();

    virtual bool isEmpty() const;
    virtual HitData& operator=(const HitData& other);
    virtual bool operator==(const HitData& other) const;
    virtual bool operator!=(const HitData& other) const;
    virtual HitRequest request() const;
    virtual bool hit() const;
    virtual HitType hitType() const;
    // A new handle on the hit art; null without a hit.
    virtual std::unique_ptr<Art> art() const;
    virtual int16_t segPointIndex() const;
    virtual int16_t segIndex() const;
    virtual double tValue() const;
    virtual ArtboardPoint point() const;
    // A new copy of the hit path's segment segIndex(); null without a hit.
    virtual std::unique_ptr<Bezier> bezier() const;
    // The one character of hit text under the point: a new handle (the caller's) on the range
    // the result keeps; null without a hit, for art that is not a text frame, or when no
    // character is found. The first call briefly adds an outlined copy of the frame to the
    // document and disposes of it again.
    virtual std::unique_ptr<TextRange> textRange() const;
    // Writes the hit point into the point when there is a hit.
    virtual bool snapForHit(ArtboardPoint& point) const;
    virtual bool snapForHitType(HitType type, ArtboardPoint& point) const;

private:
    friend orv::aip::HitData* __accessImpl(const HitData& hit);
    friend HitData __accessCtor(const orv::aip::HitData& hit);

    explicit HitData(const orv::aip::HitData& hit);

    __IntHitData* __data;
};

orv::aip::HitData* __accessImpl(const HitData& hit);
HitData __accessCtor(const orv::aip::HitData& hit);

} // namespace core
} // namespace orv
