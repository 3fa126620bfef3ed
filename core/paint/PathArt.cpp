/*
 * Implements the path facet over the host-side path object reached through the shared art record.
 * Each method resolves that object with hostPath and, when there is none, mostly answers false, 0,
 * an empty result or -1. Point arrays cross the boundary in prepared vectors: a read first fills
 * its vector with an unset marker and keeps only the entries the host wrote, and a write converts
 * the public points to host points. Stroke alignment and simplification call the paint style and
 * path construction suites directly, and the constructor acquires both. Simplification also
 * publishes a temporary memory object through __pathArtMemHelper for the length of the call.
 */
#include "core/paint/PathArt.h"

#include "aip/document/Art.h"
#include "aip/paint/Bezier.h"
#include "aip/paint/PathArt.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "core/bridge/PathStyleConverters.h"
#include "core/document/Art.h"
#include "core/document/IntArtData.h"
#include "platform/sdk/SPBasic.h"
#include "utils/Numeric.h"

#include <cmath>

namespace orv
{
namespace core
{

// Points at the memory object of a running simplify call and is null at all other times.
AIPathConstructionMemoryObject* __pathArtMemHelper = nullptr;

// Allocates through the SP basic suite; gives null when the suite is absent or the allocation
// fails.
void* __pathArtMemHelperAllocate(size_t size)
{
    void* block = nullptr;
    if (sSPBasic == nullptr || sSPBasic->AllocateBlock(size, &block) != kSPNoError)
        return nullptr;
    return block;
}

// Frees a block only when it is non-null and the basic suite is present.
void __pathArtMemHelperDispose(void* block)
{
    if (sSPBasic != nullptr && block != nullptr)
        sSPBasic->FreeBlock(block);
}

namespace
{

// The largest double: marks the entries of a prepared array that the host left unwritten.
constexpr double kUnset = 1.7976931348623157e308;
// Half the handle-to-radius ratio of a quarter circle: the handle against the diameter.
constexpr double kEllipseRatio = 0.2761423749153967;

// A prepared entry has its anchor, in point and out point all at kUnset and its flag false, so an
// entry the host never wrote can be told apart.
orv::aip::PathSegPoint unsetPoint()
{
    const orv::aip::ArtboardPoint unset(kUnset, kUnset);
    return orv::aip::PathSegPoint(unset, unset, unset, false);
}

bool isUnset(const orv::aip::ArtboardPoint& p)
{
    // The tolerance grows with the magnitude of the larger coordinate, so the comparison is
    // relative to the size of the values being compared.
    const double tolerance = 2.220446049250313e-15 * std::max(std::fabs(p.x), std::fabs(p.y));
    return p.closeTo(orv::aip::ArtboardPoint(kUnset, kUnset), tolerance);
}

// The prepared entries in order, up to the first the host left unwritten.
std::vector<ArtboardSegPoint> written(const std::vector<orv::aip::PathSegPoint>& points)
{
    std::vector<ArtboardSegPoint> out;
    for (const orv::aip::PathSegPoint& point : points)
    {
        // The first entry whose three points are all unset ends the list; any entries after it are
        // dropped even if the host wrote them.
        if (isUnset(point.anchor) && isUnset(point.in) && isUnset(point.out))
            break;
        out.push_back(__accessCtor(point));
    }
    return out;
}

// Converts each public point to a copy of its host point, keeping the order.
std::vector<orv::aip::PathSegPoint> hostPoints(const std::vector<ArtboardSegPoint>& points)
{
    std::vector<orv::aip::PathSegPoint> out;
    for (const ArtboardSegPoint& point : points)
        out.push_back(*__accessImpl(point));
    return out;
}

// The host-side facet of the record's art; null without one.
orv::aip::PathArt* hostPath(const __IntArtData* record)
{
    // Null for a null record or for a record without art; otherwise whatever the art's path()
    // returns.
    return record != nullptr && record->impl != nullptr ? record->impl->path() : nullptr;
}

} // namespace

// Acquires the two suites that setStrokeAlignment and simplify call directly; every other method
// goes through the host path object.
PathArt::PathArt(__IntArtData* record) : __record(record)
{
    orv::aip::Suite::AcquireIfMissing(kAIPaintStyleSuite, kAIPaintStyleSuiteVersion,
                                      __orvplugin_sAIPaintStyle);
    orv::aip::Suite::AcquireIfMissing(kAIPathConstructionSuite, kAIPathConstructionSuiteVersion,
                                      __orvplugin_sAIPathConstruction);
}

PathArt::~PathArt() {}

bool PathArt::closed() const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr && path->closed();
}

void PathArt::setClosed(bool closed)
{
    if (orv::aip::PathArt* path = hostPath(__record))
        path->setClosed(closed);
}

bool PathArt::isGuide() const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr && path->isGuide();
}

