/*
 * Implements HitData as the sole owner of one host-side hit record kept in __IntHitData. Building
 * from art, point, request and tolerance hands everything to the host-side HitData constructor,
 * and copying or assigning clones that host record rather than sharing it. Every accessor checks
 * for a missing record first, and art, bezier and textRange also require hit() to be true. Results
 * that carry host objects (art, Bezier, text range) are wrapped in new public handles returned
 * through unique_ptr.
 */
#include "core/document/HitData.h"

#include "aip/paint/Bezier.h"
#include "core/paint/Bezier.h"

#include "aip/document/Art.h"
#include "aip/document/HitData.h"
#include "aip/text/TextRange.h"
#include "core/bridge/Converters.h"
#include "core/document/Art.h"
#include "core/text/TextRange.h"

namespace orv
{
namespace core
{

using HostHit = orv::aip::HitData;

// The record owns its host hit, so deleting the record in ~HitData frees it.
__IntHitData::~__IntHitData()
{
    delete hit;
}

namespace
{
// The five known host types pass through by a plain cast, so their public values must equal the
// host's; any other host value becomes NoHitType.
HitData::HitType publicType(HostHit::HitType type)
{
    switch (type)
    {
    case HostHit::AnchorPointHitType:
    case HostHit::InControlPointHitType:
    case HostHit::OutControlPointHitType:
    case HostHit::SegmentHitType:
    case HostHit::ArtHitType:
        return static_cast<HitData::HitType>(type);
    default:
        return HitData::NoHitType;
    }
}
} // namespace

// An empty handle: a record with no host hit, which isEmpty reports.
HitData::HitData() : __data(new __IntHitData(nullptr)) {}

// A null art is passed to the host as a null art; the public request is converted to its host code
// before the cast.
HitData::HitData(const Art* art, const ArtboardPoint& point, HitRequest request, double tolerance,
                 bool divideByZoom)
    : __data(new __IntHitData(
          new HostHit(art != nullptr ? __accessImpl(*art) : nullptr, *__accessImpl(point),
                      static_cast<HostHit::HitRequest>(__pubHitRequestToIntHitRequest(request)),
                      tolerance, divideByZoom)))
{
}

HitData::HitData(const HostHit& hit) : __data(new __IntHitData(new HostHit(hit))) {}

// Deep copy: each HitData owns its own host hit, so destroying one never frees another's.
HitData::HitData(const HitData& other)
    : __data(new __IntHitData(other.__data->hit != nullptr ? new HostHit(*other.__data->hit)
                                                           : nullptr))
{
}

HitData::~HitData()
{
    delete __data;
}

HitData& HitData::operator=(const HitData& other)
{
    // Without this guard the delete below would free the source hit before it is copied.
    if (this == &other)
        return *this;
    delete __data->hit;
    __data->hit = other.__data->hit != nullptr ? new HostHit(*other.__data->hit) : nullptr;
    return *this;
}

HostHit* __accessImpl(const HitData& hit)
{
    return hit.__data->hit;
}

HitData __accessCtor(const HostHit& hit)
{
    return HitData(hit);
}

bool HitData::isEmpty() const
{
    return __data->hit == nullptr;
}

namespace
{
// Two null Beziers are equal; otherwise the first must be non-null and sameAs decides, even when
// the second is null.
bool sameBezier(const orv::aip::Bezier* a, const orv::aip::Bezier* b)
{
    return (a == nullptr && b == nullptr) || (a != nullptr && a->sameAs(b));
}
} // namespace

// Two empty handles are equal and an empty and a filled one are not; filled ones must agree on
// request, hit flag, public type, art identity, point and segment indices, t value, point and
// Bezier.
bool HitData::operator==(const HitData& other) const
{
    const HostHit* a = __data->hit;
    const HostHit* b = other.__data->hit;
    if (a == nullptr || b == nullptr)
        return a == nullptr && b == nullptr;
    const bool sameArt = (a->art() == nullptr && b->art() == nullptr) ||
                         (a->art() != nullptr && a->art()->sameAs(b->art()));
    return request() == other.request() && a->hit() == b->hit() && hitType() == other.hitType() &&
           sameArt && a->segPointIndex() == b->segPointIndex() && a->segIndex() == b->segIndex() &&
           a->tValue() == b->tValue() && a->point() == b->point() &&
           sameBezier(a->bezier(), b->bezier());
}

bool HitData::operator!=(const HitData& other) const
{
    return !(*this == other);
}

HitRequest HitData::request() const
{
    return __data->hit != nullptr ? static_cast<HitRequest>(__data->hit->request()) : NoHitRequest;
}

bool HitData::hit() const
{
    return __data->hit != nullptr && __data->hit->hit();
}

HitData::HitType HitData::hitType() const
{
    return __data->hit != nullptr ? publicType(__data->hit->hitType()) : NoHitType;
}

// Clones the host art so the returned handle owns its own copy and the record's art stays with the
// record; null when there is no hit or no art.
std::unique_ptr<Art> HitData::art() const
{
    if (!hit() || __data->hit->art() == nullptr)
        return nullptr;
    orv::aip::Art* copy = __data->hit->art()->clone();
    return std::unique_ptr<Art>(new Art(__accessCtor(copy)));
}

std::unique_ptr<Bezier> HitData::bezier() const
{
    orv::aip::Bezier* segment = hit() ? __data->hit->bezier() : nullptr;
    if (segment == nullptr)
        return nullptr;
    return std::unique_ptr<Bezier>(new Bezier(__accessCtor(*segment)));
}

// Both segment indices are -1 for an empty handle, but they are read from the host even when hit()
// is false.
int16_t HitData::segPointIndex() const
{
    return __data->hit != nullptr ? __data->hit->segPointIndex() : -1;
}

int16_t HitData::segIndex() const
{
    return __data->hit != nullptr ? __data->hit->segIndex() : -1;
}

double HitData::tValue() const
{
    return __data->hit != nullptr ? __data->hit->tValue() : 0;
}

ArtboardPoint HitData::point() const
{
    return __data->hit != nullptr ? __accessCtor(__data->hit->point()) : ArtboardPoint();
}

std::unique_ptr<TextRange> HitData::textRange() const
{
    if (!hit())
        return nullptr;
    orv::aip::TextRange* range = __data->hit->textRange();
    if (range == nullptr)
        return nullptr;
    return std::unique_ptr<TextRange>(new TextRange(__accessCtor(*range)));
}

// Works on a host copy of the point and writes it back whether or not it snapped, so the caller's
// point may change even when false is returned.
bool HitData::snapForHit(ArtboardPoint& point) const
{
    if (__data->hit == nullptr)
        return false;
    orv::aip::ArtboardPoint copy(*__accessImpl(point));
    const bool snapped = __data->hit->snapForHit(copy);
    point = __accessCtor(copy);
    return snapped;
}

bool HitData::snapForHitType(HitType type, ArtboardPoint& point) const
{
    if (__data->hit == nullptr)
        return false;
    // Any value outside the five known types goes to the host as NoHitType instead of being cast
    // through unchanged.
    const HitType known = publicType(static_cast<HostHit::HitType>(type));
    orv::aip::ArtboardPoint copy(*__accessImpl(point));
    const bool snapped = __data->hit->snapForHitType(static_cast<HostHit::HitType>(known), copy);
    point = __accessCtor(copy);
    return snapped;
}

} // namespace core
} // namespace orv
