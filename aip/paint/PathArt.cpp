/*
 * Wraps one host path art as a list of segment points and builds segment-level editing, measuring
 * and hit logic on top of it. Points are read and written through the host's path suite and scaled
 * by the document scale on each crossing, so callers work in document units and the host in its
 * own. Segment i runs from point i to point i + 1, and a closed path adds a closing segment back
 * to point 0; most methods turn segment indices into point indices by this rule. Intersections
 * probe each segment of this path against the paths in every layer of the current document and
 * collect hit tests, and trim and extend choose from those crossings and hand the result to the
 * trim helper. The object either borrows an Art or, after a copy, owns a clone, and path-suite
 * calls are skipped while the suite pointer is null.
 */
#include "aip/paint/PathArt.h"

#include "aip/document/Art.h"
#include "aip/document/ArtIterator.h"
#include "aip/document/CurrentDocument.h"
#include "aip/document/Layer.h"
#include "aip/paint/TrimData.h"
#include "aip/plugin/Illustrator.h"
#include "aip/plugin/Suite.h"
#include "aip/plugin/Suites.h"
#include "aip/values/TrianglesAndLines.h"
#include "utils/Numeric.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace orv
{
namespace aip
{

namespace
{

// The single-precision 0.01, widened: the flatness of the host's path length.
constexpr double kFlatness = 0.009999999776482582;
// One unit in the last place below 0.00001.
constexpr double kRectangularTolerance = 9.999999999999999e-06;

// The path suite pointer acquired by the constructor; it can be null, so each caller tests it
// before use.
const AIPathSuite* paths()
{
    return __orvplugin_sAIPath;
}

// Scales the anchor and both handles by the same factor and keeps the corner flag as it is.
PathSegPoint scaled(const PathSegPoint& point, double factor)
{
    return PathSegPoint(point.anchor * factor, point.in * factor, point.out * factor, point.corner);
}

// Document units to host units. With a document scale of 2, the point (10, 4) reaches the host as
// (5, 2).
AIPathSegment toHost(const PathSegPoint& point)
{
    return scaled(point, 1 / Art::documentScale()).toAIPathSegment();
}

// Host units to document units, the inverse of toHost: the host's (5, 2) comes back as (10, 4) at
// scale 2.
PathSegPoint fromHost(const AIPathSegment& segment)
{
    return scaled(PathSegPoint(segment), Art::documentScale());
}

// Passes the value and bounds to utils::checkRange and narrows the result to int16_t; callers use
// it to keep indices and counts inside the path.
int16_t clampIndex(int value, int lo, int hi)
{
    return static_cast<int16_t>(utils::checkRange(value, lo, hi));
}

} // namespace

// Borrows the art and does not own it, so the destructor leaves it alone. Both suites are global
// pointers shared by every PathArt and are acquired only when still missing.
PathArt::PathArt(const Art* art) : __art(art), __ownedArt(nullptr)
{
    Suite::AcquireIfMissing(kAIPathSuite, kAIPathSuiteVersion, __orvplugin_sAIPath);
    Suite::AcquireIfMissing(kAIPathStyleSuite, kAIPathStyleSuiteVersion, __orvplugin_sAIPathStyle);
}

// The copy owns a clone of the other's art, so the two objects never share an Art; a null source
// gives a null art.
PathArt::PathArt(const PathArt& other)
    : __art(nullptr), __ownedArt(other.__art != nullptr ? other.__art->clone() : nullptr)
{
    __art = __ownedArt;
}

// The self-assignment test keeps the object from deleting its own art before cloning it.
PathArt& PathArt::operator=(const PathArt& other)
{
    if (this != &other)
    {
        delete __ownedArt;
        __ownedArt = other.__art != nullptr ? other.__art->clone() : nullptr;
        __art = __ownedArt;
    }
    return *this;
}

// Only a clone made by a copy is deleted; art borrowed through the constructor stays with its
// owner.
PathArt::~PathArt()
{
    delete __ownedArt;
}

// With no art the host calls receive a null handle.
AIArtHandle PathArt::__handle() const
{
    return __art != nullptr ? __art->artHandle() : nullptr;
}

// ---- flags and style

bool PathArt::closed() const
{
    // Starts at 0, so a missing suite or a failed call reads as an open path.
    AIBoolean closed = 0;
    if (paths() != nullptr)
        paths()->GetPathClosed(__handle(), &closed);
    return closed != 0;
}

void PathArt::setClosed(bool closed)
{
    if (paths() != nullptr)
        paths()->SetPathClosed(__handle(), closed ? 1 : 0);
}

bool PathArt::isGuide() const
{
    AIBoolean guide = 0;
    if (paths() != nullptr)
        paths()->GetPathGuide(__handle(), &guide);
    return guide != 0;
}

// The fill and stroke are set to no colour and the resolution to 800 before the host fills the
// record; without the suite these defaults are returned.
AIPathStyle PathArt::style() const
{
    AIPathStyle style = {};
    style.fill.color.kind = kNoneColor;
    style.stroke.color.kind = kNoneColor;
    style.resolution = 800.0;
    if (__orvplugin_sAIPathStyle != nullptr)
        __orvplugin_sAIPathStyle->GetPathStyle(__handle(), &style, nullptr);
    // The stroke width comes back in host units and is turned into document units.
    style.stroke.width *= Art::documentScale();
    return style;
}

void PathArt::setStyle(const AIPathStyle& style)
{
    // A copy, so the caller's style keeps its document-unit width while the host gets host units.
    AIPathStyle copy = style;
    copy.stroke.width /= Art::documentScale();
    if (__orvplugin_sAIPathStyle != nullptr)
        __orvplugin_sAIPathStyle->SetPathStyle(__handle(), &copy);
}

// ---- counts

int16_t PathArt::segPointCount() const
{
    int16_t count = 0;
    if (paths() != nullptr)
        paths()->GetPathSegmentCount(__handle(), &count);
    return count;
}

// An open path of n points has n - 1 segments and a closed one has n. For 4 points that is 3 open
// and 4 closed; with no points the max keeps the count at 0.
int16_t PathArt::segCount() const
{
    const int16_t points = segPointCount();
    return closed() ? points : static_cast<int16_t>(std::max(points - 1, 0));
}

// The inverse of segCount: an open path needs one point more than its segment count.
void PathArt::setSegCount(int16_t count)
{
    if (paths() != nullptr)
        paths()->SetPathSegmentCount(__handle(),
                                     closed() ? count : static_cast<int16_t>(count + 1));
}

void PathArt::setSegPointCount(int16_t count)
{
    if (paths() != nullptr)
        paths()->SetPathSegmentCount(__handle(), count);
}

// ---- reading

void PathArt::segPoints(int16_t start, int16_t count, PathSegPoint* points) const
{
    // The start is clamped to an existing point, and the count so that reading stops at the last
    // point. With 5 points, start 3 and count 10 give s = 3 and c = 2. The array must hold c
    // points, and it is left untouched when the host call fails.
    const int16_t pc = segPointCount();
    if (pc == 0 || paths() == nullptr || points == nullptr)
        return;
    const int16_t s = clampIndex(start, 0, pc - 1);
    const int16_t c = clampIndex(count, 0, pc - s);
    if (c == 0)
        return;
    std::vector<AIPathSegment> records(static_cast<size_t>(c));
    if (paths()->GetPathSegments(__handle(), s, c, records.data()) != kNoErr)
        return;
    for (int16_t i = 0; i < c; ++i)
        points[i] = fromHost(records[static_cast<size_t>(i)]);
}

// For count segments this writes count + 1 points, except on a closed path whose range reaches the
// end, where the return to point 0 is left out. A start of -1 on a closed path names the closing
// segment. With 4 closed points, segs(3, 1) gives points 3 and 0, and segs(1, 3) writes points 1,
// 2 and 3.
void PathArt::segs(int16_t start, int16_t count, PathSegPoint* points) const
{
    const int16_t n = segCount();
    if (n == 0 || points == nullptr)
        return;
    const bool isClosed = closed();
    const int16_t s = isClosed ? clampIndex(start, -1, n - 1) : clampIndex(start, 0, n - 1);
    // Start -1 can only name the single closing segment.
    const int16_t c = s == -1 ? 1 : clampIndex(count, 1, n - s);
    if (isClosed && c == 1 && (s == -1 || s == n - 1))
    {
        // The closing segment alone: the last point, then point 0.
        segPoints(segPointCount() - 1, 1, points);
        segPoints(0, 1, points + 1);
    }
    else if (isClosed && s + c == n)
        segPoints(s, c, points); // the return to point 0 is implied
    else
        segPoints(s, static_cast<int16_t>(c + 1), points);
}

// An index past the end is moved to the last segment. The caller owns the returned Bezier, and a
// path without segments gives null.
Bezier* PathArt::bezier(int16_t index) const
{
    const int16_t n = segCount();
    if (n == 0)
        return nullptr;
    if (index >= n)
        index = static_cast<int16_t>(n - 1);
    PathSegPoint points[2];
    segs(index, 1, points);
    return new Bezier(points[0], points[1]);
}

// Writes the last point and point 0. On an open path the start pc is clamped by segPoints to pc -
// 1, so both cases read the same two points.
void PathArt::phantomSeg(PathSegPoint* points) const
{
    const int16_t pc = segPointCount();
    segPoints(closed() ? static_cast<int16_t>(pc - 1) : pc, 1, points);
    segPoints(0, 1, points + 1);
}

void PathArt::phantomSegPoints(PathSegPoint* points) const
{
    phantomSeg(points);
}

// ---- writing

void PathArt::setSegPoints(int16_t start, int16_t count, const PathSegPoint* points)
{
    // No clamping happens here: the start and count go straight to the host after conversion to
    // host units.
    if (paths() == nullptr || points == nullptr || count <= 0)
        return;
    std::vector<AIPathSegment> records;
    for (int16_t i = 0; i < count; ++i)
        records.push_back(toHost(points[i]));
    paths()->SetPathSegments(__handle(), start, count, records.data());
}

// Writes count + 1 points for count segments, or count points when a closed path is given whole,
// because the closing segment's end is point 0. The caller's array must hold that many points.
void PathArt::setSegs(int16_t start, int16_t count, const PathSegPoint* points)
{
    const bool whole = closed() && count == segCount();
    setSegPoints(start, whole ? count : static_cast<int16_t>(count + 1), points);
}

// The points go after point start, since the host inserts at start + 1. Only on an open path with
// start equal to -count (for one point, start -1, as extend uses) is the path rebuilt with the new
// points first.
void PathArt::insertSegPoints(int16_t start, int16_t count, const PathSegPoint* points)
{
    if (paths() == nullptr || points == nullptr || count <= 0)
        return;
    std::vector<AIPathSegment> records;
    for (int16_t i = 0; i < count; ++i)
        records.push_back(toHost(points[i]));
    if (closed() || start + count != 0)
    {
        paths()->InsertPathSegments(__handle(), static_cast<int16_t>(start + 1), count,
                                    records.data());
        return;
    }
    // In front of an open path: rebuilt with the new points first.
    const int16_t had = segPointCount();
    // The old points stay in host units, so they go back without a scaling round trip.
    std::vector<AIPathSegment> old(static_cast<size_t>(had));
    if (had > 0 && paths()->GetPathSegments(__handle(), 0, had, old.data()) != kNoErr)
        return;
    paths()->DeletePathSegments(__handle(), 0, had);
    paths()->InsertPathSegments(__handle(), 0, count, records.data());
    if (had > 0)
        paths()->InsertPathSegments(__handle(), count, had, old.data());
}

// Adding count segments takes count + 1 points.
void PathArt::insertSegs(int16_t start, int16_t count, const PathSegPoint* points)
{
    insertSegPoints(start, static_cast<int16_t>(count + 1), points);
}

// Both the start and the count are clamped, the count to 0 through the point count.
void PathArt::deleteSegPoints(int16_t start, int16_t count)
{
    const int16_t pc = segPointCount();
    if (count == 0 || pc == 0 || paths() == nullptr)
        return;
    paths()->DeletePathSegments(__handle(), clampIndex(start, 0, pc - 1), clampIndex(count, 0, pc));
}

// On an open path of 5 points (n = 4), deleteSegs(0, 2) removes points 0 and 1, deleteSegs(2, 2)
// removes points 3 and 4, deleteSegs(1, 1) removes points 1 and 2, and deleteSegs(1, 2) removes
// point 2, which joins point 1 to point 3.
void PathArt::deleteSegs(int16_t start, int16_t count)
{
    const int16_t n = segCount();
    if (count < 1 || n == 0)
        return;
    const int16_t s = clampIndex(start, 0, n - 1);
    const int16_t c = clampIndex(count, 0, n - s);
    // A closed path is opened and rotated so that it starts where the deleted range ended. With 5
    // closed points, deleteSegs(1, 2) removes point 2, then rotates by -2 over the 4 points left,
    // which gives the order 3, 4, 0, 1.
    if (closed())
    {
        setClosed(false);
        if (s == 0 && c == n)
            deleteSegPoints(0, n);
        else
        {
            deleteSegPoints(static_cast<int16_t>(s + 1), static_cast<int16_t>(c - 1));
            rotateSegPoints(static_cast<int16_t>(s + c - n));
        }
        return;
    }
    if (s == 0)
        deleteSegPoints(0, c == n ? static_cast<int16_t>(n + 1) : c);
    else if (s + c == n)
        deleteSegPoints(static_cast<int16_t>(s + 1), c);
    else if (c == 1)
        deleteSegPoints(s, 2);
    else
        deleteSegPoints(static_cast<int16_t>(s + 1), static_cast<int16_t>(c - 1));
}

// Moves point g to the front and keeps the cyclic order; a negative count is wrapped. With 4
// points and count -2, g = 2 and the new order is 2, 3, 0, 1.
void PathArt::rotateSegPoints(int16_t count)
{
    const int16_t pc = segPointCount();
    if (count == 0 || pc == 0)
        return;
    int g = count;
    while (g < 0)
        g += pc;
    g %= pc;
    std::vector<PathSegPoint> old(static_cast<size_t>(pc));
    segPoints(0, pc, old.data());
    std::vector<PathSegPoint> rotated;
    for (int i = 0; i < pc; ++i)
        rotated.push_back(old[static_cast<size_t>((g + i) % pc)]);
    setSegPoints(0, pc, rotated.data());
}

void PathArt::reverseSegs()
{
    if (paths() != nullptr)
        paths()->ReversePathSegments(__handle());
}

// Splits segment index at t. The start point's out handle and the end point's in handle take the
// outer handles of the two halves, then a smooth point at the split goes in after index. The
// handles are set before the insertion, because the insertion shifts the indices of every later
// point.
void PathArt::insertSegPointAtT(int16_t index, double t)
{
    std::unique_ptr<Bezier> segment(bezier(index));
    if (segment == nullptr)
        return;
    Bezier *before = nullptr, *after = nullptr;
    segment->divide(t, before, after);
    std::unique_ptr<Bezier> first(before), second(after);

    PathSegPoint point;
    segPoints(index, 1, &point);
    point.out = first->startOutPoint();
    setSegPoints(index, 1, &point);

    // On a closed path the last segment ends at point 0.
    const int16_t end = closed() && index + 1 == segCount() ? 0 : static_cast<int16_t>(index + 1);
    PathSegPoint endPoint;
    segPoints(end, 1, &endPoint);
    endPoint.in = second->endInPoint();
    setSegPoints(end, 1, &endPoint);

    const PathSegPoint made(first->endPoint(), first->endInPoint(), second->startOutPoint(), false);
    insertSegPoints(index, 1, &made);
}

// ---- selection

bool PathArt::allSegPointsSelected() const
{
    AIBoolean all = 0;
    if (paths() != nullptr)
        paths()->GetPathAllSegmentsSelected(__handle(), &all);
    return all != 0;
}

// The index is clamped to an existing point; an empty path reports kSegmentNotSelected.
int16_t PathArt::segPointSelected(int16_t index) const
{
    const int16_t pc = segPointCount();
    AIPathSegementSelectionState code = kSegmentNotSelected;
    if (pc > 0 && paths() != nullptr)
        paths()->GetPathSegmentSelected(__handle(), clampIndex(index, 0, pc - 1), &code);
    return code;
}

void PathArt::setSegPointSelected(int16_t index, int16_t code)
{
    const int16_t pc = segPointCount();
    if (pc > 0 && paths() != nullptr)
        paths()->SetPathSegmentSelected(__handle(), clampIndex(index, 0, pc - 1), code);
}

// A segment counts as selected only when both of its end points report kSegmentPointSelected. The
// next point wraps to 0 after the last point, which covers the closing segment.
bool PathArt::segSelected(int16_t index) const
{
    const int16_t n = segCount();
    const int16_t pc = segPointCount();
    if (n == 0)
        return false;
    const int16_t i = clampIndex(index, 0, n - 1);
    const int16_t next = i + 1 >= pc ? 0 : static_cast<int16_t>(i + 1);
    return segPointSelected(i) == kSegmentPointSelected &&
           segPointSelected(next) == kSegmentPointSelected;
}

// Keeps the index with the smallest | value between anchor and point; a tie keeps the earlier
// index, and an empty path gives 0.
int16_t PathArt::segPointClosestToPoint(const ArtboardPoint& point) const
{
    const int16_t pc = segPointCount();
    std::vector<PathSegPoint> points(static_cast<size_t>(pc));
    segPoints(0, pc, points.data());
    double best = 3.4028234663852886e38;
    int16_t found = 0;
    for (int16_t i = 0; i < pc; ++i)
    {
        const double distance = points[static_cast<size_t>(i)].anchor | point;
        if (distance < best)
        {
            best = distance;
            found = i;
        }
    }
    return found;
}

// ---- shape tests

bool PathArt::hasStraightSegs() const
{
    const int16_t n = segCount();
    for (int16_t i = 0; i < n; ++i)
    {
        PathSegPoint points[2];
        segs(i, 1, points);
        if (points[0].curved(points[1]))
            return false;
    }
    return true;
}

// Each segment's ^ angle must lie within 0.001 radians of the first segment's angle, so a straight
// path that doubles back on itself does not count.
bool PathArt::isStraight() const
{
    if (!hasStraightSegs())
        return false;
    const int16_t n = segCount();
    PathSegPoint first[2];
    segs(0, 1, first);
    const geo::Angle direction = first[0].anchor ^ first[1].anchor;
    const geo::Angle tolerance(0.001, geo::Angle::RadianUnits);
    for (int16_t i = 1; i < n; ++i)
    {
        PathSegPoint points[2];
        segs(i, 1, points);
        if (!(points[0].anchor ^ points[1].anchor).equalWithinTol(direction, tolerance))
            return false;
    }
    return true;
}

// Only the four anchors are compared, within 0.00001, with edges alternating between equal y and
// equal x in either order. Handles and the closed flag are not checked, and a rotated rectangle
// fails.
bool PathArt::isRectangular() const
{
    if (segPointCount() != 4)
        return false;
    PathSegPoint a[4];
    segPoints(0, 4, a);
    const auto same = [](double x, double y)
    { return utils::equalWithinTol(x, y, kRectangularTolerance); };
    return (same(a[0].anchor.y, a[1].anchor.y) && same(a[1].anchor.x, a[2].anchor.x) &&
            same(a[2].anchor.y, a[3].anchor.y) && same(a[3].anchor.x, a[0].anchor.x)) ||
           (same(a[0].anchor.x, a[1].anchor.x) && same(a[1].anchor.y, a[2].anchor.y) &&
            same(a[2].anchor.x, a[3].anchor.x) && same(a[3].anchor.y, a[0].anchor.y));
}

// Each of the four segments must be a circular arc, and the centres found at t = 0.5 must lie
// within 1.0 of the first one.
bool PathArt::isCircular() const
{
    if (!closed() || segPointCount() != 4)
        return false;
    ArtboardPoint centers[4];
    for (int16_t i = 0; i < 4; ++i)
    {
        std::unique_ptr<Bezier> arc(bezier(i));
        if (arc == nullptr || !arc->isCircularArc())
            return false;
        arc->center(0.5, centers[i]);
    }
    return centers[1].closeTo(centers[0], 1.0) && centers[2].closeTo(centers[0], 1.0) &&
           centers[3].closeTo(centers[0], 1.0);
}

bool PathArt::hasLength() const
{
    AIBoolean has = 0;
    if (paths() != nullptr)
        paths()->PathHasLength(__handle(), &has);
    return has != 0;
}

// ---- lengths and areas

double PathArt::length() const
{
    // The host measures in host units with the given flatness; the result is scaled to document
    // units.
    AIReal length = 0;
    if (paths() != nullptr)
        paths()->GetPathLength(__handle(), &length, kFlatness);
    return length * Art::documentScale();
}

// An area scales with the square of the scale: a host area of 10 at scale 2 gives 40. The sign is
// kept, and windingOrder reads it.
double PathArt::area() const
{
    AIReal area = 0;
    if (paths() != nullptr)
        paths()->GetPathArea(__handle(), &area);
    const double s = Art::documentScale();
    return area * s * s;
}

// Sums the whole segments from the smaller index up to the larger one, excluding the larger, with
// the range clamped to 0 to n. sublength(1, 3) and sublength(3, 1) both give the lengths of
// segments 1 and 2.
double PathArt::sublength(int16_t first, int16_t last) const
{
    if (first == last)
        return 0;
    const int n = segCount();
    const int lo = std::max<int>(std::min(first, last), 0);
    const int hi = std::min<int>(std::max(first, last), n);
    double sum = 0;
    for (int i = lo; i < hi; ++i)
    {
        std::unique_ptr<Bezier> segment(bezier(static_cast<int16_t>(i)));
        if (segment != nullptr)
            sum += segment->length();
    }
    return sum;
}

// Length from (lo, tLo) to (hi, tHi): the whole segments lo to hi - 1, minus the part of lo before
// tLo, plus the part of hi before tHi. For (1, 0.5) to (2, 0.25) that is segment 1 minus its first
// half, plus the first quarter of segment 2. When lo equals hi, only the two parts remain.
double PathArt::sublength(int16_t first, double t1, int16_t last, double t2) const
{
    int lo = first, hi = last;
    double tLo = t1, tHi = t2;
    if (lo > hi)
    {
        std::swap(lo, hi);
        std::swap(tLo, tHi);
    }
    if (lo == hi && tLo > tHi)
        std::swap(tLo, tHi);
    const int n = segCount();
    if (hi >= n)
        hi = n - 1;
    if (lo < 0)
        lo = 0;
    // The part of a segment before t, with t clamped to 0 to 1; both halves are freed.
    const auto firstPart = [this](int index, double t)
    {
        std::unique_ptr<Bezier> segment(bezier(static_cast<int16_t>(index)));
        if (segment == nullptr)
            return 0.0;
        Bezier *before = nullptr, *after = nullptr;
        segment->divide(utils::checkRange(t, 0.0, 1.0), before, after);
        const double length = before->length();
        delete before;
        delete after;
        return length;
    };
    return sublength(static_cast<int16_t>(lo), static_cast<int16_t>(hi)) - firstPart(lo, tLo) +
           firstPart(hi, tHi);
}

// Bisects t until the length from 0 to t lies within 0.0005 of wanted or 500 steps have passed,
// starting at t = 0.5. A wanted length longer than the segment drives t towards 1.
double PathArt::tAtLength(int16_t index, double wanted) const
{
    std::unique_ptr<Bezier> segment(bezier(index));
    if (segment == nullptr)
        return 0;
    double lo = 0, hi = 1, t = 0, current = 0;
    for (int step = 1; !utils::equalWithinTol(current, wanted, 0.0005); ++step)
    {
        t = lo + (hi - lo) / 2;
        current = segment->sublength(0, t);
        if (step > 500)
            break;
        (current > wanted ? hi : lo) = t;
    }
    return t;
}

// ---- direction and winding

bool PathArt::angle(geo::Angle& result) const
{
    result = geo::Angle(0, geo::Angle::RadianUnits);
    if (!isStraight())
        return false;
    PathSegPoint points[2];
    segs(0, 1, points);
    result = points[0].anchor ^ points[1].anchor;
    return true;
}

PathArt::WindingOrderType PathArt::windingOrder() const
{
    return area() < 0 ? NegativeAreaWinding : NonNegativeAreaWinding;
}

// Reversing the segments flips the sign of the area, and with it the winding order.
void PathArt::setWindingOrder(WindingOrderType order)
{
    if (order != windingOrder())
        reverseSegs();
}

// ---- points on the path

void PathArt::endPoints(ArtboardPoint& first, ArtboardPoint& last) const
{
    PathSegPoint points[2];
    segPoints(0, 1, &points[0]);
    segPoints(static_cast<int16_t>(segPointCount() - 1), 1, &points[1]);
    first = points[0].anchor;
    last = points[1].anchor;
}

// A path without length gives its first anchor, and a straight one the average of its ends.
// Otherwise the walk finds the segment where the summed lengths reach half the path length, and
// __midPoint bisects inside that segment.
ArtboardPoint PathArt::midPoint() const
{
    if (!hasLength())
    {
        PathSegPoint first;
        segPoints(0, 1, &first);
        return first.anchor;
    }
    if (isStraight())
    {
        ArtboardPoint first, last;
        endPoints(first, last);
        return (first + last) / 2;
    }
    const double half = length() / 2;
    const int16_t n = segCount();
    double sum = 0;
    int16_t g = 0;
    // The walk ends at the last segment even if the segment lengths fall short of half the
    // path's length.
    for (; g < n - 1; ++g)
    {
        sum += sublength(g, static_cast<int16_t>(g + 1));
        if (sum >= half)
            break;
    }
    return __midPoint(g, 0, 1);
}

// Recursive bisection on t inside one segment. It compares the length from the path start to
// (index, t2) with half the total and evaluates the segment at t2 once they agree within 0.0001 or
// the interval is narrower than 1e-6. Each call halves the width, starting at t1 when the length
// overshot and at t2 otherwise.
ArtboardPoint PathArt::__midPoint(int16_t index, double t1, double t2) const
{
    const double target = sublength(0, segCount()) / 2;
    const double here = sublength(0, 0, index, t2);
    if (utils::equalWithinTol(here, target, 0.0001) || t2 - t1 < 1e-06)
    {
        std::unique_ptr<Bezier> segment(bezier(index));
        return segment != nullptr ? segment->evaluate(t2) : ArtboardPoint();
    }
    const double t = here > target ? t1 : t2;
    return __midPoint(index, t, t + (t2 - t1) / 2);
}

// ---- containment

bool PathArt::containsPoint(const ArtboardPoint& point) const
{
    if (segPointCount() == 0 || __art == nullptr)
        return false;
    if (!__art->noStrokeBounds().containsPoint(point))
        return false;
    return __intCountForPoint(point) % 2 != 0;
}

// A lone point contains only a point within 1e-6 of it. The segment tests give 2 for each crossing
// and 1 at a vertex, so a crossing through a shared anchor counts 1 + 1, and halving the sum gives
// whole crossings. Their signs follow the direction in y, and the parity test treats negative sums
// alike.
int PathArt::__intCountForPoint(const ArtboardPoint& point) const
{
    const int16_t pc = segPointCount();
    if (pc == 0)
        return 0;
    if (pc == 1)
    {
        PathSegPoint only;
        segPoints(0, 1, &only);
        return only.anchor.closeTo(point, 1e-06) ? 1 : 0;
    }
    const int16_t n = segCount();
    int sum = 0;
    for (int16_t i = 0; i < n; ++i)
    {
        PathSegPoint points[2];
        segs(i, 1, points);
        sum += __intCountForPointWithCurve(points[0], points[1], point, 0);
    }
    return sum / 2;
}

// Counts this line if it lies left of the point at the point's height: +2 going up in y and -2
// going down, halved when the point's y equals an end's y. Horizontal lines give 0. With p = (0,
// 0), q = (10, 10) and the point (8, 5), x = 5 at y = 5, so the result is +2.
int PathArt::__intCountForPointWithLine(const PathSegPoint& a, const PathSegPoint& b,
                                        const ArtboardPoint& point) const
{
    const ArtboardPoint& p = a.anchor;
    const ArtboardPoint& q = b.anchor;
    if (p.y == q.y)
        return 0;
    if (point.y < std::min(p.y, q.y) || point.y > std::max(p.y, q.y))
        return 0;
    int sign = p.y < q.y ? 2 : -2;
    if (point.y == p.y || point.y == q.y)
        sign /= 2;
    if (point.x < p.x && point.x < q.x)
        return 0;
    if (point.x > p.x && point.x > q.x)
        return sign;
    const double x = (p.x - q.x) / (p.y - q.y) * (point.y - q.y) + q.x;
    return point.x > x ? sign : 0;
}

// A curve whose control box lies right of the point or outside its height gives 0. One wholly left
// of the point, or at depth 40, is treated as the line between its anchors. Otherwise it becomes a
// line once its controls run in order along the chord within the flatness, or it is split at t =
// 0.5 and both halves are counted.
int PathArt::__intCountForPointWithCurve(const PathSegPoint& a, const PathSegPoint& b,
                                         const ArtboardPoint& point, int depth) const
{
    const ArtboardPoint p0 = a.anchor, p1 = a.out, p2 = b.in, p3 = b.anchor;
    const double minY = std::min({p0.y, p1.y, p2.y, p3.y});
    const double maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    const double minX = std::min({p0.x, p1.x, p2.x, p3.x});
    const double maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    if (point.y < minY || point.y > maxY || minX > point.x)
        return 0;
    if (point.x > maxX || depth >= 40)
        return __intCountForPointWithLine(a, b, point);
    // The flatness follows the size of the coordinates, so the same relative precision applies far
    // from the origin.
    double flat = std::fabs(minX) + std::fabs(maxX) + std::fabs(minY) + std::fabs(maxY);
    if (flat == 0)
        return 0;
    flat /= 40000000.0;
    bool split = false;
    // A segment that returns to its start has no chord direction; it is dropped once tiny and
    // split otherwise.
    if (p3 == p0)
    {
        if (flat > maxX - minX && flat > maxY - minY)
            return 0;
        split = true;
    }
    if (!split)
    {
        const ArtboardPoint chord = p3 - p0;
        // p3 differs from p0 here, so the chord length is not 0.
        const ArtboardPoint h = chord / std::sqrt(chord.dotProduct(chord));
        const double s0 = p0.dotProduct(h), s1 = p1.dotProduct(h), s2 = p2.dotProduct(h),
                     s3 = p3.dotProduct(h);
        // Distances across the chord: the cross product with its unit direction.
        const auto across = [&](const ArtboardPoint& q)
        {
            const ArtboardPoint d = q - p0;
            return std::fabs(d.x * h.y - d.y * h.x);
        };
        if (s0 < s1 && s1 < s2 && s2 < s3 && across(p1) < flat && across(p2) < flat)
            return __intCountForPointWithLine(a, b, point);
    }
    // The curve point at t = 0.5 by de Casteljau. With p0 = (0, 0), p1 = (0, 8), p2 = (8, 8) and
    // p3 = (8, 0), m = (4, 6).
    const ArtboardPoint m = (p0 + p1 * 3 + p2 * 3 + p3) / 8;
    PathSegPoint firstEnd(a);
    firstEnd.out = (p0 + p1) / 2;
    PathSegPoint middle(m, (p0 + p1 * 2 + p2) / 4, (p1 + p2 * 2 + p3) / 4, false);
    PathSegPoint secondEnd(b);
    secondEnd.in = (p2 + p3) / 2;
    return __intCountForPointWithCurve(firstEnd, middle, point, depth + 1) +
           __intCountForPointWithCurve(middle, secondEnd, point, depth + 1);
}

// ---- intersections

namespace
{

// One unit in the last place below 0.0001: the least width or height of a box.
constexpr double kMinimumExtent = 9.999999999999999e-05;
// One unit in the last place below 0.00001: where halving the probing piece stops.
constexpr double kSubdivisionStop = 9.999999999999999e-06;
// Hit tests of crossings: anchors and segments within 2 view units.
constexpr double kHitTolerance = 2.0;
// A hit test names the crossing itself when its point lies this close.
constexpr double kSamePoint = 1e-06;
// Two finds of one crossing, from the two segments on either side of an anchor, lie this close.
constexpr double kSameCrossing = 0.001;
// How far beyond a segment's end its chord parameter may lie and still count as at the end.
constexpr double kParameterSlack = 1e-09;

// Bounds whose width or height lies within the least extent of 0 get that extent, so that the
// boxes of horizontal and vertical straight segments still overlap.
ArtboardRect widened(ArtboardRect rect)
{
    // A negative width or height within the extent becomes the positive extent.
    if (std::fabs(rect.size.width) < kMinimumExtent)
        rect.size.width = kMinimumExtent;
    if (std::fabs(rect.size.height) < kMinimumExtent)
        rect.size.height = kMinimumExtent;
    return rect;
}

// Null when there is no application instance or no current document.
CurrentDocument* currentDocument()
{
    Illustrator* app = Illustrator::instance();
    return app != nullptr ? app->currentDocument() : nullptr;
}

// Deletes each item and then the vector; null is accepted.
void freeItems(utils::Vector<HitData*>* list)
{
    if (list == nullptr)
        return;
    for (HitData* item : *list)
        delete item;
    delete list;
}

// The position of a hit along the path: its segment, then its parameter.
bool earlier(const HitData* a, const HitData* b)
{
    // Equal segment and parameter give false both ways, so trim treats a crossing at the hit
    // itself as neither before nor after it.
    return a->segIndex() < b->segIndex() ||
           (a->segIndex() == b->segIndex() && a->tValue() < b->tValue());
}

} // namespace

void PathArt::__keepHit(const ArtboardPoint& point, HitData::HitRequest request,
                        utils::Vector<HitData*>* const& list) const
{
    HitData* found = new HitData(__art, point, request, kHitTolerance, true);
    if (found->hit() && (found->hitType() == HitData::AnchorPointHitType ||
                         found->hitType() == HitData::SegmentHitType))
        list->push_back(found);
    else
        delete found;
}

// Hit-tests this path at the crossing and drops anything other than an anchor or segment hit. A
// hit kept as found has t outside 0 to 1 (the -1 used when no parameter is known) or a point
// within 1e-6 of the crossing. Otherwise a new segment hit is built at the crossing, on the
// probing segment, with the found art cloned.
void PathArt::__keepCrossing(const ArtboardPoint& point, double t, const __Meeting& meeting,
                             HitData::HitRequest request,
                             utils::Vector<HitData*>* const& list) const
{
    HitData* found = new HitData(__art, point, request, kHitTolerance, true);
    if (!found->hit() || (found->hitType() != HitData::AnchorPointHitType &&
                          found->hitType() != HitData::SegmentHitType))
    {
        delete found;
        return;
    }
    if (t < 0 || t > 1 || found->point().closeTo(point, kSamePoint))
    {
        list->push_back(found);
        return;
    }
    // The test snapped to an anchor, or to another segment, within its tolerance: the
    // crossing lies on the probing segment, where it was found.
    double along = t;
    // For a straight probe, t is replaced by the probe Bezier's tAtLength for the crossing's
    // distance from the segment start.
    if (meeting.probeStraight)
    {
        std::unique_ptr<Bezier> segment(bezier(meeting.probeIndex));
        if (segment != nullptr)
            along = segment->tAtLength(segment->startPoint() | point);
    }
    list->push_back(new HitData(true, HitData::SegmentHitType, point,
                                found->art() != nullptr ? found->art()->clone() : nullptr, 0,
                                meeting.probeIndex, along));
    delete found;
}

// Returns null when the art is not a path; otherwise a new vector the caller owns, with items
// freed by freeItems. Each segment of this path probes every layer in turn, and a limit of 0 or
// less means no limit. The limit stops only the layer walk of the current segment, so the pass
// below trims the excess and drops crossings with the same segment index within 0.001 of one
// already kept.
utils::Vector<HitData*>* PathArt::getIntersections(int16_t limit, bool guides) const
{
    if (__art == nullptr || __art->artType() != kAIArtTypePath)
        return nullptr;
    auto* result = new utils::Vector<HitData*>();
    CurrentDocument* document = currentDocument();
    std::unique_ptr<Layer> firstLayer(document != nullptr ? document->firstLayer() : nullptr);
    utils::Vector<HitData*> working;
    utils::Vector<HitData*>* const list = &working;
    const int16_t segments = segCount();
    for (int16_t i = 0; firstLayer != nullptr && i < segments; ++i)
    {
        PathSegPoint ends[2];
        segs(i, 1, ends);
        const bool curved = ends[0].curved(ends[1]);
        // A straight segment becomes a Bezier with each handle on its anchor, so both kinds go
        // through the same bounds and division code.
        std::unique_ptr<Bezier> probe(
            curved ? bezier(i)
                   : new Bezier(ends[0].anchor, ends[0].anchor, ends[1].anchor, ends[1].anchor));
        const ArtboardRect probeBounds = widened(probe->bounds());
        // A clone, so firstLayer stays at the first layer for the next probing segment; each
        // sibling is then owned in turn.
        std::unique_ptr<Layer> layer(firstLayer->clone());
        while (layer != nullptr)
        {
            std::unique_ptr<Art> group(layer->group());
            __getIntersectionsPrep(group.get(), probe.get(), i, curved, probeBounds, guides, list);
            if (limit > 0 && working.size() >= static_cast<size_t>(limit))
                break;
            layer.reset(layer->sibling());
        }
    }
    for (HitData* item : working)
    {
        if (item == nullptr)
            continue;
        if (limit > 0 && result->size() >= static_cast<size_t>(limit))
        {
            delete item;
            continue;
        }
        // One crossing found twice: where the probing path or the crossed path turns from
        // one segment to the next, both segments meet it.
        bool again = false;
        for (const HitData* kept : *result)
            again = again || (kept->segIndex() == item->segIndex() &&
                              kept->point().closeTo(item->point(), kSameCrossing));
        if (again)
        {
            delete item;
            continue;
        }
        result->push_back(item);
    }
    return result;
}

// Keeps only the crossings where a hit test on art at the same point hits. Null art keeps none and
// returns an empty vector, and the emptied container is deleted.
utils::Vector<HitData*>* PathArt::getIntersections(const Art* art, int16_t limit, bool guides) const
{
    utils::Vector<HitData*>* all = getIntersections(limit, guides);
    if (all == nullptr)
        return nullptr;
    auto* kept = new utils::Vector<HitData*>();
    for (HitData* item : *all)
    {
        HitData onArt(art, item->point(), HitData::AnchorPointsAndSegmentsHitRequest, kHitTolerance,
                      true);
        if (art != nullptr && onArt.hit())
            kept->push_back(item);
        else
            delete item;
    }
    delete all;
    return kept;
}

namespace
{

// The parameter of a point's foot on the line from a to b: 0 at a, 1 at b.
double chordParameter(const ArtboardPoint& a, const ArtboardPoint& b, const ArtboardPoint& point)
{
    const ArtboardPoint chord = b - a;
    const double square = chord.dotProduct(chord);
    return square > 0 ? (point - a).dotProduct(chord) / square : 0;
}

// Whether a crossing at chord parameter s belongs to the segment: inside it, or beyond an
// end where its path does not go on (there the line test's slack lets it count).
bool belongsTo(double s, bool continuesBack, bool continuesOn)
{
    return !(s < -kParameterSlack && continuesBack) && !(s > 1 + kParameterSlack && continuesOn);
}

} // namespace

// Walks the art from first with ArtIterator and skips locked, hidden and non-overlapping art.
// Groups, compound paths and meshes recurse into their first child, and plugin groups into their
// edit art. Each segment of a path is then met by the probe: straight against straight by line
// intersection, and anything else by box subdivision.
void PathArt::__getIntersectionsPrep(const Art* first, const Bezier* probe, int16_t index,
                                     bool curved, const ArtboardRect& probeBounds, bool guides,
                                     utils::Vector<HitData*>* const& list) const
{
    const HitData::HitRequest request =
        guides ? HitData::AnchorPointsAndSegmentsHitRequest | HitData::GuidesHitRequest
               : HitData::AnchorPointsAndSegmentsHitRequest;
    if (first == nullptr || probe == nullptr)
        return;
    const bool closedPath = closed();
    const int16_t probePoints = segPointCount();
    const int16_t probeSegments = segCount();
    for (ArtIterator it(first); !it.atEnd(); ++it)
    {
        const Art* art = it.art();
        if (art->locked() || art->hidden())
            continue;
        if (!widened(art->noStrokeBounds()).overlaps(probeBounds))
            continue;
        switch (art->artType())
        {
        case kAIArtTypeGroup:
        case kAIArtTypeCompoundPath:
        case kAIArtTypeMesh:
        {
            std::unique_ptr<Art> child(art->firstChild());
            __getIntersectionsPrep(child.get(), probe, index, curved, probeBounds, guides, list);
            break;
        }
        case kAIArtTypePluginGroup:
        {
            AIArtHandle edit = nullptr;
            if (__orvplugin_sAIPluginGroup == nullptr ||
                __orvplugin_sAIPluginGroup->GetPluginArtEditArt(art->artHandle(), &edit) !=
                    kNoErr ||
                edit == nullptr)
                break;
            // Wraps the edit art handle only for the recursion.
            const Art editArt(edit);
            __getIntersectionsPrep(&editArt, probe, index, curved, probeBounds, guides, list);
            break;
        }
        case kAIArtTypePath:
        {
            PathArt* other = art->path();
            if (other->isGuide() && !guides)
                break;
            // Probing this path against itself skips the probe's own segment and records the
            // anchors shared with its neighbours.
            const bool itself = __art != nullptr && art->sameAs(__art);
            const bool otherClosed = other->closed();
            const int16_t segments = other->segCount();
            for (int16_t j = 0; j < segments; ++j)
            {
                // A segment does not cross itself.
                if (itself && j == index)
                    continue;
                std::unique_ptr<Bezier> segment(other->bezier(j));
                if (segment == nullptr || !widened(segment->bounds()).overlaps(probeBounds))
                    continue;
                __Meeting meeting;
                meeting.probeIndex = index;
                meeting.probeStraight = !curved;
                // These flags mark whether each segment has a neighbour at either end; belongsTo
                // uses them to decide which segment claims a crossing near an end.
                meeting.probeContinuesBack = closedPath || index > 0;
                meeting.probeContinuesOn = closedPath || index < probeSegments - 1;
                meeting.otherContinuesBack = otherClosed || j > 0;
                meeting.otherContinuesOn = otherClosed || j < segments - 1;
                // Up to two shared anchors. On a closed path of 5 points, probe 2 shares point 2
                // with segment 1 and point 3 with segment 3; a closed path of 2 points shares
                // both. The wrap uses probePoints for both segments, because they belong to the
                // same path.
                if (itself)
                {
                    // Segment k runs from point k to point k + 1 (point 0 for the closing one).
                    const int16_t probeEnds[2] = {index,
                                                  static_cast<int16_t>((index + 1) % probePoints)};
                    const int16_t otherEnds[2] = {j, static_cast<int16_t>((j + 1) % probePoints)};
                    for (int16_t p : probeEnds)
                        if ((p == otherEnds[0] || p == otherEnds[1]) &&
                            meeting.sharedAnchorCount < 2)
                        {
                            PathSegPoint shared;
                            segPoints(p, 1, &shared);
                            meeting.sharedAnchors[meeting.sharedAnchorCount++] = shared.anchor;
                        }
                }
                if (curved || segment->curved())
                {
                    // The probe's parameter range starts as the whole 0 to 1.
                    __getCurvedIntersections(request, 0, 1, probe, segment.get(), list, meeting);
                    continue;
                }
                ArtboardPoint crossing;
                bool within = false;
                // A crossing of the infinite lines alone is not enough: within must also be set.
                if (!findIntersectionPointWithin(probe->startPoint(), probe->endPoint(),
                                                 segment->startPoint(), segment->endPoint(),
                                                 crossing, within) ||
                    !within)
                    continue;
                const double s = chordParameter(probe->startPoint(), probe->endPoint(), crossing);
                const double v =
                    chordParameter(segment->startPoint(), segment->endPoint(), crossing);
                // Beyond an end where a path goes on, the next segment has the crossing, if
                // it is one.
                if (!belongsTo(s, meeting.probeContinuesBack, meeting.probeContinuesOn) ||
                    !belongsTo(v, meeting.otherContinuesBack, meeting.otherContinuesOn))
                    continue;
                // Two straight neighbours of this path meet only at their anchor.
                bool joint = false;
                for (int k = 0; k < meeting.sharedAnchorCount; ++k)
                    joint = joint || meeting.sharedAnchors[k].closeTo(crossing, kSamePoint);
                if (joint)
                    continue;
                __keepCrossing(crossing, s, meeting, request, list);
            }
            break;
        }
        default:
            break;
        }
    }
}

// Box subdivision. Pieces with non-overlapping boxes are dropped, and tiny ones are treated as
// chords and intersected. Otherwise both pieces are halved and the four pairs recursed, while t0
// to t1 tracks only the probe piece's range. The range halves on each level, so at level 17 (2^-17
// is about 7.6e-6) it falls below 0.00001 and the search stops.
void PathArt::__getCurvedIntersections(HitData::HitRequest request, double t0, double t1,
                                       const Bezier* a, const Bezier* b,
                                       utils::Vector<HitData*>* const& list,
                                       const __Meeting& meeting) const
{
    if (t1 - t0 < kSubdivisionStop || a->sameAs(b))
        return;
    const ArtboardRect boundsA = widened(a->bounds());
    const ArtboardRect boundsB = widened(b->bounds());
    if (!boundsA.overlaps(boundsB))
        return;
    const ArtboardRect both = boundsA.unionRects(boundsB);
    if (boundsA.area() < 1.0 && boundsB.area() < 1.0 && both.area() < 0.1)
    {
        // Two neighbours of this path come together at their anchor: no crossing there.
        for (int k = 0; k < meeting.sharedAnchorCount; ++k)
            if (both.inset(-kMinimumExtent, -kMinimumExtent)
                    .containsPoint(meeting.sharedAnchors[k]))
                return;
        ArtboardPoint crossing;
        if (!findIntersectionPoint(a->startPoint(), a->endPoint(), b->startPoint(), b->endPoint(),
                                   crossing))
            return;
        // Only the last entry is checked, within 1.0, because the neighbouring pairs of one
        // subdivision find the same crossing one after another.
        if (!list->empty() && list->back()->point().closeTo(crossing, 1.0))
            return; // found already
        // The crossing's parameter on the probing segment, from its place on the piece's
        // chord; a crossing of the chords outside both pieces (nearly parallel pieces) has
        // no place there.
        double t = -1;
        if (both.inset(-kMinimumExtent, -kMinimumExtent).containsPoint(crossing))
        {
            const double u =
                std::min(1.0, std::max(0.0, chordParameter(a->startPoint(), a->endPoint(),
                                                           crossing)));
            // With t0 = 0.5, t1 = 0.75 and u = 0.4, the probe parameter is t = 0.6.
            t = t0 + u * (t1 - t0);
        }
        __keepCrossing(crossing, t, meeting, request, list);
        return;
    }
    Bezier *a1 = nullptr, *a2 = nullptr, *b1 = nullptr, *b2 = nullptr;
    a->divide(0.5, a1, a2);
    b->divide(0.5, b1, b2);
    const double tm = (t0 + t1) * 0.5;
    __getCurvedIntersections(request, t0, tm, a1, b1, list, meeting);
    __getCurvedIntersections(request, t0, tm, a1, b2, list, meeting);
    __getCurvedIntersections(request, tm, t1, a2, b1, list, meeting);
    __getCurvedIntersections(request, tm, t1, a2, b2, list, meeting);
    // The four halves belong to this call and are freed after the recursion.
    delete a1;
    delete a2;
    delete b1;
    delete b2;
}

// ---- trimming and extending

int PathArt::trim(HitData* hit, bool del, TrimDirectionType direction, bool guides, Art*& out)
{
    // Cleared first, so every failure return leaves out null.
    out = nullptr;
    if (hit == nullptr || hit->art() == nullptr || !hit->art()->sameAs(__art))
        return 10;
    if (closed())
        return 11;
    if (segPointCount() < 2)
        return 12;
    __TrimData work(hit);
    utils::Vector<HitData*>* crossings = getIntersections(0, guides);
    if (crossings != nullptr)
        for (HitData* c : *crossings)
        {
            if (c == nullptr)
                continue;
            if (earlier(hit, c) && direction != TrimBefore &&
                (work.after == nullptr || earlier(c, work.after)))
            {
                delete work.after;
                work.after = new HitData(*c);
            }
            else if (earlier(c, hit) && direction != TrimAfter &&
                     (work.before == nullptr || earlier(work.before, c)))
            {
                delete work.before;
                work.before = new HitData(*c);
            }
        }
    work.deleteOrAddPoints(del, out);
    freeItems(crossings);
    return 0;
}

// Returns 20 for missing or foreign hits, 23 for a closed path, 24 for fewer than two points, 22
// when the hit is not on an end segment, 21 when nothing changes, and 0 after extending. It
// extends the end nearer the hit along its direction to the document's largest bounds, trims back
// to the nearest crossing with the boundary art, and undoes the change when there is none.
int PathArt::extend(HitData* hit, HitData* boundary, bool guides)
{
    if (hit == nullptr || boundary == nullptr || hit->art() == nullptr ||
        !hit->art()->sameAs(__art))
        return 20;
    if (closed())
        return 23;
    const int16_t pc = segPointCount();
    if (pc < 2)
        return 24;
    const int16_t n = segCount();
    const int16_t hitIndex = hit->segIndex();
    if (hitIndex != 0 && hitIndex != n - 1)
        return 22;
    const double lengthBefore = sublength(0, 0, hitIndex, hit->tValue());
    const double lengthAfter = sublength(hitIndex, hit->tValue(), static_cast<int16_t>(n - 1), 1);
    // The end with less path between it and the hit is extended. A hit 10 units from the start of
    // a 100-unit path gives lengthAfter 90 > lengthBefore 10, so the start is extended.
    const bool startMode = lengthAfter > lengthBefore;
    std::unique_ptr<Bezier> end(bezier(startMode ? 0 : static_cast<int16_t>(n - 1)));
    // An end segment without length gives no direction to extend in: nothing changes.
    if (end == nullptr || (end->startPoint() | end->endPoint()) == 0)
        return 21;

    ArtboardPoint p0, p1;
    geo::Angle direction;
    bool added = false;
    if (end->curved())
    {
        if (startMode)
        {
            // The tangent just inside the start, turned by pi, points out of the path.
            direction = end->tangentAngle(0.0001) + geo::Angle::Pi();
            const PathSegPoint made(end->startPoint().move(72.0, direction), true);
            // Start -1 with one point on an open path takes insertSegPoints' rebuild, which puts
            // the new point first.
            insertSegPoints(-1, 1, &made);
            p0 = made.anchor;
            p1 = end->startPoint();
        }
        else
        {
            direction = end->tangentAngle(0.9999);
            const PathSegPoint made(end->endPoint().move(72.0, direction), true);
            // The host inserts at pc, after the last point.
            insertSegPoints(static_cast<int16_t>(pc - 1), 1, &made);
            p0 = end->endPoint();
            p1 = made.anchor;
        }
        added = true;
    }
    else
    {
        PathSegPoint points[2];
        if (startMode)
        {
            segPoints(0, 2, points);
            p0 = points[0].anchor;
            p1 = points[1].anchor;
            // The anchors are taken in the opposite order at each end, so the angle points out of
            // the path at that end.
            direction = p1 ^ p0;
        }
        else
        {
            segPoints(static_cast<int16_t>(pc - 2), 2, points);
            p0 = points[0].anchor;
            p1 = points[1].anchor;
            direction = p0 ^ p1;
        }
    }
    // The end point as it was, to restore when no crossing is found.
    const int16_t endIndex = startMode ? 0 : static_cast<int16_t>(segPointCount() - 1);
    PathSegPoint saved;
    segPoints(endIndex, 1, &saved);

    // Where the extension line leaves the document's largest bounds.
    CurrentDocument* document = currentDocument();
    const ArtboardRect maxBounds =
        document != nullptr ? ArtboardRect(document->maxBounds()) : ArtboardRect();
    // Quadrants 1 and 2 take the top edge and the others the bottom one; quadrants 2 and 3 take
    // the left edge and the others the right one. Of two crossings the one nearer p1 wins, and
    // with none the end stays where it was.
    const int16_t q = direction.quadrantNumber();
    const ArtboardPoint edge1From = q == 1 || q == 2 ? maxBounds.topLeft() : maxBounds.bottomLeft();
    const ArtboardPoint edge1To = q == 1 || q == 2 ? maxBounds.topRight() : maxBounds.bottomRight();
    const ArtboardPoint edge2From = q == 2 || q == 3 ? maxBounds.topLeft() : maxBounds.topRight();
    const ArtboardPoint edge2To =
        q == 2 || q == 3 ? maxBounds.bottomLeft() : maxBounds.bottomRight();
    ArtboardPoint cross1, cross2;
    const bool met1 = findIntersectionPoint(p0, p1, edge1From, edge1To, cross1);
    const bool met2 = findIntersectionPoint(p0, p1, edge2From, edge2To, cross2);
    ArtboardPoint reach = saved.anchor;
    if (met1 && met2)
        reach = (cross1 | p1) < (cross2 | p1) ? cross1 : cross2;
    else if (met1)
        reach = cross1;
    else if (met2)
        reach = cross2;
    const PathSegPoint reached(reach, true);
    setSegPoints(endIndex, 1, &reached);

    // Only crossings on the boundary art count.
    utils::Vector<HitData*>* crossings = getIntersections(boundary->art(), 0, guides);
    // The hit is found again because the new point and the moved end can shift its segment and
    // parameter.
    HitData relocated(__art, hit->point(), HitData::AnchorPointsAndSegmentsHitRequest,
                      kHitTolerance, true);
    __TrimData work(&relocated);
    const bool boundaryIsThis = boundary->art() != nullptr && boundary->art()->sameAs(__art);
    if (crossings != nullptr)
        for (HitData* c : *crossings)
        {
            if (c == nullptr)
                continue;
            // In start mode the crossing furthest along the path is kept, or the last one listed
            // when the boundary is this path. At the other end the earliest is kept.
            if (startMode)
            {
                if (boundaryIsThis || work.after == nullptr || earlier(work.after, c))
                {
                    delete work.after;
                    work.after = new HitData(*c);
                }
            }
            else if (!boundaryIsThis)
            {
                if (work.before == nullptr || earlier(c, work.before))
                {
                    delete work.before;
                    work.before = new HitData(*c);
                }
            }
            else
            {
                // Reversed, the hit test finds the crossing on the new end segment.
                reverseSegs();
                // The reversed hit test measures from the other end, so its parameter is flipped
                // with 1 - t and it is recorded on the last segment.
                HitData again(__art, c->point(), HitData::AnchorPointsAndSegmentsHitRequest,
                              kHitTolerance, true);
                reverseSegs();
                delete work.before;
                work.before = new HitData(again.hit(), again.hitType(), again.point(),
                                          again.art() != nullptr ? again.art()->clone() : nullptr,
                                          again.segPointIndex(),
                                          static_cast<int16_t>(segCount() - 1), 1 - again.tValue());
            }
        }
    freeItems(crossings);

    if (work.before != nullptr || work.after != nullptr)
    {
        // Read before deleteOrAddPoints changes the path.
        const HitData* cut = startMode ? work.after : work.before;
        const int16_t cornerIndex = startMode ? 0 : static_cast<int16_t>(cut->segIndex() + 1);
        const bool inserted = startMode || cut->tValue() != 0;
        Art* piece = nullptr;
        work.deleteOrAddPoints(true, piece);
        delete piece;
        // The kept end point gets both handles on its anchor, so the extension meets it as a
        // corner; this is skipped at the far end when the cut lies at t = 0.
        if (inserted)
        {
            PathSegPoint point;
            segPoints(cornerIndex, 1, &point);
            point.in = point.anchor;
            point.out = point.anchor;
            setSegPoints(cornerIndex, 1, &point);
        }
        if (__art != nullptr)
            const_cast<Art*>(__art)->setCenterPointVisible(false);
        return 0;
    }
    // Without a crossing, the added point is removed or the moved end point is restored.
    if (added)
        deleteSegPoints(startMode ? 0 : static_cast<int16_t>(segPointCount() - 1), 1);
    else
        setSegPoints(endIndex, 1, &saved);
    return 21;
}

} // namespace aip
} // namespace orv