PathStyle PathArt::style() const
{
    orv::aip::PathArt* path = hostPath(__record);
    // Styles pass through the bridge converters in both directions; without a path, a default
    // style is returned.
    return path != nullptr ? __intPathStyleToPubPathStyle(path->style()) : PathStyle();
}

void PathArt::setStyle(const PathStyle& style)
{
    if (orv::aip::PathArt* path = hostPath(__record))
        path->setStyle(__pubPathStyleToIntPathStyle(style));
}

void PathArt::setStrokeAlignment(StrokeAlignment alignment)
{
    if (hostPath(__record) == nullptr || __orvplugin_sAIPaintStyle == nullptr)
        return;
    // Any value other than inside or outside becomes centre.
    const AIStrokeAlignmentType code = alignment == StrokeAlignInside    ? kAIStrokeAlignmentInside
                                       : alignment == StrokeAlignOutside ? kAIStrokeAlignmentOutside
                                                                         : kAIStrokeAlignmentCenter;
    // Called on the art handle itself, not on the host path object.
    __orvplugin_sAIPaintStyle->SetStrokeAlignment(__record->impl->artHandle(), code);
}

int16_t PathArt::segCount() const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr ? path->segCount() : 0;
}

int16_t PathArt::segPointCount() const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr ? path->segPointCount() : 0;
}

void PathArt::setSegCount(int16_t count)
{
    if (orv::aip::PathArt* path = hostPath(__record))
        path->setSegCount(count);
}

void PathArt::setSegPointCount(int16_t count)
{
    if (orv::aip::PathArt* path = hostPath(__record))
        path->setSegPointCount(count);
}

std::unique_ptr<Bezier> PathArt::bezier(int16_t index) const
{
    orv::aip::PathArt* path = hostPath(__record);
    // The host's segment is owned here and copied into the public Bezier; the result is null when
    // there is no path or the host gives no segment.
    std::unique_ptr<orv::aip::Bezier> segment(path != nullptr ? path->bezier(index) : nullptr);
    if (segment == nullptr)
        return nullptr;
    return std::unique_ptr<Bezier>(new Bezier(*segment));
}

std::vector<ArtboardSegPoint> PathArt::segPoints(int16_t start, int16_t count) const
{
    orv::aip::PathArt* path = hostPath(__record);
    // A negative count would have the host write beyond the prepared entries.
    if (path == nullptr || count < 1)
        return {};
    // Prepares count entries, each marked unset before the host writes; for example, count 3
    // prepares three entries and returns at most three points.
    std::vector<orv::aip::PathSegPoint> points(static_cast<size_t>(count), unsetPoint());
    path->segPoints(start, count, points.data());
    return written(points);
}

std::vector<ArtboardSegPoint> PathArt::segs(int16_t start, int16_t count) const
{
    orv::aip::PathArt* path = hostPath(__record);
    if (path == nullptr || count < 1)
        return {};
    // Prepares one entry more than count, so count 3 prepares four entries and up to four points
    // can come back.
    std::vector<orv::aip::PathSegPoint> points(static_cast<size_t>(count) + 1, unsetPoint());
    path->segs(start, count, points.data());
    return written(points);
}

std::vector<ArtboardSegPoint> PathArt::phantomSeg() const
{
    orv::aip::PathArt* path = hostPath(__record);
    if (path == nullptr)
        return {};
    // The host fills both points, and both are returned as they are, with no unset check.
    orv::aip::PathSegPoint points[2];
    path->phantomSeg(points);
    return {__accessCtor(points[0]), __accessCtor(points[1])};
}

std::vector<ArtboardSegPoint> PathArt::phantomSegPoints() const
{
    // Gives the same two points as phantomSeg.
    return phantomSeg();
}

void PathArt::setSegs(int16_t start, const std::vector<ArtboardSegPoint>& points)
{
    orv::aip::PathArt* path = hostPath(__record);
    if (path == nullptr || points.empty())
        return;
    const int16_t b = static_cast<int16_t>(points.size());
    const std::vector<orv::aip::PathSegPoint> host = hostPoints(points);
    // The host is given one less than the number of points (5 points give 4). The exception is a
    // closed path whose segment count equals the number of points, where all 5 are given.
    path->setSegs(start, path->closed() && b == path->segCount() ? b : static_cast<int16_t>(b - 1),
                  host.data());
}

void PathArt::setSegPoints(int16_t start, const std::vector<ArtboardSegPoint>& points)
{
    orv::aip::PathArt* path = hostPath(__record);
    if (path == nullptr || points.empty())
        return;
    const std::vector<orv::aip::PathSegPoint> host = hostPoints(points);
    // Passes the full number of points, unlike setSegs.
    path->setSegPoints(start, static_cast<int16_t>(points.size()), host.data());
}

void PathArt::insertSegs(int16_t start, const std::vector<ArtboardSegPoint>& points)
{
    orv::aip::PathArt* path = hostPath(__record);
    if (path == nullptr || points.empty())
        return;
    const std::vector<orv::aip::PathSegPoint> host = hostPoints(points);
    // Passes one less than the number of points, so 3 points insert 2.
    path->insertSegs(start, static_cast<int16_t>(points.size() - 1), host.data());
}

void PathArt::insertSegPoints(int16_t start, const std::vector<ArtboardSegPoint>& points)
{
    orv::aip::PathArt* path = hostPath(__record);
    if (path == nullptr || points.empty())
        return;
    const std::vector<orv::aip::PathSegPoint> host = hostPoints(points);
    path->insertSegPoints(start, static_cast<int16_t>(points.size()), host.data());
}

void PathArt::deleteSegs(int16_t start, int16_t count)
{
    if (orv::aip::PathArt* path = hostPath(__record))
        path->deleteSegs(start, count);
}

void PathArt::deleteSegPoints(int16_t start, int16_t count)
{
    if (orv::aip::PathArt* path = hostPath(__record))
        path->deleteSegPoints(start, count);
}

void PathArt::rotateSegPoints(int16_t count)
{
    if (orv::aip::PathArt* path = hostPath(__record))
        path->rotateSegPoints(count);
}

void PathArt::reverseSegs()
{
    if (orv::aip::PathArt* path = hostPath(__record))
        path->reverseSegs();
}

void PathArt::insertSegPointAtT(int16_t index, double t)
{
    if (orv::aip::PathArt* path = hostPath(__record))
        path->insertSegPointAtT(index, t);
}

bool PathArt::allSegPointsSelected() const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr && path->allSegPointsSelected();
}

bool PathArt::segSelected(int16_t index) const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr && path->segSelected(index);
}

PathArt::SegPointSelectionState PathArt::segPointSelected(int16_t index) const
{
    orv::aip::PathArt* path = hostPath(__record);
    // Without a path, the not-selected code is used, so the result is SegPointUnselected; host
    // codes outside the four known ones also give SegPointUnselected.
    switch (path != nullptr ? path->segPointSelected(index) : int16_t(kSegmentNotSelected))
    {
    case kSegmentPointSelected:
        return SegPointFullySelected;
    case kSegmentInSelected:
        return SegPointInSelected;
    case kSegmentOutSelected:
        return SegPointOutSelected;
    case kSegmentInAndOutSelected:
        return SegPointInOutSelected;
    default:
        return SegPointUnselected;
    }
}

bool PathArt::setSegPointSelected(int16_t index, SegPointSelectionState state)
{
    orv::aip::PathArt* path = hostPath(__record);
    if (path == nullptr)
        return false;
    int16_t code;
    switch (state)
    {
    case SegPointUnselected:
        code = kSegmentNotSelected;
        break;
    case SegPointInSelected:
        code = kSegmentInSelected;
        break;
    case SegPointOutSelected:
        code = kSegmentOutSelected;
        break;
    case SegPointInOutSelected:
        code = kSegmentInAndOutSelected;
        break;
    case SegPointFullySelected:
        code = kSegmentPointSelected;
        break;
    default:
        // An unknown state returns false and leaves the host untouched.
        return false;
    }
    path->setSegPointSelected(index, code);
    return true;
}

int16_t PathArt::segPointClosestToPoint(const ArtboardPoint& point) const
{
    orv::aip::PathArt* path = hostPath(__record);
    // Gives -1 when there is no path.
    return path != nullptr ? path->segPointClosestToPoint(*__accessImpl(point)) : -1;
}

bool PathArt::simplify(double tolerance)
{
    orv::aip::PathArt* path = hostPath(__record);
    if (path == nullptr || __orvplugin_sAIPathConstruction == nullptr)
        return false;
    // The memory object lives on this call's stack, and the global points at it only until
    // SimplifyPath returns.
    AIPathConstructionMemoryObject memory = {__pathArtMemHelperAllocate, __pathArtMemHelperDispose};
    __pathArtMemHelper = &memory;
    // Counted beforehand, so that success can be judged by a drop in the number of points.
    const int16_t before = path->segPointCount();
    const AIErr err = __orvplugin_sAIPathConstruction->SimplifyPath(__record->impl->artHandle(),
                                                                    __pathArtMemHelper, tolerance);
    __pathArtMemHelper = nullptr;
    // True only when the host reported no error and the path has fewer points afterwards; a call
    // that removes no point gives false.
    return err == kNoErr && path->segPointCount() < before;
}

bool PathArt::hasStraightSegs() const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr && path->hasStraightSegs();
}

bool PathArt::isStraight() const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr && path->isStraight();
}

bool PathArt::isRectangular() const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr && path->isRectangular();
}

bool PathArt::isCircular() const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr && path->isCircular();
}

bool PathArt::isEllipse() const
{
    orv::aip::PathArt* path = hostPath(__record);
    // Only a closed path of exactly four segments can qualify.
    if (path == nullptr || !path->closed() || path->segCount() != 4)
        return false;
    orv::aip::PathSegPoint a[4];
    // The four anchors give the two diameters as the | values of the opposite anchors 0 and 2, and
    // 1 and 3.
    path->segPoints(0, 4, a);
    const double d02 = a[0].anchor | a[2].anchor;
    const double d13 = a[1].anchor | a[3].anchor;
    for (int16_t i = 0; i < 4; ++i)
    {
        std::unique_ptr<orv::aip::Bezier> segment(path->bezier(i));
        // A segment the host cannot give is skipped and does not count as a failure.
        if (segment == nullptr)
            continue;
        const orv::aip::ArtboardPoint p0 = segment->startPoint(), p1 = segment->startOutPoint(),
                                      p2 = segment->endInPoint(), p3 = segment->endPoint();
        // A handle that lies on its own anchor, within 0.001, rejects the path.
        if (p1.closeTo(p0, 0.001) || p2.closeTo(p3, 0.001))
            return false;
        const double h1 = p0 | p1, h2 = p2 | p3;
        // Each handle is measured against the diameter parallel to it.
        const double along1 = i % 2 == 0 ? d13 : d02;
        // For segments 0 and 2, the start handle is checked against d13 and the end handle against
        // d02; segments 1 and 3 swap the two.
        const double along2 = i % 2 == 0 ? d02 : d13;
        // Each handle must be at most half of its diameter, and its ratio to that diameter must be
        // within 0.001 of kEllipseRatio.
        if (h1 > along1 / 2 || h2 > along2 / 2 ||
            !utils::equalWithinTol(h1 / along1, kEllipseRatio, 0.001) ||
            !utils::equalWithinTol(h2 / along2, kEllipseRatio, 0.001))
            return false;
    }
    return true;
}

bool PathArt::hasLength() const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr && path->hasLength();
}

double PathArt::length() const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr ? path->length() : 0;
}

double PathArt::area() const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr ? path->area() : 0;
}

double PathArt::sublength(int16_t first, int16_t last) const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr ? path->sublength(first, last) : 0;
}

double PathArt::sublength(int16_t first, double t1, int16_t last, double t2) const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr ? path->sublength(first, t1, last, t2) : 0;
}

double PathArt::tAtLength(int16_t index, double length) const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr ? path->tAtLength(index, length) : 0;
}

bool PathArt::angle(Angle& result) const
{
    orv::aip::PathArt* path = hostPath(__record);
    geo::Angle found;
    // result is written only when the host reports an angle.
    if (path == nullptr || !path->angle(found))
        return false;
    result = __accessCtor(found);
    return true;
}

PathArt::WindingOrderType PathArt::windingOrder() const
{
    orv::aip::PathArt* path = hostPath(__record);
    if (path == nullptr)
        return UndeterminedWinding;
    // Host orders other than the two known ones map to UndeterminedWinding.
    switch (path->windingOrder())
    {
    case orv::aip::PathArt::NonNegativeAreaWinding:
        return NonNegativeAreaWinding;
    case orv::aip::PathArt::NegativeAreaWinding:
        return NegativeAreaWinding;
    default:
        return UndeterminedWinding;
    }
}

void PathArt::setWindingOrder(WindingOrderType order)
{
    orv::aip::PathArt* path = hostPath(__record);
    // UndeterminedWinding and any other value are ignored, so the host is asked only for the two
    // known orders.
    if (path == nullptr || (order != NonNegativeAreaWinding && order != NegativeAreaWinding))
        return;
    path->setWindingOrder(order == NegativeAreaWinding ? orv::aip::PathArt::NegativeAreaWinding
                                                       : orv::aip::PathArt::NonNegativeAreaWinding);
}

void PathArt::endPoints(ArtboardPoint& first, ArtboardPoint& last) const
{
    orv::aip::PathArt* path = hostPath(__record);
    // Without a path, both arguments are left unchanged.
    if (path == nullptr)
        return;
    orv::aip::ArtboardPoint a, b;
    path->endPoints(a, b);
    first = __accessCtor(a);
    last = __accessCtor(b);
}

ArtboardPoint PathArt::midPoint() const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr ? __accessCtor(path->midPoint()) : ArtboardPoint();
}

bool PathArt::containsPoint(const ArtboardPoint& point) const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr && path->containsPoint(*__accessImpl(point));
}

namespace
{

// Takes ownership of the host list and its items: it converts each non-null item to a shared
// public hit, then deletes every item and the list; a null list gives an empty result.
std::vector<std::shared_ptr<HitData>> publicHits(utils::Vector<orv::aip::HitData*>* list)
{
    std::vector<std::shared_ptr<HitData>> out;
    if (list == nullptr)
        return out;
    for (orv::aip::HitData* item : *list)
    {
        if (item != nullptr)
            out.push_back(std::make_shared<HitData>(__accessCtor(*item)));
        delete item;
    }
    delete list;
    return out;
}

} // namespace

std::vector<std::shared_ptr<HitData>> PathArt::getIntersections(int16_t limit, bool guides) const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr ? publicHits(path->getIntersections(limit, guides))
                           : std::vector<std::shared_ptr<HitData>>();
}

std::vector<std::shared_ptr<HitData>> PathArt::getIntersections(const Art& art, int16_t limit,
                                                                bool guides) const
{
    orv::aip::PathArt* path = hostPath(__record);
    return path != nullptr ? publicHits(path->getIntersections(__accessImpl(art), limit, guides))
                           : std::vector<std::shared_ptr<HitData>>();
}

int PathArt::trim(const HitData& hit, bool del, TrimDirectionType direction, bool guides, Art& out)
{
    orv::aip::PathArt* path = hostPath(__record);
    // With no path, the result is 40 and out is left untouched.
    if (path == nullptr)
        return 40;
    // Any direction other than after or before maps to TrimBoth.
    const orv::aip::PathArt::TrimDirectionType hostDirection =
        direction == TrimAfter    ? orv::aip::PathArt::TrimAfter
        : direction == TrimBefore ? orv::aip::PathArt::TrimBefore
                                  : orv::aip::PathArt::TrimBoth;
    orv::aip::Art* piece = nullptr;
    const int code = path->trim(__accessImpl(hit), del, hostDirection, guides, piece);
    // out is reset to an empty Art first, then bound to the host's piece when the host returned
    // one.
    out = Art();
    if (piece != nullptr)
        out = __accessCtor(piece);
    // Host codes 10, 11 and 12 become 10, 20 and 30; any other code becomes 0.
    return code >= 10 && code <= 12 ? 10 * (code - 10) + 10 : 0;
}

int PathArt::extend(const HitData& hit, const HitData& boundary, bool guides)
{
    orv::aip::PathArt* path = hostPath(__record);
    // Gives 160 without a path.
    if (path == nullptr)
        return 160;
    const int code = path->extend(__accessImpl(hit), __accessImpl(boundary), guides);
    // Host codes 20 to 24 become 110 to 150 in steps of 10 (22 gives 130); any other code becomes
    // 0.
    return code >= 20 && code <= 24 ? 10 * (code - 20) + 110 : 0;
}

// Combines two directions bit by bit; the result may be a value that no enumerator names.
PathArt::TrimDirectionType operator|(PathArt::TrimDirectionType a, PathArt::TrimDirectionType b)
{
    return static_cast<PathArt::TrimDirectionType>(static_cast<int32_t>(a) |
                                                   static_cast<int32_t>(b));
}

PathArt::TrimDirectionType& operator|=(PathArt::TrimDirectionType& a, PathArt::TrimDirectionType b)
{
    return a = a | b;
}

} // namespace core
} // namespace orv
